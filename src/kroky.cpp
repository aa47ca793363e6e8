// The step data file: rows, header row, grammar and writer.
#include "kroky.hpp"

#include <cmath>
#include <cstdio>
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

// Not finite: the same words on every system, whatever its library would write
// ("-nan(ind)", "1.#INF").
std::string cislo_kroku(double x) {
    if (std::isnan(x)) return std::signbit(x) ? "-nan" : "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    return cislo_pevne(x, desetinna_mista_kroku);
}

std::string radek_kroku(double x, double y) { return ",[" + cislo_kroku(x) + " ," + cislo_kroku(y) + "\n]"; }

std::string radek_hlavicky() {
    std::string radek(platforma::konec_radku);
    radek.append("['osa x',  'hodnota']");
    radek.append(platforma::konec_radku).append(platforma::konec_radku);
    return radek;
}

bool kontrola_kroku::pridej(std::string_view text) {
    for (char c : text) {
        // Anything after the editor's newline, a blank line too, is no step file.
        if (vadny_ || uzavreno_) return !(vadny_ = true);
        if (c == '\n') {
            if (posledni_radek()) {
                uzavreno_ = true;  // an editor's newline after the last bracket
            } else if (!radek_v_poradku()) {
                return !(vadny_ = true);
            }
            ++cislo_radku_;
            radek_.clear();
        } else if (radek_.size() == nejdelsi_radek) {
            return !(vadny_ = true);
        } else {
            radek_.push_back(c);
        }
    }
    return true;
}

// The last line holds only the closing bracket of the last row.
bool kontrola_kroku::konec() const {
    if (vadny_) return false;
    return cislo_radku_ == 1 ? radek_.empty() : uzavreno_ || radek() == "]";
}

std::string_view kontrola_kroku::radek() const {
    std::string_view s = radek_;
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

bool kontrola_kroku::posledni_radek() const { return cislo_radku_ > 1 && radek() == "]"; }

bool kontrola_kroku::radek_v_poradku() const {
    std::string_view s = radek();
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

soubor_kroku::soubor_kroku(std::ostream& chyby)
    : soubor_(std::make_unique<novy_soubor>(soubor_kroku_jmeno, true, chyby, false)) {}

soubor_kroku::~soubor_kroku() = default;

void soubor_kroku::zapis(double x, double y) {
    if (!*soubor_) return;
    std::string radek = radek_kroku(x, y);
    if (std::fputs(radek.c_str(), soubor_->soubor()) == EOF) soubor_->selhal_zapis();
}

bool soubor_kroku::zavri() { return soubor_->dokonci(); }
