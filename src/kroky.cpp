// The step data file: rows, header row, grammar and writer.
#include "kroky.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>

#include "cisla.hpp"
#include "platforma.hpp"
#include "soubory.hpp"

namespace {

// The most digits before the point: those of the largest double.
constexpr int nejvic_cislic_celych = std::numeric_limits<double>::max_exponent10 + 1;
constexpr std::size_t nejdelsi_cislo = 1 + nejvic_cislic_celych + 1 + desetinna_mista_kroku;

// Lines are read into memory only up to this length.
constexpr std::size_t nejdelsi_radek = 1000;
static_assert(nejdelsi_radek >= std::string_view("],[ ,\r").size() + 2 * nejdelsi_cislo,
              "the longest row the program writes must pass");

// Where a number as cislo_kroku writes it ends, or npos.
std::size_t cislo(std::string_view s, std::size_t i) {
    if (i < s.size() && s[i] == '-') ++i;
    auto cislice = [&](std::size_t j) { return j < s.size() && s[j] >= '0' && s[j] <= '9'; };
    if (!cislice(i)) {
        for (std::string_view slovo : {"inf", "nan"})
            if (s.substr(i, slovo.size()) == slovo) return i + slovo.size();
        return std::string_view::npos;
    }
    // No leading zero: the point follows a lone 0.
    std::size_t zacatek = i;
    if (s[i++] != '0')
        while (cislice(i) && i - zacatek < std::size_t{nejvic_cislic_celych}) ++i;
    if (desetinna_mista_kroku == 0) return i;
    if (i == s.size() || s[i] != '.') return std::string_view::npos;
    for (int d = 0; d < desetinna_mista_kroku; ++d)
        if (!cislice(++i)) return std::string_view::npos;
    return i + 1;
}

}  // namespace

static_assert(nejdelsi_radek_kroku == std::string_view(",[ ,\n]").size() + 2 * nejdelsi_cislo);

namespace {

char* zapis_text(char* kam, std::string_view text) {
    std::memcpy(kam, text.data(), text.size());
    return kam + text.size();
}

// The rows' numbers below this size are written by zapis_kratke_cislo.
constexpr std::uint64_t mocnina_deseti(int n) { return n == 0 ? 1 : 10 * mocnina_deseti(n - 1); }
constexpr bool kratka_cesta = desetinna_mista_kroku <= 9;
constexpr std::uint64_t jednotka_mist = mocnina_deseti(kratka_cesta ? desetinna_mista_kroku : 0);
// 2^63 units of the last decimal, so that the rounded number fits in 63 bits.
constexpr double mez_kratke_cesty = 9223372036854775808.0 / static_cast<double>(jednotka_mist);

constexpr char dvojice_cislic[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n in exactly `cislic` digits, leading zeros included. In 32 bits where n fits: a
// 64-bit division costs far more than a 32-bit one in WebAssembly, which has no
// 64-bit multiply-high for the compiler to divide by.
template <typename cele_cislo>
char* zapis_cislice(char* kam, cele_cislo n, int cislic) {
    char* konec = kam + cislic;
    char* k = konec;
    for (; cislic >= 2; cislic -= 2, n /= 100) {
        k -= 2;
        std::memcpy(k, dvojice_cislic + 2 * (n % 100), 2);
    }
    if (cislic) *--k = static_cast<char>('0' + n % 10);
    return konec;
}

template <typename cele_cislo>
int pocet_cislic(cele_cislo n) {
    int cislic = 1;
    for (; n >= 100; n /= 100) cislic += 2;
    return cislic + (n >= 10);
}

// A finite x with |x| < mez_kratke_cesty, the digits exactly those of to_chars and
// printf: the binary value m * 2^-s rounded once to the decimals, a tie to the even
// last digit. m * 10^d needs up to 83 bits: a pair of 64-bit words, the same on every
// platform, not a compiler's 128-bit type.
char* zapis_kratke_cislo(char* kam, double x) {
    std::uint64_t bity;
    std::memcpy(&bity, &x, sizeof bity);
    if (bity >> 63) *kam++ = '-';
    const int exponent = static_cast<int>((bity >> 52) & 0x7ff);
    std::uint64_t m = bity & ((std::uint64_t{1} << 52) - 1);
    if (exponent) m |= std::uint64_t{1} << 52;
    // x = m * 2^-s; below the bound s > 0, since m * 2^0 >= 2^52 for a normal x.
    const int s = 1075 - (exponent ? exponent : 1);
    // v = m * 10^d as hi * 2^64 + lo.
    const std::uint64_t spodni = (m & 0xffffffffu) * jednotka_mist, horni = (m >> 32) * jednotka_mist;
    std::uint64_t lo = spodni + (horni << 32);
    std::uint64_t hi = (horni >> 32) + (lo < spodni);
    std::uint64_t n = 0;
    // v < 2^83: past s = 85, v / 2^s is below a quarter and rounds to 0.
    if (s <= 85) {
        // n = v >> s; the rest compared with half of 2^s.
        bool nad_pul, pul;
        if (s < 64) {
            n = (lo >> s) | (hi << (64 - s));
            const std::uint64_t zbytek = lo & ((std::uint64_t{1} << s) - 1), polovina = std::uint64_t{1} << (s - 1);
            nad_pul = zbytek > polovina, pul = zbytek == polovina;
        } else {
            const int t = s - 64;
            n = hi >> t;
            const std::uint64_t zbytek = t ? hi & ((std::uint64_t{1} << t) - 1) : 0;
            if (t == 0) {
                nad_pul = lo > std::uint64_t{1} << 63, pul = lo == std::uint64_t{1} << 63;
            } else {
                const std::uint64_t polovina = std::uint64_t{1} << (t - 1);
                nad_pul = zbytek > polovina || (zbytek == polovina && lo != 0);
                pul = zbytek == polovina && lo == 0;
            }
        }
        if (nad_pul || (pul && (n & 1))) ++n;
    }
    std::uint64_t cele;
    std::uint32_t zlomek;
    if (n <= UINT32_MAX) {
        const auto n32 = static_cast<std::uint32_t>(n), jednotka32 = static_cast<std::uint32_t>(jednotka_mist);
        cele = n32 / jednotka32, zlomek = n32 % jednotka32;
    } else {
        cele = n / jednotka_mist, zlomek = static_cast<std::uint32_t>(n % jednotka_mist);
    }
    if (cele <= UINT32_MAX) {
        const auto c = static_cast<std::uint32_t>(cele);
        kam = zapis_cislice(kam, c, pocet_cislic(c));
    } else {
        kam = zapis_cislice(kam, cele, pocet_cislic(cele));
    }
    if (desetinna_mista_kroku == 0) return kam;
    *kam++ = '.';
    if constexpr (desetinna_mista_kroku == 6) {
        // The six digits in pairs without a division (James Anhalt's way): zlomek / 10^4
        // as a fixed-point number with 32 fraction bits, whose integer part is a pair;
        // the fraction times 100 gives the next. With 2^32 / 10^4 rounded up, the
        // fraction errs by under 6.3e-5 for every zlomek < 10^6: never a whole 10^-4,
        // so no pair is carried into (all 10^6 were checked).
        std::uint64_t f = std::uint64_t{zlomek} * ((std::uint64_t{1} << 32) / 10000 + 1);
        for (int par = 0; par < 3; ++par, kam += 2) {
            std::memcpy(kam, dvojice_cislic + 2 * (f >> 32), 2);
            f = (f & 0xffffffffu) * 100;
        }
        return kam;
    }
    return zapis_cislice(kam, zlomek, desetinna_mista_kroku);
}

// Not finite: the same words on every system, whatever its library would write
// ("-nan(ind)", "1.#INF"). The digits as cislo_pevne writes them; the numbers rows
// mostly hold by a short way of this file's own, the same digits several times faster.
char* zapis_cislo(char* kam, double x) {
    if (std::isnan(x)) return zapis_text(kam, std::signbit(x) ? "-nan" : "nan");
    if (std::isinf(x)) return zapis_text(kam, x < 0 ? "-inf" : "inf");
    if (kratka_cesta && std::fabs(x) < mez_kratke_cesty) return zapis_kratke_cislo(kam, x);
#ifdef __cpp_lib_to_chars
    return std::to_chars(kam, kam + nejdelsi_cislo, x, std::chars_format::fixed, desetinna_mista_kroku).ptr;
#else
    char buffer[nejdelsi_cislo + 1];
    int delka = std::snprintf(buffer, sizeof buffer, "%.*f", desetinna_mista_kroku, x);
    return zapis_text(kam, std::string_view(buffer, static_cast<std::size_t>(delka)));
#endif
}

}  // namespace

std::string cislo_kroku(double x) {
    char buffer[nejdelsi_cislo];
    return std::string(buffer, zapis_cislo(buffer, x));
}

char* zapis_radek_kroku(char* kam, double x, double y) {
    kam = zapis_text(kam, ",[");
    kam = zapis_cislo(kam, x);
    kam = zapis_text(kam, " ,");
    kam = zapis_cislo(kam, y);
    return zapis_text(kam, "\n]");
}

std::string radek_kroku(double x, double y) {
    char buffer[nejdelsi_radek_kroku];
    return std::string(buffer, zapis_radek_kroku(buffer, x, y));
}

std::string radek_hlavicky() {
    std::string radek(platforma::konec_radku);
    radek.append("['osa x',  'hodnota']");
    radek.append(platforma::konec_radku).append(platforma::konec_radku);
    return radek;
}

// Whole lines are checked where they lie in text; only a line that the next piece
// completes is gathered in radek_.
bool kontrola_kroku::pridej(std::string_view text) {
    while (!text.empty()) {
        // Anything after the editor's newline, a blank line too, is no step file.
        if (vadny_ || uzavreno_) return !(vadny_ = true);
        std::size_t konec_radku = text.find('\n');
        std::size_t delka = konec_radku == std::string_view::npos ? text.size() : konec_radku;
        if (radek_.size() + delka > nejdelsi_radek) return !(vadny_ = true);
        if (konec_radku == std::string_view::npos) {
            radek_.append(text);
            return true;
        }
        std::string_view cely = text.substr(0, delka);
        if (!radek_.empty()) cely = radek_.append(cely);
        if (!zkontroluj(cely)) return !(vadny_ = true);
        ++cislo_radku_;
        radek_.clear();
        text.remove_prefix(delka + 1);
    }
    return true;
}

namespace {

std::string_view bez_cr(std::string_view s) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

}  // namespace

bool kontrola_kroku::zkontroluj(std::string_view radek) {
    if (posledni_radek(radek)) {
        uzavreno_ = true;  // an editor's newline after the last bracket
        return true;
    }
    return radek_v_poradku(radek);
}

// The last line holds only the closing bracket of the last row.
bool kontrola_kroku::konec() const {
    if (vadny_) return false;
    return cislo_radku_ == 1 ? radek_.empty() : uzavreno_ || bez_cr(radek_) == "]";
}

bool kontrola_kroku::posledni_radek(std::string_view radek) const {
    std::string_view s = bez_cr(radek);
    return cislo_radku_ > 1 && s.size() == 1 && s[0] == ']';
}

// Character by character: a step file of a million rows is checked here.
bool kontrola_kroku::radek_v_poradku(std::string_view radek) const {
    std::string_view s = bez_cr(radek);
    auto dvojice = [&](std::size_t i, char a, char b) { return i + 1 < s.size() && s[i] == a && s[i + 1] == b; };
    std::size_t i = cislo_radku_ == 1 ? 0 : 1;
    if (i == 1 && (s.empty() || s[0] != ']')) return false;
    if (!dvojice(i, ',', '[')) return false;
    i = cislo(s, i + 2);
    if (i == std::string_view::npos || !dvojice(i, ' ', ',')) return false;
    i = cislo(s, i + 2);
    return i == s.size();
}

bool jsou_radky_kroku(std::string_view text) {
    kontrola_kroku kontrola;
    return kontrola.pridej(text) && kontrola.konec();
}

namespace {

// Large enough that a long computation makes few writes, small enough to cost nothing.
constexpr std::size_t velikost_bloku = std::size_t{1} << 20;

}  // namespace

soubor_kroku::soubor_kroku(std::ostream& chyby)
    : soubor_(std::make_unique<novy_soubor>(soubor_kroku_jmeno, true, chyby, false)) {}

soubor_kroku::~soubor_kroku() = default;

void soubor_kroku::zapis(double x, double y) {
    if (!*soubor_) return;
    if (buffer_.empty()) buffer_.resize(velikost_bloku + nejdelsi_radek_kroku);
    plno_ = static_cast<std::size_t>(zapis_radek_kroku(buffer_.data() + plno_, x, y) - buffer_.data());
    if (plno_ >= velikost_bloku) vyprazdni();
}

// A text file on Windows gets a carriage return before each newline: the hash and
// the size count the bytes as the file holds them.
void soubor_kroku::vyprazdni() {
    if (plno_ == 0 || !*soubor_) return;
    if (std::fwrite(buffer_.data(), 1, plno_, soubor_->soubor()) != plno_) {
        soubor_->selhal_zapis();
        plno_ = 0;
        return;
    }
    std::string_view blok(buffer_.data(), plno_);
    if (platforma::konec_radku == "\r\n") {
        s_cr_.clear();
        for (char c : blok) {
            if (c == '\n') s_cr_.push_back('\r');
            s_cr_.push_back(c);
        }
        blok = std::string_view(s_cr_.data(), s_cr_.size());
    }
    hash_.pridej(blok);
    velikost_ += blok.size();
    plno_ = 0;
}

bool soubor_kroku::zavri() {
    vyprazdni();
    return soubor_->dokonci();
}
