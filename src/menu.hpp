// The menu loop: the whole console dialog, over any input and output streams.
#pragma once

#include <iosfwd>

enum class konec_menu {
    volba_konec,   // choice 0, or a choice that is not a whole number
    konec_vstupu,  // no more input: nobody is there to answer a pause
};

// Shows the menu and runs the chosen tasks until the user chooses 0 or the input
// ends. Results go to vystup, problems the user can mend to chyby.
konec_menu menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby);
