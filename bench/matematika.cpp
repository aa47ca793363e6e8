// Time per call of the elementary functions: the C library's and the accurate ones,
// over arguments spread from 1 to 1e22, the magnitudes the sessions reach (exp and the
// hyperbolic ones over -700..700, asin and acos over -1..1).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "matematika.hpp"

namespace {

template <typename F>
double ns_na_volani(const std::vector<double>& x, F f) {
    volatile double soucet = 0;  // keeps the calls from being optimised away
    auto zacatek = std::chrono::steady_clock::now();
    for (int opakovani = 0; opakovani < 20; ++opakovani)
        for (double v : x) soucet = soucet + f(v);
    std::chrono::duration<double, std::nano> trvani = std::chrono::steady_clock::now() - zacatek;
    return trvani.count() / (20.0 * static_cast<double>(x.size()));
}

}  // namespace

int main() {
    std::vector<double> x;
    for (int i = 0; i < 50000; ++i) x.push_back(std::pow(10.0, 22.0 * i / 50000) * (1 + 1e-9 * i));
    std::printf("sin:       C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::sin(v); }),
                ns_na_volani(x, [](double v) { return presne::sin(v); }));
    std::printf("pow(x, 2): C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::pow(v, 2.0); }),
                ns_na_volani(x, [](double v) { return presne::pow(v, 2.0); }));
    std::printf("pow(x, 3): C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::pow(v, 3.0); }),
                ns_na_volani(x, [](double v) { return presne::pow(v, 3.0); }));
    std::printf("pow(x, .3):C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::pow(v, 0.3); }),
                ns_na_volani(x, [](double v) { return presne::pow(v, 0.3); }));
    std::printf("cos:       C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::cos(v); }),
                ns_na_volani(x, [](double v) { return presne::cos(v); }));
    std::printf("tan:       C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::tan(v); }),
                ns_na_volani(x, [](double v) { return presne::tan(v); }));
    std::printf("atan:      C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::atan(v); }),
                ns_na_volani(x, [](double v) { return presne::atan(v); }));
    std::printf("ln:        C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::log(v); }),
                ns_na_volani(x, [](double v) { return presne::log(v); }));
    std::printf("log10:     C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(x, [](double v) { return std::log10(v); }),
                ns_na_volani(x, [](double v) { return presne::log10(v); }));
    std::vector<double> mezi;
    for (int i = 0; i < 50000; ++i) mezi.push_back(-700 + 1400.0 * i / 50000);
    std::printf("exp:       C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(mezi, [](double v) { return std::exp(v); }),
                ns_na_volani(mezi, [](double v) { return presne::exp(v); }));
    std::printf("sinh:      C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(mezi, [](double v) { return std::sinh(v); }),
                ns_na_volani(mezi, [](double v) { return presne::sinh(v); }));
    std::printf("cosh:      C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(mezi, [](double v) { return std::cosh(v); }),
                ns_na_volani(mezi, [](double v) { return presne::cosh(v); }));
    std::printf("tanh:      C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(mezi, [](double v) { return std::tanh(v); }),
                ns_na_volani(mezi, [](double v) { return presne::tanh(v); }));
    std::vector<double> jednotkove;
    for (int i = 0; i < 50000; ++i) jednotkove.push_back(-1 + 2.0 * i / 50000);
    std::printf("asin:      C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(jednotkove, [](double v) { return std::asin(v); }),
                ns_na_volani(jednotkove, [](double v) { return presne::asin(v); }));
    std::printf("acos:      C library %6.0f ns, accurate %6.0f ns\n",
                ns_na_volani(jednotkove, [](double v) { return std::acos(v); }),
                ns_na_volani(jednotkove, [](double v) { return presne::acos(v); }));
}
