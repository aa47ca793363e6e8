// Console number input and output, and the closing pause.
#include "konzole.hpp"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>
#include <system_error>

#include "platforma.hpp"

namespace {

// Longer tokens are no number we could use; they are rejected unread, so that an
// endless token cannot fill the memory.
constexpr std::size_t nejdelsi_slovo = 4096;
// A rejected line longer than this is taken as the end of usable input.
constexpr std::streamsize nejdelsi_zahozeny_radek = std::streamsize{64} << 20;


constexpr std::string_view text_neni_cislo_pred = "zadany text \"";
constexpr std::string_view text_neni_cislo_za = "\" neni cislo, zadejte cislo znovu";
constexpr std::string_view text_neni_volba_pred = "zadana volba \"";
constexpr std::string_view text_neni_volba_za = "\" neni cele cislo, program konci";
constexpr std::string_view text_blizko_nuly_pred = "zadane cislo \"";
constexpr std::string_view text_blizko_nuly_za = "\" je prilis blizko nuly, cetlo by se jako 0; zadejte cislo znovu";
constexpr std::string_view text_pauza = "Pro ukonceni programu stisknete Enter...";

struct slovo {
    std::string text;
    bool cele = true;          // false: cut at nejdelsi_slovo, the rest is unread
    bool konec_radku = false;  // the newline that ended it is already read
};

bool je_mezera(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool je_cislice(char c) { return c >= '0' && c <= '9'; }

// Empty at end of input. Reads the one character that ends the token, so that a
// newline typed after the last choice is not taken for the closing Enter.
std::optional<slovo> nacti_slovo(std::istream& vstup) {
    int c;
    do {
        c = vstup.get();
    } while (c != std::char_traits<char>::eof() && je_mezera(c));
    if (c == std::char_traits<char>::eof()) return std::nullopt;

    slovo s;
    while (c != std::char_traits<char>::eof() && !je_mezera(c)) {
        if (s.text.size() == nejdelsi_slovo) {
            s.cele = false;
            return s;
        }
        s.text.push_back(static_cast<char>(c));
        c = vstup.get();
    }
    s.konec_radku = c == '\n';
    return s;
}

std::size_t preskoc_znamenko(std::string_view s) {
    return !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
}

std::size_t preskoc_cislice(std::string_view s, std::size_t i) {
    while (i < s.size() && je_cislice(s[i])) ++i;
    return i;
}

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

enum class cteni_cisla { cislo, neni_cislo, blizko_nuly };

struct prectene_cislo {
    cteni_cisla stav;
    double hodnota;
};

bool ma_nenulovou_cislici(std::string_view s) {
    for (char c : s) {
        if (c == 'e' || c == 'E') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

prectene_cislo precti_cislo(std::string_view s) {
    if (!je_desetinne_cislo(s)) return {cteni_cisla::neni_cislo, 0};
    // The program never sets a locale, so strtod reads a decimal point.
    std::string text(s);
    if (std::size_t carka = text.find(','); carka != std::string::npos) text[carka] = '.';
    double x = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(x)) return {cteni_cisla::neni_cislo, 0};
    // 1e-400 is no zero, though strtod makes it one.
    if (x == 0 && ma_nenulovou_cislici(s)) return {cteni_cisla::blizko_nuly, 0};
    return {cteni_cisla::cislo, x};
}

enum class format_cisla { g, lf };

// Formatted by the C++ library where it can, not by the C runtime's printf, whose
// exponents differ between systems (1e+006).
std::string na_text(double x, format_cisla format, int presnost) {
    // Wide enough for %lf of the largest double.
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

std::optional<volba_menu> nacti_volbu(std::istream& vstup, std::ostream& chyby) {
    std::optional<slovo> s = nacti_slovo(vstup);
    if (!s) return std::nullopt;
    std::string_view text = s->text;
    std::size_t i = preskoc_znamenko(text);
    if (!s->cele || i == text.size() || preskoc_cislice(text, i) != text.size()) {
        chyby << text_neni_volba_pred << ukazka(s->text, nejdelsi_ukazka) << text_neni_volba_za << std::endl;
        return volba_menu{0, s->text};
    }

    long long hodnota = 0;
    for (char c : text.substr(i)) {
        hodnota = hodnota * 10 + (c - '0');
        if (hodnota > static_cast<long long>(INT_MAX) + 1) return volba_menu{-1, s->text};
    }
    if (text[0] == '-') hodnota = -hodnota;
    if (hodnota < INT_MIN || hodnota > INT_MAX) return volba_menu{-1, s->text};
    return volba_menu{static_cast<int>(hodnota), s->text};
}

std::optional<double> desetinne_cislo(std::string_view text) {
    prectene_cislo c = precti_cislo(text);
    if (c.stav == cteni_cisla::neni_cislo) return std::nullopt;
    return c.hodnota;
}

std::optional<double> nacti_mez(std::istream& vstup, std::ostream& vystup,
                                std::ostream& chyby, std::string_view vyzva) {
    for (;;) {
        vystup << vyzva << std::flush;
        std::optional<slovo> s = nacti_slovo(vstup);
        if (!s) return std::nullopt;
        prectene_cislo c = s->cele ? precti_cislo(s->text) : prectene_cislo{cteni_cisla::neni_cislo, 0};
        if (c.stav == cteni_cisla::cislo) return c.hodnota;

        if (c.stav == cteni_cisla::blizko_nuly) {
            chyby << text_blizko_nuly_pred << ukazka(s->text, nejdelsi_ukazka) << text_blizko_nuly_za << std::endl;
        } else {
            chyby << text_neni_cislo_pred << ukazka(s->text, nejdelsi_ukazka) << text_neni_cislo_za << std::endl;
        }
        if (!s->konec_radku) {
            vstup.ignore(nejdelsi_zahozeny_radek, '\n');
            if (vstup.gcount() == nejdelsi_zahozeny_radek) return std::nullopt;
        }
    }
}

std::string cislo_g(double x) { return na_text(x, format_cisla::g, 6); }

std::string cislo_lf(double x) { return na_text(x, format_cisla::lf, 6); }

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

void pauza(std::istream& vstup, std::ostream& vystup) {
    vystup.flush();
    if (platforma::pauza_systemu(vystup)) return;
    // Without a system pause: ask for Enter, but only of a person at a terminal, so
    // that scripted runs end at once.
    if (!platforma::vstup_je_terminal()) return;
    vystup << text_pauza << std::endl;
    vstup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

int stav_vystupu(std::ostream& vystup, std::ostream& chyby) {
    if (vystup.flush()) return 0;
    chyby << "standardni vystup nelze zapsat: vystup programu neni cely" << std::endl;
    return 1;
}

std::string ukazka(std::string_view text, std::size_t nejvic) {
    std::string u;
    for (char c : text.substr(0, nejvic)) u.push_back(std::isprint(static_cast<unsigned char>(c)) ? c : '?');
    if (text.size() > nejvic) u += "...";
    return u;
}

po_radcich::~po_radcich() { posli(cekajici_.size()); }

bool po_radcich::posli(std::size_t kolik) {
    if (kolik == 0) return true;
    bool v_poradku = cil_->sputn(cekajici_.data(), static_cast<std::streamsize>(kolik)) ==
                     static_cast<std::streamsize>(kolik);
    cekajici_.erase(0, kolik);
    return v_poradku;
}

po_radcich::int_type po_radcich::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char znak = traits_type::to_char_type(c);
    return xsputn(&znak, 1) == 1 ? c : traits_type::eof();
}

std::streamsize po_radcich::xsputn(const char* s, std::streamsize n) {
    cekajici_.append(s, static_cast<std::size_t>(n));
    std::size_t konec = cekajici_.rfind('\n');
    if (konec != std::string::npos && !posli(konec + 1)) return 0;
    return n;
}

// A flush sends only whole lines: the rest of a line follows with its end.
int po_radcich::sync() { return cil_->pubsync(); }
