// A number as the user types it, and what the user typed as a message shows it again:
// the words of input that the dialog and the expression reader share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class cteni_cisla {
    cislo,
    neni_cislo,
    blizko_nuly,   // would read as 0, but is not zero
    prilis_velke,  // beyond the range of double
};

struct prectene_cislo {
    cteni_cisla stav;
    double hodnota;  // for cislo
};

// A decimal number written as the end points are (a decimal point or comma).
prectene_cislo precti_cislo(std::string_view text);

// Text the user typed, as it may be shown again on one line: at most nejvic
// characters, the unprintable ones as '?', and "..." where it was longer.
std::string ukazka(std::string_view text, std::size_t nejvic);
// How much of a rejected token a message shows; a cut token is always longer.
constexpr std::size_t nejdelsi_ukazka = 24;


// The sign at the start of s, if any: its length.
std::size_t preskoc_znamenko(std::string_view s);
// Past the digits of s from i.
std::size_t preskoc_cislice(std::string_view s, std::size_t i);
