// The problem record: the catalogue's evaluators and the two computations with their
// step data file.
#include "program.hpp"

#include <ostream>
#include <string_view>

#include "katalog.hpp"
#include "konzole.hpp"
#include "kroky.hpp"

namespace {

constexpr std::string_view text_krok = "jednotlive kroky--> x = ";

}  // namespace

void program::zadej(double a_, double b_, int typ_) {
    a = a_;
    b = b_;
    typ = typ_;
}

double program::f(double x) const { return funkce_druhu(druh_ulohy::integrace, typ).hodnota(x); }

double program::fx(double x) const { return funkce_druhu(druh_ulohy::koren, typ).hodnota(x); }

vysledek_integrace program::integrace_s(std::ostream& chyby, int panelu) {
    soubor_kroku kroky(chyby);
    vysledek_integrace v = simpson(funkce_druhu(druh_ulohy::integrace, typ).hodnota, a, b, panelu,
                                   [&kroky](double x, double y) { kroky.zapis(x, y); });
    a = v.konec;
    kroky.zavri();
    return v;
}

vysledek_puleni program::program_intervalu(std::ostream& vystup, std::ostream& chyby, double tolerance) {
    presnost = tolerance;
    soubor_kroku kroky(chyby);
    vysledek_puleni v = puleni(funkce_druhu(druh_ulohy::koren, typ).hodnota, a, b, presnost,
                               [&](double m, double r) {
                                   vystup << text_krok << cislo_g(m) << std::endl;
                                   kroky.zapis(m, r);
                               });
    a = v.a;
    b = v.b;
    kroky.zavri();
    return v;
}

