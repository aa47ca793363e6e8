// The user's own function in the menu: each built-in formula typed as an own function
// gives, on the same interval, the same bytes as the built-in choice.
#include <sstream>
#include <string>

#include "kroky.hpp"
#include "menu.hpp"
#include "pomocne.hpp"
#include "vyraz.hpp"

namespace {

using vlastni_funkce = v_ciste_slozce;

struct beh_menu {
    std::string vystup, chyby, kroky;
};

beh_menu spust_menu(const std::string& vstup, const nastaveni_menu& nastaveni) {
    std::istringstream in(vstup);
    std::ostringstream out, err;
    menu(in, out, err, nastaveni);
    return {out.str(), err.str(), precti(soubor_kroku_jmeno)};
}

// Everything after the heading of the first task: its prompts, trace, result and
// notes, and the menu shown after it without the own function's two lines.
std::string po_nadpisu(const std::string& vystup, const std::string& menu) {
    std::size_t od = vystup.find('\n', menu.size());
    return vystup.substr(od == std::string::npos ? vystup.size() : od);
}

TEST_F(vlastni_funkce, vzorce_menu_dava_stejne_bajty_jako_vestavena_volba) {
    const char* intervaly[] = {"0 2",    "2 0",      "-1 1",    "0 3.14159265358979", "1e8 1.0000001e8",
                               "-3 0",   "2 5",      "0.9 5",   "-1e6 1e6",           "1e-300 3e-300",
                               "0 1000", "1e15 1.0000000000001e15"};
    for (int volba = 1; volba <= 6; ++volba) {
        const radek_menu& vestavena = *funkce_volby(volba);
        const std::string& vzorec = vestavena.funkce->vzorec;
        nastaveni_menu s_vlastni;
        preklad_vyrazu p = preloz_vyraz(vzorec);
        ASSERT_TRUE(p.funkce) << vzorec;
        s_vlastni.funkce.pridej_vlastni(vzorec, *p.funkce);
        int vlastni = vestavena.druh == druh_ulohy::integrace ? vlastni_integral : vlastni_koren;
        for (const char* interval : intervaly) {
            std::string nazev = "choice " + std::to_string(volba) + " on " + interval;
            beh_menu ocekavany = spust_menu(std::to_string(volba) + " " + interval + " 0", {});
            beh_menu vlastni_beh = spust_menu(std::to_string(vlastni) + " " + interval + " 0", s_vlastni);
            std::string bez_radku = vlastni_beh.vystup;
            // The own function's rows, one per method.
            for (const radek_menu& r : s_vlastni.funkce.radky()) {
                if (!r.funkce || !r.funkce->vlastni) continue;
                const std::string radek = std::to_string(r.volba) + "-" + vypln(*r.postup->nazev) + ": f(x)=" + vzorec + "\n";
                for (std::size_t i; (i = bez_radku.find(radek)) != std::string::npos;) bez_radku.erase(i, radek.size());
            }
            // Choice 6 keeps its historical result label; the own function has the others'.
            std::string ocekavane = ocekavany.vystup;
            const std::string popisek = radek_vysledku(*s_vlastni.funkce.volba(vlastni), "");
            const std::string popisek_vestavene = radek_vysledku(vestavena, "");
            if (popisek != popisek_vestavene)
                for (std::size_t i = 0; (i = ocekavane.find(popisek_vestavene, i)) != std::string::npos;
                     i += popisek.size())
                    ocekavane.replace(i, popisek_vestavene.size(), popisek);
            EXPECT_EQ(po_nadpisu(bez_radku, text_menu()), po_nadpisu(ocekavane, text_menu())) << nazev;
            EXPECT_EQ(vlastni_beh.chyby, ocekavany.chyby) << nazev;
            EXPECT_EQ(vlastni_beh.kroky, ocekavany.kroky) << nazev;
        }
    }
}

}  // namespace
