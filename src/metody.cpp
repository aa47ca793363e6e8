// Simpson's rule and interval halving.
#include "metody.hpp"

#include <cmath>

vysledek_integrace simpson(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok) {
    double h = (b - a) / panelu;
    double soucet = 0;
    for (int i = 0; i < panelu; ++i) {
        double x1 = a + h;
        // The weight comes from x1 - a in every panel, not from h / 6: rounding
        // makes them differ, and the result depends on it.
        double k = (x1 - a) / 6;
        double fa = f(a);
        double t = fa + f((a + x1) / 2) * 4;
        soucet = soucet + (f(x1) + t) * k;
        a = a + h;
        // The step pairs the panel's end with the integrand at the panel's start.
        krok(a, fa);
    }
    return {soucet, a};
}

vysledek_puleni puleni(const funkce_x& f, double a, double b, double presnost, const krok_metody& krok) {
    // Halving a double interval cannot take more than about 2100 steps; this cap is
    // only a second guard behind the stop on a midpoint that cannot move.
    constexpr int nejvic_kroku = 10000;
    const double a0 = a, b0 = b;
    // Each point is evaluated once: fa and fb follow the end points as they move.
    double fa = f(a), fb = f(b);
    const double fa0 = fa, fb0 = fb;
    double m, r;
    int kroku = 0;
    do {
        m = (b + a) / 2;
        double fm = f(m);
        // The four rules in this order, each seeing the end points as the ones before
        // it left them; all comparisons strict, so 0 and nan fire none.
        if (fm > 0 && fb > 0) b = m, fb = fm;
        if (fm < 0 && fa < 0) a = m, fa = fm;
        if (fm < 0 && fb < 0) b = m, fb = fm;
        if (fm > 0 && fa > 0) a = m, fa = fm;
        r = fm < 0 ? -fm : fm;
        krok(m, r);
        // Without a change of sign the rules may leave the next midpoint where this
        // one is; the residual would then never drop.
    } while (r > presnost && (b + a) / 2 != m && ++kroku < nejvic_kroku);

    vysledek_puleni v{m, a, b, konec_puleni::koren, 0};
    if (std::isfinite(m) && r <= presnost) return v;
    // Why no root was found, from the values at the end points as given. With a
    // strict change of sign halving keeps a root between its end points down to
    // neighbouring doubles, so it fails only on a value that is not a number: for
    // these polynomials, infinity minus infinity.
    if (fa0 == 0 || fb0 == 0) {
        v.konec = konec_puleni::koren_v_krajnim_bode;
        v.krajni_bod = fa0 == 0 ? a0 : b0;
    } else if ((fa0 > 0 && fb0 > 0) || (fa0 < 0 && fb0 < 0)) {
        v.konec = konec_puleni::stejne_znamenko;
    } else {
        v.konec = konec_puleni::mimo_rozsah;
    }
    return v;
}
