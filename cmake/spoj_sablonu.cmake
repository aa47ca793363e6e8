# Joins the built-in chart page's tail template: the page around the script
# (templates/px2.html.in) and the script's modules (templates/skript/NAME.js, in the
# order MODULY lists them, separated by commas), with two facts the page must share with the program: the decimals of
# a step row and the catalogue's formulas. Writes SLOZKA/px1.html, SLOZKA/px2.html and
# SLOZKA/skript.js, the script alone, which the script's own tests load.
# cmake -DZDROJ=source_dir -DSLOZKA=build/sablony -DMODULY=a,b,c -P spoj_sablonu.cmake

cmake_minimum_required(VERSION 3.21)

# A file is rewritten only when its bytes change, so that what depends on it is not
# rebuilt for nothing.
function(zapis_kdyz_jiny soubor obsah)
  file(WRITE "${soubor}.novy" "${obsah}")
  file(COPY_FILE "${soubor}.novy" "${soubor}" ONLY_IF_DIFFERENT)
  file(REMOVE "${soubor}.novy")
endfunction()

# The decimals of a step row; 6 where the header does not name them.
set(mist 6)
file(STRINGS "${ZDROJ}/src/kroky.hpp" radek REGEX "^constexpr int desetinna_mista_kroku = [0-9]+;")
if(radek MATCHES "^constexpr int desetinna_mista_kroku = ([0-9]+);")
  set(mist ${CMAKE_MATCH_1})
endif()
if(mist GREATER 17)
  message(FATAL_ERROR "desetinna_mista_kroku = ${mist}: a double holds no more than 17 decimals")
endif()

# The catalogue's rows: {volba, druh_ulohy::druh, heading, name, "formula", ...}.
file(READ "${ZDROJ}/src/katalog.cpp" katalog)
set(vzor "[{]([0-9]+), druh_ulohy::(integrace|koren), (\"[^\"]*\"|[a-z_]+), \"[^\"]*\", \"([^\"]*)\"")
string(REGEX MATCHALL "${vzor}" radky "${katalog}")
set(tabulka "")
set(druhy "")
foreach(radek IN LISTS radky)
  string(REGEX MATCH "${vzor}" radek "${radek}")
  set(vzorec "${CMAKE_MATCH_4}")
  # A string in a script: no backslash or "</" may end it early.
  string(REPLACE "\\" "\\\\" vzorec "${vzorec}")
  string(REPLACE "<" "\\u003c" vzorec "${vzorec}")
  string(APPEND tabulka "  { volba: ${CMAKE_MATCH_1}, druh: \"${CMAKE_MATCH_2}\", vzorec: \"${vzorec}\" },\n")
  list(APPEND druhy ${CMAKE_MATCH_2})
endforeach()
if(NOT "integrace" IN_LIST druhy OR NOT "koren" IN_LIST druhy)
  message(FATAL_ERROR "no rows of both kinds found in ${ZDROJ}/src/katalog.cpp: the chart page would know no function")
endif()

set(skript "// Made by the build from src/kroky.hpp and src/katalog.cpp.
var DESETINNA_MISTA = ${mist};   // of every number in a step row
var KATALOG = [                  // the menu's functions: choice, kind, formula
${tabulka}];
")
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
