// The menu's catalogue: the functions it lists, and one row per choice that pairs a
// function with a method, then the chart page and the end. Every text of the menu,
// the headings, the help's lists of choices and every dispatch on a choice come from
// it, so that adding a function or a method is adding a row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "metoda.hpp"
#include "text.hpp"

enum class druh_ulohy {
    integrace,  // the row's method integrates the row's function
    koren,      // the row's method looks for a root of the row's function
    sestava,    // the chart page
    konec,      // the end of the program
};

struct funkce_katalogu {
    std::string id;        // "periodicka", "vlastni": the shared data's name
    std::string jmeno;     // "y=", "p(x)=", "f(x)=" or nothing, before the formula
    std::string vzorec;    // the formula as the texts write it, or as the user typed it
    const text* popis;     // "periodicka funkce", the integration's heading; null for a root's function
    funkce_x hodnota;
    bool vlastni = false;  // the user's own
};

struct radek_menu {
    int volba;          // the menu choice, also the selector typ
    druh_ulohy druh;
    const metoda* postup = nullptr;  // the method of a computing row
    std::shared_ptr<const funkce_katalogu> funkce;  // its function
    const text* popisek = nullptr;   // the result's line: the row's own, or its method's
    const text* napoveda = nullptr;  // the help's line of a row without a function
};

// The selectors an evaluator falls back to when typ is none of its kind's: the cubic
// integrand and the cubic of the root search.
constexpr int nahradni_integrand = 3;
constexpr int nahradni_funkce_korene = 6;

// The first choice of the user's own function; each method follows with the next.
constexpr int prvni_vlastni = 8;
constexpr int vlastni_integral = 8;
constexpr int vlastni_koren = 9;

class katalog {
public:
    // The built-in rows, in menu order.
    katalog();

    // The user's own function with every method, shown after the built-in functions.
    void pridej_vlastni(const std::string& vzorec, funkce_x hodnota);

    bool ma_vlastni() const { return vlastnich_za_ > vestavenych_; }
    const std::vector<radek_menu>& radky() const { return radky_; }
    // The row of a menu choice, or nullptr for a choice the menu does not have.
    const radek_menu* volba(int cislo) const;
    // The row an evaluator uses for typ: its own row when typ is of its kind,
    // otherwise the kind's stated fallback. Only f and fx of the problem record ask
    // this; a menu row reaches its function directly.
    const radek_menu& funkce(druh_ulohy druh, int typ) const;

    // The whole menu, as the loop shows it before every choice.
    const std::string& menu() const { return menu_; }
    // "1-3, 8": the choices of one kind, runs of consecutive ones joined.
    std::string seznam_voleb(druh_ulohy druh) const;
    // The choices that compute and leave a step file: "1-6".
    std::string seznam_vypoctu() const;
    // The formulas of one kind's built-in rows, separated by ", ", for the help.
    std::string vzorce(druh_ulohy druh) const;
    // The number of built-in functions, in the words of "na sesti funkcich".
    std::string pocet_vestavenych_slovy() const;

private:
    void sestav_menu();
    // Rows of one group of the menu share the number.
    int skupina(std::size_t i) const;

    std::vector<radek_menu> radky_;
    std::size_t vestavenych_ = 0;   // the built-in functions' rows come first
    std::size_t vlastnich_za_ = 0;  // the end of the user's own rows, which follow them
    std::string menu_;
};

// The catalogue of a run without a function of the user's.
const katalog& vestaveny_katalog();

// The function as the texts write it: "y=sin (x)*(2+x)".
std::string funkce_textem(const radek_menu& r);
// The dialog's heading of one row, without its last line end.
std::string nadpis(const radek_menu& r);
// The result's line of one row: its label and the value.
std::string radek_vysledku(const radek_menu& r, const std::string& hodnota);

// Shorthands on the built-in catalogue.
const radek_menu* funkce_volby(int volba);
const radek_menu& funkce_druhu(druh_ulohy druh, int typ);
const std::string& text_menu();
