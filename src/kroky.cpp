// The step data file: rows, header row, grammar and writer.
#include "kroky.hpp"

#include <cstdio>
#include <ostream>

#include "cisla.hpp"
#include "platforma.hpp"
#include "soubory.hpp"

namespace {

// The longest row the program writes has two numbers of 316 characters.
constexpr std::size_t nejdelsi_radek = 1000;

// Where a number as the rows write it ends, or npos.
std::size_t cislo(std::string_view s, std::size_t i) {
    if (i < s.size() && s[i] == '-') ++i;
    for (std::string_view slovo : {"inf", "nan"})
        if (s.substr(i, slovo.size()) == slovo) return i + slovo.size();
    std::size_t zacatek = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == zacatek || i == s.size() || s[i] != '.') return std::string_view::npos;
    for (int d = 0; d < 6; ++d)
        if (++i >= s.size() || s[i] < '0' || s[i] > '9') return std::string_view::npos;
    return i + 1;
}

}  // namespace

std::string radek_kroku(double x, double y) { return ",[" + cislo_pevne(x, 6) + " ," + cislo_pevne(y, 6) + "\n]"; }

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

void soubor_kroku::zavri() { soubor_->dokonci(); }
