// The command line: help, version, and a clear refusal of anything else.
#include "volby.hpp"

#include <ostream>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <filesystem>
#include <system_error>
#endif

#include "konzole.hpp"

namespace {

constexpr std::string_view text_napoveda_zacatek =
    "Pouziti: numerika [-h | --help | --version]\n"
    "\n"
    "Konzolovy program pro dve numericke metody na sesti vestavenych funkcich:\n"
    "urcity integral slozenou Simpsonovou metodou se 100 dilky a koren metodou\n"
    "puleni intervalu, ktera konci, kdyz |f(x)| <= 0.5. Bez parametru ukaze menu.\n"
    "Volby a meze cte ze standardniho vstupu, klidne vic cisel na jednom radku;\n"
    "desetinna cisla s teckou i carkou (0.5 nebo 0,5).\n"
    "\n"
    "  1-3  integral: sin (x)*(2+x), 3*x^2+2*x-2, 2*x^3-2*x na intervalu <a, b>\n"
    "  4-6  koren: x*7+3, x^2-(4*x)+3, x^3-(2*x^2)+3 mezi body x1 a x2\n"
    "  7    sestava: stranka s grafem posledniho vypoctu\n"
    "  0    konec programu\n"
    "\n"
    "Soubory v pracovni slozce:\n"
    "  pomoc.txt           kroky posledniho vypoctu, zapise ho kazda volba 1-6\n"
    "  px1.html, px2.html  vlastni sablony grafu, nepovinne: bez nich se pouzije\n"
    "                      vestavena dvojice\n"
    "  graf.html           stranka s grafem, zapise ji volba 7\n";

constexpr std::string_view text_napoveda_sablony = "Vzory sablon k uprave: ";

constexpr std::string_view text_napoveda_konec =
    "\n"
    "Parametry:\n"
    "  -h, --help  vypise tuto napovedu\n"
    "  --version   vypise verzi programu\n";

constexpr std::string_view text_neznamy_pred = "numerika: neznamy parametr \"";
constexpr std::string_view text_neznamy_za = "\", napovedu vypise numerika --help";

// Where the installed copies of the built-in templates are, to start one's own from.
std::string vzory_sablon() {
#ifdef _WIN32
    return "px1.html a px2.html ve slozce sablony vedle numerika.exe";
#else
    // Relative to the program, so that a package unpacked anywhere names its own
    // copies; the configured place serves a program that is not installed yet.
    namespace fs = std::filesystem;
    std::error_code chyba;
    fs::path program = fs::read_symlink("/proc/self/exe", chyba);
    fs::path slozka = NUMERIKA_SABLONY;
    if (!chyba) {
        fs::path vedle = (program.parent_path() / NUMERIKA_SABLONY_OD_PROGRAMU).lexically_normal();
        if (fs::is_directory(vedle, chyba)) slozka = vedle;
    }
    // A program built but not installed has them only in its sources.
    if (!fs::is_directory(slozka, chyba)) return "px1.html a px2.html ve slozce templates zdrojovych kodu";
    return (slozka / "px1.html").string() + " a px2.html";
#endif
}

}  // namespace

int volby(int argc, char** argv, std::ostream& vystup, std::ostream& chyby) {
    bool napoveda = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view volba = argv[i];
        if (volba == "-h" || volba == "--help") {
            napoveda = true;
        } else if (volba != "--version") {
            chyby << text_neznamy_pred << ukazka(volba, 40) << text_neznamy_za << std::endl;
            return 2;
        }
    }
    if (napoveda) {
        vystup << text_napoveda_zacatek << text_napoveda_sablony << vzory_sablon() << '\n'
               << text_napoveda_konec;
    } else {
        vystup << "numerika " << NUMERIKA_VERZE << '\n';
    }
    return stav_vystupu(vystup, chyby);
}
