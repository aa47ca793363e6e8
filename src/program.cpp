// The problem record: the catalogue's evaluators, the computations with their step data
// file, and the run's record of the last one.
#include "program.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "cisla.hpp"
#include "graf.hpp"
#include "kroky.hpp"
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

}  // namespace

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
        };
    } else {
        krok = [&](double x, double y) {
            kroky.zapis(x, y);
            ++kroku;
        };
    }
    vysledek_metody v = radek.postup->spust(radek.funkce->hodnota, zadani_kroku, krok);
    a = v.konec_a;
    b = v.konec_b;
    if (opakovanych > 0 && cislic < 17)
        v.zpravy.push_back(vypln(texty::konzole_stejne_kroky, opakovanych,
                                 {{"x", cislo_g(opakovane_x, cislic)}, {"cislic", std::to_string(cislic)},
                                  {"vic", std::to_string(std::min(cislic + 6, 17))}}));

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
