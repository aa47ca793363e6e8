// The problem record: which function of the catalogue, over which interval, to which
// tolerance, and the methods that compute on them. The work itself is done by the
// methods' modules, the step file and the chart page; the record only joins them, and
// keeps what the run's last computation was.
#pragma once

#include <iosfwd>
#include <optional>

#include "katalog.hpp"
#include "puleni.hpp"
#include "simpson.hpp"
#include "zaznam.hpp"

// How many evaluations of f an integration method's run with these bounds and panels
// makes, for the time it will take: counted on a cheap function of its own, and for
// many panels extrapolated from two such runs.
double vycisleni_integrace(const metoda& postup, const zadani_metody& zadani);

class program {
public:
    int typ;          // function selector: a menu choice of the catalogue
    double a;         // lower bound, or the first end point of the root search
    double b;         // upper bound, or the second end point
    double presnost;  // stopping tolerance of the root search

    // The built-in functions, or a catalogue with the user's own.
    program();
    explicit program(const katalog& funkce);

    // Stores the three values and finds typ's rows in the catalogue, once.
    void zadej(double a, double b, int typ);

    double f(double x) const;   // the integrand of typ
    double fx(double x) const;  // the root-search function of typ

    // Composite Simpson rule over [a, b]; leaves one step row per panel in the step
    // data file. Moves a to the end of the last panel.
    vysledek_integrace integrace_s(std::ostream& chyby, int panelu = vychozi_panelu);

    // Interval halving until |fx(midpoint)| <= presnost, which it sets first; traces
    // each step on vystup and in the step data file. Moves a and b.
    vysledek_puleni program_intervalu(std::ostream& vystup, std::ostream& chyby,
                                      double tolerance = vychozi_presnost);

    // A menu row's method on the row's own function, from what its dialog read; a root
    // search traces each step on vystup. Leaves the step rows in the step data file,
    // moves a and b as the method left them, and keeps the run's record. The trace
    // shows cislic significant digits; where that makes two lines in a row the same,
    // the result's messages say once that more digits would tell them apart.
    vysledek_metody vypocti(const radek_menu& radek, const zadani_metody& zadani, std::ostream& vystup,
                            std::ostream& chyby, int cislic = 6);

    // Whether standard error is a terminal, where a long computation shows how far it is.
    void prubeh_na_terminalu(bool terminal) { prubeh_na_terminalu_ = terminal; }

    // Joins the templates, the header row and the step data file into the chart page;
    // with the built-in templates the page gets the run's record when the step data
    // file is still the one this run wrote.
    void sestava(std::ostream& chyby) const;

    // What the run's last computation was, or nullptr before the first.
    const zaznam_vypoctu* zaznam() const { return zaznam_ ? &*zaznam_ : nullptr; }

private:
    const radek_menu& funkce(druh_ulohy druh) const;

    const katalog* katalog_;
    // The rows zadej found, for the typ it was given.
    int zadany_typ_ = 0;
    const radek_menu* integrand_ = nullptr;
    const radek_menu* funkce_korene_ = nullptr;
    std::optional<zaznam_vypoctu> zaznam_;
    bool prubeh_na_terminalu_ = false;
};
