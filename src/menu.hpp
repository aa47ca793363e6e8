// The menu loop: the whole console dialog, over any input and output streams.
#pragma once

#include <iosfwd>

// Shows the menu and runs the chosen tasks until the user chooses 0 or the input
// ends. Results go to vystup, problems the user can mend to chyby.
void menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby);
