// Composite Simpson integration: results, the step rows it leaves, and its accuracy.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cisla.hpp"
#include "kroky.hpp"
#include "pravidla.hpp"
#include "pomocne.hpp"
#include "program.hpp"
#include "simpson.hpp"

namespace {

using integrace = v_ciste_slozce;

struct pripad_integrace {
    int typ;
    double a;
    double b;
    const char* vysledek;  // as the console shows it
    double prvni_x, prvni_y;  // the first step row
    double posledni_x;
};

const pripad_integrace pripady[] = {
    {2, 0, 2, "8", 0.02, -2, 2},
    {3, 0, 1, "-0.5", 0.01, 0, 1},
    {3, -1, 2, "4.5", -0.97, 0, 2},
    {1, 0, 3.14159265358979, "7.14159", 0.0314159265358979, 0, 3.14159265358979},
    {2, 1, 1, "0", 1, 3, 1},
    // Repeated addition of h would end a hair below zero, past b: the last row says b.
    {2, 2, 0, "-8", 1.98, 14, 0},
};

std::vector<std::string> rozdel_na_radky(const std::string& obsah) {
    std::vector<std::string> vysledek;
    std::size_t zacatek = 0;
    while (zacatek < obsah.size()) {
        std::size_t konec = obsah.find("\n]", zacatek);
        if (konec == std::string::npos) {
            vysledek.push_back(obsah.substr(zacatek));  // not a whole row: shows in the check
            break;
        }
        vysledek.push_back(obsah.substr(zacatek, konec + 2 - zacatek));
        zacatek = konec + 2;
    }
    return vysledek;
}

TEST_F(integrace, vysledky_a_radky_kroku) {
    for (const pripad_integrace& c : pripady) {
        std::ostringstream chyby;
        program p{};
        p.zadej(c.a, c.b, c.typ);
        double integral = p.integrace_s(chyby).integral;
        std::string nazev = "typ " + std::to_string(c.typ) + " on [" + cislo_g(c.a) + ", " +
                            cislo_g(c.b) + "]";
        EXPECT_EQ(cislo_g(integral), c.vysledek) << nazev;
        EXPECT_EQ(chyby.str(), "") << nazev;
        EXPECT_NEAR(p.a, c.b, 1e-12) << nazev << ": a ends at the last panel's end";

        std::vector<std::string> radky_kroku = rozdel_na_radky(precti("pomoc.txt"));
        ASSERT_EQ(radky_kroku.size(), 100u) << nazev;
        EXPECT_EQ(radky_kroku.front(), radek_kroku(c.prvni_x, c.prvni_y)) << nazev;
        EXPECT_EQ(radky_kroku.back().rfind(",[" + cislo_kroku(c.posledni_x) + " ,", 0), 0u)
            << nazev << ": " << radky_kroku.back();
    }
}

TEST_F(integrace, stejne_meze_davaji_sto_stejnych_radku) {
    std::ostringstream chyby;
    program p{};
    p.zadej(1, 1, 2);
    EXPECT_EQ(p.integrace_s(chyby).integral, 0);
    std::string ocekavano;
    for (int i = 0; i < 100; ++i) ocekavano += radek_kroku(1, 3);
    EXPECT_EQ(precti("pomoc.txt"), ocekavano);
}

TEST_F(integrace, prepise_predchozi_soubor_kroku) {
    zapis("pomoc.txt", std::string(100000, 'x'));
    std::ostringstream chyby;
    program p{};
    p.zadej(0, 2, 2);
    p.integrace_s(chyby);
    EXPECT_EQ(rozdel_na_radky(precti("pomoc.txt")).size(), 100u);
}

// The composite rule's error is (b - a) / 180 * h^4 * max |f''''|.
TEST_F(integrace, presnost_odpovida_chybe_metody) {
    struct hladky {
        double a, b, presne, mez_chyby;
    };
    const double pi = std::acos(-1.0);
    // The antiderivative of sin(x) * (2 + x) is sin(x) - (2 + x) * cos(x).
    auto primitivni = [](double x) { return std::sin(x) - (2 + x) * std::cos(x); };
    const hladky pripady_hladke[] = {
        {0, pi, 4 + pi, pi / 180 * std::pow(pi / 100, 4) * (2 + pi + 4)},
        {0, 10, primitivni(10) - primitivni(0), 10.0 / 180 * std::pow(0.1, 4) * (12 + 4)},
        {-5, 3, primitivni(3) - primitivni(-5), 8.0 / 180 * std::pow(0.08, 4) * (7 + 4)},
    };
    for (const hladky& c : pripady_hladke) {
        std::ostringstream chyby;
        program p{};
        p.zadej(c.a, c.b, 1);
        EXPECT_NEAR(p.integrace_s(chyby).integral, c.presne, c.mez_chyby) << "[" << c.a << ", " << c.b << "]";
    }
}

TEST_F(integrace, bez_souboru_kroku_pocita_a_hlasi_to) {
    std::filesystem::create_directory("pomoc.txt");
    std::ostringstream chyby;
    program p{};
    p.zadej(0, 2, 2);
    EXPECT_EQ(cislo_g(p.integrace_s(chyby).integral), "8");
    EXPECT_EQ(chyby.str(), "soubor \"pomoc.txt\" nelze zapsat: je to slozka\n");
}

TEST_F(integrace, nekonecne_meze_davaji_nekonecne_radky) {
    std::ostringstream chyby;
    program p{};
    p.zadej(0, 1e308, 2);
    double integral = p.integrace_s(chyby).integral;
    EXPECT_TRUE(std::isinf(integral) || std::isnan(integral));
    EXPECT_EQ(rozdel_na_radky(precti("pomoc.txt")).size(), 100u);
}

// The panels' ends come from adding h again and again; the nodes stay inside [a, b]
// whatever that sum does, and the last panel ends at b. The step rows keep the sum
// where it stays inside, and say b where it would not.
TEST(integrace_uzly, uzly_nevybehnou_z_intervalu) {
    struct pripad_uzlu {
        double a, b;
        int panelu;
    };
    // sqrt(1 - x^2) on <-1; 1>: 50 panels of 0.04 end at 1.0000000000000002 by addition.
    const pripad_uzlu pripady_uzlu[] = {{-1, 1, 50},  {-1, 1, 100}, {-1, 1, 200},  {-1, 1, 500},
                                        {-1, 1, 1000}, {0, 1, 50},  {1, -1, 50},   {1, 0, 500},
                                        {1e15, 1.0000000001e15, 1000000}, {1, 1.0000000000000002, 100}};
    for (const pripad_uzlu& c : pripady_uzlu) {
        const std::string nazev = "[" + cislo_presne(c.a) + ", " + cislo_presne(c.b) + "] with " +
                                  std::to_string(c.panelu) + " panels";
        const double dolni = std::fmin(c.a, c.b), horni = std::fmax(c.a, c.b);
        long mimo = 0;
        auto f = [&](double x) {
            if (x < dolni || x > horni) ++mimo;
            return std::sqrt(std::fmax(0.0, 1 - x * x)) + (x < dolni || x > horni ? std::nan("") : 0.0);
        };
        std::vector<double> radky;
        double soucet = c.a;
        const double h = (c.b - c.a) / c.panelu;
        bool stejne = true;
        vysledek_integrace v = simpson(f, c.a, c.b, c.panelu, [&](double x, double) {
            soucet = soucet + h;
            const bool za_b = c.b >= c.a ? soucet > c.b : soucet < c.b;
            stejne = stejne && x == (za_b ? c.b : soucet);
            radky.push_back(x);
        });
        EXPECT_EQ(mimo, 0) << nazev;
        EXPECT_EQ(v.konec, c.b) << nazev;
        EXPECT_TRUE(std::isfinite(v.integral)) << nazev;
        EXPECT_TRUE(stejne) << nazev << ": a row's x is not the repeated sum";
        EXPECT_EQ(radky.size(), static_cast<std::size_t>(c.panelu)) << nazev;
    }
    const double pi = std::acos(-1.0);
    vysledek_integrace v = simpson([](double x) { return std::sqrt(1 - x * x); }, -1, 1, 50, [](double, double) {});
    EXPECT_NEAR(v.integral, pi / 2, 2e-3);
    // Panels too narrow to move: the last one spans the interval, not nothing.
    v = simpson([](double x) { return 3 * x * x; }, 1, 1.0000000000000002, 100, [](double, double) {});
    EXPECT_NEAR(v.integral, 6.6613381477509392e-16, 1e-30);
}

// Where the integrand is no finite number, the line says where and what, and gives
// advice that works; a nan is written the same on every build.
TEST(integrace_uzly, kde_f_neni_konecna) {
    struct pripad_mista {
        double (*f)(double);
        double a, b;
        int panelu;
        const char* zprava;
    };
    const pripad_mista pripady_mist[] = {
        {[](double x) { return std::log(x); }, 0, 1, 100,
         "integral nelze spocitat: f(x) klesa pod vsechny meze u x = 0 (krajni bod intervalu); posunte tuto mez o "
         "malo dovnitr intervalu, napriklad na 1e-06; kdyz se vysledek pri dalsim posunu stale vyrazne meni, "
         "integral neexistuje"},
        {[](double x) { return 1 / x; }, 1, 0, 4,
         "integral nelze spocitat: f(x) roste nade vsechny meze u x = 0 (krajni bod intervalu); posunte tuto mez o "
         "malo dovnitr intervalu, napriklad na 1e-06; kdyz se vysledek pri dalsim posunu stale vyrazne meni, "
         "integral neexistuje"},
        {[](double x) { return std::sin(x) / x; }, -1, 2, 3,
         "integral nelze spocitat: f neni v x = 0 definovana (uvnitr intervalu); rozdelte interval v tomto bode a "
         "spocitejte integral na <-1; 0> a na <0; 2> zvlast"},
        {[](double x) { return 1 / std::sqrt(std::fabs(x)); }, -1, 1, 2,
         "integral nelze spocitat: f(x) roste nade vsechny meze u x = 0 (uvnitr intervalu); rozdelte interval v "
         "tomto bode a spocitejte integral na <-1; 0> a na <0; 1> zvlast"},
        {[](double x) { return x * std::log(x); }, 0, 1, 100,
         "integral nelze spocitat: f neni v x = 0 definovana (krajni bod intervalu); posunte tuto mez o malo "
         "dovnitr intervalu, napriklad na 1e-06"},
        {[](double x) { return std::sqrt(1 - x * x); }, -2, 2, 100,
         "integral nelze spocitat: f neni definovana na useku <-2; -1> (priblizne); zuzte interval na cast, kde "
         "definovana je"},
        {[](double x) { return 0 / (x - x); }, 0, 1, 100,
         "integral nelze spocitat: f neni definovana nikde na intervalu (napriklad v x = 0)"},
        // Overflow is no singularity.
        {[](double x) { return std::exp(x); }, 0, 1000, 100,
         "integral neni konecne cislo: cisla prekrocila rozsah typu double"},
        {[](double x) { return 2 * x * x * x - 2 * x; }, 0, 1e200, 100,
         "integral neni konecne cislo: cisla prekrocila rozsah typu double"},
    };
    for (const pripad_mista& c : pripady_mist) {
        zadani_metody z;
        z.body[0] = c.a;
        z.body[1] = c.b;
        z.panelu = c.panelu;
        vysledek_metody v = metoda_simpson.spust(c.f, z, [](double, double) {});
        const std::string nazev = "[" + cislo_presne(c.a) + ", " + cislo_presne(c.b) + "]: " + c.zprava;
        EXPECT_EQ(v.stav, "nekonecny") << nazev;
        ASSERT_FALSE(v.zpravy.empty()) << nazev;
        EXPECT_EQ(v.zpravy.back(), c.zprava) << nazev;
    }
    for (double nan : {std::nan(""), -std::nan(""), std::sqrt(-1.0 + 0 * std::nan(""))}) {
        EXPECT_EQ(cislo_g(nan), "nan");
        EXPECT_EQ(cislo_presne(nan), "nan");
        EXPECT_EQ(cislo_presne_printf(nan), "nan");
        EXPECT_EQ(cislo_odhadu(nan), "nan");
    }
}

// The time a computation announces comes from the evaluations its method will make:
// they must be what the run makes, for few panels (checked on more), many (checked on
// a sample) and an odd count (every panel checked).
TEST(integrace_odhad, vycisleni_odpovida_behu) {
    const metoda* metody[] = {&metoda_simpson, &metoda_lichobezniky, &metoda_obdelniky};
    for (const metoda* m : metody) {
        for (int panelu : {1, 3, 100, 16388, 131074, 200000, 1000000, 1000001}) {
            zadani_metody z;
            z.body[0] = 0, z.body[1] = 3, z.panelu = panelu;
            double vycisleni = 0;
            m->spust(
                [&vycisleni](double x) {
                    ++vycisleni;
                    return std::sin(x) + 2;
                },
                z, [](double, double) {});
            const double odhad = vycisleni_integrace(*m, z);
            EXPECT_NEAR(odhad, vycisleni, 0.02 * vycisleni + 200) << m->id << ", " << panelu << " panels";
        }
    }
}

}  // namespace
