// How far the integral's error estimate can be trusted, measured on random intervals
// against exact integrals from the antiderivatives in 128-bit precision. For each
// integrand and each family of intervals it counts results off by more than 1e-3 that
// come without a line, right results (relative error below 1e-8) that get the
// alarming line, and how often a stated error is below half the true one.
// Usage: duvera [cases per family and integrand, 2000 by default] [seed]
#include <quadmath.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "katalog.hpp"
#include "simpson.hpp"

namespace {

using q = __float128;

const q pi_q = M_PIq;

// The integral of sin(x) (2 + x) over [a, b], whose antiderivative is
// sin x - (2 + x) cos x, written with differences that do not cancel for short
// intervals far from 0.
q presne_1(q a, q b) {
    q stred = (a + b) / 2, pul = (b - a) / 2;
    q rozdil_sin = 2 * cosq(stred) * sinq(pul);
    q rozdil_cos = -2 * sinq(stred) * sinq(pul);
    return rozdil_sin - ((2 + a) * rozdil_cos + (b - a) * cosq(b));
}

// 3x^2 + 2x - 2 and 2x^3 - 2x, their antiderivatives factored by (b - a).
q presne_2(q a, q b) { return (b - a) * ((b * b + a * b + a * a) + (b + a) - 2); }
q presne_3(q a, q b) { return (b - a) * ((b + a) * (b * b + a * a) / 2 - (b + a)); }

q presne(int typ, q a, q b) { return typ == 1 ? presne_1(a, b) : typ == 2 ? presne_2(a, b) : presne_3(a, b); }
q primitivni(int typ, q x) {
    switch (typ) {
    case 1:
        return sinq(x) - (2 + x) * cosq(x);
    case 2:
        return x * x * x + x * x - 2 * x;
    default:
        return x * x * x * x / 2 - x * x;
    }
}

// The integral of |f| over [u, v], u <= v, where f keeps its sign between roots.
q absolutne_mezi_koreny(int typ, q u, q v, const std::vector<q>& koreny) {
    q soucet = 0, od = u;
    for (q k : koreny) {
        if (k <= od || k >= v) continue;
        soucet += fabsq(primitivni(typ, k) - primitivni(typ, od));
        od = k;
    }
    return soucet + fabsq(primitivni(typ, v) - primitivni(typ, od));
}

// The integral of |sin x| |2 + x| over [u, v] where 2 + x keeps its sign: each whole
// half-period [k pi, (k + 1) pi] holds |2 (2 + k pi + pi / 2)|, all of one sign.
q absolutne_sinus(q u, q v) {
    q ku = ceilq(u / pi_q), kv = floorq(v / pi_q);
    if (ku > kv) return fabsq(presne_1(u, v));
    q celych = kv - ku;
    q soucet = fabsq(2 * (celych * (2 + pi_q / 2) + pi_q * (ku + kv - 1) * celych / 2));
    return soucet + fabsq(presne_1(u, ku * pi_q)) + fabsq(presne_1(kv * pi_q, v));
}

q integral_absolutne(int typ, q a, q b) {
    q u = fminq(a, b), v = fmaxq(a, b);
    if (typ == 2) return absolutne_mezi_koreny(2, u, v, {(-1 - sqrtq(7)) / 3, (-1 + sqrtq(7)) / 3});
    if (typ == 3) return absolutne_mezi_koreny(3, u, v, {-1, 0, 1});
    // The factor 2 + x changes sign at -2.
    q soucet = 0;
    if (u < -2) soucet += absolutne_sinus(u, fminq(v, -2));
    if (v > -2) soucet += absolutne_sinus(fmaxq(u, -2), v);
    return soucet;
}

struct rodina {
    const char* nazev;
    // Draws one interval and a panel count.
    void (*vyber)(std::mt19937_64& g, double& a, double& b, int& panelu);
};

double rovnomerne(std::mt19937_64& g, double od, double po) {
    return std::uniform_real_distribution<double>(od, po)(g);
}
double znamenko(std::mt19937_64& g) { return g() % 2 ? 1 : -1; }
// DUVERA_PANELU=velke draws large panel counts instead.
bool velke_pocty_panelu() {
    static const bool velke = [] {
        const char* p = std::getenv("DUVERA_PANELU");
        return p && std::string(p) == "velke";
    }();
    return velke;
}

int panelu_nahodne(std::mt19937_64& g) {
    if (velke_pocty_panelu()) {
        // Counts where the checks of the integral look at a sample of the panels, and one
        // (2 mod 4) where they look at every panel.
        const int velke[] = {16388, 50000, 65536, 131070, 250000, 1000000};
        return velke[g() % (sizeof velke / sizeof velke[0])];
    }
    const int pocty[] = {100, 100, 100, 100, 1, 2, 3, 10, 1000, 10000};
    return pocty[g() % (sizeof pocty / sizeof pocty[0])];
}

// A panel width near a whole number of periods 2 pi times nasobek: every node of a
// regular grid then sees about the same phase.
void blizko_periody(std::mt19937_64& g, double& a, double& b, int& panelu, double perioda) {
    panelu = panelu_nahodne(g);
    double m = std::floor(std::pow(10.0, rovnomerne(g, 0, 4)));
    double odchylka = znamenko(g) * std::pow(10.0, rovnomerne(g, -16, -5));
    double h = perioda * m * (1 + odchylka);
    // A start on a multiple of pi / 2 (plus a little), where the phases are worst.
    a = std::floor(rovnomerne(g, -2000, 2000)) * M_PI / 2 + (g() % 2 ? 0 : rovnomerne(g, -1e-3, 1e-3));
    b = a + panelu * h * znamenko(g);
}

const rodina rodiny[] = {
    {"moderate",
     [](std::mt19937_64& g, double& a, double& b, int& panelu) {
         a = rovnomerne(g, -10, 10);
         b = rovnomerne(g, -10, 10);
         panelu = panelu_nahodne(g);
     }},
    {"long",
     [](std::mt19937_64& g, double& a, double& b, int& panelu) {
         a = rovnomerne(g, -1000, 1000);
         b = a + znamenko(g) * std::pow(10.0, rovnomerne(g, 1, 6));
         panelu = panelu_nahodne(g);
     }},
    {"huge",
     [](std::mt19937_64& g, double& a, double& b, int& panelu) {
         double stred = znamenko(g) * std::pow(10.0, rovnomerne(g, 6, 15));
         double delka = std::fabs(stred) * std::pow(10.0, rovnomerne(g, -12, 0.3));
         a = stred - delka / 2;
         b = stred + delka / 2 * (g() % 2 ? 1 : -3);
         panelu = panelu_nahodne(g);
     }},
    {"tiny",
     [](std::mt19937_64& g, double& a, double& b, int& panelu) {
         a = znamenko(g) * std::pow(10.0, rovnomerne(g, -3, 15));
         double krat = std::floor(std::pow(10.0, rovnomerne(g, 0, 4)));
         double ulp = std::nextafter(std::fabs(a), HUGE_VAL) - std::fabs(a);
         b = a + znamenko(g) * krat * ulp;
         panelu = panelu_nahodne(g);
     }},
    {"near 2pi k",
     [](std::mt19937_64& g, double& a, double& b, int& panelu) { blizko_periody(g, a, b, panelu, 2 * M_PI); }},
    {"near 4pi k",
     [](std::mt19937_64& g, double& a, double& b, int& panelu) { blizko_periody(g, a, b, panelu, 4 * M_PI); }},
    {"in phase",
     // Panels of 8 pi m with 2 m / sqrt(3) near a whole number: the quarter points and
     // the Gauss nodes all fall on one phase of sin, as in 1.5707963267948966 to
     // 6335965.634556222.
     [](std::mt19937_64& g, double& a, double& b, int& panelu) {
         double m;
         do m = std::floor(std::pow(10.0, rovnomerne(g, 0, 5)));
         while (std::fabs(2 * m / std::sqrt(3.0) - std::round(2 * m / std::sqrt(3.0))) > 2e-3);
         panelu = g() % 2 ? 100 : g() % 2 ? 1000 : 10;
         a = M_PI / 2 + 2 * M_PI * std::floor(rovnomerne(g, -1000, 1000));
         b = a + panelu * 8 * M_PI * m;
     }},
};

struct pocty {
    long pripadu = 0;
    long spatne_bez_radku = 0;    // off by more than 1e-3 and nothing said
    long spravne_s_poplachem = 0; // relative error below 1e-8 with "far off" or "not to be trusted"
    long spravne_s_radkem = 0;    // relative error below 1e-8 with any line
    long varovani = 0;            // lines that state an estimate of the error
    long podcenene = 0;           // ... where it is below half the true error
    double nejhorsi = 0;          // the largest true error / stated estimate
    std::string nejhorsi_pripad;
};

}  // namespace

int main(int argc, char** argv) {
    const long pripadu = argc > 1 ? std::atol(argv[1]) : 2000;
    std::mt19937_64 g(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261215);
    std::printf("%-5s %-11s %6s %12s %12s %12s %8s %12s %9s\n", "typ", "family", "cases", "off_no_line",
                "right_alarm", "right_line", "warned", "underestim", "worst");
    pocty celkem;
    for (int typ = 1; typ <= 3; ++typ) {
        const funkce_x f = funkce_druhu(druh_ulohy::integrace, typ).funkce->hodnota;
        for (const rodina& r : rodiny) {
            pocty p;
            for (long i = 0; i < pripadu; ++i) {
                double a, b;
                int panelu;
                r.vyber(g, a, b, panelu);
                if (!std::isfinite(a) || !std::isfinite(b)) continue;
                vysledek_integrace v = simpson(f, a, b, panelu, [](double, double) {});
                posudek_integrace o = posud_integral(v, panelu);
                if (o.stav == duvera_integralu::nekonecny) continue;
                q I = presne(typ, a, b);
                q abs_I = integral_absolutne(typ, a, b);
                double chyba = static_cast<double>(fabsq(static_cast<q>(v.integral) - I));
                double velikost = static_cast<double>(fabsq(I));
                // Off: beyond 1e-3 of the integral, or of the integral of |f| where the
                // integral itself is near 0 against it.
                double meritko = velikost >= 1e-6 * static_cast<double>(abs_I) ? velikost : static_cast<double>(abs_I);
                bool mimo = chyba > 1e-3 * meritko;
                bool spravne = chyba < 1e-8 * velikost;
                bool radek = o.stav != duvera_integralu::v_poradku;
                bool poplach = (o.stav == duvera_integralu::odchylka || o.stav == duvera_integralu::odchylka) &&
                               zavaznost(o, v.integral) != zavaznost_chyby::mala;
                ++p.pripadu;
                if (mimo && !radek) {
                    ++p.spatne_bez_radku;
                    std::printf("  off without a line: typ %d on [%.17g, %.17g], %d panels: %.6g for %.6g\n", typ, a,
                                b, panelu, v.integral, static_cast<double>(I));
                }
                if (spravne && poplach) {
                    ++p.spravne_s_poplachem;
                    if (std::getenv("VSE"))
                        std::printf("  right, alarmed: typ %d on [%.17g, %.17g], %d panels: %.17g for %.17g, est %.2g\n",
                                    typ, a, b, panelu, v.integral, static_cast<double>(I), o.chyba);
                }
                if (spravne && radek) ++p.spravne_s_radkem;
                if (radek && o.stav != duvera_integralu::nula_v_zaokrouhleni) {
                    ++p.varovani;
                    if (o.chyba < chyba / 2) ++p.podcenene;
                    double pomer = chyba / o.chyba;
                    if (pomer > p.nejhorsi) {
                        p.nejhorsi = pomer;
                        char popis[200];
                        std::snprintf(popis, sizeof popis, "typ %d on [%.17g, %.17g], %d panels: %.6g for %.6g, est %.2g",
                                      typ, a, b, panelu, v.integral, static_cast<double>(I), o.chyba);
                        p.nejhorsi_pripad = popis;
                    }
                }
            }
            std::printf("%-5d %-11s %6ld %12ld %12ld %12ld %8ld %5ld (%4.2f%%) %9.3g\n", typ, r.nazev, p.pripadu,
                        p.spatne_bez_radku, p.spravne_s_poplachem, p.spravne_s_radkem, p.varovani, p.podcenene,
                        p.varovani ? 100.0 * p.podcenene / p.varovani : 0.0, p.nejhorsi);
            if (p.nejhorsi > 2) std::printf("  worst: %s\n", p.nejhorsi_pripad.c_str());
            celkem.pripadu += p.pripadu;
            celkem.spatne_bez_radku += p.spatne_bez_radku;
            celkem.spravne_s_poplachem += p.spravne_s_poplachem;
            celkem.spravne_s_radkem += p.spravne_s_radkem;
            celkem.varovani += p.varovani;
            celkem.podcenene += p.podcenene;
            celkem.nejhorsi = std::fmax(celkem.nejhorsi, p.nejhorsi);
        }
    }
    std::printf("%-5s %-11s %6ld %12ld %12ld %12ld %8ld %5ld (%4.2f%%) %9.3g\n", "all", "", celkem.pripadu,
                celkem.spatne_bez_radku, celkem.spravne_s_poplachem, celkem.spravne_s_radkem, celkem.varovani,
                celkem.podcenene, celkem.varovani ? 100.0 * celkem.podcenene / celkem.varovani : 0.0, celkem.nejhorsi);
    return 0;
}
