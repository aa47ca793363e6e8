// The user's own function f(x): its grammar, the parser with its Czech messages, and
// the compiled form the methods evaluate.
//
// Grammar (all of it is in vyraz.cpp, in this order of precedence; its names, limits
// and constants are in data/gramatika.json, which the page's reader shares):
//   vyraz    = ["f(x) =" | "y ="] soucet
//   soucet   = soucin { ("+" | "-") soucin }
//   soucin   = znamenko { ("*" | "/") znamenko | cinitel written right after }
//   znamenko = ["-" | "+"] mocnina          -- one sign; -x^2 is -(x^2); x*-1, x--1
//   mocnina  = zaklad ["^" znamenko | superscript digits]   -- 2^3^2 is 2^9
//   zaklad   = cislo | x | pi | e | "(" soucet ")" | "|" soucet "|"
//            | funkce [power] ( "(" soucet ")" | "|" soucet "|" | bare argument )
// A product written without "*" binds like "*", left to right (2x(x+1) is (2*x)*(x+1));
// it is refused where readers disagree: right after the divisor of "/" (1/2x), right
// after an exponent written with "^" (e^2x), after a number (x 2). A function without
// brackets takes a product of numbers, x, pi and e with their powers, up to the next
// + or -, the next function or a bracket it closes (sin 2x + 1 is sin(2x) + 1).
// e^y is computed as exp(y). Text pasted in UTF-8 may hold the minus sign, the dot and
// cross for a product, the division sign, pi, the root sign, superscript digits and
// Unicode spaces; ** is ^. Spaces may stand anywhere between tokens.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gramatika.hpp"

// Longer expressions and deeper brackets are refused, so that nothing a user types
// can make the parser slow or the evaluation deep. The evaluation can still be slow:
// it costs what the expression's operations cost, and with the accurate 128-bit
// functions a 999-character chain x^x^...^x takes 4.7 ms, 9.3 s for 1000 panels. A
// computation's cost is therefore estimated before it starts (prubeh.hpp).
constexpr std::size_t nejdelsi_vyraz = gramatika::nejdelsi_vyraz;  // bytes
constexpr int nejhlubsi_zavorky = gramatika::nejhlubsi_zavorky;

// What is wrong with an expression: one line of Czech without a line end, and the
// byte where it is (the expression's length when something is missing at its end).
struct chyba_vyrazu {
    std::string zprava;
    std::size_t pozice;
};

// A compiled expression: a flat postfix program, evaluated without parsing again and
// without allocating. Its sums, products and functions are rounded as written.
class vyraz {
public:
    double operator()(double x) const noexcept;
    // The most values the evaluation holds at once.
    std::size_t hloubka() const { return hloubka_; }
    // False for a constant such as pi/2: what a bound may be.
    bool zavisi_na_x() const { return zavisi_na_x_; }
    // The expression fully bracketed with the grammar's first names and every number as
    // the bits of its double (#400921fb54442d18): two texts read alike give one zapis.
    std::string zapis() const;

    enum class operace : unsigned char {
        cislo,
        promenna,
        plus,
        minus,
        krat,
        deleno,
        // The same with x or a constant as the right operand, read from the instruction.
        plus_x,
        minus_x,
        krat_x,
        deleno_x,
        plus_c,
        minus_c,
        krat_c,
        deleno_c,
        zaporne,
        mocnina,
        na_druhou,    // x^2 and x^3 with the constant written into the call, as the
        na_treti,     // catalogue's formulas have it
        na_konstantu,
        funkce,
    };
    struct instrukce {
        operace kod;
        double cislo;                 // a constant, or the exponent of a constant power
        double (*funkce)(double);     // a function of the grammar
    };

    // The compiled program in the order it runs, for an evaluator of the derivative.
    const std::vector<instrukce>& program() const { return kod_; }

private:
    friend struct prekladac_vyrazu;
    std::vector<instrukce> kod_;
    std::size_t hloubka_ = 0;
    bool zavisi_na_x_ = false;
};

// The compiled expression, or what is wrong with it.
struct preklad_vyrazu {
    std::optional<vyraz> funkce;
    chyba_vyrazu chyba;      // when funkce is empty
    std::string poznamka;    // a compiled expression that may surprise: one line, or empty
};

preklad_vyrazu preloz_vyraz(std::string_view text);

// The expression without an "f(x) =" or "y =" in front, as the menu may show it.
std::string_view bez_prirazeni(std::string_view text);

// The grammar's function names, separated by spaces, for the help; with a width, in
// lines no wider, each after the first indented.
std::string nazvy_funkci_vyrazu(std::string_view odsazeni = "", std::size_t sirka = 0);

// The grammar's name of a function of an instruction ("sin"), or "" for none.
std::string_view nazev_funkce_vyrazu(double (*funkce)(double));

// The message, the expression and a caret under the place, one line each, each
// ending in '\n'. A long expression is shown around the place, cut with "...";
// UTF-8 characters show as typed, other bytes that are not printable as '?', so the
// caret stays under its place.
std::string popis_chyby(std::string_view text, const chyba_vyrazu& chyba);
