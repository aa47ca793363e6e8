# Joins the built-in chart page's tail template: the page around the script
# (templates/px2.html.in) and the script's modules (templates/skript/NAME.js, in the
# order MODULY lists them, separated by commas), after what the page shares with the
# program (SDILENE, made from data/sdilene.json). Writes SLOZKA/px1.html, SLOZKA/px2.html
# and SLOZKA/skript.js, the script alone, which the script's own tests load.
# cmake -DZDROJ=source_dir -DSLOZKA=build/sablony -DSDILENE=build/sdilene/sdilene.js -DMODULY=a,b,c -P spoj_sablonu.cmake

cmake_minimum_required(VERSION 3.21)

# A file is rewritten only when its bytes change, so that what depends on it is not
# rebuilt for nothing.
function(zapis_kdyz_jiny soubor obsah)
  file(WRITE "${soubor}.novy" "${obsah}")
  file(COPY_FILE "${soubor}.novy" "${soubor}" ONLY_IF_DIFFERENT)
  file(REMOVE "${soubor}.novy")
endfunction()

# What the page shares with the program, made by the build from data/sdilene.json.
file(READ "${SDILENE}" sdilene)
string(REPLACE "export const " "var " skript "${sdilene}")
string(REPLACE "," ";" moduly "${MODULY}")
foreach(modul IN LISTS moduly)
  file(READ "${ZDROJ}/templates/skript/${modul}.js" obsah)
  string(APPEND skript "\n${obsah}")
endforeach()

file(READ "${ZDROJ}/templates/px2.html.in" kostra)
string(FIND "${kostra}" "@SKRIPT@\n" misto)
if(misto LESS 0)
  message(FATAL_ERROR "templates/px2.html.in has no line @SKRIPT@")
endif()
string(REPLACE "@SKRIPT@\n" "${skript}" stranka "${kostra}")

file(MAKE_DIRECTORY "${SLOZKA}")
zapis_kdyz_jiny("${SLOZKA}/skript.js" "${skript}")
zapis_kdyz_jiny("${SLOZKA}/px2.html" "${stranka}")
file(COPY_FILE "${ZDROJ}/templates/px1.html" "${SLOZKA}/px1.html" ONLY_IF_DIFFERENT)
