// The problem record: one built-in function, an interval and a tolerance, and the
// methods that compute on them and write the step data file and the chart page.
#pragma once

#include <iosfwd>

#include "metody.hpp"

class program {
public:
    int typ;          // function selector, 1 to 6
    double a;         // lower bound, or the first end point of the root search
    double b;         // upper bound, or the second end point
    double presnost;  // stopping tolerance of the root search

    void zadej(double a, double b, int typ);

    double f(double x) const;   // integrands, typ 1 to 3
    double fx(double x) const;  // root-search functions, typ 4 to 6

    // Composite Simpson rule over [a, b]; leaves one step row per panel in the step
    // data file. Moves a to the end of the last panel.
    vysledek_integrace integrace_s(std::ostream& chyby, int panelu = vychozi_panelu);

    // Interval halving until |fx(midpoint)| <= presnost, which it sets first; traces
    // each step on vystup and in the step data file. Moves a and b.
    vysledek_puleni program_intervalu(std::ostream& vystup, std::ostream& chyby,
                                      double tolerance = vychozi_presnost);

    // Joins the templates, the header row and the step data file into the chart page.
    void sestava(std::ostream& chyby) const;
};
