// The user's own function against the built-in one with the same formula: time per
// evaluation, and per whole Simpson and halving computation as a session runs them,
// for each of the six menu formulas compiled as expressions. With arguments
// "sezeni vestavena|vlastni N" it runs N computations of a session in-process (the six
// in turn, each step formatted as a step row), for timing the two whole processes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cisla.hpp"

#include "katalog.hpp"
#include "puleni.hpp"
#include "vyraz.hpp"

namespace {

template <typename F>
double ns(F&& f, int opakovani) {
    auto zacatek = std::chrono::steady_clock::now();
    for (int i = 0; i < opakovani; ++i) f();
    std::chrono::duration<double, std::nano> trvani = std::chrono::steady_clock::now() - zacatek;
    return trvani.count() / opakovani;
}

// The median of a few rounds, so that one slow round does not decide.
template <typename F>
double median_ns(F&& f, int opakovani) {
    double t[5];
    for (double& v : t) v = ns(f, opakovani);
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (t[j] < t[i]) std::swap(t[i], t[j]);
    return t[2];
}

// The computations of bench/relace.sh, on the built-in functions or on their formulas.
int sezeni(bool vlastni, int pocet) {
    struct vypocet {
        int volba;
        double a, b;
    };
    const vypocet vypocty[] = {{1, 0, 3.14159265358979}, {2, 0, 2}, {3, -1, 2}, {4, -1, 1}, {5, 2, 5}, {6, -3, 0}};
    funkce_x funkce[6];
    for (int i = 0; i < 6; ++i) {
        const funkce_katalogu& f = *funkce_volby(i + 1);
        preklad_vyrazu p = preloz_vyraz(f.vzorec);
        if (!p.funkce) return 1;
        funkce[i] = vlastni ? funkce_x(*p.funkce) : funkce_x(f.hodnota);
    }
    std::string radky;
    const krok_metody krok = [&](double x, double y) { radky.append(cislo_pevne(x, 6)).append(cislo_pevne(y, 6)); };
    double soucet = 0;
    for (int n = 0; n < pocet; ++n) {
        const vypocet& v = vypocty[n % 6];
        radky.clear();
        if (v.volba <= 3) {
            soucet += simpson(funkce[v.volba - 1], v.a, v.b, vychozi_panelu, krok).integral;
        } else {
            soucet += puleni(funkce[v.volba - 1], v.a, v.b, vychozi_presnost, krok).x;
        }
    }
    std::printf("%.17g\n", soucet);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "sezeni") == 0)
        return sezeni(std::strcmp(argv[2], "vlastni") == 0, std::atoi(argv[3]));
    const krok_metody bez_kroku = [](double, double) {};
    std::printf("%-16s %12s %12s %6s   %14s %14s %6s\n", "formula", "built-in ns", "own ns", "ratio",
                "method us", "own method us", "ratio");
    for (int volba = 1; volba <= 6; ++volba) {
        const funkce_katalogu& f = *funkce_volby(volba);
        preklad_vyrazu p = preloz_vyraz(f.vzorec);
        if (!p.funkce) return 1;
        // Both through the methods' own function type, as a session calls them.
        funkce_x vestavena = f.hodnota, vlastni = *p.funkce;
        volatile double soucet = 0;
        double x = 0.1;
        auto vyhodnot = [&](const funkce_x& g) {
            return [&] {
                soucet = soucet + g(x);
                x = x < 1e6 ? x * 1.001 : 0.1;
            };
        };
        double a = median_ns(vyhodnot(vestavena), 1000000), b = median_ns(vyhodnot(vlastni), 1000000);
        // The computations of a session: Simpson with 100 panels, or a halving to 1e-9.
        auto metoda = [&](const funkce_x& g) {
            return [&] {
                if (f.druh == druh_ulohy::integrace) {
                    soucet = soucet + simpson(g, 0, 2, vychozi_panelu, bez_kroku).integral;
                } else {
                    soucet = soucet + puleni(g, -3, 2.5, 1e-9, bez_kroku).x;
                }
            };
        };
        double c = median_ns(metoda(vestavena), 2000) / 1000, d = median_ns(metoda(vlastni), 2000) / 1000;
        std::printf("%-16s %12.1f %12.1f %6.2f   %14.2f %14.2f %6.2f\n", std::string(f.vzorec).c_str(), a, b, b / a,
                    c, d, d / c);
    }
}
