// What the values of a function say beyond one evaluation: where and how it stops
// being a finite number, and how much rounding its computed values carry.
#pragma once

#include "metoda.hpp"

enum class druh_mista {
    nedefinovana,  // f is not defined there (sqrt(-1), 0/0, ln(-1))
    roste,         // f grows beyond all bounds: a pole, ln(0), 1/x at 0
    klesa,         // f falls below all bounds
    mimo_rozsah,   // the numbers in f left the range of double (x^3 at 1e200)
};

// Where f is not a finite number near a point x of [a, b].
struct misto_mimo {
    double x;        // the point where it was seen
    double od, po;   // the stretch around x where f is not finite
    druh_mista druh;
    bool krajni;     // x is an end point of [a, b]
    bool bod;        // the stretch is a point, up to rounding: a pole, a 0/0
};

// The stretch where f is not finite around x, found by probing towards both ends
// and halving to where the values become finite, and what kind of place it is.
misto_mimo rozeber_misto(const funkce_x& funkce, double x, double fx, double a, double b);

// How much rounding the computed values of f carry near x: the spread of its third
// differences over neighbouring doubles, where the function's own shape is far below
// them. 0 where f is exactly computed there.
double zaokrouhleni_f(const funkce_x& funkce, double x);
