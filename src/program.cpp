// The problem record: the catalogue's evaluators and the two computations with their
// step data file.
#include "program.hpp"

#include <ostream>
#include <string_view>

#include "cisla.hpp"
#include "graf.hpp"
#include "kroky.hpp"

namespace {

constexpr std::string_view text_krok = "jednotlive kroky--> x = ";

}  // namespace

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

const funkce_katalogu& program::funkce(druh_ulohy druh) const {
    const funkce_katalogu* radek = druh == druh_ulohy::integrace ? integrand_ : funkce_korene_;
    // typ set by hand after zadej still decides.
    if (radek && zadany_typ_ == typ) return *radek;
    return katalog_->funkce(druh, typ);
}

double program::f(double x) const { return funkce(druh_ulohy::integrace).hodnota(x); }

double program::fx(double x) const { return funkce(druh_ulohy::koren).hodnota(x); }

vysledek_integrace program::integrace_s(std::ostream& chyby, int panelu) {
    soubor_kroku kroky(chyby);
    vysledek_integrace v = simpson(funkce(druh_ulohy::integrace).hodnota, a, b, panelu,
                                   [&kroky](double x, double y) { kroky.zapis(x, y); });
    a = v.konec;
    kroky.zavri();
    return v;
}

vysledek_puleni program::program_intervalu(std::ostream& vystup, std::ostream& chyby, double tolerance) {
    presnost = tolerance;
    soubor_kroku kroky(chyby);
    vysledek_puleni v = puleni(funkce(druh_ulohy::koren).hodnota, a, b, presnost,
                               [&](double m, double r) {
                                   vystup << text_krok << cislo_g(m) << std::endl;
                                   kroky.zapis(m, r);
                               });
    a = v.a;
    b = v.b;
    kroky.zavri();
    return v;
}

void program::sestava(std::ostream& chyby) const { sestav_graf(chyby); }
