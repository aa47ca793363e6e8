// Regula falsi, and the method's run for a menu row.
#include "regula_falsi.hpp"

#include <algorithm>
#include <cmath>

#include "texty_jazyka.hpp"

// Closes in on a root from a bracket, each time replacing the end whose sign the new value shares.
// The two checks at entry return before the sink sees anything, so krok receives iterates only.
// After each step the stop tests run in order and the first that holds sets v.konec, so precision
// wins over a small step, and both over stalling. The wrapper below runs it with a menu row's
// input.
vysledek_iterace regula_falsi(const funkce_x& f, double a, double b, const pravidla_zastaveni& p, const krok_metody& krok) {
    vysledek_iterace v;
    double fa = f(a), fb = f(b);
    v.vycisleni_f = 2;
    v.start = {b, fb, std::nan("")};
    if (fa == 0 || fb == 0) {
        v.x = fa == 0 ? a : b;
        v.konec = konec_iterace::koren_v_krajnim_bode;
        return v;
    }
    // Written as a negated test so that a NaN at either end also lands here: comparisons with NaN
    // are false.
    if (!((fa < 0 && fb > 0) || (fa > 0 && fb < 0))) {
        v.x = b, v.fx = fb;
        v.konec = konec_iterace::stejne_znamenko;
        return v;
    }
    double predchozi = a, krok_pred = NAN, pomer_pomalych = 0;
    int drzi_a = 0, drzi_b = 0;
    for (int k = 1;; ++k) {
        // With a = 0, b = 2, fa = -1, fb = 3 this gives x = 2 - 3 * 2 / 4 = 0.5.
        const double x = b - fb * (b - a) / (fb - fa);
        const double fx = f(x);
        ++v.vycisleni_f;
        v.kroky.push_back({x, fx, std::nan("")});
        v.x = x, v.fx = fx;
        krok(x, std::fabs(fx));
        // The end of the same sign moves to x; the other stays.
        if ((fx < 0) == (fa < 0)) a = x, fa = fx, ++drzi_b, drzi_a = 0;
        else b = x, fb = fx, ++drzi_a, drzi_b = 0;
        // An exact zero has no sign to pair with an end, so the interval flag is cleared.
        if (fx != 0) najdi_interval(v, a, fa, b, fb);
        else v.ma_interval = false;
        // On the first step predchozi is still the end a, not an iterate, hence the k > 1 guards
        // below.
        const double d = std::fabs(x - predchozi);
        // Steps that shrink slower than halving's, one after another.
        pomer_pomalych = k > 1 && d > 0.5 * krok_pred ? pomer_pomalych + 1 : 0;
        if (std::isnan(fx)) {
            v.konec = konec_iterace::mimo_definici;
        } else if (v_presnosti(fx, p.presnost)) {
            v.konec = konec_iterace::koren;
        } else if (k > 1 && maly_krok(x, predchozi, p.sirka)) {
            v.konec = konec_iterace::maly_krok;
        } else if (k > 1 && x == predchozi) {
            v.konec = konec_iterace::nelze_zpresnit;
        } else if (std::max(drzi_a, drzi_b) >= drzeni_pri_uvaznuti && pomer_pomalych >= 3) {
            v.konec = konec_iterace::uvaznuti;
            // Each step resets one counter to 0, so the larger one belongs to the end that stayed.
            v.drzeno_kroku = std::max(drzi_a, drzi_b);
            v.drzeny_konec = drzi_a > drzi_b ? a : b;
        } else if (k >= p.nejvic_kroku) {
            v.konec = konec_iterace::nejvic_kroku;
        } else {
            predchozi = x;
            krok_pred = d;
            continue;
        }
        return v;
    }
}

namespace {

vysledek_metody spust_regula_falsi(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    return vysledek_behu(regula_falsi(f, z.body[0], z.body[1], {z.presnost, z.sirka}, krok), z);
}

}  // namespace

const metoda metoda_regula_falsi{"regula_falsi", druh_metody::koren, &texty::regula_falsi_nazev,
                                 {&texty::vyzva_x1, &texty::vyzva_x2, nullptr}, &texty::regula_falsi_vysledek,
                                 spust_regula_falsi};
