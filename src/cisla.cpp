// How the program writes numbers: the same digits on every system and in every build.
#include "cisla.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

enum class format_cisla { g, pevny };

// Formatted by the C++ library where it can, not by the C runtime's printf, whose
// exponents differ between systems (1e+006).
std::string na_text(double x, format_cisla format, int presnost) {
    // A nan's sign bit depends on the processor and the operation that made it
    // (x86 makes -nan, WebAssembly nan): it says nothing, so it is never shown.
    if (std::isnan(x)) return "nan";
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

std::string cislo_g(double x, int cislic) { return na_text(x, format_cisla::g, cislic); }

std::string cislo_pevne(double x, int desetinnych) { return na_text(x, format_cisla::pevny, desetinnych); }

std::string cislo_presne(double x) {
    if (std::isnan(x)) return "nan";
#ifdef __cpp_lib_to_chars
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
#else
    return cislo_presne_printf(x);
#endif
}

// The same text as std::to_chars(x) built from printf: the fewest significant digits
// that read back as x, in fixed or scientific notation, whichever is shorter (fixed
// on a tie), a fixed integer written exactly.
std::string cislo_presne_printf(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    std::string znamenko = std::signbit(x) ? "-" : "";
    double velikost = std::fabs(x);
    if (velikost == 0) return znamenko + "0";

    // The shortest digits: the correctly rounded ones of each length, and one unit
    // above them where the gap above x is wider than below (x a power of two).
    std::string cislice;
    int exponent = 0;
    char buffer[64];
    for (int pocet = 1; pocet <= 17; ++pocet) {
        std::snprintf(buffer, sizeof buffer, "%.*e", pocet - 1, velikost);
        std::string mantisa(1, buffer[0]);
        const char* e = std::strchr(buffer, 'e');
        for (const char* c = buffer + 1; c < e; ++c)
            if (*c != '.') mantisa += *c;
        exponent = std::atoi(e + 1);
        double zpet = std::strtod(buffer, nullptr);
        if (zpet == velikost) {
            cislice = mantisa;
            break;
        }
        if (zpet < velikost && pocet < 17) {
            std::string vyssi = mantisa;
            int i = static_cast<int>(vyssi.size()) - 1;
            while (i >= 0 && vyssi[static_cast<std::size_t>(i)] == '9') vyssi[static_cast<std::size_t>(i--)] = '0';
            int vyssi_exponent = exponent;
            if (i < 0) {
                vyssi = "1" + vyssi.substr(0, vyssi.size() - 1);
                ++vyssi_exponent;
            } else {
                ++vyssi[static_cast<std::size_t>(i)];
            }
            std::string text = vyssi.substr(0, 1) + "." + vyssi.substr(1) + "e" + std::to_string(vyssi_exponent);
            if (std::strtod(text.c_str(), nullptr) == velikost) {
                cislice = vyssi;
                exponent = vyssi_exponent;
                break;
            }
        }
        if (pocet == 17) cislice = mantisa;
    }
    while (cislice.size() > 1 && cislice.back() == '0') cislice.pop_back();
    const int pocet = static_cast<int>(cislice.size());

    std::string vedecky = cislice.substr(0, 1);
    if (pocet > 1) vedecky += "." + cislice.substr(1);
    int velikost_exponentu = exponent < 0 ? -exponent : exponent;
    vedecky += std::string(exponent < 0 ? "e-" : "e+") + (velikost_exponentu < 10 ? "0" : "") +
               std::to_string(velikost_exponentu);

    std::string pevny;
    if (exponent >= pocet - 1) {
        // An integer: all its digits, as the fixed form writes it.
        // Past 10^23 it is never the shorter form; only its length counts.
        if (exponent < 24) {
            std::snprintf(buffer, sizeof buffer, "%.0f", velikost);
            pevny = buffer;
        } else {
            pevny.assign(static_cast<std::size_t>(exponent) + 1, '0');
        }
    } else if (exponent >= 0) {
        pevny = cislice.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                cislice.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        pevny = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + cislice;
    }
    return znamenko + (pevny.size() <= vedecky.size() ? pevny : vedecky);
}

std::string cislo_odhadu(double x) { return na_text(x, format_cisla::g, 2); }
