// The problem record: one built-in function, an interval and a tolerance, and the
// methods that compute on them and write the step data file and the chart page.
#pragma once

#include <iosfwd>

class program {
public:
    int typ;          // function selector, 1 to 6
    double a;         // lower bound, or the first end point of the root search
    double b;         // upper bound, or the second end point
    double presnost;  // stopping tolerance of the root search

    void zadej(double a, double b, int typ);

    double f(double x) const;   // integrands, typ 1 to 3
    double fx(double x) const;  // root-search functions, typ 4 to 6

    // Composite Simpson rule over [a, b] with 100 panels; leaves one step row per
    // panel in the step data file. Moves a to the end of the last panel.
    double integrace_s(std::ostream& chyby);

    // Interval halving until |fx(midpoint)| <= presnost; traces each step on vystup
    // and in the step data file. Returns the last midpoint, which is a root only
    // when je_koren says so.
    double program_intervalu(std::ostream& vystup, std::ostream& chyby);
    bool je_koren(double x) const;

    // Joins the templates, the header row and the step data file into the chart page.
    void sestava(std::ostream& chyby) const;
};
