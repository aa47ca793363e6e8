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
// can make the parser slow or the evaluation deep. The evaluation can still be slow:
// it costs what the expression's operations cost, and with the accurate 128-bit
// functions a 999-character chain x^x^...^x takes 4.7 ms, 9.3 s for 1000 panels. A
// computation's cost is therefore estimated before it starts (prubeh.hpp).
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

    enum class operace : unsigned char;
    struct instrukce {
        operace kod;
        double cislo;                 // a constant, or the exponent of a constant power
        double (*funkce)(double);     // a function of the grammar
    };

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

// The grammar's function names, separated by spaces, for the help.
std::string nazvy_funkci_vyrazu();

// The message, the expression and a caret under the place, one line each, each
// ending in '\n'. A long expression is shown around the place, cut with "...";
// bytes that are not printable ASCII show as '?', so the caret stays under its place.
std::string popis_chyby(std::string_view text, const chyba_vyrazu& chyba);
