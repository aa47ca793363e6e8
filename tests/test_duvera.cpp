// How far an integral may be trusted: on a table of cases with exact integrals, a
// wrong result is reported, a right one is not, and a zero is told as one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "katalog.hpp"
#include "cisla.hpp"
#include "pravidla.hpp"
#include "simpson.hpp"
#include "vyraz.hpp"

namespace {

// The antiderivatives, in long double: sin(x) * (2 + x) has sin x - (2 + x) cos x,
// whose sinl and cosl reduce even 1e15 correctly.
long double primitivni(int typ, long double x) {
    switch (typ) {
    case 1:
        return std::sin(x) - (2 + x) * std::cos(x);
    case 2:
        return x * x * x + x * x - 2 * x;
    default:
        return x * x * x * x / 2 - x * x;
    }
}

struct pripad_integralu {
    int typ;
    double a, b;
    int panelu;
    duvera_integralu posudek;
};

using d = duvera_integralu;

const pripad_integralu pripady[] = {
    // Right results: the panels are narrow enough for the function.
    {1, 0, 3.14159265358979, 100, d::v_poradku},
    {1, -5, 3, 100, d::v_poradku},
    {1, 0, 10, 100, d::v_poradku},
    {1, 0, 30, 100, d::v_poradku},
    {1, 100000, 100010, 100, d::v_poradku},
    {1, 0, 1000, 10000, d::v_poradku},
    {1, 0, 1000, 1000000, d::v_poradku},
    {2, 0, 2, 100, d::v_poradku},
    {2, 0, 2, 1, d::v_poradku},
    {2, 2, 0, 100, d::v_poradku},
    {3, -1, 2, 100, d::v_poradku},
    {3, 1e15, 2e15, 100, d::v_poradku},
    {3, -1e12, 1.1e12, 100, d::v_poradku},
    {2, 1, 1, 100, d::v_poradku},
    // Panels wider than sin's period: the samples alias.
    {1, 0, 1000, 100, d::odchylka},
    {1, 0, 1e6, 100, d::odchylka},
    {1, -1e12, 1e12, 100, d::odchylka},
    {1, 1e15, 1.0000000001e15, 100, d::odchylka},
    {1, 0, 500, 100, d::odchylka},
    {1, 0, 300, 100, d::odchylka},
    // Nodes on multiples of pi for every power-of-two refinement: only the Gauss
    // nodes see the function.
    {1, 0, 1256.637, 100, d::odchylka},
    // Wrong by a few parts in 10^4: told too.
    {1, 0, 100, 100, d::odchylka},
    {1, 0, 1000, 1000, d::odchylka},
    {1, 0, 1, 1, d::odchylka},
    {1, 0, 3, 3, d::odchylka},
    {1, 0, 1e6, 1000000, d::odchylka},
    // Nodes in phase: panels of whole periods of sin, and panels of 8 pi m with
    // 2 m / sqrt(3) near a whole number, where the Gauss nodes fall on that phase too.
    {1, 0, 628.3185307179586, 100, d::odchylka},
    {1, 1.5707963267948966, 6335965.634556222, 100, d::odchylka},
    {1, 1.5707963267948966, 63359642.20839527, 1000, d::odchylka},
    {1, 0, 1256.6370614359173, 100, d::odchylka},
    // Panels of 0.1 at 1e15 round to 0.125: the repeated sum reaches b early, and the
    // panels after it are empty rather than past b.
    {1, 1e15, 1.0000000001e15, 1000000, d::odchylka},
    // Panels narrower than the spacing of doubles do not move at all: the last panel
    // then spans the whole interval, instead of leaving it out.
    {2, 1, 1.0000000000000002, 100, d::v_poradku},
    {2, 1e8, 100000000.0000001, 100, d::v_poradku},
    {2, 1e15, 1000000000000001, 100, d::v_poradku},
    {1, 1e15, 1000000000000001, 100, d::odchylka},
    // A few doubles wide: the midpoints round off the middle.
    {1, 32385416499775.141, 32385416499775.145, 1, d::odchylka},
    {1, -753151577075911.12, -753151577075913, 10000, d::odchylka},
    // Aliased, with the rules' differences of like size but off to different sides.
    {1, 826.83565949586023, 5453.5638466086511, 100, d::odchylka},
    {1, 148.76959950627952, 407.77920032570489, 2, d::odchylka},
    // Aliased, with every rule a few samples: the error is the result's own size.
    {1, -88933619407.724167, -88946876025.121841, 1, d::odchylka},
    {1, 365.44781699003033, -2052.3255060804872, 3, d::odchylka},
    {1, 186058.25928090268, 495164.0063753814, 100, d::odchylka},
    // Panels of 8 pi m where a golden-ratio sequence of extra nodes would stay on one phase.
    {1, 2162.9865419965727, 13262197.258813795, 10, d::odchylka},
    // Odd functions on symmetric intervals: 0, up to rounding.
    {3, -2, 2, 100, d::nula_v_zaokrouhleni},
    {3, -1, 1, 100, d::nula_v_zaokrouhleni},
    {3, -1e12, 1e12, 100, d::nula_v_zaokrouhleni},
    {3, -2, 2, 1000000, d::nula_v_zaokrouhleni},
};

std::string nazev(const pripad_integralu& c) {
    return "typ " + std::to_string(c.typ) + " on [" + cislo_presne(c.a) + ", " + cislo_presne(c.b) + "] with " +
           std::to_string(c.panelu) + " panels";
}

TEST(duvera_integralu, spatny_vysledek_varuje_spravny_ne) {
    for (const pripad_integralu& c : pripady) {
        vysledek_integrace v = simpson(funkce_druhu(druh_ulohy::integrace, c.typ).funkce->hodnota, c.a, c.b, c.panelu,
                                       [](double, double) {});
        posudek_integrace p = posud_integral(v, c.panelu);
        long double presne = primitivni(c.typ, c.b) - primitivni(c.typ, c.a);
        double chyba = static_cast<double>(std::fabs(v.integral - presne));
        double relativni = chyba == 0 ? 0 : presne == 0 ? HUGE_VAL : chyba / static_cast<double>(std::fabs(presne));
        // Any state but v_poradku prints a line.
        bool radek = p.stav != d::v_poradku;
        std::string popis = nazev(c) + ": result " + cislo_g(v.integral) + ", exact " +
                            cislo_g(static_cast<double>(presne)) + ", relative error " + cislo_odhadu(relativni) +
                            ", estimate " + cislo_odhadu(p.chyba);

        EXPECT_EQ(p.stav, c.posudek) << popis;
        // A right result gets no line, a wrong one always does.
        if (relativni < 1e-8) {
            EXPECT_FALSE(radek) << popis;
        }
        if (relativni > 1e-3) {
            EXPECT_TRUE(radek) << popis;
        }
        // The size a line says is not much below the true error.
        if (radek) {
            EXPECT_GE(p.chyba, chyba / 2) << popis;
        }
        if (p.stav == d::nula_v_zaokrouhleni) {
            EXPECT_EQ(presne, 0) << popis;
            EXPECT_LE(std::fabs(v.integral), p.chyba) << popis;
        }
    }
}

// With enough panels the estimate comes from the rule on half and on a quarter of the
// panels, and the rule on twice the panels is foretold from their rate; the other
// rules look at a sample of the panels. Where that rate is slower than the rule's
// order (a singular derivative at an end), and where the panels' errors cancel over
// many periods of sin, which no sample shows, the estimate must still be near the
// true error: neither below it nor a digit above it.
TEST(duvera_integralu, odhad_pri_mnoha_panelech) {
    struct pripad {
        double (*f)(double);
        double a, b;
        int panelu;
        long double presne;
    };
    const pripad pripady_rychlosti[] = {
        {[](double x) { return std::sqrt(x); }, 0, 2, 65536, 4 * std::sqrt(2.0L) / 3},
        {[](double x) { return std::sqrt(1 - x * x); }, -1, 1, 100000, 3.141592653589793238462643383279502884L / 2},
        {[](double x) { return x * std::sqrt(x); }, 0, 1, 16388, 0.4L},
        {[](double x) { return std::sqrt(x) + std::cos(x); }, 0, 3, 1000000, 2 * std::sqrt(3.0L) + std::sin(3.0L)},
        {[](double x) { return std::sin(x) * (2 + x); }, 0, 50000, 100000, primitivni(1, 50000) - primitivni(1, 0)},
        {[](double x) { return std::sin(x) * (2 + x); }, -3000, 37000, 65536, primitivni(1, 37000) - primitivni(1, -3000)},
        {[](double x) { return std::sin(x) * (2 + x); }, 0, 1e6, 1000000, primitivni(1, 1e6) - primitivni(1, 0)},
    };
    for (const pripad& c : pripady_rychlosti) {
        vysledek_integrace v = simpson(c.f, c.a, c.b, c.panelu, [](double, double) {});
        posudek_integrace p = posud_integral(v, c.panelu);
        double chyba = static_cast<double>(std::fabs(v.integral - c.presne));
        std::string popis = "[" + cislo_presne(c.a) + ", " + cislo_presne(c.b) + "] with " +
                            std::to_string(c.panelu) + " panels: error " + cislo_odhadu(chyba) + ", estimate " +
                            cislo_odhadu(p.chyba);
        EXPECT_GE(p.chyba, chyba / 2) << popis;
        EXPECT_LE(p.chyba, chyba * 1.5) << popis;
    }
}

// Own functions through the method's run, as the menu has them, with exact integrals.
struct pripad_vlastni {
    const metoda* m;
    const char* f;
    double a, b;
    int panelu;
    long double presne;
    std::string_view stav;
    bool poplach;  // "far off" or "not to be trusted"
};

const long double pi_l = 3.141592653589793238462643383279502884L;

const pripad_vlastni vlastni[] = {
    // A singular derivative at an end: the halved and doubled rules converge at a rate
    // slower than the rule's order, and that rate tells the error. The result holds a
    // digit or more: no alarm.
    {&metoda_simpson, "sqrt(1-x^2)", -1, 1, 4, pi_l / 2, "odchylka", false},
    {&metoda_simpson, "sqrt(1-x^2)", 0, 1, 4, pi_l / 4, "odchylka", false},
    {&metoda_simpson, "sqrt(1-x^2)", -1, 1, 100, pi_l / 2, "odchylka", false},
    {&metoda_simpson, "sqrt(x)", 0, 2, 10, 2 * 2 * std::sqrt(2.0L) / 3, "odchylka", false},
    {&metoda_lichobezniky, "sqrt(1-x^2)", -1, 1, 8, pi_l / 2, "odchylka", false},
    {&metoda_obdelniky, "sqrt(1-x^2)", -1, 1, 8, pi_l / 2, "odchylka", false},
    // Odd functions on symmetric intervals and sin over a period: 0 beside the
    // integral of |f|.
    {&metoda_simpson, "sin(x)", -2, 2, 100, 0, "nula_v_odhadu", false},
    {&metoda_simpson, "x*cos(x)", -3, 3, 100, 0, "nula_v_odhadu", false},
    {&metoda_simpson, "sinh(x)", -5, 5, 100, 0, "nula_v_odhadu", false},
    {&metoda_simpson, "sin(x)", 0, 6.283185307179586, 100, 1 - std::cos(6.283185307179586L), "nula_v_odhadu", false},
    // A zero function: every value is rounding.
    {&metoda_simpson, "(1+x)^2-1-2*x-x^2", -1, 1, 10000, 0, "nula_v_zaokrouhleni", false},
    {&metoda_lichobezniky, "(1+x)^2-1-2*x-x^2", -1, 1, 100, 0, "nula_v_zaokrouhleni", false},
    // Sin over whole periods whose nodes all fall on its zeros, or cancel from panel to
    // panel: the rules disagree, but f is odd about the midpoint, so the integral is 0.
    {&metoda_simpson, "sin(x)", 0, 69.115038378975441, 2, 1 - std::cos(69.115038378975441L), "licha", false},
    {&metoda_lichobezniky, "sin(x)", 0, 6.283185307179586, 1, 1 - std::cos(6.283185307179586L), "licha", false},
    {&metoda_obdelniky, "sin(x)", 0, 25.132741228718345, 2, 1 - std::cos(25.132741228718345L), "licha", false},
    {&metoda_lichobezniky, "cbrt(x)", -0.11185899426819347, 0.11185899426819347, 10000, 0, "licha", false},
    // The same nodes on sin^2, which is not odd: nothing tells the aliased 0 from the
    // true integral.
    {&metoda_simpson, "sin(x)^2", 0, 69.115038378975441, 2, 69.115038378975441L / 2, "odchylka", true},
    // Odd with poles inside: the cancelling halves are no integral.
    {&metoda_simpson, "tan(x)", -2, 2, 3, NAN, "pol", false},
    {&metoda_lichobezniky, "tan(x)", -2, 2, 3, NAN, "pol", false},
    {&metoda_simpson, "x/(x^2-1)", -3, 3, 7, NAN, "pol", false},
    {&metoda_obdelniky, "1/x", -2, 2, 3, NAN, "pol", false},
    // A kink that none of a single panel's nodes lands on: the rule on more panels
    // sees it.
    {&metoda_simpson, "abs(x^2-0.4887727671674883)", -9.4695983157540589, 7.8324148591387948, 1,
     435.6754925232291309192719L, "odchylka", false},
    // A pole inside: whatever the number, it is not to be trusted.
    {&metoda_simpson, "1/(x-0.3)", -1, 2, 100, NAN, "odchylka", true},
    // Enough panels that the checks look at a sample of them: the halved and quartered
    // rules' rate still tells a singular derivative's error, and the sampled nodes
    // still see a kink, a pole, and nodes in phase with f.
    {&metoda_simpson, "sqrt(1-x^2)", -1, 1, 100000, pi_l / 2, "v_poradku", false},
    {&metoda_simpson, "sqrt(x)", 0, 2, 65536, 2 * 2 * std::sqrt(2.0L) / 3, "v_poradku", false},
    {&metoda_simpson, "abs(x-0.3)", -1, 2, 40000, (1.3L * 1.3L + 1.7L * 1.7L) / 2, "v_poradku", false},
    {&metoda_simpson, "1/(x-0.3)", -1, 2, 100000, NAN, "odchylka", true},
    {&metoda_simpson, "sin(x)^2", 0, 125663.70614359173, 20000, 125663.70614359173L / 2, "odchylka", true},
};

TEST(duvera_integralu, vlastni_funkce) {
    for (const pripad_vlastni& c : vlastni) {
        preklad_vyrazu p = preloz_vyraz(c.f);
        ASSERT_TRUE(p.funkce) << c.f;
        const vyraz f = *p.funkce;
        zadani_metody z;
        z.body[0] = c.a, z.body[1] = c.b, z.panelu = c.panelu;
        vysledek_metody r = c.m->spust([&f](double x) { return f(x); }, z, [](double, double) {});
        const double chyba = static_cast<double>(std::fabs(r.hodnota - c.presne));
        const bool poplach = r.stav == "odchylka" &&
                             zavaznost({duvera_integralu::odchylka, r.odhad_chyby}, r.hodnota) != zavaznost_chyby::mala;
        std::string popis = std::string(c.m->id) + " " + c.f + " on [" + cislo_presne(c.a) + ", " + cislo_presne(c.b) +
                            "], " + std::to_string(c.panelu) + " panels: " + cislo_presne(r.hodnota) + ", error " +
                            cislo_odhadu(chyba) + ", estimate " + cislo_odhadu(r.odhad_chyby) +
                            (r.zpravy.empty() ? "" : ": " + r.zpravy[0]);
        EXPECT_EQ(r.stav, c.stav) << popis;
        EXPECT_EQ(poplach, c.poplach) << popis;
        if (!std::isnan(chyba)) {
            EXPECT_GE(r.odhad_chyby, chyba / 2) << popis;
        }
    }
}

TEST(duvera_integralu, cisla_mimo_rozsah) {
    for (double b : {1e308, -1.7e308}) {
        vysledek_integrace v = simpson(funkce_druhu(druh_ulohy::integrace, 2).funkce->hodnota, 0, b, 100, [](double, double) {});
        EXPECT_EQ(posud_integral(v, 100).stav, duvera_integralu::nekonecny) << b;
    }
}

}  // namespace
