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
    double lobatto;      // four-point rule on the ends and two nodes at irrational, varying
                         // parts of each panel, which no regular grid shares
    double velikost;     // the sum of the magnitudes of the terms added up
    double chybejici;    // the piece between the last panel's end and b, by one Simpson panel
    double uzly;         // what the midpoints' rounding to doubles may add to the error
};

// Composite Simpson rule with the given number of panels. A step per panel: the
// panel's end and the integrand at its start.
vysledek_integrace simpson(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok);

enum class duvera_integralu {
    v_poradku,           // no sign of an error that matters
    odchylka,            // the rules disagree: the panels are too wide for the function, or
                         // (for a small estimate) just not quite narrow enough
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
// Relative error from which a result is reported as possibly far off; below it, how
// many digits hold.
constexpr double hranice_daleko = 1e-2;
// Relative error from which a result is not to be trusted at all.
constexpr double hranice_nelze_verit = 0.5;

// How far a Simpson result over [a, b] may be from the exact integral, judged from
// the other rules of the same computation, where its panels ended, and a bound on its
// rounding.
posudek_integrace posud_integral(const vysledek_integrace& v, double a, double b, int panelu);

enum class zavaznost_chyby {
    mala,         // the estimate is below hranice_daleko of the result: some digits hold
    velka,        // the result may be far from the exact integral
    nelze_verit,  // the error may be as large as the result itself
};

// How much an estimated error weighs against the result it belongs to.
zavaznost_chyby zavaznost(const posudek_integrace& p, double integral);

// How many significant digits of the result hold by the estimate, at least 1.
int platne_cislice(const posudek_integrace& p, double integral);

enum class konec_puleni {
    koren,                 // |f(x)| <= presnost at the last midpoint
    stejne_znamenko,       // the end points' values agree in sign: halving cannot close in
    koren_v_krajnim_bode,  // an end point is an exact root, which no rule moves towards
    mimo_rozsah,           // the numbers left the range of double
    nelze_zpresnit,        // the ends are neighbouring doubles around a change of sign, and
                           // |f| there is still above presnost: below f's own rounding
    skok,                  // the same, but f is far from 0 on both sides: a jump or a pole
};

struct vysledek_puleni {
    double x;            // the last midpoint
    double a, b;         // the end points as the last step left them
    konec_puleni konec;
    double krajni_bod;   // the exact root at an end point, for koren_v_krajnim_bode
    double fa, fb;       // the function's values at a and b
    double fx;           // the function's value at x
    double nejmensi_r;   // the smallest |f| of all midpoints
    double x_nejmensi;   // the midpoint where it was reached
};

// Interval halving until |f(midpoint)| <= presnost. A step per midpoint: the midpoint
// and |f| there. Ends also when the midpoint can no longer move.
vysledek_puleni puleni(const funkce_x& f, double a, double b, double presnost, const krok_metody& krok);

struct interval_korene {
    double od, po;  // od <= po
};

// What the values a halving has seen say about roots.
struct koreny_puleni {
    bool presny = false;        // f(x) is exactly 0 at the last midpoint
    int intervalu = 0;          // how many of the two below hold
    interval_korene intervaly[2]{};  // between neighbouring points of a, x, b where f changes sign
    int nul = 0;                // how many of the two below hold
    double nuly[2]{};           // end points other than x where f is exactly 0
};

// The roots shown by the last step of a halving: a change of sign between the last
// midpoint and either end, and exact zeros.
koreny_puleni ohraniceni_korene(const vysledek_puleni& v);

// The neighbouring doubles around x: a computed 0 at x means an exact root within them.
interval_korene okoli_nuly(double x);
