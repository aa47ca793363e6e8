// The command line: help, version, and a clear refusal of anything else.
#include "volby.hpp"

#include <ostream>
#include <string>
#include <string_view>

#include "katalog.hpp"
#include "konzole.hpp"
#include "platforma.hpp"

namespace {

constexpr std::string_view text_napoveda_zacatek =
    "Pouziti: numerika [-h | --help | --version]\n"
    "\n"
    "Konzolovy program pro dve numericke metody na sesti vestavenych funkcich:\n"
    "urcity integral slozenou Simpsonovou metodou se 100 dilky a koren metodou\n"
    "puleni intervalu, ktera konci, kdyz |f(x)| <= 0.5. Bez parametru ukaze menu.\n"
    "Volby a meze cte ze standardniho vstupu, klidne vic cisel na jednom radku;\n"
    "desetinna cisla s teckou i carkou (0.5 nebo 0,5).\n"
    "\n";

constexpr std::string_view text_napoveda_volby =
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
        vystup << text_napoveda_zacatek << "  " << rozsah_voleb(druh_ulohy::integrace) << "  integral: "
               << vzorce(druh_ulohy::integrace) << " na intervalu <a, b>\n"
               << "  " << rozsah_voleb(druh_ulohy::koren) << "  koren: " << vzorce(druh_ulohy::koren)
               << " mezi body x1 a x2\n"
               << text_napoveda_volby << text_napoveda_sablony << platforma::vzory_sablon() << '\n'
               << text_napoveda_konec;
    } else {
        vystup << "numerika " << NUMERIKA_VERZE << '\n';
    }
    return stav_vystupu(vystup, chyby);
}
