// The problem record: the catalogue's evaluators, the computations with their step data
// file, and the run's record of the last one.
#include "program.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "cisla.hpp"
#include "graf.hpp"
#include "iterace.hpp"
#include "kroky.hpp"
#include "prubeh.hpp"
#include "texty_jazyka.hpp"

program::program() : program(vestaveny_katalog()) {}

program::program(const katalog& funkce) : katalog_(&funkce) {}

void program::zadej(double a_, double b_, int typ_) {
    a = a_;
    b = b_;
    typ = typ_;
    zadany_typ_ = typ_;
    integrand_ = &katalog_->funkce(druh_ulohy::integrace, typ_);
    funkce_korene_ = &katalog_->funkce(druh_ulohy::koren, typ_);
}

const radek_menu& program::funkce(druh_ulohy druh) const {
    const radek_menu* radek = druh == druh_ulohy::integrace ? integrand_ : funkce_korene_;
    // typ set by hand after zadej still decides.
    if (radek && zadany_typ_ == typ) return *radek;
    return katalog_->funkce(druh, typ);
}

double program::f(double x) const { return funkce(druh_ulohy::integrace).funkce->hodnota(x); }

double program::fx(double x) const { return funkce(druh_ulohy::koren).funkce->hodnota(x); }

namespace {

void krok_konzole(std::ostream& vystup, double x) {
    vystup << vypln(texty::puleni_krok, {{"x", cislo_g(x)}}) << std::endl;
}

// The trace's line of x, with f'(x) where the method gave it, and whether it was the
// same as the line before.
bool krok_konzole(std::ostream& vystup, double x, double df, int cislic, std::string& predchozi) {
    std::string radek = std::isnan(df) ? vypln(texty::puleni_krok, {{"x", cislo_g(x, cislic)}})
                                       : vypln(texty::newton_krok_stopa, {{"x", cislo_g(x, cislic)}, {"df", cislo_g(df, cislic)}});
    vystup << radek << std::endl;
    const bool stejny = radek == predchozi;
    predchozi = std::move(radek);
    return stejny;
}

// What a computation's work will be before it starts: its units (an integral's panels,
// a root search's steps at most) and the seconds one unit takes, so that work of more
// than a few seconds is told first.
struct odhad_prace {
    std::uint64_t jednotek;
    double cena;
};

// How many evaluations of f the method makes: its run on a cheap function with no
// trouble in it, whose values are never looked at.
struct vycisleni_metody {
    std::uint64_t vycisleni = 0;
    std::uint64_t kroku = 0;
};
vycisleni_metody vyzkousej(const metoda& postup, const zadani_metody& zadani, double koren) {
    vycisleni_metody n;
    const funkce_x zkusebni = [&n, koren](double x) {
        ++n.vycisleni;
        return x - koren;
    };
    postup.spust(zkusebni, zadani, [&n](double, double) { ++n.kroku; });
    return n;
}

// The most steps a root search can take: halving the interval until its ends are
// neighbouring doubles, down to the smallest where it holds 0; an iterative method
// stops after its own count.
std::uint64_t nejvic_kroku_korene(double a, double b) {
    const bool pres_nulu = !(a > 0 && b > 0) && !(a < 0 && b < 0);
    const double mezera = pres_nulu ? std::numeric_limits<double>::denorm_min()
                                    : std::nextafter(std::fmin(std::fabs(a), std::fabs(b)), HUGE_VAL) -
                                          std::fmin(std::fabs(a), std::fabs(b));
    const int puleni = kroku_pro_sirku(a, b, mezera);
    return static_cast<std::uint64_t>(std::max(puleni, nejvic_kroku_iterace));
}

odhad_prace odhadni(const metoda& postup, const funkce_x& f, const zadani_metody& zadani, bool koren) {
    const double a = zadani.body[0], b = zadani.body[1];
    // One evaluation of f, timed at points spread over the interval: what it costs may
    // depend on x.
    int i = 0;
    const double cena_vycisleni = prubeh::zmer_cenu([&] {
        const double t = std::fmod(++i * 0.6180339887498949, 1.0);
        volatile double y = f(a * (1 - t) + b * t);
        (void)y;
    });
    if (!std::isfinite(a) || !std::isfinite(b)) return {0, 0};
    const double uvnitr = a + (b - a) / 3;
    if (koren) {
        // Its evaluations per step, from a search that goes as far as doubles allow.
        zadani_metody az_do_konce = zadani;
        az_do_konce.presnost = 0;
        az_do_konce.sirka = 0;
        vycisleni_metody n = vyzkousej(postup, az_do_konce, uvnitr);
        const double na_krok = static_cast<double>(n.vycisleni) / static_cast<double>(std::max<std::uint64_t>(n.kroku, 1));
        return {nejvic_kroku_korene(a, b), na_krok * cena_vycisleni};
    }
    const int panelu = std::max(zadani.panelu, 0);
    const double na_dilek = vycisleni_integrace(postup, zadani) / std::max(panelu, 1);
    return {static_cast<std::uint64_t>(panelu), na_dilek * cena_vycisleni};
}

}  // namespace

double vycisleni_integrace(const metoda& postup, const zadani_metody& zadani) {
    const double a = zadani.body[0], b = zadani.body[1];
    const double uvnitr = a + (b - a) / 3;
    auto vycisleni = [&](int panelu) {
        zadani_metody z = zadani;
        z.panelu = panelu;
        return static_cast<double>(vyzkousej(postup, z, uvnitr).vycisleni);
    };
    // A run of this many panels on the cheap function takes a millisecond or two; the
    // count per panel depends on how many there are (few panels are checked on more,
    // many on a sample), so it is counted, not taken from one or two panels.
    constexpr int primo = 131072;
    const int panelu = std::max(zadani.panelu, 0);
    if (panelu <= primo) return vycisleni(panelu);
    // Beyond, the count grows as the panels do: two runs with the same remainder by 4,
    // which the checks depend on, tell how fast.
    const int zbytek = panelu % 4;
    const double mensi = vycisleni(primo / 2 + zbytek), vetsi = vycisleni(primo + zbytek);
    return vetsi + (vetsi - mensi) / (primo / 2) * (static_cast<double>(panelu) - (primo + zbytek));
}

vysledek_integrace program::integrace_s(std::ostream& chyby, int panelu) {
    zaznam_.reset();
    soubor_kroku kroky(chyby);
    vysledek_integrace v = simpson(funkce(druh_ulohy::integrace).funkce->hodnota, a, b, panelu,
                                   [&kroky](double x, double y) { kroky.zapis(x, y); });
    a = v.konec;
    kroky.zavri();
    return v;
}

vysledek_puleni program::program_intervalu(std::ostream& vystup, std::ostream& chyby, double tolerance) {
    presnost = tolerance;
    zaznam_.reset();
    soubor_kroku kroky(chyby);
    vysledek_puleni v = puleni(funkce(druh_ulohy::koren).funkce->hodnota, a, b, presnost, [&](double m, double r) {
        krok_konzole(vystup, m);
        kroky.zapis(m, r);
    });
    a = v.a;
    b = v.b;
    kroky.zavri();
    return v;
}

vysledek_metody program::vypocti(const radek_menu& radek, const zadani_metody& zadani, std::ostream& vystup,
                                 std::ostream& chyby, int cislic) {
    const bool koren = radek.druh == druh_ulohy::koren;
    if (koren) presnost = zadani.presnost;
    soubor_kroku kroky(chyby);
    long long kroku = 0;
    std::string predchozi_radek;
    double predchozi_x = std::nan(""), opakovane_x = 0;
    long long opakovanych = 0;
    // Work of more than a few seconds says so first; at a terminal it shows how far it is.
    const odhad_prace odhad = odhadni(*radek.postup, radek.funkce->hodnota, zadani, koren);
    prubeh prace(chyby, prubeh_na_terminalu_, odhad.jednotek, odhad.cena,
                 koren ? prubeh::prace::kroky : prubeh::prace::dilky);
    krok_metody krok;
    zadani_metody zadani_kroku = zadani;
    double df_kroku = std::nan("");
    if (koren) {
        zadani_kroku.derivace_kroku = [&](double df) { df_kroku = df; };
        krok = [&](double x, double y) {
            // Only an x that did change: more digits cannot tell the same x apart.
            if (krok_konzole(vystup, x, df_kroku, cislic, predchozi_radek) && x != predchozi_x && opakovanych++ == 0)
                opakovane_x = x;
            df_kroku = std::nan("");
            predchozi_x = x;
            kroky.zapis(x, y);
            ++kroku;
            prace.tik();
        };
    } else {
        krok = [&](double x, double y) {
            kroky.zapis(x, y);
            ++kroku;
            prace.tik();
        };
    }
    vysledek_metody v = radek.postup->spust(radek.funkce->hodnota, zadani_kroku, krok);
    prace.skonci();
    a = v.konec_a;
    b = v.konec_b;
    if (opakovanych > 0 && cislic < 17)
        v.zpravy.push_back(vypln(texty::konzole_stejne_kroky, opakovanych,
                                 {{"x", cislo_g(opakovane_x, cislic)}, {"vic", std::to_string(std::min(cislic + 6, 17))}}));

    zaznam_vypoctu z;
    z.metoda = radek.postup->id;
    z.druh = koren ? "koren" : "integrace";
    z.volba = radek.volba;
    z.funkce = radek.funkce->vzorec;
    z.jmeno = radek.funkce->jmeno;
    z.vlastni = radek.funkce->vlastni;
    z.a = zadani.body[0];
    z.b = zadani.body[1];
    z.panelu = zadani.panelu;
    z.presnost = zadani.presnost;
    z.vysledek = v.hodnota;
    z.vysledek_text = v.vypis == vypis_vysledku::hodnota ? cislo_g(v.hodnota, cislic)
                      : v.vypis == vypis_vysledku::veta  ? v.misto_hodnoty
                                                         : std::string();
    z.stav = v.stav;
    z.odhad_chyby = v.odhad_chyby;
    z.konec_a = v.konec_a;
    z.konec_b = v.konec_b;
    z.kroku = kroku;
    // The file as it was put in place: choice 7 compares it with what it then finds.
    if (kroky.zavri()) z.soubor = otisk_zapsaneho(soubor_kroku_jmeno, kroky.velikost(), kroky.otisk());
    zaznam_ = std::move(z);
    return v;
}

void program::sestava(std::ostream& chyby) const {
    sestav_graf(chyby, zaznam_ ? &*zaznam_ : nullptr, katalog_->seznam_vypoctu());
}
