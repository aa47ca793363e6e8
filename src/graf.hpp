// The chart page: the head template, the header row, the step data file and the tail
// template joined into graf.html.
#pragma once

#include <iosfwd>
#include <string>

#include "zaznam.hpp"

// Writes the chart page of the step data file in the working folder; problems, and
// where the page is, are told on chyby. With the built-in templates, the page gets the
// run's record when the step data file is still the one the record names. vypocty: the
// run's computing choices, for the message when there is nothing to draw yet ("1-6"
// when empty).
void sestav_graf(std::ostream& chyby, const zaznam_vypoctu* zaznam = nullptr, const std::string& vypocty = "");
