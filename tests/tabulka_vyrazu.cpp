// The user's function as it stands on paper: each written form against its explicit
// form (the same program), and each refused form with its message and caret. Without
// gtest, so that it runs under Wine and node too. With --vypis it writes a generated
// table of expressions with what the program makes of them, with --odmitnute the
// refusals of both tables with their messages, for the chart page's reader to be
// compared with (tests/skript/vyraz.test.js).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "vyraz.hpp"

namespace {

// Both strings go through preloz_vyraz on their own and must come out alike, first in zapis() and
// then in value, so the second one has to spell out the grouping with brackets.
struct tvar {
    const char* napsany;
    const char* vyslovny;
};

// A literal is cut in two where a hex digit follows an escape: "\x92" "2" keeps the 2 a character
// of its own, while "\x922" would be read as one escape too large for a char. A following x needs
// no cut, as it is no hex digit.
const tvar tvary[] = {
    // Products side by side, bound like *, left to right.
    {"2x(x+1)", "(2*x)*(x+1)"},
    {"(x+1)(x-1)", "(x+1)*(x-1)"},
    {"x(x+1)", "x*(x+1)"},
    {"pi x", "pi*x"},
    {"x e^-x", "x*exp(-x)"},
    {"2 sin(x)", "2*sin(x)"},
    {"2x^2", "2*(x^2)"},
    {"3x/2", "(3*x)/2"},
    {"|x||x-1|", "abs(x)*abs(x-1)"},
    // Functions without brackets, up to the next + or -, or the next function.
    {"sin x", "sin(x)"},
    {"tg 2x", "tan(2*x)"},
    {"ln x", "ln(x)"},
    {"sin 2x + 1", "sin(2*x)+1"},
    {"sin x cos x", "sin(x)*cos(x)"},
    {"sin x^2", "sin(x^2)"},
    {"sin -x", "sin(-x)"},
    {"sqrt 2", "sqrt(2)"},
    {"e^sin x + 1", "exp(sin(x))+1"},
    // Signs and powers as before.
    {"-x^2", "-(x^2)"},
    {"2^-x", "2^(-x)"},
    {"2^3^2", "2^(3^2)"},
    {"2^-x^2", "2^(-(x^2))"},
    {"x+-1", "x+(-1)"},
    {"x--1", "x-(-1)"},
    {"x*-1", "x*(-1)"},
    // The names of Czech schools, powers of functions, bars, **, f(x) = in front.
    {"tg(x)", "tan(x)"},
    {"cot x", "cot(x)"},
    {"cotg(x)", "cot(x)"},
    {"arcsin(x/4)", "asin(x/4)"},
    {"arccos(x/4)", "acos(x/4)"},
    {"arctg(x)", "atan(x)"},
    {"arccotg(x)", "acot(x)"},
    {"log10(x)", "log(x)"},
    {"cbrt(x)", "cbrt(x)"},
    {"sin^2(x)", "sin(x)^2"},
    {"sin^2 x + cos^2 x", "sin(x)^2+cos(x)^2"},
    {"|x-1|", "abs(x-1)"},
    {"x**2", "x^2"},
    {"f(x) = x^2", "x^2"},
    {"y = x^2", "x^2"},
    // Pasted from anywhere.
    {"x\xe2\x88\x92" "2", "x-2"},            // minus sign
    {"2\xc2\xb7x", "2*x"},                   // middle dot
    {"2\xc3\x97x", "2*x"},                   // multiplication sign
    {"x\xc3\xb7" "2", "x/2"},                // division sign
    {"\xcf\x80", "pi"},                      // pi
    {"\xe2\x88\x9ax", "sqrt(x)"},            // root sign
    {"x\xc2\xb2", "x^2"},                    // superscript two
    {"x\xc2\xb3-1", "x^3-1"},
    {"x\xe2\x81\xbb\xc2\xb9", "x^-1"},       // superscript minus one
    {"sin\xc2\xb2x", "sin(x)^2"},
    {"x\xc2\xa0+\xe2\x80\x89" "1", "x+1"},   // no-break and thin space
    {"2e\xe2\x88\x92" "1", "0.2"},
    // Numbers: a decimal comma between digits, an exponent without spaces.
    {"1,5x", "1.5*x"},
    {"2e-1", "0.2"},
    {"2e - 1", "2*e-1"},
    {"2e", "2*e"},
    {"e^x", "exp(x)"},
    {"e^(2x)x", "exp(2*x)*x"},
    {"e\xc2\xb2", "exp(2)"},
};

// A text that preloz_vyraz must refuse, with what popis_chyby must then say about it.
struct odmitnuti {
    const char* text;
    const char* zprava;
    // Counted from 0 in characters shown, not in bytes: in the row with pi, x and the euro sign it
    // is 2, although the euro sign begins at byte 3. It may lie one past the end, as 7 does for
    // the seven characters of "f(x) = ".
    std::size_t sloupec;  // of the caret
};

// Messages are compared whole. The four rows for unknown names repeat the full list of known ones,
// so a name added to that list has to be added in each of them. The texts are also written out by
// vypis_odmitnuti.
const odmitnuti odmitnute[] = {
    {"log(2,x)", "funkce log ma jen jeden argument; logaritmus o zakladu 2 je ln(x)/ln(2)", 5},
    {"log(2,5)", "log(2,5) je nejasne: napiste log(2.5), nebo ln(5)/ln(2) pro logaritmus 5 o zakladu 2", 4},
    {"2,x", "carka smi stat jen mezi cislicemi jako desetinna carka (1,5); soucin se pise s *, napr. 2*x", 1},
    {"sin(x,2)", "funkce sin ma jen jeden argument", 5},
    {"1/2x", "1/2x je nejasne: napiste 1/(2x), nebo (1/2)*x", 3},
    {"1/2sqrt(x)", "1/2sqrt(x) je nejasne: napiste 1/(2sqrt(x)), nebo (1/2)*sqrt(x)", 3},
    {"e^2x", "e^2x je nejasne: napiste e^(2x), nebo e^2*x", 3},
    {"e^-2x", "e^-2x je nejasne: napiste e^(-2x), nebo e^-2*x", 4},
    {"x^2x", "x^2x je nejasne: napiste x^(2x), nebo x^2*x", 3},
    {"2e -1", "2e -1 je nejasne: exponent cisla se pise bez mezer a s cislici (2e-1), soucin s konstantou e jako 2*e", 1},
    {"2e-x", "2e-x je nejasne: exponent cisla se pise bez mezer a s cislici (2e-1), soucin s konstantou e jako 2*e", 1},
    {"sin x/2", "sin x/2 je nejasne: napiste sin(x)/2, nebo sin(x/2)", 5},
    {"sin x(x+1)", "sin x(x+1) je nejasne: napiste sin(x)*(x+1), nebo sin(x(x+1))", 5},
    {"sin^-1(x)", "sin^-1 je nejasne: napiste arcsin(x) pro inverzni funkci, nebo 1/sin(x)", 3},
    {"x 2", "chybi operator pred cislem 2: napiste x*2, nebo mocninu x^2", 2},
    {"x+*2", "dva operatory za sebou \"+*\"", 2},
    {"--x", "dva operatory za sebou \"--\"", 1},
    {"x---1", "dva operatory za sebou \"--\"", 3},
    {"sinus(x)", "neznamy nazev \"sinus\", myslite sin? Zname nazvy: x pi e sin cos tan tg cot cotg asin arcsin acos "
                 "arccos atan arctg arctan acot arccotg arccot sinh cosh tanh exp ln log log10 sqrt cbrt abs", 0},
    {"2sinx+1", "neznamy nazev \"sinx\", myslite sin x? Zname nazvy: x pi e sin cos tan tg cot cotg asin arcsin acos "
                "arccos atan arctg arctan acot arccotg arccot sinh cosh tanh exp ln log log10 sqrt cbrt abs", 1},
    {"Sin(x)", "neznamy nazev \"Sin\", myslite sin? Zname nazvy: x pi e sin cos tan tg cot cotg asin arcsin acos "
               "arccos atan arctg arctan acot arccotg arccot sinh cosh tanh exp ln log log10 sqrt cbrt abs", 0},
    {"x2", "neznamy nazev \"x2\", myslite x^2 nebo 2x? Zname nazvy: x pi e sin cos tan tg cot cotg asin arcsin acos "
           "arccos atan arctg arctan acot arccotg arccot sinh cosh tanh exp ln log log10 sqrt cbrt abs", 0},
    {"2*ln", "za funkci \"ln\" chybi argument, napr. ln(x)", 4},
    {"x=2", "rovnitko smi stat jen na zacatku, za f(x) = nebo y =", 1},
    {"f(x) = ", "prazdny vyraz", 7},
    // Shown as typed, the caret under the character.
    {"x\xe2\x82\xac" "2", "nepovoleny znak \"\xe2\x82\xac\" (U+20AC)", 1},
    {"\xcf\x80x\xe2\x82\xac", "nepovoleny znak \"\xe2\x82\xac\" (U+20AC)", 2},
    {"x\xe2\x80\xae", "nepovoleny znak U+202E", 1},
    {"x\xff", "nepovoleny bajt 0xff: text neni v kodovani UTF-8", 1},
    {"x\xc2\xb2^2", "za mocninou \"\xc2\xb2\" nesmi hned stat dalsi mocnina; napiste ji do zavorek", 2},
    {"|x", "chybi zaviraci svislice absolutni hodnoty |x|", 2},
    // Groups and operators without their values.
    {"(x+1", "chybi zaviraci zavorka", 4},
    {"x+1)", "prebyva zaviraci zavorka", 3},
    {"sin()", "prazdne zavorky", 4},
    {"*x", "chybi hodnota pred operatorem \"*\"", 0},
    {"x-", "chybi hodnota za operatorem \"-\"", 2},
    {"(x+)", "chybi hodnota za operatorem \"+\"", 3},
    {"\xc2\xb2x", "chybi hodnota pred mocninou \"\xc2\xb2\"", 0},
    {"x\xe2\x81\xbb", "chybi hodnota pred mocninou \"\xe2\x81\xbb\"", 2},
    {"sin^0.5(x)", "mocnina funkce se pise s kladnym celym exponentem, sin^2(x) nebo sin(x)^2", 3},
    {"sqrt^-1(x)", "mocnina funkce se pise s kladnym celym exponentem, sqrt^2(x) nebo sqrt(x)^2", 4},
};

// Raised by selhalo alone; main turns it into the last line and the exit status.
int chyb = 0;

// Reports and goes on, so that one run shows every failing row. It writes to standard error, which
// leaves standard output to the summary.
void selhalo(const std::string& co) {
    std::cerr << co << '\n';
    ++chyb;
}

// Bits tell 0.0 from -0.0, which == takes for equal. The copy through memcpy is the defined way to
// read them; a cast of the pointer would break the aliasing rules.
std::uint64_t bity(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

void zkontroluj_tvary() {
    // The points reach the edges too: a logarithm of -2.5 is NaN, -0.0 shows a lost sign of zero,
    // and exp(1e3) overflows to infinity.
    const double xs[] = {-2.5, -1, -0.0, 0.5, 1, 3.75, 1e3};
    for (const tvar& t : tvary) {
        preklad_vyrazu a = preloz_vyraz(t.napsany), b = preloz_vyraz(t.vyslovny);
        // An empty funkce means a refusal, and calling through it below would be undefined, hence
        // the continue. The message is taken from b only when a was accepted, so it belongs to a
        // form that was really refused.
        if (!a.funkce || !b.funkce) {
            selhalo(std::string(t.napsany) + ": refused: " + (a.funkce ? b : a).chyba.zprava);
            continue;
        }
        // Two different groupings can agree at all seven points, so the written-out forms are
        // compared as well. A difference here does not skip the values below.
        if (a.funkce->zapis() != b.funkce->zapis())
            selhalo(std::string(t.napsany) + " is read as " + a.funkce->zapis() + ", " + t.vyslovny + " as " +
                    b.funkce->zapis());
        for (double x : xs) {
            double ya = (*a.funkce)(x), yb = (*b.funkce)(x);
            // Two NaNs count as equal whatever their bits, since sign and payload may depend on
            // the way they were computed. Everything else must agree to the last bit.
            if (bity(ya) != bity(yb) && !(std::isnan(ya) && std::isnan(yb)))
                selhalo(std::string(t.napsany) + " at " + std::to_string(x) + " differs from " + t.vyslovny);
        }
    }
}

void zkontroluj_odmitnuti() {
    for (const odmitnuti& o : odmitnute) {
        preklad_vyrazu p = preloz_vyraz(o.text);
        if (p.funkce) {
            selhalo(std::string(o.text) + ": accepted as " + p.funkce->zapis());
            continue;
        }
        std::string radek_textu = o.text;
        // For these two rows the expected line has ? in place of the character or byte that cannot
        // be shown. The match is on the whole text, so another row of this kind needs a
        // replacement of its own.
        if (radek_textu == "x\xe2\x80\xae") radek_textu = "x?";
        if (radek_textu == "x\xff") radek_textu = "x?";
        // For "x 2" with column 2 this gives the message, then the line x 2, then two spaces and
        // ^, which puts the caret under the 2.
        std::string ocekavany = std::string(o.zprava) + "\n" + radek_textu + "\n" + std::string(o.sloupec, ' ') + "^\n";
        std::string popis = popis_chyby(o.text, p.chyba);
        if (popis != ocekavany) selhalo(std::string(o.text) + ":\n" + popis + "expected\n" + ocekavany);
    }
}

// ---- the generated table -----------------------------------------------------------

struct generator {
    // The fixed seed makes each new generator of one build draw the same sequence. The standard
    // leaves the algorithm of uniform_int_distribution to the library, so another library may
    // yield another table.
    std::mt19937 nahoda{34};

    // Both bounds are included, so the result is from 0 to n - 1. n must be at least 1: with 0 the
    // upper bound would wrap to the largest size_t.
    std::size_t kolik(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(nahoda); }
    template <std::size_t N>
    const char* jeden(const char* const (&moznosti)[N]) { return moznosti[kolik(N)]; }

    std::string jednoduchy() {
        // A repeated entry is drawn more often: x has 2 chances in 17. Entries such as 2x are
        // products already, so behind ^ they give texts like (x)^2x, close to the refused x^2x.
        static const char* const atomy[] = {"x", "x", "pi", "e", "\xcf\x80", "2", "0,5", "1.25", "3e-1", "1E1",
                                            ".5", "7.", "2x", "3pi", "x^2", "x\xc2\xb2", "2x^3"};
        return jeden(atomy);
    }

    // Each level puts together at most two expressions of the level below, so depth 3 holds at
    // most 8 simple ones. The text need not be valid: refusals are wanted in the table too.
    std::string vyraz(int hloubka) {
        if (hloubka <= 0) return jednoduchy();
        static const char* const funkce[] = {"sin", "cos", "tg", "tan", "cotg", "arcsin", "arccos", "arctg",
                                             "arccotg", "atan", "sinh", "cosh", "tanh", "exp", "ln", "log",
                                             "log10", "sqrt", "cbrt", "abs", "\xe2\x88\x9a"};
        static const char* const soucty[] = {"+", "-", " + ", " - ", "\xe2\x88\x92", "+-", "--"};
        // The last two set the factors side by side: 2 and x become 2x, but x and 2 become x2 or x
        // 2, which are refused.
        static const char* const soucinu[] = {"*", "/", " * ", "\xc2\xb7", "\xc3\x97", "\xc3\xb7", "", " "};
        static const char* const mocniny[] = {"^", "**", "^-", "^(", "\xc2\xb2", "\xc2\xb3", "\xe2\x81\xbb\xc2\xb9"};
        // Drawn before the choice of the case, even for case 4, which does not use it. Moving it
        // would shift the draws and so change the generated table.
        std::string a = vyraz(hloubka - 1);
        switch (kolik(9)) {
            case 0: return a + jeden(soucty) + vyraz(hloubka - 1);
            case 1: return a + jeden(soucinu) + vyraz(hloubka - 1);
            case 2: {
                std::string m = jeden(mocniny);
                // Tested before the other marks beginning with ^, because this one needs a closing
                // bracket. The superscripts begin with neither ^ nor * and carry their exponent
                // already, so they fall through to the last return.
                if (m == "^(") return "(" + a + ")^(" + vyraz(hloubka - 1) + ")";
                if (m[0] == '^' || m[0] == '*') return "(" + a + ")" + m + jednoduchy();
                return "(" + a + ")" + m;
            }
            case 3: return std::string(jeden(funkce)) + "(" + a + ")";
            case 4: return std::string(jeden(funkce)) + " " + jednoduchy();
            case 5: return std::string(jeden(funkce)) + (kolik(2) ? "^2(" : "\xc2\xb2(") + a + ")";
            case 6: return "|" + a + "|";
            // When a itself begins with a minus this gives --x, one of the refused forms.
            case 7: return "-" + a;
            default: return "(" + a + ")" + (kolik(2) ? "" : " ") + "(" + vyraz(hloubka - 1) + ")";
        }
    }
};

// The first rows are powers at the edges of arithmetic: C's pow gives 1 for 1^NaN and for
// (-1)^infinity, where JavaScript's ** gives NaN. 1e-400 and 1e999 lie outside the range of
// double.
const char* const pevne_radky[] = {
    "1^(0/0)", "(-1)^(1/0)", "(-1)^(-1/0)", "1^(1/0)", "1^(-1/0)", "0^0", "(0/0)^0", "(-8)^(1/3)", "x^(1/3)",
    "e^x", "e^-x^2", "2^3^2", "-x^2", "sin (x)*(2+x)", "3*x^2+2*x-2", "2*x^3-2*x", "x*7+3", "x^2-(4*x)+3",
    "x^3-(2*x^2)+3", "f(x)=x^2", "y = 2x", "1e-400", "1e999", "|x|x|", "||x|-1|", "sin x cos x", "sin^2 x",
    "1/2x", "e^2x", "2e -1", "2e-x", "log(2,x)", "x+-1", "x--1", "--x", "x 2", "2 3", "sinx", "Sin(x)",
};

// The generator is made anew on each call, so --vypis and --odmitnute of one build work on the
// same list in the same order.
std::vector<std::string> vyrazy_tabulky() {
    generator g;
    std::vector<std::string> vyrazy(std::begin(pevne_radky), std::end(pevne_radky));
    // Depths go 1, 2, 3 in turn, and every tenth text gets the prefix, 300 in all. As 10 and 3
    // share no factor, the prefix meets all three depths.
    for (int i = 0; i < 3000; ++i) vyrazy.push_back((i % 10 == 0 ? "f(x) = " : "") + g.vyraz(1 + i % 3));
    return vyrazy;
}

// One line for each expression, fields parted by tabs: the text and then either ! alone, or the
// result of zapis() and three values as 16 hex digits. The function x at 0.5 gives
// 3fe0000000000000.
void vypis_tabulku() {
    // All three are exact in binary, so a reader in another language starts from the very same
    // numbers.
    const double xs[] = {-1.25, 0.5, 2};
    for (const std::string& v : vyrazy_tabulky()) {
        preklad_vyrazu p = preloz_vyraz(v);
        std::cout << v << '\t';
        if (!p.funkce) {
            std::cout << "!\n";
            continue;
        }
        std::cout << p.funkce->zapis();
        for (double x : xs) {
            // A tab, 16 digits and the closing zero take 18 bytes.
            char s[24];
            std::snprintf(s, sizeof s, "\t%016llx", static_cast<unsigned long long>(bity((*p.funkce)(x))));
            std::cout << s;
        }
        std::cout << '\n';
    }
}

// Text the page can hold: UTF-8 without a tab or a line break.
bool pro_stranku(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The length of a character from its first byte: 0xe2, which begins the euro sign, gives
        // 3. 0 marks a byte that can begin none: a continuation byte, 0xc0 and 0xc1, or anything
        // from 0xf5 up.
        std::size_t n = c < 0x80 ? 1 : c >= 0xc2 && c < 0xe0 ? 2 : c >= 0xe0 && c < 0xf0 ? 3 : c >= 0xf0 && c < 0xf5 ? 4 : 0;
        // The length is checked here, before the loop below reads the following bytes, so a text
        // cut inside a character is turned down without reading past its end.
        if (n == 0 || i + n > text.size() || c == '\t' || c == '\n') return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
        i += n;
    }
    return true;
}

// With --odmitnute: every refusal of the tables with its message and its place (a byte
// of the text), for the page's reader to say the same.
void vypis_odmitnuti() {
    std::vector<std::string> vyrazy;
    for (const odmitnuti& o : odmitnute) vyrazy.push_back(o.text);
    for (const std::string& v : vyrazy_tabulky()) vyrazy.push_back(v);
    for (const std::string& v : vyrazy) {
        preklad_vyrazu p = preloz_vyraz(v);
        // A refused text that is not UTF-8, such as the row with 0xff, is left out here, though
        // zkontroluj_odmitnuti still checks it.
        if (p.funkce || !pro_stranku(v)) continue;
        std::cout << v << '\t' << p.chyba.zprava << '\t' << p.chyba.pozice << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument counts, and it must match exactly; with anything else the checks
    // run. The two listing modes check nothing and return 0.
    if (argc > 1 && std::string(argv[1]) == "--odmitnute") {
        vypis_odmitnuti();
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--vypis") {
        vypis_tabulku();
        return 0;
    }
    zkontroluj_tvary();
    zkontroluj_odmitnuti();
    std::cout << (sizeof tvary / sizeof tvary[0]) << " forms, " << (sizeof odmitnute / sizeof odmitnute[0])
              << " refusals: " << (chyb ? "FAILED" : "ok") << '\n';
    // Not the count itself: a Unix exit status keeps only its low 8 bits, so 256 failures would
    // pass for success.
    return chyb ? 1 : 0;
}
