// What the user types: menu choices and numbers, read as whitespace-separated words.
#include "cteni.hpp"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "texty_jazyka.hpp"
#include "vyraz.hpp"

namespace {

// Longer tokens are no number we could use; they are rejected unread, so that an
// endless token cannot fill the memory.
constexpr std::size_t nejdelsi_slovo = 4096;
// A rejected line longer than this is taken as the end of usable input.
constexpr std::streamsize nejdelsi_zahozeny_radek = std::streamsize{64} << 20;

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

// A bound written as an expression without x: its value, or empty after one line on
// chyby. A word that does not look like an expression gets the number's message.
std::optional<double> mez_z_vyrazu(const std::string& text, std::ostream& chyby) {
    std::string ukazany = ukazka(text, nejdelsi_ukazka);
    preklad_vyrazu v = preloz_vyraz(text);
    // A word without an operator or a bracket (x, 2x, abc, nan) was meant as a number.
    bool jako_vyraz = text.find_first_of("()^*/|") != std::string::npos;
    if (!v.funkce || (!jako_vyraz && v.funkce->zavisi_na_x())) {
        if (!jako_vyraz) {
            chyby << vypln(texty::cteni_neni_cislo, {{"text", ukazany}}) << std::endl;
        } else {
            chyby << vypln(texty::cteni_mez_chybny_vyraz, {{"text", ukazany}, {"duvod", ukazka(v.chyba.zprava, 200)}})
                  << std::endl;
        }
        return std::nullopt;
    }
    if (v.funkce->zavisi_na_x()) {
        chyby << vypln(texty::cteni_mez_s_x, {{"text", ukazany}}) << std::endl;
        return std::nullopt;
    }
    double hodnota = (*v.funkce)(0);
    if (!std::isfinite(hodnota)) {
        chyby << vypln(texty::cteni_mez_nekonecna, {{"text", ukazany}}) << std::endl;
        return std::nullopt;
    }
    return hodnota;
}

}  // namespace

std::string jak_zadat_funkci(std::string_view funkce) {
    return vypln(texty::cteni_jak_zadat_funkci, {{"funkce", ukazka(funkce, nejdelsi_vyraz)}});
}

std::optional<volba_menu> nacti_volbu(std::istream& vstup, std::ostream& chyby) {
    std::optional<slovo> s = nacti_slovo(vstup);
    if (!s) return std::nullopt;
    std::string_view text = s->text;
    std::size_t i = preskoc_znamenko(text);
    if (!s->cele || i == text.size() || preskoc_cislice(text, i) != text.size()) {
        chyby << vypln(texty::cteni_neni_volba, {{"text", ukazka(s->text, nejdelsi_ukazka)}}) << std::endl;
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
            const text& z = c.stav == cteni_cisla::blizko_nuly    ? texty::cteni_blizko_nuly
                            : c.stav == cteni_cisla::prilis_velke ? texty::cteni_prilis_velke
                                                                  : texty::cteni_neni_cislo;
            chyby << vypln(z, {{"text", ukazka(s->text, nejdelsi_ukazka)}}) << std::endl;
        }
        if (!s->konec_radku) {
            vstup.ignore(nejdelsi_zahozeny_radek, '\n');
            if (vstup.gcount() == nejdelsi_zahozeny_radek) return std::nullopt;
        }
    }
}

