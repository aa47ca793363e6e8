// Numbers as the user types them, and typed text shown again.
#include "cislo_textem.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

bool je_cislice(char c) { return c >= '0' && c <= '9'; }

// Optional sign, digits with an optional fraction, optional exponent; nothing else
// (no "nan", "inf" or hexadecimal, which strtod would also take). The fraction may
// follow a decimal comma instead of the point, as Czech users write it.
bool je_desetinne_cislo(std::string_view s) {
    std::size_t i = preskoc_znamenko(s);
    std::size_t zacatek = i;
    i = preskoc_cislice(s, i);
    std::size_t cislic = i - zacatek;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        std::size_t za_teckou = i + 1;
        i = preskoc_cislice(s, za_teckou);
        cislic += i - za_teckou;
    }
    if (cislic == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        i += preskoc_znamenko(s.substr(i));
        std::size_t exponent = i;
        i = preskoc_cislice(s, i);
        if (i == exponent) return false;
    }
    return i == s.size();
}

bool ma_nenulovou_cislici(std::string_view s) {
    for (char c : s) {
        if (c == 'e' || c == 'E') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace

std::size_t preskoc_znamenko(std::string_view s) {
    return !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
}

std::size_t preskoc_cislice(std::string_view s, std::size_t i) {
    while (i < s.size() && je_cislice(s[i])) ++i;
    return i;
}


prectene_cislo precti_cislo(std::string_view s) {
    if (!je_desetinne_cislo(s)) return {cteni_cisla::neni_cislo, 0};
    // The program never sets a locale, so strtod reads a decimal point.
    std::string text(s);
    if (std::size_t carka = text.find(','); carka != std::string::npos) text[carka] = '.';
    double x = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(x)) return {cteni_cisla::prilis_velke, 0};
    // 1e-400 is no zero, though strtod makes it one.
    if (x == 0 && ma_nenulovou_cislici(s)) return {cteni_cisla::blizko_nuly, 0};
    return {cteni_cisla::cislo, x};
}

std::string ukazka(std::string_view text, std::size_t nejvic) {
    std::string u;
    for (char c : text.substr(0, nejvic)) u.push_back(std::isprint(static_cast<unsigned char>(c)) ? c : '?');
    if (text.size() > nejvic) u += "...";
    return u;
}
