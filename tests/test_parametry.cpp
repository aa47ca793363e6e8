// The real program with its command-line parameters, at a terminal and in little
// memory: what a teacher sets changes the method and nothing else, a bad value is
// refused before the menu, and every run ends with one clear line and no stray file.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pomocne.hpp"
#include "spust_program.hpp"

namespace {

using parametry = v_ciste_slozce;
using seznam_argumentu = std::vector<std::string>;

beh spust(const seznam_argumentu& a, const std::string& vstup) {
    nastaveni_behu n;
    n.argumenty = a;
    return spust_se_vstupem(vstup, n);
}

// The arguments as a message names them.
std::string text(const seznam_argumentu& a) {
    std::string t;
    for (const std::string& s : a) t += (t.empty() ? "\"" : " \"") + s + "\"";
    return t;
}

// Good values change the method: the step file has N rows, the halving stops at E.
// The console texts stay those of the same session without parameters.
TEST_F(parametry, dobre_hodnoty_meni_metodu) {
    struct pripad {
        seznam_argumentu argumenty;
        const char* vstup;
        std::size_t radku;      // rows of the step file
        const char* vysledek;   // a line standard output holds
        const char* chyby;
    };
    const pripad pripady[] = {
        {{"--panelu", "7"}, "2 0 2 0", 7, "integral je: 8\n", ""},
        {{"--panelu=1"}, "2 0 2 0", 1, "integral je: 8\n", ""},
        {{"--panelu", "1000000"}, "3 -1 2 0", 1000000, "integral je: 4.5\n", ""},
        {{"--panelu", "0100"}, "2 0 2 0", 100, "integral je: 8\n", ""},
        {{"--panelu", "10000"}, "1 0 1000 0", 10000, "integral je: -560.677\n", ""},
        {{"--presnost", "0.01"}, "5 2 5 0", 8, "metoda puleni intervalu--> x = 2.99609\n",
         "koren lezi v intervalu <2.99609375; 3.0078125>\n"},
        {{"--presnost=0,25"}, "5 2 5 0", 4, "metoda puleni intervalu--> x = 2.9375\n",
         "koren lezi v intervalu <2.9375; 3.125>\n"},
        // |f| = 0.0975 at the first midpoint, where the ends agree in sign.
        {{"--presnost", "0.1"}, "5 0.9 5 0", 1, "metoda puleni intervalu--> x = 2.95\n",
         "koren lezi v intervalu <0.9; 2.95> a dalsi v intervalu <2.95; 5>\n"},
        {{"--presnost", "1e-300"}, "4 -1 1 0", 0, "metoda puleni intervalu--> x = -0.428571\n", nullptr},
        {{"--presnost", "100", "--panelu", "3"}, "5 2 5 2 0 2 0", 3, "metoda puleni intervalu--> x = 3.5\n",
         "koren lezi v intervalu <2; 3.5>\n"},
        {{"--panelu", "5", "--panelu", "9"}, "2 0 2 0", 9, "integral je: 8\n", ""},
        // The width alone: 22 halvings of 1.5 down to 1e-6, whatever |f| is on the way.
        {{"--sirka", "1e-6"}, "5 2 5 0", 22, "metoda puleni intervalu--> x = 3\n", nullptr},
        {{"--sirka=1e-6", "--presnost", "0.01"}, "5 2 5 0", 8, "metoda puleni intervalu--> x = 2.99609\n", nullptr},
        // More digits show what the default 6 rounds to 3.
        {{"--cislic", "12", "--presnost", "1e-9"}, "5 2 5 0", 0, "metoda puleni intervalu--> x = 3.00000000047\n",
         "koren lezi v intervalu <2.9999999990686774; 3.0000000004656613>\n"},
        {{"--cislic=1"}, "5 2 5 0", 2, "metoda puleni intervalu--> x = 3\n", nullptr},
        {{"--cislic", "17", "--sirka", "1e-6"}, "5 2 5 0", 22, "metoda puleni intervalu--> x = 2.9999997615814209\n",
         nullptr},
        {{"--cislic", "6"}, "1 0 3 0", 100, "integral je: 7.09108\n", ""},
    };
    for (const pripad& c : pripady) {
        std::filesystem::remove("pomoc.txt");
        beh s_parametry = spust(c.argumenty, c.vstup);
        EXPECT_EQ(s_parametry.navrat, 0) << text(c.argumenty);
        EXPECT_NE(s_parametry.vystup.find(c.vysledek), std::string::npos) << text(c.argumenty) << ": " << s_parametry.vystup;
        if (c.chyby) {
            EXPECT_EQ(bez_odhadu(s_parametry.chyby), c.chyby) << text(c.argumenty);
        }
        if (c.radku) {
            EXPECT_EQ(pocet(precti("pomoc.txt"), "\n]"), c.radku) << text(c.argumenty);
        }
        // Without parameters only the numbers may differ: the same lines in the same order.
        beh bez = spust({}, c.vstup);
        auto texty = [](const std::string& text) {
            std::string bez_cisel;
            for (char z : text)
                if (!(z >= '0' && z <= '9') && z != '.' && z != '-' && z != 'e' && z != '+') bez_cisel += z;
            return bez_cisel;
        };
        auto kroky = [](std::string text) {
            // The trace has a line per step, and the number of steps is what changes.
            std::string zbytek;
            std::size_t i = 0, j;
            while ((j = text.find('\n', i)) != std::string::npos) {
                std::string radek = text.substr(i, j + 1 - i);
                if (radek.rfind("jednotlive kroky", 0) != 0) zbytek += radek;
                i = j + 1;
            }
            return zbytek + text.substr(i);
        };
        EXPECT_EQ(texty(kroky(s_parametry.vystup)), texty(kroky(bez.vystup))) << text(c.argumenty);
    }
}

TEST_F(parametry, presny_integral_s_vice_dilky) {
    beh b = spust({"--panelu", "10000"}, "1 0 1000 0");
    std::size_t misto = b.vystup.find("integral je: ");
    ASSERT_NE(misto, std::string::npos);
    double vysledek = std::strtod(b.vystup.c_str() + misto + 13, nullptr);
    // sin x - (2 + x) cos x from 0 to 1000, in long double.
    long double presne = std::sin(1000.0L) - 1002 * std::cos(1000.0L) + 2;
    EXPECT_LT(std::fabs((vysledek - presne) / presne), 1e-6) << vysledek;
    EXPECT_EQ(b.chyby, "");
}

// A bad value: one line naming it, status 2, no menu and no file.
TEST_F(parametry, spatne_hodnoty_odmitne) {
    const std::string panelu = "numerika: parametr --panelu chce cele cislo od 1 do 1000000, ne \"";
    const std::string presnost = "numerika: parametr --presnost chce kladne konecne cislo, ne \"";
    const std::string velke = "\" je prilis velke\n";
    struct pripad {
        seznam_argumentu argumenty;
        std::string chyby;
    };
    const pripad pripady[] = {
        {{"--panelu"}, "numerika: u parametru --panelu chybi hodnota, napovedu vypise numerika --help\n"},
        {{"--presnost"}, "numerika: u parametru --presnost chybi hodnota, napovedu vypise numerika --help\n"},
        {{"--panelu", "0"}, panelu + "0\"\n"},
        {{"--panelu", "1000001"}, panelu + "1000001\"\n"},
        {{"--panelu", "99999999999999999999"},
         "numerika: parametr --panelu chce cele cislo od 1 do 1000000, cislo \"99999999999999999999" + velke},
        {{"--panelu", "-5"}, panelu + "-5\"\n"},
        {{"--panelu", "2.5"}, panelu + "2.5\"\n"},
        {{"--panelu", "1e3"}, panelu + "1e3\"\n"},
        {{"--panelu", ""}, panelu + "\"\n"},
        {{"--panelu="}, panelu + "\"\n"},
        {{"--panelu", "abc"}, panelu + "abc\"\n"},
        {{"--panelu= 5"}, panelu + " 5\"\n"},
        {{"--presnost", "0"}, presnost + "0\"\n"},
        {{"--presnost", "-0.5"}, presnost + "-0.5\"\n"},
        {{"--presnost", "1e-400"}, presnost + "1e-400\"\n"},
        {{"--presnost", "1e999"}, "numerika: parametr --presnost chce kladne konecne cislo, cislo \"1e999" + velke},
        // The expression is shown with a caret under the place of the mistake.
        {{"--funkce", "2sinx+1"},
         "numerika: parametr --funkce: neznamy nazev \"sinx\", myslite sin x? Zname nazvy: x pi e sin cos tan tg cot "
         "cotg asin arcsin acos arccos atan arctg arctan acot arccotg arccot sinh cosh tanh exp ln log log10 sqrt "
         "cbrt abs\n2sinx+1\n ^\n"},
        {{"--funkce=(x+1"}, "numerika: parametr --funkce: chybi zaviraci zavorka\n(x+1\n    ^\n"},
        {{"--funkce", "x+*2"}, "numerika: parametr --funkce: dva operatory za sebou \"+*\"\nx+*2\n  ^\n"},
        {{"--funkce", "x", "--funkce", "x"}, "numerika: parametr --funkce muze byt zadan jen jednou\n"},
        {{"--presnost", "nan"}, presnost + "nan\"\n"},
        {{"--presnost", "inf"}, presnost + "inf\"\n"},
        {{"--presnost", "0x1"}, presnost + "0x1\"\n"},
        {{"--sirka"}, "numerika: u parametru --sirka chybi hodnota, napovedu vypise numerika --help\n"},
        {{"--sirka", "0"}, "numerika: parametr --sirka chce kladne konecne cislo, ne \"0\"\n"},
        {{"--sirka", "-1e-6"}, "numerika: parametr --sirka chce kladne konecne cislo, ne \"-1e-6\"\n"},
        {{"--sirka", "inf"}, "numerika: parametr --sirka chce kladne konecne cislo, ne \"inf\"\n"},
        {{"--cislic", "0"}, "numerika: parametr --cislic chce cele cislo od 1 do 17, ne \"0\"\n"},
        {{"--cislic", "18"}, "numerika: parametr --cislic chce cele cislo od 1 do 17, ne \"18\"\n"},
        {{"--cislic", "2.5"}, "numerika: parametr --cislic chce cele cislo od 1 do 17, ne \"2.5\"\n"},
        {{"--cislic="}, "numerika: parametr --cislic chce cele cislo od 1 do 17, ne \"\"\n"},
        {{"--cislic", "0006"}, "numerika: parametr --cislic chce cele cislo od 1 do 17, ne \"0006\"\n"},
        {{"--cislic", "99999999999999999999"},
         "numerika: parametr --cislic chce cele cislo od 1 do 17, cislo \"99999999999999999999" + velke},
        {{"--presnost", "0.5", "--panelu", "x"}, panelu + "x\"\n"},
        {{"--panelu", "10", "--nesmysl"}, "numerika: neznamy parametr \"--nesmysl\", napovedu vypise numerika --help\n"},
        {{"--panelu", "x", "--help"}, panelu + "x\"\n"},
    };
    for (const pripad& c : pripady) {
        beh b = spust(c.argumenty, "2 0 2 0");
        EXPECT_EQ(b.navrat, 2) << text(c.argumenty);
        EXPECT_EQ(b.vystup, "") << text(c.argumenty);
        EXPECT_EQ(b.chyby, c.chyby) << text(c.argumenty);
        EXPECT_FALSE(std::filesystem::exists("pomoc.txt")) << text(c.argumenty);
    }
}

TEST_F(parametry, napoveda_je_popisuje) {
    beh b = spust({"--help", "--panelu", "5"}, "");
    EXPECT_EQ(b.navrat, 0);
    EXPECT_NE(b.vystup.find("  --panelu N "), std::string::npos);
    EXPECT_NE(b.vystup.find("  --presnost E "), std::string::npos);
    EXPECT_EQ(b.vystup.rfind("Pouziti: numerika [--panelu N] [--presnost E]", 0), 0u);
}

// At a terminal the end of input at a prompt ends its line, so that the shell's
// prompt starts on a line of its own.
TEST_F(parametry, konec_vstupu_u_terminalu_ukonci_radek) {
    if (!je_terminal()) GTEST_SKIP() << "no script(1) for a terminal";
    struct pripad {
        const char* vstup;  // script(1) sends Ctrl-D when it has passed it on
        const char* konec;  // how the terminal ends
    };
    const pripad pripady[] = {
        {"1\n", "vloz dolni mez a : \r\n"},
        {"1\n0\n", "vloz horni b : \r\n"},
        {"4\n", "vloz x1: \r\n"},
    };
    for (const pripad& c : pripady) {
        beh b = spust_u_terminalu(c.vstup);
        ASSERT_EQ(b.stav, 0) << c.vstup;
        const std::string& terminal = b.vystup;
        const std::string konec = c.konec;
        ASSERT_GE(terminal.size(), konec.size()) << c.vstup;
        EXPECT_EQ(terminal.substr(terminal.size() - konec.size()), konec) << c.vstup;
        // Never a blank line of its own after a prompt that ended its line.
        EXPECT_EQ(terminal.find(": \r\n\r\n"), std::string::npos) << c.vstup;
    }
}

// Out of memory anywhere in a session: one line, status 1, no temporary file. The
// smallest limit that runs the whole session is looked for first; below it, every
// limit ends the program somewhere else.
TEST_F(parametry, nedostatek_pameti) {
    const std::string relace = "2 0 2 1 0 1000 5 2 5 7 0";
    auto s_limitem = [&](int kb) {
        nastaveni_behu n;
        n.pamet = static_cast<rlim_t>(kb) * 1024;
        return spust_se_vstupem(relace, n);
    };
    int dolni = 1000, horni = 1 << 20;
    if (s_limitem(horni).navrat != 0) GTEST_SKIP() << "the program does not run in 1 GB of address space (sanitizers)";
    while (horni - dolni > 8) {
        int stred = (dolni + horni) / 2;
        (s_limitem(stred).navrat == 0 ? horni : dolni) = stred;
    }
    int ohlaseno = 0;
    for (int kb = horni - 400; kb <= horni; kb += 4) {
        beh b = s_limitem(kb);
        std::string nazev = std::to_string(kb) + " kB";
        // 127: the system's loader could not even start the program.
        if (b.navrat == 127) continue;
        if (b.navrat == 1) {
            EXPECT_EQ(b.chyby.substr(b.chyby.rfind('\n', b.chyby.size() - 2) + 1), "nedostatek pameti, program konci\n")
                << nazev << ": " << b.chyby;
            ++ohlaseno;
        } else {
            EXPECT_EQ(b.navrat, 0) << nazev << ": " << b.chyby;
        }
        EXPECT_EQ(b.chyby.find("terminate"), std::string::npos) << nazev;
        EXPECT_TRUE(docasne_soubory().empty()) << nazev;
    }
    EXPECT_GT(ohlaseno, 0);
}

}  // namespace
