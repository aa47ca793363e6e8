// The composite trapezoid rule and its menu row's run.
#include <cmath>

#include "pravidla.hpp"
#include "texty_jazyka.hpp"

// Adds up trapezoids from a to b, moving a along and carrying each right end's value into the next
// panel, so f is called panelu + 1 times. spust passes the rule to spust_pravidlo for the menu
// row.
vysledek_pravidla lichobezniky(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok) {
    const double h = (b - a) / panelu;
    double soucet = 0, velikost = 0, fa = f(a);
    for (int i = 0; i < panelu; ++i) {
        const double x1 = konec_dilku(a, h, b, i + 1 == panelu), f1 = f(x1);
        // Half the width between the actual ends, not h / 2, so the area matches the points where
        // f was taken.
        const double k = (x1 - a) / 2;
        soucet = soucet + (fa + f1) * k;
        velikost += std::fabs(k) * (std::fabs(fa) + std::fabs(f1));
        const double f_zacatku = fa;
        a = x1;
        fa = f1;
        krok(a, f_zacatku);
    }
    return {soucet, a, velikost, static_cast<long long>(panelu) + 1};
}

namespace {

vysledek_metody spust(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    return spust_pravidlo(lichobezniky, f, z, krok);
}

}  // namespace

const metoda metoda_lichobezniky{"lichobezniky", druh_metody::integrace, &texty::lichobezniky_nazev,
                                 {&texty::vyzva_dolni_mez, &texty::vyzva_horni_mez, nullptr}, &texty::integral_je, spust};
