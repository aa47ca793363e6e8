// The expression parser: UTF-8 text into tokens, then recursive descent whose depth
// is bounded by the brackets (a chain of powers is folded in a loop), into a postfix
// program.
#include "vyraz.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "cislo_textem.hpp"
#include "texty_jazyka.hpp"
#include "matematika.hpp"

// The value of each function of the grammar, by its first name.
namespace gramatika {
// These are plain functions with addresses of their own because the address is used as an
// identity: the parser tells the logarithm by comparing with f_log, and the names for output are
// found by the pointer. The table and the code must keep using the same functions.
double f_sin(double x) { return sinus(x); }
double f_cos(double x) { return kosinus(x); }
double f_tan(double x) { return tangens(x); }
double f_cot(double x) { return 1 / tangens(x); }
double f_asin(double x) { return arkussinus(x); }
double f_acos(double x) { return arkuskosinus(x); }
double f_atan(double x) { return arkustangens(x); }
// pi/2 - atan(x): from 0 to pi, as Czech schools define it.
double f_acot(double x) { return 1.5707963267948966 - arkustangens(x); }
double f_sinh(double x) { return hyperbolicky_sinus(x); }
double f_cosh(double x) { return hyperbolicky_kosinus(x); }
double f_tanh(double x) { return hyperbolicky_tangens(x); }
double f_exp(double x) { return exponenciala(x); }
double f_ln(double x) { return prirozeny_logaritmus(x); }
double f_log(double x) { return dekadicky_logaritmus(x); }
double f_sqrt(double x) { return odmocnina(x); }
double f_cbrt(double x) { return treti_odmocnina(x); }
double f_abs(double x) { return absolutni_hodnota(x); }
}  // namespace gramatika

namespace {

using operace = vyraz::operace;
using gramatika::f_abs;
using gramatika::f_exp;
using gramatika::f_log;
using gramatika::funkce_gramatiky;
using gramatika::funkce_vyrazu;

// The messages, whole sentences with {named} places for the values.
constexpr std::string_view poznamka_odmocnina =
    "poznamka: mocnina zaporneho cisla je zde definovana jen pro cele exponenty, takze {zapis} neni pro "
    "zaporne zaklady definovano; treti odmocninu kazdeho cisla pise cbrt(x)";
// Changing a limit without looking at the messages stops the build here.
static_assert(nejdelsi_vyraz == 1000 && nejhlubsi_zavorky == 100, "the messages name the limits");

// An exact, case-sensitive search; capitals and misspellings are dealt with in navrh_nazvu. The
// same lookup serves names made of letters and single characters beyond ASCII.
const gramatika::funkce_vyrazu* najdi_funkci(std::string_view nazev) {
    for (const gramatika::funkce_vyrazu& f : gramatika::funkce_gramatiky)
        if (f.nazev == nazev) return &f;
    return nullptr;
}

const gramatika::konstanta* najdi_konstantu(std::string_view nazev) {
    for (const gramatika::konstanta& k : gramatika::konstanty)
        if (k.nazev == nazev) return &k;
    return nullptr;
}

// Splits the names one can type from those such as the root sign, which are understood in input
// but left out of lists and suggestions.
bool je_ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The names a value may be: x and the constants, as typed on a keyboard.
std::vector<std::string_view> atomy() {
    // x stands first, so navrh_nazvu tries it before the constants.
    std::vector<std::string_view> a{"x"};
    for (const gramatika::konstanta& k : gramatika::konstanty)
        if (je_ascii(k.nazev)) a.push_back(k.nazev);
    return a;
}

std::string vsechny_nazvy() {
    std::string nazvy;
    for (std::string_view a : atomy()) nazvy.append(nazvy.empty() ? "" : " ").append(a);
    for (const funkce_vyrazu& f : funkce_gramatiky)
        if (je_ascii(f.nazev)) nazvy.append(" ").append(f.nazev);
    return nazvy;
}

// ---- characters --------------------------------------------------------------------

struct znak_utf8 {
    std::uint32_t kod;
    std::size_t delka;  // 0: no valid UTF-8 character starts here
};

// i must be less than s.size(), as the first byte is read unchecked. Where no valid character
// starts, the length is 0, and a caller that goes on must step forward by itself or it would stay
// on the spot.
znak_utf8 dekoduj(std::string_view s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return {c, 1};
    // The first byte tells the length: c2 to df two bytes, e0 to ef three, f0 to f4 four. The
    // bytes 80 to c1 and f5 up start nothing; c0 and c1 could only begin overlong forms, which is
    // why two bytes need no such test below.
    std::size_t delka = c >= 0xf0 && c < 0xf5 ? 4 : c >= 0xe0 ? (c < 0xf0 ? 3 : 0) : c >= 0xc2 ? 2 : 0;
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (delka == 0 || i + delka > s.size()) return {0, 0};
    // The shift leaves the payload bits of the first byte: 5, 4 or 3 of them for 2, 3 or 4 bytes.
    // For e2 88 92 the value goes 2, 0x88, 0x2212, the minus sign.
    std::uint32_t kod = c & (0x7f >> delka);
    for (std::size_t k = 1; k < delka; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xc0) != 0x80) return {0, 0};
        kod = (kod << 6) | (d & 0x3f);
    }
    // Overlong forms, surrogates and beyond Unicode are no characters.
    if ((delka == 3 && kod < 0x800) || (delka == 4 && (kod < 0x10000 || kod > 0x10ffff)) ||
        (kod >= 0xd800 && kod <= 0xdfff))
        return {0, 0};
    return {kod, delka};
}

bool je_mezera_unicode(std::uint32_t k) { return k == ' ' || k == '\t' || gramatika::je_mezera(k); }

using gramatika::horni_index;
using gramatika::je_neviditelny;

std::string kod_znaku(std::uint32_t k) {
    // Even eight hex digits after U+ and the closing zero fit. The number is padded to four
    // digits, so 0xa0 shows as U+00A0.
    char s[16];
    std::snprintf(s, sizeof s, "U+%04X", static_cast<unsigned>(k));
    return s;
}

bool je_cislice(char c) { return c >= '0' && c <= '9'; }
// Compared by hand rather than by the C library, whose answer may depend on the locale and which
// must not be given a negative char.
bool je_pismeno(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ---- tokens ------------------------------------------------------------------------

enum class druh_tokenu {
    // A kind says what was written, not what it means: svisla may open or close bars, which the
    // parser decides from its open groups. index is a whole superscript exponent, na the sign ^ or
    // **, carka a comma that is not part of a number.
    cislo, nazev, plus, minus, krat, deleno, na, leva, prava, svisla, index, carka, rovnase, konec
};

struct token {
    druh_tokenu druh;
    // The range is half open, so konec of one token equals pozice of the next when nothing stands
    // between them. The positions count from the start of the whole text, "f(x) =" included, as
    // the arrow under an error needs.
    std::size_t pozice, konec;  // bytes of the text
    double hodnota = 0;         // cislo, index
    // Kept for log(2,5), where the comma may have been meant to part two arguments.
    bool s_carkou = false;      // cislo written with a decimal comma
};

// How much of a name or a number a message shows.
constexpr std::size_t nejdelsi_v_hlaseni = 20;

std::string ukaz(std::string_view text) { return ukazka(text, nejdelsi_v_hlaseni); }

// Filled as an aggregate in preloz_vyraz, so the order of the fields matters. i begins after an
// assignment in front, and precti moves it to the end of the text, adding tokens as it goes or
// stopping at the first error.
struct lexer {
    std::string_view text;
    std::size_t i;
    std::vector<token> tokeny;
    std::optional<chyba_vyrazu> chyba;

    bool chyba_na(std::string zprava, std::size_t pozice) {
        for (char& c : zprava)
            if (c == '\t') c = ' ';
        chyba = chyba_vyrazu{std::move(zprava), pozice};
        // The fixed false lets a caller report and leave in one return.
        return false;
    }

    bool precti() {
        // The order of the tests counts: numbers first, then names, then ** before a single
        // character is looked at. Every branch either moves i or returns, so the loop ends.
        while (i < text.size()) {
            char c = text[i];
            std::size_t zacatek = i;
            // A point starts a number only with a digit after it, as in .5; a point alone falls
            // through and is refused as a character.
            if (je_cislice(c) || (c == '.' && i + 1 < text.size() && je_cislice(text[i + 1]))) {
                if (!cislo()) return false;
                continue;
            }
            // The whole run of letters, digits and underscores is one name, so sinx and x2 come
            // out as unknown names for which the parser has a suggestion, not as products.
            if (je_pismeno(c)) {
                while (i < text.size() && (je_pismeno(text[i]) || je_cislice(text[i]) || text[i] == '_')) ++i;
                tokeny.push_back({druh_tokenu::nazev, zacatek, i});
                continue;
            }
            // Must come before the single characters, or 2**3 would give two multiplication signs
            // and be refused.
            if (c == '*' && i + 1 < text.size() && text[i + 1] == '*') {
                i += 2;
                tokeny.push_back({druh_tokenu::na, zacatek, i});
                continue;
            }
            znak_utf8 z = dekoduj(text, i);
            // Nothing was decoded, so the raw byte is shown as two hex digits, which with the
            // closing zero fill bajt exactly.
            if (z.delka == 0) {
                char bajt[3];
                std::snprintf(bajt, sizeof bajt, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                return chyba_na(vypln(texty::vyraz_bajt, {{"bajt", bajt}}), i);
            }
            i += z.delka;
            if (je_mezera_unicode(z.kod)) continue;
            // i already stands after this character; index reads the following ones into the same
            // token.
            if (char h = horni_index(z.kod)) {
                if (!index(zacatek, h)) return false;
                continue;
            }
            std::optional<druh_tokenu> druh;
            // Signs beyond ASCII are mapped to their keyboard equivalents, so one switch serves
            // both.
            char op = z.kod < 0x80 ? static_cast<char>(z.kod) : gramatika::operator_znaku(z.kod);
            switch (op) {
                case '+': druh = druh_tokenu::plus; break;
                case '-': druh = druh_tokenu::minus; break;
                case '*': druh = druh_tokenu::krat; break;
                case '/': druh = druh_tokenu::deleno; break;
                case '^': druh = druh_tokenu::na; break;
                case '(': druh = druh_tokenu::leva; break;
                case ')': druh = druh_tokenu::prava; break;
                case '|': druh = druh_tokenu::svisla; break;
                case ',': druh = druh_tokenu::carka; break;
                case '=': druh = druh_tokenu::rovnase; break;
                default: break;
            }
            std::string_view znak = text.substr(zacatek, z.delka);
            // A name of one character beyond ASCII (the root sign, pi).
            if (!druh && z.kod >= 0x80 && (najdi_funkci(znak) || najdi_konstantu(znak))) druh = druh_tokenu::nazev;
            if (druh) {
                tokeny.push_back({*druh, zacatek, i});
                continue;
            }
            // An invisible character is named by its code alone, since printing it would show
            // nothing; a visible one beyond ASCII is shown together with its code, as it may look
            // just like a plain one.
            if (je_neviditelny(z.kod)) return chyba_na(vypln(texty::vyraz_neviditelny_znak, {{"kod", kod_znaku(z.kod)}}), zacatek);
            if (z.kod < 0x80) return chyba_na(vypln(texty::vyraz_znak, {{"znak", znak}}), zacatek);
            return chyba_na(vypln(texty::vyraz_znak_kod, {{"znak", znak}, {"kod", kod_znaku(z.kod)}}), zacatek);
        }
        // The closing token lets the parser look at the next token without asking whether there is
        // one; the parser does not step over it.
        tokeny.push_back({druh_tokenu::konec, text.size(), text.size()});
        return true;
    }

    // A sign in an exponent: '+', '-' or the minus sign pasted from elsewhere.
    std::size_t znamenko_na(std::size_t j) const {
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) return 1;
        // The pasted minus sign may take several bytes, so a length is returned and not a yes or
        // no. j may equal text.size(), where substr gives an empty view; a larger j would throw.
        if (text.substr(j, gramatika::minus_cisla.size()) == gramatika::minus_cisla) return gramatika::minus_cisla.size();
        return 0;
    }

    // Digits with a fraction after a point, or after a comma between digits; an
    // exponent where digits follow the e at once. A standalone e after a number is the
    // constant (2e is 2 times e), unless what follows could be read as an exponent.
    bool cislo() {
        std::size_t zacatek = i;
        bool s_carkou = false;
        while (i < text.size() && je_cislice(text[i])) ++i;
        if (i < text.size() && text[i] == '.') {
            ++i;
            while (i < text.size() && je_cislice(text[i])) ++i;
        } else if (i + 1 < text.size() && text[i] == ',' && i > zacatek && je_cislice(text[i + 1])) {
            // A comma counts only between two digits, so 2,5 is one number while 2, 5 gives a
            // number, a comma and a number.
            s_carkou = true;
            ++i;
            while (i < text.size() && je_cislice(text[i])) ++i;
        }
        // Where the number ends without an exponent; the error below quotes the bare number up to
        // here.
        std::size_t konec_mantisy = i;
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            std::size_t j = i + 1;
            j += znamenko_na(j);
            // 2e3 is taken as 2000. When no digit follows, i stays at the e, so the number ends
            // before it and the e is read again as the start of a name.
            if (j < text.size() && je_cislice(text[j])) {
                i = j;
                while (i < text.size() && je_cislice(text[i])) ++i;
            } else if (!(i + 1 < text.size() && (je_pismeno(text[i + 1]) || je_cislice(text[i + 1]) || text[i + 1] == '_'))) {
                // 2e-x, 2e -1, 2e 5: an exponent written apart, or a product with e?
                std::size_t k = i + 1;
                bool primo = znamenko_na(k) > 0;
                while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
                std::size_t z = znamenko_na(k);
                // A sign right after the e is refused whatever follows; after a blank, only a
                // digit or a sign joined to a digit is. So 2e - x and 2e + 1 pass as sums with 2
                // times e, while 2e -1 does not.
                if (primo || (k < text.size() && je_cislice(text[k])) ||
                    (z > 0 && k + z < text.size() && je_cislice(text[k + z]))) {
                    // Only for the message: the quoted text is stretched over the letters and
                    // digits that follow, so 2e-x is shown whole.
                    std::size_t do_ = primo ? i + 1 + znamenko_na(i + 1) : k + z;
                    while (do_ < text.size() && (je_cislice(text[do_]) || je_pismeno(text[do_]))) ++do_;
                    std::string zapis(text.substr(zacatek, do_ - zacatek));
                    return chyba_na(vypln(texty::vyraz_exponent_cisla,
                                          {{"zapis", zapis}, {"cislo", text.substr(zacatek, konec_mantisy - zacatek)}}),
                                    i);
                }
            }
        }
        std::string_view slovo = text.substr(zacatek, i - zacatek);
        std::string ascii(slovo);
        // An exponent has at most one sign, so one replacement is enough. Only this copy changes;
        // the token keeps its range in the original text.
        if (std::size_t m = ascii.find(gramatika::minus_cisla); m != std::string::npos)
            ascii.replace(m, gramatika::minus_cisla.size(), "-");
        // A number below the smallest double is 0 here, as in any arithmetic.
        prectene_cislo v = precti_cislo(ascii);
        if (v.stav != cteni_cisla::cislo && v.stav != cteni_cisla::blizko_nuly)
            return chyba_na(vypln(texty::vyraz_velke_cislo, {{"cislo", ukaz(slovo)}}), zacatek);
        token t{druh_tokenu::cislo, zacatek, i, v.hodnota};
        t.s_carkou = s_carkou;
        tokeny.push_back(t);
        return true;
    }

    // Superscript digits with an optional sign: one exponent.
    bool index(std::size_t zacatek, char prvni) {
        // prvni is the first superscript already turned into an ASCII character; the others are
        // added the same way until cislice reads like -12, which precti_cislo can take.
        std::string cislice(1, prvni);
        for (;;) {
            if (i >= text.size()) break;
            znak_utf8 z = dekoduj(text, i);
            char h = z.delka ? horni_index(z.kod) : 0;
            // A sign may only come first, so a later one ends this exponent and starts another
            // token, which mocnina then refuses as a power after a power.
            if (!h || h == '+' || h == '-') break;
            cislice += h;
            i += z.delka;
        }
        std::size_t znamenko = cislice[0] == '+' || cislice[0] == '-' ? 1 : 0;
        // A superscript sign with no digit after it; the error points to where the digit should
        // have come.
        if (cislice.size() == znamenko)
            return chyba_na(vypln(texty::vyraz_pred_mocninou, {{"mocnina", text.substr(zacatek, i - zacatek)}}), i);
        prectene_cislo v = precti_cislo(cislice);
        if (v.stav != cteni_cisla::cislo)
            return chyba_na(vypln(texty::vyraz_velke_cislo, {{"cislo", ukaz(cislice)}}), zacatek);
        tokeny.push_back({druh_tokenu::index, zacatek, i, v.hodnota});
        return true;
    }
};

// Where the expression starts after "f(x) =" or "y =" in front.
std::size_t za_prirazenim(std::string_view s) {
    // Only a full "y =" or "f(x) =" counts, in small letters, with blanks and tabs allowed between
    // the parts. The result is the byte after the =, or 0 when there is no such beginning, so
    // callers may test it against 0.
    std::size_t i = 0;
    auto mezery = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    auto znak = [&](char c) {
        mezery();
        if (i < s.size() && s[i] == c) return ++i, true;
        return false;
    };
    if (znak('y') && znak('=')) return i;
    // The first try may have moved past blanks and a y before failing, so the second starts
    // afresh.
    i = 0;
    if (znak('f') && znak('(') && znak('x') && znak(')') && znak('=')) return i;
    return 0;
}

// An open group: a bracket, a function's bracket, or the bars of |x|.
struct skupina {
    // holy is the argument of a function written without brackets or bars. It has no closing sign,
    // so otevira_svislice looks through it to the group outside.
    enum druh_t { zavorka, svislice, holy } druh;
    std::size_t funkce;  // the function's token, or SIZE_MAX
};
constexpr std::size_t zadna = static_cast<std::size_t>(-1);

// How a factor ended, for the products written after it.
struct konec_cinitele {
    bool exponentem = false;  // with an exponent written after "^" and not bracketed whole
    std::size_t exponent = 0; // where that exponent starts
    std::size_t mocnina = 0;  // where the power's base starts
};

}  // namespace

// One object compiles one expression. The methods from soucet down to funkce call one another by
// precedence and append an operation once its operands are in the program, which gives postfix
// order. A false result means that chyba is set; the callers then only pass it up, and groups
// still open are left as they are.
struct prekladac_vyrazu {
    prekladac_vyrazu(std::string_view text, std::vector<token> tokeny) : text(text), t(std::move(tokeny)) {}

    std::string_view text;
    std::vector<token> t;
    std::size_t i = 0;
    vyraz vysledek;
    // Counted as though no instructions were merged, so it may exceed what the evaluation really
    // holds but does not fall short of it.
    std::size_t hodnot = 0;  // values the program holds at this point of it
    // The innermost comes last; otevri pushes a group and the method that opened it pops it again.
    std::vector<skupina> skupiny;
    std::optional<chyba_vyrazu> chyba;
    std::string poznamka;
    std::size_t promennych = 0;  // x written so far

    // i does not pass the final konec token, since only a token already recognised as something
    // else is stepped over. References to tokens stay valid during parsing because t is not
    // changed.
    const token& dalsi() const { return t[i]; }
    std::string_view kus(std::size_t od, std::size_t do_) const { return text.substr(od, do_ - od); }
    std::string_view text_tokenu(const token& k) const { return kus(k.pozice, k.konec); }
    std::size_t konec_predchoziho() const { return i > 0 ? t[i - 1].konec : 0; }

    bool chyba_na(std::string zprava, std::size_t pozice) {
        // The readings a message shows are cut from the text: a tab there is a space.
        for (char& c : zprava)
            if (c == '\t') c = ' ';
        // The first error stays, should another be reported while the methods return.
        if (!chyba) chyba = chyba_vyrazu{std::move(zprava), pozice};
        return false;
    }

    void pridej(vyraz::instrukce ins) {
        auto& kod = vysledek.kod_;
        // A number or x adds a value, an operation with two operands turns two into one, a sign or
        // a function leaves the count unchanged. This must run before the merging below, whose
        // early returns would skip it.
        switch (ins.kod) {
            case operace::cislo: ++hodnot; break;
            case operace::promenna:
                ++hodnot;
                ++promennych;
                vysledek.zavisi_na_x_ = true;
                break;
            case operace::plus:
            case operace::minus:
            case operace::krat:
            case operace::deleno:
            case operace::mocnina: --hodnot; break;
            default: break;
        }
        vysledek.hloubka_ = std::max(vysledek.hloubka_, hodnot);
        // A right operand that is x or a constant goes into its operator's instruction:
        // the same operation on the same doubles in the same order.
        if (!kod.empty() && (kod.back().kod == operace::promenna || kod.back().kod == operace::cislo)) {
            // In postfix the instruction just before an operator ends its right operand, and a
            // lone x or number is that whole operand. For x+2*x the program becomes x, 2, krat_x,
            // plus: the multiplication absorbs the second x, while plus stays separate because its
            // right operand is a product.
            bool je_x = kod.back().kod == operace::promenna;
            std::optional<operace> spojena;
            switch (ins.kod) {
                case operace::plus: spojena = je_x ? operace::plus_x : operace::plus_c; break;
                case operace::minus: spojena = je_x ? operace::minus_x : operace::minus_c; break;
                case operace::krat: spojena = je_x ? operace::krat_x : operace::krat_c; break;
                case operace::deleno: spojena = je_x ? operace::deleno_x : operace::deleno_c; break;
                // A power is not merged with x, only with a constant, further down.
                default: break;
            }
            if (spojena) {
                kod.back().kod = *spojena;
                return;
            }
        }
        // A constant operand of a sign or a power folded into it: the same operation on
        // the same double, done once here.
        if (!kod.empty() && kod.back().kod == operace::cislo) {
            if (ins.kod == operace::zaporne) {
                // So -3 is a single constant. In 2^-3 the sign is folded first, and the power then
                // finds -3 as its exponent.
                kod.back().cislo = -kod.back().cislo;
                return;
            }
            if (ins.kod == operace::mocnina) {
                // The exponent leaves the program as a value and returns inside the power's
                // instruction; the base stays where it was. n is stored for 2 and 3 as well,
                // because zapis prints it from there.
                double n = kod.back().cislo;
                kod.pop_back();
                kod.push_back({n == 2.0 ? operace::na_druhou
                                         : n == 3.0 ? operace::na_treti : operace::na_konstantu,
                               n, nullptr});
                return;
            }
        }
        kod.push_back(ins);
    }

    void pridej_cislo(double v) { pridej({operace::cislo, v, nullptr}); }
    void pridej_operaci(operace o) { pridej({o, 0, nullptr}); }
    void pridej_funkci(double (*f)(double)) { pridej({operace::funkce, 0, f}); }

    // ---- what the tokens are -------------------------------------------------------

    bool je_funkce(const token& k) const {
        return k.druh == druh_tokenu::nazev && najdi_funkci(text_tokenu(k)) != nullptr;
    }
    // A bar after a value closes the innermost bars, unless a bracket is open inside them.
    bool otevira_svislice() const {
        // Bare arguments are passed over, so in |sin x| the second bar closes. In |(x| the bracket
        // is the innermost group, so the bar after x would open new bars.
        for (auto s = skupiny.rbegin(); s != skupiny.rend(); ++s)
            if (s->druh != skupina::holy) return s->druh != skupina::svislice;
        return true;
    }
    // Could a factor start here, written right after a value?
    bool zacina_cinitel(const token& k) const {
        // Signs are not among them, so x -1 is a difference and not x times -1.
        return k.druh == druh_tokenu::cislo || k.druh == druh_tokenu::nazev || k.druh == druh_tokenu::leva ||
               (k.druh == druh_tokenu::svisla && otevira_svislice());
    }

    // The end of the factor starting at token j, for a message that shows it.
    std::size_t konec_cinitele_od(std::size_t j) const {
        // The end is estimated from the tokens alone, without parsing; it serves only to quote a
        // piece of the text in an error.
        auto za_skupinou = [&](std::size_t k) {
            // For an unclosed bracket zavreni returns the final token, and one past it would leave
            // the list, hence the limit.
            if (t[k].druh == druh_tokenu::leva) return std::min(zavreni(k) + 1, t.size() - 1);
            for (std::size_t m = k + 1; t[m].druh != druh_tokenu::konec; ++m)
                if (t[m].druh == druh_tokenu::svisla) return m + 1;
            return t.size() - 1;
        };
        std::size_t k = j;
        if (je_funkce(t[k])) {
            // For sin^2(x) this steps over the name, then over the ^ with its 2, and then the
            // bracket is taken, so the quoted factor is the whole call.
            ++k;
            if (t[k].druh == druh_tokenu::index) ++k;
            if (t[k].druh == druh_tokenu::na && t[k + 1].druh == druh_tokenu::cislo) k += 2;
        }
        if (t[k].druh == druh_tokenu::leva || t[k].druh == druh_tokenu::svisla) {
            k = za_skupinou(k);
        } else if (t[k].druh != druh_tokenu::konec) {
            ++k;
        }
        while (t[k].druh == druh_tokenu::index) ++k;
        // At least the token at j itself is covered.
        return t[std::max(k, j + 1) - 1].konec;
    }

    // ---- the grammar ---------------------------------------------------------------

    bool otevri(skupina s, std::size_t pozice) {
        // Every nested sum and every bare argument passes here first, so this limit also bounds
        // the depth of the recursion.
        if (static_cast<int>(skupiny.size()) >= nejhlubsi_zavorky) return chyba_na(vypln(texty::vyraz_hluboky), pozice);
        skupiny.push_back(s);
        return true;
    }

    bool preloz() {
        // After "f(x) =" the place is where the expression should be.
        if (dalsi().druh == druh_tokenu::konec)
            return chyba_na(vypln(texty::vyraz_prazdny), za_prirazenim(text) > 0 ? text.size() : 0);
        // soucet stops at the first token it cannot use, so the end has to be checked apart;
        // without that, x) would pass as x.
        if (!soucet() || !konec_skupiny(druh_tokenu::konec)) return false;
        // The program is complete and will not grow, so spare capacity can be given back.
        vysledek.kod_.shrink_to_fit();
        return true;
    }

    // What may follow a sum: its group's end. Anything else is said here.
    bool konec_skupiny(druh_tokenu ocekavany) {
        const token& k = dalsi();
        if (k.druh == ocekavany) return true;
        switch (k.druh) {
            case druh_tokenu::prava: return chyba_na(vypln(texty::vyraz_prebyva_zavorka), k.pozice);
            // The message names the sign that the open group still waits for.
            case druh_tokenu::konec:
                return chyba_na(vypln(ocekavany == druh_tokenu::svisla ? texty::vyraz_chybi_svislice
                                                                       : texty::vyraz_chybi_zavorka),
                                k.pozice);
            case druh_tokenu::carka: return chyba_carky();
            case druh_tokenu::rovnase: return chyba_na(vypln(texty::vyraz_rovnitko), k.pozice);
            case druh_tokenu::index:
                return chyba_na(vypln(texty::vyraz_mocnina_po_mocnine, {{"mocnina", text_tokenu(t[i - 1])}}), k.pozice);
            case druh_tokenu::na:
                return chyba_na(vypln(texty::vyraz_mocnina_po_mocnine, {{"mocnina", kus(t[i - 1].pozice, t[i - 1].konec)}}),
                                k.pozice);
            default:
                // A bar that cannot close here (inside brackets within the bars).
                return chyba_na(vypln(texty::vyraz_chybi_zavorka), k.pozice);
        }
    }

    // A comma that is no decimal comma: in a function's brackets, a second argument.
    bool chyba_carky() {
        const token& k = dalsi();
        // A comma is explained further only directly inside a function's argument. In log((x, 2))
        // the inner bracket is the innermost group and belongs to no function, so the general
        // message is used.
        if (skupiny.empty() || skupiny.back().funkce == zadna) return chyba_na(vypln(texty::vyraz_carka), k.pozice);
        std::size_t jmeno = skupiny.back().funkce;
        std::string_view f = text_tokenu(t[jmeno]);
        if (najdi_funkci(f)->hodnota == f_log && skupiny.back().druh == skupina::zavorka) {
            // A power may stand between the name and the bracket, as in log^2(2, x).
            std::size_t zavorka = jmeno + 1;
            while (t[zavorka].druh != druh_tokenu::leva) ++zavorka;
            std::size_t zavira = zavreni(zavorka);
            // For log(2, x) the message shows 2 as the base and x as the number. Without a closing
            // bracket the number reaches to the end of the last token.
            std::size_t b_do = t[zavira].druh == druh_tokenu::prava ? t[zavira].pozice : t[zavira - 1].konec;
            // When nothing follows the comma this may lie beyond b_do; the max in the message then
            // makes the piece empty instead of giving it a negative length.
            std::size_t b_od = t[i + 1].pozice;
            return chyba_na(vypln(texty::vyraz_log_o_zakladu, {{"zaklad", kus(t[zavorka + 1].pozice, konec_predchoziho())},
                                                           {"cislo", kus(b_od, std::max(b_od, b_do))}}),
                            k.pozice);
        }
        return chyba_na(vypln(texty::vyraz_jeden_argument, {{"funkce", f}}), k.pozice);
    }

    // The token that closes the bracket at k, or the end.
    std::size_t zavreni(std::size_t k) const {
        // Only round brackets are counted, the one at k included, so k must be an opening one. If
        // the text ends first, the result is the index of the final token, not one past it.
        int hloubka = 0;
        for (std::size_t m = k; t[m].druh != druh_tokenu::konec; ++m) {
            if (t[m].druh == druh_tokenu::leva) ++hloubka;
            if (t[m].druh == druh_tokenu::prava && --hloubka == 0) return m;
        }
        return t.size() - 1;
    }

    bool soucet() {
        if (!soucin(zadna)) return false;
        while (dalsi().druh == druh_tokenu::plus || dalsi().druh == druh_tokenu::minus) {
            // Read before the step forward, as the operator is appended only after its right
            // operand. Appending it inside the loop groups from the left: x-1-2 is (x-1)-2.
            operace o = dalsi().druh == druh_tokenu::plus ? operace::plus : operace::minus;
            ++i;
            if (!soucin(zadna)) return false;
            pridej_operaci(o);
        }
        return true;
    }

    // A product. With funkce set, the bare argument of that function: it ends before the
    // next function, and refuses what would make its end unclear.
    bool soucin(std::size_t funkce) {
        // These are byte positions for the messages: zacatek is the start of the product, cinitel
        // of its latest factor, delitel of the latest factor after a sign. k tells how the latest
        // power ended.
        std::size_t zacatek = dalsi().pozice, argument = zacatek;
        konec_cinitele k;
        std::size_t cinitel = dalsi().pozice;
        bool po_deleni = false;
        std::size_t delitel = 0;
        if (!znamenko(k)) return false;
        for (;;) {
            const token& d = dalsi();
            if (d.druh == druh_tokenu::krat || d.druh == druh_tokenu::deleno) {
                // A bare argument takes no * or /, whatever follows.
                if (funkce != zadna) return nejasny_argument(funkce, argument, true);
                ++i;
                delitel = dalsi().pozice;
                cinitel = delitel;
                if (!znamenko(k)) return false;
                // d still refers to the operator after the step forward, which is how its kind is
                // known here, once the right operand has been compiled.
                pridej_operaci(d.druh == druh_tokenu::krat ? operace::krat : operace::deleno);
                po_deleni = d.druh == druh_tokenu::deleno;
                continue;
            }
            if (!zacina_cinitel(d)) return true;
            // So sin x cos x is a product of two functions: the argument ends here and the outer
            // product picks up cos.
            if (funkce != zadna && je_funkce(d)) return true;
            // A number right after a value is refused: x 2 is an error, while 2 x is a product.
            if (d.druh == druh_tokenu::cislo) {
                std::string_view hodnota = kus(cinitel, konec_predchoziho()), cislo = text_tokenu(d);
                return chyba_na(vypln(texty::vyraz_cislo_za_hodnotou, {{"cislo", cislo}, {"hodnota", hodnota}}), d.pozice);
            }
            // Only names may continue a bare argument: sin 2x is sin(2x), but sin x(x+1) is
            // refused.
            if (funkce != zadna && d.druh != druh_tokenu::nazev) return nejasny_argument(funkce, argument, false);
            std::size_t konec_dalsiho = konec_cinitele_od(i);
            // For 1/2x, with zacatek 0 and delitel 2, the two readings are 1/(2x) and (1/2)*x.
            // Once a * follows the divisor, po_deleni is cleared and a factor written without a
            // sign is accepted again.
            if (po_deleni) {
                std::string prvni = std::string(kus(zacatek, delitel)) + "(" + std::string(kus(delitel, konec_dalsiho)) + ")";
                std::string druhe = "(" + std::string(kus(zacatek, konec_predchoziho())) + ")*" +
                                    std::string(kus(d.pozice, konec_dalsiho));
                return chyba_na(vypln(texty::vyraz_nejasne, {{"zapis", kus(zacatek, konec_dalsiho)}, {"prvni", prvni},
                                                       {"druhe", druhe}}),
                                d.pozice);
            }
            // For 2^3x the readings are 2^(3x) and 2^3*x. An exponent in brackets or in
            // superscript has a clear end and leaves exponentem false.
            if (k.exponentem) {
                std::string prvni = std::string(kus(k.mocnina, k.exponent)) + "(" +
                                    std::string(kus(k.exponent, konec_dalsiho)) + ")";
                std::string druhe = std::string(kus(k.mocnina, konec_predchoziho())) + "*" +
                                    std::string(kus(d.pozice, konec_dalsiho));
                return chyba_na(vypln(texty::vyraz_nejasne, {{"zapis", kus(k.mocnina, konec_dalsiho)}, {"prvni", prvni},
                                                       {"druhe", druhe}}),
                                d.pozice);
            }
            cinitel = d.pozice;
            // mocnina is called and not znamenko: a factor written without * cannot carry a sign
            // of its own.
            if (!mocnina(k)) return false;
            pridej_operaci(operace::krat);
        }
    }

    // sin x/2, sin x(x+1): which is the argument? Both readings are shown.
    bool nejasny_argument(std::size_t funkce, std::size_t argument, bool operator_) {
        const token& d = dalsi();
        std::size_t zbytek = operator_ ? i + 1 : i;
        std::size_t konec = t[zbytek].druh == druh_tokenu::konec ? d.konec : konec_cinitele_od(zbytek);
        std::string f(kus(t[funkce].pozice, argument));
        while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.pop_back();
        std::string a(kus(argument, konec_predchoziho()));
        std::string op = operator_ ? std::string(text_tokenu(d)) : "*";
        std::string r(kus(t[zbytek].pozice, konec));
        // For sin x/2 the pieces are f = sin, a = x, op = / and r = 2, which give sin(x)/2 and
        // sin(x/2). Without an operator the first reading gets a * and the second just joins the
        // pieces: sin(x)*(x+1) and sin(x(x+1)).
        std::string prvni = f + "(" + a + ")" + op + r;
        std::string druhe = f + "(" + a + (operator_ ? op : "") + r + ")";
        return chyba_na(vypln(texty::vyraz_nejasne, {{"zapis", kus(t[funkce].pozice, konec)}, {"prvni", prvni}, {"druhe", druhe}}),
                        d.pozice);
    }

    // One sign, then a power; a second sign is refused.
    bool znamenko(konec_cinitele& k) {
        const token& d = dalsi();
        if (d.druh != druh_tokenu::plus && d.druh != druh_tokenu::minus) return mocnina(k);
        ++i;
        const token& z = dalsi();
        if (z.druh == druh_tokenu::plus || z.druh == druh_tokenu::minus)
            return chyba_na(vypln(texty::vyraz_dva_operatory, {{"dvojice", kus(d.pozice, z.konec)}}), z.pozice);
        if (!mocnina(k)) return false;
        // Appended after the whole power, so -x^2 is -(x^2). A plus needs no instruction.
        if (d.druh == druh_tokenu::minus) pridej_operaci(operace::zaporne);
        return true;
    }

    // A base with its chain of exponents, folded from the right: 2^3^2 is 2^(3^2),
    // 2^-x^2 is 2^(-(x^2)), e^y is exp(y).
    bool mocnina(konec_cinitele& k) {
        std::size_t zacatek = dalsi().pozice;
        // A rise of promennych between two moments tells that the part read meanwhile uses x.
        std::size_t x_pred = promennych;
        bool je_e = false;
        // Cleared for each factor; otherwise the exponent of the previous one would make the next
        // product look unclear.
        k = {};
        if (!zaklad(je_e)) return false;
        if (dalsi().druh == druh_tokenu::index) {
            const token& n = t[i++];
            // A superscript 2 on e becomes exp(2), as that base was not put into the program; on
            // another base pridej folds the constant into the power. k stays cleared, since the
            // superscript itself shows where the exponent ends.
            pridej_cislo(n.hodnota);
            if (je_e) pridej_funkci(f_exp);
            else pridej_operaci(operace::mocnina);
            if (dalsi().druh == druh_tokenu::na || dalsi().druh == druh_tokenu::index)
                return chyba_na(vypln(texty::vyraz_mocnina_po_mocnine, {{"mocnina", text_tokenu(n)}}), dalsi().pozice);
            return true;
        }
        if (dalsi().druh != druh_tokenu::na) {
            // No power follows, so e is an ordinary constant after all.
            if (je_e) pridej_cislo(gramatika::zaklad_exp);
            return true;
        }
        // One base with its exponent. The exponent of one link is the base of the next, so 2^3^2
        // gives the links 2^3 and 3^2. zaklad_e notes that the base is e and has no instruction of
        // its own.
        struct clanek {
            bool zaporny, zaklad_e;
            std::size_t zaklad_od, exponent_od;
            bool zaklad_s_x;
            std::size_t kod_exponentu;  // where its instructions start
        };
        std::vector<clanek> retez;
        bool predchozi_e = je_e;
        std::size_t zaklad_od = zacatek;
        bool zaklad_s_x = promennych > x_pred;
        bool v_zavorce = false;
        // The loop appends only the operands, from left to right, and notes the links; the
        // operations come afterwards. The operands of a long chain are thus on the stack together,
        // which is why the evaluation needs its large array.
        while (dalsi().druh == druh_tokenu::na) {
            const token& op = t[i++];
            const token& z = dalsi();
            std::size_t exponent_od = z.pozice;
            bool zaporny = false;
            if (z.druh == druh_tokenu::plus || z.druh == druh_tokenu::minus) {
                ++i;
                zaporny = z.druh == druh_tokenu::minus;
                if (dalsi().druh == druh_tokenu::plus || dalsi().druh == druh_tokenu::minus)
                    return chyba_na(vypln(texty::vyraz_dva_operatory, {{"dvojice", kus(z.pozice, dalsi().konec)}}),
                                    dalsi().pozice);
            } else if (z.druh == druh_tokenu::na || z.druh == druh_tokenu::krat || z.druh == druh_tokenu::deleno) {
                return chyba_na(vypln(texty::vyraz_dva_operatory, {{"dvojice", kus(op.pozice, z.konec)}}), z.pozice);
            }
            // After the loop this tells about the last exponent: 2^(3)x is accepted as a product,
            // 2^3x is not. With a minus before the bracket the exponent does not count as
            // bracketed.
            v_zavorce = !zaporny && (dalsi().druh == druh_tokenu::leva ||
                                     (dalsi().druh == druh_tokenu::svisla && otevira_svislice()));
            // Taken before the exponent is compiled, so that its instructions can be found again
            // from this index on.
            std::size_t x_exponent = promennych, kod_exponentu = vysledek.kod_.size();
            bool exponent_e = false;
            if (!zaklad(exponent_e)) return false;
            retez.push_back({zaporny, predchozi_e, zaklad_od, exponent_od, zaklad_s_x, kod_exponentu});
            if (dalsi().druh == druh_tokenu::index)
                return chyba_na(vypln(texty::vyraz_mocnina_po_mocnine, {{"mocnina", kus(op.pozice, konec_predchoziho())}}),
                                dalsi().pozice);
            // An e that is itself raised further, as in 2^e^x, stays out of the program, since its
            // link becomes exp(x).
            if (dalsi().druh != druh_tokenu::na && exponent_e) pridej_cislo(gramatika::zaklad_exp);
            predchozi_e = exponent_e;
            zaklad_od = exponent_od;
            zaklad_s_x = promennych > x_exponent;
        }
        // Going from the last link back, the top of the stack is the finished exponent. For 2^3^2
        // the operands 2, 3, 2 first give 3^2 = 9 and then 2^9 = 512.
        for (auto c = retez.rbegin(); c != retez.rend(); ++c) {
            // The links to the right are already worked out, so in 2^-x^2 the sign negates the
            // finished x^2.
            if (c->zaporny) pridej_operaci(operace::zaporne);
            if (c->zaklad_e) {
                // The exponent is on the stack and this link has no base below it, so exp stands
                // in for the power.
                pridej_funkci(f_exp);
                continue;
            }
            if (poznamka.empty() && c->zaklad_s_x) {
                // Must be asked before the power is appended, because pridej would fold a constant
                // exponent away. At this moment the instructions from kod_exponentu to the end are
                // exactly this exponent, its sign included.
                std::optional<double> n = konstanta_od(c->kod_exponentu);
                // A value that is not whole while three times it is means thirds: 1/3 gives 1 and
                // is noted, 0.5 gives 1.5 and is not.
                if (n && *n != std::floor(*n) && 3 * *n == std::floor(3 * *n))
                    poznamka = vypln(poznamka_odmocnina, {{"zapis", kus(c->zaklad_od, konec_predchoziho())}});
            }
            pridej_operaci(operace::mocnina);
        }
        // The last link is described, because a factor written next could only extend the last
        // exponent: for 2^3^2x the quoted part begins at the 3.
        k.exponentem = !v_zavorce;
        k.exponent = retez.back().exponent_od;
        k.mocnina = retez.back().zaklad_od;
        return true;
    }

    // The value of the instructions from od on, when they do not use x.
    std::optional<double> konstanta_od(std::size_t od) const {
        // A copy of the instructions runs as a small program of its own. It takes over the depth
        // of the whole, which is at least what the part needs, and the x passed in does not
        // matter, as no copied instruction uses it.
        vyraz v;
        for (std::size_t k = od; k < vysledek.kod_.size(); ++k) {
            operace o = vysledek.kod_[k].kod;
            if (o == operace::promenna || o == operace::plus_x || o == operace::minus_x || o == operace::krat_x ||
                o == operace::deleno_x)
                return std::nullopt;
            v.kod_.push_back(vysledek.kod_[k]);
        }
        v.hloubka_ = vysledek.hloubka_;
        return v(0);
    }

    // A number, x, a constant, a function with its argument or a group. The constant e
    // is left for the caller to put in, so that e^y can become exp(y).
    bool zaklad(bool& je_e) {
        const token& d = dalsi();
        switch (d.druh) {
            case druh_tokenu::cislo:
                ++i;
                pridej_cislo(d.hodnota);
                return true;
            case druh_tokenu::nazev: {
                std::string_view n = text_tokenu(d);
                if (n == "x") {
                    ++i;
                    pridej_operaci(operace::promenna);
                    return true;
                }
                if (const gramatika::konstanta* k = najdi_konstantu(n)) {
                    ++i;
                    // Only reported, not appended: mocnina chooses between the constant and exp.
                    if (k->mocnina_je_exp) je_e = true;
                    else pridej_cislo(k->hodnota);
                    return true;
                }
                if (najdi_funkci(n)) return funkce();
                return neznamy_nazev(d);
            }
            case druh_tokenu::leva: {
                ++i;
                // The group must be open before its inside is read, as otevira_svislice and the
                // comma messages look at it; it is popped only after its closing bracket was
                // found.
                if (!otevri({skupina::zavorka, zadna}, d.pozice)) return false;
                if (dalsi().druh == druh_tokenu::prava) return chyba_na(vypln(texty::vyraz_prazdne_zavorky), dalsi().pozice);
                if (!soucet() || !konec_skupiny(druh_tokenu::prava)) return false;
                ++i;
                skupiny.pop_back();
                return true;
            }
            // A bar where a value should start opens a group, so ||x|| reads as bars within bars;
            // a closing bar is recognised by konec_skupiny.
            case druh_tokenu::svisla: {
                ++i;
                if (!otevri({skupina::svislice, zadna}, d.pozice)) return false;
                if (!soucet() || !konec_skupiny(druh_tokenu::svisla)) return false;
                ++i;
                skupiny.pop_back();
                pridej_funkci(f_abs);
                return true;
            }
            default:
                return chybi_hodnota();
        }
    }

    // Where a value should start, something else stands.
    bool chybi_hodnota() {
        const token& d = dalsi();
        const token* p = i > 0 ? &t[i - 1] : nullptr;
        bool po_operatoru = p && (p->druh == druh_tokenu::plus || p->druh == druh_tokenu::minus ||
                                  p->druh == druh_tokenu::krat || p->druh == druh_tokenu::deleno ||
                                  p->druh == druh_tokenu::na);
        switch (d.druh) {
            case druh_tokenu::plus:
            case druh_tokenu::minus:
            case druh_tokenu::krat:
            case druh_tokenu::deleno:
            case druh_tokenu::na:
                if (po_operatoru)
                    return chyba_na(vypln(texty::vyraz_dva_operatory, {{"dvojice", kus(p->pozice, d.konec)}}), d.pozice);
                return chyba_na(vypln(texty::vyraz_pred_operatorem, {{"operator", text_tokenu(d)}}), d.pozice);
            case druh_tokenu::prava:
                if (p && p->druh == druh_tokenu::leva) return chyba_na(vypln(texty::vyraz_prazdne_zavorky), d.pozice);
                if (po_operatoru)
                    return chyba_na(vypln(texty::vyraz_za_operatorem, {{"operator", text_tokenu(*p)}}), d.pozice);
                return chyba_na(vypln(texty::vyraz_prebyva_zavorka), d.pozice);
            case druh_tokenu::konec:
                if (po_operatoru)
                    return chyba_na(vypln(texty::vyraz_za_operatorem, {{"operator", text_tokenu(*p)}}), d.pozice);
                if (!p) return chyba_na(vypln(texty::vyraz_prazdny), 0);
                // The innermost open group decides which closing sign is said to be missing.
                return chyba_na(vypln(skupiny.empty() || skupiny.back().druh != skupina::svislice
                                          ? texty::vyraz_chybi_zavorka
                                          : texty::vyraz_chybi_svislice),
                                d.pozice);
            case druh_tokenu::index:
                return chyba_na(vypln(texty::vyraz_pred_mocninou, {{"mocnina", text_tokenu(d)}}), d.pozice);
            case druh_tokenu::carka: return chyba_carky();
            case druh_tokenu::rovnase: return chyba_na(vypln(texty::vyraz_rovnitko), d.pozice);
            default: return chyba_na(vypln(texty::vyraz_prazdny), d.pozice);
        }
    }

    // A function: its name, a power of it (sin^2, sin²), its argument in brackets, in
    // bars or bare.
    bool funkce() {
        // The caller has already found this name in the table, so the lookup below cannot fail.
        std::size_t jmeno = i++;
        const funkce_vyrazu* f = najdi_funkci(text_tokenu(t[jmeno]));
        std::string_view nazev = text_tokenu(t[jmeno]);
        // Applied at the end, after the call, so sin^2 x is (sin x)^2.
        std::optional<double> mocnitel;
        if (dalsi().druh == druh_tokenu::na || dalsi().druh == druh_tokenu::index) {
            const token& op = dalsi();
            bool index = op.druh == druh_tokenu::index;
            // n is the token with the exponent: the superscript itself, or the one after the ^.
            std::size_t n = index ? i : i + 1;
            bool minus_jedna = index ? op.hodnota == -1
                                     : t[n].druh == druh_tokenu::minus && t[n + 1].druh == druh_tokenu::cislo &&
                                           t[n + 1].hodnota == 1;
            // sin^-1 can be read as the inverse function or as a reciprocal, so it is refused;
            // where the table has an inverse, the message gives its name.
            if (minus_jedna) {
                std::string inverzni = f->inverzni.empty() ? "" : std::string(f->inverzni);
                if (inverzni.empty()) return chyba_na(vypln(texty::vyraz_mocnina_funkce, {{"funkce", nazev}}), op.pozice);
                return chyba_na(vypln(texty::vyraz_inverzni, {{"funkce", nazev}, {"inverzni", inverzni}}), op.pozice);
            }
            // A whole number from 1 up, written plainly: sin^2 passes, while sin^0, sin^2.5 and
            // sin^1e1 do not.
            bool kladne_cele = t[n].druh == (index ? druh_tokenu::index : druh_tokenu::cislo) && t[n].hodnota >= 1 &&
                               t[n].hodnota == std::floor(t[n].hodnota) &&
                               text_tokenu(t[n]).find_first_of(".,eE+") == std::string_view::npos;
            if (!kladne_cele) return chyba_na(vypln(texty::vyraz_mocnina_funkce, {{"funkce", nazev}}), op.pozice);
            mocnitel = t[n].hodnota;
            i = n + 1;
        }
        const token& d = dalsi();
        if (d.druh == druh_tokenu::leva) {
            // log(2,5): a decimal comma, or the base and the number?
            if (f->hodnota == f_log && t[i + 1].druh == druh_tokenu::cislo && t[i + 1].s_carkou &&
                t[i + 2].druh == druh_tokenu::prava) {
                // Reached only when the number is the whole argument. For 2,5 the message gets 2.5
                // and the parts 2 and 5, cut at the comma; in log(2,5+x) the comma is taken as
                // decimal without a question.
                std::string_view c = text_tokenu(t[i + 1]);
                std::size_t carka = c.find(',');
                std::string s_teckou(c);
                s_teckou[carka] = '.';
                return chyba_na(vypln(texty::vyraz_log_s_carkou, {{"cislo", c}, {"s_teckou", s_teckou},
                                                            {"a", c.substr(0, carka)}, {"b", c.substr(carka + 1)}}),
                                t[i + 1].pozice);
            }
            ++i;
            // The token of the name goes with the group, so that a comma inside can be explained
            // with the function's name.
            if (!otevri({skupina::zavorka, jmeno}, d.pozice)) return false;
            if (dalsi().druh == druh_tokenu::prava) return chyba_na(vypln(texty::vyraz_prazdne_zavorky), dalsi().pozice);
            if (!soucet() || !konec_skupiny(druh_tokenu::prava)) return false;
            ++i;
            skupiny.pop_back();
        } else if (d.druh == druh_tokenu::svisla) {
            // zaklad opens and closes the bars and appends the absolute value itself; je_e stays
            // false, as bars do not set it.
            bool je_e = false;
            if (!zaklad(je_e)) return false;
        } else if (d.druh == druh_tokenu::cislo || d.druh == druh_tokenu::nazev || d.druh == druh_tokenu::plus ||
                   d.druh == druh_tokenu::minus) {
            // No closing sign has to be found; soucin decides where the argument ends. A power
            // belongs to the argument, so sin x^2 is sin(x^2). The group still counts towards the
            // depth, which bounds chains such as sin sin sin x.
            if (!otevri({skupina::holy, jmeno}, d.pozice)) return false;
            if (!soucin(jmeno)) return false;
            skupiny.pop_back();
        } else {
            return chyba_na(vypln(texty::vyraz_chybi_argument, {{"funkce", nazev}}), d.pozice);
        }
        pridej_funkci(f->hodnota);
        if (mocnitel) {
            pridej_cislo(*mocnitel);
            pridej_operaci(operace::mocnina);
        }
        return true;
    }

    bool neznamy_nazev(const token& d) {
        std::string_view n = text_tokenu(d);
        std::string navrh = navrh_nazvu(n);
        std::string nazvy = vsechny_nazvy();
        if (navrh.empty()) return chyba_na(vypln(texty::vyraz_neznamy_nazev, {{"nazev", ukaz(n)}, {"nazvy", nazvy}}), d.pozice);
        return chyba_na(vypln(texty::vyraz_neznamy_nazev_navrh, {{"nazev", ukaz(n)}, {"navrh", navrh}, {"nazvy", nazvy}}),
                        d.pozice);
    }

    // The name meant: sinx is sin x, Sin is sin, sinus is sin, sqr is sqrt, x2 is x^2.
    static std::string navrh_nazvu(std::string_view n) {
        std::string mala;
        for (char c : n) mala += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const std::vector<std::string_view> atomy_ = atomy();
        for (std::string_view a : atomy_)
            if (mala == a) return std::string(a);
        for (std::string_view a : atomy_) {
            // x2 is offered as x^2 and as 2x, both made from the digits after the atom.
            if (mala.size() > a.size() && mala.compare(0, a.size(), a) == 0 &&
                mala.find_first_not_of("0123456789", a.size()) == std::string::npos)
                return std::string(a) + "^" + mala.substr(a.size()) + " nebo " + mala.substr(a.size()) + std::string(a);
        }
        if (najdi_funkci(mala)) return mala;
        // The longest function name in front: sinx, sin2x, lnx.
        std::string_view nejdelsi;
        // The longest match is wanted, as a shorter name may itself be the start of a longer one.
        for (const funkce_vyrazu& f : funkce_gramatiky)
            if (je_ascii(f.nazev) && mala.size() > f.nazev.size() && mala.compare(0, f.nazev.size(), f.nazev) == 0 &&
                f.nazev.size() > nejdelsi.size())
                nejdelsi = f.nazev;
        if (!nejdelsi.empty()) {
            // The rest is divided after its leading digits: sin2x leaves 2x, whose atom is x, so
            // "sin 2x" is offered. For sin2 no atom remains, and just sin is.
            std::string zbytek = mala.substr(nejdelsi.size());
            std::size_t cislice = zbytek.find_first_not_of("0123456789");
            std::string atom = cislice == std::string::npos ? "" : zbytek.substr(cislice);
            if (std::find(atomy_.begin(), atomy_.end(), atom) != atomy_.end()) return std::string(nejdelsi) + " " + zbytek;
            return std::string(nejdelsi);
        }
        // The nearest by edits: one in a short name, two in a longer one.
        std::size_t nejlepsi = mala.size() <= 3 ? 2 : 3;
        std::string_view nazev;
        for (const funkce_vyrazu& f : funkce_gramatiky) {
            if (!je_ascii(f.nazev)) continue;
            std::size_t d = vzdalenost(mala, f.nazev);
            if (d < nejlepsi) nejlepsi = d, nazev = f.nazev;
        }
        return std::string(nazev);
    }

    static std::size_t vzdalenost(std::string_view a, std::string_view b) {
        // Names this long are not compared, which limits the work; 99 is above both bounds used by
        // navrh_nazvu.
        if (a.size() > 40) return 99;
        // A single row of the edit-distance table is kept: after round k, radek[j] is the number
        // of edits from the first k characters of a to the first j of b.
        std::vector<std::size_t> radek(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j) radek[j] = j;
        for (std::size_t k = 1; k <= a.size(); ++k) {
            // diag holds the value up and to the left, which the row itself has already
            // overwritten; nad saves the next one before it is lost. For sqr and sqrt the result
            // is 1.
            std::size_t diag = radek[0];
            radek[0] = k;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                std::size_t nad = radek[j];
                radek[j] = std::min({radek[j] + 1, radek[j - 1] + 1, diag + (a[k - 1] == b[j - 1] ? 0 : 1)});
                diag = nad;
            }
        }
        return radek[b.size()];
    }
};

preklad_vyrazu preloz_vyraz(std::string_view text) {
    // The length is checked first, since the number of values a program can hold, and with it the
    // size of the array in vyhodnot, rests on this limit.
    if (text.size() > nejdelsi_vyraz) return {std::nullopt, {vypln(texty::vyraz_dlouhy), nejdelsi_vyraz}, {}};
    lexer l{text, za_prirazenim(text), {}, {}};
    // A failed precti has set chyba, so it can be taken without asking; the same holds for preloz
    // below.
    if (!l.precti()) return {std::nullopt, std::move(*l.chyba), {}};
    prekladac_vyrazu p(text, std::move(l.tokeny));
    if (!p.preloz()) return {std::nullopt, std::move(*p.chyba), {}};
    return {std::move(p.vysledek), {}, std::move(p.poznamka)};
}

std::string_view bez_prirazeni(std::string_view text) {
    // Without an assignment the view starts at the text itself, and only blanks and tabs in front
    // are dropped.
    std::string_view s = text.substr(za_prirazenim(text));
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

namespace {

// The top of the stack is kept in t, the rest in an array of N: enough for every
// value the program holds at once, and one slot the first push fills with nothing.
template <std::size_t N>
double vyhodnot(const vyraz::instrukce* i, const vyraz::instrukce* konec, double x) noexcept {
    double zasobnik[N];
    double* pod = zasobnik;  // one past the values below the top
    double t = 0;
    for (; i != konec; ++i) {
        switch (i->kod) {
            // A push first saves the old top and then replaces it. For x-2*x, stored as x, 2,
            // krat_x, minus, the array gets the unused 0 and then x, t becomes 2 and then 2x, and
            // minus takes x back from the array to give x-2x.
            case operace::cislo: *pod++ = t, t = i->cislo; break;
            case operace::promenna: *pod++ = t, t = x; break;
            // The array gives the left operand and t is the right one, an order that matters for
            // differences, quotients and powers.
            case operace::plus: t = *--pod + t; break;
            case operace::minus: t = *--pod - t; break;
            case operace::krat: t = *--pod * t; break;
            case operace::deleno: t = *--pod / t; break;
            case operace::mocnina: t = mocnina(*--pod, t); break;
            case operace::plus_x: t = t + x; break;
            case operace::minus_x: t = t - x; break;
            case operace::krat_x: t = t * x; break;
            case operace::deleno_x: t = t / x; break;
            case operace::plus_c: t = t + i->cislo; break;
            case operace::minus_c: t = t - i->cislo; break;
            case operace::krat_c: t = t * i->cislo; break;
            case operace::deleno_c: t = t / i->cislo; break;
            case operace::zaporne: t = -t; break;
            case operace::na_druhou: t = mocnina(t, 2.0); break;
            case operace::na_treti: t = mocnina(t, 3.0); break;
            case operace::na_konstantu: t = mocnina(t, i->cislo); break;
            case operace::funkce: t = i->funkce(t); break;
        }
    }
    return t;
}

// Most expressions hold a few values at once; a chain of powers may hold hundreds.
constexpr std::size_t male_hloubky = 15;

std::string bity(double v) {
    // The exact bits are written instead of decimal digits, so different values cannot print
    // alike, not even 0 and -0. 2.0 gives #4000000000000000.
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    char s[20];
    std::snprintf(s, sizeof s, "#%016llx", static_cast<unsigned long long>(b));
    return s;
}

std::string nazev_funkce(double (*f)(double)) {
    // The first row with this function wins, so different names of one function give the same
    // output.
    for (const funkce_vyrazu& g : funkce_gramatiky)
        if (g.hodnota == f) return std::string(g.nazev);
    return "?";
}

}  // namespace

double vyraz::operator()(double x) const noexcept {
    // An empty program gives 0, the start value of the evaluation. The array lies on the call
    // stack, so nothing is allocated and calls do not share it.
    const instrukce* zacatek = kod_.data();
    const instrukce* konec = zacatek + kod_.size();
    // Every value the program holds was written as at least one byte of the text.
    if (hloubka_ <= male_hloubky) return vyhodnot<male_hloubky + 1>(zacatek, konec, x);
    return vyhodnot<nejdelsi_vyraz + 1>(zacatek, konec, x);
}

std::string_view nazev_funkce_vyrazu(double (*funkce)(double)) {
    for (const funkce_vyrazu& f : funkce_gramatiky)
        if (f.hodnota == funkce) return f.nazev;
    return {};
}

std::string vyraz::zapis() const {
    // The program is run on strings in place of numbers, with the same order of operands as in the
    // evaluation.
    std::vector<std::string> z;
    auto dva = [&](const char* op) {
        // The right operand is on top and is taken off first; the result then replaces the left
        // one.
        std::string b = std::move(z.back());
        z.pop_back();
        z.back() = "(" + z.back() + op + b + ")";
    };
    // For instructions that carry their right operand. The text is the same as separate
    // instructions would give: x-2 is written (x-#4000000000000000) either way.
    auto s_pravym = [&](const char* op, const std::string& b) { z.back() = "(" + z.back() + op + b + ")"; };
    for (const instrukce& i : kod_) {
        switch (i.kod) {
            case operace::cislo: z.push_back(bity(i.cislo)); break;
            case operace::promenna: z.push_back("x"); break;
            case operace::plus: dva("+"); break;
            case operace::minus: dva("-"); break;
            case operace::krat: dva("*"); break;
            case operace::deleno: dva("/"); break;
            case operace::mocnina: dva("^"); break;
            case operace::plus_x: s_pravym("+", "x"); break;
            case operace::minus_x: s_pravym("-", "x"); break;
            case operace::krat_x: s_pravym("*", "x"); break;
            case operace::deleno_x: s_pravym("/", "x"); break;
            case operace::plus_c: s_pravym("+", bity(i.cislo)); break;
            case operace::minus_c: s_pravym("-", bity(i.cislo)); break;
            case operace::krat_c: s_pravym("*", bity(i.cislo)); break;
            case operace::deleno_c: s_pravym("/", bity(i.cislo)); break;
            case operace::zaporne: z.back() = "(-" + z.back() + ")"; break;
            case operace::na_druhou:
            case operace::na_treti:
            case operace::na_konstantu: s_pravym("^", bity(i.cislo)); break;
            case operace::funkce: z.back() = nazev_funkce(i.funkce) + "(" + z.back() + ")"; break;
        }
    }
    return z.empty() ? "" : z.back();
}

std::string nazvy_funkci_vyrazu(std::string_view odsazeni, std::size_t sirka) {
    std::string nazvy;
    // The first line is taken to be indented already by the caller, so the indent counts in its
    // width though none is written for it.
    std::size_t radek = odsazeni.size();
    for (const funkce_vyrazu& f : funkce_gramatiky) {
        if (!je_ascii(f.nazev)) continue;
        // The first name gets no separator. With sirka 0 the line is not broken at all; otherwise
        // a name goes to a new line when it and its space would pass sirka.
        if (nazvy.empty()) {
        } else if (sirka && radek + 1 + f.nazev.size() > sirka) {
            nazvy.append("\n").append(odsazeni);
            radek = odsazeni.size();
        } else {
            nazvy += ' ';
            ++radek;
        }
        nazvy.append(f.nazev);
        radek += f.nazev.size();
    }
    return nazvy;
}

std::string popis_chyby(std::string_view text, const chyba_vyrazu& chyba) {
    // At most this many bytes of the expression either side of the place, cut at the
    // start of a character.
    constexpr std::size_t okoli = 35;
    // The place may be the very end of the text, where a missing sign belongs; anything beyond is
    // pulled back to it.
    std::size_t pozice = std::min(chyba.pozice, text.size());
    // A byte of the form 10xxxxxx lies inside a character, so a cut there moves back to the
    // character's start. The end of the text is left as it is.
    auto na_znak = [&](std::size_t j) {
        while (j > 0 && j < text.size() && (static_cast<unsigned char>(text[j]) & 0xc0) == 0x80) --j;
        return j;
    };
    std::size_t od = na_znak(pozice > okoli ? pozice - okoli : 0);
    std::size_t po = na_znak(std::min(text.size(), pozice + okoli));
    std::string radek = od > 0 ? "..." : "";
    // Counted in characters and not in bytes, so that accented letters do not push the arrow
    // aside. In an ASCII text of 100 bytes with the place at 50, od is 15 and the arrow gets 3 +
    // 35 = 38 blanks.
    std::size_t sipka = radek.size();
    for (std::size_t j = od; j < po;) {
        znak_utf8 z = dekoduj(text, j);
        // A byte that starts no character counts as one, or the loop would not move.
        std::size_t delka = z.delka ? z.delka : 1;
        if (j < pozice) ++sipka;
        // One visible character or a blank takes the place of what cannot be shown, so the columns
        // counted for the arrow still hold.
        if (z.delka == 0 || je_neviditelny(z.kod)) {
            radek += text[j] == '\t' ? ' ' : '?';
        } else {
            radek.append(text.substr(j, delka));
        }
        j += delka;
    }
    if (po < text.size()) radek += "...";
    return chyba.zprava + "\n" + radek + "\n" + std::string(sipka, ' ') + "^\n";
}
