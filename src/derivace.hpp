// The exact derivative of the user's own function: its compiled program run once on
// pairs of a value and its derivative (forward mode), never a difference quotient.
#pragma once

#include <functional>
#include <optional>

#include "metoda.hpp"
#include "vyraz.hpp"

struct hodnota_a_derivace {
    double f;   // as the expression itself computes it, bit for bit
    double df;  // f'(x); nan where a rule has no value (|x| at 0)
};

using funkce_s_derivaci = std::function<hodnota_a_derivace(double)>;

// f(x) and f'(x) of a compiled expression.
hodnota_a_derivace derivace(const vyraz& v, double x);

// A bound on how far the computed value of a compiled expression at the double x may
// be from the exact value of the expression as written: a running error bound over the
// same operations, to first order. 0 for a function known only by its values.
double hranice_zaokrouhleni(const vyraz& v, double x);
double hranice_zaokrouhleni(const funkce_x& f, double x);

// f with its derivative, when f is a compiled expression; nothing for a function the
// program knows only by its values.
std::optional<funkce_s_derivaci> derivace_funkce(const funkce_x& f);
