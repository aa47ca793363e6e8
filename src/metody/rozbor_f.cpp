// Where a function stops being a finite number, and the rounding in its values.
#include "rozbor_f.hpp"

#include <cmath>

namespace {

// A finite value this large next to a non-finite one says the numbers overflowed,
// not that f has a singularity there.
constexpr double hranice_preteceni = 1e250;

// How far from x, towards the end point k, f is non-finite: 0 when it is finite as
// close to x as probing sees, the whole distance when it never becomes finite.
// hodnota gets f at the first finite point.
double delka_mimo(const funkce_x& f, double x, double k, double& hodnota) {
    hodnota = std::nan("");
    const double d = k - x;
    if (d == 0) return 0;
    // Probe at distances d / 2^j from the smallest up: the first finite value bounds
    // the stretch, and halving between it and the last non-finite one finds its edge.
    double mimo = 0, uvnitr = -1;
    for (int j = 60; j >= 0; --j) {
        double t = std::ldexp(1.0, -j);
        double y = f(x + d * t);
        if (std::isfinite(y)) {
            uvnitr = t;
            hodnota = y;
            break;
        }
        mimo = t;
    }
    if (uvnitr < 0) return std::fabs(d);
    if (mimo == 0) return 0;
    for (int i = 0; i < 60 && uvnitr - mimo > 1e-15 * uvnitr; ++i) {
        double t = mimo + (uvnitr - mimo) / 2;
        double y = f(x + d * t);
        if (std::isfinite(y)) {
            uvnitr = t;
            hodnota = y;
        } else {
            mimo = t;
        }
    }
    return std::fabs(d) * mimo;
}

}  // namespace

misto_mimo rozeber_misto(const funkce_x& f, double x, double fx, double a, double b) {
    const double dolni = std::fmin(a, b), horni = std::fmax(a, b);
    double hodnota_vlevo, hodnota_vpravo;
    const double vlevo = delka_mimo(f, x, dolni, hodnota_vlevo);
    const double vpravo = delka_mimo(f, x, horni, hodnota_vpravo);
    misto_mimo m{x, x - vlevo, x + vpravo, druh_mista::nedefinovana, x == a || x == b, false};
    if (m.od < dolni) m.od = dolni;
    if (m.po > horni) m.po = horni;
    m.bod = m.po - m.od <= 1e-9 * (horni - dolni);
    const bool obrovske = std::fabs(hodnota_vlevo) > hranice_preteceni || std::fabs(hodnota_vpravo) > hranice_preteceni;
    const bool nikde = std::isnan(hodnota_vlevo) && std::isnan(hodnota_vpravo);
    // Infinite over a stretch, not at a point, is overflow: a pole or ln(0) is
    // infinite at one point only.
    if (obrovske || (std::isinf(fx) && !m.bod) || (nikde && std::fabs(x) > 1e150)) {
        m.druh = druh_mista::mimo_rozsah;
    } else if (std::isinf(fx)) {
        m.druh = fx > 0 ? druh_mista::roste : druh_mista::klesa;
    }
    return m;
}

double zaokrouhleni_f(const funkce_x& f, double x) {
    if (!std::isfinite(x)) return 0;
    // Steps of 1, 16 and 256 units in the last place: rounding that is flat over a
    // few doubles shows only at the wider steps.
    double nejvic = 0;
    for (double nasobek : {1.0, 16.0, 256.0}) {
        double krok = (std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x)) * nasobek;
        if (x == 0) krok = 1e-300 * nasobek;
        constexpr int n = 12;
        double y[n];
        for (int i = 0; i < n; ++i) y[i] = f(x + (i - n / 2) * krok);
        double soucet = 0;
        int pocet = 0;
        for (int i = 0; i + 3 < n; ++i) {
            double d3 = y[i + 3] - 3 * y[i + 2] + 3 * y[i + 1] - y[i];
            if (!std::isfinite(d3)) continue;
            soucet += d3 * d3;
            ++pocet;
        }
        // A third difference of independent rounding errors has 20 times their variance.
        if (pocet > 0) nejvic = std::fmax(nejvic, std::sqrt(soucet / pocet / 20));
    }
    return nejvic;
}
