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
    {"8\n100\n-1\n0\n", 4, 0, 0},
    {"99999999999\n0", 2, 0, 0},
    {"x 2 0 2", 1, 0, 0},
    {"2 0 2 0", 2, 1, 0},
    {"1", 1, 0, 0},
    {"1 0", 1, 0, 0},
    {"4", 1, 0, 0},
    {"4 -1", 1, 0, 0},
    {"4 -1 1", 2, 1, 0},
    {"3 nan\ninf\n0x1\n1e999\n0 1", 2, 1, 4},
    {"3 nan inf 0 1", 1, 0, 1},  // the rest of a rejected line goes with it
    {"5 a\n", 1, 0, 1},
    {"7\n7\n0", 3, 0, 2},  // no step file yet
    {"1 0 1 2 0 1 3 0 1 4 -1 1 5 2 5 6 -3 0 7 0", 8, 6, 0},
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

TEST_F(menu_smycka, hledani_bez_korene_nehlasi_koren) {
    std::istringstream vstup("5 0 4 0");
    std::ostringstream vystup, chyby;
    menu(vstup, vystup, chyby);
    EXPECT_NE(vystup.str().find("jednotlive kroky--> x = 2\n"
                                "na intervalu nebyl nalezen koren: funkce zde nemeni znamenko "
                                "(nebo cisla pretekla)\n\n\n*"),
              std::string::npos);
    EXPECT_EQ(pocet(vystup.str(), "intervalu--> x = "), 0u);
}

}  // namespace
