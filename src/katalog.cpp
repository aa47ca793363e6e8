// The catalogue of built-in functions and the texts made from it.
#include "katalog.hpp"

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

constexpr std::string_view puleni = "metoda puleni intervalu: ";

const funkce_katalogu katalog[] = {
    {1, druh_ulohy::integrace, "periodicka funkce ", "y=", "sin (x)*(2+x)", "", periodicka},
    {2, druh_ulohy::integrace, "polynom 2 stupne ", "p(x)=", "3*x^2+2*x-2", "", polynom_2},
    {3, druh_ulohy::integrace, "polynom 3 stupne ", "p(x)=", "2*x^3-2*x", "", polynom_3},
    {4, druh_ulohy::koren, puleni, "", "x*7+3", "metoda puleni intervalu--> x = ", primka},
    {5, druh_ulohy::koren, puleni, "", "x^2-(4*x)+3", "metoda puleni intervalu--> x = ", parabola},
    // The historical label of this choice differs from the others'.
    {6, druh_ulohy::koren, puleni, "", "x^3-(2*x^2)+3", "metoda program intervalu--> x = ", kubika},
};

std::string_view metoda(druh_ulohy druh) {
    return druh == druh_ulohy::integrace ? "Simpsonova metoda: " : puleni;
}

std::string sestav_menu() {
    std::string menu =
        "\n\n***************************\n"
        "MENU :\n"
        "*************************** \n\n";
    for (const funkce_katalogu* f = katalog_zacatek(); f != katalog_konec(); ++f) {
        menu.append(std::to_string(f->volba)).append("-").append(metoda(f->druh));
        menu.append(f->jmeno).append(f->vzorec).append("\n");
        // A blank line closes each kind's group.
        if (f + 1 == katalog_konec() || f[1].druh != f->druh) menu.append("\n");
    }
    return menu + "7-sestava:\n\n0-konec programu:\n\n\n";
}

}  // namespace

const funkce_katalogu* katalog_zacatek() { return std::begin(katalog); }
const funkce_katalogu* katalog_konec() { return std::end(katalog); }

const funkce_katalogu* funkce_volby(int volba) {
    for (const funkce_katalogu& f : katalog)
        if (f.volba == volba) return &f;
    return nullptr;
}

const funkce_katalogu& funkce_druhu(druh_ulohy druh, int typ) {
    const funkce_katalogu* posledni = nullptr;
    for (const funkce_katalogu& f : katalog) {
        if (f.druh != druh) continue;
        if (f.volba == typ) return f;
        posledni = &f;
    }
    return *posledni;
}

const std::string& text_menu() {
    static const std::string menu = sestav_menu();
    return menu;
}

std::string nadpis(const funkce_katalogu& f) {
    return std::string(f.nadpis).append(f.jmeno).append(f.vzorec);
}

std::string vzorce(druh_ulohy druh) {
    std::string text;
    for (const funkce_katalogu& f : katalog) {
        if (f.druh != druh) continue;
        if (!text.empty()) text += ", ";
        text += f.vzorec;
    }
    return text;
}

std::string rozsah_voleb(druh_ulohy druh) {
    int od = 0, po = 0;
    for (const funkce_katalogu& f : katalog) {
        if (f.druh != druh) continue;
        if (od == 0) od = f.volba;
        po = f.volba;
    }
    return std::to_string(od) + "-" + std::to_string(po);
}
