// The user's own function f(x): its grammar, the parser with its Czech messages, and
// the compiled form the methods evaluate.
//
// Grammar (all of it is in vyraz.cpp, in this order of precedence):
//   soucet   = soucin { ("+" | "-") soucin }
//   soucin   = znamenko { ("*" | "/") znamenko | cislo-directly-before (x, pi, e, name, "(") }
//   znamenko = ["-" | "+"] mocnina          -- one sign; -x^2 is -(x^2)
//   mocnina  = zaklad ["^" znamenko]        -- right associative: 2^3^2 is 2^9
//   zaklad   = cislo | "x" | "pi" | "e" | funkce "(" soucet ")" | "(" soucet ")"
//   funkce   = sin cos tan asin acos atan sinh cosh tanh exp ln log sqrt abs
//   cislo    = digits with a decimal point or comma, and an exponent (2,5e-3)
// ln is natural, log base 10. Spaces and tabs may stand anywhere between tokens.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Longer expressions and deeper brackets are refused, so that nothing a user types
// can make the parser or the evaluation slow or deep.
constexpr std::size_t nejdelsi_vyraz = 1000;  // bytes
constexpr int nejhlubsi_zavorky = 100;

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
};

// The compiled expression, or what is wrong with it.
struct preklad_vyrazu {
    std::optional<vyraz> funkce;
    chyba_vyrazu chyba;  // when funkce is empty
};

preklad_vyrazu preloz_vyraz(std::string_view text);

// The grammar's name of a function of an instruction ("sin"), or "" for none.
std::string_view nazev_funkce_vyrazu(double (*funkce)(double));

// The grammar's function names, separated by spaces, for the help.
std::string nazvy_funkci_vyrazu();

// The message, the expression and a caret under the place, one line each, each
// ending in '\n'. A long expression is shown around the place, cut with "...";
// bytes that are not printable ASCII show as '?', so the caret stays under its place.
std::string popis_chyby(std::string_view text, const chyba_vyrazu& chyba);
