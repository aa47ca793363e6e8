// The menu loop driven in-process: every input comes to an end, and the tasks run
// on the choices they belong to.
#include <sstream>
#include <string>

#include "menu.hpp"
#include "pomocne.hpp"

namespace {

using menu_smycka = v_ciste_slozce;

struct pripad_menu {
    std::string vstup;
    std::size_t menu;        // how often the menu is shown
    std::size_t vysledku;    // result lines of either method
    std::size_t chyb;        // lines on the error stream
};

const pripad_menu pripady[] = {
    {"0", 1, 0, 0},
    {"", 1, 0, 0},
    {"8\n100\n-1\n0\n", 4, 0, 4},
    {"99999999999\n0", 2, 0, 1},
    {"x 2 0 2", 1, 0, 1},
    {"2 0 2 0", 2, 1, 0},
    {"1", 1, 0, 0},
    {"1 0", 1, 0, 0},
    {"4", 1, 0, 0},
    {"4 -1", 1, 0, 0},
    {"4 -1 1", 2, 1, 2},
    {"3 nan\ninf\n0x1\n1e999\n0 1", 2, 1, 4},
    {"3 nan inf 0 1", 1, 0, 1},  // the rest of a rejected line goes with it
    {"5 a\n", 1, 0, 1},
    {"7\n7\n0", 3, 0, 2},  // no step file yet
    // The integral of choice 2 on 0 and 1 is 0: a note on rounding.
    {"1 0 1 2 0 1 3 0 1 4 -1 1 5 2 5 6 -3 0 7 0", 8, 6, 8},  // the zero note, three root intervals and
    // how wide each still is, the page made
    {std::string("2 \0\0\0", 5), 1, 0, 1},
};

TEST_F(menu_smycka, kazdy_vstup_skonci) {
    for (const pripad_menu& c : pripady) {
        std::filesystem::remove("pomoc.txt");
        std::istringstream vstup(c.vstup);
        std::ostringstream vystup, chyby;
        menu(vstup, vystup, chyby);
        std::string nazev = '"' + c.vstup + '"';
        std::string text = vystup.str();
        EXPECT_EQ(pocet(text, "MENU :\n"), c.menu) << nazev;
        EXPECT_EQ(pocet(text, "integral je: ") + pocet(text, "intervalu--> x = "), c.vysledku) << nazev;
        EXPECT_EQ(pocet(chyby.str(), "\n"), c.chyb) << nazev << ": " << chyby.str();
    }
}

// A search that ends without a root says what it saw, and only what is true: no
// root is claimed, and the end points' values decide the reason.
TEST_F(menu_smycka, hledani_bez_korene_rekne_proc) {
    const std::string stejne_znamenko =
        "na intervalu nebyl nalezen koren: funkce ma v obou krajnich bodech stejne znamenko, "
        "pulenim se ke koreni nelze priblizit (uvnitr ale koren byt muze)\n";
    // A change of sign was seen: no "may be" on the line, the halves follow.
    const std::string stejne_znamenko_zmena =
        "na intervalu nebyl nalezen koren: funkce ma v obou krajnich bodech stejne znamenko, "
        "pulenim se ke koreni nelze priblizit\n";
    const std::string mimo_rozsah = "na intervalu nebyl nalezen koren: cisla prekrocila rozsah typu double\n";
    // What the values seen show of roots follows on the error stream.
    const std::string obe_poloviny = "> (spojita funkce tam ma koren); zacnete puleni v jednom z nich\n";
    const std::string jedna_polovina = "> (spojita funkce tam ma koren); zacnete puleni v nem\n";
    struct pripad {
        const char* vstup;
        std::string zprava;
        std::string chyby;
    };
    const pripad pripady[] = {
        // Roots 1 and 3 inside, but the ends agree in sign.
        {"5 0 5", stejne_znamenko_zmena, "funkce ale meni znamenko v intervalu <0; 2.5> i v intervalu <2.5; 5" + obe_poloviny},
        {"5 0 4", stejne_znamenko_zmena, "funkce ale meni znamenko v intervalu <0; 2> i v intervalu <2; 4" + obe_poloviny},
        // Ends of one sign with a midpoint of the other: nothing moves.
        {"5 -1 4", stejne_znamenko_zmena,
         "funkce ale meni znamenko v intervalu <-1; 1.5> i v intervalu <1.5; 4" + obe_poloviny},
        {"5 5 5", stejne_znamenko, ""},
        {"4 1 1e6", stejne_znamenko, ""},
        // Infinite values still have a sign.
        {"5 -1e200 1e200", stejne_znamenko, ""},
        {"6 -1e200 -1e100", stejne_znamenko, ""},
        // An exact root at an end fires no rule, and the search stops short of it.
        {"5 1 4", "pulenim nebyl nalezen koren, ale krajni bod x = 1 je koren\n",
         "funkce ale meni znamenko v intervalu <2.5; 4" + jedna_polovina},
        {"5 4 1", "pulenim nebyl nalezen koren, ale krajni bod x = 1 je koren\n",
         "funkce ale meni znamenko v intervalu <2.5; 4" + jedna_polovina},
        // f computes as 0 at the double below 1 too: the checked interval is wider.
        {"5 3 1", "pulenim nebyl nalezen koren, ale krajni bod x = 3 je koren\n",
         "krajni bod x = 1 je koren: f(x) = 0 (presny koren lezi v intervalu <0.9999999999999998; "
         "1.0000000000000002>)\n"},
        {"5 1 1e308", "pulenim nebyl nalezen koren, ale krajni bod x = 1 je koren\n", ""},
        // Infinity minus infinity at an end, or a midpoint beyond the largest double.
        {"6 -5 1e200", mimo_rozsah, ""},
        {"5 2 1e308", mimo_rozsah, ""},
        {"6 1e308 1.7e308", mimo_rozsah, ""},
        {"4 1.7e308 1.7e308", stejne_znamenko, ""},
    };
    for (const pripad& c : pripady) {
        std::istringstream vstup(std::string(c.vstup) + " 0");
        std::ostringstream vystup, chyby;
        EXPECT_EQ(menu(vstup, vystup, chyby), konec_menu::volba_konec) << c.vstup;
        const std::string& text = vystup.str();
        std::size_t konec_stopy = text.rfind("jednotlive kroky--> x = ");
        ASSERT_NE(konec_stopy, std::string::npos) << c.vstup;
        std::size_t za_stopou = text.find('\n', konec_stopy) + 1;
        EXPECT_EQ(text.substr(za_stopou, c.zprava.size() + 3), c.zprava + "\n\n*") << c.vstup;
        EXPECT_EQ(pocet(text, "intervalu--> x = "), 0u) << c.vstup;
        EXPECT_EQ(chyby.str(), c.chyby) << c.vstup;
    }
}

// What the dialog says on the error stream besides the results: how far a result may
// be trusted, where a root lies, a choice that is not in the menu, and the line ended
// at a terminal when the input ends at a prompt.
TEST_F(menu_smycka, zpravy_o_vysledcich) {
    const std::string daleko =
        " (dilky jsou na tuto funkci prilis siroke); pomuze vic dilku (--panelu N) nebo kratsi interval\n";
    const std::string nelze_verit =
        ", srovnatelny s vysledkem samym (dilky jsou na tuto funkci prilis siroke); pomuze vic dilku (--panelu N) "
        "nebo kratsi interval\n";
    const nastaveni_menu vychozi{}, terminal{vychozi_panelu, vychozi_presnost, true};
    struct pripad {
        const char* vstup;
        nastaveni_menu nastaveni;
        std::string chyby;
    };
    const pripad pripady[] = {
        {"2 0 2 0", vychozi, ""},
        {"1 0 3.14159265358979 0", vychozi, ""},
        {"1 0 1000 0", vychozi, "vysledku nelze verit: odhad chyby je 7.3e+03" + nelze_verit},
        {"1 -1e12 1e12 0", vychozi, "vysledku nelze verit: odhad chyby je 8.3e+22" + nelze_verit},
        {"1 0 1000 0", {10000, vychozi_presnost, false}, ""},
        // Graded words: digits that hold for a small error, "far" only from a tenth of the result.
        {"1 0 40 0", vychozi, "vysledek plati asi na 5 platnych cislic (odhad chyby 0.00025)\n"},
        {"1 0 50 0", vychozi, "vysledek plati asi na 4 platne cislice (odhad chyby 0.0011)\n"},
        {"1 0 2 0", {1, vychozi_presnost, false}, "vysledek plati asi na 3 platne cislice (odhad chyby 0.0045)\n"},
        {"1 0 250 0", vychozi, "vysledek plati asi na 1 platnou cislici (odhad chyby 2.3)\n"},
        {"1 0 4 0", {1, vychozi_presnost, false}, "integral muze byt daleko od presne hodnoty: odhad chyby je 1.6" + daleko},
        // Panels of whole periods: every node of the regular rules on one phase of sin.
        {"1 0 628.3185307179586 0", vychozi, "vysledku nelze verit: odhad chyby je 1.1e+03" + nelze_verit},
        {"1 1.5707963267948966 6335965.634556222 0", vychozi,
         "vysledku nelze verit: odhad chyby je 3.4e+13" + nelze_verit},
        // Panels of 0.1 at 1e15 round to 0.125: the panels end at b, not 25000 past it.
        {"1 1e15 1.0000000001e15 0", {nejvic_panelu, vychozi_presnost, false},
         "vysledku nelze verit: odhad chyby je 2.7e+18" + nelze_verit},
        // Panels narrower than the spacing of doubles do not move; the last spans <a; b>.
        {"2 1 1.0000000000000002 0", vychozi, ""},
        {"3 -2 2 0", vychozi, "integral je v mezich zaokrouhleni nula: zaokrouhleni muze byt az 2.2e-13\n"},
        {"3 -1e12 1e12 0", vychozi, "integral je v mezich zaokrouhleni nula: zaokrouhleni muze byt az 2.2e+34\n"},
        {"2 0 1e308 0", vychozi, "integral neni konecne cislo: cisla prekrocila rozsah typu double\n"},
        {"5 2 5 0", vychozi, "koren lezi v intervalu <2.75; 3.5>\n" "puleni zastavilo jen pravidlo |f(x)| <= 0.5: interval, kde koren lezi, je jeste siroky 0.75; vic platnych cislic korene da napriklad --sirka 1e-6\n"},
        {"5 5 2 0", vychozi, "koren lezi v intervalu <2.75; 3.5>\n" "puleni zastavilo jen pravidlo |f(x)| <= 0.5: interval, kde koren lezi, je jeste siroky 0.75; vic platnych cislic korene da napriklad --sirka 1e-6\n"},
        {"5 2 5 0", {vychozi_panelu, 1e-9, false}, "koren lezi v intervalu <2.9999999990686774; 3.0000000004656613>\n"
         "13 radku kroku je stejnych jako ty pred nimi (poprve x = 3): x se v nich meni az v dalsich cislicich, "
         "rozdil ukaze napriklad --cislic 12\n"},
        {"4 -1 1 0", vychozi, "koren lezi v intervalu <-0.5; 0>\n" "puleni zastavilo jen pravidlo |f(x)| <= 0.5: interval, kde koren lezi, je jeste siroky 0.5; vic platnych cislic korene da napriklad --sirka 1e-6\n"},
        {"5 3 3 0", vychozi,
         "v x = 3 je f(x) = 0 a f kolem meni znamenko, ale jeji zaokrouhleni je tu asi 7.1e-15: koren lezi v "
         "intervalu <2.9999999999999964; 3.0000000000000036>\n"},
        // |f| = 0.0975 at the first midpoint, where the sign differs from both ends'.
        {"5 0.9 5 0", vychozi, "koren lezi v intervalu <0.9; 2.95> a dalsi v intervalu <2.95; 5>\n" "puleni zastavilo jen pravidlo |f(x)| <= 0.5: interval, kde koren lezi, je jeste siroky 2.1; vic platnych cislic korene da napriklad --sirka 1e-6\n"},
        {"5 2.8 2.8 0", vychozi,
         "f ma v obou krajnich bodech stejne znamenko: x = 2.8 neni zarucene koren, jen bod, kde je |f(x)| male\n"},
        {"5 0 5 0", vychozi,
         "funkce ale meni znamenko v intervalu <0; 2.5> i v intervalu <2.5; 5> (spojita funkce tam ma koren); "
         "zacnete puleni v jednom z nich\n"},
        {"5 1 4 0", vychozi,
         "funkce ale meni znamenko v intervalu <2.5; 4> (spojita funkce tam ma koren); zacnete puleni v nem\n"},
        // f computes as 0 at the double below 1 too: no exact root is claimed.
        {"5 0 2 0", vychozi,
         "v x = 1 je f(x) = 0 a f kolem meni znamenko, ale jeji zaokrouhleni je tu asi 4.4e-16: koren lezi v "
         "intervalu <0.9999999999999998; 1.0000000000000002>\n"},
        // The computed 0 at 3 is checked: f changes sign around it beyond its rounding.
        {"5 2.5 3 0", vychozi,
         "hledani nevidelo zmenu znamenka: x = 2.75 neni zarucene koren, jen bod, kde je |f(x)| male\n"
         "krajni bod x = 3 je koren: f(x) = 0 (presny koren lezi v intervalu <2.9999999999999964; "
         "3.0000000000000036>)\n"},
        {"5 0.5 1 0", vychozi,
         "hledani nevidelo zmenu znamenka: x = 0.875 neni zarucene koren, jen bod, kde je |f(x)| male\n"
         "krajni bod x = 1 je koren: f(x) = 0 (presny koren lezi v intervalu <0.9999999999999998; "
         "1.0000000000000002>)\n"},
        // Without --funkce, 8 and 9 say how to give the own function.
        {"9 0", vychozi,
         "volba 9 v nabidce neni\nvlastni funkci zadejte pri spusteni programu: numerika --funkce \"x^2-2\"\n"},
        {"-1 0", vychozi, "volba -1 v nabidce neni\n"},
        {"+08 0", vychozi,
         "volba +08 v nabidce neni\nvlastni funkci zadejte pri spusteni programu: numerika --funkce \"x^2-2\"\n"},
        {"99999999999999999999999999999 0", vychozi, "volba 999999999999999999999999... v nabidce neni\n"},
        {"1 0", terminal, "\n"},
        {"1", terminal, "\n"},
        {"1 0", vychozi, ""},
        // The prompt for x2 ends its own line.
        {"4 -1", terminal, ""},
        {"", terminal, ""},
    };
    for (const pripad& c : pripady) {
        std::istringstream vstup(c.vstup);
        std::ostringstream vystup, chyby;
        menu(vstup, vystup, chyby, c.nastaveni);
        EXPECT_EQ(bez_odhadu(chyby.str()), c.chyby) << '"' << c.vstup << "\" with " << c.nastaveni.panelu << " panels, tolerance "
                                        << c.nastaveni.presnost << (c.nastaveni.terminal ? " at a terminal" : "");
    }
}

// The input ending anywhere is told apart from the user choosing to end.
TEST_F(menu_smycka, konec_vstupu_neni_volba) {
    struct pripad {
        const char* vstup;
        konec_menu konec;
    };
    const pripad pripady[] = {
        {"0", konec_menu::volba_konec},
        {"2 0 2 0 5", konec_menu::volba_konec},
        {"x", konec_menu::volba_konec},
        {"", konec_menu::konec_vstupu},
        {"2 0 2", konec_menu::konec_vstupu},
        {"2 0", konec_menu::konec_vstupu},
        {"4 abc", konec_menu::konec_vstupu},
        {"7", konec_menu::konec_vstupu},
    };
    for (const pripad& c : pripady) {
        std::istringstream vstup(c.vstup);
        std::ostringstream vystup, chyby;
        EXPECT_EQ(menu(vstup, vystup, chyby), c.konec) << '"' << c.vstup << '"';
    }
}

}  // namespace

namespace {

// The dialog hands the command line's width and digits to every root search: the
// width alone replaces the default |f| rule, and the digits show in result and trace.
TEST_F(menu_smycka, sirka_a_cislice_z_prikazove_radky) {
    struct pripad {
        const char* vstup;
        double sirka;
        int cislic;
        const char* vystup;  // a line standard output holds
        const char* chyby;   // a sentence standard error holds
    };
    const pripad pripady[] = {
        {"9 2 3 0", 1e-6, 6, "intervalu--> x = 2.09455\n", "puleni zastavila sirka"},
        {"9 2 3 0", 1e-6, 6, "intervalu--> x = 2.09455\n", "radky kroku jsou stejne"},
        {"9 2 3 0", 1e-6, 12, "intervalu--> x = 2.0945520401\n", "puleni zastavila sirka"},
        {"12 2 3 0", 1e-6, 6, "x = 2.09455\n", "v mezich sirky 1e-06"},
        {"9 2 3 0", 0, 6, "intervalu--> x = 2.125\n", "--sirka 1e-6"},
    };
    for (const pripad& c : pripady) {
        nastaveni_menu n;
        n.funkce.pridej_vlastni("x^3-2*x-5", [](double x) { return x * x * x - 2 * x - 5; });
        n.sirka = c.sirka;
        n.cislic = c.cislic;
        std::istringstream vstup(c.vstup);
        std::ostringstream vystup, chyby;
        menu(vstup, vystup, chyby, n);
        EXPECT_NE(vystup.str().find(c.vystup), std::string::npos) << c.vstup << ": " << vystup.str();
        EXPECT_NE(chyby.str().find(c.chyby), std::string::npos) << c.vstup << ": " << chyby.str();
    }
    // Twelve digits tell the steps apart: no word on repeated lines.
    nastaveni_menu n;
    n.funkce.pridej_vlastni("x^3-2*x-5", [](double x) { return x * x * x - 2 * x - 5; });
    n.sirka = 1e-6;
    n.cislic = 12;
    std::istringstream vstup("9 2 3 0");
    std::ostringstream vystup, chyby;
    menu(vstup, vystup, chyby, n);
    EXPECT_EQ(chyby.str().find("radku kroku"), std::string::npos) << chyby.str();
}

}  // namespace
