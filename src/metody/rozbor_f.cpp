// Where a function stops being a finite number, and the rounding in its values.
#include "rozbor_f.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A finite value this large next to a non-finite one says the numbers overflowed,
// not that f has a singularity there.
constexpr double hranice_preteceni = 1e250;

// Doubles as unsigned integers in the same order, so that halving the integers between
// two doubles finds an edge to one unit in the last place in at most 64 steps, at any
// scale.
std::uint64_t poradi(double x) {
    std::uint64_t i;
    std::memcpy(&i, &x, sizeof i);
    return i >> 63 ? ~i : i | (std::uint64_t{1} << 63);
}
double z_poradi(std::uint64_t i) {
    i = i >> 63 ? i & ~(std::uint64_t{1} << 63) : ~i;
    double x;
    std::memcpy(&x, &i, sizeof x);
    return x;
}

// The point d places from i towards cil (d at most their distance).
std::uint64_t posun(std::uint64_t i, std::uint64_t cil, std::uint64_t d) { return cil > i ? i + d : i - d; }
std::uint64_t vzdalenost(std::uint64_t i, std::uint64_t j) { return i > j ? i - j : j - i; }

// The last point from x towards the end point k where f is still no finite number:
// x itself when f is finite right next to it, k when it never becomes finite.
// hodnota gets f at the first finite point.
double kraj_mimo(const funkce_x& funkce, double x, double k, double& hodnota) {
    hodnota = std::nan("");
    if (k == x) return x;
    // Probe from the neighbouring double outwards, then halve between the last
    // non-finite and the first finite point.
    const std::uint64_t cil = poradi(k);
    std::uint64_t mimo = poradi(x), uvnitr = cil, krok = 1;
    bool nalezeno = false;
    while (mimo != cil) {
        std::uint64_t i = vzdalenost(mimo, cil) > krok ? posun(mimo, cil, krok) : cil;
        double y = funkce(z_poradi(i));
        if (std::isfinite(y)) {
            uvnitr = i;
            hodnota = y;
            nalezeno = true;
            break;
        }
        mimo = i;
        if (krok < (std::uint64_t{1} << 62)) krok *= 2;
    }
    if (!nalezeno) return k;
    while (vzdalenost(uvnitr, mimo) > 1) {
        std::uint64_t i = posun(mimo, uvnitr, vzdalenost(uvnitr, mimo) / 2);
        double y = funkce(z_poradi(i));
        if (std::isfinite(y)) {
            uvnitr = i;
            hodnota = y;
        } else {
            mimo = i;
        }
    }
    return z_poradi(mimo);
}

}  // namespace

misto_mimo rozeber_misto(const funkce_x& funkce, double x, double fx, double a, double b) {
    const double dolni = std::fmin(a, b), horni = std::fmax(a, b);
    double hodnota_vlevo, hodnota_vpravo;
    misto_mimo m{x, kraj_mimo(funkce, x, dolni, hodnota_vlevo), kraj_mimo(funkce, x, horni, hodnota_vpravo),
                 druh_mista::nedefinovana, x == a || x == b, false};
    m.bod = m.po - m.od <= 1e-9 * (horni - dolni);
    const bool obrovske = std::fabs(hodnota_vlevo) > hranice_preteceni || std::fabs(hodnota_vpravo) > hranice_preteceni;
    const bool nikde = std::isnan(hodnota_vlevo) && std::isnan(hodnota_vpravo);
    // Infinite over a stretch, not at a point, is overflow, and so is a stretch with
    // huge values beside it: a pole or ln(0) is not finite at one point only.
    if ((!m.bod && (obrovske || std::isinf(fx))) || (nikde && std::fabs(x) > 1e150)) {
        m.druh = druh_mista::mimo_rozsah;
    } else if (std::isinf(fx)) {
        m.druh = fx > 0 ? druh_mista::roste : druh_mista::klesa;
    }
    return m;
}

double zaokrouhleni_f(const funkce_x& funkce, double x) {
    if (!std::isfinite(x)) return 0;
    // Steps of 1, 16 and 256 units in the last place: rounding that is flat over a
    // few doubles shows only at the wider steps.
    double nejvic = 0;
    for (double nasobek : {1.0, 16.0, 256.0}) {
        double krok = (std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x)) * nasobek;
        if (x == 0) krok = 1e-300 * nasobek;
        constexpr int n = 12;
        double y[n];
        for (int i = 0; i < n; ++i) y[i] = funkce(x + (i - n / 2) * krok);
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
