// The menu's catalogue and the texts made from it.
#include "katalog.hpp"

#include <algorithm>
#include <iterator>

#include "matematika.hpp"

namespace {

// Evaluated in the order written: every sum and product is rounded as it stands here.
double periodicka(double x) { return sinus(x) * (2 + x); }
double polynom_2(double x) { return ((x + x) + 3 * mocnina(x, 2.0)) - 2; }
double polynom_3(double x) {
    double p = mocnina(x, 3.0);
    return (p + p) - (x + x);
}
double primka(double x) { return (7 * x) + 3; }
double parabola(double x) { return (mocnina(x, 2.0) - 4 * x) + 3; }
double kubika(double x) { return (mocnina(x, 3.0) - 2 * mocnina(x, 2.0)) + 3; }

constexpr const char* puleni_nadpis = "metoda puleni intervalu: ";
constexpr const char* puleni_popisek = "metoda puleni intervalu--> x = ";

// A row as the program carries it: constant, so that nothing is allocated before the
// program can report a lack of memory.
struct vestaveny_radek {
    int volba;
    druh_ulohy druh;
    const char* nadpis;
    const char* jmeno;
    const char* vzorec;
    const char* popisek;
    double (*hodnota)(double x);
};

// One row per line: the chart page's build reads the formulas from here.
constexpr vestaveny_radek vestavene[] = {
    {1, druh_ulohy::integrace, "periodicka funkce ", "y=", "sin (x)*(2+x)", "", periodicka},
    {2, druh_ulohy::integrace, "polynom 2 stupne ", "p(x)=", "3*x^2+2*x-2", "", polynom_2},
    {3, druh_ulohy::integrace, "polynom 3 stupne ", "p(x)=", "2*x^3-2*x", "", polynom_3},
    {4, druh_ulohy::koren, puleni_nadpis, "", "x*7+3", puleni_popisek, primka},
    {5, druh_ulohy::koren, puleni_nadpis, "", "x^2-(4*x)+3", puleni_popisek, parabola},
    // The historical label of this choice differs from the others'.
    {6, druh_ulohy::koren, puleni_nadpis, "", "x^3-(2*x^2)+3", "metoda program intervalu--> x = ", kubika},
    {7, druh_ulohy::sestava, "sestava:", "", "", "sestava: stranka s grafem posledniho vypoctu", nullptr},
    {0, druh_ulohy::konec, "konec programu:", "", "", "konec programu", nullptr},
};

constexpr const char* vlastni_nadpis = "vlastni funkce ";
constexpr const char* vlastni_jmeno = "f(x)=";

bool je_funkce(druh_ulohy druh) { return druh == druh_ulohy::integrace || druh == druh_ulohy::koren; }
bool je_funkce(const funkce_katalogu& f) { return je_funkce(f.druh); }

const char* metoda(druh_ulohy druh) {
    return druh == druh_ulohy::integrace ? "Simpsonova metoda: " : puleni_nadpis;
}

// "1-3, 8" from the choices.
std::string seznam(std::vector<int> volby) {
    std::sort(volby.begin(), volby.end());
    std::string text;
    for (std::size_t i = 0; i < volby.size();) {
        std::size_t j = i;
        while (j + 1 < volby.size() && volby[j + 1] == volby[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(volby[i]);
        if (j > i) text += "-" + std::to_string(volby[j]);
        i = j + 1;
    }
    return text;
}

}  // namespace

katalog::katalog() {
    for (const vestaveny_radek& r : vestavene) {
        funkce_x hodnota;
        if (r.hodnota) hodnota = r.hodnota;
        radky_.push_back({r.volba, r.druh, r.nadpis, r.jmeno, r.vzorec, r.popisek, std::move(hodnota)});
    }
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (je_funkce(radky_[i])) vestavenych_ = i + 1;
    vlastnich_za_ = vestavenych_;
    sestav_menu();
}

void katalog::pridej_vlastni(const std::string& vzorec, funkce_x hodnota) {
    funkce_katalogu integral{vlastni_integral, druh_ulohy::integrace, vlastni_nadpis, vlastni_jmeno, vzorec, "", hodnota};
    funkce_katalogu koren{vlastni_koren, druh_ulohy::koren, puleni_nadpis, vlastni_jmeno, vzorec, puleni_popisek,
                          std::move(hodnota)};
    auto misto = radky_.insert(radky_.begin() + static_cast<std::ptrdiff_t>(vlastnich_za_), std::move(integral));
    radky_.insert(misto + 1, std::move(koren));
    vlastnich_za_ += 2;
    sestav_menu();
}

const funkce_katalogu* katalog::volba(int cislo) const {
    for (const funkce_katalogu& f : radky_)
        if (f.volba == cislo) return &f;
    return nullptr;
}

const funkce_katalogu& katalog::funkce(druh_ulohy druh, int typ) const {
    const funkce_katalogu* f = volba(typ);
    if (f && f->druh == druh) return *f;
    return *volba(druh == druh_ulohy::integrace ? nahradni_integrand : nahradni_funkce_korene);
}

int katalog::skupina(std::size_t i) const {
    if (i >= vestavenych_ && i < vlastnich_za_) i = vestavenych_ - 1;
    return static_cast<int>(radky_[i].druh);
}

void katalog::sestav_menu() {
    menu_ = "\n\n***************************\n"
            "MENU :\n"
            "*************************** \n\n";
    for (std::size_t i = 0; i < radky_.size(); ++i) {
        const funkce_katalogu& f = radky_[i];
        menu_ += std::to_string(f.volba) + "-";
        if (je_funkce(f)) {
            menu_.append(metoda(f.druh)).append(f.jmeno).append(f.vzorec);
        } else {
            menu_ += f.nadpis;
        }
        menu_ += "\n";
        // A blank line closes each group: the built-in functions of one kind (the
        // user's own follow the last of them), the chart page, the end.
        if (i + 1 == radky_.size() || skupina(i + 1) != skupina(i)) menu_ += "\n";
    }
    menu_ += "\n";
}

std::string katalog::seznam_voleb(druh_ulohy druh) const {
    std::vector<int> volby;
    for (const funkce_katalogu& f : radky_)
        if (f.druh == druh) volby.push_back(f.volba);
    return seznam(volby);
}

std::string katalog::seznam_vypoctu() const {
    std::vector<int> volby;
    for (const funkce_katalogu& f : radky_)
        if (je_funkce(f)) volby.push_back(f.volba);
    return seznam(volby);
}

std::string katalog::vzorce(druh_ulohy druh) const {
    std::string text;
    for (const funkce_katalogu& f : radky_) {
        if (f.druh != druh) continue;
        if (!text.empty()) text += ", ";
        text += f.vzorec;
    }
    return text;
}

std::string katalog::pocet_vestavenych_slovy() const {
    std::size_t pocet = 0;
    for (const vestaveny_radek& f : vestavene) pocet += je_funkce(f.druh) ? 1 : 0;
    // The locative, as in "na sesti funkcich".
    static const char* const slova[] = {"nula", "jedne", "dvou", "trech", "ctyrech", "peti", "sesti",
                                        "sedmi", "osmi", "devati", "deseti", "jedenacti", "dvanacti"};
    return pocet < std::size(slova) ? slova[pocet] : std::to_string(pocet);
}

const katalog& vestaveny_katalog() {
    static const katalog k;
    return k;
}

std::string nadpis(const funkce_katalogu& f) { return f.nadpis + f.jmeno + f.vzorec; }

const funkce_katalogu* funkce_volby(int volba) { return vestaveny_katalog().volba(volba); }

const funkce_katalogu& funkce_druhu(druh_ulohy druh, int typ) { return vestaveny_katalog().funkce(druh, typ); }

const std::string& text_menu() { return vestaveny_katalog().menu(); }
