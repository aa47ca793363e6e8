// The command line: help, version, and a clear refusal of anything else.
#pragma once

#include <iosfwd>

// Handles the arguments of a run that has some, and returns its exit status: 0 after
// the help or the version, 1 when they could not be written, 2 for an argument the
// program does not know (named on chyby). The menu is never shown.
int volby(int argc, char** argv, std::ostream& vystup, std::ostream& chyby);
