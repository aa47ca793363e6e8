// The accurate cube root against libquadmath's 128-bit value rounded once: the fast
// path's result wherever it decides, whatever start it was given (the C library's, or
// one a few units off, as another system's may be), and the arguments with a value of
// their own. Without gtest, so that it runs under Wine too.
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "matematika.hpp"
#include "matematika_rychle_odmocnina.hpp"

namespace {

std::uint64_t bity(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

bool stejne(double a, double b) { return bity(a) == bity(b) || (a != a && b != b); }

double ocekavane(double x) { return static_cast<double>(cbrtq(x)); }

int zvlastni_argumenty(int& hodnot) {
    struct pripad {
        double x, y;
    };
    const pripad pripady[] = {
        {0.0, 0.0},
        {-0.0, -0.0},
        {HUGE_VAL, HUGE_VAL},
        {-HUGE_VAL, -HUGE_VAL},
        {8, 2},
        {-27, -3},
        {1e-300, 1e-100},
        {0.001, 0.1},
        {1e300, 1e100},
        {4.9406564584124654e-324, 1.7031839360032603e-108},
        {1.7976931348623157e308, 5.643803094122362e102},
        {2, 1.2599210498948732},
    };
    int chyb = 0;
    for (const pripad& c : pripady) {
        ++hodnot;
        const double y = presne::cbrt(c.x);
        if (!stejne(y, c.y) || !stejne(y, ocekavane(c.x))) {
            std::printf("FAIL cbrt(%.17g) = %.17g, expected %.17g\n", c.x, y, c.y);
            ++chyb;
        }
    }
    ++hodnot;
    if (!std::isnan(presne::cbrt(std::nan("")))) {
        std::printf("FAIL cbrt(nan) is a number\n");
        ++chyb;
    }
    return chyb;
}

int nahodne_argumenty(int& hodnot) {
    std::mt19937_64 n(20261219);
    std::uniform_real_distribution<double> exponent(-1074, 1024);
    int chyb = 0, rozhodnuto = 0;
    for (int i = 0; i < 300000; ++i) {
        double x = std::exp2(exponent(n)) * (n() & 1 ? -1 : 1);
        if (i % 3 == 1) x = std::nearbyint(std::fmod(std::fabs(x), 1e6)) * (x < 0 ? -1 : 1);  // whole numbers, some cubes
        if (i % 3 == 2) x = std::pow(std::nearbyint(std::fmod(std::fabs(x), 2e5)), 3);  // exact cubes
        ++hodnot;
        const double c = ocekavane(x);
        if (!stejne(presne::cbrt(x), c)) {
            std::printf("FAIL cbrt(%.17g) = %.17g, expected %.17g\n", x, presne::cbrt(x), c);
            ++chyb;
            continue;
        }
        // A start some units off decides the same double, or does not decide.
        double start = std::cbrt(std::fabs(x));
        for (int k = static_cast<int>(n() % 6); k > 0; --k) start = std::nextafter(start, n() & 1 ? HUGE_VAL : 0.0);
        const double a = std::fabs(x);
        if (a >= 0x1p-900 && a <= 0x1p900) {
            double y;
            if (presne::rychle::cbrt_kladne(a, start, y)) {
                ++rozhodnuto;
                if (!stejne(x < 0 ? -y : y, c)) {
                    std::printf("FAIL start %.17g for cbrt(%.17g) decides %.17g, expected %.17g\n", start, x, y, c);
                    ++chyb;
                }
            }
        }
    }
    std::printf("cbrt: the fast path decided %d of the starts off by a few units\n", rozhodnuto);
    return chyb;
}

}  // namespace

int main() {
    int hodnot = 0;
    int chyb = zvlastni_argumenty(hodnot) + nahodne_argumenty(hodnot);
    std::printf("%d passed, %d failed\n", hodnot - chyb, chyb);
    return chyb == 0 ? 0 : 1;
}
