// The user's expressions: their values, their errors with the place, and the six menu
// formulas giving the catalogue's doubles bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "katalog.hpp"
#include "vyraz.hpp"

namespace {

constexpr double nekonecno = std::numeric_limits<double>::infinity();
constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
const double pi = std::acos(-1.0);
const double e = std::exp(1.0);

vyraz prelozeny(const std::string& text) {
    preklad_vyrazu p = preloz_vyraz(text);
    EXPECT_TRUE(p.funkce) << text << ": " << p.chyba.zprava << " at " << p.chyba.pozice;
    return p.funkce ? *p.funkce : preloz_vyraz("0").funkce.value();
}

std::string opakovane(const std::string& kus, std::size_t kolikrat) {
    std::string s;
    for (std::size_t i = 0; i < kolikrat; ++i) s += kus;
    return s;
}

struct hodnota_vyrazu {
    std::string text;
    double x;
    double ocekavano;
};

const hodnota_vyrazu hodnoty[] = {
    // Precedence, associativity and signs.
    {"1+2*3", 0, 7},
    {"(1+2)*3", 0, 9},
    {"10-4-3", 0, 3},
    {"48/4/2", 0, 6},
    {"2^3^2", 0, 512},
    {"-x^2", 3, -9},
    {"(-x)^2", 3, 9},
    {"2^-1", 0, 0.5},
    {"x^-x", 2, 0.25},
    {"2*-x", 3, -6},
    {"-x*2", 3, -6},
    {"+x", 3, 3},
    {"-(-x)", 3, 3},
    {"-2^2", 0, -4},
    // A number directly before x, a function, a constant or a bracket is a product.
    {"2x", 3, 6},
    {"2 x", 3, 6},
    {"3(x+1)", 2, 9},
    {"2sin(x)", 0, 0},
    {"2pi", 0, 2 * pi},
    {"2e", 0, 2 * e},
    {"2x^2", 3, 18},
    {"1/2x", 4, 2},
    {"2exp(x)", 0, 2},
    // Numbers: decimal point or comma, exponents, spaces anywhere.
    {"2,5*2", 0, 5},
    {"2.5*2", 0, 5},
    {",5+.5", 0, 1},
    {"5.", 0, 5},
    {"1e3", 0, 1000},
    {"1,5E-2", 0, 0.015},
    {"2e+1", 0, 20},
    {"1e-400", 0, 0},
    {" \t x  +  1 ", 1, 2},
    {"sin (x)", 0, 0},
    // The constants and every function.
    {"pi", 0, pi},
    {"e", 0, e},
    {"sin(x)", pi / 2, 1},
    {"cos(x)", 0, 1},
    {"tan(x)", pi / 4, 1},
    {"asin(x)", 1, pi / 2},
    {"acos(x)", -1, pi},
    {"atan(x)", 1, pi / 4},
    {"sinh(x)", 1, (e - 1 / e) / 2},
    {"cosh(x)", 1, (e + 1 / e) / 2},
    {"tanh(x)", 1, (e * e - 1) / (e * e + 1)},
    {"exp(x)", 1, e},
    {"ln(x)", e * e, 2},
    {"log(x)", 1000, 3},
    {"sqrt(x)", 16, 4},
    {"abs(x)", -3, 3},
    {"sin(x)^2+cos(x)^2", 0.7, 1},
    {"sqrt(abs(x-10))", 1, 3},
    // Outside a function's domain: what IEEE arithmetic gives.
    {"ln(x)", -1, nan_},
    {"ln(x)", 0, -nekonecno},
    {"1/x", 0, nekonecno},
    {"-1/x", 0, -nekonecno},
    {"sqrt(x)", -1, nan_},
    {"asin(x)", 2, nan_},
    {"x^0,5", -1, nan_},
    {"exp(x)", 1000, nekonecno},
    // At the limits: 100 brackets deep, 1000 bytes long.
    {opakovane("(", 100) + "x" + opakovane(")", 100), 7, 7},
    {opakovane("sin(", 100) + "x" + opakovane(")", 100), 0, 0},
    {"x" + opakovane("+x", 499) + " ", 1, 500},
    {"x" + opakovane("^x", 499) + " ", 1, 1},
};

TEST(vyraz, hodnoty) {
    for (const hodnota_vyrazu& h : hodnoty) {
        preklad_vyrazu p = preloz_vyraz(h.text);
        ASSERT_TRUE(p.funkce) << h.text.substr(0, 60) << ": " << p.chyba.zprava;
        double y = (*p.funkce)(h.x);
        if (std::isnan(h.ocekavano)) {
            EXPECT_TRUE(std::isnan(y)) << h.text << " at " << h.x << " gives " << y;
        } else {
            EXPECT_DOUBLE_EQ(y, h.ocekavano) << h.text.substr(0, 60) << " at " << h.x;
        }
    }
}

struct chybny_vyraz {
    std::string text;
    std::string zprava;
    std::size_t pozice;
};

const chybny_vyraz chyby[] = {
    {"", "prazdny vyraz", 0},
    {"   ", "prazdny vyraz", 0},
    {"y", "neznamy nazev \"y\"", 0},
    {"2*sinx", "neznamy nazev \"sinx\"", 2},
    {"X+1", "neznamy nazev \"X\"", 0},
    {"x2", "neznamy nazev \"x2\"", 0},
    {"sin(x)+abcdefghijklmnopqrstuvwxyz", "neznamy nazev \"abcdefghijklmnopqrst...\"", 7},
    {"sin(x", "chybi zaviraci zavorka", 5},
    {"(x+1)*(x-1", "chybi zaviraci zavorka", 10},
    {"sin(", "chybi zaviraci zavorka", 4},
    {"x+1)", "prebyva zaviraci zavorka", 3},
    {")", "prebyva zaviraci zavorka", 0},
    {"x+*2", "dva operatory za sebou", 2},
    {"x**2", "dva operatory za sebou", 2},
    {"x--1", "dva operatory za sebou", 2},
    {"x+-1", "dva operatory za sebou", 2},
    {"--x", "dva operatory za sebou", 1},
    {"x^^2", "dva operatory za sebou", 2},
    {"-*x", "dva operatory za sebou", 1},
    {"*x", "chybi hodnota pred operatorem \"*\"", 0},
    {"(/x)", "chybi hodnota pred operatorem \"/\"", 1},
    {"x+", "chybi hodnota za operatorem \"+\"", 2},
    {"x^ ", "chybi hodnota za operatorem \"^\"", 3},
    {"-", "chybi hodnota za operatorem \"-\"", 1},
    {"(x-)", "chybi hodnota za operatorem \"-\"", 3},
    {"()", "prazdne zavorky", 1},
    {"sin( )", "prazdne zavorky", 5},
    {"sin x", "za funkci \"sin\" chybi zavorka", 4},
    {"2*ln", "za funkci \"ln\" chybi zavorka", 4},
    {"x x", "chybi operator", 2},
    {"x(x+1)", "chybi operator", 1},
    {"(x+1)(x-1)", "chybi operator", 5},
    {"2 3", "chybi operator", 2},
    {"pi2", "neznamy nazev \"pi2\"", 0},
    {"1,5,3", "chybi operator", 3},
    {"sin(x,2)", "chybi operator", 5},
    {"x#2", "nepovoleny znak \"#\"", 1},
    {"x\xc2\xb2", "nepovoleny znak", 1},
    {"x\n", "nepovoleny znak", 1},
    {".", "nepovoleny znak \".\"", 0},
    {"x+1e999", "cislo \"1e999\" je prilis velke", 2},
    {"x" + opakovane("+x", 500), "vyraz je delsi nez 1000 znaku", 1000},
    {opakovane("(", 101) + "x" + opakovane(")", 101), "vyraz je zanoren hloubeji nez 100 zavorek", 100},
    {opakovane("cos(", 101) + "x" + opakovane(")", 101), "vyraz je zanoren hloubeji nez 100 zavorek", 403},
};

TEST(vyraz, chyby) {
    for (const chybny_vyraz& c : chyby) {
        preklad_vyrazu p = preloz_vyraz(c.text);
        ASSERT_FALSE(p.funkce) << c.text.substr(0, 60);
        EXPECT_EQ(p.chyba.zprava, c.zprava) << c.text.substr(0, 60);
        EXPECT_EQ(p.chyba.pozice, c.pozice) << c.text.substr(0, 60);
    }
}

TEST(vyraz, popis_chyby_ukaze_misto) {
    struct pripad {
        std::string text;
        std::size_t pozice;
        std::string ocekavano;
    };
    const pripad pripady[] = {
        {"2*sinx", 2, "Z\n2*sinx\n  ^\n"},
        {"sin(x", 5, "Z\nsin(x\n     ^\n"},
        {"x\t\xc2\xb2", 2, "Z\nx ??\n  ^\n"},
        {opakovane("x+", 50) + "#" + opakovane("+x", 50), 100,
         "Z\n..." + opakovane("+x", 17) + "+#" + opakovane("+x", 17) + "...\n" + std::string(38, ' ') + "^\n"},
    };
    for (const pripad& p : pripady)
        EXPECT_EQ(popis_chyby(p.text, {"Z", p.pozice}), p.ocekavano) << p.text;
}

std::uint64_t bity(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

// Each menu formula, as the menu writes it, against its catalogue row: the same
// doubles for every x, the signs of zeros, infinities and NaNs included.
TEST(vyraz, sest_vzorcu_menu_dava_hodnoty_katalogu) {
    std::vector<double> xs = {0.0,     -0.0,    1.0,     -1.0,      0.5,     2.5,
                              -2.5,    3.0,     1e-5,    1e-160,    1e-300,  4.9e-324,
                              1e15 + 0.125,     1e22,    -1e22,     1e103,   5.6438030941223623e102,
                              1.3407807929942596e154,    1e300,     -1e300,  std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::max(),  nekonecno, -nekonecno, nan_};
    std::mt19937_64 nahoda(24);
    std::uniform_real_distribution<double> exponent(-320, 308);
    for (int i = 0; i < 2000; ++i) {
        double x = std::pow(10.0, exponent(nahoda));
        xs.push_back(i % 2 ? x : -x);
    }
    for (int volba = 1; volba <= 6; ++volba) {
        const funkce_katalogu* f = funkce_volby(volba)->funkce.get();
        ASSERT_NE(f, nullptr);
        vyraz v = prelozeny(std::string(f->vzorec));
        for (double x : xs) {
            double ocekavano = f->hodnota(x), y = v(x);
            EXPECT_EQ(bity(y), bity(ocekavano)) << f->vzorec << " at " << x << ": " << y << ", catalogue "
                                                << ocekavano;
        }
    }
}

// Every value the evaluation holds was written as a byte of the text, so the longest
// chain of powers still fits the evaluation's stack.
TEST(vyraz, nejhlubsi_vypocet_se_vejde) {
    vyraz v = prelozeny("2x" + opakovane("^x", 499));
    EXPECT_LE(v.hloubka(), nejdelsi_vyraz);
    EXPECT_EQ(v.hloubka(), 501u);
    EXPECT_EQ(v(1), 2);
}

}  // namespace
