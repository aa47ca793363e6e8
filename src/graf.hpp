// The chart page: the head template, the header row, the step data file and the tail
// template joined into graf.html.
#pragma once

#include <iosfwd>

// Writes the chart page of the step data file in the working folder; problems, and
// where the page is, are told on chyby.
void sestav_graf(std::ostream& chyby);
