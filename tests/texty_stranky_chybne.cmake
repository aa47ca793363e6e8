# The chart page's texts: the page carries those its script names or puts together,
# and the build stops on a text it names that the catalogue lacks, on an id put
# together that text.js does not declare, and on a declaration that matches nothing.
# cmake -DZDROJ=source_dir -DSDILENE=build/sdilene -DPRACOVNI=scratch_dir -P texty_stranky_chybne.cmake

cmake_minimum_required(VERSION 3.21)

# Each case: the module, what it holds, what that is changed to, what the message says.
# (No square brackets: a list of CMake's would take them for its own.)
set(pripady
  "souhrn.js|text(\"graf_souhrn_nadpis\")|text(\"graf_souhrn_bez_nadpisu\")|names the text graf_souhrn_bez_nadpisu, which the catalogue lacks"
  "pohled_porovnani.js|TEXTY.porovnani_kor_radek|TEXTY.porovnani_kor_radky|names the text porovnani_kor_radky, which the catalogue lacks"
  "pohled_kurzu.js|: \"kurz_lich_uvod\"|: \"kurz_licho_uvod\"|names the text kurz_licho_uvod, which the catalogue lacks"
  "text.js|\"graf_pulka_*\", ||puts together ids of texts with \"graf_pulka_\", which text.js's SKLADANE_IDY does not cover"
  "text.js|\"*_nazev\", |\"*_jmeno\", |puts together ids of texts with \"_nazev\", which text.js's SKLADANE_IDY does not cover"
  "text.js|\"graf_metoda_*\", |\"graf_metoda_*\", \"graf_zadny_*\", |SKLADANE_IDY names graf_zadny_*, which no text of the catalogue matches"
)

file(REMOVE_RECURSE "${PRACOVNI}")
file(COPY "${ZDROJ}/templates" "${ZDROJ}/texty" DESTINATION "${PRACOVNI}")

function(spoj vysledek_var chyby_var)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DZDROJ=${PRACOVNI} -DSLOZKA=${PRACOVNI}/vystup -DSDILENE=${SDILENE}
                          -DJAZYK=${JAZYK} -P "${ZDROJ}/cmake/spoj_sablonu.cmake"
                  RESULT_VARIABLE vysledek ERROR_VARIABLE chyby OUTPUT_QUIET)
  set(${vysledek_var} "${vysledek}" PARENT_SCOPE)
  set(${chyby_var} "${chyby}" PARENT_SCOPE)
endfunction()

set(selhani "")
spoj(vysledek chyby)
if(NOT vysledek EQUAL 0)
  message(FATAL_ERROR "the chart script as it stands is refused:\n${chyby}")
endif()
# A text the page names, one it puts together, and one only the console shows.
file(READ "${PRACOVNI}/vystup/px2.html" stranka)
foreach(id graf_souhrn_nadpis graf_pulka_leva kurz_secny_uvod)
  if(NOT stranka MATCHES "\n  ${id}: ")
    list(APPEND selhani "the page lacks the text ${id}")
  endif()
endforeach()
if(stranka MATCHES "\n  menu_[a-z0-9_]*: ")
  list(APPEND selhani "the page carries the menu's texts")
endif()

foreach(pripad IN LISTS pripady)
  string(REPLACE "|" ";" casti "${pripad}")
  list(GET casti 0 modul)
  list(GET casti 1 co)
  list(GET casti 2 cim)
  list(GET casti 3 zprava)
  set(soubor "${PRACOVNI}/templates/skript/${modul}")
  file(READ "${ZDROJ}/templates/skript/${modul}" puvodni)
  string(FIND "${puvodni}" "${co}" misto)
  if(misto LESS 0)
    list(APPEND selhani "${modul} no longer holds ${co}")
    continue()
  endif()
  string(REPLACE "${co}" "${cim}" zmeneny "${puvodni}")
  file(WRITE "${soubor}" "${zmeneny}")
  spoj(vysledek chyby)
  file(WRITE "${soubor}" "${puvodni}")
  # CMake wraps a message's lines.
  string(REGEX REPLACE "[ \n]+" " " chyby "${chyby}")
  string(FIND "${chyby}" "${zprava}" nalez)
  if(vysledek EQUAL 0)
    list(APPEND selhani "${modul}: ${co} -> ${cim}: accepted")
  elseif(nalez LESS 0)
    list(APPEND selhani "${modul}: ${co} -> ${cim}: refused without \"${zprava}\":\n${chyby}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PRACOVNI}")

if(selhani)
  list(JOIN selhani "\n" selhani)
  message(FATAL_ERROR "${selhani}")
endif()
list(LENGTH pripady n)
message(STATUS "the chart page's texts: ${n} faults refused")
