// A hash of the accurate functions' results on many arguments, one line per function:
// built for Linux, Windows (MinGW-w64, under Wine) and the browser (Emscripten, under
// node), the three must print the same lines. See bench/shoda_funkci.sh.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "matematika.hpp"

namespace {

// Every NaN counts as one: its sign and payload are not a result.
std::uint64_t pridej(std::uint64_t h, double y) {
    if (y != y) y = std::numeric_limits<double>::quiet_NaN();
    unsigned char b[8];
    std::memcpy(b, &y, 8);
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Typical arguments, big ones and any bit pattern at all, the same on every system
// (the generator's raw integers, not its distributions, which the libraries differ in).
double argument(std::mt19937_64& n, int druh) {
    double u = static_cast<double>(n() >> 11) * 0x1p-53;
    switch (druh) {
        case 0: return (u - 0.5) * 20;
        case 1: return std::ldexp(u + 0.5, static_cast<int>(n() % 140) - 70) * (n() & 1 ? 1 : -1);
        default: {
            std::uint64_t b = n();
            double x;
            std::memcpy(&x, &b, 8);
            return x;
        }
    }
}

}  // namespace

int main() {
    struct funkce {
        const char* nazev;
        double (*f)(double, double);
    };
    const funkce funkce_tabulky[] = {
        {"sin", [](double x, double) { return presne::sin(x); }},
        {"cos", [](double x, double) { return presne::cos(x); }},
        {"tan", [](double x, double) { return presne::tan(x); }},
        {"asin", [](double x, double) { return presne::asin(x / 10); }},
        {"acos", [](double x, double) { return presne::acos(x / 10); }},
        {"atan", [](double x, double) { return presne::atan(x); }},
        {"sinh", [](double x, double) { return presne::sinh(x); }},
        {"cosh", [](double x, double) { return presne::cosh(x); }},
        {"tanh", [](double x, double) { return presne::tanh(x); }},
        {"exp", [](double x, double) { return presne::exp(x); }},
        {"log", [](double x, double) { return presne::log(std::fabs(x)); }},
        {"log10", [](double x, double) { return presne::log10(std::fabs(x)); }},
        {"x^2", [](double x, double) { return mocnina(x, 2.0); }},
        {"x^3", [](double x, double) { return mocnina(x, 3.0); }},
        {"pow", [](double x, double y) { return presne::pow(std::fabs(x), y / 4); }},
    };
    for (const funkce& f : funkce_tabulky) {
        std::mt19937_64 nahoda(42);
        std::uint64_t h = 14695981039346656037ULL;
        for (int i = 0; i < 30000; ++i) {
            int druh = i % 3;
            double x = argument(nahoda, druh), y = argument(nahoda, 0);
            h = pridej(h, f.f(x, y));
        }
        std::printf("%-6s %016llx\n", f.nazev, static_cast<unsigned long long>(h));
    }
}
