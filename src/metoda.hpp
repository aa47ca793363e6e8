// What every numerical method is to the rest of the program: an id, a kind, the prompts
// of its dialog, and a run over any function that sends its steps to a sink and comes
// back with its result, a status and its own assessment, in sentences of the message
// catalogue. A method prints nothing of its own; the dialog of its kind does.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdilene.hpp"
#include "text.hpp"

using funkce_x = std::function<double(double)>;
// Receives one step: x and its value, as the method's step rows pair them.
using krok_metody = std::function<void(double x, double y)>;

constexpr int vychozi_panelu = sdilene::vychozi_panelu;
constexpr double vychozi_presnost = sdilene::vychozi_presnost;
// The panel counts a user may choose.
constexpr int nejmene_panelu = sdilene::nejmene_panelu;
constexpr int nejvic_panelu = sdilene::nejvic_panelu;

enum class druh_metody {
    integrace,  // a definite integral over <a; b>
    koren,      // a root, from a bracket or starting points
};

constexpr int nejvic_vyzev = 3;

// What a dialog read and the command line chose.
struct zadani_metody {
    double body[nejvic_vyzev] = {};  // what the prompts read, in their order: a and b, x1 and x2
    int panelu = vychozi_panelu;
    double presnost = vychozi_presnost;
    double sirka = 0;  // the step |x_k - x_k-1| that stops an iterative method; 0: none
    // Receives f'(x) of the step about to go to the sink, for the trace; empty: none.
    std::function<void(double)> derivace_kroku;
};

// A sentence of the catalogue with its values put in.
using veta = std::string;

// What standard output shows of a result.
enum class vypis_vysledku {
    hodnota,  // the result with the label of its menu row
    veta,     // a sentence in its place: there is no result to show
    nic,      // nothing: standard error says why
};

struct vysledek_metody {
    double hodnota = 0;         // the integral, or the root's x
    double konec_a = 0;         // where the method left the record's end points
    double konec_b = 0;
    std::string_view stav;      // the status's id, for the run's record
    double odhad_chyby = -1;    // the estimated error, or -1 when there is none
    vypis_vysledku vypis = vypis_vysledku::hodnota;
    veta misto_hodnoty;         // for vypis_vysledku::veta
    // Standard error, after the result: how far it may be trusted, and what else the
    // values seen say.
    std::vector<veta> zpravy;
};

// A method's prompts: one number each, unused places null. Plain pointers, so that a
// method is a constant and nothing is allocated before the program can report a lack
// of memory.

struct metoda {
    std::string_view id;  // the method's name in the run's record and on the page
    druh_metody druh;
    const text* nazev;    // "Simpsonova metoda", as the menu lines name it
    const text* vyzvy[nejvic_vyzev];
    const text* vysledek;  // the result's line, with {hodnota}; a menu row may have its own
    vysledek_metody (*spust)(const funkce_x& f, const zadani_metody& z, const krok_metody& krok);

    int pocet_vyzev() const {
        int n = 0;
        while (n < nejvic_vyzev && vyzvy[n]) ++n;
        return n;
    }
};
