// Time per call of the catalogue's sin and pow: the C library's and the accurate ones,
// over arguments spread from 1 to 1e22, the magnitudes the sessions reach.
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
}
