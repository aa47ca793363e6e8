// The step rows: the grammar takes exactly what the writer writes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kroky.hpp"
#include "pomocne.hpp"

namespace {

struct radek_korpusu {
    int cislo;  // of the line in the file
    bool dobry;
    std::string radek;
};

// tests/kroky/radky.txt, which the chart page's tests read too.
std::vector<radek_korpusu> korpus() {
    std::ifstream soubor(NUMERIKA_RADKY_KROKU, std::ios::binary);
    std::vector<radek_korpusu> radky;
    std::string radek;
    for (int cislo = 1; std::getline(soubor, radek); ++cislo) {
        if (radek.empty() || radek[0] == '#') continue;
        radky.push_back({cislo, radek.rfind("+ ", 0) == 0, radek.substr(2)});
        EXPECT_TRUE(radek.rfind("+ ", 0) == 0 || radek.rfind("- ", 0) == 0) << "line " << cislo;
    }
    return radky;
}

// Each row alone, and after a good row, where its line begins with the bracket
// that closes the row before.
TEST(radky_kroku, korpus_dobrych_a_spatnych) {
    std::vector<radek_korpusu> radky = korpus();
    ASSERT_GT(radky.size(), 20u);
    for (const radek_korpusu& r : radky) {
        EXPECT_EQ(jsou_radky_kroku(r.radek + "\n]"), r.dobry) << "line " << r.cislo << ": " << r.radek;
        EXPECT_EQ(jsou_radky_kroku(radek_kroku(1, 2) + r.radek + "\n]"), r.dobry)
            << "line " << r.cislo << " as the second row";
    }
}

std::string printf_f(double x) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", desetinna_mista_kroku, x);
    return buffer;
}

TEST(radky_kroku, zapsane_projdou_kontrolou) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct pripad {
        double x;
        const char* text;  // nullptr: as printf writes it with the rows' decimals
    };
    const pripad pripady[] = {
        {0, nullptr},       {-0.0, nullptr},   {-4e-7, nullptr},      {2.75, nullptr},
        {5e-7, nullptr},    {DBL_MAX, nullptr}, {-DBL_MAX, nullptr}, {DBL_TRUE_MIN, nullptr},
        {1e22, nullptr},    {inf, "inf"},      {-inf, "-inf"},        {nan, "nan"},
        {-nan, "-nan"},
    };
    for (const pripad& c : pripady) {
        EXPECT_EQ(cislo_kroku(c.x), c.text ? c.text : printf_f(c.x)) << c.x;
        EXPECT_TRUE(jsou_radky_kroku(radek_kroku(c.x, c.x))) << c.x;
    }
    // Any bit pattern at all.
    std::mt19937_64 nahoda(23);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bity[2] = {nahoda(), nahoda() >> (i % 64)};
        double x, y;
        std::memcpy(&x, &bity[0], sizeof x);
        std::memcpy(&y, &bity[1], sizeof y);
        if (std::isfinite(x)) {
            ASSERT_EQ(cislo_kroku(x), printf_f(x));
        }
        ASSERT_TRUE(jsou_radky_kroku(radek_kroku(x, y) + radek_kroku(y, x))) << radek_kroku(x, y);
    }
}

// The numbers rows mostly hold (below about 9.2e12) take a short way of the writer's
// own: its digits are printf's, at the bound, at exact ties of the last decimal
// (k / 2^7 has seven decimals, rounded to the even sixth), next to them, near 0 and
// at every scale.
TEST(radky_kroku, kratka_cesta_jako_printf) {
    std::vector<double> cisla = {0.0000005,        0.0000015,         0.0078125,           -0.0078125,
                                 0.9999995,        9.9999995,         999999.9999995,      0.5,
                                 1e-7,             4.9999999999e-7,   DBL_TRUE_MIN,        DBL_MIN,
                                 9223372036854.0,  9223372036854.775, 9223372036854.7754,  -9223372036854.7754,
                                 8796093022208.0,  123456789012.5,    4503599627370495.5 / 1024};
    const double mez = 9223372036854775808.0 / 1e6;
    for (double x : {mez, -mez}) cisla.insert(cisla.end(), {x, std::nextafter(x, 0.0), std::nextafter(std::nextafter(x, 0.0), 0.0)});
    for (int k = -2000; k <= 2000; ++k) {
        double tie = k / 128.0 + 1e6 * k;
        cisla.insert(cisla.end(), {k / 128.0, tie, std::nextafter(tie, HUGE_VAL), std::nextafter(tie, -HUGE_VAL)});
    }
    std::mt19937_64 nahoda(41);
    for (int i = 0; i < 200000; ++i) {
        double x = std::ldexp(static_cast<double>(nahoda() >> 11) * 0x1p-53, static_cast<int>(nahoda() % 100) - 56);
        double tie = (static_cast<double>(nahoda() % 20000000) + 0.5) * 1e-6;
        cisla.insert(cisla.end(), {i % 2 ? -x : x, tie, std::nextafter(tie, HUGE_VAL), std::nextafter(tie, 0.0)});
    }
    for (double x : cisla) ASSERT_EQ(cislo_kroku(x), printf_f(x)) << std::hexfloat << x;
}

// A line longer than any row is refused as soon as it is that long, not kept in
// memory until its end.
TEST(radky_kroku, dlouhy_radek_odmitne_hned) {
    const std::string nejdelsi = radek_kroku(-DBL_MAX, -DBL_MAX);
    kontrola_kroku kontrola;
    EXPECT_TRUE(kontrola.pridej(nejdelsi + nejdelsi.substr(0, nejdelsi.size() - 1)));
    EXPECT_FALSE(kontrola.pridej(",[1" + std::string(5000, '0')));
    EXPECT_EQ(kontrola.cislo_radku(), 3);
}

// The chart join reads the step file in pieces of any size: the verdict and the line
// named must not depend on where the pieces end.
TEST(radky_kroku, kontrola_po_kusech) {
    std::string dobre;
    for (int i = 0; i < 300; ++i) dobre += radek_kroku(i * 0.37, -i * 1e5);
    struct pripad {
        const char* nazev;
        std::string text;
        bool dobry;
        long long radek;  // the line named
    };
    const pripad pripady[] = {
        {"rows", dobre, true, 301},
        {"rows in Windows line ends", radek_kroku(1, 2).insert(radek_kroku(1, 2).size() - 2, "\r") + "\r\n", true, 3},
        {"a bad row inside", dobre.substr(0, 200) + "x" + dobre.substr(200), false, 0},
        {"a line too long", dobre + ",[1" + std::string(3000, '0'), false, 301},
        {"text after the editor's newline", dobre + "\n\n", false, 302},
        {"an unfinished row at the end", dobre + ",[3.0", false, 301},
    };
    for (const pripad& c : pripady) {
        std::vector<std::size_t> velikosti = {1, 2, 3, 7, 64, 4096, c.text.size()};
        kontrola_kroku cela;
        bool dobry_cely = cela.pridej(c.text) && cela.konec();
        EXPECT_EQ(dobry_cely, c.dobry) << c.nazev;
        if (c.radek) {
            EXPECT_EQ(cela.cislo_radku(), c.radek) << c.nazev;
        }
        for (std::size_t velikost : velikosti) {
            kontrola_kroku kontrola;
            bool dobry = true;
            for (std::size_t i = 0; i < c.text.size() && dobry; i += velikost)
                dobry = kontrola.pridej(std::string_view(c.text).substr(i, velikost));
            dobry = dobry && kontrola.konec();
            EXPECT_EQ(dobry, c.dobry) << c.nazev << " in pieces of " << velikost;
            EXPECT_EQ(kontrola.cislo_radku(), cela.cislo_radku()) << c.nazev << " in pieces of " << velikost;
        }
    }
}

std::uint64_t hash_celku(std::string_view bajty) {
    hash_bajtu h;
    h.pridej(bajty);
    return h.hodnota();
}

using soubor_kroku_na_disku = v_ciste_slozce;

// The file holds the rows as the row writer makes them, over several blocks of the
// buffer, and the hash and size the writer reports are those of the file's bytes.
TEST_F(soubor_kroku_na_disku, radky_otisk_a_velikost) {
    std::ostringstream chyby;
    std::string ocekavane;
    {
        soubor_kroku kroky(chyby);
        EXPECT_EQ(kroky.velikost(), 0u);
        EXPECT_EQ(kroky.otisk(), hash_celku(""));
        std::mt19937_64 nahoda(3);
        for (int i = 0; i < 120000; ++i) {
            double x = i * 1e-3, y = static_cast<double>(nahoda() % 1000000) * (i % 3 ? 1e-4 : -1e9);
            if (i == 777) y = std::numeric_limits<double>::infinity();
            kroky.zapis(x, y);
            ocekavane += radek_kroku(x, y);
        }
        kroky.zavri();
        std::string soubor = precti(soubor_kroku_jmeno);
        ASSERT_GT(soubor.size(), std::size_t{2} << 20);
        EXPECT_EQ(soubor, ocekavane);
        EXPECT_EQ(kroky.velikost(), soubor.size());
        EXPECT_EQ(kroky.otisk(), hash_celku(soubor));
    }
    EXPECT_EQ(chyby.str(), "");
}

}  // namespace
