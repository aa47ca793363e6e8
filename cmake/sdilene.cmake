# Turns what the program and its chart page share into code for both: data/sdilene.json
# (the step rows' decimals, the defaults, the methods, the functions and the menu's
# rows) and the texts of one language, texty/JAZYK/*.json (every sentence a user reads,
# with named {placeholders} and Czech plural forms). Read with CMake's JSON parser: a
# file it cannot read stops the build.
# The names of the user's function's grammar come from data/gramatika.json (gramatika.cmake).
# Writes SLOZKA/sdilene.hpp, SLOZKA/registr_metod.inc and SLOZKA/texty_jazyka.hpp for C++, SLOZKA/sdilene.js and
# SLOZKA/texty.js (script modules) for the page, and SLOZKA/texty_web.js (an object of
# the browser page's own texts, which the web build puts into that page's script).
# cmake -DZDROJ=source_dir -DSLOZKA=build/sdilene -DJAZYK=cs -P sdilene.cmake

cmake_minimum_required(VERSION 3.21)

function(zapis_kdyz_jiny soubor obsah)
  file(WRITE "${soubor}.novy" "${obsah}")
  file(COPY_FILE "${soubor}.novy" "${soubor}" ONLY_IF_DIFFERENT)
  file(REMOVE "${soubor}.novy")
endfunction()

# A C++ string literal.
function(retezec_cpp vystup text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${vystup} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A script's string literal that no "</script>" can end early.
function(retezec_js vystup text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "<" "\\u003c" text "${text}")
  set(${vystup} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(cislo_z json vystup)
  string(JSON hodnota GET "${json}" ${ARGN})
  string(JSON typ TYPE "${json}" ${ARGN})
  if(NOT typ STREQUAL "NUMBER")
    string(JOIN "." cesta ${ARGN})
    message(FATAL_ERROR "data/sdilene.json: ${cesta} is no number")
  endif()
  set(${vystup} "${hodnota}" PARENT_SCOPE)
endfunction()

file(READ "${ZDROJ}/data/sdilene.json" data)

cislo_z("${data}" mist kroky desetinna_mista)
if(mist GREATER 17 OR mist LESS 1)
  message(FATAL_ERROR "kroky.desetinna_mista = ${mist}: a double holds 1 to 17 decimals")
endif()
cislo_z("${data}" panelu vychozi panelu)
cislo_z("${data}" presnost vychozi presnost)
cislo_z("${data}" nejmene vychozi nejmene_panelu)
cislo_z("${data}" nejvic vychozi nejvic_panelu)

set(hpp "// Made by the build from data/sdilene.json: what the program shares with its chart page.
#pragma once

namespace sdilene {

constexpr int desetinna_mista_kroku = ${mist};
constexpr int vychozi_panelu = ${panelu};
constexpr double vychozi_presnost = ${presnost};
constexpr int nejmene_panelu = ${nejmene};
constexpr int nejvic_panelu = ${nejvic};

struct metoda { const char* id; const char* druh; };
struct funkce { const char* id; const char* jmeno; const char* vzorec; };
// A menu row pairs a function with a method; popisek names a text of its own, if any.
struct radek { int volba; const char* metoda; const char* funkce; const char* popisek; };

")
set(js "// Made by the build from data/sdilene.json: what the page shares with the program.
export const DESETINNA_MISTA = ${mist};   // of every number in a step row
export const VYCHOZI = { panelu: ${panelu}, presnost: ${presnost}, nejmene_panelu: ${nejmene}, nejvic_panelu: ${nejvic} };
")

# The methods, the functions and the menu, in the same order in both languages.
string(JSON pocet LENGTH "${data}" metody)
math(EXPR posledni "${pocet} - 1")
string(APPEND hpp "constexpr metoda metody[] = {\n")
string(APPEND js "export const METODY = [\n")
set(druhy_metod "")
foreach(i RANGE ${posledni})
  string(JSON id GET "${data}" metody ${i} id)
  string(JSON druh GET "${data}" metody ${i} druh)
  if(NOT druh MATCHES "^(integrace|koren)$")
    message(FATAL_ERROR "data/sdilene.json: method ${id} is of no known kind (${druh})")
  endif()
  string(APPEND hpp "    {\"${id}\", \"${druh}\"},\n")
  string(APPEND js "  { id: \"${id}\", druh: \"${druh}\" },\n")
  set(druh_${id} ${druh})
endforeach()
string(APPEND hpp "};\n\n")
string(APPEND js "];\n")
# The registry of the methods' modules: a method without one fails the link.
set(registr "// Made by the build from data/sdilene.json: the methods' modules, in order.\n")
foreach(i RANGE ${posledni})
  string(JSON id GET "${data}" metody ${i} id)
  string(APPEND registr "extern const metoda metoda_${id};\n")
endforeach()
string(APPEND registr "\nconst metoda* const vsechny_metody[] = {\n")
foreach(i RANGE ${posledni})
  string(JSON id GET "${data}" metody ${i} id)
  string(APPEND registr "    &metoda_${id},\n")
endforeach()
string(APPEND registr "};\n")

string(JSON pocet LENGTH "${data}" funkce)
math(EXPR posledni "${pocet} - 1")
string(APPEND hpp "constexpr funkce funkce_katalogu[] = {\n")
foreach(i RANGE ${posledni})
  string(JSON id GET "${data}" funkce ${i} id)
  string(JSON jmeno GET "${data}" funkce ${i} jmeno)
  string(JSON vzorec GET "${data}" funkce ${i} vzorec)
  retezec_cpp(jmeno_cpp "${jmeno}")
  retezec_cpp(vzorec_cpp "${vzorec}")
  string(APPEND hpp "    {\"${id}\", ${jmeno_cpp}, ${vzorec_cpp}},\n")
  set(vzorec_${id} "${vzorec}")
  set(jmeno_${id} "${jmeno}")
endforeach()
string(APPEND hpp "};\n\n")

string(JSON pocet LENGTH "${data}" menu)
math(EXPR posledni "${pocet} - 1")
string(APPEND hpp "constexpr radek menu[] = {\n")
string(APPEND js "export const KATALOG = [   // the menu's functions: choice, method, kind, formula\n")
foreach(i RANGE ${posledni})
  cislo_z("${data}" volba menu ${i} volba)
  string(JSON metoda GET "${data}" menu ${i} metoda)
  string(JSON funkce GET "${data}" menu ${i} funkce)
  string(JSON popisek ERROR_VARIABLE bez_popisku GET "${data}" menu ${i} popisek)
  if(bez_popisku)
    set(popisek_cpp "nullptr")
  else()
    set(popisek_cpp "\"${popisek}\"")
  endif()
  if(NOT DEFINED druh_${metoda})
    message(FATAL_ERROR "data/sdilene.json: menu row ${volba} names no known method (${metoda})")
  endif()
  if(NOT DEFINED vzorec_${funkce})
    message(FATAL_ERROR "data/sdilene.json: menu row ${volba} names no known function (${funkce})")
  endif()
  string(APPEND hpp "    {${volba}, \"${metoda}\", \"${funkce}\", ${popisek_cpp}},\n")
  retezec_js(vzorec_js "${vzorec_${funkce}}")
  string(APPEND js "  { volba: ${volba}, metoda: \"${metoda}\", druh: \"${druh_${metoda}}\", vzorec: ${vzorec_js} },\n")
endforeach()
string(APPEND hpp "};\n\n}  // namespace sdilene\n")
string(APPEND js "];\n")

# The texts: one object per file, an id to a sentence, to its lines (a list, each line
# ended by a line break: a paragraph of the help), or to its three plural forms (1; 2
# to 4; others), which must name the same placeholders. A file with "_stranka": false
# holds texts of the program only, which the page does not carry; one with "_web": true
# those of the browser page around the program only, which neither the program nor its
# chart page carries.
# The {placeholders} of a sentence, sorted, {n} left out: a plural form may say the
# number in words.
function(mista_vety vystup veta)
  string(REGEX MATCHALL "{[a-z][a-z0-9_]*}" mista "${veta}")
  list(REMOVE_ITEM mista "{n}")
  list(REMOVE_DUPLICATES mista)
  list(SORT mista)
  set(${vystup} "${mista}" PARENT_SCOPE)
endfunction()

# Where one text goes, by its file's marks: the browser page's script alone, or the
# program unless the file is the chart page's own, and the chart page unless marked
# the program's only.
function(zarad_text id cpp js)
  if(pro_web)
    set(texty_web "${texty_web}  ${id}: ${js},\n" PARENT_SCOPE)
    return()
  endif()
  if(NOT jen_stranka)
    set(texty_hpp "${texty_hpp}inline constexpr text ${id}{${cpp}};\n" PARENT_SCOPE)
  endif()
  if(pro_stranku)
    set(texty_js "${texty_js}  ${id}: ${js},\n" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB soubory_textu "${ZDROJ}/texty/${JAZYK}/*.json")
list(SORT soubory_textu)
if(NOT soubory_textu)
  message(FATAL_ERROR "texty/${JAZYK}/ holds no texts")
endif()
set(texty_hpp "// Made by the build from texty/${JAZYK}/*.json: every sentence the program shows.
#pragma once

#include \"text.hpp\"

namespace texty {

")
set(texty_js "// Made by the build from texty/${JAZYK}/*.json: every sentence the page shows.
export const TEXTY = {
")
set(texty_web "{\n")
set(videne "")
set(videne_cpp "")
foreach(soubor IN LISTS soubory_textu)
  file(READ "${soubor}" obsah)
  get_filename_component(jmeno_souboru "${soubor}" NAME)
  # stranka*.json hold the chart page's own sentences, which the program never shows:
  # they go to the page alone, and the program (and the browser version that embeds
  # it) stays smaller by them.
  set(jen_stranka FALSE)
  if(jmeno_souboru MATCHES "^stranka")
    set(jen_stranka TRUE)
  endif()
  string(JSON pocet LENGTH "${obsah}")
  if(pocet EQUAL 0)
    continue()
  endif()
  math(EXPR posledni "${pocet} - 1")
  set(pro_stranku ON)
  string(JSON typ_stranky ERROR_VARIABLE bez_udaje TYPE "${obsah}" _stranka)
  if(NOT bez_udaje)
    if(NOT typ_stranky STREQUAL "BOOLEAN")
      message(FATAL_ERROR "texty/${JAZYK}/${jmeno_souboru}: _stranka is true or false")
    endif()
    string(JSON pro_stranku GET "${obsah}" _stranka)
  endif()
  set(pro_web OFF)
  string(JSON typ_webu ERROR_VARIABLE bez_webu TYPE "${obsah}" _web)
  if(NOT bez_webu)
    if(NOT typ_webu STREQUAL "BOOLEAN")
      message(FATAL_ERROR "texty/${JAZYK}/${jmeno_souboru}: _web is true or false")
    endif()
    string(JSON pro_web GET "${obsah}" _web)
  endif()
  # "_html": true: the texts of the browser page's HTML, which the web build puts into
  # index.html itself; their ids still count here, so that no id is used twice.
  string(JSON pro_html ERROR_VARIABLE bez_html GET "${obsah}" _html)
  if(bez_html)
    set(pro_html OFF)
  endif()
  foreach(i RANGE ${posledni})
    string(JSON id MEMBER "${obsah}" ${i})
    if(id STREQUAL "_" OR id STREQUAL "_stranka" OR id STREQUAL "_web" OR id STREQUAL "_html")
      continue()
    endif()
    if(NOT id MATCHES "^[a-z][a-z0-9_]*$")
      message(FATAL_ERROR "texty/${JAZYK}/${jmeno_souboru}: \"${id}\" is no name of a text (a-z, 0-9, _)")
    endif()
    if(id IN_LIST videne)
      message(FATAL_ERROR "texty/${JAZYK}/${jmeno_souboru}: the text ${id} is there twice")
    endif()
    list(APPEND videne "${id}")
    if(pro_html)
      continue()
    endif()
    if(NOT jen_stranka AND NOT pro_web)
      list(APPEND videne_cpp "${id}")
    endif()
    string(JSON typ TYPE "${obsah}" "${id}")
    if(typ STREQUAL "STRING" OR typ STREQUAL "ARRAY")
      if(typ STREQUAL "STRING")
        string(JSON veta GET "${obsah}" "${id}")
      else()
        string(JSON radku LENGTH "${obsah}" "${id}")
        set(veta "")
        if(radku GREATER 0)
          math(EXPR posledni_radek "${radku} - 1")
          foreach(r RANGE ${posledni_radek})
            string(JSON typ_radku TYPE "${obsah}" "${id}" ${r})
            if(NOT typ_radku STREQUAL "STRING")
              message(FATAL_ERROR "texty/${JAZYK}/${jmeno_souboru}: line ${r} of ${id} is no text")
            endif()
            string(JSON radek GET "${obsah}" "${id}" ${r})
            string(APPEND veta "${radek}\n")
          endforeach()
        endif()
      endif()
      retezec_cpp(c "${veta}")
      retezec_js(j "${veta}")
      zarad_text("${id}" "${c}" "${j}")
    elseif(typ STREQUAL "OBJECT")
      # Joined as text, not as a list: a sentence may hold a semicolon.
      set(formy_cpp "")
      set(formy_js "")
      string(JSON veta GET "${obsah}" "${id}" jedno)
      mista_vety(mista_jedno "${veta}")
      foreach(forma jedno nekolik mnoho)
        string(JSON veta GET "${obsah}" "${id}" ${forma})
        mista_vety(mista "${veta}")
        if(NOT mista STREQUAL mista_jedno)
          message(FATAL_ERROR "texty/${JAZYK}/${jmeno_souboru}: the form ${forma} of ${id} names ${mista}, the form jedno ${mista_jedno}")
        endif()
        retezec_cpp(c "${veta}")
        retezec_js(j "${veta}")
        if(NOT forma STREQUAL "jedno")
          string(APPEND formy_cpp ", ")
          string(APPEND formy_js ", ")
        endif()
        string(APPEND formy_cpp "${c}")
        string(APPEND formy_js "${j}")
      endforeach()
      zarad_text("${id}" "${formy_cpp}" "[${formy_js}]")
    else()
      message(FATAL_ERROR "texty/${JAZYK}/${jmeno_souboru}: ${id} is neither a sentence nor its plural forms")
    endif()
  endforeach()
endforeach()
# Each by its name too, for a text that data names (a menu row's own label).
string(APPEND texty_hpp "\nstruct pojmenovany { std::string_view jmeno; const text* veta; };\n")
string(APPEND texty_hpp "inline constexpr pojmenovany vsechny[] = {\n")
foreach(id IN LISTS videne_cpp)
  string(APPEND texty_hpp "    {\"${id}\", &${id}},\n")
endforeach()
string(APPEND texty_hpp "};\n\n// The text of a name, or nullptr.
inline const text* najdi(std::string_view jmeno) {
    for (const pojmenovany& p : vsechny)
        if (p.jmeno == jmeno) return p.veta;
    return nullptr;
}\n")
string(APPEND texty_hpp "\n}  // namespace texty\n")
string(APPEND texty_js "};
")

file(MAKE_DIRECTORY "${SLOZKA}")
zapis_kdyz_jiny("${SLOZKA}/sdilene.hpp" "${hpp}")
zapis_kdyz_jiny("${SLOZKA}/sdilene.js" "${js}")
zapis_kdyz_jiny("${SLOZKA}/registr_metod.inc" "${registr}")
zapis_kdyz_jiny("${SLOZKA}/texty_jazyka.hpp" "${texty_hpp}")
zapis_kdyz_jiny("${SLOZKA}/texty.js" "${texty_js}")
string(APPEND texty_web "}")
zapis_kdyz_jiny("${SLOZKA}/texty_web.js" "${texty_web}")

include("${CMAKE_CURRENT_LIST_DIR}/gramatika.cmake")
