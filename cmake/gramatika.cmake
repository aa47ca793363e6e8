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

# A name as a C++ literal (NAZEV_CPP) and as a script literal (NAZEV_JS) and key
# (KLIC_JS). A name is lower-case ASCII letters, digits and _, starting with a letter,
# or a single character beyond ASCII of the Basic Multilingual Plane: both readers take
# such a character alone as a name, the page as one UTF-16 unit. Written with escapes,
# so that the page's script and the program's source stay ASCII.
function(nazev_gramatiky nazev)
  if(nazev MATCHES "^[a-z][a-z0-9_]*$")
    set(NAZEV_CPP "\"${nazev}\"" PARENT_SCOPE)
    set(NAZEV_JS "\"${nazev}\"" PARENT_SCOPE)
    set(KLIC_JS "${nazev}" PARENT_SCOPE)
    return()
  endif()
  string(HEX "${nazev}" hex)
  string(LENGTH "${hex}" delka)
  set(bajty "")
  set(cpp "")
  foreach(k RANGE 0 4 2)
    if(k LESS delka)
      string(SUBSTRING "${hex}" ${k} 2 b)
      math(EXPR b "0x${b}")
      list(APPEND bajty ${b})
      string(SUBSTRING "${hex}" ${k} 2 b)
      string(APPEND cpp "\\x${b}")
    endif()
  endforeach()
  list(LENGTH bajty n)
  set(kod -1)
  if(delka EQUAL 4 OR delka EQUAL 6)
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
  if(kod LESS 0)
    chyba_gramatiky("\"${nazev}\" is no name (a-z, 0-9 and _ from a letter on, or one character beyond ASCII)")
  endif()
  math(EXPR kod "${kod} + 65536" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${kod}" 3 4 kod)
  set(NAZEV_CPP "\"${cpp}\"" PARENT_SCOPE)
  set(NAZEV_JS "\"\\u${kod}\"" PARENT_SCOPE)
  set(KLIC_JS "\"\\u${kod}\"" PARENT_SCOPE)
endfunction()

cislo_gramatiky(nejdelsi nejdelsi_vyraz)
cislo_gramatiky(nejhlubsi nejhlubsi_zavorky)
if(NOT nejdelsi MATCHES "^[1-9][0-9]*$" OR NOT nejhlubsi MATCHES "^[1-9][0-9]*$")
  chyba_gramatiky("the limits are whole numbers above 0")
endif()

set(hpp "// Made by the build from data/gramatika.json: the names of the user's function's
// grammar, which the chart page's reader knows the same.
#pragma once

#include <cstddef>
#include <string_view>

namespace gramatika {

constexpr std::size_t nejdelsi_vyraz = ${nejdelsi};  // bytes
constexpr int nejhlubsi_zavorky = ${nejhlubsi};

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
list(JOIN js_nazvy ", " js_nazvy)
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
")

zapis_kdyz_jiny("${SLOZKA}/gramatika.hpp" "${hpp}")
zapis_kdyz_jiny("${SLOZKA}/gramatika.js" "${js}")
