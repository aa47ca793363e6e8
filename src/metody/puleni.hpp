// Interval halving on any function of one variable, and what the values it saw say
// about roots. It prints nothing: each step goes to a sink, and the result says what
// happened, for the dialog to tell.
#pragma once

#include "metoda.hpp"

// The method as the menu and the run's record know it.
extern const metoda metoda_puleni;

enum class konec_puleni {
    koren,                 // |f(x)| <= presnost at the last midpoint
    stejne_znamenko,       // the end points' values agree in sign: halving cannot close in
    koren_v_krajnim_bode,  // an end point is an exact root, which no rule moves towards
    mimo_rozsah,           // the numbers left the range of double
    nelze_zpresnit,        // the ends are neighbouring doubles around a change of sign, and
                           // |f| there is still above presnost: below f's own rounding
    skok,                  // the same, but f is far from 0 on both sides: a jump or a pole
};

// Which rule ended a search that found a root.
enum class zastaveni_puleni {
    presnost,  // |f(x)| <= presnost
    sirka,     // the bracket's half-width <= sirka
    obe,       // both at the same step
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
    zastaveni_puleni zastaveni = zastaveni_puleni::presnost;  // for koren
    double polovina = 0;  // the half-width of the bracket whose midpoint x is
};

// How many halvings bring the half-width of [a, b]'s bracket down to sirka: the n
// with |b - a| / 2^n <= sirka. 0 when sirka is 0 or the ends are not finite.
int kroku_pro_sirku(double a, double b, double sirka);

// Interval halving until |f(midpoint)| <= presnost, or, with sirka > 0 and a change
// of sign at the ends, until the half-width of the bracket around the midpoint is at
// most sirka. A step per midpoint: the midpoint and |f| there. Ends also when the
// midpoint can no longer move.
vysledek_puleni puleni(const funkce_x& funkce, double a, double b, double presnost, const krok_metody& krok,
                       double sirka = 0);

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

// The midpoint of [a, b], also where a + b is beyond the range of double.
double stred_intervalu(double a, double b);

enum class druh_tvrzeni {
    koren,         // a continuous f has a root in [od, po]: the computed f changes sign
                   // there by more than its rounding
    nula_double,   // f(x) is 0 as computed at x = od = po, but no change of sign shows a root
    skok,          // f changes sign in [od, po] by a jump or a pole at x: no root
    nedefinovana,  // f changes sign across x, where it is not defined
};

// One thing the values of a search say, checked with further values of f.
struct tvrzeni_korene {
    druh_tvrzeni druh;
    double od, po;        // where it holds
    double x;             // the point it is about: the zero, the jump, the undefined point
    double zaokrouhleni;  // f's rounding near it
    double vypocteno_od, vypocteno_po;  // for koren: where the computed f changes sign
    bool rozsireno = false;  // f's rounding widened [od, po] beyond the computed change of sign
    bool nula_kolem = false; // for nula_double: f is 0 or below its rounding all around x
};

// Checks a change of sign of the computed f between p and q (fp and fq of opposite
// signs): halves down to neighbouring doubles, tells a root from a jump, a pole or
// an undefined point, and widens a root's interval by f's rounding. a0 and b0 bound
// the search.
tvrzeni_korene over_zmenu_znamenka(const funkce_x& funkce, double p, double fp, double q, double fq, double a0,
                                   double b0);

// Checks a point where the computed f is 0: a change of sign beyond f's rounding on
// both sides makes it a root; otherwise it is a 0 of double arithmetic only.
tvrzeni_korene over_nulu(const funkce_x& funkce, double x);
