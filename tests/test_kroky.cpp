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

// A line longer than any row is refused as soon as it is that long, not kept in
// memory until its end.
TEST(radky_kroku, dlouhy_radek_odmitne_hned) {
    const std::string nejdelsi = radek_kroku(-DBL_MAX, -DBL_MAX);
    kontrola_kroku kontrola;
    EXPECT_TRUE(kontrola.pridej(nejdelsi + nejdelsi.substr(0, nejdelsi.size() - 1)));
    EXPECT_FALSE(kontrola.pridej(",[1" + std::string(5000, '0')));
    EXPECT_EQ(kontrola.cislo_radku(), 3);
}

}  // namespace
