// The catalogue of the six built-in functions, and what each selector falls through to.
#include <gtest/gtest.h>

#include <cmath>

#include "katalog.hpp"
#include "program.hpp"

namespace {

struct hodnota_funkce {
    int typ;
    bool integrand;  // f, else fx
    double x;
    double ocekavano;
};

const double pi = std::acos(-1.0);

const hodnota_funkce hodnoty[] = {
    {1, true, 0, 0},           {1, true, pi / 2, 2 + pi / 2},
    {2, true, 0, -2},          {2, true, 1, 3},
    {3, true, 1, 0},           {3, true, 2, 12},
    {3, true, -1, 0},          {4, false, 0, 3},
    {4, false, -1, -4},        {5, false, 1, 0},
    {5, false, 3, 0},          {5, false, 2, -1},
    {6, false, -1, 0},         {6, false, 0, 3},
    {6, false, 2, 3},
    // Selectors outside a method's own fall through to its last function.
    {0, true, 2, 12},          {7, true, 2, 12},
    {4, true, 2, 12},          {0, false, 2, 3},
    {7, false, 2, 3},          {1, false, 0, 3},
};

TEST(katalog, kazda_funkce_dava_svou_hodnotu) {
    for (const hodnota_funkce& h : hodnoty) {
        program p{};
        p.zadej(0, 0, h.typ);
        double y = h.integrand ? p.f(h.x) : p.fx(h.x);
        EXPECT_DOUBLE_EQ(y, h.ocekavano)
            << (h.integrand ? "f" : "fx") << " typ " << h.typ << " at " << h.x;
    }
}

TEST(katalog, zadej_nemeni_presnost) {
    program p{};
    p.presnost = 0.25;
    p.zadej(1, 2, 3);
    EXPECT_EQ(p.a, 1);
    EXPECT_EQ(p.b, 2);
    EXPECT_EQ(p.typ, 3);
    EXPECT_EQ(p.presnost, 0.25);
}

}  // namespace

namespace {

// The texts the catalogue makes, without and with a function of the user's.
TEST(katalog, texty_menu_a_napovedy) {
    katalog vestaveny;
    katalog s_vlastni;
    s_vlastni.pridej_vlastni("x^2 - 2", [](double x) { return x * x - 2; });
    struct pripad {
        const katalog& k;
        const char* nazev;
        const char* integraly;
        const char* koreny;
        const char* vypocty;
        const char* konec_menu;  // from the last built-in function on
    } pripady[] = {
        {vestaveny, "built-in", "1-3", "4-6", "1-6",
         "6-metoda puleni intervalu: x^3-(2*x^2)+3\n\n7-sestava:\n\n0-konec programu:\n\n\n"},
        {s_vlastni, "own function", "1-3, 8, 10-11, 15", "4-6, 9, 12-14, 16", "1-6, 8-16",
         "6-metoda puleni intervalu: x^3-(2*x^2)+3\n8-Simpsonova metoda: f(x)=x^2 - 2\n"
         "9-metoda puleni intervalu: f(x)=x^2 - 2\n10-lichobeznikova metoda: f(x)=x^2 - 2\n"
         "11-obdelnikova metoda (stredy dilku): f(x)=x^2 - 2\n12-metoda regula falsi: f(x)=x^2 - 2\n"
         "13-metoda secen: f(x)=x^2 - 2\n14-Newtonova metoda: f(x)=x^2 - 2\n"
         "15-porovnani metod integrace: f(x)=x^2 - 2\n16-porovnani metod hledani korene: f(x)=x^2 - 2\n"
         "\n7-sestava:\n\n0-konec programu:\n\n\n"},
    };
    for (const pripad& p : pripady) {
        EXPECT_EQ(p.k.seznam_voleb(druh_ulohy::integrace), p.integraly) << p.nazev;
        EXPECT_EQ(p.k.seznam_voleb(druh_ulohy::koren), p.koreny) << p.nazev;
        EXPECT_EQ(p.k.seznam_vypoctu(), p.vypocty) << p.nazev;
        const std::string& menu = p.k.menu();
        std::size_t od = menu.find("6-metoda");
        ASSERT_NE(od, std::string::npos) << p.nazev;
        EXPECT_EQ(menu.substr(od), p.konec_menu) << p.nazev;
        EXPECT_EQ(menu.substr(0, od), text_menu().substr(0, od)) << p.nazev;
    }
    EXPECT_EQ(vestaveny.pocet_vestavenych_slovy(), "sesti");
    // The recorded sessions take the menu from the program: the whole text is held here.
    EXPECT_EQ(text_menu(),
              "\n\n***************************\nMENU :\n*************************** \n\n"
              "1-Simpsonova metoda: y=sin (x)*(2+x)\n2-Simpsonova metoda: p(x)=3*x^2+2*x-2\n"
              "3-Simpsonova metoda: p(x)=2*x^3-2*x\n\n4-metoda puleni intervalu: x*7+3\n"
              "5-metoda puleni intervalu: x^2-(4*x)+3\n6-metoda puleni intervalu: x^3-(2*x^2)+3\n\n"
              "7-sestava:\n\n0-konec programu:\n\n\n");
}

// The user's own rows are choices of their kind; every other selector falls back to
// the stated cubic of the method, also with them in the catalogue.
TEST(katalog, vlastni_funkce_a_nahradni_volby) {
    katalog k;
    k.pridej_vlastni("x", [](double x) { return x; });
    struct pripad {
        druh_ulohy druh;
        int typ;
        int volba;
    } pripady[] = {
        {druh_ulohy::integrace, 8, 8}, {druh_ulohy::koren, 9, 9},
        {druh_ulohy::integrace, 9, nahradni_integrand}, {druh_ulohy::koren, 8, nahradni_funkce_korene},
        {druh_ulohy::integrace, 7, nahradni_integrand}, {druh_ulohy::koren, 0, nahradni_funkce_korene},
    };
    for (const pripad& p : pripady) EXPECT_EQ(k.funkce(p.druh, p.typ).volba, p.volba) << "typ " << p.typ;

    program p(k);
    p.zadej(0, 0, 8);
    EXPECT_EQ(p.f(2.5), 2.5);
    EXPECT_EQ(p.fx(2), 3);  // the cubic of choice 6
    EXPECT_EQ(k.volba(8)->funkce->hodnota(4), 4);
    EXPECT_EQ(nadpis(*k.volba(8)), "vlastni funkce f(x)=x");
    // A root search's heading ends with an empty line of its own.
    EXPECT_EQ(nadpis(*k.volba(9)), "metoda puleni intervalu: f(x)=x\n");
}

}  // namespace
