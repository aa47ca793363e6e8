// The problem record: the function catalogue, Simpson integration, interval halving,
// the step data file they write and the chart page built from it.
#include "program.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#ifdef __linux__
#include <unistd.h>
#endif

#include "konzole.hpp"
#include "matematika.hpp"
#include "sablony.hpp"
#include "soubory.hpp"

namespace {

constexpr const char* soubor_kroku_jmeno = "pomoc.txt";
constexpr const char* hlavicka_jmeno = "px1.html";
constexpr const char* paticka_jmeno = "px2.html";
constexpr const char* graf_jmeno = "graf.html";

constexpr std::string_view text_krok = "jednotlive kroky--> x = ";
constexpr std::string_view text_bez_kroku =
    "graf zatim neni z ceho sestavit: nejprve spocitejte integral nebo koren (volby 1 az 6)";

#ifdef _WIN32
constexpr std::string_view konec_radku = "\r\n";
#else
constexpr std::string_view konec_radku = "\n";
#endif

// The step data file, written anew by every computation, one row per step. It takes
// the old file's place only when the computation is complete. When it cannot be
// written the computation still runs, and the problem is told once.
class soubor_kroku {
public:
    explicit soubor_kroku(std::ostream& chyby) : soubor_(soubor_kroku_jmeno, true, chyby) {}

    // The row's newline comes before its closing bracket, so that the rows continue
    // the list that the chart page's header row begins.
    void zapis(double x, double y) {
        if (!soubor_) return;
        std::string radek = ",[" + cislo_lf(x) + " ," + cislo_lf(y) + "\n]";
        if (std::fputs(radek.c_str(), soubor_.soubor()) == EOF) soubor_.selhal_zapis();
    }

    void zavri() { soubor_.dokonci(); }

private:
    novy_soubor soubor_;
};

// A piece of the chart page: a file of the user's, or a built-in template.
struct dil_grafu {
    const char* jmeno;
    otevreny_soubor soubor;
    std::string_view vestaveny;
};

// The copy has a large buffer of its own; stdio's would only add a second copy.
void bez_bufferu(std::FILE* soubor) { std::setvbuf(soubor, nullptr, _IONBF, 0); }

bool otevri(dil_grafu& dil, std::ostream& chyby) {
    dil.soubor = otevri_pro_cteni(dil.jmeno, chyby);
    if (!dil.soubor) return false;
    bez_bufferu(dil.soubor.get());
    return true;
}

bool zapis_text(std::string_view text, novy_soubor& cil) {
    if (std::fwrite(text.data(), 1, text.size(), cil.soubor()) == text.size()) return true;
    cil.selhal_zapis();
    return false;
}

// Lets the kernel copy what it can without passing it through the program; what it
// cannot copy, and every fault, is left to the plain copy.
void zkopiruj_v_jadru([[maybe_unused]] std::FILE* zdroj, [[maybe_unused]] std::FILE* cil) {
#ifdef __linux__
    constexpr std::size_t najednou = std::size_t{1} << 30;
    while (copy_file_range(fileno(zdroj), nullptr, fileno(cil), nullptr, najednou, 0) > 0) {
    }
#endif
}

// Checks the step data file line by line as it is copied: only rows the way the
// computations write them (",[x ,y" newline "]", numbers with 6 decimals, inf or
// nan) may reach the page, where a template may well run the list as code.
class kontrola_kroku {
public:
    // False at the first line that is not of a step row.
    bool pridej(std::string_view text) {
        for (char c : text) {
            if (uzavreno_) return false;
            if (c == '\n') {
                if (posledni_radek()) {
                    uzavreno_ = true;  // an editor's newline after the last bracket
                } else if (!radek_v_poradku()) {
                    return false;
                }
                ++cislo_radku_;
                radek_.clear();
            } else if (radek_.size() == nejdelsi_radek) {
                return false;
            } else {
                radek_.push_back(c);
            }
        }
        return true;
    }
    // The last line holds only the closing bracket of the last row.
    bool konec() const { return cislo_radku_ == 1 ? radek_.empty() : uzavreno_ || radek_ == "]"; }
    long long cislo_radku() const { return cislo_radku_; }

private:
    // The longest row the program writes has two numbers of 316 characters.
    static constexpr std::size_t nejdelsi_radek = 1000;

    static std::size_t cislo(std::string_view s, std::size_t i) {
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

    // The line without the carriage return of a file written on Windows.
    std::string_view radek() const {
        std::string_view s = radek_;
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        return s;
    }

    bool posledni_radek() const { return cislo_radku_ > 1 && radek() == "]"; }

    bool radek_v_poradku() const {
        std::string_view s = radek();
        std::size_t i = cislo_radku_ == 1 ? 0 : 1;
        if (i == 1 && (s.empty() || s[0] != ']')) return false;
        if (s.substr(i, 2) != ",[") return false;
        i = cislo(s, i + 2);
        if (i == std::string_view::npos || s.substr(i, 2) != " ,") return false;
        i = cislo(s, i + 2);
        return i == s.size();
    }

    std::string radek_;
    long long cislo_radku_ = 1;
    bool uzavreno_ = false;
};

// Copies the piece whole and unchanged, through a fixed buffer: a template of any
// size is streamed, never held in memory. The step data file is checked on its way.
bool zapis_dil(const dil_grafu& dil, novy_soubor& cil, std::ostream& chyby,
               kontrola_kroku* kontrola = nullptr) {
    if (!dil.soubor) return zapis_text(dil.vestaveny, cil);
    if (!kontrola) zkopiruj_v_jadru(dil.soubor.get(), cil.soubor());
    static char buffer[1 << 18];
    std::size_t precteno;
    while ((precteno = std::fread(buffer, 1, sizeof buffer, dil.soubor.get())) > 0) {
        std::string_view kus(buffer, precteno);
        if (kontrola && !kontrola->pridej(kus)) break;
        if (!zapis_text(kus, cil)) return false;
    }
    if (std::ferror(dil.soubor.get())) {
        nahlas(chyby, dil.jmeno, "nelze cist", popis_chyby(errno));
        return false;
    }
    if (kontrola && (!std::feof(dil.soubor.get()) || !kontrola->konec())) {
        nahlas(chyby, dil.jmeno, "nelze pouzit",
               "radek " + std::to_string(kontrola->cislo_radku()) + " neni radek kroku vypoctu");
        return false;
    }
    return true;
}

bool existuje(const char* jmeno) {
    std::error_code chyba;
    return std::filesystem::exists(jmeno, chyba);
}

}  // namespace

void program::zadej(double a_, double b_, int typ_) {
    a = a_;
    b = b_;
    typ = typ_;
}

double program::f(double x) const {
    if (typ == 1) return sinus(x) * (2 + x);
    if (typ == 2) return ((x + x) + 3 * mocnina(x, 2.0)) - 2;
    double p = mocnina(x, 3.0);
    return (p + p) - (x + x);
}

double program::fx(double x) const {
    if (typ == 4) return (7 * x) + 3;
    if (typ == 5) return (mocnina(x, 2.0) - 4 * x) + 3;
    return (mocnina(x, 3.0) - 2 * mocnina(x, 2.0)) + 3;
}

double program::integrace_s(std::ostream& chyby) {
    constexpr int panelu = 100;
    double h = (b - a) / panelu;
    double soucet = 0;
    soubor_kroku kroky(chyby);
    for (int i = 0; i < panelu; ++i) {
        double x1 = a + h;
        // The weight comes from x1 - a in every panel, not from h / 6: rounding
        // makes them differ, and the result depends on it.
        double k = (x1 - a) / 6;
        double t = f(a) + f((a + x1) / 2) * 4;
        soucet = soucet + (f(x1) + t) * k;
        // The row pairs the panel's end with the integrand at the panel's start.
        double y = f(a);
        a = a + h;
        kroky.zapis(a, y);
    }
    kroky.zavri();
    return soucet;
}

double program::program_intervalu(std::ostream& vystup, std::ostream& chyby) {
    // Halving a double interval cannot take more than about 2100 steps; this cap is
    // only a second guard behind the stop on a midpoint that cannot move.
    constexpr int nejvic_kroku = 10000;
    presnost = 0.5;
    soubor_kroku kroky(chyby);
    double m;
    double r;
    int krok = 0;
    do {
        m = (b + a) / 2;
        if (fx(m) > 0 && fx(b) > 0) b = m;
        if (fx(m) < 0 && fx(a) < 0) a = m;
        if (fx(m) < 0 && fx(b) < 0) b = m;
        if (fx(m) > 0 && fx(a) > 0) a = m;
        r = fx(m) < 0 ? -fx(m) : fx(m);
        vystup << text_krok << cislo_g(m) << std::endl;
        kroky.zapis(m, r);
        // Without a change of sign the rules may leave the next midpoint where this
        // one is; the residual would then never drop.
    } while (r > presnost && (b + a) / 2 != m && ++krok < nejvic_kroku);
    kroky.zavri();
    return m;
}

bool program::je_koren(double x) const {
    return std::isfinite(x) && std::fabs(fx(x)) <= presnost;
}

void program::sestava(std::ostream& chyby) const {
    dil_grafu hlavicka{hlavicka_jmeno, nullptr, vychozi_hlavicka};
    dil_grafu kroky{soubor_kroku_jmeno, nullptr, {}};
    dil_grafu paticka{paticka_jmeno, nullptr, vychozi_paticka};

    // A new user has no templates: the built-in pair serves then. One template
    // without the other is a mistake, and mixing the two kinds gives a broken page.
    bool ma_hlavicku = existuje(hlavicka_jmeno);
    if (ma_hlavicku != existuje(paticka_jmeno)) {
        nahlas(chyby, ma_hlavicku ? paticka_jmeno : hlavicka_jmeno, "chybi",
               "doplnte ho, nebo odstrante obe sablony a pouziji se vestavene");
        return;
    }
    // Only when nothing is there: a folder that cannot be read has its own message.
    std::error_code chyba;
    if (std::filesystem::symlink_status(soubor_kroku_jmeno, chyba).type() ==
            std::filesystem::file_type::not_found &&
        !pracovni_slozka_smazana()) {
        chyby << text_bez_kroku << std::endl;
        return;
    }
    // Every piece is opened before the page is begun, and the page is written aside
    // and put in place only when complete, so that a good old page is never lost.
    if (ma_hlavicku && !otevri(hlavicka, chyby)) return;
    if (!otevri(kroky, chyby)) return;
    if (ma_hlavicku && !otevri(paticka, chyby)) return;

    novy_soubor graf(graf_jmeno, false, chyby);
    if (!graf) return;
    bez_bufferu(graf.soubor());
    std::string radek_hlavicky;
    radek_hlavicky.append(konec_radku).append("['osa x',  'hodnota']");
    radek_hlavicky.append(konec_radku).append(konec_radku);

    kontrola_kroku kontrola;
    if (zapis_dil(hlavicka, graf, chyby) && zapis_text(radek_hlavicky, graf) &&
        zapis_dil(kroky, graf, chyby, &kontrola) && zapis_dil(paticka, graf, chyby)) {
        graf.dokonci();
    }
}
