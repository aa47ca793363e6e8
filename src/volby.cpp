// The command line: help, version, the methods' parameters, and a clear refusal of
// anything else.
#include "volby.hpp"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "beh.hpp"
#include "cteni.hpp"
#include "katalog.hpp"
#include "konfigurace.hpp"
#include "platforma.hpp"

namespace {

constexpr std::string_view text_napoveda_pouziti =
    "Pouziti: numerika [--panelu N] [--presnost E] | -h | --help | --version\n"
    "\n"
    "Konzolovy program pro dve numericke metody na ";
constexpr std::string_view text_napoveda_zacatek =
    " vestavenych funkcich:\n"
    "urcity integral slozenou Simpsonovou metodou se 100 dilky a koren metodou\n"
    "puleni intervalu, ktera konci, kdyz |f(x)| <= 0.5. Bez parametru ukaze menu.\n"
    "Volby a meze cte ze standardniho vstupu, klidne vic cisel na jednom radku;\n"
    "desetinna cisla s teckou i carkou (0.5 nebo 0,5).\n"
    "\n";

constexpr std::string_view text_napoveda_soubory =
    "\n"
    "Soubory v pracovni slozce:\n"
    "  pomoc.txt           kroky posledniho vypoctu, zapise ho kazda volba ";
constexpr std::string_view text_napoveda_sablony_zapis =
    "\n"
    "  px1.html, px2.html  vlastni sablony grafu, nepovinne: bez nich se pouzije\n"
    "                      vestavena dvojice\n"
    "  graf.html           stranka s grafem, zapise ji volba ";

constexpr std::string_view text_napoveda_sablony = "Vzory sablon k uprave: ";

constexpr std::string_view text_napoveda_konec =
    "\n"
    "Parametry:\n"
    "  --panelu N    pocet dilku Simpsonovy metody, cele cislo od 1 do 1000000\n"
    "                (bez parametru 100)\n"
    "  --presnost E  puleni konci, kdyz |f(x)| <= E; kladne cislo (bez parametru 0.5)\n"
    "  -h, --help    vypise tuto napovedu\n"
    "  --version     vypise verzi programu\n"
    "\n"
    "Parametry meni jen vypocet: texty zustanou stejne a pomoc.txt ma N radku\n"
    "integrace. Kdyz integral nebo koren nemusi byt presny, rekne to program radkem\n"
    "na standardnim chybovem vystupu.\n";

constexpr std::string_view text_neznamy_pred = "numerika: neznamy parametr \"";
constexpr std::string_view text_za = "\", napovedu vypise numerika --help";
constexpr std::string_view text_chybi_hodnota_pred = "numerika: u parametru ";
constexpr std::string_view text_chybi_hodnota_za = " chybi hodnota, napovedu vypise numerika --help";
constexpr std::string_view text_spatna_hodnota_pred = "numerika: parametr ";
constexpr std::string_view text_spatna_hodnota_stred = " chce ";
constexpr std::string_view text_spatna_hodnota_za = ", ne \"";
constexpr std::string_view text_prilis_velke_pred = ", cislo \"";
constexpr std::string_view text_prilis_velke_za = " je prilis velke";

// A number beyond double's range, or a count with more digits than any allowed one.
bool prilis_velke(std::string_view text) {
    if (precti_cislo(text).stav == cteni_cisla::prilis_velke) return true;
    return text.size() > 7 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// How much of a refused argument the message shows.
constexpr std::size_t nejdelsi_ukazka_parametru = 40;

bool nastav_panelu(std::string_view text, nastaveni_menu& n) {
    // Seven digits hold the largest count; more cannot be one, and cannot overflow.
    if (text.empty() || text.size() > 7) return false;
    int panelu = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        panelu = panelu * 10 + (c - '0');
    }
    if (panelu < nejmene_panelu || panelu > nejvic_panelu) return false;
    n.panelu = panelu;
    return true;
}

bool nastav_presnost(std::string_view text, nastaveni_menu& n) {
    prectene_cislo e = precti_cislo(text);
    if (e.stav != cteni_cisla::cislo || !(e.hodnota > 0)) return false;
    n.presnost = e.hodnota;
    return true;
}

// The parameters with a value, given as "--name value" or "--name=value".
struct parametr {
    std::string_view jmeno;
    std::string_view pozadavek;  // what the value must be, for the message
    bool (*nastav)(std::string_view hodnota, nastaveni_menu& n);
};

const parametr parametry[] = {
    {"--panelu", "cele cislo od 1 do 1000000", nastav_panelu},
    {"--presnost", "kladne konecne cislo", nastav_presnost},
};

// The row an argument names, and where its value starts when it is given after '='.
const parametr* najdi_parametr(std::string_view argument, std::optional<std::string_view>& hodnota) {
    for (const parametr& p : parametry) {
        if (argument == p.jmeno) return &p;
        if (argument.size() > p.jmeno.size() && argument.substr(0, p.jmeno.size()) == p.jmeno &&
            argument[p.jmeno.size()] == '=') {
            hodnota = argument.substr(p.jmeno.size() + 1);
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

prikazova_radka rozeber_volby(int argc, char** argv, std::ostream& chyby) {
    prikazova_radka r{akce_behu::menu, {}};
    const prikazova_radka odmitnuto{akce_behu::chyba, {}};
    bool napoveda = false, verze = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        std::optional<std::string_view> hodnota;
        if (argument == "-h" || argument == "--help") {
            napoveda = true;
        } else if (argument == "--version") {
            verze = true;
        } else if (const parametr* p = najdi_parametr(argument, hodnota)) {
            if (!hodnota && i + 1 < argc) hodnota = argv[++i];
            if (!hodnota) {
                chyby << text_chybi_hodnota_pred << p->jmeno << text_chybi_hodnota_za << std::endl;
                return odmitnuto;
            }
            if (!p->nastav(*hodnota, r.nastaveni)) {
                chyby << text_spatna_hodnota_pred << p->jmeno << text_spatna_hodnota_stred << p->pozadavek
                      << (prilis_velke(*hodnota) ? text_prilis_velke_pred : text_spatna_hodnota_za)
                      << ukazka(*hodnota, nejdelsi_ukazka_parametru) << '"'
                      << (prilis_velke(*hodnota) ? text_prilis_velke_za : "") << std::endl;
                return odmitnuto;
            }
        } else {
            chyby << text_neznamy_pred << ukazka(argument, nejdelsi_ukazka_parametru) << text_za << std::endl;
            return odmitnuto;
        }
    }
    if (napoveda) {
        r.akce = akce_behu::napoveda;
    } else if (verze) {
        r.akce = akce_behu::verze;
    }
    return r;
}

int vypis_napovedu(std::ostream& vystup, std::ostream& chyby, const katalog& funkce) {
    // The choices in a column as wide as the longest list, "1-3, 8" included.
    std::size_t sirka = 3;
    const druh_ulohy druhy[] = {druh_ulohy::integrace, druh_ulohy::koren, druh_ulohy::sestava, druh_ulohy::konec};
    for (druh_ulohy d : druhy) sirka = std::max(sirka, funkce.seznam_voleb(d).size());
    auto radek = [&](druh_ulohy d, const std::string& text) {
        std::string volby = funkce.seznam_voleb(d);
        vystup << "  " << volby << std::string(sirka - volby.size() + 2, ' ') << text << '\n';
    };
    vystup << text_napoveda_pouziti << funkce.pocet_vestavenych_slovy() << text_napoveda_zacatek;
    radek(druh_ulohy::integrace, "integral: " + funkce.vzorce(druh_ulohy::integrace) + " na intervalu <a; b>");
    radek(druh_ulohy::koren, "koren: " + funkce.vzorce(druh_ulohy::koren) + " mezi body x1 a x2");
    for (const funkce_katalogu& f : funkce.radky())
        if (f.druh == druh_ulohy::sestava || f.druh == druh_ulohy::konec) radek(f.druh, f.popisek);
    vystup << text_napoveda_soubory << funkce.seznam_vypoctu() << text_napoveda_sablony_zapis
           << funkce.seznam_voleb(druh_ulohy::sestava) << '\n' << text_napoveda_sablony << platforma::vzory_sablon() << '\n' << text_napoveda_konec;
    return stav_vystupu(vystup, chyby);
}

int vypis_verzi(std::ostream& vystup, std::ostream& chyby) {
    vystup << "numerika " << NUMERIKA_VERZE << '\n';
    return stav_vystupu(vystup, chyby);
}

std::optional<nastaveni_menu> proved_volby(int argc, char** argv, std::ostream& vystup, std::ostream& chyby,
                                           int& navrat) {
    prikazova_radka radka = rozeber_volby(argc, argv, chyby);
    switch (radka.akce) {
    case akce_behu::chyba:
        navrat = navrat_spatny_parametr;
        return std::nullopt;
    case akce_behu::napoveda:
        navrat = vypis_napovedu(vystup, chyby, radka.nastaveni.funkce);
        return std::nullopt;
    case akce_behu::verze:
        navrat = vypis_verzi(vystup, chyby);
        return std::nullopt;
    case akce_behu::menu:
        break;
    }
    navrat = 0;
    return radka.nastaveni;
}
