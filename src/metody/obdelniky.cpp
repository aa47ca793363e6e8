// The composite midpoint rule and its menu row's run.
#include <cmath>

#include "pravidla.hpp"
#include "texty_jazyka.hpp"

// Adds up rectangles as high as f at each panel's midpoint, one evaluation per panel, and sends
// the panel's end and that height to krok. For f(x) = x on 0 to 1, two panels give 0.25 * 0.5 +
// 0.75 * 0.5 = 0.5.
vysledek_pravidla obdelniky(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok) {
    const double h = (b - a) / panelu;
    double soucet = 0, velikost = 0;
    for (int i = 0; i < panelu; ++i) {
        const double x1 = konec_dilku(a, h, b, i + 1 == panelu);
        const double fm = f((a + x1) / 2);
        soucet = soucet + fm * (x1 - a);
        // Magnitudes are summed apart because terms of opposite sign cancel in soucet while their
        // rounding errors remain.
        velikost += std::fabs(fm * (x1 - a));
        a = x1;
        krok(a, fm);
    }
    return {soucet, a, velikost, panelu};
}

namespace {

vysledek_metody spust(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    return spust_pravidlo(obdelniky, f, z, krok);
}

}  // namespace

const metoda metoda_obdelniky{"obdelniky", druh_metody::integrace, &texty::obdelniky_nazev,
                              {&texty::vyzva_dolni_mez, &texty::vyzva_horni_mez, nullptr}, &texty::integral_je, spust};
