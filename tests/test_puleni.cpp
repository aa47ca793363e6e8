// Interval halving: the trace, the step rows and the result, and searches that
// cannot succeed.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cisla.hpp"
#include "kroky.hpp"
#include "pomocne.hpp"
#include "program.hpp"
#include "vyraz.hpp"

namespace {

using puleni = v_ciste_slozce;

struct krok {
    const char* x;       // the trace's midpoint, as the console shows it
    double radek_x;      // the same midpoint and its residual, in the step row
    double radek_r;
};

struct pripad_puleni {
    int typ;
    double x1;
    double x2;
    std::vector<krok> kroky;  // the result is the last midpoint
};

const pripad_puleni pripady[] = {
    // The residual at -0.5 is exactly 0.5, which stops the search.
    {4, -1, 1, {{"0", 0, 3}, {"-0.5", -0.5, 0.5}}},
    {5, 0, 2, {{"1", 1, 0}}},
    {5, 2, 5, {{"3.5", 3.5, 1.25}, {"2.75", 2.75, 0.4375}}},
    // fx(1) = 0: only b moves.
    {5, 1, 2, {{"1.5", 1.5, 0.75}, {"1.25", 1.25, 0.4375}}},
    {6, -2, 0, {{"-1", -1, 0}}},
    {6, -3, 0,
     {{"-1.5", -1.5, 4.875},
      {"-0.75", -0.75, 1.453125},
      {"-1.125", -1.125, 0.955078125},
      {"-0.9375", -0.9375, 0.418212890625}}},
    // x1 equal to x2 at a root.
    {5, 3, 3, {{"3", 3, 0}}},
};

std::string ocekavana_stopa(const std::vector<krok>& kroky) {
    std::string stopa;
    for (const krok& k : kroky) stopa += std::string("jednotlive kroky--> x = ") + k.x + "\n";
    return stopa;
}

TEST_F(puleni, stopa_radky_a_koren_v_obou_poradich) {
    for (const pripad_puleni& c : pripady) {
        for (bool obracene : {false, true}) {
            double x1 = obracene ? c.x2 : c.x1;
            double x2 = obracene ? c.x1 : c.x2;
            std::string nazev = "typ " + std::to_string(c.typ) + " on [" + cislo_g(x1) + ", " +
                                cislo_g(x2) + "]";
            std::ostringstream vystup, chyby;
            program p{};
            p.zadej(x1, x2, c.typ);
            vysledek_puleni v = p.program_intervalu(vystup, chyby);
            double x = v.x;

            EXPECT_EQ(vystup.str(), ocekavana_stopa(c.kroky)) << nazev;
            std::string ocekavane_radky;
            for (const krok& k : c.kroky) ocekavane_radky += radek_kroku(k.radek_x, k.radek_r);
            EXPECT_EQ(precti("pomoc.txt"), ocekavane_radky) << nazev;
            EXPECT_EQ(cislo_g(x), c.kroky.back().x) << nazev;
            EXPECT_EQ(v.konec, konec_puleni::koren) << nazev;
            EXPECT_EQ(p.presnost, 0.5) << nazev;
            EXPECT_EQ(chyby.str(), "") << nazev;
        }
    }
}

// Wide intervals still converge when the sign changes.
TEST_F(puleni, siroky_interval_se_zmenou_znamenka) {
    std::ostringstream vystup, chyby;
    program p{};
    p.zadej(-1.7e308, 1.7e308, 4);
    vysledek_puleni v = p.program_intervalu(vystup, chyby);
    EXPECT_EQ(v.konec, konec_puleni::koren);
    EXPECT_LE(std::fabs(7 * v.x + 3), 0.5);
}

// The exact roots of the three root-search functions.
std::vector<long double> presne_koreny(int typ) {
    switch (typ) {
    case 4:
        return {-3.0L / 7};
    case 5:
        return {1, 3};
    default:
        return {-1};
    }
}

// Every interval and every point the search names as a root holds an exact root of
// the function, as printed and read back.
std::string overeni_koreny(const koreny_puleni& z, const vysledek_puleni& v, int typ) {
    std::vector<interval_korene> tvrzeni(z.intervaly, z.intervaly + z.intervalu);
    for (int i = 0; i < z.nul; ++i) tvrzeni.push_back(okoli_nuly(z.nuly[i]));
    if (z.presny) tvrzeni.push_back(okoli_nuly(v.x));
    if (tvrzeni.empty()) return "no root claimed";
    for (const interval_korene& i : tvrzeni) {
        long double od = std::strtod(cislo_presne(i.od).c_str(), nullptr);
        long double po = std::strtod(cislo_presne(i.po).c_str(), nullptr);
        bool drzi = false;
        for (long double k : presne_koreny(typ)) drzi = drzi || (od <= k && k <= po);
        if (!drzi) return "<" + cislo_presne(i.od) + "; " + cislo_presne(i.po) + "> holds no root";
    }
    return "";
}

// What the search says about roots holds: each search against the function's exact
// roots, with the default and other tolerances, also where it stopped without a root.
TEST_F(puleni, nalezene_koreny_jsou_presne) {
    struct pripad {
        int typ;
        double x1, x2, presnost;
    };
    const pripad pripady[] = {
        {4, -1, 1, 0.5},          {4, 1, -1, 0.5},       {4, -1, 1, 1e-12},
        {4, -1e300, 1e300, 0.5},  {4, -1, 1, 5},         {5, 2, 5, 0.5},
        {5, 5, 2, 1e-15},         {5, 0, 2, 0.5},        {5, 0.5, 1.7, 1e-9},
        {5, -1e22, 2, 0.5},       {5, 2.5, 1e22, 0.5},   {5, 3, 3, 0.5},
        {6, -3, 0, 0.5},          {6, -1e22, 1e22, 0.5}, {6, -3, 0, 1e-13},
        {6, -2, 0, 0.5},          {6, -1.5, 1e10, 1e-300},
        // The ends agree in sign, the midpoint does not: a root on each side of it.
        {5, 0.9, 5, 0.5},         {5, 0, 4, 1.5},        {5, 0, 5, 0.5},
        // An end point whose computed value is 0, though it is not the exact root.
        {5, 0.9999999999999999, 0.5, 0.5},               {4, -0.42857142857142855, 1, 0.5},
        // An end point that is an exact root: the search ended elsewhere.
        {5, 2.5, 3, 0.5},         {5, 1, 4, 0.5},        {5, 0, 3, 0.5},
        {5, 1, 5, 0.5},
    };
    for (const pripad& c : pripady) {
        std::string nazev = "typ " + std::to_string(c.typ) + " on [" + cislo_presne(c.x1) + ", " +
                            cislo_presne(c.x2) + "] to " + cislo_presne(c.presnost);
        std::ostringstream vystup, chyby;
        program p{};
        p.zadej(c.x1, c.x2, c.typ);
        vysledek_puleni v = p.program_intervalu(vystup, chyby, c.presnost);
        if (v.konec == konec_puleni::koren) {
            EXPECT_LE(std::fabs(p.fx(v.x)), c.presnost) << nazev;
        }
        EXPECT_EQ(overeni_koreny(ohraniceni_korene(v), v, c.typ), "") << nazev;
    }
}

// |f(x)| within the tolerance with no change of sign seen: no root is claimed.
TEST_F(puleni, bez_zmeny_znamenka_neni_interval) {
    struct pripad {
        int typ;
        double x1, x2, presnost;
    };
    const pripad pripady[] = {{5, 2.8, 2.8, 0.5}, {6, -5, -4, 1e6}, {5, 2.9, 2.95, 0.5}};
    for (const pripad& c : pripady) {
        std::string nazev = "typ " + std::to_string(c.typ) + " on [" + cislo_presne(c.x1) + ", " +
                            cislo_presne(c.x2) + "] to " + cislo_presne(c.presnost);
        std::ostringstream vystup, chyby;
        program p{};
        p.zadej(c.x1, c.x2, c.typ);
        vysledek_puleni v = p.program_intervalu(vystup, chyby, c.presnost);
        ASSERT_EQ(v.konec, konec_puleni::koren) << nazev;
        EXPECT_EQ(overeni_koreny(ohraniceni_korene(v), v, c.typ), "no root claimed") << nazev;
    }
}

// Down to neighbouring doubles around a change of sign with |f| still above the
// tolerance: a zero below the function's own rounding, or a jump or a pole.
TEST(puleni_na_hranici, sousedni_cisla) {
    struct pripad {
        const char* nazev;
        funkce_x f;
        double a, b, presnost;
        konec_puleni konec;
    };
    auto jedna_lomeno_x = [](double x) { return 1 / x; };
    const pripad pripady[] = {
        {"x^2-2+1e-17 on [0, 2] to 1e-300", [](double x) { return x * x - 2 + 1e-17; }, 0, 2, 1e-300,
         konec_puleni::nelze_zpresnit},
        {"1e-10 (x^2-2) on [0, 2] to 1e-300", [](double x) { return 1e-10 * (x * x - 2); }, 0, 2, 1e-300,
         konec_puleni::nelze_zpresnit},
        {"x^2-2e20 on [1, 2e10] to 1e-300", [](double x) { return x * x - 2e20; }, 1, 2e10, 1e-300,
         konec_puleni::nelze_zpresnit},
        {"exp(x)-3 on [5, -3] to 1e-300", [](double x) { return std::exp(x) - 3; }, 5, -3, 1e-300,
         konec_puleni::nelze_zpresnit},
        {"1/x on [-1, 1]", jedna_lomeno_x, -1, 1, 0.5, konec_puleni::skok},
        {"1/x on [1, -1]", jedna_lomeno_x, 1, -1, 0.5, konec_puleni::skok},
        {"1/x on [-1, 3]", jedna_lomeno_x, -1, 3, 0.5, konec_puleni::skok},
        {"tan on [1, 2]", [](double x) { return std::tan(x); }, 1, 2, 0.5, konec_puleni::skok},
        {"tan on [1, 2] to 1e-300", [](double x) { return std::tan(x); }, 1, 2, 1e-300, konec_puleni::skok},
        {"a step on [-1, 2]", [](double x) { return x < 0.1 ? -1.0 : 1.0; }, -1, 2, 0.5, konec_puleni::skok},
    };
    for (const pripad& c : pripady) {
        vysledek_puleni v = ::puleni(c.f, c.a, c.b, c.presnost, [](double, double) {});
        EXPECT_EQ(v.konec, c.konec) << c.nazev << ": x = " << cislo_presne(v.x) << ", f = " << cislo_presne(v.fx);
        // Either way no double lies between the ends.
        EXPECT_GE(std::nextafter(std::fmin(v.a, v.b), HUGE_VAL), std::fmax(v.a, v.b)) << c.nazev;
        EXPECT_GT(std::fabs(v.fx), c.presnost) << c.nazev;
        EXPECT_LE(v.nejmensi_r, std::fabs(v.fx)) << c.nazev;
    }
}

// The width rule: x is within the asked width of the true root, after exactly the
// steps said in advance; with presnost too, whichever holds first stops it, and a
// width never makes a root of ends without a change of sign.
TEST(puleni_na_hranici, sirka_zastavi_po_znamem_poctu_kroku) {
    struct pripad {
        const char* nazev;
        funkce_x f;
        double a, b, presnost, sirka;
        double koren;                 // the true root; nan: none
        konec_puleni konec;
        zastaveni_puleni zastaveni;   // for koren
    };
    auto kubika = [](double x) { return x * x * x - 2 * x - 5; };
    const double nic = std::nan("");
    const pripad pripady[] = {
        {"x^3-2x-5 on [2, 3] to 1e-6", kubika, 2, 3, 0, 1e-6, 2.0945514815423265, konec_puleni::koren,
         zastaveni_puleni::sirka},
        {"x^3-2x-5 on [3, 2] to 1e-6", kubika, 3, 2, 0, 1e-6, 2.0945514815423265, konec_puleni::koren,
         zastaveni_puleni::sirka},
        {"cos(x)-x on [0, 1] to 1e-12", [](double x) { return std::cos(x) - x; }, 0, 1, 0, 1e-12,
         0.7390851332151607, konec_puleni::koren, zastaveni_puleni::sirka},
        {"x^3-2x-5 on [2, 3] to 1e-6 or |f| 0.01", kubika, 2, 3, 0.01, 1e-6, 2.0945514815423265,
         konec_puleni::koren, zastaveni_puleni::presnost},
        {"x^3-2x-5 on [2, 3] to 0.3 or |f| 1e-12", kubika, 2, 3, 1e-12, 0.3, 2.0945514815423265,
         konec_puleni::koren, zastaveni_puleni::sirka},
        // Half-width 0.25 and |f(2.5)| = 5.625 <= 6 at the first midpoint.
        {"x^3-2x-5 on [2, 3] to 0.5 or |f| 6", kubika, 2, 3, 6, 0.5, 2.0945514815423265, konec_puleni::koren,
         zastaveni_puleni::obe},
        {"x^2+0.3 on [-1, 1] to 1", [](double x) { return x * x + 0.3; }, -1, 1, 0, 1, nic,
         konec_puleni::stejne_znamenko, zastaveni_puleni::presnost},
        {"x^2-2 on [0, 2] to 1e-300", [](double x) { return x * x - 2; }, 0, 2, 0, 1e-300, nic,
         konec_puleni::nelze_zpresnit, zastaveni_puleni::presnost},
    };
    for (const pripad& c : pripady) {
        int kroku = 0;
        vysledek_puleni v = ::puleni(c.f, c.a, c.b, c.presnost, [&](double, double) { ++kroku; }, c.sirka);
        ASSERT_EQ(v.konec, c.konec) << c.nazev << ": x = " << cislo_presne(v.x);
        if (c.konec != konec_puleni::koren) continue;
        EXPECT_EQ(v.zastaveni, c.zastaveni) << c.nazev;
        if (c.zastaveni != zastaveni_puleni::presnost) {
            EXPECT_LE(std::fabs(v.x - c.koren), c.sirka) << c.nazev << ": x = " << cislo_presne(v.x);
            EXPECT_LE(v.polovina, c.sirka) << c.nazev;
        }
        if (c.zastaveni == zastaveni_puleni::sirka) EXPECT_EQ(kroku, kroku_pro_sirku(c.a, c.b, c.sirka)) << c.nazev;
        else EXPECT_LE(kroku, kroku_pro_sirku(c.a, c.b, c.sirka)) << c.nazev;
    }
    // n halvings of |b - a| / 2 down to the width: ceil(log2(|b - a| / E)).
    EXPECT_EQ(kroku_pro_sirku(2, 3, 1e-6), 20);
    EXPECT_EQ(kroku_pro_sirku(0, 1, 0.5), 1);
    EXPECT_EQ(kroku_pro_sirku(0, 1, 0.25), 2);
    EXPECT_EQ(kroku_pro_sirku(-1e308, 1.7e308, 1e308), 2);
    EXPECT_EQ(kroku_pro_sirku(0, 1, 0), 0);
}

// What standard error says of the rules: the steps known in advance and which rule
// stopped the search, or for the default |f| rule alone how wide the root's interval
// still is.
TEST(puleni_slova, pravidla_zastaveni) {
    struct pripad {
        const char* nazev;
        double presnost, sirka;
        std::vector<std::string> zpravy;
    };
    const pripad pripady[] = {
        {"to 1e-6", 0, 1e-6,
         {"na sirku 1e-06 staci 20 kroku puleni: polovina intervalu (0.5) se kazdym krokem zmensi na polovinu",
          "koren lezi v intervalu <2.0945510864257812; 2.0945520401000977>",
          "puleni zastavila sirka: polovina intervalu kolem x je 9.5e-07 <= 1e-06 (|f(x)| = 6.2e-06)"}},
        {"to 1e-6 or |f| 0.1", 0.1, 1e-6,
         {"na sirku 1e-06 staci nejvyse 20 kroku puleni (presnost ho muze zastavit driv): polovina intervalu (0.5) "
          "se kazdym krokem zmensi na polovinu",
          "koren lezi v intervalu <2.09375; 2.125>",
          "puleni zastavila presnost: |f(x)| = 0.0089 <= 0.1, polovina intervalu kolem x je jeste 0.031 (sirka 1e-06 "
          "dosazena nebyla)"}},
        {"to 0.5 or |f| 6", 6, 0.5,
         {"na sirku 0.5 staci nejvyse 1 krok puleni (presnost ho muze zastavit driv): polovina intervalu (0.5) se "
          "kazdym krokem zmensi na polovinu",
          "koren lezi v intervalu <2; 2.5>",
          "puleni zastavila presnost i sirka v tomtez kroku: |f(x)| = 5.6 <= 6 a polovina intervalu kolem x je 0.5 "
          "<= 0.5"}},
        {"the default rule", vychozi_presnost, 0,
         {"koren lezi v intervalu <2; 2.125>",
          "puleni zastavilo jen pravidlo |f(x)| <= 0.5: interval, kde koren lezi, je jeste siroky 0.12; vic "
          "platnych cislic korene da napriklad --sirka 1e-6"}},
        {"to 1e-300", 0, 1e-300,
         {"sirky 1e-300 nelze dosahnout: interval se zuzil az na sousedni cisla double kolem x = 2.094551481542327 "
          "(polovina 2.2e-16)"}},
    };
    for (const pripad& c : pripady) {
        zadani_metody z;
        z.body[0] = 2;
        z.body[1] = 3;
        z.presnost = c.presnost;
        z.sirka = c.sirka;
        vysledek_metody v = metoda_puleni.spust([](double x) { return x * x * x - 2 * x - 5; }, z,
                                                [](double, double) {});
        if (c.sirka == 1e-300) {
            ASSERT_FALSE(v.zpravy.empty()) << c.nazev;
            EXPECT_EQ(v.zpravy[0], c.zpravy[0]) << c.nazev;
            continue;
        }
        EXPECT_EQ(v.zpravy, c.zpravy) << c.nazev;
    }
}

struct bez_korene {
    const char* nazev;
    int typ;
    double x1;
    double x2;
};

const bez_korene bez_korenu[] = {
    {"typ 5 on [0, 4]: same sign at both ends", 5, 0, 4},
    {"typ 5 on [1, 3]: both ends exact roots, no rule fires", 5, 1, 3},
    {"typ 5 on [5, 5]: one point away from a root", 5, 5, 5},
    {"typ 4 on [1, 1e6]: same sign, increasing", 4, 1, 1e6},
    {"typ 6 on [1e308, 1.7e308]: the midpoint overflows", 6, 1e308, 1.7e308},
    {"typ 4 on [1.7e308, 1.7e308]: the midpoint is infinite", 4, 1.7e308, 1.7e308},
    {"typ 6 on [-1e200, -1e100]: the residual overflows", 6, -1e200, -1e100},
};

TEST_F(puleni, hledani_bez_zmeny_znamenka_skonci_bez_korene) {
    for (const bez_korene& c : bez_korenu) {
        std::ostringstream vystup, chyby;
        program p{};
        p.zadej(c.x1, c.x2, c.typ);
        EXPECT_NE(p.program_intervalu(vystup, chyby).konec, konec_puleni::koren) << c.nazev;

        // Every step made keeps its trace line and its step row.
        std::size_t kroku = pocet(vystup.str(), "jednotlive kroky--> x = ");
        EXPECT_GE(kroku, 1u) << c.nazev;
        EXPECT_LE(kroku, 2100u) << c.nazev;
        EXPECT_EQ(pocet(precti("pomoc.txt"), "\n]"), kroku) << c.nazev;
    }
}

// Words on roots that are true: a change of sign across a pole or a jump is no root,
// a computed 0 is a root only where f changes sign around it, a value that is not
// defined is named with its x, and a root's interval is widened by f's rounding.
TEST(puleni_slova, tvrzeni_o_korenech) {
    struct pripad_slov {
        const char* nazev;
        double (*f)(double);
        double a, b, presnost;
        const char* misto_hodnoty;  // the sentence on standard output, or "" for the result line
        const char* zprava;         // what standard error says, in full
        double sirka = 0;
    };
    const pripad_slov pripady_slov[] = {
        {"1/x on [-5, 1]", [](double x) { return 1 / x; }, -5, 1, 0.5, "",
         "v intervalu <-2; 1> meni funkce znamenko skokem nebo polem (u x = 0), ne pruchodem nulou: koren tam neni\n"},
        {"0.25/x on [-1, 1]", [](double x) { return 0.25 / x; }, -1, 1, 0.5, "",
         "v intervalu <-0.5; 0> meni funkce znamenko skokem nebo polem (u x = 0), ne pruchodem nulou: koren tam neni\n"},
        {"abs(x)/x*0.4 on [-1, 2]", [](double x) { return std::fabs(x) / x * 0.4; }, -1, 2, 0.5, "",
         "v intervalu <-1; 0.5> meni funkce znamenko pres bod x = 0, kde neni definovana: koren tam byt nemusi\n"},
        {"tan on [-1.5, 1.6]", [](double x) { return std::tan(x); }, -1.5, 1.6, 0.5, "",
         "koren lezi v intervalu <-1.5; 0.050000000000000044>\nv intervalu <0.050000000000000044; 1.6> meni funkce "
         "znamenko skokem nebo polem (u x = 1.5707963267948966), ne pruchodem nulou: koren tam neni\n"},
        {"exp(-x) on [0, 1000]", [](double x) { return std::exp(-x); }, 0, 1000, 0.5, "",
         "hledani nevidelo zmenu znamenka: x = 500 neni zarucene koren, jen bod, kde je |f(x)| male\nv x = 1000 je "
         "f(x) = 0 jen v aritmetice double: f je v okoli tak mala, ze ji double zaokrouhlil na nulu (podteceni), presny "
         "koren to byt nemusi\n"},
        {"exp(-x) on [1000, 0]", [](double x) { return std::exp(-x); }, 1000, 0, 0.5, "",
         "hledani nevidelo zmenu znamenka: x = 500 neni zarucene koren, jen bod, kde je |f(x)| male\nv x = 1000 je "
         "f(x) = 0 jen v aritmetice double: f je v okoli tak mala, ze ji double zaokrouhlil na nulu (podteceni), presny "
         "koren to byt nemusi\n"},
        // A midpoint where f underflowed ends the search by |f| <= presnost: the result
        // line stays, and the words say what that 0 is.
        {"exp(-x) on [1000, 2000]", [](double x) { return std::exp(-x); }, 1000, 2000, 0.5, "",
         "v x = 1500 je f(x) = 0 jen v aritmetice double: f je v okoli tak mala, ze ji double zaokrouhlil na "
         "nulu (podteceni), presny koren to byt nemusi\nv x = 1000 je f(x) = 0 jen v aritmetice double: f je v okoli "
         "tak mala, ze ji double zaokrouhlil na nulu (podteceni), presny koren to byt nemusi\nv x = 2000 je f(x) = 0 jen v "
         "aritmetice double: f je v okoli tak mala, ze ji double zaokrouhlil na nulu (podteceni), presny koren to byt "
         "nemusi\n"},
        // exp(-x) - 1 is 0 for all |x| below 1.1e-16: the root at 0 is checked beyond that.
        {"exp(-x)-1 on [1000, 0]", [](double x) { return std::exp(-x) - 1; }, 1000, 0, 0.5, "",
         "hledani nevidelo zmenu znamenka: x = 0.488281 neni zarucene koren, jen bod, kde je |f(x)| male\nkrajni bod x = 0 "
         "je koren: f(x) = 0 (presny koren lezi v intervalu <-2.220446049250313e-16; 1.1102230246251565e-16>)\n"},
        {"(x-1)^3 expanded on [0, 1.7] to 1e-20", [](double x) { return x * x * x - 3 * x * x + 3 * x - 1; }, 0, 1.7,
         1e-20, "",
         "v x = 0.9999977111816406 je f(x) = 0 a f kolem meni znamenko, ale jeji zaokrouhleni je tu asi 8.9e-16: "
         "koren lezi v intervalu <0.9999900817871094; 1.0000129699707032>\n"},
        {"x^2-2 on [1, 2] to 1e-300", [](double x) { return x * x - 2; }, 1, 2, 1e-300, "",
         "presnosti 1e-300 nelze dosahnout: nejmensi |f(x)| je 4.4e-16 (v x = 1.414213562373095), cisla double se "
         "ke koreni bliz nedostanou\nvypoctena f meni znamenko v intervalu <1.414213562373095; 1.4142135623730951>; "
         "jeji zaokrouhleni je tu asi 7e-16, skutecny koren proto lezi v intervalu <1.4142135623730947; "
         "1.4142135623730954>\n"},
        {"exp(x) on [-10, -5]", [](double x) { return std::exp(x); }, -10, -5, 0.5, "",
         "f ma v obou krajnich bodech stejne znamenko: x = -7.5 neni zarucene koren, jen bod, kde je |f(x)| male\n"},
        {"ln on [-1, 2]", [](double x) { return std::log(x); }, -1, 2, 0.5,
         "na intervalu nebyl nalezen koren: f neni v x = -1 definovana",
         "f neni definovana na useku <-1; 0> (priblizne); zacnete puleni mimo nej\nfunkce ale meni znamenko v "
         "intervalu <0.5; 2> (spojita funkce tam ma koren); zacnete puleni v nem\n"},
        {"sqrt(-1) on [0, 1]", [](double) { return std::sqrt(-1.0); }, 0, 1, 0.5,
         "na intervalu nebyl nalezen koren: f neni v x = 0 definovana",
         "f neni definovana nikde na intervalu (napriklad v x = 0)\n"},
        {"sqrt(x-1)-0.1 on [0, 4]", [](double x) { return std::sqrt(x - 1) - 0.1; }, 0, 4, 0.5, "",
         "koren lezi v intervalu <1; 2>\n" "puleni zastavilo jen pravidlo |f(x)| <= 0.5: interval, kde koren lezi, je jeste siroky 1; vic platnych cislic korene da napriklad --sirka 1e-6\n"},
        {"sqrt(x-1)-0.1 on [0, 0.5]", [](double x) { return std::sqrt(x - 1) - 0.1; }, 0, 0.5, 0.5,
         "na intervalu nebyl nalezen koren: f neni v x = 0 definovana",
         "f neni definovana nikde na intervalu (napriklad v x = 0)\n"},
        {"sin(x)/x-2 on [0, 1]", [](double x) { return std::sin(x) / x - 2; }, 0, 1, 0.5,
         "na intervalu nebyl nalezen koren: f neni v x = 0 definovana",
         "f neni v x = 0 definovana (krajni bod intervalu); zacnete puleni v bode, kde definovana je\n"},
        // A bracket already narrow when the width stops the search: a pole and a jump
        // show by fewer than 1e6 times the bracket's slope, and are still no root.
        {"tan on [2.7, 0.3] to the width 1e-12", [](double x) { return std::tan(x); }, 2.7, 0.3, 0, "",
         "na sirku 1e-12 staci 42 kroku puleni: polovina intervalu (1.2) se kazdym krokem zmensi na polovinu\n"
         "v intervalu <1.57079632679488; 1.5707963267954255> meni funkce znamenko skokem nebo polem (u x = "
         "1.5707963267948966), ne pruchodem nulou: koren tam neni\n"
         "puleni zastavila sirka: polovina intervalu kolem x je 5.5e-13 <= 1e-12 (|f(x)| = 1.9e+12)\n", 1e-12},
        {"a jump at sqrt(d), defined at every double, to the width 1e-12",
         [](double x) {
             return 4.2060594045801558 * std::fabs(x * x - 0.100662754025464) / (x * x - 0.100662754025464) +
                    0.290521292376205;
         },
         0.21942756707180675, 0.50613663543446463, 1e-20, "",
         "na sirku 1e-12 staci nejvyse 39 kroku puleni (presnost ho muze zastavit driv): polovina intervalu (0.14) se "
         "kazdym krokem zmensi na polovinu\n"
         "v intervalu <0.31727394161079836; 0.3172739416113199> meni funkce znamenko skokem nebo polem (u x = "
         "0.31727394161113204), ne pruchodem nulou: koren tam neni\n"
         "puleni zastavila sirka: polovina intervalu kolem x je 5.2e-13 <= 1e-12 (|f(x)| = 4.5)\n", 1e-12},
        // Midpoints of ends near the largest double: a + b would overflow.
        {"x on [-1e308, 1.7e308]", [](double x) { return x; }, 1.7e308, 1.6e308, 0.5,
         "na intervalu nebyl nalezen koren: funkce ma v obou krajnich bodech stejne znamenko, pulenim se ke koreni "
         "nelze priblizit (uvnitr ale koren byt muze)", ""},
    };
    for (const pripad_slov& c : pripady_slov) {
        zadani_metody z;
        z.body[0] = c.a;
        z.body[1] = c.b;
        z.presnost = c.presnost;
        z.sirka = c.sirka;
        long kroku = 0;
        bool konecne = true;
        vysledek_metody v = metoda_puleni.spust(c.f, z, [&](double x, double) {
            ++kroku;
            konecne = konecne && std::isfinite(x);
        });
        std::string zpravy;
        for (const std::string& r : v.zpravy) zpravy += r + "\n";
        EXPECT_EQ(v.vypis == vypis_vysledku::veta ? v.misto_hodnoty : "", c.misto_hodnoty) << c.nazev;
        EXPECT_EQ(zpravy, c.zprava) << c.nazev;
        EXPECT_TRUE(konecne) << c.nazev;
    }
    EXPECT_DOUBLE_EQ(stred_intervalu(1.7e308, 1.6e308), 1.65e308);
    EXPECT_EQ(stred_intervalu(-1.7e308, 1.7e308), 0);
    EXPECT_EQ(stred_intervalu(2, 5), 3.5);
}

// The expanded (x-1)^3 computes to 0 over a stretch around 1.0000027 and is up to 8.9e-16
// off further out, which its values near there do not show as noise: the interval a
// claim names is where the expression's own rounding bound is beyond reach, and holds
// the root 1.
TEST(puleni_slova, interval_korene_s_hranici_zaokrouhleni_vyrazu) {
    struct pripad {
        double a, b, presnost, sirka;
    };
    const pripad pripady[] = {
        {0.545529397120319, 1.3130885427129582, 0, 1e-300},
        {-0.39822941039745108, 1.2743467044831056, 0, 1e-12},
        {-0.50032077284724408, 1.1745686743661674, 1e-300, 0},
        {0, 1.7, 1e-20, 0},
    };
    const vyraz f = *preloz_vyraz("x^3-3*x^2+3*x-1").funkce;
    const std::regex interval("koren lezi v intervalu <([^;]+); ([^>]+)>");
    for (const pripad& c : pripady) {
        zadani_metody z;
        z.body[0] = c.a, z.body[1] = c.b, z.presnost = c.presnost, z.sirka = c.sirka;
        vysledek_metody v = metoda_puleni.spust(f, z, [](double, double) {});
        std::string vse;
        for (const std::string& zprava : v.zpravy) vse += zprava + "\n";
        std::smatch m;
        ASSERT_TRUE(std::regex_search(vse, m, interval)) << vse;
        EXPECT_LE(std::strtod(m[1].str().c_str(), nullptr), 1.0) << vse;
        EXPECT_GE(std::strtod(m[2].str().c_str(), nullptr), 1.0) << vse;
    }
}

}  // namespace
