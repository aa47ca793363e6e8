// The real program, run in a fresh directory with its input on standard input: the
// exact bytes of standard output, of its messages and of the files it writes.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "katalog.hpp"
#include "kroky.hpp"
#include "pomocne.hpp"
#include "spust_program.hpp"

namespace {

namespace fs = std::filesystem;

using relace = v_ciste_slozce;

TEST_F(relace, sestava_s_uzivatelovymi_sablonami) {
    zapis("px1.html", "<html>\r\n<script>var d = [");
    zapis("px2.html", "];</script>");
    beh b = spust_se_vstupem("4 -1 1\n7\n0\n");
    EXPECT_EQ(b.navrat, 0);
    // The search tells where the root lies, the page where it was saved.
    EXPECT_EQ(b.chyby, "koren lezi v intervalu <-0.5; 0>\n"
                       "puleni zastavilo jen pravidlo |f(x)| <= 0.5: interval, kde koren lezi, je jeste siroky 0.5; "
                       "vic platnych cislic korene da napriklad --sirka 1e-6\n"
                       "graf ulozen do " + (fs::current_path() / "graf.html").string() +
                       ", otevrete ho v prohlizeci\n");
    EXPECT_EQ(precti("graf.html"),
              "<html>\r\n<script>var d = [\n['osa x',  'hodnota']\n\n" + radek_kroku(0, 3) +
                  radek_kroku(-0.5, 0.5) + "];</script>");
    // The chart page adds nothing to the console: the menu follows the menu.
    EXPECT_NE(b.vystup.find(menu_programu() + menu_programu()), std::string::npos);
}

TEST_F(relace, sestava_z_kroku_minuleho_behu_s_vestavenymi_sablonami) {
    ASSERT_EQ(spust_se_vstupem("2 0 2 0").navrat, 0);
    std::string kroky = precti("pomoc.txt");
    beh b = spust_se_vstupem("7 0");
    EXPECT_EQ(b.navrat, 0);
    EXPECT_EQ(b.vystup, menu_programu() + menu_programu());
    EXPECT_EQ(precti("graf.html"), precti(fs::path(NUMERIKA_ZDROJ_SABLON) / "px1.html") +
                                       radek_hlavicky() + kroky +
                                       precti(fs::path(NUMERIKA_ZDROJ_SABLON) / "px2.html"));
}

// A token no number can be made of, at each prompt. At the menu it is told and ends
// the program as 0 does; at an end point it is refused with one message and the
// prompt comes again. Either way the session ends normally.
TEST_F(relace, spatne_slovo_u_kazde_vyzvy) {
    struct vyzva {
        const char* nazev;
        std::string pred, po;  // the clean session is pred + po
        const char* text;      // the prompt written once more
    };
    const vyzva vyzvy[] = {
        {"lower bound", "1\n", "0\n1\n0\n", "vloz dolni mez a : "},
        {"upper bound", "1\n0\n", "1\n0\n", "vloz horni b : "},
        {"x1", "4\n", "-1\n1\n0\n", "vloz x1: \n"},
        {"x2", "4\n-1\n", "1\n0\n", "vloz x2: \n"},
    };
    const std::string slova[] = {"x",     "nan", "inf", "0x10", "-", "1,2,3", "1.5,2",
                                 ",",     "1,,", std::string(5'000'000, '7')};

    for (const std::string& slovo : slova) {
        std::string nazev = slovo.substr(0, 10);
        std::string ukazka = slovo.size() > 24 ? slovo.substr(0, 24) + "..." : slovo;
        beh v_menu = spust_se_vstupem(slovo + "\n2 0 2\n");
        EXPECT_EQ(v_menu.navrat, 0) << nazev;
        EXPECT_EQ(v_menu.vystup, menu_programu()) << nazev;
        EXPECT_EQ(v_menu.chyby, "zadana volba \"" + ukazka + "\" neni cele cislo, program konci\n") << nazev;

        for (const vyzva& v : vyzvy) {
            beh cisty = spust_se_vstupem(v.pred + v.po);
            std::string ocekavano = cisty.vystup;
            std::size_t misto = ocekavano.find(v.text);
            ASSERT_NE(misto, std::string::npos);
            ocekavano.insert(misto, v.text);

            beh b = spust_se_vstupem(v.pred + slovo + "\n" + v.po);
            EXPECT_EQ(b.navrat, 0) << nazev << " at " << v.nazev;
            EXPECT_EQ(b.vystup, ocekavano) << nazev << " at " << v.nazev;
            EXPECT_EQ(b.chyby, "zadany text \"" + ukazka + "\" neni cislo, zadejte cislo znovu\n" + cisty.chyby)
                << nazev << " at " << v.nazev;
        }
    }
}

// An end point may have a decimal comma where the point would stand: the session
// is the one typed with points, byte for byte. A choice that is not a whole number
// is told on the error stream, and the program ends as for 0.
TEST_F(relace, desetinna_carka_a_volba_ktera_neni_cislo) {
    struct pripad {
        std::string vstup;
        std::string jako;   // the session with the same output and step file
        std::string chyby;  // told before what the session typed with points tells
    };
    const pripad pripady[] = {
        {"2\n0,5\n1,5\n0\n", "2\n0.5\n1.5\n0\n", ""},
        {"1 -1,25e3 ,5\n0\n", "1 -1.25e3 .5\n0\n", ""},
        {"5 1, 2,75\n0\n", "5 1. 2.75\n0\n", ""},
        {"4 -1,0E0 1,\n0\n", "4 -1 1\n0\n", ""},
        {"1,5\n2 0 2\n", "0\n", "zadana volba \"1,5\" neni cele cislo, program konci\n"},
        {"2.\n", "0\n", "zadana volba \"2.\" neni cele cislo, program konci\n"},
        {"2 0 2 1a\n", "2 0 2 0\n", "zadana volba \"1a\" neni cele cislo, program konci\n"},
    };
    for (const pripad& c : pripady) {
        fs::remove("pomoc.txt");
        beh ocekavany = spust_se_vstupem(c.jako);
        std::string kroky = precti("pomoc.txt");
        fs::remove("pomoc.txt");
        beh b = spust_se_vstupem(c.vstup);
        EXPECT_EQ(b.navrat, 0) << c.vstup;
        EXPECT_EQ(b.vystup, ocekavany.vystup) << c.vstup;
        EXPECT_EQ(precti("pomoc.txt"), kroky) << c.vstup;
        EXPECT_EQ(b.chyby, c.chyby + ocekavany.chyby) << c.vstup;
    }
}

// Input no person types: each run ends at once, in little memory, with status 0.
TEST_F(relace, nekonecne_a_nahodne_vstupy_skonci) {
    struct divny_vstup {
        const char* nazev;
        std::string zacatek;    // typed first,
        std::size_t nul;        // then so many NUL bytes (npos: endless),
        std::size_t nahodnych;  // then so many random bytes
        std::size_t chyb;       // message lines; npos: any
    };
    const std::size_t npos = std::string::npos;
    const divny_vstup pripady[] = {
        {"endless NUL bytes at the menu", "", npos, 0, 1},
        {"endless NUL bytes at a bound", "2 ", 200000000, 0, 1},
        {"random bytes", "", 0, 100000, npos},
        {"random bytes after choices", "5 ", 0, 100000, npos},
    };
    const unsigned semeno = std::random_device{}();
    std::mt19937 nahoda(semeno);
    const std::string nuly(1 << 20, '\0');
    for (const divny_vstup& c : pripady) {
        nastaveni_behu n;
        if (c.nul == npos) n.vstup_ze_souboru = "/dev/zero";
        int vstup;
        pid_t pid = spust(n, vstup);
        if (vstup >= 0) {
            bool cte = posli(vstup, c.zacatek);
            for (std::size_t zbyva = c.nul; cte && zbyva > 0; zbyva -= std::min(zbyva, nuly.size()))
                cte = posli(vstup, std::string_view(nuly).substr(0, zbyva));
            std::string nahodne(c.nahodnych, '\0');
            for (char& z : nahodne) z = static_cast<char>(nahoda());
            if (cte) posli(vstup, nahodne);
            close(vstup);
        }
        beh b = dokonci(pid, n);
        EXPECT_EQ(b.navrat, 0) << c.nazev << ", seed " << semeno;
        EXPECT_EQ(b.vystup.rfind(menu_programu(), 0), 0u) << c.nazev;
        if (c.chyb != std::string::npos) {
            EXPECT_EQ(pocet(b.chyby, "\n"), c.chyb) << c.nazev << ": " << b.chyby;
        }
        EXPECT_LT(b.chyby.size(), 1000000u) << c.nazev;
    }
    rusage spotreba{};
    getrusage(RUSAGE_CHILDREN, &spotreba);
    EXPECT_LT(spotreba.ru_maxrss, 300 * 1024) << "kB at the most in any child";
}

// What disks and users do to the files: each run ends with status 0, names the
// problem once per failed task, and keeps every good file.
TEST_F(relace, vadne_soubory) {
    struct pripad {
        const char* nazev;
        std::function<void()> priprav;
        std::string vstup;
        std::vector<std::string> zpravy;
        std::function<void()> over;
    };
    const std::string vysledek = "integral je: 8\n";
    const std::string bez_kroku = "graf zatim neni z ceho sestavit: nejprve spocitejte integral nebo koren (volby " +
                                  vestaveny_katalog().seznam_vypoctu() + ")";
    auto dobra_stranka = [] { EXPECT_EQ(precti("graf.html"), "dobra stranka"); };
    const pripad pripady[] = {
        {"step file is a folder", [] { fs::create_directory("pomoc.txt"); }, "2 0 2 7 0",
         {"soubor \"pomoc.txt\" nelze zapsat: je to slozka",
          "soubor \"pomoc.txt\" nelze cist: je to slozka"},
         [] {}},
        {"chart page is a folder", [] { fs::create_directories("graf.html/stare"); }, "2 0 2 7 0",
         {"soubor \"graf.html\" nelze zapsat: je to slozka"},
         [] { EXPECT_TRUE(fs::exists("graf.html/stare")); }},
        {"head template is a folder",
         [] {
             fs::create_directory("px1.html");
             zapis("px2.html", "</html>");
             zapis("graf.html", "dobra stranka");
         },
         "2 0 2 7 0", {"soubor \"px1.html\" nelze cist: je to slozka"}, dobra_stranka},
        {"only the tail template",
         [] {
             zapis("px2.html", "</html>");
             zapis("graf.html", "dobra stranka");
         },
         "2 0 2 7 0",
         {"soubor \"px1.html\" chybi: doplnte ho, nebo odstrante obe sablony a pouziji se vestavene"},
         dobra_stranka},
        {"step file links to a device",
         [] { fs::create_symlink("/dev/full", "pomoc.txt"); }, "2 0 2 0",
         {"soubor \"pomoc.txt\" nelze zapsat: neni obycejny soubor"},
         [] { EXPECT_TRUE(fs::is_symlink("pomoc.txt")); }},
        {"chart before any step file", [] { zapis("graf.html", "dobra stranka"); }, "7 7 0",
         {bez_kroku, bez_kroku},
         dobra_stranka},
    };
    for (const pripad& c : pripady) {
        for (const fs::directory_entry& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        c.priprav();
        beh b = spust_se_vstupem(c.vstup);
        EXPECT_EQ(b.navrat, 0) << c.nazev;
        std::string zpravy;
        for (const std::string& z : c.zpravy) zpravy += z + "\n";
        EXPECT_EQ(b.chyby, zpravy) << c.nazev;
        if (c.vstup.rfind("2 0 2", 0) == 0) {
            EXPECT_NE(b.vystup.find(vysledek), std::string::npos) << c.nazev;
        }
        c.over();
        EXPECT_TRUE(docasne_soubory().empty()) << c.nazev;
    }
}

// At a terminal the program asks for Enter before it ends, when the user chose to
// end; from a file it does not (the recorded sessions end with the menu), nor once
// the input has ended (Ctrl-D): nobody would answer.
TEST_F(relace, pauza_jen_u_terminalu) {
    if (!je_terminal()) GTEST_SKIP() << "no script(1) for a terminal";
    // The terminal turns each newline into CR LF.
    auto terminalem = [](std::string text) {
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 2))
            text.insert(i, 1, '\r');
        return text;
    };
    const std::string pauza = "Pro ukonceni programu stisknete Enter...\n";
    struct pripad {
        const char* nazev;
        const char* vstup;  // script(1) sends Ctrl-D when it has passed it on
        std::string konec;  // how standard output and error end, together
    };
    const pripad pripady[] = {
        {"choice 0", "0\n\n", menu_programu() + pauza},
        {"a choice that is not a number", "x\n\n",
         menu_programu() + "zadana volba \"x\" neni cele cislo, program konci\n" + pauza},
        // The line of the prompt is ended, so that the shell's prompt starts on its own.
        {"Ctrl-D at a prompt", "1\n0\n", "vloz dolni mez a : vloz horni b : \n"},
        {"Ctrl-D at the menu", "2 0 2\n", "integral je: 8\n\n" + menu_programu()},
    };
    for (const pripad& c : pripady) {
        // What arrives before the echo is off shows before the menu, outside the
        // compared end.
        beh b = spust_u_terminalu(c.vstup);
        EXPECT_EQ(b.navrat, 0) << c.nazev;
        const std::string& terminal = b.vystup;
        const std::string konec = terminalem(c.konec);
        ASSERT_GE(terminal.size(), konec.size()) << c.nazev;
        EXPECT_EQ(terminal.substr(terminal.size() - konec.size()), konec) << c.nazev;
    }
}

// Root could write anywhere: the program then runs as an unprivileged user.
TEST_F(relace, slozka_jen_pro_cteni) {
    zapis("pomoc.txt", radek_kroku(1, 2));
    zapis("graf.html", "dobra stranka");
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    nastaveni_behu n;
    n.jako_nikdo = geteuid() == 0;
    // The build folder may be closed to other users.
    const fs::path kopie = fs::temp_directory_path() / ("numerika-kopie-" + std::to_string(getpid()));
    if (n.jako_nikdo) {
        fs::create_directories(kopie);
        n.program = (kopie / "numerika").string();
        fs::copy_file(NUMERIKA_PROGRAM, n.program, fs::copy_options::overwrite_existing);
    }
    beh b = spust_se_vstupem("2 0 2 7 0", n);
    fs::remove_all(kopie);
    EXPECT_EQ(b.navrat, 0);
    EXPECT_NE(b.vystup.find("integral je: 8\n"), std::string::npos);
    EXPECT_EQ(b.chyby,
              "soubor \"pomoc.txt\" nelze zapsat: nelze vytvorit docasny soubor (pristup odepren)\n"
              "soubor \"graf.html\" nelze zapsat: nelze vytvorit docasny soubor (pristup odepren)\n");
    EXPECT_EQ(precti("pomoc.txt"), radek_kroku(1, 2));
    EXPECT_EQ(precti("graf.html"), "dobra stranka");
}

}  // namespace
