// The chart page: the byte-exact join, the built-in templates, and missing pieces.
#include <sstream>
#include <string>
#include <vector>

#include "katalog.hpp"
#include "kroky.hpp"
#include "pomocne.hpp"
#include "program.hpp"
#include "sablony.hpp"

namespace {

using sestava = v_ciste_slozce;

const std::string radek_hlavicky_grafu = radek_hlavicky();
// Each row breaks its line before the closing bracket, as in ",[0.000000 ,3.000000\n]", so these
// two rows spread over three lines and the third starts with "]". The line numbers expected for
// bad step files below follow from this.
const std::string kroky = radek_kroku(0, 3) + radek_kroku(-0.5, 0.5);

// The line a page made tells, with the full path of the working folder.
std::string ulozen() {
    // Reads the working folder at the time of the call, so it has to be called from inside the
    // test's folder and cannot be a constant.
    return "graf ulozen do " + (std::filesystem::current_path() / "graf.html").string() +
           ", otevrete ho v prohlizeci\n";
}

struct pripad_spojeni {
    const char* nazev;
    std::string hlavicka;
    std::string kroky;
    std::string paticka;
};

// The NUL case gives explicit lengths, because a std::string built from a plain literal stops at
// the first NUL. The Windows case puts "\r" two bytes before the row's end, in front of "\n]". The
// large head is longer than the 262144-byte block used further down.
const pripad_spojeni spojeni[] = {
    {"plain", "<html><script>var d = [\n", kroky, "];</script></html>\n"},
    {"empty templates", "", kroky, ""},
    {"no final newline", "<p>head", kroky, "tail</p>"},
    {"long lines", std::string(5000, 'h') + "\n" + std::string(2999, 'i'), kroky,
     std::string(1000, 'j') + "\n" + std::string(999, 'k') + "\n"},
    {"CRLF", "<html>\r\n<body>\r\n", kroky, "</body>\r\n</html>\r\n"},
    {"UTF-8", "<title>Graf – výpočet</title>\n", kroky, "<p>Hotovo ✓</p>\n"},
    {"NUL bytes", std::string("a\0b", 3), kroky, std::string("\0", 1)},
    {"empty step file", "<head>", "", "</tail>"},
    {"step file with an editor's last newline", "<head>", kroky + "\n", "</tail>"},
    {"step file written on Windows", "<head>", radek_kroku(0, 3).insert(radek_kroku(0, 3).size() - 2, "\r") + "\r\n",
     "</tail>"},
    {"large", std::string(300000, 'x'), kroky, std::string(200001, 'y')},
};

TEST_F(sestava, stranka_je_presne_spojeni_dilu) {
    // The cases share one folder, so each page replaces the one before; "empty templates" makes a
    // shorter page than "plain" and would show old bytes left behind its end.
    for (const pripad_spojeni& c : spojeni) {
        zapis("px1.html", c.hlavicka);
        zapis("pomoc.txt", c.kroky);
        zapis("px2.html", c.paticka);
        std::ostringstream chyby;
        program{}.sestava(chyby);
        EXPECT_EQ(precti("graf.html"), c.hlavicka + radek_hlavicky_grafu + c.kroky + c.paticka) << c.nazev;
        EXPECT_EQ(chyby.str(), ulozen()) << c.nazev;
        EXPECT_TRUE(docasne_soubory().empty()) << c.nazev;
    }
}

TEST_F(sestava, dvakrat_po_sobe_stejna_stranka) {
    zapis("px1.html", "<a>");
    zapis("pomoc.txt", kroky);
    zapis("px2.html", "</a>");
    std::ostringstream chyby;
    program{}.sestava(chyby);
    std::string prvni = precti("graf.html");
    // This run meets an existing page, so equality shows that the page is replaced and not
    // appended to.
    program{}.sestava(chyby);
    EXPECT_EQ(precti("graf.html"), prvni);
    EXPECT_EQ(precti("pomoc.txt"), kroky);
}

TEST_F(sestava, bez_sablon_pouzije_vestavene) {
    zapis("pomoc.txt", kroky);
    std::ostringstream chyby;
    program{}.sestava(chyby);
    EXPECT_EQ(precti("graf.html"),
              std::string(vychozi_hlavicka) + radek_hlavicky_grafu + kroky + std::string(vychozi_paticka));
    EXPECT_EQ(chyby.str(), ulozen());
    // A copy of the built-in head left in the folder would count as a lone template and make the
    // next run fail for want of px2.html.
    EXPECT_FALSE(std::filesystem::exists("px1.html"));
}

TEST(vestavene_sablony, jsou_samostatna_stranka_bez_site) {
    std::string stranka = std::string(vychozi_hlavicka) + std::string(vychozi_paticka);
    // The SVG namespace is a name, not an address that is fetched.
    const std::string jmenny_prostor = "\"http://www.w3.org/2000/svg\"";
    // Erasing shortens the text on each pass, so the loop ends once find gives npos. Without it
    // the "http:" check below would trip on the namespace.
    for (std::size_t i; (i = stranka.find(jmenny_prostor)) != std::string::npos;) stranka.erase(i, jmenny_prostor.size());
    EXPECT_EQ(stranka.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(stranka.find("</html>"), std::string::npos);
    for (const char* odkaz : {"http:", "https:", "src=", "href=", "@import", "url("}) {
        EXPECT_EQ(stranka.find(odkaz), std::string::npos) << odkaz;
    }
}

struct chybejici_dil {
    const char* nazev;
    const char* chybi;   // removed, or made a folder
    bool slozka;
    std::string zprava;
};

// One template alone is an error and does not fall back to the built-in pair. The first message
// takes its list of choices from the catalogue, so the test follows when a calculation is added.
const chybejici_dil chybejici[] = {
    {"no step file", "pomoc.txt", false,
     "graf zatim neni z ceho sestavit: nejprve spocitejte integral nebo koren (volby " +
         vestaveny_katalog().seznam_vypoctu() + ")\n"},
    {"only the tail template", "px1.html", false,
     "soubor \"px1.html\" chybi: doplnte ho, nebo odstrante obe sablony a pouziji se vestavene\n"},
    {"only the head template", "px2.html", false,
     "soubor \"px2.html\" chybi: doplnte ho, nebo odstrante obe sablony a pouziji se vestavene\n"},
    {"head template is a folder", "px1.html", true, "soubor \"px1.html\" nelze cist: je to slozka\n"},
    {"tail template is a folder", "px2.html", true, "soubor \"px2.html\" nelze cist: je to slozka\n"},
    {"step file is a folder", "pomoc.txt", true, "soubor \"pomoc.txt\" nelze cist: je to slozka\n"},
};

TEST_F(sestava, chybejici_dil_necha_starou_stranku) {
    for (const chybejici_dil& c : chybejici) {
        for (const char* soubor : {"px1.html", "pomoc.txt", "px2.html"}) {
            std::filesystem::remove_all(soubor);
            // "obsah" is no step row, yet the expected messages name only the missing part or the
            // folder: that has to be reported ahead of any bad row.
            zapis(soubor, "obsah");
        }
        zapis("graf.html", "stara stranka");
        std::filesystem::remove(c.chybi);
        if (c.slozka) std::filesystem::create_directory(c.chybi);

        std::ostringstream chyby;
        program{}.sestava(chyby);
        EXPECT_EQ(chyby.str(), c.zprava) << c.nazev;
        EXPECT_EQ(precti("graf.html"), "stara stranka") << c.nazev;
        EXPECT_TRUE(docasne_soubory().empty()) << c.nazev;
        std::filesystem::remove_all(c.chybi);
    }
}

// Good rows of exactly delka bytes (at least 22): the first row's x takes the rest.
std::string radky_delky(std::size_t delka) {
    const std::string radek = radek_kroku(1, 2);
    const std::string za_celou_casti = radek.substr(3);  // ".000000 ,2.000000\n]"
    // A row is 22 bytes. For 262144 bytes the quotient is 11915, so 11914 plain rows take 262108
    // and the first row gets the other 36: 2 for ",[", 15 ones and 19 for the rest. Taking one off
    // the quotient leaves the first row 22 to 43 bytes, so it has at least one digit; below 22
    // bytes the subtraction would wrap around.
    std::size_t dalsich = delka / radek.size() - 1;
    std::string prvni = ",[" + std::string(delka - dalsich * radek.size() - 2 - za_celou_casti.size(), '1') + za_celou_casti;
    std::string vysledek = prvni;
    for (std::size_t i = 0; i < dalsich; ++i) vysledek += radek;
    return vysledek;
}

// A step file with anything but rows and the editor's one newline after the last
// row, wherever the bad part lies against the blocks it is read in: the line is
// named and the old page stays.
TEST_F(sestava, vadne_kroky_necha_starou_stranku) {
    struct pripad {
        std::string nazev;
        std::string kroky;
        long long radek;  // the line named; 0 for a good step file
    };
    std::vector<pripad> pripady = {
        {"bad row in the middle", radek_kroku(1, 2) + ",[x ,2.000000\n]" + radek_kroku(3, 4), 2},
        {"row without decimals in the middle", radek_kroku(1, 2) + ",[1 ,2\n]" + radek_kroku(3, 4), 2},
        {"first row bad", ",[1.0 ,2.000000\n]" + radek_kroku(3, 4), 1},
        {"blank line after the last row", kroky + "\n\n", 4},
        {"script after the editor's newline", kroky + "\n<script>alert(1)</script>\n", 4},
        {"script after the last row", kroky + "<script>", 3},
    };
    constexpr std::size_t blok = std::size_t{1} << 18;
    // The newline lands at offsets 262142 to 262145: the last two bytes of the first block and the
    // first two of the next. With -1 it ends one block and the byte after it opens the next, so
    // looking at one block by itself would miss the pair.
    for (long long posun : {-2, -1, 0, 1}) {
        std::string radky = radky_delky(blok + posun);
        long long posledni = static_cast<long long>(pocet(radky, "\n]")) + 1;
        for (const char* za : {"\n", "<"}) {
            pripady.push_back({"newline at block end " + std::to_string(posun) + ", then " + za,
                               radky + "\n" + za, posledni + 1});
        }
        pripady.push_back({"editor's newline at block end " + std::to_string(posun), radky + "\n", 0});
    }
    for (const pripad& c : pripady) {
        zapis("pomoc.txt", c.kroky);
        zapis("graf.html", "stara stranka");
        std::ostringstream chyby;
        program{}.sestava(chyby);
        if (c.radek == 0) {
            EXPECT_EQ(chyby.str(), ulozen()) << c.nazev;
            // The editor's newline is accepted but not dropped: the page carries the step file
            // byte for byte.
            EXPECT_EQ(precti("graf.html"), std::string(vychozi_hlavicka) + radek_hlavicky_grafu + c.kroky +
                                               std::string(vychozi_paticka))
                << c.nazev;
        } else {
            EXPECT_EQ(chyby.str(), "soubor \"pomoc.txt\" nelze pouzit: radek " + std::to_string(c.radek) +
                                       " neni radek kroku vypoctu\n")
                << c.nazev;
            EXPECT_EQ(precti("graf.html"), "stara stranka") << c.nazev;
        }
        EXPECT_TRUE(docasne_soubory().empty()) << c.nazev;
    }
}

TEST_F(sestava, stranku_nelze_nahradit) {
    zapis("pomoc.txt", kroky);
    std::filesystem::create_directory("graf.html");
    zapis("graf.html/obsah", "uzivatelova data");
    std::ostringstream chyby;
    program{}.sestava(chyby);
    EXPECT_EQ(chyby.str(), "soubor \"graf.html\" nelze zapsat: je to slozka\n");
    EXPECT_EQ(precti("graf.html/obsah"), "uzivatelova data");
    EXPECT_TRUE(docasne_soubory().empty());
}

}  // namespace
