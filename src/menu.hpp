// The menu loop: the whole console dialog, over any input and output streams.
#pragma once

#include <functional>
#include <iosfwd>

#include "katalog.hpp"
#include "metoda.hpp"
#include "zaznam.hpp"

enum class konec_menu {
    volba_konec,   // choice 0, or a choice that is not a whole number
    konec_vstupu,  // no more input: nobody is there to answer a pause
};

// Significant digits of the console's numbers without --cislic, the fewest, and the
// most a double holds.
constexpr int vychozi_cislic = 6;
constexpr int nejmene_cislic = 1;
constexpr int nejvic_cislic = 17;

// What the command line may change: the methods' parameters, the functions of the
// menu, and how the dialog ends a line at a terminal.
struct nastaveni_menu {
    int panelu = vychozi_panelu;
    double presnost = vychozi_presnost;
    // The input is typed at a terminal: when it ends at a prompt, the prompt's line is
    // ended, so that the shell's prompt starts on a line of its own.
    bool terminal = false;
    // Standard error is a terminal: a long computation shows its progress line there.
    bool chyby_terminal = false;
    katalog funkce{};
    bool presnost_zadana = false;  // --presnost was given: with --sirka, either rule stops
    double sirka = 0;              // the half-width or step that stops a root search; 0: none
    int cislic = vychozi_cislic;   // significant digits of the console's numbers
    // Hears the run's record after every computation (the web page's chart).
    std::function<void(const zaznam_vypoctu&)> po_vypoctu{};
};

// Shows the menu and runs the chosen tasks until the user chooses 0 or the input
// ends. Results go to vystup; problems the user can mend, and how far a result may
// be trusted, to chyby.
konec_menu menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby,
                const nastaveni_menu& nastaveni = {});
