// The problem record: the function catalogue, Simpson integration, interval halving,
// the step data file they write and the chart page built from it.
#include "program.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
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

namespace {

constexpr const char* soubor_kroku_jmeno = "pomoc.txt";
constexpr const char* hlavicka_jmeno = "px1.html";
constexpr const char* paticka_jmeno = "px2.html";
constexpr const char* graf_jmeno = "graf.html";
constexpr const char* graf_rozpracovany_jmeno = "graf.html.tmp";

constexpr std::string_view text_krok = "jednotlive kroky--> x = ";

#ifdef _WIN32
constexpr std::string_view konec_radku = "\r\n";
#else
constexpr std::string_view konec_radku = "\n";
#endif

std::string popis_chyby(std::error_code chyba) {
    if (chyba == std::errc::no_such_file_or_directory) return "soubor neexistuje";
    if (chyba == std::errc::permission_denied || chyba == std::errc::operation_not_permitted)
        return "pristup odepren";
    if (chyba == std::errc::is_a_directory) return "je to slozka";
    if (chyba == std::errc::no_space_on_device) return "na disku neni misto";
    if (chyba == std::errc::read_only_file_system) return "disk je jen pro cteni";
    return "systemova chyba " + std::to_string(chyba.value());
}

std::string popis_chyby(int cislo_chyby) {
    return popis_chyby(std::error_code(cislo_chyby, std::generic_category()));
}

void nahlas(std::ostream& chyby, std::string_view soubor, std::string_view co,
            const std::string& duvod) {
    chyby << "soubor \"" << soubor << "\" " << co << ": " << duvod << std::endl;
}

// The step data file, created anew by every computation, one row per step. When it
// cannot be written the computation still runs, and the problem is told once.
class soubor_kroku {
public:
    explicit soubor_kroku(std::ostream& chyby)
        : chyby_(chyby), soubor_(std::fopen(soubor_kroku_jmeno, "w")) {
        if (!soubor_) nahlas(chyby_, soubor_kroku_jmeno, "nelze zapsat", popis_chyby(errno));
    }
    soubor_kroku(const soubor_kroku&) = delete;
    soubor_kroku& operator=(const soubor_kroku&) = delete;
    ~soubor_kroku() { zavri(); }

    // The row's newline comes before its closing bracket, so that the rows continue
    // the list that the chart page's header row begins.
    void zapis(double x, double y) {
        if (!soubor_) return;
        std::string radek = ",[" + cislo_lf(x) + " ," + cislo_lf(y) + "\n]";
        if (std::fputs(radek.c_str(), soubor_) == EOF) selhal_zapis();
    }

    void zavri() {
        if (!soubor_) return;
        std::FILE* soubor = soubor_;
        soubor_ = nullptr;
        if (std::fclose(soubor) != 0)
            nahlas(chyby_, soubor_kroku_jmeno, "nelze zapsat", popis_chyby(errno));
    }

private:
    void selhal_zapis() {
        nahlas(chyby_, soubor_kroku_jmeno, "nelze zapsat", popis_chyby(errno));
        std::fclose(soubor_);
        soubor_ = nullptr;
    }

    std::ostream& chyby_;
    std::FILE* soubor_;
};

struct zavreni_souboru {
    void operator()(std::FILE* soubor) const { std::fclose(soubor); }
};
using otevreny_soubor = std::unique_ptr<std::FILE, zavreni_souboru>;

// A piece of the chart page: a file of the user's, or a built-in template.
struct dil_grafu {
    const char* jmeno;
    otevreny_soubor soubor;
    std::string_view vestaveny;
};

// The copy has a large buffer of its own; stdio's would only add a second copy.
void bez_bufferu(std::FILE* soubor) { std::setvbuf(soubor, nullptr, _IONBF, 0); }

bool otevri(dil_grafu& dil, std::ostream& chyby) {
    dil.soubor.reset(std::fopen(dil.jmeno, "rb"));
    if (!dil.soubor) {
        nahlas(chyby, dil.jmeno, "nelze otevrit", popis_chyby(errno));
        return false;
    }
    bez_bufferu(dil.soubor.get());
    return true;
}

bool zapis_text(std::string_view text, std::FILE* cil, std::ostream& chyby) {
    if (std::fwrite(text.data(), 1, text.size(), cil) == text.size()) return true;
    nahlas(chyby, graf_jmeno, "nelze zapsat", popis_chyby(errno));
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

// Copies the piece whole and unchanged, through a fixed buffer: a template of any
// size is streamed, never held in memory.
bool zapis_dil(const dil_grafu& dil, std::FILE* cil, std::ostream& chyby) {
    if (!dil.soubor) return zapis_text(dil.vestaveny, cil, chyby);
    zkopiruj_v_jadru(dil.soubor.get(), cil);
    static char buffer[1 << 18];
    std::size_t precteno;
    while ((precteno = std::fread(buffer, 1, sizeof buffer, dil.soubor.get())) > 0) {
        if (!zapis_text(std::string_view(buffer, precteno), cil, chyby)) return false;
    }
    if (!std::ferror(dil.soubor.get())) return true;
    nahlas(chyby, dil.jmeno, "nelze cist", popis_chyby(errno));
    return false;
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
    // Every piece is opened before the page is begun, and the page is written aside
    // and put in place only when complete, so that a good old page is never lost.
    if (ma_hlavicku && !otevri(hlavicka, chyby)) return;
    if (!otevri(kroky, chyby)) return;
    if (ma_hlavicku && !otevri(paticka, chyby)) return;

    otevreny_soubor graf(std::fopen(graf_rozpracovany_jmeno, "wb"));
    if (!graf) {
        nahlas(chyby, graf_rozpracovany_jmeno, "nelze vytvorit", popis_chyby(errno));
        return;
    }
    bez_bufferu(graf.get());
    std::string radek_hlavicky;
    radek_hlavicky.append(konec_radku).append("['osa x',  'hodnota']");
    radek_hlavicky.append(konec_radku).append(konec_radku);

    bool hotovo = zapis_dil(hlavicka, graf.get(), chyby) &&
                  zapis_text(radek_hlavicky, graf.get(), chyby) &&
                  zapis_dil(kroky, graf.get(), chyby) && zapis_dil(paticka, graf.get(), chyby);
    if (std::fclose(graf.release()) != 0 && hotovo) {
        nahlas(chyby, graf_jmeno, "nelze zapsat", popis_chyby(errno));
        hotovo = false;
    }
    std::error_code chyba;
    if (hotovo) {
        std::filesystem::rename(graf_rozpracovany_jmeno, graf_jmeno, chyba);
        if (chyba) nahlas(chyby, graf_jmeno, "nelze nahradit", popis_chyby(chyba));
    }
    if (!hotovo || chyba) std::filesystem::remove(graf_rozpracovany_jmeno, chyba);
}
