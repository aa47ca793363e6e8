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
    for (std::string_view slovo : {"inf", "nan"})
        if (s.substr(i, slovo.size()) == slovo) return i + slovo.size();
    auto cislice = [&](std::size_t j) { return j < s.size() && s[j] >= '0' && s[j] <= '9'; };
    if (!cislice(i)) return std::string_view::npos;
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

// Not finite: the same words on every system, whatever its library would write
// ("-nan(ind)", "1.#INF"). The digits as cislo_pevne writes them.
char* zapis_cislo(char* kam, double x) {
    if (std::isnan(x)) return zapis_text(kam, std::signbit(x) ? "-nan" : "nan");
    if (std::isinf(x)) return zapis_text(kam, x < 0 ? "-inf" : "inf");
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
    return cislo_radku_ > 1 && bez_cr(radek) == "]";
}

bool kontrola_kroku::radek_v_poradku(std::string_view radek) const {
    std::string_view s = bez_cr(radek);
    std::size_t i = cislo_radku_ == 1 ? 0 : 1;
    if (i == 1 && (s.empty() || s[0] != ']')) return false;
    if (s.substr(i, 2) != ",[") return false;
    i = cislo(s, i + 2);
    if (i == std::string_view::npos || s.substr(i, 2) != " ,") return false;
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
    // FNV-1a waits on one product per byte: the loop stays as small as it can.
    constexpr std::uint64_t prvocislo = 1099511628211ULL;
    std::uint64_t h = otisk_, n = plno_;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(buffer_.data());
    if (platforma::konec_radku == "\r\n") {
        for (std::size_t i = 0; i < plno_; ++i) {
            if (b[i] == '\n') h = (h ^ '\r') * prvocislo, ++n;
            h = (h ^ b[i]) * prvocislo;
        }
    } else {
        for (std::size_t i = 0; i < plno_; ++i) h = (h ^ b[i]) * prvocislo;
    }
    otisk_ = h, velikost_ += n;
    plno_ = 0;
}

bool soubor_kroku::zavri() {
    vyprazdni();
    return soubor_->dokonci();
}
