// The menu's catalogue and the texts made from it.
#include "katalog.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "matematika.hpp"
#include "registr.hpp"
#include "sdilene.hpp"
#include "texty_jazyka.hpp"

namespace {

// Evaluated in the order written: every sum and product is rounded as it stands here.
double periodicka(double x) { return sinus(x) * (2 + x); }
// The brackets fix the order of rounding: x + x is exact in binary, so the first rounding comes
// with the product. Moving a term could change the last bits of results.
double polynom_2(double x) { return ((x + x) + 3 * mocnina(x, 2.0)) - 2; }
double polynom_3(double x) {
    double p = mocnina(x, 3.0);
    return (p + p) - (x + x);
}
double primka(double x) { return (7 * x) + 3; }
double parabola(double x) { return (mocnina(x, 2.0) - 4 * x) + 3; }
double kubika(double x) { return (mocnina(x, 3.0) - 2 * mocnina(x, 2.0)) + 3; }

// The evaluators of the shared data's functions, by their names.
struct vycislitel {
    // The key that ties an evaluator to its function in the shared data; it must equal that id
    // character for character.
    std::string_view id;
    double (*hodnota)(double x);
};
constexpr vycislitel vycislitele[] = {
    {"periodicka", periodicka}, {"polynom_2", polynom_2}, {"polynom_3", polynom_3},
    {"primka", primka},         {"parabola", parabola},   {"kubika", kubika},
};

// Compares the characters, not the addresses, and works at compile time, which the static_assert
// below needs. a must not be null.
constexpr bool stejne(const char* a, std::string_view b) { return std::string_view(a) == b; }

constexpr bool ma_vycislitel(const char* id) {
    for (const vycislitel& v : vycislitele)
        if (stejne(id, v.id)) return true;
    return false;
}

constexpr bool vsechny_maji_vycislitel() {
    for (const sdilene::funkce& f : sdilene::funkce_katalogu)
        if (!ma_vycislitel(f.id)) return false;
    return true;
}
// Checks one direction only: an evaluator that no function uses still compiles. Menu rows are
// checked later, when a katalog is constructed.
static_assert(vsechny_maji_vycislitel(), "a function of data/sdilene.json has no evaluator in katalog.cpp");

// A menu row that names a method or a function nobody knows is a mistake of the
// program's own data, never a reason to compute something else.
[[noreturn]] void chybna_data(const std::string& co) {
    throw std::logic_error("data/sdilene.json: " + co);
}

// Never returns without a match: an unknown id ends in the exception of chybna_data, so callers
// need no check.
const sdilene::funkce& funkce_dat(std::string_view id) {
    for (const sdilene::funkce& f : sdilene::funkce_katalogu)
        if (stejne(f.id, id)) return f;
    chybna_data("no function " + std::string(id));
}

double (*vycislitel_funkce(std::string_view id))(double) {
    for (const vycislitel& v : vycislitele)
        if (v.id == id) return v.hodnota;
    chybna_data("no evaluator of " + std::string(id));
}

// Every kind of method other than integration counts as a root search, so a third kind would need
// its own case here.
druh_ulohy druh(const metoda& m) {
    return m.druh == druh_metody::integrace ? druh_ulohy::integrace : druh_ulohy::koren;
}

bool je_vypocet(druh_ulohy d) { return d == druh_ulohy::integrace || d == druh_ulohy::koren; }

// "1-3, 8" from the choices.
std::string seznam(std::vector<int> volby) {
    // Runs are found between neighbours only, so the numbers must be in order first. The vector is
    // a copy; the caller's stays as it was.
    std::sort(volby.begin(), volby.end());
    std::string text;
    for (std::size_t i = 0; i < volby.size();) {
        // j goes to the last number of the run that starts at i. For 1, 2, 3, 8 it stops at index
        // 2 and gives "1-3"; then i = 3 is a run of one and gives "8".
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
    for (const sdilene::radek& r : sdilene::menu) {
        const metoda* postup = najdi_metodu(r.metoda);
        if (!postup) chybna_data("menu row " + std::to_string(r.volba) + " names no method " + r.metoda);
        const sdilene::funkce& data = funkce_dat(r.funkce);
        auto f = std::make_shared<funkce_katalogu>();
        f->id = data.id;
        f->jmeno = data.jmeno;
        f->vzorec = data.vzorec;
        f->popis = texty::najdi("funkce_" + f->id);
        // nadpis() dereferences popis for an integral, so a missing text has to stop the
        // construction here. A root's function may go without it.
        if (postup->druh == druh_metody::integrace && !f->popis)
            chybna_data("function " + f->id + " of an integral has no text funkce_" + f->id);
        f->hodnota = vycislitel_funkce(data.id);
        const text* popisek = postup->vysledek;
        // The row's own label wins over the method's. With no r.popisek the assignment is skipped
        // and the method's label stays; a named label that is not found is an error.
        if (r.popisek && !(popisek = texty::najdi(r.popisek)))
            chybna_data("menu row " + std::to_string(r.volba) + " names no text " + r.popisek);
        radky_.push_back({r.volba, druh(*postup), postup, std::move(f), popisek, nullptr});
    }
    // Taken before the two closing rows are added, so it counts computing rows only. Equal counts
    // mean that there is no function of the user's yet.
    vestavenych_ = radky_.size();
    vlastnich_za_ = vestavenych_;
    // The closing rows have neither method nor function; sestav_menu() recognises them by the null
    // postup and prints popisek instead.
    radky_.push_back({7, druh_ulohy::sestava, nullptr, nullptr, &texty::menu_sestava, &texty::napoveda_sestava});
    radky_.push_back({0, druh_ulohy::konec, nullptr, nullptr, &texty::menu_konec, &texty::napoveda_konec});
    sestav_menu();
}

// Call it at most once per catalogue: numbering starts at prvni_vlastni each time, and volba()
// returns the first match. The insertions also invalidate row pointers and references handed out
// earlier. All the new rows share one function object.
void katalog::pridej_vlastni(const std::string& vzorec, funkce_x hodnota) {
    auto f = std::make_shared<funkce_katalogu>();
    f->id = "vlastni";
    f->jmeno = "f(x)=";
    f->vzorec = vzorec;
    f->popis = &texty::funkce_vlastni;
    f->hodnota = std::move(hodnota);
    f->vlastni = true;
    // Numbers follow the order of vsechny_metody, so vlastni_integral and vlastni_koren hold only
    // while an integration method comes first and a root method second.
    int volba = prvni_vlastni;
    for (std::size_t i = 0; i < pocet_metod; ++i) {
        const metoda* m = vsechny_metody[i];
        radek_menu r{volba++, druh(*m), m, f, m->vysledek, nullptr};
        // Inserts before the chart page and moves the end of the user's rows on by one. With six
        // built-in rows the first goes to index 6, the next to index 7, and the chart page moves
        // to 8.
        radky_.insert(radky_.begin() + static_cast<std::ptrdiff_t>(vlastnich_za_++), std::move(r));
    }
    sestav_menu();
}

// Searches by number because a choice is not an index: choice 0 is the last row.
const radek_menu* katalog::volba(int cislo) const {
    for (const radek_menu& r : radky_)
        if (r.volba == cislo) return &r;
    return nullptr;
}

const radek_menu& katalog::funkce(druh_ulohy druh, int typ) const {
    const radek_menu* r = volba(typ);
    if (r && r->druh == druh) return *r;
    // Dereferenced unchecked, so the menu must keep rows 3 and 6. Asking for an integral with typ
    // 7, the chart page, gives row 3.
    return *volba(druh == druh_ulohy::integrace ? nahradni_integrand : nahradni_funkce_korene);
}

int katalog::skupina(std::size_t i) const {
    // The user's rows take the group of the last built-in row, whatever their own kind, so no
    // blank line splits them from it or from each other.
    if (i >= vestavenych_ && i < vlastnich_za_) i = vestavenych_ - 1;
    return static_cast<int>(radky_[i].druh);
}

// Builds the text anew from radky_ and both counts, so it has to run after every change to them.
void katalog::sestav_menu() {
    menu_ = vypln(texty::menu_zahlavi);
    for (std::size_t i = 0; i < radky_.size(); ++i) {
        const radek_menu& r = radky_[i];
        const std::string volba = std::to_string(r.volba);
        if (r.postup) {
            menu_ += vypln(texty::menu_radek, {{"volba", volba}, {"metoda", vypln(*r.postup->nazev)},
                                               {"funkce", funkce_textem(r)}});
        } else {
            menu_ += vypln(*r.popisek, {{"volba", volba}});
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
    for (const radek_menu& r : radky_)
        if (r.druh == druh) volby.push_back(r.volba);
    return seznam(volby);
}

std::string katalog::seznam_vypoctu() const {
    std::vector<int> volby;
    for (const radek_menu& r : radky_)
        if (je_vypocet(r.druh)) volby.push_back(r.volba);
    return seznam(volby);
}

std::string katalog::vzorce(druh_ulohy druh) const {
    std::string text;
    // Stops at vestavenych_, so the user's formula stays out of the help; these rows all have a
    // function.
    for (std::size_t i = 0; i < vestavenych_; ++i) {
        if (radky_[i].druh != druh) continue;
        if (!text.empty()) text += ", ";
        text += radky_[i].funkce->vzorec;
    }
    return text;
}

std::string katalog::pocet_vestavenych_slovy() const {
    // Counts menu rows: a function listed in two rows counts twice.
    const std::string pocet = std::to_string(std::size(sdilene::menu));
    // The number as the help's sentence needs it ("na sesti funkcich"), in digits where
    // the catalogue has no word.
    const text* slovo = texty::najdi("napoveda_na_" + pocet + "_funkcich");
    return slovo ? vypln(*slovo) : pocet;
}

const katalog& vestaveny_katalog() {
    // Built at the first call and kept until the program ends, so references into it stay valid.
    // Being const, it can never receive a user's function.
    static const katalog k;
    return k;
}

std::string funkce_textem(const radek_menu& r) { return r.funkce ? r.funkce->jmeno + r.funkce->vzorec : ""; }

std::string nadpis(const radek_menu& r) {
    // A method may name itself in the heading ("lichobeznikova metoda: f(x)=..."); an
    // integral otherwise names its function, as the built-in choices do.
    if (const text* vlastni = r.postup ? texty::najdi(std::string(r.postup->id) + "_nadpis") : nullptr)
        return vypln(*vlastni, {{"funkce", funkce_textem(r)}});
    // From here on the row must be a computing one: popis or postup is dereferenced without a
    // check.
    if (r.druh == druh_ulohy::integrace)
        return vypln(texty::nadpis_integralu, {{"popis", vypln(*r.funkce->popis)}, {"funkce", funkce_textem(r)}});
    return vypln(texty::nadpis_korene, {{"metoda", vypln(*r.postup->nazev)}, {"funkce", funkce_textem(r)}});
}

std::string radek_vysledku(const radek_menu& r, const std::string& hodnota) {
    return vypln(*r.popisek, {{"hodnota", hodnota}});
}

// Looks in the built-in catalogue only; a row added by pridej_vlastni() must be asked of its own
// katalog.
const radek_menu* funkce_volby(int volba) { return vestaveny_katalog().volba(volba); }

const radek_menu& funkce_druhu(druh_ulohy druh, int typ) { return vestaveny_katalog().funkce(druh, typ); }

const std::string& text_menu() { return vestaveny_katalog().menu(); }
