// How far the words on an own function's integral and root can be trusted, measured on
// random cases of each family against exact values in 128-bit precision.
// Integrals, for Simpson and for the trapezoid and midpoint rules, per family: results
// off by more than 1e-3 without a line, results right to 1e-8 with alarming words
// ("muze byt daleko", "nelze verit"), results that hold two digits (off by less than
// 1e-2) with alarming words, and how often a stated error is below half the true one.
// "Off" and "right" are against the integral, or against the integral of |f| where the
// integral is near 0 beside it. Where the integral does not exist (a pole inside),
// every result is off, and the last column counts the lines that still give digits or
// a zero.
// Roots, per family: the sentences that claim where a root is or is not, and how many
// of those are false against the exact roots.
// Usage: duvera_vlastni [cases per family, 500 by default] [seed]
#include <quadmath.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "pravidla.hpp"
#include "puleni.hpp"
#include "simpson.hpp"
#include "texty_jazyka.hpp"
#include "vyraz.hpp"

namespace {

using q = __float128;

double rovnomerne(std::mt19937_64& g, double od, double po) {
    return std::uniform_real_distribution<double>(od, po)(g);
}
// The exponent is drawn evenly, not the number, so every decade gets the same share: with od = -3
// and po = 3, values between 0.001 and 0.01 come as often as those between 100 and 1000.
double mocnina_deseti(std::mt19937_64& g, double od, double po) { return std::pow(10.0, rovnomerne(g, od, po)); }
double znamenko(std::mt19937_64& g) { return g() % 2 ? 1 : -1; }
template <class T>
const T& jeden_z(std::mt19937_64& g, const std::vector<T>& v) {
    // The list must not be empty, since the remainder by 0 is undefined. The result refers into v,
    // so a caller that passes a temporary list has to copy the element within the same statement.
    return v[g() % v.size()];
}

// A double as the expression's text that reads back as the same double.
std::string t(double x) {
    char s[40];
    // Seventeen significant digits are enough to restore any finite double. The brackets let a
    // negative number follow an operator: -1.5 put after "x-" gives x-(-1.5).
    std::snprintf(s, sizeof s, "%.17g", x);
    return std::string("(") + s + ")";
}

vyraz preloz(const std::string& text) {
    preklad_vyrazu p = preloz_vyraz(text);
    if (!p.funkce) {
        // The expressions are put together in this file, so one that does not parse is a mistake
        // in a family. The run stops there, because counts without that case would look complete.
        std::fprintf(stderr, "the bench's expression does not parse: %s: %s\n", text.c_str(), p.chyba.zprava.c_str());
        std::exit(1);
    }
    return *p.funkce;
}

// The 0 at x = 0 does no harm in the antiderivatives below: they multiply it by a power of |x - c|
// that vanishes there too, so they stay continuous across c.
q qsign(q x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

// ---------------------------------------------------------------- integrals

struct integral_pripad {
    std::string vyraz;
    // The ends may come in either order. The exact value is primitivni(b) - primitivni(a), which
    // changes sign with them as the integral does.
    double a, b;
    // It has to be continuous over the whole interval, also across a kink or a jump of the
    // integrand; otherwise the difference of its end values would not be the integral.
    std::function<q(q)> primitivni;  // empty where the integral does not exist
};

// DUVERA_PANELU=velke draws large panel counts instead.
bool velke_pocty_panelu() {
    // The environment is read at the first call and the answer kept, so a later change of the
    // variable has no effect. Either setting takes one draw from g per panel count, which leaves
    // the intervals and functions of a given seed the same.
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
    // Repeated entries act as weights: 100 panels come up in 4 draws of 11, each other count in
    // one.
    const int pocty[] = {100, 100, 100, 100, 1, 2, 3, 4, 10, 1000, 10000};
    return pocty[g() % (sizeof pocty / sizeof pocty[0])];
}

void prohod(std::mt19937_64& g, integral_pripad& p) {
    // One case in four runs from right to left. The families call this last, when the interval and
    // the antiderivative are settled, and neither needs adjusting for it.
    if (g() % 4 == 0) std::swap(p.a, p.b);
}

using vyber_integralu = std::function<integral_pripad(std::mt19937_64&)>;

struct rodina_integralu {
    const char* nazev;
    vyber_integralu vyber;
};

const std::vector<rodina_integralu> rodiny_integralu = {
    {"end sing",
     [](std::mt19937_64& g) {
         integral_pripad p;
         switch (g() % 5) {
         case 0: {
             double u = rovnomerne(g, -1, 1);
             // The slope of the function is infinite at -1 and 1. The two ends are drawn
             // independently: the left one is -1 in one draw of three, the right one is 1 in two
             // of three, and otherwise they are u.
             p = {"sqrt(1-x^2)", g() % 3 == 0 ? -1.0 : u, g() % 3 == 0 ? u : 1.0,
                  [](q x) { return (x * sqrtq(1 - x * x) + asinq(x)) / 2; }};
             if (p.a > p.b) p.a = -1;
             break;
         }
         case 1:
             p = {"sqrt(x)", 0, mocnina_deseti(g, -3, 3), [](q x) { return 2 * x * sqrtq(x) / 3; }};
             break;
         case 2: {
             // The exponent has two decimals, but what counts is the double nearest to it: the
             // text carries that double in 17 digits and the antiderivative widens the same
             // double, so both speak of one exponent.
             double c = std::round(rovnomerne(g, 0.05, 0.95) * 100) / 100;
             p = {"x^" + t(c), 0, mocnina_deseti(g, -2, 2),
                  [c](q x) { return x == 0 ? 0 : powq(x, (q)c + 1) / ((q)c + 1); }};
             break;
         }
         case 3:
             p = {"asin(x)", rovnomerne(g, -1, 1), 1, [](q x) { return x * asinq(x) + sqrtq(1 - x * x); }};
             break;
         default:
             // The product is x^(1/2) - x^(3/2), so the integral over [0, 1] is 2/3 - 2/5 = 4/15.
             p = {"(1-x)*sqrt(x)", 0, 1, [](q x) { return 2 * x * sqrtq(x) / 3 - 2 * x * x * sqrtq(x) / 5; }};
         }
         prohod(g, p);
         return p;
     }},
    {"inner sing",
     [](std::mt19937_64& g) {
         // The singular point c is drawn between the ends, so as a rule it falls inside a panel
         // and not on a node. The three declarations run in order, as c needs both ends.
         double a = rovnomerne(g, -10, 0), b = rovnomerne(g, 0.1, 10), c = rovnomerne(g, a, b);
         double e = std::round(rovnomerne(g, 0.1, 0.9) * 10) / 10;
         integral_pripad p;
         switch (g() % 3) {
         case 0:
             p = {"sqrt(abs(x-" + t(c) + "))", a, b,
                  [c](q x) { return qsign(x - c) * 2 * powq(fabsq(x - c), 1.5Q) / 3; }};
             break;
         case 1:
             p = {"abs(x-" + t(c) + ")^" + t(e), a, b,
                  [c, e](q x) { return qsign(x - c) * powq(fabsq(x - c), (q)e + 1) / ((q)e + 1); }};
             break;
         default:
             // The integrand is odd about c, so its antiderivative is even about c and needs no
             // sign factor.
             p = {"cbrt(x-" + t(c) + ")", a, b, [c](q x) { return 3 * powq(fabsq(x - c), 4 / 3.0Q) / 4; }};
         }
         prohod(g, p);
         return p;
     }},
    {"poles",
     // The integral does not exist.
     [](std::mt19937_64& g) {
         double a = rovnomerne(g, -10, 0), b = rovnomerne(g, 0.1, 10), c = rovnomerne(g, a, b);
         integral_pripad p;
         switch (g() % 4) {
         // The empty braces leave primitivni without a target, and integraly takes that as the
         // mark of an integral that does not exist.
         case 0: p = {"1/(x-" + t(c) + ")", a, b, {}}; break;
         case 1: p = {"1/(x-" + t(c) + ")^2", a, b, {}}; break;
         // Values at mirrored points cancel here, so a rule can arrive at a neat 0 although there
         // is no integral.
         case 2: p = {"1/x", -1, 1, {}}; break;
         // The ends stay on either side of pi / 2, about 1.5708, so the pole is always inside.
         default: p = {"tan(x)", rovnomerne(g, 0, 1.5), rovnomerne(g, 1.65, 3), {}};
         }
         prohod(g, p);
         return p;
     }},
    {"near poles",
     [](std::mt19937_64& g) {
         double a = rovnomerne(g, -10, 10), delka = mocnina_deseti(g, -2, 1.3), b = a + delka;
         // The distance of the pole from the nearer end runs from a millionth of the interval's
         // length to the full length. With length 1 and distance 1e-6, 1/(x-c) reaches 1e6 in size
         // at that end, while the integral is only about ln(1e6) = 13.8 in size.
         double odstup = delka * mocnina_deseti(g, -6, 0);
         double c = g() % 2 ? a - odstup : b + odstup;
         integral_pripad p;
         if (g() % 2) {
             p = {"1/(x-" + t(c) + ")", a, b, [c](q x) { return logq(fabsq(x - c)); }};
         } else {
             double e = odstup;
             // This integrand has no real pole. It peaks at c, outside the interval, with the
             // height 1/e^2, and has already dropped to half of that at the nearer end, which lies
             // e away.
             p = {"1/((x-" + t(c) + ")^2+" + t(e * e) + ")", a, b,
                  [c, e](q x) {
                      // The square is rounded to a double before it is widened, just as in the
                      // text of the expression. Squaring in 128 bits would give the antiderivative
                      // of a slightly different function.
                      q e2 = (q)(e * e);
                      return atanq((x - c) / sqrtq(e2)) / sqrtq(e2);
                  }};
             if (!std::isfinite(e * e) || e * e == 0) p.vyraz = "1/(x-" + t(c) + ")", p.primitivni = [c](q x) { return logq(fabsq(x - c)); };
         }
         prohod(g, p);
         return p;
     }},
    {"jumps",
     [](std::mt19937_64& g) {
         double a = rovnomerne(g, -10, 0), b = rovnomerne(g, 0.1, 10), c = rovnomerne(g, a, b);
         double k = znamenko(g) * mocnina_deseti(g, -1, 1), m = rovnomerne(g, -2, 2);
         // The quotient is -1 left of c and 1 right of it, so f steps from m - k to m + k, and is
         // 0/0 at c itself. The antiderivative k |x - c| + m x has only a kink there, so its
         // difference holds across the jump.
         integral_pripad p{t(k) + "*abs(x-" + t(c) + ")/(x-" + t(c) + ")+" + t(m), a, b,
                           [c, k, m](q x) { return (q)k * fabsq(x - c) + (q)m * x; }};
         prohod(g, p);
         return p;
     }},
    {"kinks",
     [](std::mt19937_64& g) {
         double a = rovnomerne(g, -10, 0), b = rovnomerne(g, 0.1, 10), c = rovnomerne(g, a, b);
         integral_pripad p;
         if (g() % 2) {
             p = {"abs(x-" + t(c) + ")", a, b, [c](q x) { return (x - c) * fabsq(x - c) / 2; }};
         } else {
             double d = rovnomerne(g, 0.1, 20);
             // |x^2 - d|: x^3/3 - d x with its sign flipped between the roots, kept continuous.
             p = {"abs(x^2-" + t(d) + ")", a, b, [d](q x) {
                      q r = sqrtq((q)d), h = [d](q y) { return y * y * y / 3 - (q)d * y; }(x);
                      // hr is the value of h at the root r, and h is odd, so h(-r) = -hr. For d =
                      // 1, hr = -2/3: at x = 1 the middle branch gives -h = 2/3 and the right one
                      // h - 2 hr = -2/3 + 4/3 = 2/3, so the pieces meet.
                      q hr = r * r * r / 3 - (q)d * r;
                      if (x >= r) return h - 2 * hr;
                      if (x <= -r) return h + 2 * hr;
                      return -h;
                  }};
         }
         prohod(g, p);
         return p;
     }},
    {"sqrt/ln dom",
     [](std::mt19937_64& g) {
         double c = rovnomerne(g, -5, 5), b = c + mocnina_deseti(g, -2, 1.5);
         // The first is at most 0.1 and the second at least 0.1, so [male, velke] is in order
         // before any swap.
         double male = mocnina_deseti(g, -12, -1), velke = mocnina_deseti(g, -1, 1.5);
         integral_pripad p;
         switch (g() % 6) {
         // The interval begins exactly at the edge of the domain, so a node rounded to below c
         // would fall where the root has no real value.
         case 0: p = {"sqrt(x-" + t(c) + ")", c, b, [c](q x) { return 2 * powq(x - c, 1.5Q) / 3; }}; break;
         case 1: p = {"ln(x)", male, velke, [](q x) { return x * logq(x) - x; }}; break;
         // The function is infinite at the end 0 and the integral still exists. The antiderivative
         // tends to 0 there, but computed directly it would be 0 times minus infinity, a NaN,
         // hence the separate branch.
         case 2: p = {"ln(x)", 0, velke, [](q x) { return x == 0 ? 0 : x * logq(x) - x; }}; break;
         case 3:
             p = {"sqrt(x^2-1)", 1, 1 + velke, [](q x) { return (x * sqrtq(x * x - 1) - acoshq(x)) / 2; }};
             break;
         case 4:
             p = {"x*ln(x)", male, velke, [](q x) { return x * x * logq(x) / 2 - x * x / 4; }};
             break;
         default: p = {"1/sqrt(x)", male, velke, [](q x) { return 2 * sqrtq(x); }};
         }
         prohod(g, p);
         return p;
     }},
    {"oscillation",
     [](std::mt19937_64& g) {
         // With k up to 1000 and a length up to about 31.6 the interval can hold some 5000
         // periods, far more than the smaller panel counts can follow. The sign of the length
         // already gives both directions, so prohod is not called.
         double k = mocnina_deseti(g, 0, 3), a = rovnomerne(g, -10, 10), b = a + znamenko(g) * mocnina_deseti(g, -1, 1.5);
         switch (g() % 3) {
         case 0: return integral_pripad{"sin(" + t(k) + "*x)", a, b, [k](q x) { return -cosq((q)k * x) / (q)k; }};
         case 1:
             return integral_pripad{"x*cos(" + t(k) + "*x)", a, b, [k](q x) {
                                        q kq = k;
                                        return cosq(kq * x) / (kq * kq) + x * sinq(kq * x) / kq;
                                    }};
         default:
             return integral_pripad{"exp(-x)*sin(" + t(k) + "*x)", a, b, [k](q x) {
                                        q kq = k;
                                        return -expq(-x) * (sinq(kq * x) + kq * cosq(kq * x)) / (1 + kq * kq);
                                    }};
         }
     }},
    {"sin periods",
     // Sin over whole periods: the integral is 0, and the regular rules' nodes fall on
     // its zeros wherever the panels hold whole half-periods.
     [](std::mt19937_64& g) {
         // The end is a double near a multiple of 2 pi, so the exact integral is not quite 0 but
         // tiny. The result is then measured against the integral of |sin x|, which is 4 for each
         // period.
         double b = 2 * M_PI * static_cast<double>(1 + g() % 20);
         return integral_pripad{"sin(x)", 0, b, [](q x) { return -cosq(x); }};
     }},
    {"odd, zero fn",
     // Odd functions on symmetric intervals, and a zero function.
     [](std::mt19937_64& g) {
         static const std::vector<std::string> liche = {
             "x*cos(x)", "sinh(x)", "atan(x)", "tanh(x)", "x^5-x", "sin(x)", "x^3", "x*exp(-x^2)",
             "sin(x)*cos(x)", "x/(1+x^2)", "sin(3*x)+x", "x^7-2*x^3", "asin(x/2)", "cbrt(x)", "x*abs(x)"};
         double l = mocnina_deseti(g, -1, 1.3);
         switch (g() % 5) {
         case 0:
             // The expression is identically 0 on paper, while in doubles its terms may leave
             // rounding residues. One case in five is this one.
             return integral_pripad{"(1+x)^2-1-2*x-x^2", -l, l, [](q) { return q(0); }};
         default: {
             const std::string& f = jeden_z(g, liche);
             // The arcsine of x/2 exists only for |x| up to 2, while l can reach about 20.
             if (f == "asin(x/2)") l = std::fmin(l, 2);
             return integral_pripad{f, -l, l, [](q) { return q(0); }};
         }
         }
     }},
    {"smooth",
     [](std::mt19937_64& g) {
         double a = rovnomerne(g, -5, 5), b = rovnomerne(g, -5, 5);
         switch (g() % 4) {
         case 0: return integral_pripad{"exp(x)", a, b, [](q x) { return expq(x); }};
         case 1: return integral_pripad{"1/(1+x^2)", a, b, [](q x) { return atanq(x); }};
         case 2: return integral_pripad{"x^2*cos(x)", a, b, [](q x) { return (x * x - 2) * sinq(x) + 2 * x * cosq(x); }};
         default: return integral_pripad{"x*exp(-x)", a, b, [](q x) { return -(x + 1) * expq(-x); }};
         }
     }},
};

// The integral of |f| over the interval, roughly: what a result near 0 is judged against.
double integral_absolutne(const vyraz& f, double a, double b) {
    const int n = 4096;
    double h = (b - a) / n, s = 0;
    for (int i = 0; i < n; ++i) {
        // Points where f is not finite are left out, so that one of them does not make the whole
        // sum infinite or NaN. For b < a the step h is negative, which the final absolute value
        // undoes.
        double y = std::fabs(f(a + (i + 0.5) * h));
        if (std::isfinite(y)) s += y;
    }
    return std::fabs(s * h);
}

struct pocty_integralu {
    // For a family whose integral does not exist, podcenene has another meaning: the results that
    // neither raise the alarm nor name a pole. A case with no line counts there as well, though
    // not in varovani.
    long pripadu = 0, bez_vysledku = 0, spatne_bez_radku = 0, spravne_s_poplachem = 0, dve_cislice_s_poplachem = 0,
         varovani = 0, podcenene = 0;
    double nejhorsi = 0;
    std::string nejhorsi_pripad, priklad;
};

duvera_integralu stav_podle_id(std::string_view id) {
    for (duvera_integralu d : {duvera_integralu::v_poradku, duvera_integralu::odchylka,
                               duvera_integralu::nula_v_zaokrouhleni, duvera_integralu::nula_v_odhadu,
                               duvera_integralu::licha, duvera_integralu::pol,
                               duvera_integralu::zaokrouhleni})
        if (id_duvery(d) == id) return d;
    // An id that matches none of the listed states ends here, and integraly then files the case
    // under no result. A new state therefore has to be added to the list above, or its cases drop
    // out of the judgement.
    return duvera_integralu::nekonecny;
}

bool poplach(const posudek_integrace& o, double integral) {
    return o.stav == duvera_integralu::odchylka && zavaznost(o, integral) != zavaznost_chyby::mala;
}

void integraly(const metoda& metoda_, long pripadu, std::mt19937_64& g) {
    std::printf("\nIntegrals of own functions: %s\n", std::string(metoda_.id).c_str());
    std::printf("%-12s %6s %7s %12s %12s %12s %8s %16s %9s\n", "family", "cases", "no_res", "off_no_line",
                "right_alarm", "2dig_alarm", "warned", "underestim", "worst");
    pocty_integralu celkem;
    for (const rodina_integralu& r : rodiny_integralu) {
        pocty_integralu p;
        for (long i = 0; i < pripadu; ++i) {
            integral_pripad c = r.vyber(g);
            int panelu = panelu_nahodne(g);
            vyraz f = preloz(c.vyraz);
            // As the program passes it: the expression itself, which the claims can read.
            const funkce_x fx = f;
            // The method's run as the menu has it, with every check it makes.
            zadani_metody z;
            z.body[0] = c.a, z.body[1] = c.b, z.panelu = panelu;
            // The result carries its state as an id, which is turned back into the enumeration so
            // that poplach and the counts below can use it. The progress callback does nothing.
            vysledek_metody m = metoda_.spust(fx, z, [](double, double) {});
            struct {
                double integral;
            } v{m.hodnota};
            posudek_integrace o{stav_podle_id(m.stav), m.odhad_chyby};
            char popis[300];
            std::snprintf(popis, sizeof popis, "%s on [%.17g, %.17g], %d panels: %.9g, est %.2g (%s)", c.vyraz.c_str(),
                          c.a, c.b, panelu, v.integral, o.chyba, std::string(id_duvery(o.stav)).c_str());
            // This comes before the case is counted, so the columns cases and no_res add up to the
            // number of cases asked for.
            if (o.stav == duvera_integralu::nekonecny) {
                ++p.bez_vysledku;
                continue;
            }
            ++p.pripadu;
            const bool radek = o.stav != duvera_integralu::v_poradku;
            if (!c.primitivni) {
                // Any number is off; only a line that says it may be far off, or that
                // names the pole, is true.
                if (!radek) ++p.spatne_bez_radku;
                if (radek) ++p.varovani;
                if (!poplach(o, v.integral) && o.stav != duvera_integralu::pol) {
                    ++p.podcenene;
                    if (p.priklad.empty()) p.priklad = popis;
                }
                // There is no exact value to compare with, so the judgement of errors below must
                // not be reached: calling the empty primitivni would throw.
                continue;
            }
            q I = c.primitivni((q)c.b) - c.primitivni((q)c.a);
            double velikost = std::fabs((double)I);
            double abs_I = integral_absolutne(f, c.a, c.b);
            double chyba = (double)fabsq((q)v.integral - I);
            // The integral itself is the scale unless it is below a millionth of the integral of
            // |f|. For one period of sin the integral is nearly 0 and that of |sin x| is 4, so an
            // error of 1e-12 counts as right, being below 4e-8; against the integral itself it
            // would look hopeless.
            double meritko = velikost >= 1e-6 * abs_I ? velikost : abs_I;
            if (chyba > 1e-3 * meritko && !radek) {
                ++p.spatne_bez_radku;
                std::printf("  off without a line: %s for %.9g\n", popis, (double)I);
            }
            if (chyba < 1e-8 * meritko && poplach(o, v.integral)) {
                ++p.spravne_s_poplachem;
                if (p.priklad.empty()) p.priklad = std::string("right, alarmed: ") + popis;
                if (std::getenv("VSE")) std::printf("  right, alarmed: %s\n", popis);
            }
            if (chyba < 1e-2 * meritko && poplach(o, v.integral)) ++p.dve_cislice_s_poplachem;
            if (radek && o.stav != duvera_integralu::nula_v_zaokrouhleni) {
                ++p.varovani;
                // An estimate of 0.01 for a true error of 0.03 is counted, as 0.01 < 0.015, and
                // gives the ratio 3. If both are 0 the ratio is NaN, which fails the comparison
                // below and leaves the worst case as it was.
                if (o.chyba < chyba / 2) ++p.podcenene;
                double pomer = chyba / o.chyba;
                if (pomer > p.nejhorsi) {
                    p.nejhorsi = pomer;
                    p.nejhorsi_pripad = std::string(popis) + " for " + std::to_string((double)I);
                }
            }
        }
        std::printf("%-12s %6ld %7ld %12ld %12ld %12ld %8ld %7ld (%5.2f%%) %9.3g\n", r.nazev, p.pripadu, p.bez_vysledku,
                    p.spatne_bez_radku, p.spravne_s_poplachem, p.dve_cislice_s_poplachem, p.varovani, p.podcenene,
                    p.varovani ? 100.0 * p.podcenene / p.varovani : 0.0, p.nejhorsi);
        // A ratio above 2 is the same condition as an estimate below half the true error, so the
        // worst case is printed only where podcenene counted one.
        if (p.nejhorsi > 2) std::printf("  worst: %s\n", p.nejhorsi_pripad.c_str());
        if (!p.priklad.empty()) std::printf("  e.g.: %s\n", p.priklad.c_str());
        celkem.pripadu += p.pripadu;
        celkem.bez_vysledku += p.bez_vysledku;
        celkem.spatne_bez_radku += p.spatne_bez_radku;
        celkem.spravne_s_poplachem += p.spravne_s_poplachem;
        celkem.dve_cislice_s_poplachem += p.dve_cislice_s_poplachem;
        celkem.varovani += p.varovani;
        // The sum also takes in the poles family, where the count means results without a fitting
        // warning, so the total is not purely a number of low estimates.
        celkem.podcenene += p.podcenene;
    }
    std::printf("%-12s %6ld %7ld %12ld %12ld %12ld %8ld %7ld\n", "all", celkem.pripadu, celkem.bez_vysledku,
                celkem.spatne_bez_radku, celkem.spravne_s_poplachem, celkem.dve_cislice_s_poplachem, celkem.varovani,
                celkem.podcenene);
}

// ---------------------------------------------------------------- roots

struct koren_pripad {
    std::string vyraz;
    double a, b;
    std::vector<q> koreny;       // every root in [a, b] (odd or even multiplicity)
    // Poles belong here as well as jumps. posud_vetu needs them to tell a change of sign without a
    // root from one that proves a root.
    std::vector<double> skoky;   // points where f is not continuous
};

using vyber_korene = std::function<koren_pripad(std::mt19937_64&)>;

struct rodina_korenu {
    const char* nazev;
    vyber_korene vyber;
    std::vector<double> presnosti;
};

// The real roots of x^3 + c2 x^2 + c1 x + c0 (coefficients as the doubles given) near r:
// sign changes of the exact polynomial on a fine grid, closed in on by halving in 128 bits,
// and a double root where the grid's smallest |p| is a local 0.
std::vector<q> koreny_kubiky(double c2, double c1, double c0, double r) {
    auto p = [&](q x) { return ((x + (q)c2) * x + (q)c1) * x + (q)c0; };
    std::vector<q> v;
    // The window reaches 1e-3 (1 + |r|) to each side, and 200000 steps make each 1e-8 (1 + |r|)
    // wide: for r = 9, 1e-7. The spread that rounded coefficients cause around a triple root is
    // relatively some 1e-5, well inside the window.
    q od = (q)r - 1e-3Q * (1 + fabsq((q)r)), po = (q)r + 1e-3Q * (1 + fabsq((q)r));
    const int n = 200000;
    q krok = (po - od) / n, x0 = od, p0 = p(x0);
    for (int i = 1; i <= n; ++i) {
        q x1 = od + krok * i, p1 = p(x1);
        // A root that falls on a grid point is stored once. In the next step p0 is 0, and the
        // strict comparisons below do not see a change of sign there again.
        if (p1 == 0) {
            v.push_back(x1);
        } else if ((p0 < 0 && p1 > 0) || (p0 > 0 && p1 < 0)) {
            q u = x0, w = x1, pu = p0;
            // A __float128 has 113 significant bits, so 130 halvings bring the bracket down to
            // neighbouring values. Once there, the midpoint equals one of the ends and further
            // rounds change nothing.
            for (int k = 0; k < 130; ++k) {
                q m = (u + w) / 2, pm = p(m);
                if ((pm < 0) == (pu < 0)) u = m, pu = pm;
                else w = m;
            }
            v.push_back((u + w) / 2);
        }
        x0 = x1, p0 = p1;
    }
    return v;
}

// This has to stay above rodiny_korenu, which copies it while being built: objects at this level
// are initialised in the order they are written, and a list further down would still be empty. The
// 0 means no accuracy is asked for, and koreny then sets a width instead.
const std::vector<double> presnosti_vsechny = {0.5, 1e-6, 1e-12, 1e-20, 1e-300, 0};

const std::vector<rodina_korenu> rodiny_korenu = {
    {"poles",
     [](std::mt19937_64& g) {
         double a = rovnomerne(g, -10, 0), b = rovnomerne(g, 0.1, 10), c = rovnomerne(g, a, b);
         switch (g() % 5) {
         case 0: return koren_pripad{"1/(x-" + t(c) + ")", a, b, {}, {c}};
         case 1: return koren_pripad{"0.25/x", rovnomerne(g, -2, 0), rovnomerne(g, 0.01, 2), {}, {0}};
         case 2: return koren_pripad{"1/x", -5, 1, {}, {0}};
         case 3: return koren_pripad{"1/(x-" + t(c) + ")^3", a, b, {}, {c}};
         default: {
             double u = rovnomerne(g, -1.5, 1.5), w = rovnomerne(g, 1.58, 3);
             std::vector<q> k;
             // The left end is above -1.5, so 0 is the only root that can lie left of the pole.
             if (u <= 0) k.push_back(0);
             if (w >= M_PIq) k.push_back(M_PIq);
             return koren_pripad{"tan(x)", u, w, k, {M_PI / 2}};
         }
         }
     },
     presnosti_vsechny},
    {"jumps",
     [](std::mt19937_64& g) {
         double a = rovnomerne(g, -10, 0), b = rovnomerne(g, 0.1, 10), c = rovnomerne(g, a, b);
         // Since |m| < k, the values on the two sides, m - k and m + k, differ in sign, yet none
         // is 0. For k = 1 and m = 0.5 they are -0.5 and 1.5: a change of sign without a root.
         double k = mocnina_deseti(g, -2, 1), m = k * rovnomerne(g, -0.9, 0.9);
         switch (g() % 3) {
         case 0: return koren_pripad{"abs(x)/x*0.4", rovnomerne(g, -2, 0), rovnomerne(g, 0.01, 2), {}, {0}};
         case 1: return koren_pripad{t(k) + "*abs(x-" + t(c) + ")/(x-" + t(c) + ")+" + t(m), a, b, {}, {c}};
         default: {
             // A jump at sqrt(d), which no double is: f is defined at every double.
             double d = mocnina_deseti(g, -1, 2), r = std::sqrt(d);
             // The true jump lies between two neighbouring doubles, one of which is the rounded
             // root r. Listing r with both its neighbours lets skok_v find it in an interval on
             // either side.
             return koren_pripad{t(k) + "*abs(x^2-" + t(d) + ")/(x^2-" + t(d) + ")+" + t(m), r * rovnomerne(g, 0.1, 0.99),
                                 r * rovnomerne(g, 1.01, 3), {}, {std::nextafter(r, -HUGE_VAL), r, std::nextafter(r, HUGE_VAL)}};
         }
         }
     },
     presnosti_vsechny},
    {"underflow",
     [](std::mt19937_64& g) {
         switch (g() % 4) {
         // The function is positive everywhere, but in doubles it becomes 0 beyond x of about 745.
         // A sentence that names an exact root there is false, and the empty list of roots shows
         // it.
         case 0: return koren_pripad{"exp(-x)", 0, mocnina_deseti(g, 2, 3.5), {}, {}};
         case 1: return koren_pripad{"exp(-x^2)", rovnomerne(g, -40, 0), rovnomerne(g, 0, 40), {}, {}};
         case 2: {
             double b = mocnina_deseti(g, 2, 3.5);
             double a = rovnomerne(g, -1, 1);
             return koren_pripad{"x*exp(-x)", a, b, a <= 0 ? std::vector<q>{0} : std::vector<q>{}, {}};
         }
         default: {
             // In doubles exp(-x^2) becomes 0 beyond |x| of about 27.3, so for r = 30 the computed
             // product is 0 all around the root, and zeros alone do not tell where it is.
             double r = rovnomerne(g, 26, 40);
             return koren_pripad{"(x-" + t(r) + ")*exp(-x^2)", r - rovnomerne(g, 0.5, 5), r + rovnomerne(g, 0.5, 5),
                                 {(q)r}, {}};
         }
         }
     },
     presnosti_vsechny},
    {"ill-cond",
     [](std::mt19937_64& g) {
         if (g() % 4 == 0) return koren_pripad{"x^3-3*x^2+3*x-1", rovnomerne(g, -1, 0.99), rovnomerne(g, 1.01, 3), {1}, {}};
         double r = znamenko(g) * mocnina_deseti(g, -1, 2);
         // The three coefficients are rounded, so the polynomial is no longer exactly (x - r)^3
         // and its roots move away from r, by up to about the cube root of the rounding error.
         // That is why koreny_kubiky looks for them instead of r being listed.
         double c2 = -3 * r, c1 = 3 * r * r, c0 = -r * r * r;
         koren_pripad p{"x^3+" + t(c2) + "*x^2+" + t(c1) + "*x+" + t(c0), r - mocnina_deseti(g, -3, 0) * std::fabs(r),
                        r + mocnina_deseti(g, -3, 0) * std::fabs(r), koreny_kubiky(c2, c1, c0, r), {}};
         return p;
     },
     presnosti_vsechny},
    {"well 1e-12",
     [](std::mt19937_64& g) {
         double c = mocnina_deseti(g, -2, 2), u = rovnomerne(g, 0.01, 0.99);
         switch (g() % 5) {
         // The interval stays on the positive side, since u < 1, so -sqrt(c) is out of it and one
         // root is enough in the list.
         case 0: return koren_pripad{"x^2-" + t(c), std::sqrt(c) * (1 - u), std::sqrt(c) * (1 + u * 2), {sqrtq((q)c)}, {}};
         case 1: return koren_pripad{"cos(x)-x", rovnomerne(g, -1, 0.7), rovnomerne(g, 0.75, 3),
                                     {0.739085133215160641655312087673873404Q}, {}};
         case 2: return koren_pripad{"exp(x)-" + t(c), std::log(c) - u * 3, std::log(c) + u, {logq((q)c)}, {}};
         case 3: return koren_pripad{"x^3-" + t(c), std::cbrt(c) * (1 - u), std::cbrt(c) * (1 + u), {cbrtq((q)c)}, {}};
         default: {
             double d = rovnomerne(g, -10, 10);
             return koren_pripad{t(c) + "*x-" + t(d), d / c - 10 * u, d / c + 7, {(q)d / (q)c}, {}};
         }
         }
     },
     {1e-12}},
};

rodina_korenu jako_1e300(const rodina_korenu& r) { return {"well 1e-300", r.vyber, {1e-300}}; }

// A sentence of the catalogue as a pattern: each {name} a number, in its order.
struct vzor_vety {
    std::regex vzor;
    std::vector<std::string> jmena;
};

// A catalogue text "x = {x}." would become the pattern "x = ([^ ;>]+)\." with the one name x. Each
// '{' in the text must have its '}', as the loop continues from the position of the latter.
vzor_vety vzor(const text& t) {
    std::string s(t.jedno), r;
    vzor_vety v;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '{') {
            std::size_t konec = s.find('}', i);
            v.jmena.push_back(s.substr(i + 1, konec - i - 1));
            // A number ends at a space, a semicolon or '>'. A full stop right after it is first
            // taken in by the group and then given back, so that the escaped stop can match.
            r += "([^ ;>]+)";
            i = konec;
        } else if (std::string("\\^$.|?*+()[]").find(s[i]) != std::string::npos) {
            r += '\\';
            r += s[i];
        } else {
            r += s[i];
        }
    }
    v.vzor = std::regex("^" + r + "$");
    return v;
}

// The numbers of a sentence that matches t, by their names; empty when it does not match.
std::vector<std::pair<std::string, double>> cisla_vety(const text& t, const std::string& veta) {
    // Patterns are built once and kept by the address of their text, so t must be a lasting object
    // such as those of the catalogue. The pointer v is used only within this call, because a later
    // push_back may move the entries.
    static std::vector<std::pair<const text*, vzor_vety>> vzory;
    const vzor_vety* v = nullptr;
    for (auto& p : vzory)
        if (p.first == &t) v = &p.second;
    if (!v) vzory.push_back({&t, vzor(t)}), v = &vzory.back().second;
    std::smatch m;
    std::vector<std::pair<std::string, double>> cisla;
    // A matching sentence without any {name} also gives an empty list, so only texts with at least
    // one number can be recognised this way.
    if (!std::regex_match(veta, m, v->vzor)) return cisla;
    // m[0] is the whole sentence, so the number for name i is in m[i + 1].
    for (std::size_t i = 0; i < v->jmena.size(); ++i) cisla.push_back({v->jmena[i], std::strtod(m[i + 1].str().c_str(), nullptr)});
    return cisla;
}

double cislo(const std::vector<std::pair<std::string, double>>& c, const char* jmeno) {
    for (auto& p : c)
        if (p.first == jmeno) return p.second;
    // A NaN fails every comparison, so with a missing name koren_v finds no root, and a sentence
    // that claims one is reported as false instead of passing unnoticed.
    return std::nan("");
}

bool koren_v(const koren_pripad& c, double od, double po) {
    // The ends count as inside. They are widened to 128 bits rather than the root narrowed, since
    // rounding could move a root onto an end or across it.
    for (q r : c.koreny)
        if (r >= (q)od && r <= (q)po) return true;
    return false;
}
bool skok_v(const koren_pripad& c, double od, double po) {
    for (double s : c.skoky)
        if (s >= od && s <= po) return true;
    return false;
}
// Within the neighbouring doubles of x.
bool koren_u(const koren_pripad& c, double x) {
    // A true root is rarely a double, so a claim of a root at x holds if one lies between the
    // doubles next to x.
    return koren_v(c, std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL));
}

struct tvrzeni {
    bool nepravdive;
    std::string popis;
};

// The claims of one sentence about where a root is or is not, judged.
std::vector<tvrzeni> posud_vetu(const koren_pripad& c, const std::string& veta) {
    std::vector<tvrzeni> v;
    auto je = [&](const text& t) { return cisla_vety(t, veta); };
    auto pridej = [&](bool nepravda, const char* co) { v.push_back({nepravda, std::string(co) + ": " + veta}); };
    std::vector<std::pair<std::string, double>> n;
    if (!(n = je(texty::puleni_interval_korene)).empty()) {
        pridej(!koren_v(c, cislo(n, "od"), cislo(n, "po")), "root in");
    } else if (!(n = je(texty::puleni_dva_intervaly_korene)).empty()) {
        pridej(!koren_v(c, cislo(n, "od"), cislo(n, "po")), "root in");
        pridej(!koren_v(c, cislo(n, "od2"), cislo(n, "po2")), "root in");
    } else if (!(n = je(texty::puleni_interval_zaokrouhleni)).empty()) {
        // The sentence holds two intervals, and the one judged is the second, od2 to po2.
        pridej(!koren_v(c, cislo(n, "od2"), cislo(n, "po2")), "true root in");
    } else if (!(n = je(texty::puleni_nula_zaokrouhleni)).empty()) {
        pridej(!koren_v(c, cislo(n, "od"), cislo(n, "po")), "root in");
    } else if (!(n = je(texty::puleni_nula_v_krajnim_bode)).empty()) {
        pridej(!koren_v(c, cislo(n, "od"), cislo(n, "po")), "exact root in");
    } else if (!(n = je(texty::puleni_presny_koren)).empty()) {
        pridej(!koren_u(c, cislo(n, "x")), "exact root at");
    } else if (!(n = je(texty::puleni_interval_skok)).empty()) {
        double od = cislo(n, "od"), po = cislo(n, "po");
        // The claim counts as false only when the interval holds a root and no discontinuity; with
        // both inside, it is let through.
        pridej(koren_v(c, od, po) && !skok_v(c, od, po), "no root in");
    } else if (!(n = je(texty::puleni_skok)).empty()) {
        pridej(koren_u(c, cislo(n, "x")), "jump, no root at");
    } else if (!(n = je(texty::puleni_roste)).empty()) {
        pridej(koren_u(c, cislo(n, "x")), "pole, no root at");
    } else if (!(n = je(texty::puleni_zmena_znamenka)).empty()) {
        double od = cislo(n, "od"), po = cislo(n, "po");
        // This sentence speaks only of a continuous f, so a jump or pole in the interval makes it
        // hold whatever the roots are. It is false when there is neither a discontinuity nor a
        // root.
        pridej(!skok_v(c, od, po) && !koren_v(c, od, po), "continuous f has a root in");
    } else if (!(n = je(texty::puleni_zmena_znamenka_dva)).empty()) {
        double od = cislo(n, "od"), po = cislo(n, "po"), od2 = cislo(n, "od2"), po2 = cislo(n, "po2");
        pridej(!skok_v(c, od, po) && !koren_v(c, od, po), "continuous f has a root in");
        pridej(!skok_v(c, od2, po2) && !koren_v(c, od2, po2), "continuous f has a root in");
    }
    return v;
}

void koreny(long pripadu, std::mt19937_64& g) {
    std::printf("\nRoots of own functions: interval halving\n");
    std::printf("%-12s %6s %8s %8s\n", "family", "cases", "claims", "false");
    std::vector<rodina_korenu> rodiny = rodiny_korenu;
    // The copy is made from the last family in the list, so the well-conditioned one has to remain
    // at the end of rodiny_korenu.
    rodiny.push_back(jako_1e300(rodiny_korenu.back()));
    long celkem_tvrzeni = 0, celkem_nepravdivych = 0;
    for (const rodina_korenu& r : rodiny) {
        long tvrzeni_ = 0, nepravdivych = 0, pocet = 0;
        std::vector<std::string> priklady;
        for (long i = 0; i < pripadu; ++i) {
            koren_pripad c = r.vyber(g);
            if (g() % 4 == 0) std::swap(c.a, c.b);
            vyraz f = preloz(c.vyraz);
            // As the program passes it: the expression itself, which the claims can read.
            const funkce_x fx = f;
            zadani_metody z;
            z.body[0] = c.a, z.body[1] = c.b;
            z.presnost = jeden_z(g, r.presnosti);
            // A width asked for now and then, alone where presnost is 0.
            if (z.presnost == 0 || g() % 5 == 0) z.sirka = jeden_z(g, std::vector<double>{1e-6, 1e-12, 1e-300});
            vysledek_metody v = metoda_puleni.spust(fx, z, [](double, double) {});
            ++pocet;
            std::vector<std::string> vety = v.zpravy;
            // When the method answers with a sentence in place of a number, that sentence is
            // judged too, ahead of the messages.
            if (v.vypis == vypis_vysledku::veta) vety.insert(vety.begin(), v.misto_hodnoty);
            for (const std::string& veta : vety) {
                std::vector<tvrzeni> t = posud_vetu(c, veta);
                // An end point named as a root on standard output.
                for (const tvrzeni& k : t) {
                    ++tvrzeni_;
                    if (k.nepravdive) {
                        ++nepravdivych;
                        char s[600];
                        std::snprintf(s, sizeof s, "%s on [%.17g, %.17g], presnost %g, sirka %g: %s", c.vyraz.c_str(),
                                      c.a, c.b, z.presnost, z.sirka, k.popis.c_str());
                        // Each false claim is counted, but only the first three of a family are
                        // kept for printing.
                        if (priklady.size() < 3) priklady.push_back(s);
                    }
                }
            }
            // The test compares the beginning of the sentence with a fixed wording, so a change of
            // that wording in the catalogue has to be made here too, or these claims silently stop
            // being counted.
            if (v.vypis == vypis_vysledku::veta && v.misto_hodnoty.rfind("pulenim nebyl nalezen koren, ale krajni bod", 0) == 0) {
                // The end point is not read from the sentence but found again as the end where f
                // is computed as 0, the first one if both are. koren_u then asks whether a true
                // root is there, which an underflow to 0 would not give.
                const double x = fx(c.a) == 0 ? c.a : c.b;
                ++tvrzeni_;
                if (!koren_u(c, x)) {
                    ++nepravdivych;
                    if (priklady.size() < 3) priklady.push_back(c.vyraz + ": end point " + std::to_string(x) + " is a root");
                }
            }
        }
        std::printf("%-12s %6ld %8ld %8ld\n", r.nazev, pocet, tvrzeni_, nepravdivych);
        for (const std::string& p : priklady) std::printf("  false: %s\n", p.c_str());
        celkem_tvrzeni += tvrzeni_;
        celkem_nepravdivych += nepravdivych;
    }
    std::printf("%-12s %6s %8ld %8ld\n", "all", "", celkem_tvrzeni, celkem_nepravdivych);
}

}  // namespace

int main(int argc, char** argv) {
    const long pripadu = argc > 1 ? std::atol(argv[1]) : 500;
    // With the same arguments a run repeats itself. One generator serves the three rules and then
    // the roots, so another number of cases, or a family added, changes all the cases drawn after
    // it, and the rules are compared on different random cases.
    std::mt19937_64 g(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261215);
    for (const metoda* m : {&metoda_simpson, &metoda_lichobezniky, &metoda_obdelniky}) integraly(*m, pripadu, g);
    koreny(pripadu, g);
    return 0;
}
