// The command line: help, version, the methods' parameters, and a clear refusal of
// anything else.
#include "volby.hpp"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cisla.hpp"
#include "cteni.hpp"
#include "katalog.hpp"
#include "konfigurace.hpp"
#include "platforma.hpp"
#include "registr.hpp"
#include "texty_jazyka.hpp"
#include "vyraz.hpp"

namespace {

// A number beyond double's range, or a count with more digits than any allowed one.
bool prilis_velke(std::string_view text) {
    // The answer only chooses the wording of a refusal, so it may be asked about text that is no
    // number at all. The digit test catches counts such as 12345678, which a double holds easily
    // but which nastav_panelu turns down by length alone.
    if (precti_cislo(text).stav == cteni_cisla::prilis_velke) return true;
    return text.size() > 7 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// How much of a refused argument the message shows.
constexpr std::size_t nejdelsi_ukazka_parametru = 40;

// Why a value was refused: the whole message, or nothing when it was taken.
using odmitnuti = std::optional<std::string>;

// The refusal of a whole number from od to do, or of one too large for any.
std::string chce_cele(std::string_view parametr, std::string_view hodnota, int od, int do_) {
    return vypln(prilis_velke(hodnota) ? texty::volby_chce_cele_velke : texty::volby_chce_cele,
                 {{"parametr", parametr}, {"od", std::to_string(od)}, {"do", std::to_string(do_)},
                  {"hodnota", ukazka(hodnota, nejdelsi_ukazka_parametru)}});
}

std::string chce_kladne(std::string_view parametr, std::string_view hodnota) {
    return vypln(prilis_velke(hodnota) ? texty::volby_chce_kladne_velke : texty::volby_chce_kladne,
                 {{"parametr", parametr}, {"hodnota", ukazka(hodnota, nejdelsi_ukazka_parametru)}});
}

odmitnuti nastav_panelu(std::string_view parametr, std::string_view text, nastaveni_menu& n) {
    // The refusal is made ready before the checks, so that the three ways to fail below return the
    // same sentence.
    const odmitnuti ne = chce_cele(parametr, text, nejmene_panelu, nejvic_panelu);
    // Seven digits hold the largest count; more cannot be one, and cannot overflow.
    if (text.empty() || text.size() > 7) return ne;
    int panelu = 0;
    for (char c : text) {
        // Digits only, so a sign, a point or a blank refuses the value: +5 and 5.0 are turned down
        // although they are whole numbers.
        if (c < '0' || c > '9') return ne;
        // "120" grows as 1, 12, 120. With at most seven digits the result ends at 9999999 at the
        // latest, which a 32-bit int holds.
        panelu = panelu * 10 + (c - '0');
    }
    if (panelu < nejmene_panelu || panelu > nejvic_panelu) return ne;
    // n is written only after the last check, so a refused value leaves the settings as they were.
    n.panelu = panelu;
    return std::nullopt;
}

odmitnuti nastav_presnost(std::string_view parametr, std::string_view text, nastaveni_menu& n) {
    prectene_cislo e = precti_cislo(text);
    // Written as !(x > 0) so that a NaN would be refused along with zero and negative numbers. A
    // value too close to zero for a double has a state of its own and is refused too.
    if (e.stav != cteni_cisla::cislo || !(e.hodnota > 0)) return chce_kladne(parametr, text);
    n.presnost = e.hodnota;
    // Records that the user gave the precision, which the value alone could not tell when it
    // equals the default.
    n.presnost_zadana = true;
    return std::nullopt;
}

odmitnuti nastav_sirku(std::string_view parametr, std::string_view text, nastaveni_menu& n) {
    prectene_cislo e = precti_cislo(text);
    if (e.stav != cteni_cisla::cislo || !(e.hodnota > 0)) return chce_kladne(parametr, text);
    n.sirka = e.hodnota;
    return std::nullopt;
}

odmitnuti nastav_cislic(std::string_view parametr, std::string_view text, nastaveni_menu& n) {
    const odmitnuti ne = chce_cele(parametr, text, nejmene_cislic, nejvic_cislic);
    // Three digits are more than any allowed count and cannot overflow.
    if (text.empty() || text.size() > 3) return ne;
    int cislic = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return ne;
        cislic = cislic * 10 + (c - '0');
    }
    if (cislic < nejmene_cislic || cislic > nejvic_cislic) return ne;
    n.cislic = cislic;
    return std::nullopt;
}

// The user's own function: the menu's choices 8 and 9. A mistake is shown under the
// expression, where it is.
odmitnuti nastav_funkci(std::string_view parametr, std::string_view text, nastaveni_menu& n) {
    // The settings take one function from the command line; a second --funkce is refused rather
    // than replacing the first.
    if (n.funkce.ma_vlastni()) return vypln(texty::volby_funkce_dvakrat, {{"parametr", parametr}});
    preklad_vyrazu preklad = preloz_vyraz(text);
    if (!preklad.funkce) {
        std::string popis = popis_chyby(text, preklad.chyba);
        // popis_chyby ends its picture with a line break and rozeber_volby adds one after the
        // message, so one is dropped here.
        if (!popis.empty() && popis.back() == '\n') popis.pop_back();
        return vypln(texty::volby_chybny_vyraz, {{"parametr", parametr}, {"popis", popis}});
    }
    // The catalogue gets the text without "f(x) =" next to the compiled function. The function is
    // moved out of preklad, which is not used after this.
    n.funkce.pridej_vlastni(std::string(bez_prirazeni(text)), *std::move(preklad.funkce));
    return std::nullopt;
}

// The parameters with a value, given as "--name value" or "--name=value".
struct parametr {
    std::string_view jmeno;
    // The setter checks the value and stores it in n; an empty result means it was taken.
    odmitnuti (*nastav)(std::string_view jmeno, std::string_view hodnota, nastaveni_menu& n);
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
        // The = must follow the name at once, so --panelu=8 matches while --panelux=8 goes on to
        // the next row and in the end to none.
        if (argument.size() > p.jmeno.size() && argument.substr(0, p.jmeno.size()) == p.jmeno &&
            argument[p.jmeno.size()] == '=') {
            // After --panelu= this is an empty value, not a missing one: hodnota is set, so the
            // caller does not take the next argument, and nastav_panelu refuses the empty text.
            hodnota = argument.substr(p.jmeno.size() + 1);
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

prikazova_radka rozeber_volby(int argc, char** argv, std::ostream& chyby) {
    prikazova_radka r{akce_behu::menu, {}};
    // Returned with untouched settings whenever an argument is refused, so values already taken
    // from earlier arguments do not get out.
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
            // The next argument is taken whatever it looks like: --panelu --help makes --help the
            // value, which is then refused as a count. The ++i keeps it from being read again as
            // an argument.
            if (!hodnota && i + 1 < argc) hodnota = argv[++i];
            if (!hodnota) {
                chyby << vypln(texty::volby_chybi_hodnota, {{"parametr", p->jmeno}}) << std::endl;
                return odmitnuto;
            }
            if (odmitnuti proc = p->nastav(p->jmeno, *hodnota, r.nastaveni)) {
                chyby << *proc << std::endl;
                return odmitnuto;
            }
            // A function that is NaN where a reader expects a value: said once, here.
            if (p->nastav == nastav_funkci)
                if (std::string poznamka = preloz_vyraz(*hodnota).poznamka; !poznamka.empty())
                    chyby << vypln(texty::volby_poznamka, {{"poznamka", poznamka}}) << std::endl;
        } else {
            chyby << vypln(texty::volby_neznamy, {{"parametr", ukazka(argument, nejdelsi_ukazka_parametru)}}) << std::endl;
            return odmitnuto;
        }
    }
    // Decided after the loop, so a bad argument is refused even beside --help, and --help wins
    // over --version in whichever order they stand.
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
    auto radek = [&](druh_ulohy d, const std::string& popis) {
        std::string volby = funkce.seznam_voleb(d);
        // Pads with blanks up to the common width; for the kinds measured above nothing can be cut
        // off.
        volby.resize(sirka, ' ');
        vystup << vypln(texty::napoveda_radek_voleb, {{"volby", volby}, {"popis", popis}}) << '\n';
    };
    vystup << vypln(texty::napoveda_uvod, {{"pocet", funkce.pocet_vestavenych_slovy()},
                                           {"panelu", std::to_string(vychozi_panelu)},
                                           {"presnost", cislo_g(vychozi_presnost)}});
    radek(druh_ulohy::integrace, vypln(texty::napoveda_integral, {{"vzorce", funkce.vzorce(druh_ulohy::integrace)}}));
    radek(druh_ulohy::koren, vypln(texty::napoveda_koren, {{"vzorce", funkce.vzorce(druh_ulohy::koren)}}));
    // Integration and roots have their rows above, built from the formulas; these rows come from
    // the menu, and those without a help text are passed over.
    for (const radek_menu& r : funkce.radky())
        if (r.napoveda) radek(r.druh, vypln(*r.napoveda));
    // The value for posledni is counted inclusively, hence its minus one: with a first own choice
    // of 8 and two methods it is 9.
    vystup << vypln(texty::napoveda_soubory, {{"vypocty", funkce.seznam_vypoctu()},
                                              {"sestava", funkce.seznam_voleb(druh_ulohy::sestava)},
                                              {"vzory", platforma::vzory_sablon()}})
           << vypln(texty::napoveda_parametry, {{"nejmene_panelu", std::to_string(nejmene_panelu)},
                                                {"nejvic_panelu", std::to_string(nejvic_panelu)},
                                                {"panelu", std::to_string(vychozi_panelu)},
                                                {"presnost", cislo_g(vychozi_presnost)},
                                                {"nejmene_cislic", std::to_string(nejmene_cislic)},
                                                {"nejvic_cislic", std::to_string(nejvic_cislic)},
                                                {"cislic", std::to_string(vychozi_cislic)},
                                                {"integral", std::to_string(vlastni_integral)},
                                                {"koren", std::to_string(vlastni_koren)},
                                                {"posledni", std::to_string(prvni_vlastni + static_cast<int>(pocet_metod) - 1)},
                                                {"nazvy_funkci", nazvy_funkci_vyrazu("                ", 78)}});
}

void vypis_verzi(std::ostream& vystup) { vystup << vypln(texty::volby_verze, {{"verze", NUMERIKA_VERZE}}) << '\n'; }

std::optional<nastaveni_menu> proved_volby(int argc, char** argv, std::ostream& vystup, std::ostream& chyby,
                                           int& navrat) {
    // The arguments are read in full before the action is looked at, so the help is written from a
    // catalogue that already holds a function given by --funkce.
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
    // Also set when the dialog is to run, so navrat has a value on every way out.
    navrat = 0;
    return radka.nastaveni;
}
