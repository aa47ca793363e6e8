# Turns the names of the user's function's grammar, data/gramatika.json, into
# SLOZKA/gramatika.hpp for the program and SLOZKA/gramatika.js (a script module) for the
# page, so that both readers know the same functions, aliases, constants and limits.
# Read with CMake's JSON parser: a file it cannot read, or a name it cannot take, stops
# the build. Included by sdilene.cmake (ZDROJ, SLOZKA and zapis_kdyz_jiny are its).

file(READ "${ZDROJ}/data/gramatika.json" gramatika)

function(chyba_gramatiky zprava)
  message(FATAL_ERROR "data/gramatika.json: ${zprava}")
endfunction()

function(cislo_gramatiky vystup)
  string(JSON typ TYPE "${gramatika}" ${ARGN})
  if(NOT typ STREQUAL "NUMBER")
    string(JOIN "." cesta ${ARGN})
    chyba_gramatiky("${cesta} is no number")
  endif()
  string(JSON hodnota GET "${gramatika}" ${ARGN})
  set(${vystup} "${hodnota}" PARENT_SCOPE)
endfunction()

# The code point of text that is one character of the Basic Multilingual Plane, ASCII
# included, in the variable KOD (as a number), or -1; its UTF-8 bytes as a C++ literal's
# escapes in BAJTY_CPP.
function(kod_znaku text)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" delka)
  set(bajty "")
  set(cpp "")
  foreach(k RANGE 0 4 2)
    if(k LESS delka)
      string(SUBSTRING "${hex}" ${k} 2 b)
      string(APPEND cpp "\\x${b}")
      math(EXPR b "0x${b}")
      list(APPEND bajty ${b})
    endif()
  endforeach()
  set(kod -1)
  if(delka EQUAL 2)
    list(GET bajty 0 b0)
    if(b0 LESS 128)
      set(kod ${b0})
    endif()
  elseif(delka EQUAL 4 OR delka EQUAL 6)
    list(LENGTH bajty n)
    list(GET bajty 0 b0)
    list(GET bajty 1 b1)
    set(pokracovani TRUE)
    foreach(b IN LISTS bajty)
      if(NOT b EQUAL b0 AND (b LESS 128 OR b GREATER 191))
        set(pokracovani FALSE)
      endif()
    endforeach()
    if(pokracovani AND n EQUAL 2 AND b0 GREATER_EQUAL 194 AND b0 LESS_EQUAL 223)
      math(EXPR kod "((${b0} & 31) << 6) | (${b1} & 63)")
    elseif(pokracovani AND n EQUAL 3 AND b0 GREATER_EQUAL 224 AND b0 LESS_EQUAL 239)
      list(GET bajty 2 b2)
      math(EXPR kod "((${b0} & 15) << 12) | ((${b1} & 63) << 6) | (${b2} & 63)")
      if(kod LESS 2048 OR (kod GREATER_EQUAL 55296 AND kod LESS_EQUAL 57343))
        set(kod -1)
      endif()
    endif()
  endif()
  set(KOD ${kod} PARENT_SCOPE)
  set(BAJTY_CPP "${cpp}" PARENT_SCOPE)
endfunction()

# A code point as four hex digits, lower-case (HEX4).
function(ctyri_cislice kod)
  math(EXPR kod "${kod} + 65536" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${kod}" 3 4 kod)
  string(TOLOWER "${kod}" kod)
  set(HEX4 "${kod}" PARENT_SCOPE)
endfunction()

# One character beyond ASCII of the Basic Multilingual Plane, or the build stops: its
# code point in KOD, its C++ literal's escapes in BAJTY_CPP, its script literal in ZNAK_JS.
# Written with escapes, so that the page's script and the program's source stay ASCII.
function(znak_gramatiky text kde)
  kod_znaku("${text}")
  if(KOD LESS 128)
    chyba_gramatiky("${kde}: \"${text}\" is no single character beyond ASCII")
  endif()
  ctyri_cislice(${KOD})
  set(KOD ${KOD} PARENT_SCOPE)
  set(BAJTY_CPP "${BAJTY_CPP}" PARENT_SCOPE)
  set(ZNAK_JS "\"\\u${HEX4}\"" PARENT_SCOPE)
endfunction()

# A name as a C++ literal (NAZEV_CPP) and as a script literal (NAZEV_JS) and key
# (KLIC_JS). A name is lower-case ASCII letters, digits and _, starting with a letter,
# or a single character beyond ASCII of the Basic Multilingual Plane: both readers take
# such a character alone as a name, the page as one UTF-16 unit.
function(nazev_gramatiky nazev)
  if(nazev MATCHES "^[a-z][a-z0-9_]*$")
    set(NAZEV_CPP "\"${nazev}\"" PARENT_SCOPE)
    set(NAZEV_JS "\"${nazev}\"" PARENT_SCOPE)
    set(KLIC_JS "${nazev}" PARENT_SCOPE)
    return()
  endif()
  kod_znaku("${nazev}")
  if(KOD LESS 128)
    chyba_gramatiky("\"${nazev}\" is no name (a-z, 0-9 and _ from a letter on, or one character beyond ASCII)")
  endif()
  ctyri_cislice(${KOD})
  set(NAZEV_CPP "\"${BAJTY_CPP}\"" PARENT_SCOPE)
  set(NAZEV_JS "\"\\u${HEX4}\"" PARENT_SCOPE)
  set(KLIC_JS "\"\\u${HEX4}\"" PARENT_SCOPE)
endfunction()

cislo_gramatiky(nejdelsi nejdelsi_vyraz)
cislo_gramatiky(nejhlubsi nejhlubsi_zavorky)
if(NOT nejdelsi MATCHES "^[1-9][0-9]*$" OR NOT nejhlubsi MATCHES "^[1-9][0-9]*$")
  chyba_gramatiky("the limits are whole numbers above 0")
endif()

# The characters beyond ASCII: each once, in one table, none a name (checked below) nor
# one a terminal would not show.
set(znaky_gramatiky "")
set(kody_gramatiky "")
function(novy_znak text kde)
  znak_gramatiky("${text}" "${kde}")
  if("${text}" IN_LIST znaky_gramatiky)
    chyba_gramatiky("${kde}: \"${text}\" is there twice")
  endif()
  set(znaky_gramatiky ${znaky_gramatiky} "${text}" PARENT_SCOPE)
  set(kody_gramatiky ${kody_gramatiky} ${KOD} PARENT_SCOPE)
  set(KOD ${KOD} PARENT_SCOPE)
  set(BAJTY_CPP "${BAJTY_CPP}" PARENT_SCOPE)
  set(ZNAK_JS "${ZNAK_JS}" PARENT_SCOPE)
endfunction()

function(typ_gramatiky ocekavany)
  string(JSON typ ERROR_VARIABLE chyba TYPE "${gramatika}" ${ARGN})
  if(chyba OR NOT typ STREQUAL ocekavany)
    string(JOIN "." cesta ${ARGN})
    string(TOLOWER "${ocekavany}" ocekavany)
    chyba_gramatiky("${cesta} is no ${ocekavany}")
  endif()
endfunction()

typ_gramatiky(OBJECT znaky operatory)
string(JSON pocet LENGTH "${gramatika}" znaky operatory)
set(cpp_operatory "")
set(js_operatory "")
set(minusy "")
math(EXPR posledni "${pocet} - 1")
foreach(i RANGE ${posledni})
  string(JSON op MEMBER "${gramatika}" znaky operatory ${i})
  if(NOT op MATCHES "^[-+*/^]$")
    chyba_gramatiky("znaky.operatory: \"${op}\" is no operator of the grammar (+ - * / ^)")
  endif()
  typ_gramatiky(ARRAY znaky operatory "${op}")
  string(JSON n LENGTH "${gramatika}" znaky operatory "${op}")
  if(n EQUAL 0)
    continue()
  endif()
  math(EXPR n "${n} - 1")
  foreach(k RANGE ${n})
    typ_gramatiky(STRING znaky operatory "${op}" ${k})
    string(JSON znak GET "${gramatika}" znaky operatory "${op}" ${k})
    novy_znak("${znak}" "znaky.operatory.${op}")
    ctyri_cislice(${KOD})
    string(APPEND cpp_operatory "        case 0x${HEX4}: return '${op}';\n")
    list(APPEND js_operatory "${ZNAK_JS}: \"${op}\"")
    if(op STREQUAL "-")
      list(APPEND minusy "${znak}")
    endif()
  endforeach()
endforeach()
list(JOIN js_operatory ", " js_operatory)

typ_gramatiky(STRING znaky minus_cisla)
string(JSON minus_cisla GET "${gramatika}" znaky minus_cisla)
if(NOT "${minus_cisla}" IN_LIST minusy)
  chyba_gramatiky("znaky.minus_cisla is none of znaky.operatory's minus signs")
endif()
znak_gramatiky("${minus_cisla}" "znaky.minus_cisla")
set(cpp_minus_cisla "${BAJTY_CPP}")
set(js_minus_cisla "${ZNAK_JS}")

typ_gramatiky(OBJECT znaky horni_indexy)
string(JSON pocet LENGTH "${gramatika}" znaky horni_indexy)
set(cpp_horni "")
set(js_horni "")
math(EXPR posledni "${pocet} - 1")
foreach(i RANGE ${posledni})
  string(JSON znak MEMBER "${gramatika}" znaky horni_indexy ${i})
  typ_gramatiky(STRING znaky horni_indexy "${znak}")
  string(JSON cislice GET "${gramatika}" znaky horni_indexy "${znak}")
  if(NOT cislice MATCHES "^[0-9+-]$")
    chyba_gramatiky("znaky.horni_indexy: \"${znak}\" stands for \"${cislice}\", no digit nor sign")
  endif()
  novy_znak("${znak}" "znaky.horni_indexy")
  ctyri_cislice(${KOD})
  string(APPEND cpp_horni "        case 0x${HEX4}: return '${cislice}';\n")
  list(APPEND js_horni "${ZNAK_JS}: \"${cislice}\"")
endforeach()
list(JOIN js_horni ", " js_horni)

typ_gramatiky(ARRAY znaky mezery)
string(JSON pocet LENGTH "${gramatika}" znaky mezery)
set(cpp_mezery "")
set(js_mezery "")
math(EXPR posledni "${pocet} - 1")
foreach(i RANGE ${posledni})
  typ_gramatiky(STRING znaky mezery ${i})
  string(JSON znak GET "${gramatika}" znaky mezery ${i})
  novy_znak("${znak}" "znaky.mezery")
  ctyri_cislice(${KOD})
  string(APPEND cpp_mezery "        case 0x${HEX4}:\n")
  list(APPEND js_mezery "${ZNAK_JS}: true")
endforeach()
list(JOIN js_mezery ", " js_mezery)

typ_gramatiky(ARRAY znaky neviditelne)
string(JSON pocet LENGTH "${gramatika}" znaky neviditelne)
set(cpp_neviditelne "")
set(js_neviditelne "")
math(EXPR posledni "${pocet} - 1")
foreach(i RANGE ${posledni})
  typ_gramatiky(STRING znaky neviditelne ${i})
  string(JSON rozsah GET "${gramatika}" znaky neviditelne ${i})
  if(NOT rozsah MATCHES "^U\\+([0-9A-F][0-9A-F][0-9A-F][0-9A-F])(-U\\+([0-9A-F][0-9A-F][0-9A-F][0-9A-F]))?$")
    chyba_gramatiky("znaky.neviditelne: \"${rozsah}\" is neither U+XXXX nor U+XXXX-U+XXXX (of the Basic Multilingual Plane)")
  endif()
  set(od_hex "${CMAKE_MATCH_1}")
  set(do_hex "${CMAKE_MATCH_3}")
  if(do_hex STREQUAL "")
    set(do_hex "${od_hex}")
  endif()
  math(EXPR od "0x${od_hex}")
  math(EXPR do_ "0x${do_hex}")
  if(do_ LESS od)
    chyba_gramatiky("znaky.neviditelne: \"${rozsah}\" ends before it starts")
  endif()
  foreach(kod IN LISTS kody_gramatiky)
    if(kod GREATER_EQUAL od AND kod LESS_EQUAL do_)
      chyba_gramatiky("znaky.neviditelne: \"${rozsah}\" holds a character the grammar reads")
    endif()
  endforeach()
  string(TOLOWER "${od_hex}" od_hex)
  string(TOLOWER "${do_hex}" do_hex)
  if(od EQUAL do_)
    list(APPEND cpp_neviditelne "kod == 0x${od_hex}")
  elseif(od EQUAL 0)
    list(APPEND cpp_neviditelne "kod <= 0x${do_hex}")
  else()
    list(APPEND cpp_neviditelne "(kod >= 0x${od_hex} && kod <= 0x${do_hex})")
  endif()
  list(APPEND js_neviditelne "[0x${od_hex}, 0x${do_hex}]")
endforeach()
if(cpp_neviditelne STREQUAL "")
  set(cpp_neviditelne "false")
endif()
list(JOIN cpp_neviditelne " ||\n           " cpp_neviditelne)
list(JOIN js_neviditelne ", " js_neviditelne)

set(hpp "// Made by the build from data/gramatika.json: the names of the user's function's
// grammar, which the chart page's reader knows the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gramatika {

constexpr std::size_t nejdelsi_vyraz = ${nejdelsi};  // bytes
constexpr int nejhlubsi_zavorky = ${nejhlubsi};

// The operator a character beyond ASCII is read as, or 0.
constexpr char operator_znaku(std::uint32_t kod) {
    switch (kod) {
${cpp_operatory}        default: return 0;
    }
}

// The one of those minus signs a number's exponent takes too, in UTF-8.
constexpr std::string_view minus_cisla = \"${cpp_minus_cisla}\";

// The digit or sign of an exponent a superscript character stands for, or 0.
constexpr char horni_index(std::uint32_t kod) {
    switch (kod) {
${cpp_horni}        default: return 0;
    }
}

// A character beyond ASCII read as a space.
constexpr bool je_mezera(std::uint32_t kod) {
    switch (kod) {
${cpp_mezery}            return true;
        default: return false;
    }
}

// A character a terminal would not show as itself: a message names it by its code.
constexpr bool je_neviditelny(std::uint32_t kod) {
    return ${cpp_neviditelne};
}

struct konstanta {
    std::string_view nazev;
    double hodnota;
    bool mocnina_je_exp;  // e^y is computed as exp(y)
};

inline constexpr konstanta konstanty[] = {
")
set(js "// Made by the build from data/gramatika.json: the grammar's names and limits, as the program has them.
export const VYRAZ_NEJDELSI = ${nejdelsi};   // bytes of UTF-8
export const VYRAZ_NEJHLOUBEJI = ${nejhlubsi}; // nested brackets, bars and bare arguments
export const VYRAZ_OPERATORY = { ${js_operatory} };   // characters beyond ASCII read as that operator
export const VYRAZ_MINUS_CISLA = ${js_minus_cisla};   // the one of them a number's exponent takes too
export const VYRAZ_HORNI = { ${js_horni} };   // superscripts: the digit or sign of an exponent
export const VYRAZ_MEZERY = { ${js_mezery} };   // characters beyond ASCII read as a space
export const VYRAZ_NEVIDITELNE = [${js_neviditelne}];   // code points a message names by their code
")

# Every name once, be it a constant's or a function's.
set(nazvy_gramatiky "")
function(novy_nazev nazev)
  if(nazev STREQUAL "x")
    chyba_gramatiky("x is the variable, no constant's or function's name")
  endif()
  if("${nazev}" IN_LIST nazvy_gramatiky)
    chyba_gramatiky("the name \"${nazev}\" is there twice")
  endif()
  set(nazvy_gramatiky ${nazvy_gramatiky} "${nazev}" PARENT_SCOPE)
endfunction()

string(JSON pocet LENGTH "${gramatika}" konstanty)
math(EXPR posledni "${pocet} - 1")
set(js_konstanty "")
set(exp_hodnota "")
foreach(i RANGE ${posledni})
  cislo_gramatiky(hodnota konstanty ${i} hodnota)
  string(JSON je_exp ERROR_VARIABLE bez_exp GET "${gramatika}" konstanty ${i} mocnina_je_exp)
  if(bez_exp OR NOT je_exp)
    set(je_exp false)
    set(je_exp_js "")
  else()
    if(NOT exp_hodnota STREQUAL "")
      chyba_gramatiky("one constant only is the base of exp")
    endif()
    set(je_exp true)
    set(je_exp_js ", exp: true")
    set(exp_hodnota ${hodnota})
  endif()
  string(JSON n LENGTH "${gramatika}" konstanty ${i} nazvy)
  if(n EQUAL 0)
    chyba_gramatiky("constant ${i} has no name")
  endif()
  math(EXPR n "${n} - 1")
  foreach(k RANGE ${n})
    string(JSON nazev GET "${gramatika}" konstanty ${i} nazvy ${k})
    nazev_gramatiky("${nazev}")
    novy_nazev("${nazev}")
    string(APPEND hpp "    {${NAZEV_CPP}, ${hodnota}, ${je_exp}},\n")
    list(APPEND js_konstanty "${KLIC_JS}: { v: ${hodnota}${je_exp_js} }")
  endforeach()
endforeach()
if(exp_hodnota STREQUAL "")
  chyba_gramatiky("no constant is the base of exp (\"mocnina_je_exp\": true)")
endif()
list(JOIN js_konstanty ", " js_konstanty)
string(APPEND hpp "};

// The value of the constant whose powers are exp.
constexpr double zaklad_exp = ${exp_hodnota};

")
string(APPEND js "export const VYRAZ_KONSTANTY = { ${js_konstanty} };   // exp: its powers are exp
")

# The functions: each by its first name, the one the program writes back, with its code
# in the program (gramatika::f_NAME, in vyraz.cpp) and in the page (VYRAZ_KOD, vyraz.js).
string(JSON pocet LENGTH "${gramatika}" funkce)
math(EXPR posledni "${pocet} - 1")
set(vycet "")
set(deklarace "")
set(tabulka "")
set(js_nazvy "")
set(inverzni_nazvy "")
set(js_inverzni "")
foreach(i RANGE ${posledni})
  string(JSON n LENGTH "${gramatika}" funkce ${i} nazvy)
  if(n EQUAL 0)
    chyba_gramatiky("function ${i} has no name")
  endif()
  string(JSON prvni GET "${gramatika}" funkce ${i} nazvy 0)
  if(NOT prvni MATCHES "^[a-z][a-z0-9_]*$")
    chyba_gramatiky("\"${prvni}\": a function's first name is written back, in a-z, 0-9 and _")
  endif()
  string(JSON inverzni ERROR_VARIABLE bez_inverzni GET "${gramatika}" funkce ${i} inverzni)
  if(bez_inverzni)
    set(inverzni "")
  else()
    list(APPEND inverzni_nazvy "${inverzni}")
    list(APPEND js_inverzni "${prvni}: \"${inverzni}\"")
  endif()
  string(APPEND vycet "    ${prvni},\n")
  string(APPEND deklarace "double f_${prvni}(double x);\n")
  math(EXPR n "${n} - 1")
  foreach(k RANGE ${n})
    string(JSON nazev GET "${gramatika}" funkce ${i} nazvy ${k})
    nazev_gramatiky("${nazev}")
    novy_nazev("${nazev}")
    string(APPEND tabulka "    {${NAZEV_CPP}, id_funkce::${prvni}, f_${prvni}, \"${inverzni}\"},\n")
    list(APPEND js_nazvy "${KLIC_JS}: \"${prvni}\"")
  endforeach()
endforeach()
foreach(inverzni IN LISTS inverzni_nazvy)
  if(NOT inverzni IN_LIST nazvy_gramatiky)
    chyba_gramatiky("the inverse \"${inverzni}\" is no function's name")
  endif()
endforeach()
foreach(znak IN LISTS znaky_gramatiky)
  if("${znak}" IN_LIST nazvy_gramatiky)
    chyba_gramatiky("\"${znak}\" is a name and a character of znaky at once")
  endif()
endforeach()
list(JOIN js_nazvy ", " js_nazvy)
list(JOIN js_inverzni ", " js_inverzni)
string(APPEND hpp "// The functions, each by its first name; each takes one argument.
enum class id_funkce {
${vycet}};

// Each function's value, defined in vyraz.cpp: a function without its code fails the link.
${deklarace}
struct funkce_vyrazu {
    std::string_view nazev;
    id_funkce id;
    double (*hodnota)(double);  // names of one function share it
    std::string_view inverzni;  // the name of the inverse, for sin^-1, or \"\"
};

// Every name of a function, in the order the help lists them.
inline constexpr funkce_vyrazu funkce_gramatiky[] = {
${tabulka}};

}  // namespace gramatika
")
string(APPEND js "export const VYRAZ_NAZVY = { ${js_nazvy} };   // to the first name, as zapis has it
export const VYRAZ_INVERZNI = { ${js_inverzni} };   // by the first name: the name of the inverse, for sin^-1
")

zapis_kdyz_jiny("${SLOZKA}/gramatika.hpp" "${hpp}")
zapis_kdyz_jiny("${SLOZKA}/gramatika.js" "${js}")
