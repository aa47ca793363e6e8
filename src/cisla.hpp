// How the program writes numbers: the same digits on every system and in every build.
#pragma once

#include <string>

std::string cislo_g(double x);   // as %g: 6 significant digits
// As %.*g with the given number of significant digits (1 to 17).
std::string cislo_g(double x, int cislic);
// The shortest text that reads back as exactly x.
std::string cislo_presne(double x);
// The same text made without std::to_chars, for a library that lacks it.
std::string cislo_presne_printf(double x);
// With 2 significant digits, as an estimate deserves.
std::string cislo_odhadu(double x);
// Fixed notation with the given number of decimals, as %.*f.
std::string cislo_pevne(double x, int desetinnych);
