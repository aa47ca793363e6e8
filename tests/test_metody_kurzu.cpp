// The course's methods on cases with known answers: the rules of order 2 against their
// error in closed form, the observed orders of the comparison, the exact derivative,
// and why each root method stops.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "derivace.hpp"
#include "katalog.hpp"
#include "newton.hpp"
#include "porovnani.hpp"
#include "pravidla.hpp"
#include "regula_falsi.hpp"
#include "secny.hpp"
#include "vyraz.hpp"

namespace {

const krok_metody bez_kroku = [](double, double) {};

vyraz preloz(const char* text) {
    preklad_vyrazu p = preloz_vyraz(text);
    EXPECT_TRUE(p.funkce) << text;
    return *p.funkce;
}

// For a polynomial of degree 3 the error terms are exact: the trapezoid rule is off by
// h^2/12 (f'(b) - f'(a)) and the midpoint rule by -h^2/24 (f'(b) - f'(a)).
struct pripad_pravidla {
    const char* f;
    double a, b;
    int panelu;
    double integral;    // exact
    double rozdil_df;   // f'(b) - f'(a)
};

const pripad_pravidla pripady_pravidel[] = {
    {"x^2", 0, 1, 10, 1.0 / 3, 2},
    {"x^2", 0, 1, 7, 1.0 / 3, 2},
    {"x^3", 0, 1, 16, 0.25, 3},
    {"3*x^2+2*x-2", -1, 2, 30, 6, 18},
    {"x^3-2*x^2+3", 1, 3, 4, 26.0 / 3, 16},
    {"7*x+3", -2, 5, 3, 94.5, 0},
};

TEST(pravidla_radu_2, chyba_v_uzavrenem_tvaru) {
    for (const pripad_pravidla& c : pripady_pravidel) {
        const vyraz f = preloz(c.f);
        const double h = (c.b - c.a) / c.panelu;
        const std::string nazev = std::string(c.f) + " on [" + std::to_string(c.a) + ", " + std::to_string(c.b) + "], " +
                                  std::to_string(c.panelu) + " panels";
        const vysledek_pravidla t = lichobezniky(f, c.a, c.b, c.panelu, bez_kroku);
        const vysledek_pravidla m = obdelniky(f, c.a, c.b, c.panelu, bez_kroku);
        // Rounding: a few units in the last place of each term.
        const double mez_t = 64 * std::numeric_limits<double>::epsilon() * t.velikost;
        const double mez_m = 64 * std::numeric_limits<double>::epsilon() * m.velikost;
        EXPECT_NEAR(t.integral - c.integral, h * h / 12 * c.rozdil_df, mez_t) << nazev;
        EXPECT_NEAR(m.integral - c.integral, -h * h / 24 * c.rozdil_df, mez_m) << nazev;
        EXPECT_EQ(t.vycisleni, c.panelu + 1) << nazev;
        EXPECT_EQ(m.vycisleni, c.panelu) << nazev;
    }
}

TEST(pravidla_radu_2, kroky_a_odhad_chyby) {
    const vyraz f = preloz("x^2");
    std::vector<double> x, y;
    const krok_metody zapis = [&](double a, double b) { x.push_back(a), y.push_back(b); };
    lichobezniky(f, 0, 1, 4, zapis);
    EXPECT_EQ(x, (std::vector<double>{0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(y, (std::vector<double>{0, 0.0625, 0.25, 0.5625}));  // f at each panel's start
    x.clear(), y.clear();
    obdelniky(f, 0, 1, 4, zapis);
    EXPECT_EQ(x, (std::vector<double>{0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(y, (std::vector<double>{0.015625, 0.140625, 0.390625, 0.765625}));  // f at each midpoint

    // The estimate holds the true error of the menu row's run and is not far above it.
    for (const metoda* m : {&metoda_lichobezniky, &metoda_obdelniky}) {
        zadani_metody z;
        z.body[0] = 0, z.body[1] = 2, z.panelu = 100;
        vysledek_metody v = m->spust(preloz("x*exp(-x)"), z, bez_kroku);
        const double presne = 1 - 3 * std::exp(-2.0);
        EXPECT_EQ(v.stav, "odchylka") << m->id;
        EXPECT_GE(v.odhad_chyby, std::fabs(v.hodnota - presne) * 0.9) << m->id;
        EXPECT_LE(v.odhad_chyby, std::fabs(v.hodnota - presne) * 1.5) << m->id;
        ASSERT_EQ(v.zpravy.size(), 1u) << m->id;
    }
}

TEST(porovnani_integrace, pozorovane_rady_2_2_4) {
    for (const char* f : {"x*exp(-x)", "sin(x)+1", "1/(1+x^2)"}) {
        std::vector<radek_porovnani_integrace> radky = porovnej_integraci(preloz(f), 0, 2, 10, bez_kroku);
        ASSERT_EQ(radky.size(), 3u);
        const int ocekavane[] = {2, 2, 4};
        for (std::size_t i = 0; i < 3; ++i) {
            const radek_porovnani_integrace& r = radky[i];
            EXPECT_EQ(r.rad, ocekavane[i]) << f << " " << r.metoda;
            EXPECT_NEAR(pozorovany_rad(r.hodnoty[0], r.hodnoty[1], r.hodnoty[2], 0), ocekavane[i], 0.1) << f << " " << r.metoda;
            EXPECT_NEAR(pozorovany_rad(r.hodnoty[1], r.hodnoty[2], r.hodnoty[3], 0), ocekavane[i], 0.1) << f << " " << r.metoda;
        }
    }
    // Differences within the rounding say nothing: a rule exact on the function.
    std::vector<radek_porovnani_integrace> primka = porovnej_integraci(preloz("7*x+3"), 0, 2, 10, bez_kroku);
    const radek_porovnani_integrace& t = primka[0];
    EXPECT_TRUE(std::isnan(pozorovany_rad(t.hodnoty[0], t.hodnoty[1], t.hodnoty[2],
                                          t.velikost[2] * std::numeric_limits<double>::epsilon() * 40)));
}

// f' against the derivative worked out by hand; f bit for bit the expression's own.
struct pripad_derivace {
    const char* f;
    double x;
    double df;
};

const pripad_derivace pripady_derivaci[] = {
    {"x^2-2", 1, 2},
    {"x^3-2*x+2", 0, -2},
    {"x^3-1", 0, 0},
    {"atan(x)", 1.5, 1 / 3.25},
    {"sin(x)*(2+x)", 1, 0.5403023058681398 * 3 + 0.8414709848078965},
    {"x*exp(-x)", 2, -std::exp(-2.0)},
    {"2^x", 3, 8 * 0.6931471805599453},
    {"x^x", 2, 4 * (0.6931471805599453 + 1)},
    {"ln(x)/x", 1, 1},
    {"sqrt(x)+log(x)", 4, 0.25 + 1 / (4 * 2.302585092994046)},
    {"tan(x)-cosh(x)+tanh(x)", 0.5, 1 / (0.8775825618903728 * 0.8775825618903728) - 0.5210953054937474 +
                                         1 - 0.46211715726000974 * 0.46211715726000974},
    {"asin(x)+acos(x)", 0.3, 0},
    {"-x/3+x/x", 5, -1.0 / 3},
    {"abs(x-1)", 3, 1},
    // The names a school uses, and the roots and powers a student types.
    {"cot(x)", 1, -1 / (0.8414709848078965 * 0.8414709848078965)},
    {"arccotg(x)", 2, -1.0 / 5},
    {"cbrt(x)", 8, 1.0 / 12},
    {"sin^2(x)", 1, 2 * 0.8414709848078965 * 0.5403023058681398},
    {"e^(2x)", 0.5, 2 * 2.718281828459045},
    {"2x(x+1)", 3, 14},
};

TEST(derivace, presna_dopredna_derivace) {
    for (const pripad_derivace& c : pripady_derivaci) {
        const vyraz f = preloz(c.f);
        hodnota_a_derivace d = derivace(f, c.x);
        EXPECT_EQ(d.f, f(c.x)) << c.f;
        EXPECT_NEAR(d.df, c.df, 1e-14 * std::fmax(1, std::fabs(c.df))) << c.f << " at " << c.x;
    }
    // |x| has no derivative at 0; a function known only by its values has none at all.
    EXPECT_TRUE(std::isnan(derivace(preloz("abs(x)"), 0).df));
    EXPECT_FALSE(derivace_funkce(funkce_x([](double x) { return x; })));
    EXPECT_TRUE(derivace_funkce(funkce_x(preloz("x"))));
}

// A root method's run: where it starts, the tolerance, and how it must end.
struct pripad_korene {
    const char* nazev;
    const char* f;
    const char* metoda;    // "newton", "secny", "regula_falsi"
    double x0, x1;         // the start (Newton: x0 only) or the bracket
    double presnost;
    konec_iterace konec;
    double koren;          // nan when the run finds none
    int nejvic_kroku;      // at most this many steps
};

const double zadny = std::numeric_limits<double>::quiet_NaN();

const pripad_korene pripady_korenu[] = {
    {"Newton on x^2-2 from 1", "x^2-2", "newton", 1, 0, 1e-12, konec_iterace::koren, std::sqrt(2.0), 6},
    {"Newton on x^3-2x+2 from 0", "x^3-2*x+2", "newton", 0, 0, 1e-12, konec_iterace::cyklus, zadny, 2},
    {"Newton on atan(x) from 1.5", "atan(x)", "newton", 1.5, 0, 1e-12, konec_iterace::diverguje, zadny, 20},
    {"Newton on x^3-1 from 0", "x^3-1", "newton", 0, 0, 1e-12, konec_iterace::nulova_derivace, zadny, 0},
    {"Newton on ln(x) from 3", "ln(x)", "newton", 3, 0, 1e-12, konec_iterace::mimo_definici, zadny, 1},
    {"Newton on x^20 from 1", "x^20", "newton", 1, 0, 1e-300, konec_iterace::nejvic_kroku, zadny, 100},
    {"secants on x^3-2x-5 over <2; 3>", "x^3-2*x-5", "secny", 2, 3, 1e-12, konec_iterace::koren, 2.0945514815423265, 10},
    {"secants on x^2+1 from -1 and 1", "x^2+1", "secny", -1, 1, 1e-12, konec_iterace::vodorovna_secna, zadny, 0},
    {"regula falsi on x^3-2x-5 over <2; 3>", "x^3-2*x-5", "regula_falsi", 2, 3, 1e-12, konec_iterace::koren,
     2.0945514815423265, 40},
    {"regula falsi on x^10-1 over <0; 1.3>", "x^10-1", "regula_falsi", 0, 1.3, 1e-8, konec_iterace::uvaznuti, zadny, 30},
    {"regula falsi on x^2+1 over <0; 1>", "x^2+1", "regula_falsi", 0, 1, 1e-8, konec_iterace::stejne_znamenko, zadny, 0},
};

vysledek_iterace spust(const pripad_korene& c, const pravidla_zastaveni& p, const krok_metody& krok) {
    const vyraz f = preloz(c.f);
    if (std::string(c.metoda) == "newton") return newton(*derivace_funkce(f), c.x0, p, krok);
    if (std::string(c.metoda) == "secny") return secny(f, c.x0, c.x1, p, krok);
    return regula_falsi(f, c.x0, c.x1, p, krok);
}

TEST(metody_korene, proc_se_zastavily) {
    for (const pripad_korene& c : pripady_korenu) {
        std::vector<double> x;
        vysledek_iterace v = spust(c, {c.presnost, 0}, [&](double xk, double r) {
            x.push_back(xk);
            const double f = std::fabs(preloz(c.f)(xk));
            EXPECT_TRUE(r == f || (std::isnan(r) && std::isnan(f))) << c.nazev;
        });
        EXPECT_EQ(v.konec, c.konec) << c.nazev;
        EXPECT_LE(v.kroky.size(), static_cast<std::size_t>(c.nejvic_kroku)) << c.nazev;
        EXPECT_EQ(x.size(), v.kroky.size()) << c.nazev;
        if (!std::isnan(c.koren)) {
            // |f'| >= 1 at these roots: |f| within presnost puts x within presnost.
            EXPECT_NEAR(v.x, c.koren, c.presnost + 4e-16 * c.koren) << c.nazev;
        }
        // The sentence of a run without a root stands in place of the value.
        zadani_metody z;
        z.presnost = c.presnost;
        vysledek_metody r = vysledek_behu(v, z);
        EXPECT_EQ(r.vypis == vypis_vysledku::hodnota, c.konec == konec_iterace::koren) << c.nazev;
    }
}

TEST(metody_korene, vety_o_konci) {
    const vyraz cyklus = preloz("x^3-2*x+2");
    vysledek_iterace v = newton(*derivace_funkce(cyklus), 0, {1e-12, 0}, bez_kroku);
    EXPECT_EQ(vysledek_behu(v, {}).misto_hodnoty,
              "iterace se zacyklily: x = 0 v kroku 2 je totez jako v kroku 0, cyklus ma 2 kroky; zkuste jiny pocatecni bod");
    v = newton(*derivace_funkce(preloz("x^3-1")), 0, {1e-12, 0}, bez_kroku);
    EXPECT_EQ(vysledek_behu(v, {}).misto_hodnoty,
              "tecna nema prusecik s osou x: derivace f'(x) = 0 v x = 0 je nulova nebo neni konecna; zkuste jiny pocatecni bod");
    v = regula_falsi(preloz("x^10-1"), 0, 1.3, {1e-8, 0}, bez_kroku);
    EXPECT_EQ(v.drzeny_konec, 1.3);
    EXPECT_TRUE(v.ma_interval && v.od < 1 && v.po == 1.3);
    EXPECT_EQ(vysledek_behu(v, {}).misto_hodnoty.rfind("regula falsi uvazla: krajni bod 1.3 se nepohnul", 0), 0u);
}

TEST(metody_korene, sirka_kroku_a_overeny_koren) {
    // The step stops the run; a change of sign around x makes it a root.
    zadani_metody z;
    z.presnost = 1e-300;
    z.sirka = 1e-6;
    vysledek_iterace v = newton(*derivace_funkce(preloz("x^2-2")), 1, {z.presnost, z.sirka}, bez_kroku);
    EXPECT_EQ(v.konec, konec_iterace::maly_krok);
    EXPECT_TRUE(v.ma_interval && v.od <= std::sqrt(2.0) && std::sqrt(2.0) <= v.po);
    EXPECT_EQ(vysledek_behu(v, z).vypis, vypis_vysledku::hodnota);
    // A small step where f keeps its sign: no root, however small the step.
    z.sirka = 1.5;
    v = newton(*derivace_funkce(preloz("exp(x)")), 0, {z.presnost, z.sirka}, bez_kroku);
    EXPECT_EQ(v.konec, konec_iterace::maly_krok);
    EXPECT_FALSE(v.ma_interval);
    vysledek_metody r = vysledek_behu(v, z);
    EXPECT_EQ(r.vypis, vypis_vysledku::veta);
    EXPECT_EQ(r.misto_hodnoty.rfind("x = ", 0), 0u);
    EXPECT_NE(r.misto_hodnoty.find("neni overeny koren"), std::string::npos);
}

TEST(porovnani_korene, rady_konvergence) {
    zadani_metody z;
    z.presnost = 1e-12;
    std::vector<radek_porovnani_korene> radky = porovnej_koreny(preloz("x^3-2*x-5"), 2, 3, z, bez_kroku);
    ASSERT_EQ(radky.size(), 4u);
    const double rady[] = {1, 1, 1.618, 2};
    const double tolerance[] = {0.01, 0.15, 0.3, 0.3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(radky[i].koren) << radky[i].metoda;
        EXPECT_NEAR(radky[i].x, 2.0945514815423265, 1e-11) << radky[i].metoda;
        EXPECT_NEAR(radky[i].rad, rady[i], tolerance[i]) << radky[i].metoda;
    }
    EXPECT_EQ(radky[3].vycisleni_f, radky[3].vycisleni_df);
    EXPECT_GT(radky[3].vycisleni_df, 0);
    EXPECT_EQ(radky[0].vycisleni_df, 0);
}

TEST(menu_kurzu, radky_vlastni_funkce) {
    katalog k;
    k.pridej_vlastni("x", [](double x) { return x; });
    const char* radky[] = {"8-Simpsonova metoda: f(x)=x\n",
                           "9-metoda puleni intervalu: f(x)=x\n",
                           "10-lichobeznikova metoda: f(x)=x\n",
                           "11-obdelnikova metoda (stredy dilku): f(x)=x\n",
                           "12-metoda regula falsi: f(x)=x\n",
                           "13-metoda secen: f(x)=x\n",
                           "14-Newtonova metoda: f(x)=x\n",
                           "15-porovnani metod integrace: f(x)=x\n",
                           "16-porovnani metod hledani korene: f(x)=x\n\n"};
    std::string ocekavane;
    for (const char* r : radky) ocekavane += r;
    EXPECT_NE(k.menu().find(ocekavane), std::string::npos) << k.menu();
    // Without the user's function the menu has none of them.
    EXPECT_EQ(vestaveny_katalog().menu().find("10-"), std::string::npos);
}

}  // namespace
