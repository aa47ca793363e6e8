// What the user types: menu choices and numbers, read as whitespace-separated words.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cislo_textem.hpp"

struct volba_menu {
    int cislo;
    std::string text;  // as typed, for a message
};

// A menu choice; empty at end of input. A token that is not a whole number is
// reported on chyby and read as 0, which ends the program (a function of x typed
// there also gets how to start the program with it); an integer beyond int's range
// comes back as -1, which is no menu item either.
std::optional<volba_menu> nacti_volbu(std::istream& vstup, std::ostream& chyby);

// Writes the prompt and reads one end point, with a decimal point or comma, or an
// expression without x and without spaces (pi/2, sqrt(2), 2pi). A token that is no
// usable number is reported on chyby, the rest of its line is dropped and the prompt
// is written again. Empty at end of input.
std::optional<double> nacti_mez(std::istream& vstup, std::ostream& vystup,
                                std::ostream& chyby, std::string_view vyzva);

// The sentence that tells how to start the program with an own function, with the
// function as the example.
std::string jak_zadat_funkci(std::string_view funkce);
