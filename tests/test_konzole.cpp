// Reading choices and end points from the console, and the two number formats.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "beh.hpp"
#include "cisla.hpp"
#include "cteni.hpp"
#include "po_radcich.hpp"

namespace {

// Feeds text to nacti_volbu and nacti_mez through string streams and checks what they return, what
// they write to the error stream and what input they leave behind. Tables pair each input with its
// expected outcome, and each case gets fresh streams, so only reads inside one case share a
// position. The format tests work the other way round: they compare cislo_g and cislo_pevne with
// snprintf, and read the text of cislo_presne back with strtod.
struct pripad_volby {
    std::string vstup;
    std::optional<int> volba;  // empty: the input ended
    const char* chyba;         // the message, or ""
};

const pripad_volby volby[] = {
    {"0", 0, ""},
    {"7", 7, ""},
    {"  \t\r\n 3 ", 3, ""},
    {"+5", 5, ""},
    {"-1", -1, ""},
    {"2147483647", INT_MAX, ""},
    {"-2147483648", INT_MIN, ""},
    // Beyond int: no menu item, the menu comes again.
    {"2147483648", -1, ""},
    {"-2147483649", -1, ""},
    {"99999999999999999999999999", -1, ""},
    // Not a whole number: said, and read as 0, which ends the program.
    {"x", 0, "zadana volba \"x\" neni cele cislo, program konci\n"},
    {"1a 2", 0, "zadana volba \"1a\" neni cele cislo, program konci\n"},
    {"1,5", 0, "zadana volba \"1,5\" neni cele cislo, program konci\n"},
    {"2.", 0, "zadana volba \"2.\" neni cele cislo, program konci\n"},
    {"-", 0, "zadana volba \"-\" neni cele cislo, program konci\n"},
    {std::string(5'000'000, '\0') + " 3", 0,
     "zadana volba \"????????????????????????...\" neni cele cislo, program konci\n"},
    // No input is no choice, and nothing to tell.
    {"", std::nullopt, ""},
    {"   \n", std::nullopt, ""},
};

TEST(volba, cte_cele_cislo_jako_volbu) {
    for (const pripad_volby& c : volby) {
        // Cut to 30 characters, or a failure of the five-million-byte case would print all of its
        // input.
        std::string nazev = '"' + c.vstup.substr(0, 30) + '"';
        std::istringstream vstup(c.vstup);
        std::ostringstream chyby;
        std::optional<volba_menu> v = nacti_volbu(vstup, chyby);
        // An ended input stays apart from the choice 0: empty matches only nullopt, while a word
        // such as "x" must give a real 0.
        EXPECT_EQ(v ? std::optional<int>(v->cislo) : std::nullopt, c.volba) << nazev;
        // The whole error text is compared, so the rows with "" also demand silence: 2147483648
        // turns into -1 without a message here.
        EXPECT_EQ(chyby.str(), c.chyba) << nazev;
    }
}

TEST(volba, obri_slovo_se_necte_cele) {
    std::istringstream vstup(std::string(5'000'000, '\0') + " 3");
    std::ostringstream chyby;
    std::optional<volba_menu> v = nacti_volbu(vstup, chyby);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->cislo, 0);
    // The stream position tells how much was consumed: of 5,000,002 bytes fewer than 10,000 may be
    // taken before the word is judged.
    EXPECT_LT(vstup.tellg(), 10000);
}

// An empty mez means the input ended before an acceptable number came. The count chyb also fixes
// the number of prompts, which is one more than the refusals.
struct pripad_meze {
    std::string vstup;
    std::optional<double> mez;
    int chyb;           // lines on the error stream
    const char* zbytek; // what the next read gets
};

// Must stay above meze, whose initializer copies it: globals of one file are initialized in the
// order they are defined.
const std::string obri_cislo = std::string(5'000'000, '7');

// An accepted number takes just one whitespace character with it: "1.5 9" leaves "9", but "3\r\n4"
// leaves "\n4". A refused one takes its whole line: in "nan 3\n4" the 3 is never offered and the
// result is 4.
const pripad_meze meze[] = {
    {"1.5 9", 1.5, 0, "9"},
    // A decimal comma stands where the point would.
    {"0,5", 0.5, 0, ""},
    {"-1,25e3", -1250.0, 0, ""},
    {",5", 0.5, 0, ""},
    {"1,", 1.0, 0, ""},
    {"+2,5E-1", 0.25, 0, ""},
    {"1,2,3\n1.5,2\n,\n1,,\n,e1\n1e1,5\n2", 2.0, 6, ""},
    {"-2e3\n", -2000.0, 0, ""},
    {".5", 0.5, 0, ""},
    {"5.", 5.0, 0, ""},
    {"+1E+2", 100.0, 0, ""},
    // Too close to zero for a double: refused, not read as 0. A zero is a zero.
    {"1e-400\n-1,5e-999\n0.000e-500", 0.0, 2, ""},
    {"4.9e-324", 4.9e-324, 0, ""},
    {"3\r\n4", 3.0, 0, "\n4"},
    {"nan 3\n4", 4.0, 1, ""},
    {"inf\n-inf\n2", 2.0, 2, ""},
    {"0x10\n1", 1.0, 1, ""},
    {"1e999\n1", 1.0, 1, ""},
    {"1e+\n1.e5x\n--1\n. 1\n1", 1.0, 4, ""},
    // An expression without x, written without spaces: its value. What reads as a
    // number is read as before.
    {"pi", 3.141592653589793, 0, ""},
    {"pi/2 7", 1.5707963267948966, 0, "7"},
    {"2pi", 6.283185307179586, 0, ""},
    {"e", 2.718281828459045, 0, ""},
    {"sqrt(2)", 1.4142135623730951, 0, ""},
    {"-1e-3", -0.001, 0, ""},
    {"\xcf\x80/4", 0.7853981633974483, 0, ""},
    {"1e", 2.718281828459045, 0, ""},
    // Refused with the rest of the line: x, no finite value, an unfinished expression.
    {"2x 5\n1/0 6\nsqrt(2 8\nln(0)\n3", 3.0, 4, ""},
    {obri_cislo + " 5\n6", 6.0, 1, ""},
    {"", std::nullopt, 0, ""},
    {"abc", std::nullopt, 1, ""},
    {"abc def\n", std::nullopt, 1, ""},
};

TEST(mez, cte_desetinne_cislo_a_odmita_ostatni) {
    for (const pripad_meze& c : meze) {
        std::string nazev = '"' + c.vstup.substr(0, 40) + '"';
        std::istringstream vstup(c.vstup);
        std::ostringstream vystup, chyby;
        std::optional<double> mez = nacti_mez(vstup, vystup, chyby, "vyzva: ");
        // Exact equality, with no tolerance: "-1,25e3" has to give the very double -1250, and
        // 4.9e-324 must not collapse to 0.
        EXPECT_EQ(mez, c.mez) << nazev;

        std::string zpravy = chyby.str();
        int radku = 0;
        for (char z : zpravy) radku += z == '\n';
        EXPECT_EQ(radku, c.chyb) << nazev << ": " << zpravy.substr(0, 200);
        // Bounds the length of the messages, not only their number. The number of five million
        // sevens is refused once, so its message must fit in under 200 bytes and cannot quote the
        // token in full.
        EXPECT_LT(zpravy.size(), 100u * (c.chyb + 1)) << nazev;

        // The prompt again after every rejected token.
        std::string vyzvy;
        // Runs to chyb inclusive: the first prompt plus one for each refusal, so two refusals
        // expect three prompts.
        for (int i = 0; i <= c.chyb; ++i) vyzvy += "vyzva: ";
        // The prompts are compared only when a number was read; for an input that ends first, the
        // table sets no expectation on them.
        if (c.mez) {
            EXPECT_EQ(vystup.str(), vyzvy) << nazev;
        }

        vstup.clear();
        // Reads raw characters from the buffer. Formatted extraction would skip whitespace and
        // hide the "\n" left over from "3\r\n4".
        std::string zbytek(std::istreambuf_iterator<char>(vstup), {});
        EXPECT_EQ(zbytek, c.zbytek) << nazev;
    }
}

TEST(mez, zprava_jmenuje_odmitnuty_text) {
    std::istringstream vstup("abc\n1");
    std::ostringstream vystup, chyby;
    nacti_mez(vstup, vystup, chyby, "");
    EXPECT_EQ(chyby.str(), "zadany text \"abc\" neni cislo, zadejte cislo znovu\n");
}

TEST(mez, cislo_blizko_nuly_ma_vlastni_zpravu) {
    std::istringstream vstup("1e-400\n1");
    std::ostringstream vystup, chyby;
    nacti_mez(vstup, vystup, chyby, "");
    EXPECT_EQ(chyby.str(), "zadane cislo \"1e-400\" je prilis blizko nuly, cetlo by se jako 0; zadejte cislo znovu\n");
}

TEST(mez, vyraz_ma_vlastni_zpravy) {
    // Every input ends with a line holding 1, so the returned 1.0 shows that reading goes on after
    // the refusal. Note the pair "2*x" and "2x": the first is told that it depends on x, the
    // second only that it is not a number.
    const std::pair<const char*, const char*> pripady[] = {
        {"2*x\n1", "mez \"2*x\" zavisi na x; zadejte cislo nebo vyraz bez x (napr. pi/2), zadejte cislo znovu\n"},
        {"2x\n1", "zadany text \"2x\" neni cislo, zadejte cislo znovu\n"},
        {"1/0\n1", "hodnota meze \"1/0\" neni konecne cislo, zadejte cislo znovu\n"},
        {"sqrt(2\n1", "zadany text \"sqrt(2\" neni cislo ani vyraz bez x (chybi zaviraci zavorka), zadejte cislo znovu\n"},
        {"nan\n1", "zadany text \"nan\" neni cislo, zadejte cislo znovu\n"},
        {"0x10\n1", "zadany text \"0x10\" neni cislo, zadejte cislo znovu\n"},
    };
    for (const auto& [text, zprava] : pripady) {
        std::istringstream vstup(text);
        std::ostringstream vystup, chyby;
        EXPECT_EQ(nacti_mez(vstup, vystup, chyby, ""), 1.0) << text;
        EXPECT_EQ(chyby.str(), zprava) << text;
    }
}

// A function typed at the menu gets how to start the program with it; anything else
// only the line it had.
TEST(volba, funkce_v_menu_rekne_jak_ji_zadat) {
    // The first sentence names just the first word, "x^2", while the hint quotes the line up to
    // its end, "x^2 - 2", without the 1 below it. A lone "x", the constant "pi" and the unknown
    // "abc def" get no hint.
    const std::pair<const char*, const char*> pripady[] = {
        {"x^2 - 2\n1", "zadana volba \"x^2\" neni cele cislo, program konci\n"
                       "vlastni funkci zadejte pri spusteni programu: numerika --funkce \"x^2 - 2\"\n"},
        {"sin x\n", "zadana volba \"sin\" neni cele cislo, program konci\n"
                    "vlastni funkci zadejte pri spusteni programu: numerika --funkce \"sin x\"\n"},
        {"x\n", "zadana volba \"x\" neni cele cislo, program konci\n"},
        {"pi\n", "zadana volba \"pi\" neni cele cislo, program konci\n"},
        {"abc def\n", "zadana volba \"abc\" neni cele cislo, program konci\n"},
    };
    for (const auto& [text, zprava] : pripady) {
        std::istringstream vstup(text);
        std::ostringstream chyby;
        std::optional<volba_menu> v = nacti_volbu(vstup, chyby);
        ASSERT_TRUE(v) << text;
        EXPECT_EQ(v->cislo, 0) << text;
        EXPECT_EQ(chyby.str(), zprava) << text;
    }
}

TEST(mez, nekonecny_radek_ukonci_vstup) {
    // 70u << 20 is 73,400,320 zero bytes with no line end among them. The first read takes the 1,
    // and the second must report the end of input instead of a number.
    std::istringstream vstup("1 " + std::string(70u << 20, '\0'));
    std::ostringstream vystup, chyby;
    EXPECT_EQ(nacti_mez(vstup, vystup, chyby, ""), 1.0);
    EXPECT_EQ(nacti_mez(vstup, vystup, chyby, ""), std::nullopt);
}

std::string printf_cislo(const char* format, double x) {
    // Large enough for the longest value used: -1.7e308 with six decimals would need 309 digits, a
    // point, a sign and the terminator, 318 bytes in all.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, x);
    return buffer;
}

TEST(format, cisla_jako_printf) {
    // Chosen around the places where %g changes form: 0.0001 stays plain but 1e-5 becomes 1e-05,
    // and 999999.5 rounds at six digits to 1e+06. The -0.0 checks that the sign of zero is kept.
    const double pevne[] = {0,      -0.0,   8,      -0.5,    7.1415926, 1e6,      999999.5,
                            123456, 1e-5,   0.0001, 1e100,   -1e-300,   1.7e308,  4.9e-324,
                            0.02,   2.75,   1e15,   0.4375,  -0.9375,   1234567.0};
    for (double x : pevne) {
        EXPECT_EQ(cislo_g(x), printf_cislo("%g", x)) << x;
        EXPECT_EQ(cislo_pevne(x, 6), printf_cislo("%lf", x)) << x;
    }
    // A fixed seed, so a failing value comes up again on the next run of the same build.
    std::mt19937_64 nahoda(20261215);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> mantisa(-10, 10);
    for (int i = 0; i < 20000; ++i) {
        double x = mantisa(nahoda) * std::pow(10.0, exponent(nahoda));
        ASSERT_EQ(cislo_g(x), printf_cislo("%g", x)) << x;
        ASSERT_EQ(cislo_pevne(x, 6), printf_cislo("%lf", x)) << x;
    }
    EXPECT_EQ(cislo_g(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(cislo_g(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(cislo_pevne(std::numeric_limits<double>::infinity(), 6), "inf");
}

// The ends of a root's interval must read back as the very doubles, or the printed
// interval might not hold the root.
TEST(format, nejkratsi_presny_zapis) {
    struct pripad {
        double x;
        const char* text;
    };
    // The shortest text that still names the double: one digit is enough for the smallest one,
    // 5e-324, while 1.0 / 3 needs sixteen.
    const pripad pevne[] = {{2.75, "2.75"},   {3.5, "3.5"},    {0, "0"},         {-0.4375, "-0.4375"},
                            {1e22, "1e+22"},  {0.1, "0.1"},    {1.0 / 3, "0.3333333333333333"},
                            {2.9999999999417923, "2.9999999999417923"}, {4.9e-324, "5e-324"}};
    for (const pripad& c : pevne) EXPECT_EQ(cislo_presne(c.x), c.text) << c.text;
    std::mt19937_64 nahoda(20261216);
    std::uniform_int_distribution<std::uint64_t> bity;
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t b = bity(nahoda);
        double x;
        // Random bits rather than a random range, so tiny, huge, negative and subnormal values all
        // turn up.
        std::memcpy(&x, &b, sizeof x);
        // NaN never compares equal, not even to itself, so it would fail the check below;
        // infinities are left out with it.
        if (!std::isfinite(x)) continue;
        ASSERT_EQ(std::strtod(cislo_presne(x).c_str(), nullptr), x) << cislo_presne(x);
    }
}

}  // namespace
