// How the program writes numbers: the same digits on every system and in every build.
#include "cisla.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

enum class format_cisla { g, pevny };

// Formatted by the C++ library where it can, not by the C runtime's printf, whose
// exponents differ between systems (1e+006).
std::string na_text(double x, format_cisla format, int presnost) {
    // Wide enough for the fixed form of the largest double.
    char buffer[400];
#ifdef __cpp_lib_to_chars
    auto vysledek = std::to_chars(buffer, buffer + sizeof buffer, x,
                                  format == format_cisla::g ? std::chars_format::general : std::chars_format::fixed,
                                  presnost);
    return std::string(buffer, vysledek.ptr);
#else
    // A library without floating-point to_chars: the program never sets a locale, so
    // printf writes a decimal point.
    int delka = std::snprintf(buffer, sizeof buffer, format == format_cisla::g ? "%.*g" : "%.*f", presnost, x);
    return std::string(buffer, static_cast<std::size_t>(delka));
#endif
}

}  // namespace

std::string cislo_g(double x) { return na_text(x, format_cisla::g, 6); }

std::string cislo_pevne(double x, int desetinnych) { return na_text(x, format_cisla::pevny, desetinnych); }

std::string cislo_presne(double x) {
    char buffer[64];
#ifdef __cpp_lib_to_chars
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
#else
    // The fewest digits that read back as x; 17 always do.
    int delka = 0;
    for (int cislic = 1; cislic <= 17; ++cislic) {
        delka = std::snprintf(buffer, sizeof buffer, "%.*g", cislic, x);
        if (std::strtod(buffer, nullptr) == x) break;
    }
    return std::string(buffer, static_cast<std::size_t>(delka));
#endif
}

std::string cislo_odhadu(double x) { return na_text(x, format_cisla::g, 2); }
