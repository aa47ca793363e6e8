// The command line: help, version, the methods' parameters, and a clear refusal of
// anything else.
#include "volby.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "katalog.hpp"
#include "konzole.hpp"
#include "platforma.hpp"

namespace {

constexpr std::string_view text_napoveda_zacatek =
    "Pouziti: numerika [--panelu N] [--presnost E] | -h | --help | --version\n"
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
    "  --panelu N    pocet dilku Simpsonovy metody, cele cislo od 1 do 1000000\n"
    "                (bez parametru 100)\n"
    "  --presnost E  puleni konci, kdyz |f(x)| <= E; kladne cislo (bez parametru 0.5)\n"
    "  -h, --help    vypise tuto napovedu\n"
    "  --version     vypise verzi programu\n"
    "Parametry meni jen vypocet: texty zustanou stejne a pomoc.txt ma N radku\n"
    "integrace. Kdyz integral nebo koren nemusi byt presny, rekne to program radkem\n"
    "na standardnim chybovem vystupu.\n";

constexpr std::string_view text_neznamy_pred = "numerika: neznamy parametr \"";
constexpr std::string_view text_za = "\", napovedu vypise numerika --help";
constexpr std::string_view text_chybi_hodnota_pred = "numerika: u parametru ";
constexpr std::string_view text_chybi_hodnota_za = " chybi hodnota, napovedu vypise numerika --help";
constexpr std::string_view text_spatna_hodnota_pred = "numerika: parametr ";
constexpr std::string_view text_panelu_za = " chce cele cislo od 1 do 1000000, ne \"";
constexpr std::string_view text_presnost_za = " chce kladne konecne cislo, ne \"";

constexpr std::string_view volba_panelu = "--panelu";
constexpr std::string_view volba_presnosti = "--presnost";

// How much of a refused argument the message shows.
constexpr std::size_t nejdelsi_ukazka = 40;

std::optional<int> pocet_panelu(std::string_view text) {
    if (text.empty() || text.size() > 7) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < nejmene_panelu || n > nejvic_panelu) return std::nullopt;
    return n;
}

std::optional<double> presnost(std::string_view text) {
    std::optional<double> e = desetinne_cislo(text);
    if (!e || !(*e > 0)) return std::nullopt;
    return e;
}

// The value of an option given as "--name value" or "--name=value"; empty when the
// argument is another option.
std::optional<std::string_view> hodnota_volby(std::string_view argument, std::string_view jmeno, int& i,
                                              int argc, char** argv, bool& chybi) {
    chybi = false;
    if (argument == jmeno) {
        if (i + 1 >= argc) {
            chybi = true;
            return std::string_view{};
        }
        return std::string_view(argv[++i]);
    }
    if (argument.size() > jmeno.size() && argument.substr(0, jmeno.size()) == jmeno &&
        argument[jmeno.size()] == '=')
        return argument.substr(jmeno.size() + 1);
    return std::nullopt;
}

}  // namespace

prikazova_radka rozeber_volby(int argc, char** argv, std::ostream& chyby) {
    prikazova_radka r{akce_behu::menu, {}};
    bool napoveda = false, verze = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool chybi = false;
        if (argument == "-h" || argument == "--help") {
            napoveda = true;
        } else if (argument == "--version") {
            verze = true;
        } else if (std::optional<std::string_view> n = hodnota_volby(argument, volba_panelu, i, argc, argv, chybi)) {
            std::optional<int> panelu = chybi ? std::nullopt : pocet_panelu(*n);
            if (!panelu) {
                if (chybi) {
                    chyby << text_chybi_hodnota_pred << volba_panelu << text_chybi_hodnota_za << std::endl;
                } else {
                    chyby << text_spatna_hodnota_pred << volba_panelu << text_panelu_za
                          << ukazka(*n, nejdelsi_ukazka) << '"' << std::endl;
                }
                return {akce_behu::chyba, {}};
            }
            r.nastaveni.panelu = *panelu;
        } else if (std::optional<std::string_view> e = hodnota_volby(argument, volba_presnosti, i, argc, argv, chybi)) {
            std::optional<double> tolerance = chybi ? std::nullopt : presnost(*e);
            if (!tolerance) {
                if (chybi) {
                    chyby << text_chybi_hodnota_pred << volba_presnosti << text_chybi_hodnota_za << std::endl;
                } else {
                    chyby << text_spatna_hodnota_pred << volba_presnosti << text_presnost_za
                          << ukazka(*e, nejdelsi_ukazka) << '"' << std::endl;
                }
                return {akce_behu::chyba, {}};
            }
            r.nastaveni.presnost = *tolerance;
        } else {
            chyby << text_neznamy_pred << ukazka(argument, nejdelsi_ukazka) << text_za << std::endl;
            return {akce_behu::chyba, {}};
        }
    }
    if (napoveda) r.akce = akce_behu::napoveda;
    else if (verze) r.akce = akce_behu::verze;
    return r;
}

int vypis_napovedu(std::ostream& vystup, std::ostream& chyby) {
    vystup << text_napoveda_zacatek << "  " << rozsah_voleb(druh_ulohy::integrace) << "  integral: "
           << vzorce(druh_ulohy::integrace) << " na intervalu <a, b>\n"
           << "  " << rozsah_voleb(druh_ulohy::koren) << "  koren: " << vzorce(druh_ulohy::koren)
           << " mezi body x1 a x2\n"
           << text_napoveda_volby << text_napoveda_sablony << platforma::vzory_sablon() << '\n'
           << text_napoveda_konec;
    return stav_vystupu(vystup, chyby);
}

int vypis_verzi(std::ostream& vystup, std::ostream& chyby) {
    vystup << "numerika " << NUMERIKA_VERZE << '\n';
    return stav_vystupu(vystup, chyby);
}
