// The two numerical methods on any function of one variable, and what can be said
// about how far their results may be trusted. They print nothing: each step goes to a
// sink, and the result says what happened, for the caller to tell.
#pragma once

#include <functional>
#include <optional>

using funkce_x = std::function<double(double)>;
// Receives one step: x and its value (the integrand at the panel's start, or the
// residual at the midpoint).
using krok_metody = std::function<void(double x, double y)>;

constexpr int vychozi_panelu = 100;
constexpr double vychozi_presnost = 0.5;
// The panel counts a user may choose.
constexpr int nejmene_panelu = 1;
constexpr int nejvic_panelu = 1000000;

struct vysledek_integrace {
    double integral;
    double konec;  // the last panel's end, where repeated addition of h arrived
    // Other rules on the same panels, for an estimate of the error:
    double polovina;     // Simpson with half the panels, on every other node; nan for an odd count
    double dvojnasobek;  // Simpson with twice the panels: the quarter points added
    double gauss;        // two-point Gauss: nodes that no halving of the panels shares
    double velikost;     // the sum of the magnitudes of the terms added up
};

// Composite Simpson rule with the given number of panels. A step per panel: the
// panel's end and the integrand at its start.
vysledek_integrace simpson(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok);

enum class duvera_integralu {
    v_poradku,           // no sign of an error that matters
    odchylka,            // the rules disagree: the panels are too wide for the function
    posunuty_konec,      // the panels' ends were rounded so much that they did not end at b
    nula_v_zaokrouhleni, // the result is smaller than the rounding in it: zero, within rounding
    zaokrouhleni,        // the rounding may be a noticeable part of the result
    nekonecny,           // the result is no finite number
};

struct posudek_integrace {
    duvera_integralu stav;
    double chyba;  // the estimated error, or the rounding bound in the two rounding states
};

// Relative error above which a result is reported as uncertain.
constexpr double hranice_duvery = 1e-6;

// How far a Simpson result over [a, b] may be from the exact integral, judged from
// the other rules of the same computation, where its panels ended, and a bound on its
// rounding.
posudek_integrace posud_integral(const vysledek_integrace& v, double a, double b, int panelu);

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
    double fa, fb;       // the function's values at a and b
};

// Interval halving until |f(midpoint)| <= presnost. A step per midpoint: the midpoint
// and |f| there. Ends also when the midpoint can no longer move.
vysledek_puleni puleni(const funkce_x& f, double a, double b, double presnost, const krok_metody& krok);

struct interval_korene {
    double od, po;  // od <= po
};

// The last interval of a halving, when the function changes sign on it (or is zero at
// an end), so that a root lies in it; otherwise nothing.
std::optional<interval_korene> ohraniceni_korene(const vysledek_puleni& v);
