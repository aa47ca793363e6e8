// The two numerical methods on any function of one variable. They print nothing: each
// step goes to a sink, and the result says what happened, for the caller to tell.
#pragma once

#include <functional>

using funkce_x = std::function<double(double)>;
// Receives one step: x and its value (the integrand at the panel's start, or the
// residual at the midpoint).
using krok_metody = std::function<void(double x, double y)>;

constexpr int vychozi_panelu = 100;
constexpr double vychozi_presnost = 0.5;

struct vysledek_integrace {
    double integral;
    double konec;  // the last panel's end, where repeated addition of h arrived
};

// Composite Simpson rule with the given number of panels. A step per panel: the
// panel's end and the integrand at its start.
vysledek_integrace simpson(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok);

enum class konec_puleni {
    koren,                 // |f(x)| <= presnost at the last midpoint
    stejne_znamenko,       // the end points' values agree in sign: halving cannot close in
    koren_v_krajnim_bode,  // an end point is an exact root, which no rule moves towards
    mimo_rozsah,           // the numbers left the range of double
};

struct vysledek_puleni {
    double x;            // the last midpoint
    double a, b;         // the end points as the last step left them
    konec_puleni konec;
    double krajni_bod;   // the exact root at an end point, for koren_v_krajnim_bode
};

// Interval halving until |f(midpoint)| <= presnost. A step per midpoint: the midpoint
// and |f| there. Ends also when the midpoint can no longer move.
vysledek_puleni puleni(const funkce_x& f, double a, double b, double presnost, const krok_metody& krok);
