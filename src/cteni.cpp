// What the user types: menu choices and numbers, read as whitespace-separated words.
#include "cteni.hpp"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "vyraz.hpp"

namespace {

// Longer tokens are no number we could use; they are rejected unread, so that an
// endless token cannot fill the memory.
constexpr std::size_t nejdelsi_slovo = 4096;
// A rejected line longer than this is taken as the end of usable input.
constexpr std::streamsize nejdelsi_zahozeny_radek = std::streamsize{64} << 20;

// Why an end point was refused, around the text typed.
struct zprava_cisla {
    std::string_view pred, za;
};
constexpr zprava_cisla text_neni_cislo{"zadany text \"", "\" neni cislo, zadejte cislo znovu"};
constexpr zprava_cisla text_blizko_nuly{"zadane cislo \"",
                                        "\" je prilis blizko nuly, cetlo by se jako 0; zadejte cislo znovu"};
constexpr zprava_cisla text_prilis_velke{"zadane cislo \"", "\" je prilis velke, zadejte cislo znovu"};
constexpr std::string_view text_neni_volba_pred = "zadana volba \"";
constexpr std::string_view text_neni_volba_za = "\" neni cele cislo, program konci";
constexpr std::string_view text_jak_zadat_funkci =
    "vlastni funkci zadejte pri spusteni programu: numerika --funkce \"{funkce}\"";
constexpr std::string_view text_mez_s_x =
    "mez \"{text}\" zavisi na x; zadejte cislo nebo vyraz bez x (napr. pi/2), zadejte cislo znovu";
constexpr std::string_view text_mez_nekonecna = "hodnota meze \"{text}\" neni konecne cislo, zadejte cislo znovu";
constexpr std::string_view text_mez_chybny_vyraz =
    "zadany text \"{text}\" neni cislo ani vyraz bez x ({duvod}), zadejte cislo znovu";
// Longest a line typed at the menu is read for the hint.
constexpr std::size_t nejdelsi_radek_volby = 1000;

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

bool ma_nenulovou_cislici(std::string_view s) {
    for (char c : s) {
        if (c == 'e' || c == 'E') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// A bound written as an expression without x: its value, or empty after one line on
// chyby. A word that does not look like an expression gets the number's message.
std::optional<double> mez_z_vyrazu(const std::string& text, std::ostream& chyby) {
    std::string ukazany = ukazka(text, nejdelsi_ukazka);
    preklad_vyrazu v = preloz_vyraz(text);
    // A word without an operator or a bracket (x, 2x, abc, nan) was meant as a number.
    bool jako_vyraz = text.find_first_of("()^*/|") != std::string::npos;
    if (!v.funkce || (!jako_vyraz && v.funkce->zavisi_na_x())) {
        if (!jako_vyraz) {
            chyby << text_neni_cislo.pred << ukazany << text_neni_cislo.za << std::endl;
        } else {
            chyby << vypln(text_mez_chybny_vyraz, {{"text", ukazany}, {"duvod", ukazka(v.chyba.zprava, 200)}})
                  << std::endl;
        }
        return std::nullopt;
    }
    if (v.funkce->zavisi_na_x()) {
        chyby << vypln(text_mez_s_x, {{"text", ukazany}}) << std::endl;
        return std::nullopt;
    }
    double hodnota = (*v.funkce)(0);
    if (!std::isfinite(hodnota)) {
        chyby << vypln(text_mez_nekonecna, {{"text", ukazany}}) << std::endl;
        return std::nullopt;
    }
    return hodnota;
}

}  // namespace

std::string vypln(std::string_view sablona,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> hodnoty) {
    std::string s;
    for (std::size_t i = 0; i < sablona.size();) {
        std::size_t konec = sablona[i] == '{' ? sablona.find('}', i) : std::string_view::npos;
        if (konec == std::string_view::npos) {
            s += sablona[i++];
            continue;
        }
        std::string_view jmeno = sablona.substr(i + 1, konec - i - 1);
        for (const auto& [k, v] : hodnoty)
            if (k == jmeno) s += v;
        i = konec + 1;
    }
    return s;
}

std::string jak_zadat_funkci(std::string_view funkce) {
    return vypln(text_jak_zadat_funkci, {{"funkce", ukazka(funkce, nejdelsi_vyraz)}});
}

std::optional<volba_menu> nacti_volbu(std::istream& vstup, std::ostream& chyby) {
    std::optional<slovo> s = nacti_slovo(vstup);
    if (!s) return std::nullopt;
    std::string_view text = s->text;
    std::size_t i = preskoc_znamenko(text);
    if (!s->cele || i == text.size() || preskoc_cislice(text, i) != text.size()) {
        chyby << text_neni_volba_pred << ukazka(s->text, nejdelsi_ukazka) << text_neni_volba_za << std::endl;
        // The program ends here, so the rest of the line can be read: x^2 - 2 typed as
        // the user would give it to --funkce.
        std::string radek = s->text;
        if (s->cele && !s->konec_radku) {
            radek.push_back(' ');
            for (int c = vstup.get(); c != std::char_traits<char>::eof() && c != '\n' && c != '\r'; c = vstup.get()) {
                if (radek.size() > nejdelsi_radek_volby) break;
                radek.push_back(static_cast<char>(c));
            }
        }
        while (!radek.empty() && je_mezera(static_cast<unsigned char>(radek.back()))) radek.pop_back();
        preklad_vyrazu v = preloz_vyraz(radek);
        if (v.funkce && v.funkce->zavisi_na_x() && radek != "x")
            chyby << jak_zadat_funkci(radek) << std::endl;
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

std::optional<double> nacti_mez(std::istream& vstup, std::ostream& vystup,
                                std::ostream& chyby, std::string_view vyzva) {
    for (;;) {
        vystup << vyzva << std::flush;
        std::optional<slovo> s = nacti_slovo(vstup);
        if (!s) return std::nullopt;
        prectene_cislo c = s->cele ? precti_cislo(s->text) : prectene_cislo{cteni_cisla::neni_cislo, 0};
        if (c.stav == cteni_cisla::cislo) return c.hodnota;

        if (c.stav == cteni_cisla::neni_cislo && s->cele) {
            if (std::optional<double> v = mez_z_vyrazu(s->text, chyby)) return *v;
        } else {
            const zprava_cisla& z = c.stav == cteni_cisla::blizko_nuly    ? text_blizko_nuly
                                    : c.stav == cteni_cisla::prilis_velke ? text_prilis_velke
                                                                          : text_neni_cislo;
            chyby << z.pred << ukazka(s->text, nejdelsi_ukazka) << z.za << std::endl;
        }
        if (!s->konec_radku) {
            vstup.ignore(nejdelsi_zahozeny_radek, '\n');
            if (vstup.gcount() == nejdelsi_zahozeny_radek) return std::nullopt;
        }
    }
}

std::string ukazka(std::string_view text, std::size_t nejvic) {
    std::string u;
    for (char c : text.substr(0, nejvic)) u.push_back(std::isprint(static_cast<unsigned char>(c)) ? c : '?');
    if (text.size() > nejvic) u += "...";
    return u;
}
