// The command line: help, version, the methods' parameters, and a clear refusal of
// anything else.
#pragma once

#include <iosfwd>
#include <optional>

#include "menu.hpp"

enum class akce_behu {
    menu,      // the dialog, with the parameters given
    napoveda,  // --help
    verze,     // --version
    chyba,     // an argument that was refused, named on chyby
};

struct prikazova_radka {
    akce_behu akce;
    nastaveni_menu nastaveni;
};

// Reads the arguments; a refused one gets one line on chyby.
prikazova_radka rozeber_volby(int argc, char** argv, std::ostream& chyby);

// Writes the help, with the menu's functions, or the version.
void vypis_napovedu(std::ostream& vystup, const katalog& funkce = vestaveny_katalog());
void vypis_verzi(std::ostream& vystup);

// The exit status of a refused argument.
constexpr int navrat_spatny_parametr = 2;

// Does what the command line asks for: the settings of the dialog to run, or nothing
// when the run is already over (help, version, a refused argument), with its exit
// status in navrat: 2 for a refused argument, 0 when help or version was written.
std::optional<nastaveni_menu> proved_volby(int argc, char** argv, std::ostream& vystup, std::ostream& chyby,
                                           int& navrat);
