// The six built-in functions, one row each: every text and every evaluation of a
// function comes from this table, so that adding a function is adding a row.
#pragma once

#include <string>
#include <string_view>

enum class druh_ulohy { integrace, koren };

struct funkce_katalogu {
    int volba;                    // the menu choice, also the selector typ
    druh_ulohy druh;
    std::string_view nadpis;      // what the dialog's heading says before the formula
    std::string_view jmeno;       // "y=", "p(x)=" or nothing, before the formula
    std::string_view vzorec;      // the formula as the texts write it
    std::string_view popisek;     // a root search's result label
    double (*hodnota)(double x);  // the function itself
};

// All rows, in menu order.
const funkce_katalogu* katalog_zacatek();
const funkce_katalogu* katalog_konec();

// The row of a menu choice, or nullptr for a choice that is no function.
const funkce_katalogu* funkce_volby(int volba);
// The row an evaluator uses for typ: its own row when typ is of its kind, otherwise
// the last row of that kind.
const funkce_katalogu& funkce_druhu(druh_ulohy druh, int typ);

// The whole menu, as the loop shows it before every choice.
const std::string& text_menu();
// The dialog's heading of one row, without its line end.
std::string nadpis(const funkce_katalogu& f);
// The formulas of one kind, separated by ", ", for the help.
std::string vzorce(druh_ulohy druh);
// "1-3" for the choices of one kind.
std::string rozsah_voleb(druh_ulohy druh);
