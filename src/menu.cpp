// The menu loop: shows the menu, reads a choice, runs its task, until the user ends.
#include "menu.hpp"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cisla.hpp"
#include "cteni.hpp"
#include "katalog.hpp"
#include "program.hpp"
#include "registr.hpp"
#include "texty_jazyka.hpp"

namespace {

struct konzole {
    std::istream& vstup;
    std::ostream& vystup;
    std::ostream& chyby;
    const nastaveni_menu& nastaveni;
};

// One number at a prompt, or nothing when the input ended; at a terminal that also
// ends the prompt's line.
std::optional<double> cislo_u_vyzvy(konzole& k, const text& vyzva) {
    const std::string text_vyzvy = vypln(vyzva);
    std::optional<double> x = nacti_mez(k.vstup, k.vystup, k.chyby, text_vyzvy);
    if (!x && k.nastaveni.terminal && !text_vyzvy.empty() && text_vyzvy.back() != '\n') k.chyby << std::endl;
    return x;
}

// The dialog of a computing row, the same for every method of a kind: the heading,
// the method's prompts, the computation, then the result on standard output and what
// the method says of it on standard error. False when the input ended inside it.
bool vypocet(konzole& k, program& problem, const radek_menu& radek) {
    const bool integral = radek.druh == druh_ulohy::integrace;
    k.vystup << nadpis(radek) << std::endl;
    zadani_metody zadani;
    zadani.panelu = k.nastaveni.panelu;
    zadani.presnost = k.nastaveni.presnost;
    zadani.sirka = k.nastaveni.sirka;
    // A width asked for alone replaces the default |f| rule, which would stop first;
    // an exact zero still ends the search.
    if (zadani.sirka > 0 && !k.nastaveni.presnost_zadana) zadani.presnost = 0;
    const metoda& postup = *radek.postup;
    for (int i = 0; i < postup.pocet_vyzev(); ++i) {
        std::optional<double> x = cislo_u_vyzvy(k, *postup.vyzvy[i]);
        if (!x) return false;
        zadani.body[i] = *x;
    }
    problem.zadej(zadani.body[0], zadani.body[1], radek.volba);
    vysledek_metody v = problem.vypocti(radek, zadani, k.vystup, k.chyby, k.nastaveni.cislic);
    if (k.nastaveni.po_vypoctu && problem.zaznam()) k.nastaveni.po_vypoctu(*problem.zaznam());
    switch (v.vypis) {
    case vypis_vysledku::hodnota:
        k.vystup << radek_vysledku(radek, cislo_g(v.hodnota, k.nastaveni.cislic)) << '\n';
        break;
    case vypis_vysledku::veta:
        k.vystup << v.misto_hodnoty << '\n';
        break;
    case vypis_vysledku::nic:
        break;
    }
    // An integral's result is followed by an empty line, after what is said of it.
    if (integral) {
        if (!v.zpravy.empty()) k.vystup.flush();
    } else {
        k.vystup.flush();
    }
    for (const veta& zprava : v.zpravy) k.chyby << zprava << std::endl;
    if (integral) k.vystup << std::endl;
    return true;
}

// The task of a row other than the end. False when the input ended inside it.
bool spust_ulohu(konzole& k, program& problem, const radek_menu& radek) {
    switch (radek.druh) {
    case druh_ulohy::integrace:
    case druh_ulohy::koren:
        return vypocet(k, problem, radek);
    case druh_ulohy::sestava:
        problem.sestava(k.chyby);
        return true;
    case druh_ulohy::konec:
        break;
    }
    return true;
}

}  // namespace

konec_menu menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby,
                const nastaveni_menu& nastaveni) {
    konzole k{vstup, vystup, chyby, nastaveni};
    // Every task sets the fields it uses.
    program problem(nastaveni.funkce);
    problem.prubeh_na_terminalu(nastaveni.chyby_terminal);
    for (;;) {
        vystup << nastaveni.funkce.menu() << std::flush;
        std::optional<volba_menu> volba = nacti_volbu(vstup, chyby);
        if (!volba) return konec_menu::konec_vstupu;
        const radek_menu* radek = nastaveni.funkce.volba(volba->cislo);
        if (!radek) {
            chyby << vypln(texty::menu_volba_neni, {{"volba", ukazka(volba->text, nejdelsi_ukazka)}}) << std::endl;
            // A choice of the own function, asked for without one.
            if (!nastaveni.funkce.ma_vlastni() && volba->cislo >= prvni_vlastni &&
                volba->cislo < prvni_vlastni + static_cast<int>(pocet_metod))
                chyby << jak_zadat_funkci("x^2-2") << std::endl;
            continue;
        }
        if (radek->druh == druh_ulohy::konec) return konec_menu::volba_konec;
        if (!spust_ulohu(k, problem, *radek)) return konec_menu::konec_vstupu;
    }
}
