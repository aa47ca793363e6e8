// The comparison of the integration rules: each on N, 2N, 4N and 8N panels, with the
// observed order, as one table in place of a value.
#include <cmath>
#include <limits>

#include "cisla.hpp"
#include "porovnani.hpp"
#include "pravidla.hpp"
#include "simpson.hpp"
#include "texty_jazyka.hpp"

// Runs three integration rules on doubling panel counts and sets their results out in one table
// with the order of accuracy they show. spust limits the panel count, porovnej_integraci computes
// a row per rule, and spust then passes neighbouring results with a rounding bound to
// pozorovany_rad. The finest result of the last row also becomes the value of the whole
// comparison.
double pozorovany_rad(double i_n, double i_2n, double i_4n, double zaokrouhleni) {
    const double d1 = std::fabs(i_n - i_2n), d2 = std::fabs(i_2n - i_4n);
    // Differences within a few rounding bounds are noise, and so is their ratio.
    if (!(d2 > 4 * zaokrouhleni) || !(d1 > 4 * zaokrouhleni)) return std::nan("");
    // An error falling as h^p makes the differences shrink by 2^p at each doubling: 0.04 and then
    // 0.01 give log2(4) = 2.
    return std::log2(d1 / d2);
}

// The rows come out as trapezoid, midpoint, Simpson, and spust relies on Simpson being last. The
// caller must make sure that 8 * panelu fits in an int.
std::vector<radek_porovnani_integrace> porovnej_integraci(const funkce_x& f, double a, double b, int panelu,
                                                          const krok_metody& krok) {
    std::vector<radek_porovnani_integrace> radky;
    // Swallows the rules' own panel steps, so that krok receives just the finished results.
    const krok_metody nic = [](double, double) {};
    // spocti runs one rule on n panels and writes the value, evaluation count and magnitude
    // straight into the row through references.
    auto pridej = [&](std::string_view id, int rad, auto spocti) {
        radek_porovnani_integrace r{id, rad, {}, {}, {}};
        for (int i = 0; i < 4; ++i) {
            const int n = panelu << i;
            spocti(n, r.hodnoty[i], r.vycisleni[i], r.velikost[i]);
            // One row per result: the evaluations it needed and the value.
            krok(static_cast<double>(r.vycisleni[i]), r.hodnoty[i]);
        }
        radky.push_back(r);
    };
    for (pravidlo p : {&lichobezniky, &obdelniky}) {
        // Both rules share the signature pravidlo and the order 2, so the pointer alone tells
        // which id the row gets.
        pridej(p == &lichobezniky ? metoda_lichobezniky.id : metoda_obdelniky.id, 2,
               [&](int n, double& hodnota, long long& vycisleni, double& velikost) {
                   vysledek_pravidla v = p(f, a, b, n, nic);
                   hodnota = v.integral, vycisleni = v.vycisleni, velikost = v.velikost;
               });
    }
    pridej(metoda_simpson.id, 4, [&](int n, double& hodnota, long long& vycisleni, double& velikost) {
        vysledek_integrace v = simpson(f, a, b, n, nic);
        // The rule needs the ends and midpoints of its panels, shared ends once.
        hodnota = v.integral, vycisleni = 2LL * n + 1, velikost = v.velikost;
    });
    return radky;
}

namespace {

// Any id other than the first two yields Simpson's name, so a further rule needs its own test
// here.
const text& nazev_metody(std::string_view id) {
    if (id == metoda_lichobezniky.id) return *metoda_lichobezniky.nazev;
    if (id == metoda_obdelniky.id) return *metoda_obdelniky.nazev;
    return *metoda_simpson.nazev;
}

std::string rad_textem(double p) { return std::isnan(p) ? vypln(texty::porovnani_rad_neurcity) : cislo_pevne(p, 2); }

vysledek_metody spust(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    const double a = z.body[0], b = z.body[1];
    // 8N panels must still be a count of int.
    const int panelu = z.panelu > std::numeric_limits<int>::max() / 8 ? std::numeric_limits<int>::max() / 8 : z.panelu;
    std::vector<radek_porovnani_integrace> radky = porovnej_integraci(f, a, b, panelu, krok);
    // Simpson's row; its entry 3 is the result on 8N panels.
    const radek_porovnani_integrace& nejpresnejsi = radky.back();
    vysledek_metody r;
    r.hodnota = nejpresnejsi.hodnoty[3];
    r.konec_a = a;
    r.konec_b = b;
    // Only this one value decides the status; the other results may be infinite or nan and still
    // stand in the table.
    r.stav = std::isfinite(r.hodnota) ? "porovnano" : "nekonecny";
    r.vypis = vypis_vysledku::veta;
    std::string tabulka = vypln(texty::porovnani_int_zahlavi, {{"a", cislo_g(a)}, {"b", cislo_g(b)}});
    for (const radek_porovnani_integrace& m : radky) {
        tabulka += "\n" + vypln(texty::porovnani_int_metoda, {{"metoda", vypln(nazev_metody(m.metoda))},
                                                              {"rad", std::to_string(m.rad)}});
        for (int i = 0; i < 4; ++i)
            tabulka += "\n" + vypln(texty::porovnani_int_radek, panelu << i,
                                    {{"hodnota", cislo_presne(m.hodnoty[i])}, {"v", std::to_string(m.vycisleni[i])}});
        double p[2];
        for (int i = 0; i < 2; ++i) {
            // The bound grows with the number of panels added up and is taken from the finest of
            // the three results: 4N panels for i = 0, 8N for i = 1.
            const double zaokrouhleni = m.velikost[i + 2] * std::numeric_limits<double>::epsilon() * (panelu << (i + 2));
            // Four results give two overlapping triples, N to 4N and 2N to 8N. Two similar orders
            // suggest that the error has settled into its expected decline.
            p[i] = pozorovany_rad(m.hodnoty[i], m.hodnoty[i + 1], m.hodnoty[i + 2], zaokrouhleni);
        }
        tabulka += "\n" + vypln(texty::porovnani_int_rad, {{"p1", rad_textem(p[0])}, {"p2", rad_textem(p[1])},
                                                           {"n1", std::to_string(panelu)}, {"n2", std::to_string(panelu * 2)},
                                                           {"n3", std::to_string(panelu * 4)}, {"n4", std::to_string(panelu * 8)}});
    }
    r.misto_hodnoty = tabulka;
    r.zpravy.push_back(vypln(texty::porovnani_int_zaver, panelu * 8, {{"hodnota", cislo_presne(r.hodnota)}}));
    return r;
}

}  // namespace

const metoda metoda_porovnani_integrace{"porovnani_integrace", druh_metody::integrace, &texty::porovnani_integrace_nazev,
                                        {&texty::vyzva_dolni_mez, &texty::vyzva_horni_mez, nullptr},
                                        &texty::integral_je, spust};
