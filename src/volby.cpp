// The command line: help, version, the methods' parameters, and a clear refusal of
// anything else.
#include "volby.hpp"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cteni.hpp"
#include "katalog.hpp"
#include "konfigurace.hpp"
#include "platforma.hpp"
#include "vyraz.hpp"

namespace {

constexpr std::string_view text_napoveda_pouziti =
    "Pouziti: numerika [--panelu N] [--presnost E] [--sirka E] [--cislic K] [--funkce VYRAZ]\n"
    "                | -h | --help | --version\n"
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

constexpr std::string_view text_napoveda_parametry =
    "\n"
    "Parametry:\n"
    "  --panelu N    pocet dilku Simpsonovy metody, cele cislo od 1 do 1000000\n"
    "                (bez parametru 100)\n"
    "  --presnost E  puleni konci, kdyz |f(x)| <= E; kladne cislo (bez parametru 0.5)\n"
    "  --sirka E     puleni konci, kdyz je polovina intervalu <= E, takze x je od\n"
    "                korene nejvyse E (pocet kroku je predem znamy); s --presnost\n"
    "                konci podle toho, co nastane driv; kladne cislo\n"
    "  --cislic K    vysledky a kroky na konzoli s K platnymi cislicemi, cele cislo\n"
    "                od 1 do 17 (bez parametru 6)\n"
    "  --funkce VYRAZ\n"
    "                vlastni funkce f(x) pro obe metody, v menu jako volby ";
constexpr std::string_view text_napoveda_vyraz =
    ".\n"
    "                VYRAZ se pise jako na papire: cisla (desetinna tecka, nebo\n"
    "                carka mezi cislicemi: 1,5; exponent bez mezer: 2e-3), x,\n"
    "                + - * / ^ (i **), zavorky, |x| pro absolutni hodnotu,\n"
    "                konstanty pi a e a funkce\n"
    "                ";
constexpr std::string_view text_napoveda_konec =
    "\n"
    "                (tg je tan, cotg a cot 1/tan, arccotg je pi/2 - arctg;\n"
    "                ln je prirozeny, log a log10 desitkovy logaritmus).\n"
    "                Mocnina: 2^3^2 je 2^9, -x^2 je -(x^2), 2^-x je 2^(-x),\n"
    "                e^x se pocita jako exp(x); mocnina zaporneho cisla jen\n"
    "                s celym exponentem (treti odmocnina je cbrt(x)).\n"
    "                Soucin lze psat bez *: 2x, 2x(x+1), (x+1)(x-1), pi x,\n"
    "                x e^-x; vaze jako * zleva doprava. Funkce bez zavorek\n"
    "                bere soucin cisel, x, pi a e az k dalsimu + nebo -, dalsi\n"
    "                funkci nebo zavorce: sin 2x + 1 je sin(2x) + 1, sin x cos x\n"
    "                je sin(x)*cos(x); sin^2 x je (sin x)^2. Co lze cist dvojim\n"
    "                zpusobem, program odmitne a ukaze obe cteni: 1/2x, e^2x,\n"
    "                sin x/2, 2e -1 (2e - 1 je 2*e - 1). Na zacatku smi byt\n"
    "                f(x) = nebo y =; vlozeny text v UTF-8 smi obsahovat\n"
    "                znamenko minus, krat a deleno, pi, odmocninu, horni\n"
    "                indexy a mezery Unicode. Meze v menu smi byt\n"
    "                vyrazy bez x a bez mezer: pi/2, 2pi, sqrt(2).\n"
    "                Priklad: numerika --funkce \"x^2 - 2\"\n"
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
constexpr std::string_view text_funkce_dvakrat = " muze byt zadan jen jednou";

// A number beyond double's range, or a count with more digits than any allowed one.
bool prilis_velke(std::string_view text) {
    if (precti_cislo(text).stav == cteni_cisla::prilis_velke) return true;
    return text.size() > 7 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// How much of a refused argument the message shows.
constexpr std::size_t nejdelsi_ukazka_parametru = 40;

// What a value failed: the message's text after the parameter's name.
using odmitnuti = std::optional<std::string>;

// "chce N, ne \"X\"", or for a number too large ", cislo \"X\" je prilis velke".
std::string chce(std::string_view pozadavek, std::string_view hodnota) {
    std::string text = std::string(text_spatna_hodnota_stred) + std::string(pozadavek);
    if (prilis_velke(hodnota))
        return text + std::string(text_prilis_velke_pred) + ukazka(hodnota, nejdelsi_ukazka_parametru) + '"' +
               std::string(text_prilis_velke_za);
    return text + std::string(text_spatna_hodnota_za) + ukazka(hodnota, nejdelsi_ukazka_parametru) + '"';
}

odmitnuti nastav_panelu(std::string_view text, nastaveni_menu& n) {
    const odmitnuti ne = chce("cele cislo od 1 do 1000000", text);
    // Seven digits hold the largest count; more cannot be one, and cannot overflow.
    if (text.empty() || text.size() > 7) return ne;
    int panelu = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return ne;
        panelu = panelu * 10 + (c - '0');
    }
    if (panelu < nejmene_panelu || panelu > nejvic_panelu) return ne;
    n.panelu = panelu;
    return std::nullopt;
}

odmitnuti nastav_presnost(std::string_view text, nastaveni_menu& n) {
    prectene_cislo e = precti_cislo(text);
    if (e.stav != cteni_cisla::cislo || !(e.hodnota > 0)) return chce("kladne konecne cislo", text);
    n.presnost = e.hodnota;
    n.presnost_zadana = true;
    return std::nullopt;
}

odmitnuti nastav_sirku(std::string_view text, nastaveni_menu& n) {
    prectene_cislo e = precti_cislo(text);
    if (e.stav != cteni_cisla::cislo || !(e.hodnota > 0)) return chce("kladne konecne cislo", text);
    n.sirka = e.hodnota;
    return std::nullopt;
}

odmitnuti nastav_cislic(std::string_view text, nastaveni_menu& n) {
    const odmitnuti ne = chce("cele cislo od 1 do 17", text);
    // Three digits are more than any allowed count and cannot overflow.
    if (text.empty() || text.size() > 3) return ne;
    int cislic = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return ne;
        cislic = cislic * 10 + (c - '0');
    }
    if (cislic < 1 || cislic > nejvic_cislic) return ne;
    n.cislic = cislic;
    return std::nullopt;
}

// The user's own function: the menu's choices 8 and 9. A mistake is shown under the
// expression, where it is.
odmitnuti nastav_funkci(std::string_view text, nastaveni_menu& n) {
    if (n.funkce.ma_vlastni()) return std::string(text_funkce_dvakrat);
    preklad_vyrazu preklad = preloz_vyraz(text);
    if (!preklad.funkce) {
        std::string popis = popis_chyby(text, preklad.chyba);
        if (!popis.empty() && popis.back() == '\n') popis.pop_back();
        return ": " + popis;
    }
    n.funkce.pridej_vlastni(std::string(bez_prirazeni(text)), *std::move(preklad.funkce));
    return std::nullopt;
}

// The parameters with a value, given as "--name value" or "--name=value".
struct parametr {
    std::string_view jmeno;
    odmitnuti (*nastav)(std::string_view hodnota, nastaveni_menu& n);
};

const parametr parametry[] = {
    {"--panelu", nastav_panelu},
    {"--presnost", nastav_presnost},
    {"--sirka", nastav_sirku},
    {"--cislic", nastav_cislic},
    {"--funkce", nastav_funkci},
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
            if (odmitnuti proc = p->nastav(*hodnota, r.nastaveni)) {
                chyby << text_spatna_hodnota_pred << p->jmeno << *proc << std::endl;
                return odmitnuto;
            }
            // A function that is NaN where a reader expects a value: said once, here.
            if (p->nastav == nastav_funkci)
                if (std::string poznamka = preloz_vyraz(*hodnota).poznamka; !poznamka.empty())
                    chyby << "numerika: " << poznamka << std::endl;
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

void vypis_napovedu(std::ostream& vystup, const katalog& funkce) {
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
    for (const radek_menu& r : funkce.radky())
        if (r.napoveda) radek(r.druh, vypln(*r.napoveda));
    vystup << text_napoveda_soubory << funkce.seznam_vypoctu() << text_napoveda_sablony_zapis
           << funkce.seznam_voleb(druh_ulohy::sestava) << '\n' << text_napoveda_sablony << platforma::vzory_sablon() << '\n' << text_napoveda_parametry << vlastni_integral
           << " a " << vlastni_koren << text_napoveda_vyraz << nazvy_funkci_vyrazu("                ", 78) << text_napoveda_konec;
}

void vypis_verzi(std::ostream& vystup) { vystup << "numerika " << NUMERIKA_VERZE << '\n'; }

std::optional<nastaveni_menu> proved_volby(int argc, char** argv, std::ostream& vystup, std::ostream& chyby,
                                           int& navrat) {
    prikazova_radka radka = rozeber_volby(argc, argv, chyby);
    switch (radka.akce) {
    case akce_behu::chyba:
        navrat = navrat_spatny_parametr;
        return std::nullopt;
    case akce_behu::napoveda:
        vypis_napovedu(vystup, radka.nastaveni.funkce);
        navrat = 0;
        return std::nullopt;
    case akce_behu::verze:
        vypis_verzi(vystup);
        navrat = 0;
        return std::nullopt;
    case akce_behu::menu:
        break;
    }
    navrat = 0;
    return radka.nastaveni;
}
