// The menu's catalogue: one row per choice, the built-in functions, the chart page and
// the end, and the rows a run adds. Every text of the menu, the headings, the help's
// lists of choices and every dispatch on a choice come from it, so that adding a
// function is adding a row.
#pragma once

#include <string>
#include <vector>

#include "metody.hpp"

enum class druh_ulohy {
    integrace,  // Simpson's rule on the row's function
    koren,      // interval halving on the row's function
    sestava,    // the chart page
    konec,      // the end of the program
};

struct funkce_katalogu {
    int volba;            // the menu choice, also the selector typ
    druh_ulohy druh;
    std::string nadpis;   // the dialog's heading before the formula; the menu's text of a row without one
    std::string jmeno;    // "y=", "p(x)=" or nothing, before the formula
    std::string vzorec;   // the formula as the texts write it
    std::string popisek;  // a root search's result label; the help's line of a row without a formula
    funkce_x hodnota;     // the function itself; empty for a row without one
};

// The selectors an evaluator falls back to when typ is none of its kind's: the cubic
// integrand and the cubic of the root search.
constexpr int nahradni_integrand = 3;
constexpr int nahradni_funkce_korene = 6;

// The choices of the user's own function.
constexpr int vlastni_integral = 8;
constexpr int vlastni_koren = 9;

class katalog {
public:
    // The built-in rows, in menu order.
    katalog();

    // The user's own function as two more choices, the integral and the root, shown
    // after the built-in functions.
    void pridej_vlastni(const std::string& vzorec, funkce_x hodnota);

    bool ma_vlastni() const { return vlastnich_za_ > vestavenych_; }
    const std::vector<funkce_katalogu>& radky() const { return radky_; }
    // The row of a menu choice, or nullptr for a choice the menu does not have.
    const funkce_katalogu* volba(int cislo) const;
    // The row an evaluator uses for typ: its own row when typ is of its kind,
    // otherwise the kind's stated fallback.
    const funkce_katalogu& funkce(druh_ulohy druh, int typ) const;

    // The whole menu, as the loop shows it before every choice.
    const std::string& menu() const { return menu_; }
    // "1-3, 8": the choices of one kind, runs of consecutive ones joined.
    std::string seznam_voleb(druh_ulohy druh) const;
    // The choices that compute and leave a step file: "1-6".
    std::string seznam_vypoctu() const;
    // The formulas of one kind, separated by ", ", for the help.
    std::string vzorce(druh_ulohy druh) const;
    // The number of built-in functions, in the words of "na sesti funkcich".
    std::string pocet_vestavenych_slovy() const;

private:
    void sestav_menu();
    // Rows of one group of the menu share the number.
    int skupina(std::size_t i) const;

    std::vector<funkce_katalogu> radky_;
    std::size_t vestavenych_ = 0;   // the built-in functions' rows come first
    std::size_t vlastnich_za_ = 0;  // the end of the user's own rows, which follow them
    std::string menu_;
};

// The catalogue of a run without a function of the user's.
const katalog& vestaveny_katalog();

// The dialog's heading of one row, without its line end.
std::string nadpis(const funkce_katalogu& f);

// Shorthands on the built-in catalogue.
const funkce_katalogu* funkce_volby(int volba);
const funkce_katalogu& funkce_druhu(druh_ulohy druh, int typ);
const std::string& text_menu();
