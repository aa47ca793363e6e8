// One run of the program, the same for every entry: the command line, the menu, the
// closing pause and the exit status.
#pragma once

#include <functional>
#include <iosfwd>

#include "zaznam.hpp"

// Where a run reads and writes, as its entry has set it up.
struct konzole_behu {
    std::istream& vstup;
    std::ostream& vystup;
    std::ostream& chyby;
    // A person types the input at a terminal: a prompt's line is ended when the input
    // ends, and the program waits before it closes.
    bool terminal;
    // Standard error is shown as a terminal shows it, a line rewritten in place.
    bool chyby_terminal;
    // Hears the run's record after every computation: an entry that shows the chart as
    // the user goes shows the run's own record in it, as choice 7 does.
    std::function<void(const zaznam_vypoctu&)> po_vypoctu{};
};

// Runs the program on the command line's arguments and returns its exit status.
int beh(int argc, char** argv, const konzole_behu& k);

// Keeps a console window open until the user has read it.
void pauza(std::istream& vstup, std::ostream& vystup, bool terminal);

// The exit status of a run that is done with its output: 0 when all of vystup was
// written; otherwise 1, and chyby says so, because a full disk or a closed console
// must not pass for a run that showed its results.
int stav_vystupu(std::ostream& vystup, std::ostream& chyby);
