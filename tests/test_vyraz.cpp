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

#include "gramatika.hpp"
#include "katalog.hpp"
#include "vyraz.hpp"

namespace {

// Feeds texts to preloz_vyraz and checks the two things its result can carry: a function to call
// with x, or an error with a message and a position. Two tables hold most of the cases, one of
// values and one of errors, and each has a loop that runs its rows. The later tests go through
// prelozeny, which reports a text that fails to translate and hands back a harmless function. The
// tables are filled at program start from constants and strings defined above them, so the order
// of definitions matters.
constexpr double nekonecno = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, so a row expecting it takes the isnan branch of the value test
// instead of a comparison.
constexpr double nan_ = std::numeric_limits<double>::quiet_NaN();
// Objects of one source file are initialised in the order of their definitions, and the value
// table computes its expected results from pi and e: both must stay above it.
const double pi = std::acos(-1.0);
const double e = std::exp(1.0);

// Uses EXPECT, since a fatal ASSERT cannot stand in a function that returns a value. After a
// failure the caller gets the function of "0", so its own checks still run instead of
// dereferencing an empty result.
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
    // Rows whose text has no x put 0 here; the value plays no part in their result.
    double x;
    double ocekavano;
};

// Many rows tell two readings apart: 2^3^2 is 2^9 = 512, where grouping from the left would give
// 64, and 2e is twice the constant while 2e+1 is the number 20. The minus U+2212 is written as a
// separate literal because the hex escape would otherwise swallow the digit 1 after it. The long
// sum has 1 + 2*499 + 1 = 1000 bytes, the trailing space filling the last one allowed, and adds up
// 500 ones.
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
    {"2exp(x)", 0, 2},
    // And any two factors side by side, bound like * from the left.
    {"x x", 3, 9},
    {"x(x+1)", 2, 6},
    {"(x+1)(x-1)", 3, 8},
    {"2x(x+1)", 1, 4},
    // A function without brackets, up to the next + or -.
    {"sin x", pi / 2, 1},
    {"sin 2x + 1", pi / 4, 2},
    {"ln x^2", e, 2},
    {"cotg x", pi / 4, 1},
    {"arccotg x", 0, pi / 2},
    {"cbrt(x)", -8, -2},
    {"|x - 5|", 2, 3},
    {"e^x", 1, e},
    {"1^(0/0)", 0, 1},
    {"(-1)^(1/0)", 0, 1},
    // Numbers: decimal point or comma, exponents, spaces anywhere.
    {"2,5*2", 0, 5},
    {"2.5*2", 0, 5},
    {"0,5+.5", 0, 1},
    {"5.", 0, 5},
    {"1e3", 0, 1000},
    {"1,5E-2", 0, 0.015},
    {"2e+1", 0, 20},
    {"1e-400", 0, 0},
    {" \t x  +  1 ", 1, 2},
    {"sin (x)", 0, 0},
    {"x\xe2\x88\x92" "1", 3, 2},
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
        // Fatal, because the next step dereferences the function. The message shows 60 bytes at
        // most, as some rows are up to 1000 long.
        ASSERT_TRUE(p.funkce) << h.text.substr(0, 60) << ": " << p.chyba.zprava;
        double y = (*p.funkce)(h.x);
        if (std::isnan(h.ocekavano)) {
            EXPECT_TRUE(std::isnan(y)) << h.text << " at " << h.x << " gives " << y;
        } else {
            // Allows 4 units in the last place, as pi / 4 and the like are already rounded, and
            // takes equal infinities as equal. It does not tell 0 from -0; the comparison with the
            // catalogue does that through bity.
            EXPECT_DOUBLE_EQ(y, h.ocekavano) << h.text.substr(0, 60) << " at " << h.x;
        }
    }
}

struct chybny_vyraz {
    std::string text;
    std::string zprava;
    // A byte offset from 0, not a count of characters. It equals the length of the text when
    // something is missing at the end: "sin(x" gives 5.
    std::size_t pozice;
};

// Messages are compared whole, so the order of the names counts too. After a suggestion ending in
// a question mark the list starts a new sentence, hence the rows with "Z" + zname.substr(1). Must
// be defined before the table that uses it.
const std::string zname = "zname nazvy: x pi e sin cos tan tg cot cotg asin arcsin acos arccos atan arctg arctan acot "
                          "arccotg arccot sinh cosh tanh exp ln log log10 sqrt cbrt abs";

// The limits are each passed by one. "x" with 500 times "+x" has 1001 bytes and the error points
// at byte 1000, the first too many. With 101 times "cos(" it points at the last opening bracket,
// 100*4 + 3 = 403; with "sin " and no brackets at the argument, 101*4 = 404. An unknown name
// longer than 20 letters is cut to 20 and dots.
const chybny_vyraz chyby[] = {
    {"", "prazdny vyraz", 0},
    {"   ", "prazdny vyraz", 0},
    {"y", "neznamy nazev \"y\"; " + zname, 0},
    {"2*sinx", "neznamy nazev \"sinx\", myslite sin x? Z" + zname.substr(1), 2},
    {"X+1", "neznamy nazev \"X\", myslite x? Z" + zname.substr(1), 0},
    {"x2", "neznamy nazev \"x2\", myslite x^2 nebo 2x? Z" + zname.substr(1), 0},
    {"sqr(x)", "neznamy nazev \"sqr\", myslite sqrt? Z" + zname.substr(1), 0},
    {"sin(x)+abcdefghijklmnopqrstuvwxyz", "neznamy nazev \"abcdefghijklmnopqrst...\"; " + zname, 7},
    {"sin(x", "chybi zaviraci zavorka", 5},
    {"(x+1)*(x-1", "chybi zaviraci zavorka", 10},
    {"sin(", "chybi zaviraci zavorka", 4},
    {"x+1)", "prebyva zaviraci zavorka", 3},
    {")", "prebyva zaviraci zavorka", 0},
    {"x+*2", "dva operatory za sebou \"+*\"", 2},
    {"x***2", "dva operatory za sebou \"***\"", 3},
    {"x+--1", "dva operatory za sebou \"--\"", 3},
    {"--x", "dva operatory za sebou \"--\"", 1},
    {"x^^2", "dva operatory za sebou \"^^\"", 2},
    {"-*x", "dva operatory za sebou \"-*\"", 1},
    {"*x", "chybi hodnota pred operatorem \"*\"", 0},
    {"(/x)", "chybi hodnota pred operatorem \"/\"", 1},
    {"x+", "chybi hodnota za operatorem \"+\"", 2},
    {"x^ ", "chybi hodnota za operatorem \"^\"", 3},
    {"-", "chybi hodnota za operatorem \"-\"", 1},
    {"(x-)", "chybi hodnota za operatorem \"-\"", 3},
    {"()", "prazdne zavorky", 1},
    {"sin( )", "prazdne zavorky", 5},
    {"2*ln", "za funkci \"ln\" chybi argument, napr. ln(x)", 4},
    {"2 3", "chybi operator pred cislem 3: napiste 2*3, nebo mocninu 2^3", 2},
    {"(x+1)2", "chybi operator pred cislem 2: napiste (x+1)*2, nebo mocninu (x+1)^2", 5},
    {"pi2", "neznamy nazev \"pi2\", myslite pi^2 nebo 2pi? Z" + zname.substr(1), 0},
    {"1,5,3", "carka smi stat jen mezi cislicemi jako desetinna carka (1,5); soucin se pise s *, napr. 2*x", 3},
    {",5", "carka smi stat jen mezi cislicemi jako desetinna carka (1,5); soucin se pise s *, napr. 2*x", 0},
    {"x^2 sin(x)", "x^2 sin(x) je nejasne: napiste x^(2 sin(x)), nebo x^2*sin(x)", 4},
    {"x/2 sin(x)", "x/2 sin(x) je nejasne: napiste x/(2 sin(x)), nebo (x/2)*sin(x)", 4},
    {"sin x * 2", "sin x * 2 je nejasne: napiste sin(x)*2, nebo sin(x*2)", 6},
    {"tg^(2) x", "mocnina funkce se pise s kladnym celym exponentem, tg^2(x) nebo tg(x)^2", 2},
    {"ln^-1(x)", "ln^-1 je nejasne: napiste exp(x) pro inverzni funkci, nebo 1/ln(x)", 2},
    {"x#2", "nepovoleny znak \"#\"", 1},
    {"x\n", "nepovoleny znak U+000A", 1},
    {"x\xc2\x85", "nepovoleny znak U+0085", 1},
    {"x\xe2\x82", "nepovoleny bajt 0xe2: text neni v kodovani UTF-8", 1},
    {"x\xc0\xb2", "nepovoleny bajt 0xc0: text neni v kodovani UTF-8", 1},
    {"x\xe2\x81\xbb", "chybi hodnota pred mocninou \"\xe2\x81\xbb\"", 4},
    {"\xc2\xb2x", "chybi hodnota pred mocninou \"\xc2\xb2\"", 0},
    {".", "nepovoleny znak \".\"", 0},
    {"x+1e999", "cislo \"1e999\" je prilis velke", 2},
    {"x" + opakovane("+x", 500), "vyraz je delsi nez 1000 znaku", 1000},
    {opakovane("(", 101) + "x" + opakovane(")", 101), "vyraz je zanoren hloubeji nez 100 zavorek", 100},
    {opakovane("cos(", 101) + "x" + opakovane(")", 101), "vyraz je zanoren hloubeji nez 100 zavorek", 403},
    {opakovane("|", 101) + "x" + opakovane("|", 101), "vyraz je zanoren hloubeji nez 100 zavorek", 100},
    {opakovane("sin ", 101) + "x", "vyraz je zanoren hloubeji nez 100 zavorek", 404},
};

TEST(vyraz, chyby) {
    for (const chybny_vyraz& c : chyby) {
        preklad_vyrazu p = preloz_vyraz(c.text);
        // Fatal, so the test stops at the first text that is wrongly accepted, before comparing an
        // error that was not reported.
        ASSERT_FALSE(p.funkce) << c.text.substr(0, 60);
        EXPECT_EQ(p.chyba.zprava, c.zprava) << c.text.substr(0, 60);
        EXPECT_EQ(p.chyba.pozice, c.pozice) << c.text.substr(0, 60);
    }
}

// The expected output is the message, the text and a caret under the place. A tab is shown as one
// space, so the caret stays aligned. The long text has 201 bytes with the error at 100: 35
// characters before it and 34 after it are kept, and the leading dots move the caret to column 3 +
// 35 = 38.
TEST(vyraz, popis_chyby_ukaze_misto) {
    struct pripad {
        std::string text;
        std::size_t pozice;
        std::string ocekavano;
    };
    const pripad pripady[] = {
        {"2*sinx", 2, "Z\n2*sinx\n  ^\n"},
        {"sin(x", 5, "Z\nsin(x\n     ^\n"},
        {"x\t\xc2\xb2", 2, "Z\nx \xc2\xb2\n  ^\n"},
        // A character as typed counts one column; a byte that is no UTF-8 is a '?'.
        {"\xcf\x80\xe2\x88\x92x#", 6, "Z\n\xcf\x80\xe2\x88\x92x#\n   ^\n"},
        {"\xff\xfex#", 3, "Z\n??x#\n   ^\n"},
        {opakovane("x+", 50) + "#" + opakovane("+x", 50), 100,
         "Z\n..." + opakovane("+x", 17) + "+#" + opakovane("+x", 17) + "...\n" + std::string(38, ' ') + "^\n"},
    };
    // The error is made by hand with the message "Z", so this checks the layout alone, whatever
    // the translation reports.
    for (const pripad& p : pripady)
        EXPECT_EQ(popis_chyby(p.text, {"Z", p.pozice}), p.ocekavano) << p.text;
}

// Copies the bytes of the double into an integer: as doubles 0.0 equals -0.0 and NaN equals
// nothing, while the integers compare exactly. memcpy avoids reading the double through a pointer
// of another type.
std::uint64_t bity(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

// Each menu formula, as the menu writes it, against its catalogue row: the same
// doubles for every x, the signs of zeros, infinities and NaNs included.
TEST(vyraz, sest_vzorcu_menu_dava_hodnoty_katalogu) {
    // Values near the edges of the range: the square of 1e-160 is subnormal and that of 1e-300 is
    // 0; 5.64e102 and 1.34e154 lie about where the cube and the square reach the largest double,
    // and the cube of 1e103 overflows.
    std::vector<double> xs = {0.0,     -0.0,    1.0,     -1.0,      0.5,     2.5,
                              -2.5,    3.0,     1e-5,    1e-160,    1e-300,  4.9e-324,
                              1e15 + 0.125,     1e22,    -1e22,     1e103,   5.6438030941223623e102,
                              1.3407807929942596e154,    1e300,     -1e300,  std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::max(),  nekonecno, -nekonecno, nan_};
    // A fixed seed, so a failing x comes back on the next run.
    std::mt19937_64 nahoda(24);
    // Drawing the exponent spreads the values evenly over all magnitudes, down to subnormals below
    // 1e-308; drawing x itself would give almost only huge numbers.
    std::uniform_real_distribution<double> exponent(-320, 308);
    for (int i = 0; i < 2000; ++i) {
        double x = std::pow(10.0, exponent(nahoda));
        xs.push_back(i % 2 ? x : -x);
    }
    for (int volba = 1; volba <= 6; ++volba) {
        const funkce_katalogu* f = funkce_volby(volba)->funkce.get();
        ASSERT_NE(f, nullptr);
        // If the formula did not translate, prelozeny has reported it and the zero function then
        // fails the comparisons below as well.
        vyraz v = prelozeny(std::string(f->vzorec));
        for (double x : xs) {
            double ocekavano = f->hodnota(x), y = v(x);
            EXPECT_EQ(bity(y), bity(ocekavano)) << f->vzorec << " at " << x << ": " << y << ", catalogue "
                                                << ocekavano;
        }
    }
}

// x^(1/3) is NaN for x < 0, as pow has it: the note says so and offers cbrt; a whole
// or an even root's exponent, or a constant base, gets none.
TEST(vyraz, poznamka_k_tretim_odmocninam) {
    // The second member says whether a note is expected. In 2^x the exponent is not a constant,
    // and 8^(1/3) can never have a negative base.
    const std::pair<const char*, bool> pripady[] = {
        {"x^(1/3)", true}, {"(x-1)^(2/3)", true}, {"x^0,5", false}, {"x^2", false}, {"8^(1/3)", false},
        {"2^x", false},    {"cbrt(x)", false},
    };
    for (const auto& [text, ma] : pripady) {
        preklad_vyrazu p = preloz_vyraz(text);
        ASSERT_TRUE(p.funkce) << text;
        EXPECT_EQ(!p.poznamka.empty(), ma) << text << ": " << p.poznamka;
        if (ma) {
            EXPECT_NE(p.poznamka.find("cbrt(x)"), std::string::npos) << p.poznamka;
        }
    }
    // The note only advises: the value stays NaN, though the real cube root of -8 is -2, which the
    // cbrt row of the value table gives.
    EXPECT_TRUE(std::isnan(prelozeny("x^(1/3)")(-8)));
}

TEST(vyraz, bez_prirazeni_a_zavislost_na_x) {
    EXPECT_EQ(bez_prirazeni("f(x) = x^2"), "x^2");
    EXPECT_EQ(bez_prirazeni(" y=2x"), "2x");
    EXPECT_EQ(bez_prirazeni("x^2"), "x^2");
    // The translation itself accepts the leading "f(x) =", without the caller removing it first.
    EXPECT_TRUE(prelozeny("f(x) = x").zavisi_na_x());
    EXPECT_FALSE(prelozeny("pi/2").zavisi_na_x());
    // A function of a constant is still independent of x.
    EXPECT_FALSE(prelozeny("sqrt(2)").zavisi_na_x());
}

// Every name the grammar's data gives is read as its function, which zapis writes by
// the function's first name, and every constant's name as its value.
TEST(vyraz, kazdy_nazev_dat_gramatiky) {
    for (const gramatika::funkce_vyrazu& f : gramatika::funkce_gramatiky) {
        std::string_view prvni;
        // Finds the first entry with the same id; the empty check keeps later ones from replacing
        // it. Names sharing an id are thus expected to be written as whichever the data lists
        // first, so reordering the data changes what zapis must give.
        for (const gramatika::funkce_vyrazu& g : gramatika::funkce_gramatiky)
            if (prvni.empty() && g.id == f.id) prvni = g.nazev;
        EXPECT_EQ(prelozeny(std::string(f.nazev) + "(x)").zapis(), std::string(prvni) + "(x)") << f.nazev;
    }
    // Compared with exact equality: the constant must come through as the very double in the data.
    for (const gramatika::konstanta& k : gramatika::konstanty)
        EXPECT_EQ(prelozeny(std::string(k.nazev))(0), k.hodnota) << k.nazev;
}

// Every value the evaluation holds was written as a byte of the text, so the longest
// chain of powers still fits the evaluation's stack.
TEST(vyraz, nejhlubsi_vypocet_se_vejde) {
    // The text has 2 + 2*499 = 1000 bytes, the longest allowed. Powers group from the right, so
    // none can be computed before the last x is read.
    vyraz v = prelozeny("2x" + opakovane("^x", 499));
    EXPECT_LE(v.hloubka(), nejdelsi_vyraz);
    // The 2 and all 500 x wait at once: 1 + 500 = 501 values.
    EXPECT_EQ(v.hloubka(), 501u);
    EXPECT_EQ(v(1), 2);
}

}  // namespace
