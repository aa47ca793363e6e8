// The composite Simpson rule on any function of one variable, and what can be said
// about how far its result may be trusted. It prints nothing: each step goes to a
// sink, and the result says what happened, for the dialog to tell.
#pragma once

#include "metoda.hpp"

// The method as the menu and the run's record know it.
extern const metoda metoda_simpson;

struct vysledek_integrace {
    double integral;
    double konec;  // the last panel's end: b
    // Other rules on the same panels, for an estimate of the error:
    double polovina;     // Simpson with half the panels, on every other node; nan for an odd count
    double dvojnasobek;  // Simpson with twice the panels: the quarter points added
    double gauss;        // two-point Gauss: nodes that no halving of the panels shares
    double lobatto;      // four-point rule on the ends and two nodes at irrational, varying
                         // parts of each panel, which no regular grid shares
    double velikost;     // the sum of the magnitudes of the terms added up
    double meritko;      // the largest such sum of any of these rules: about the integral of
                         // |f| even where the rule's own nodes all lie on zeros of f
    double uzly;         // what the midpoints' rounding to doubles may add to the error
    double x_mimo;       // the first node where f was no finite number, nan when none was
    double f_mimo;       // f there
};

// Composite Simpson rule with the given number of panels. A step per panel: the
// panel's end and the integrand at its start.
vysledek_integrace simpson(const funkce_x& funkce, double a, double b, int panelu, const krok_metody& krok);

enum class duvera_integralu {
    v_poradku,           // no sign of an error that matters
    odchylka,            // the rules disagree: the panels are too wide for the function, or
                         // (for a small estimate) just not quite narrow enough
    nula_v_zaokrouhleni, // the result is smaller than the rounding in it: zero, within rounding
    nula_v_odhadu,       // the result is smaller than the estimated error, and that is small
                         // against the integral of |f|: zero, within the estimate
    licha,               // f is odd about the interval's midpoint at every probe: the exact
                         // integral is 0, and the result is off by its own size
    pol,                 // the result looked like 0, or f odd, but f grows without bound at
                         // a point inside: the integral need not exist
    zaokrouhleni,        // the rounding may be a noticeable part of the result
    nekonecny,           // the result is no finite number
};

struct posudek_integrace {
    duvera_integralu stav;
    double chyba;         // the estimated error, or the rounding bound in the two rounding states
    double velikost = 0;  // the sum of the magnitudes of the terms: about the integral of |f|
    double x_polu = 0;    // where f grows without bound, for pol
};

// Relative error above which a result is reported as uncertain.
constexpr double hranice_duvery = 1e-6;
// Relative spread of the rules from which they say no more than their own size.
constexpr double hranice_daleko = 1e-2;
// Relative error from which a result is reported as possibly far off; below it, at
// least one digit holds and the words say how many. A result near 0 is judged against
// the integral of |f| in the same way.
constexpr double hranice_poplachu = 0.1;
// Relative error from which a result is not to be trusted at all.
constexpr double hranice_nelze_verit = 0.5;

// How far a Simpson result may be from the exact integral, judged from the other rules
// of the same computation and a bound on its rounding.
posudek_integrace posud_integral(const vysledek_integrace& v, int panelu);

// The error of a rule's result s from the same rule on half and on twice the panels
// (polovina - s and s - dvojnasobek), where those converge at one rate slower than the
// rule's order (a singular derivative, as sqrt's at an end, slows it): the rate itself
// tells the error. nan where they do not converge so.
double odhad_z_rychlosti(double polovina_minus_s, double s_minus_dvojnasobek, double rad);

// What an estimate of the error and a bound on the rounding say of a result s whose
// terms have magnitudes summing to velikost, and the largest such sum of the rules
// that checked it, meritko: the assessment every rule shares.
posudek_integrace posudek_z_odhadu(double s, double odhad, double zaokrouhleni, double velikost, double meritko);

enum class zavaznost_chyby {
    mala,         // the estimate is below hranice_poplachu of the result: some digits hold
    velka,        // the result may be far from the exact integral
    nelze_verit,  // the error may be as large as the result itself
};

// How much an estimated error weighs against the result it belongs to.
zavaznost_chyby zavaznost(const posudek_integrace& p, double integral);

// How many significant digits of the result hold by the estimate, at least 1.
int platne_cislice(const posudek_integrace& p, double integral);


// What f's own values add to the assessment p of a result s that the rules call into
// doubt or call 0: every value about as small as f's rounding (a zero written as
// (1+x)^2-1-2x-x^2) makes it 0 within rounding; f odd about the interval's midpoint
// makes the exact integral 0; a pole inside withdraws any 0, since the integral need
// not exist. Else p. The same for every rule.
posudek_integrace posudek_z_hodnot(const funkce_x& funkce, double a, double b, double s, const posudek_integrace& p);

// The status's id for the run's record.
std::string_view id_duvery(duvera_integralu stav);

// What standard error says of an integral's trust, the same for every rule: how many
// digits hold, or why the result may be far off and what helps.
std::vector<veta> zpravy_duvery(const posudek_integrace& p, double integral);
