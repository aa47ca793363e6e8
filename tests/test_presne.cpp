// The accurate functions against the correctly rounded values of hard arguments, bit
// for bit. Runs with the other tests on Linux and on the target under Wine; for
// information it also says how far this platform's own functions are from the table.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string_view>

#if __has_include(<quadmath.h>) && !defined(__EMSCRIPTEN__)
#include <quadmath.h>
#endif

#include "matematika.hpp"
#include "matematika_rychle.hpp"
#include "presne_hodnoty.hpp"

namespace {

std::uint64_t bity(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

// Position of y among the ordered doubles, so that neighbours differ by one.
std::int64_t poradi(double y) {
    const std::uint64_t znamenko = std::uint64_t{1} << 63;
    std::uint64_t b = bity(y);
    return (b & znamenko) ? -static_cast<std::int64_t>(b & ~znamenko) : static_cast<std::int64_t>(b);
}

// Units in the last place between a and b; -0 and +0 are one apart, as their bits differ.
double ulp_od(double a, double b) {
    if (bity(a) == bity(b)) return 0;
    if (a == 0 && b == 0) return 1;
    std::int64_t pa = poradi(a), pb = poradi(b);
    // In unsigned arithmetic: from -inf to +inf does not fit in a signed difference.
    std::uint64_t rozdil = pa > pb ? static_cast<std::uint64_t>(pa) - static_cast<std::uint64_t>(pb)
                                   : static_cast<std::uint64_t>(pb) - static_cast<std::uint64_t>(pa);
    return static_cast<double>(rozdil);
}

struct funkce {
    const char* nazev;
    double (*presna)(double);
    double (*knihovni)(double);
    double presna_hodnota::*ocekavano;
};

// Why x^2 and x^3 need no 128-bit path: IEEE rounds the exact product x*x once, so x*x
// is the square correctly rounded, overflow to infinity and subnormal results included;
// pow(x, 2) is x*x. For x^3, x*x = c.h + c.l exactly (Dekker's product, |x| in
// (2^-300, 2^300)), c.h*x = p.h + p.l exactly, and c.l*x is one rounding off, by at most
// 2^-53 |c.l x| <= 2^-105 |x^3|; with the last sum the double-double is within 2^-104
// |x^3| of x^3, and Ziv's test rounds it once or, at a tie or near one, leaves it to the
// 128-bit product (exact for an exact tie, which fits in 113 bits). The rows below
// (exact ties among them) and the bound test further down hold both.
const funkce funkce_tabulky[] = {
    {"sin", [](double x) { return presne::sin(x); }, [](double x) { return std::sin(x); },
     &presna_hodnota::sinus},
    {"pow(x, 2)", [](double x) { return presne::pow(x, 2.0); }, [](double x) { return std::pow(x, 2.0); },
     &presna_hodnota::na_druhou},
    {"pow(x, 3)", [](double x) { return presne::pow(x, 3.0); }, [](double x) { return std::pow(x, 3.0); },
     &presna_hodnota::na_treti},
};

bool stejne(double a, double b) { return bity(a) == bity(b) || (a != a && b != b); }

struct dalsi_funkce {
    const char* nazev;
    double (*presna)(double, double);
    double (*knihovni)(double, double);
};

const dalsi_funkce dalsi_funkce_tabulky[] = {
    {"cos", [](double x, double) { return presne::cos(x); }, [](double x, double) { return std::cos(x); }},
    {"tan", [](double x, double) { return presne::tan(x); }, [](double x, double) { return std::tan(x); }},
    {"asin", [](double x, double) { return presne::asin(x); }, [](double x, double) { return std::asin(x); }},
    {"acos", [](double x, double) { return presne::acos(x); }, [](double x, double) { return std::acos(x); }},
    {"atan", [](double x, double) { return presne::atan(x); }, [](double x, double) { return std::atan(x); }},
    {"sinh", [](double x, double) { return presne::sinh(x); }, [](double x, double) { return std::sinh(x); }},
    {"cosh", [](double x, double) { return presne::cosh(x); }, [](double x, double) { return std::cosh(x); }},
    {"tanh", [](double x, double) { return presne::tanh(x); }, [](double x, double) { return std::tanh(x); }},
    {"exp", [](double x, double) { return presne::exp(x); }, [](double x, double) { return std::exp(x); }},
    {"log", [](double x, double) { return presne::log(x); }, [](double x, double) { return std::log(x); }},
    {"log10", [](double x, double) { return presne::log10(x); }, [](double x, double) { return std::log10(x); }},
    {"pow", presne::pow, [](double x, double y) { return std::pow(x, y); }},
};

const dalsi_funkce* najdi(std::string_view nazev) {
    for (const dalsi_funkce& f : dalsi_funkce_tabulky)
        if (nazev == f.nazev) return &f;
    return nullptr;
}

// The functions of the rest of the table, each against its rows.
int dalsi_funkce_chyb(int& hodnot) {
    int chyb = 0;
    for (const dalsi_funkce& f : dalsi_funkce_tabulky) {
        int radku = 0, jinak = 0;
        double nejvic = 0;
        for (const presna_hodnota_funkce& h : dalsi_presne_hodnoty) {
            if (najdi(h.funkce) == nullptr) {
                std::printf("FAIL no function %s\n", h.funkce);
                ++chyb;
                continue;
            }
            if (std::string_view(h.funkce) != f.nazev) continue;
            ++radku, ++hodnot;
            double y = f.presna(h.x, h.y);
            if (!stejne(y, h.hodnota)) {
                std::printf("FAIL %s(%.17g, %.17g): got %.17g, expected %.17g (%.0f ulp)\n", f.nazev, h.x, h.y, y,
                            h.hodnota, ulp_od(y, h.hodnota));
                ++chyb;
            }
            volatile double x = h.x;
            double knihovni = f.knihovni(x, h.y);
            if (!stejne(knihovni, h.hodnota)) {
                ++jinak;
                if (knihovni == knihovni && h.hodnota == h.hodnota && ulp_od(knihovni, h.hodnota) > nejvic)
                    nejvic = ulp_od(knihovni, h.hodnota);
            }
        }
        std::printf("the C library's %s differs in %d of %d rows, by up to %.3g ulp\n", f.nazev, jinak, radku,
                    nejvic);
    }
    return chyb;
}

// pow where the exact value is a tie between two doubles or a power of two at one: the
// rounded e^(y ln x) cannot tell a tie from a near-tie, so these must come out of the
// exact path (x^0.5 out of the square root), ties to even (208065^3, 208069^3 and
// 1553^5 are odd numbers of 54 bits, 2^-1075 and 243 * 2^-1075 lie halfway between
// subnormals).
int presne_mocniny_chyb(int& hodnot) {
    struct pripad {
        double x, y, ocekavano;
    };
    const pripad pripady[] = {
        {0x1.428b1d302p+35, 1.5, 0x1.00011add69b2p+53},      // 208065^2
        {0x1.428e49f32p+35, 1.5, 0x1.0004e2838465ep+53},     // 208069^2
        {0x1.52956977904p+42, 1.25, 0x1.00bf8c99ca428p+53},  // 1553^4
        {0.25, 537.5, 0.0},
        {2, -1075, 0.0},
        {0.5, 1075, 0.0},
        {-2, -1075, -0.0},
        {2, -1074, 0x1p-1074},
        {0x1.2p-427, 2.5, 0x0.000000000007ap-1022},  // 9 * 2^-430
        {0x1.428b1d302p+35, 0.5, 208065},
        {0x1.52956977904p+42, 0.75, 0x1.be80ca62p+31},  // 1553^3
        // No tie, but 2^-110 from one: the square root of the largest double.
        {0x1.fffffffffffffp+1023, 0.5, 0x1.fffffffffffffp+511},
    };
    int chyb = 0;
    for (const pripad& p : pripady) {
        ++hodnot;
        double y = presne::pow(p.x, p.y);
        if (!stejne(y, p.ocekavano)) {
            std::printf("FAIL pow(%a, %a): got %a, expected %a\n", p.x, p.y, y, p.ocekavano);
            ++chyb;
        }
    }
    return chyb;
}

#if __has_include(<quadmath.h>) && !defined(__EMSCRIPTEN__)
// The core that exp, log and pow share with the web build, against libquadmath's own
// functions on many arguments: the two 128-bit results must round to the same double.
int proti_quadmath(int& hodnot) {
    std::mt19937_64 nahoda(2024);
    std::uniform_real_distribution<double> exponent(-740, 705), mantisa(-1, 1), mocnitel(-1, 1);
    int chyb = 0;
    auto porovnej = [&](const char* nazev, double x, double y, double moje, __float128 jejich) {
        ++hodnot;
        if (stejne(moje, static_cast<double>(jejich))) return;
        if (++chyb <= 10)
            std::printf("FAIL %s(%.17g, %.17g): core %.17g, libquadmath %.17g\n", nazev, x, y, moje,
                        static_cast<double>(jejich));
    };
    for (int i = 0; i < 20000; ++i) {
        double e = exponent(nahoda), x = std::exp(e), m = mantisa(nahoda), y = mocnitel(nahoda) * 700 / std::fmax(std::fabs(e), 1);
        porovnej("exp", e, 0, presne::exp(e), expq(e));
        porovnej("log", x, 0, presne::log(x), logq(x));
        porovnej("log10", x, 0, presne::log10(x), log10q(x));
        porovnej("sinh", m * 30, 0, presne::sinh(m * 30), sinhq(m * 30));
        porovnej("cosh", m * 30, 0, presne::cosh(m * 30), coshq(m * 30));
        porovnej("tanh", m * 3, 0, presne::tanh(m * 3), tanhq(m * 3));
        porovnej("pow", x, y, presne::pow(x, y), powq(x, y));
        porovnej("sin", e * 1000, 0, presne::sin(e * 1000), sinq(e * 1000));
        porovnej("cos", m * 7, 0, presne::cos(m * 7), cosq(m * 7));
        porovnej("tan", e, 0, presne::tan(e), tanq(e));
    }
    return chyb;
}

double logaritmicky(std::mt19937_64& n, double od, double po) {
    double a = std::uniform_real_distribution<double>(od, po)(n);
    return std::exp2(a) * (n() & 1 ? 1 : -1);
}

double nula(std::mt19937_64&) { return 0.0; }

// Next to multiples of pi/128, where the reduction cancels most; small ones, large
// ones and ordinary ones.
double trig(std::mt19937_64& n) {
    switch (n() % 4) {
        case 0: return logaritmicky(n, -26, 20);
        case 1: {
            double k = static_cast<double>(n() % 40000000) - 20000000;
            return std::nextafter(k * 0x1.921fb54442d18p-6, n() & 1 ? 1e9 : -1e9);
        }
        case 2: return std::uniform_real_distribution<double>(-10, 10)(n);
        default: return std::uniform_real_distribution<double>(-1e6, 1e6)(n);
    }
}

// The fast paths' error bounds, measured: on many arguments, ordinary and close to the
// reductions' hard cases, |h + l - true value| from the 128-bit value must stay within
// a quarter of the bound each path hands to the rounding test (the derivations are at
// the paths). A bound that is too tight shows here long before it rounds wrongly.
int meze_rychlych_cest(int& hodnot) {
    using namespace presne::rychle;
    struct cesta {
        const char* nazev;
        odhad (*rychle)(double, double);
        __float128 (*presne)(double, double);
        bool (*v_mezich)(double, double);
        double (*argument)(std::mt19937_64&);
        double (*druhy)(std::mt19937_64&);
    };
    const cesta cesty[] = {
        {"sin (first)", [](double x, double) { return sin_prvni(x); }, [](double x, double) { return sinq(x); },
         [](double x, double) { return sin_v_mezich(x); }, trig, nula},
        {"cos (first)", [](double x, double) { return cos_prvni(x); }, [](double x, double) { return cosq(x); },
         [](double x, double) { return sin_v_mezich(x); }, trig, nula},
        {"sin", [](double x, double) { return sin_dd(x); }, [](double x, double) { return sinq(x); },
         [](double x, double) { return sin_v_mezich(x); }, trig, nula},
        {"cos", [](double x, double) { return cos_dd(x); }, [](double x, double) { return cosq(x); },
         [](double x, double) { return sin_v_mezich(x); }, trig, nula},
        {"tan", [](double x, double) { return tan_dd(x); }, [](double x, double) { return tanq(x); },
         [](double x, double) { return sin_v_mezich(x); }, trig, nula},
        {"exp (first)", [](double x, double) { return exp_prvni(x, 0); }, [](double x, double) { return expq(x); },
         [](double x, double) { return exp_v_mezich(x); },
         [](std::mt19937_64& n) {
             return n() % 2 ? std::uniform_real_distribution<double>(-707, 709)(n) : logaritmicky(n, -60, 3);
         },
         nula},
        {"log (first)", [](double x, double) { return log_prvni(x); }, [](double x, double) { return logq(x); },
         [](double x, double) { return log_v_mezich(x); },
         [](std::mt19937_64& n) {
             // Every exponent; next to 1, on both sides of where the series takes over.
             switch (n() % 3) {
                 case 0: return std::fabs(logaritmicky(n, -1022, 1023));
                 case 1: return 1 + logaritmicky(n, -10, -1);
                 default: return 1 + logaritmicky(n, -60, -8);
             }
         },
         nula},
        {"pow (first)", [](double x, double y) { return exp_prvni_s_chybou(y_krat(log_prvni(x), y)); },
         [](double x, double y) { return powq(x, y); },
         [](double x, double y) { return log_v_mezich(x) && exp_v_mezich(y_krat(log_prvni(x), y).h); },
         [](std::mt19937_64& n) { return n() % 2 ? std::fabs(logaritmicky(n, -30, 30)) : 1 + logaritmicky(n, -40, -2); },
         [](std::mt19937_64& n) { return logaritmicky(n, -10, 20); }},
        {"exp", [](double x, double) { return exp_dd({x, 0}); }, [](double x, double) { return expq(x); },
         [](double x, double) { return exp_v_mezich(x); },
         [](std::mt19937_64& n) {
             return n() % 2 ? std::uniform_real_distribution<double>(-707, 709)(n) : logaritmicky(n, -60, 3);
         },
         nula},
        {"log", [](double x, double) { return log_dd(x); }, [](double x, double) { return logq(x); },
         [](double x, double) { return log_v_mezich(x); },
         [](std::mt19937_64& n) {
             // Every exponent, and next to 1, where only the series is left.
             return n() % 2 ? std::fabs(logaritmicky(n, -1022, 1023)) : 1 + logaritmicky(n, -50, -1);
         },
         nula},
        {"sinh", [](double x, double) { return sinh_dd(std::fabs(x)); },
         [](double x, double) { return sinhq(std::fabs(x)); },
         [](double x, double) { return std::fabs(x) >= 0x1p-26 && std::fabs(x) <= 709; },
         [](std::mt19937_64& n) { return n() % 2 ? logaritmicky(n, -26, 9.47) : logaritmicky(n, -5, 0); }, nula},
        {"cosh", [](double x, double) { return cosh_dd(std::fabs(x)); },
         [](double x, double) { return coshq(std::fabs(x)); },
         [](double x, double) { return std::fabs(x) <= 709; },
         [](std::mt19937_64& n) { return logaritmicky(n, -30, 9.47); }, nula},
        {"tanh", [](double x, double) { return tanh_dd(std::fabs(x)); },
         [](double x, double) { return tanhq(std::fabs(x)); },
         [](double x, double) { return std::fabs(x) >= 0x1p-26 && std::fabs(x) < 20; },
         [](std::mt19937_64& n) { return logaritmicky(n, -26, 4.33); }, nula},
        {"x^3", [](double x, double) { return na_treti_dd(x); },
         [](double x, double) { return __float128(x) * __float128(x) * __float128(x); },
         [](double x, double) { return std::fabs(x) > 0x1p-300 && std::fabs(x) < 0x1p300; },
         [](std::mt19937_64& n) { return logaritmicky(n, -299, 299); }, nula},
        {"pow", [](double x, double y) { return exp_s_chybou(y_ln_x(x, y)); },
         [](double x, double y) { return powq(x, y); },
         [](double x, double y) { return log_v_mezich(x) && exp_v_mezich(y_ln_x(x, y).h); },
         [](std::mt19937_64& n) { return n() % 2 ? std::fabs(logaritmicky(n, -30, 30)) : 1 + logaritmicky(n, -40, -2); },
         [](std::mt19937_64& n) { return logaritmicky(n, -10, 20); }},
    };
    int chyb = 0;
    for (const cesta& c : cesty) {
        std::mt19937_64 nahoda(38);
        double nejvic = 0;
        int poctu = 0;
        for (int i = 0; i < 400000; ++i) {
            double x = c.argument(nahoda), y = c.druhy(nahoda);
            if (!c.v_mezich(x, y)) continue;
            odhad v = c.rychle(x, y);
            __float128 presne = c.presne(x, y);
            if (presne == 0) continue;
            __float128 odchylka = fabsq((__float128(v.h) + __float128(v.l)) - presne);
            double pomer = static_cast<double>(odchylka / __float128(v.chyba));
            ++poctu, ++hodnot;
            if (pomer > nejvic) nejvic = pomer;
            if (!(pomer <= 0.25) && ++chyb <= 10)
                std::printf("FAIL %s(%.17g, %.17g): the fast path is off by %.3g of its bound\n", c.nazev, x, y,
                            pomer);
        }
        std::printf("the fast %s is off by at most %.3g of its bound in %d arguments\n", c.nazev, nejvic, poctu);
    }
    return chyb;
}
#endif

}  // namespace

int main() {
    int chyb = 0, hodnot = 0;
    for (const funkce& f : funkce_tabulky) {
        int jinak = 0;
        double nejvic = 0;
        const char* kde = "";
        for (const presna_hodnota& h : presne_hodnoty) {
            double ocekavano = h.*f.ocekavano;
            double y = f.presna(h.x);
            ++hodnot;
            if (bity(y) != bity(ocekavano)) {
                std::printf("FAIL %s of %s: got %.17g, expected %.17g (%.0f ulp)\n", f.nazev, h.nazev, y,
                            ocekavano, ulp_od(y, ocekavano));
                ++chyb;
            }
            // Through a volatile, so that the compiler cannot work the value out itself.
            volatile double x = h.x;
            double odchylka = ulp_od(f.knihovni(x), ocekavano);
            if (odchylka > 0) ++jinak;
            if (odchylka > nejvic) nejvic = odchylka, kde = h.nazev;
        }
        if (jinak > 0) {
            std::printf("the C library's %s differs in %d of %d rows, by up to %.3g ulp (%s)\n", f.nazev, jinak,
                        static_cast<int>(std::size(presne_hodnoty)), nejvic, kde);
        } else {
            std::printf("the C library's %s is correctly rounded in all %d rows\n", f.nazev,
                        static_cast<int>(std::size(presne_hodnoty)));
        }
    }
    chyb += dalsi_funkce_chyb(hodnot);
    chyb += presne_mocniny_chyb(hodnot);
#if __has_include(<quadmath.h>) && !defined(__EMSCRIPTEN__)
    chyb += proti_quadmath(hodnot);
    chyb += meze_rychlych_cest(hodnot);
#endif
    std::printf("%d passed, %d failed\n", hodnot - chyb, chyb);
    return chyb == 0 ? 0 : 1;
}
