// The catalogue of the six built-in functions, and what each selector falls through to.
#include <gtest/gtest.h>

#include <cmath>

#include "program.hpp"

namespace {

struct hodnota_funkce {
    int typ;
    bool integrand;  // f, else fx
    double x;
    double ocekavano;
};

const double pi = std::acos(-1.0);

const hodnota_funkce katalog[] = {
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
    for (const hodnota_funkce& h : katalog) {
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
