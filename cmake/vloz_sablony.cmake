# Writes a C++ source that holds the two chart templates byte for byte.
# cmake -DHLAVICKA=px1.html -DPATICKA=px2.html -DVYSTUP=sablony.cpp -P vloz_sablony.cmake

# An array of bytes, not a string literal: no compiler limit on literal length, and
# every byte arrives as it is.
function(pole_bajtu soubor jmeno vysledek)
  file(READ "${soubor}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bajty "${hex}")
  string(REGEX REPLACE "((0x..,){20})" "\\1\n    " bajty "${bajty}")
  # The trailing zero keeps an empty template a valid array.
  set(${vysledek} "const unsigned char ${jmeno}[] = {\n    ${bajty}0};\n" PARENT_SCOPE)
endfunction()

pole_bajtu("${HLAVICKA}" hlavicka pole_hlavicky)
pole_bajtu("${PATICKA}" paticka pole_paticky)

set(obsah "// Generated from the chart templates px1.html and px2.html; do not edit.
#include \"sablony.hpp\"

namespace {
${pole_hlavicky}${pole_paticky}}  // namespace

const std::string_view vychozi_hlavicka(reinterpret_cast<const char*>(hlavicka), sizeof hlavicka - 1);
const std::string_view vychozi_paticka(reinterpret_cast<const char*>(paticka), sizeof paticka - 1);
")
file(WRITE "${VYSTUP}.novy" "${obsah}")
file(COPY_FILE "${VYSTUP}.novy" "${VYSTUP}" ONLY_IF_DIFFERENT)
file(REMOVE "${VYSTUP}.novy")
