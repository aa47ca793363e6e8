// The secant method, and the method's run for a menu row.
#include "secny.hpp"

#include <cmath>

#include "texty_jazyka.hpp"

// Follows secants from two starting points that need not bracket a root, so an iterate may land
// outside them, repeat or run away. Each pass computes one new point, reports it to krok and tries
// the stop tests in order; only when none holds do the points shift. An interval with a change of
// sign is looked for after the search, not kept during it.
vysledek_iterace secny(const funkce_x& f, double x0, double x1, const pravidla_zastaveni& p, const krok_metody& krok) {
    vysledek_iterace v;
    double f0 = f(x0), f1 = f(x1);
    v.vycisleni_f = 2;
    v.start = {x1, f1, std::nan("")};
    // Set before the loop so that a horizontal secant on the first pass still returns a point.
    v.x = x1, v.fx = f1;
    if (f0 == 0 || f1 == 0) {
        v.x = f1 == 0 ? x1 : x0;
        v.konec = konec_iterace::koren_v_krajnim_bode;
        return v;
    }
    // Taken from the starting points once, so the yardstick for divergence does not grow with the
    // iterates.
    const double meritko = std::fmax(std::fabs(x0), std::fabs(x1));
    for (int k = 1;; ++k) {
        // Equal values would make the division below one by zero.
        if (f1 == f0) {
            v.konec = konec_iterace::vodorovna_secna;
            najdi_interval(v, x0, f0, x1, f1);
            return v;
        }
        // For x^2 - 2 from 1 and 2: f0 = -1, f1 = 2, so x2 = 2 - 2 * 1 / 3 = 1.333.
        const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        const double f2 = f(x2);
        ++v.vycisleni_f;
        v.kroky.push_back({x2, f2, std::nan("")});
        v.x = x2, v.fx = f2;
        krok(x2, std::fabs(f2));
        if (diverguje(x2, meritko)) v.konec = konec_iterace::diverguje;
        else if (std::isnan(f2)) v.konec = konec_iterace::mimo_definici;
        else if (v_presnosti(f2, p.presnost)) v.konec = konec_iterace::koren;
        else if (maly_krok(x2, x1, p.sirka)) v.konec = konec_iterace::maly_krok;
        else if (x2 == x1) v.konec = konec_iterace::nelze_zpresnit;
        else if (int delka = delka_cyklu(v.kroky, v.start.x)) {
            v.konec = cyklus_v_zaokrouhleni(v.kroky, delka) ? konec_iterace::nelze_zpresnit : konec_iterace::cyklus;
            v.delka_cyklu = delka;
        } else if (k >= p.nejvic_kroku) v.konec = konec_iterace::nejvic_kroku;
        else {
            // Reached only when the search goes on, so after a stop x1 is still the iterate before
            // x2, as the interval search below needs.
            x0 = x1, f0 = f1, x1 = x2, f1 = f2;
            continue;
        }
        if (v.konec != konec_iterace::diverguje && v.konec != konec_iterace::mimo_definici) {
            najdi_interval(v, x1, f1, x2, f2);
            // The last iterates do not straddle the root: look one step to either side.
            if (!v.ma_interval && v.konec != konec_iterace::cyklus) {
                const double d = std::fabs(x2 - x1);
                const double fl = f(x2 - d), fp = f(x2 + d);
                v.vycisleni_f += 2;
                najdi_interval(v, x2 - d, fl, x2, f2);
                // The right side is tried only if the left shows no interval, though both values
                // are already computed and counted.
                if (!v.ma_interval) najdi_interval(v, x2, f2, x2 + d, fp);
            }
        }
        return v;
    }
}

namespace {

vysledek_metody spust_secny(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    return vysledek_behu(secny(f, z.body[0], z.body[1], {z.presnost, z.sirka}, krok), z);
}

}  // namespace

const metoda metoda_secny{"secny", druh_metody::koren, &texty::secny_nazev,
                          {&texty::vyzva_x0, &texty::vyzva_x1_secny, nullptr}, &texty::secny_vysledek, spust_secny};
