// The comparison of the root methods from one bracket: each method's root, steps,
// evaluations, final |f| and observed order of convergence, as one table in place of
// a value.
#include <cmath>

#include "cisla.hpp"
#include "derivace.hpp"
#include "newton.hpp"
#include "porovnani.hpp"
#include "puleni.hpp"
#include "regula_falsi.hpp"
#include "secny.hpp"
#include "texty_jazyka.hpp"

namespace {

// Runs four root methods on the same function and bracket and lines up their outcomes in a table.
// porovnej_koreny builds one row per method: halving is translated by hand, while the other three
// share vysledek_iterace and go through z_iterace. spust then picks the best root, prints the rows
// and adds closing messages. Failed methods keep their row, so the koren flag, not the presence of
// a row, says whether x may be used.
radek_porovnani_korene z_iterace(std::string_view metoda, const vysledek_iterace& v, double presnost) {
    radek_porovnani_korene r{metoda, id_stavu(v.konec), false, v.x, v.fx, static_cast<long long>(v.kroky.size()),
                             v.vycisleni_f, v.vycisleni_df, 0, {}};
    for (const krok_iterace& k : v.kroky) r.iterace.push_back(k.x);
    // A change of sign alone is not enough when the run stalled, cycled or used up its steps: the
    // root is then enclosed, but x has not settled on it.
    r.koren = v_presnosti(v.fx, presnost) || (v.ma_interval && v.konec != konec_iterace::uvaznuti &&
                                              v.konec != konec_iterace::nejvic_kroku && v.konec != konec_iterace::cyklus);
    r.rad = rad_konvergence(r.iterace);
    return r;
}

}  // namespace

std::vector<radek_porovnani_korene> porovnej_koreny(const funkce_x& f, double a, double b, const zadani_metody& z,
                                                    const krok_metody& krok) {
    std::vector<radek_porovnani_korene> radky;
    const pravidla_zastaveni p{z.presnost, z.sirka};
    {
        radek_porovnani_korene r{metoda_puleni.id, {}, false, 0, 0, 0, 0, 0, 0, {}};
        vysledek_puleni v = puleni(
            f, a, b, z.presnost,
            [&](double x, double y) {
                // The order of convergence needs all the iterates, so they are gathered from the
                // sink while each step is still passed on to krok.
                r.iterace.push_back(x);
                krok(x, y);
            },
            z.sirka);
        // These ids must match the ones id_stavu gives for the same endings, because spust and
        // stav_slovy compare and look up the text.
        r.stav = v.konec == konec_puleni::koren              ? "koren"
                 : v.konec == konec_puleni::stejne_znamenko  ? "stejne_znamenko"
                 : v.konec == konec_puleni::koren_v_krajnim_bode ? "koren_v_krajnim_bode"
                 : v.konec == konec_puleni::mimo_rozsah      ? "mimo_rozsah"
                 : v.konec == konec_puleni::nelze_zpresnit   ? "nelze_zpresnit"
                                                             : "skok";
        r.koren = v.konec == konec_puleni::koren || v.konec == konec_puleni::nelze_zpresnit;
        r.x = v.x, r.fx = v.fx;
        r.kroku = static_cast<long long>(r.iterace.size());
        // Two evaluations for the ends of the bracket and one per midpoint: 10 steps count as 12.
        r.vycisleni_f = 2 + r.kroku;
        r.rad = rad_konvergence(r.iterace);
        radky.push_back(std::move(r));
    }
    radky.push_back(z_iterace(metoda_regula_falsi.id, regula_falsi(f, a, b, p, krok), z.presnost));
    radky.push_back(z_iterace(metoda_secny.id, secny(f, a, b, p, krok), z.presnost));
    if (std::optional<funkce_s_derivaci> d = derivace_funkce(f)) {
        // Newton needs one start rather than two ends, so it gets the middle of the bracket: 1 and
        // 2 give 1.5.
        radky.push_back(z_iterace(metoda_newton.id, newton(*d, a + (b - a) / 2, p, krok), z.presnost));
    } else {
        // Without a derivative the method still gets a row, with nan in place of numbers, so the
        // table can say why it has no result.
        radky.push_back({metoda_newton.id, "bez_derivace", false, std::nan(""), std::nan(""), 0, 0, 0, std::nan(""), {}});
    }
    return radky;
}

namespace {

const text& nazev_metody(std::string_view id) {
    for (const metoda* m : {&metoda_puleni, &metoda_regula_falsi, &metoda_secny, &metoda_newton})
        if (m->id == id) return *m->nazev;
    return *metoda_newton.nazev;
}

const text& ocekavany_rad(std::string_view id) {
    if (id == metoda_puleni.id) return texty::porovnani_rad_puleni;
    if (id == metoda_regula_falsi.id) return texty::porovnani_rad_regula_falsi;
    if (id == metoda_secny.id) return texty::porovnani_rad_secny;
    return texty::porovnani_rad_newton;
}

// The sentence is found by a key built from the status id. An id without a text is shown as it
// stands instead of being dropped.
veta stav_slovy(std::string_view stav) {
    const text* t = texty::najdi("porovnani_stav_" + std::string(stav));
    return t ? vypln(*t) : std::string(stav);
}

vysledek_metody spust(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    const double a = z.body[0], b = z.body[1];
    std::vector<radek_porovnani_korene> radky = porovnej_koreny(f, a, b, z, krok);
    // radky must not change from here on, since nejlepsi points into it.
    vysledek_metody r;
    // The result: the root with the smallest |f| of those the methods found.
    const radek_porovnani_korene* nejlepsi = nullptr;
    for (const radek_porovnani_korene& m : radky)
        if (m.koren && (!nejlepsi || std::fabs(m.fx) < std::fabs(nejlepsi->fx))) nejlepsi = &m;
    // With no root found the value is nan, the status says so and the closing sentence is left
    // out; the table is still shown.
    r.hodnota = nejlepsi ? nejlepsi->x : std::nan("");
    r.konec_a = a;
    r.konec_b = b;
    r.stav = nejlepsi ? "porovnano" : "bez_korene";
    r.vypis = vypis_vysledku::veta;
    std::string tabulka = vypln(texty::porovnani_kor_zahlavi, {{"a", cislo_g(a)}, {"b", cislo_g(b)},
                                                               {"x0", cislo_g(a + (b - a) / 2)}});
    bool chybi_rad = false;
    for (const radek_porovnani_korene& m : radky) {
        const std::string nazev = vypln(nazev_metody(m.metoda));
        // These rows have no iterates to report. Leaving the loop body early also keeps their nan
        // order from setting chybi_rad, which is meant for runs that took too few usable steps.
        if (m.stav == "bez_derivace" || m.stav == "stejne_znamenko") {
            tabulka += "\n" + vypln(texty::porovnani_kor_bez_vysledku, {{"metoda", nazev}, {"stav", stav_slovy(m.stav)}});
            continue;
        }
        // Remembered across the rows so that the explanation appears once, after the table,
        // however many orders are missing.
        chybi_rad = chybi_rad || std::isnan(m.rad);
        tabulka += "\n" + vypln(texty::porovnani_kor_radek, m.kroku,
                                {{"metoda", nazev}, {"x", cislo_presne(m.x)}, {"r", cislo_odhadu(std::fabs(m.fx))},
                                 {"f", std::to_string(m.vycisleni_f)}, {"df", std::to_string(m.vycisleni_df)},
                                 {"p", std::isnan(m.rad) ? vypln(texty::porovnani_kor_rad_neurcity) : cislo_pevne(m.rad, 2)},
                                 {"ocekavany", vypln(ocekavany_rad(m.metoda))}, {"stav", stav_slovy(m.stav)}});
    }
    r.misto_hodnoty = tabulka;
    if (nejlepsi)
        r.zpravy.push_back(vypln(texty::porovnani_kor_zaver, {{"x", cislo_presne(nejlepsi->x)},
                                                              {"metoda", vypln(nazev_metody(nejlepsi->metoda))}}));
    if (chybi_rad) r.zpravy.push_back(vypln(texty::porovnani_kor_malo_kroku));
    return r;
}

}  // namespace

const metoda metoda_porovnani_korene{"porovnani_korene", druh_metody::koren, &texty::porovnani_korene_nazev,
                                     {&texty::vyzva_x1, &texty::vyzva_x2, nullptr}, &texty::puleni_vysledek, spust};
