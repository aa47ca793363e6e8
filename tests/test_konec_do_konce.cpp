// The real program, run in a fresh directory with its input on standard input: the
// exact bytes of standard output, of its messages and of the files it writes.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pomocne.hpp"

namespace {

namespace fs = std::filesystem;

struct beh {
    int navrat;
    std::string vystup;
    std::string chyby;
};

// The program's input is given as a file, or as a shell command whose output it reads.
beh spust(const std::string& presmerovani) {
    std::string prikaz = std::string("'") + NUMERIKA_PROGRAM + "' " + presmerovani +
                         " > vystup.txt 2> chyby.txt";
    int stav = std::system(prikaz.c_str());
    beh b{WIFEXITED(stav) ? WEXITSTATUS(stav) : -1, precti("vystup.txt"), precti("chyby.txt")};
    fs::remove("vystup.txt");
    fs::remove("chyby.txt");
    return b;
}

beh spust_se_vstupem(const std::string& vstup) {
    zapis("vstup.txt", vstup);
    beh b = spust("< vstup.txt");
    fs::remove("vstup.txt");
    return b;
}

std::vector<fs::path> nahrane_relace() {
    std::vector<fs::path> relace;
    for (const fs::directory_entry& e : fs::directory_iterator(NUMERIKA_PRIPADY))
        if (e.path().extension() == ".vstup") relace.push_back(e.path());
    std::sort(relace.begin(), relace.end());
    return relace;
}

const std::string menu_text = [] {
    return precti(fs::path(NUMERIKA_PRIPADY) / "prazdny_vstup.vystup");
}();

using relace = v_ciste_slozce;

// Each recorded session: its input, the exact transcript, and where given the
// exact messages and step data file.
TEST_F(relace, nahrane_relace_presne) {
    std::vector<fs::path> vsechny = nahrane_relace();
    ASSERT_GE(vsechny.size(), 10u);
    for (const fs::path& vstup : vsechny) {
        fs::path nazev = vstup.stem();
        auto vedle = [&](const char* pripona) { return fs::path(vstup).replace_extension(pripona); };
        beh b = spust("< '" + vstup.string() + "'");
        EXPECT_EQ(b.navrat, 0) << nazev;
        EXPECT_EQ(b.vystup, precti(vedle(".vystup"))) << nazev;
        EXPECT_EQ(b.chyby, fs::exists(vedle(".chyby")) ? precti(vedle(".chyby")) : "") << nazev;
        if (fs::exists(vedle(".pomoc"))) {
            EXPECT_EQ(precti("pomoc.txt"), precti(vedle(".pomoc"))) << nazev;
        }
        fs::remove("pomoc.txt");
    }
}

TEST_F(relace, sestava_s_uzivatelovymi_sablonami) {
    zapis("px1.html", "<html>\r\n<script>var d = [");
    zapis("px2.html", "];</script>");
    beh b = spust_se_vstupem("4 -1 1\n7\n0\n");
    EXPECT_EQ(b.navrat, 0);
    EXPECT_EQ(b.chyby, "");
    EXPECT_EQ(precti("graf.html"),
              "<html>\r\n<script>var d = [\n['osa x',  'hodnota']\n\n"
              ",[0.000000 ,3.000000\n],[-0.500000 ,0.500000\n]"
              "];</script>");
    // The chart page adds nothing to the console: the menu follows the menu.
    EXPECT_NE(b.vystup.find(menu_text + menu_text), std::string::npos);
}

TEST_F(relace, sestava_z_kroku_minuleho_behu_s_vestavenymi_sablonami) {
    ASSERT_EQ(spust_se_vstupem("2 0 2 0").navrat, 0);
    std::string kroky = precti("pomoc.txt");
    beh b = spust_se_vstupem("7 0");
    EXPECT_EQ(b.navrat, 0);
    EXPECT_EQ(b.vystup, menu_text + menu_text);
    EXPECT_EQ(precti("graf.html"), precti(fs::path(NUMERIKA_SABLONY) / "px1.html") +
                                       "\n['osa x',  'hodnota']\n\n" + kroky +
                                       precti(fs::path(NUMERIKA_SABLONY) / "px2.html"));
}

TEST_F(relace, sestava_bez_kroku_nic_nezkazi) {
    zapis("graf.html", "dobra stranka");
    beh b = spust_se_vstupem("7\n0\n");
    EXPECT_EQ(b.navrat, 0);
    EXPECT_EQ(b.vystup, menu_text + menu_text);
    EXPECT_EQ(b.chyby, "soubor \"pomoc.txt\" nelze otevrit: soubor neexistuje\n");
    EXPECT_EQ(precti("graf.html"), "dobra stranka");
}

TEST_F(relace, soubor_kroku_je_slozka) {
    fs::create_directory("pomoc.txt");
    beh b = spust_se_vstupem("2 0 2 0");
    EXPECT_EQ(b.navrat, 0);
    EXPECT_EQ(b.vystup, precti(fs::path(NUMERIKA_PRIPADY) / "integrace_2.vystup"));
    EXPECT_EQ(b.chyby, "soubor \"pomoc.txt\" nelze zapsat: je to slozka\n");
}

// Input no person types: each run ends at once, in bounded memory, with status 0.
struct divny_vstup {
    const char* nazev;
    std::string presmerovani;
    std::size_t chyb;  // message lines
};

TEST_F(relace, obri_a_nekonecne_vstupy_skonci) {
    const std::string obri = std::string(5'000'000, '9');
    zapis("obri_v_menu.txt", obri + "\n0\n");
    zapis("obri_u_meze.txt", "1\n" + obri + "\n0\n" + obri + "\n1\n0\n");
    zapis("obri_u_x.txt", "5\n" + obri + "\n2\n" + obri + "\n5\n0\n");
    const divny_vstup pripady[] = {
        {"a huge token at the menu", "< obri_v_menu.txt", 0},
        {"a huge token at both bounds", "< obri_u_meze.txt", 2},
        {"a huge token at both end points", "< obri_u_x.txt", 2},
        {"endless NUL bytes at the menu", "< /dev/zero", 0},
        {"endless NUL bytes at a bound", "< <(printf '2 '; head -c 200000000 /dev/zero)", 1},
        {"random bytes", "< <(head -c 100000 /dev/urandom)", std::string::npos},
    };
    for (const divny_vstup& c : pripady) {
        std::string prikaz = "bash -c \"exec '" + std::string(NUMERIKA_PROGRAM) +
                             "' " + c.presmerovani + "\" > vystup.txt 2> chyby.txt";
        int stav = std::system(prikaz.c_str());
        EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0) << c.nazev;
        std::string chyby = precti("chyby.txt");
        if (c.chyb != std::string::npos) {
            EXPECT_EQ(static_cast<std::size_t>(std::count(chyby.begin(), chyby.end(), '\n')), c.chyb)
                << c.nazev << ": " << chyby.substr(0, 300);
        }
        EXPECT_LT(chyby.size(), 100000u) << c.nazev;
        EXPECT_EQ(precti("vystup.txt").rfind(menu_text, 0), 0u) << c.nazev;
    }
    // The largest child so far: the program's memory stays small whatever it read.
    rusage spotreba{};
    getrusage(RUSAGE_CHILDREN, &spotreba);
    EXPECT_LT(spotreba.ru_maxrss, 300 * 1024) << "kB";
}

}  // namespace
