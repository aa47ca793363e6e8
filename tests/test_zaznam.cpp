// The run's record: the page of the built-in templates names the run that wrote its
// step file, never another; the methods' registry and the catalogue's pairings.
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "katalog.hpp"
#include "kroky.hpp"
#include "menu.hpp"
#include "pomocne.hpp"
#include "program.hpp"
#include "registr.hpp"
#include "sdilene.hpp"
#include "vyraz.hpp"
#include "zaznam.hpp"

namespace {

using zaznam_behu = v_ciste_slozce;

constexpr std::string_view zacatek_zaznamu = "<script type=\"application/json\" id=\"zaznam\">";

// What the page's record element holds: "null" or one JSON object.
std::string zaznam_stranky() {
    std::string stranka = precti("graf.html");
    std::size_t od = stranka.find(zacatek_zaznamu);
    if (od == std::string::npos) return "(no record element)";
    od += zacatek_zaznamu.size();
    return stranka.substr(od, stranka.find("</script>", od) - od);
}

nastaveni_menu s_funkci(const std::string& vyraz, double presnost = vychozi_presnost) {
    nastaveni_menu n;
    n.presnost = presnost;
    n.funkce.pridej_vlastni(vyraz, *preloz_vyraz(vyraz).funkce);
    return n;
}

struct beh {
    std::string vystup, chyby;
};

beh spust(const std::string& vstup, const nastaveni_menu& n) {
    std::istringstream in(vstup);
    std::ostringstream out, err;
    menu(in, out, err, n);
    return {out.str(), err.str()};
}

struct pripad_zaznamu {
    const char* nazev;
    const char* vstup;
    double presnost;
    std::string zaznam;  // the whole JSON the page must hold
    const char* vysledek;  // the line standard output showed
};

const pripad_zaznamu pripady[] = {
    {"own integral", "8 0 2 7 0", vychozi_presnost,
     "{\"metoda\":\"simpson\",\"druh\":\"integrace\",\"volba\":8,\"funkce\":\"x*exp(-x)\",\"jmeno\":\"f(x)=\","
     "\"vlastni\":true,\"a\":0,\"b\":2,\"panelu\":100,\"vysledek\":0.59399415",
     "integral je: 0.593994\n"},
    {"own root to 1e-6", "9 0.5 3 7 0", 1e-6,
     "{\"metoda\":\"puleni\",\"druh\":\"koren\",\"volba\":9,\"funkce\":\"x*exp(-x)\",\"jmeno\":\"f(x)=\","
     "\"vlastni\":true,\"a\":0.5,\"b\":3,\"presnost\":1e-06,",
     "na intervalu nebyl nalezen koren"},
    {"built-in integral", "2 0 2 7 0", vychozi_presnost,
     "{\"metoda\":\"simpson\",\"druh\":\"integrace\",\"volba\":2,\"funkce\":\"3*x^2+2*x-2\",\"jmeno\":\"p(x)=\","
     "\"vlastni\":false,\"a\":0,\"b\":2,\"panelu\":100,\"vysledek\":8",
     "integral je: 8\n"},
    {"choice 6 with its own label", "6 -3 0 7 0", vychozi_presnost,
     "{\"metoda\":\"puleni\",\"druh\":\"koren\",\"volba\":6,\"funkce\":\"x^3-(2*x^2)+3\",\"jmeno\":\"\","
     "\"vlastni\":false,\"a\":-3,\"b\":0,\"presnost\":0.5,\"vysledek\":-0.9375,\"vysledek_text\":\"-0.9375\","
     "\"stav\":\"koren\",\"konec_a\":-1.125,\"konec_b\":-0.9375,\"kroku\":4}",
     "metoda program intervalu--> x = -0.9375\n"},
};

TEST_F(zaznam_behu, stranka_nese_zaznam_vypoctu_ktery_zapsal_pomoc_txt) {
    for (const pripad_zaznamu& c : pripady) {
        beh b = spust(c.vstup, s_funkci("x*exp(-x)", c.presnost));
        EXPECT_NE(b.vystup.find(c.vysledek), std::string::npos) << c.nazev;
        std::string zaznam = zaznam_stranky();
        EXPECT_EQ(zaznam.substr(0, c.zaznam.size()), c.zaznam) << c.nazev;
        EXPECT_EQ(zaznam.back(), '}') << c.nazev;
        EXPECT_NE(zaznam.find("\"kroku\":"), std::string::npos) << c.nazev;
        // The text is what standard output showed, to the byte.
        std::size_t od = zaznam.find("\"vysledek_text\":\"");
        ASSERT_NE(od, std::string::npos) << c.nazev;
        od += 17;
        EXPECT_NE(b.vystup.find(zaznam.substr(od, zaznam.find('"', od) - od)), std::string::npos) << c.nazev;
    }
}

// A record only ever names the file it wrote: a step file of another run, or one
// changed or written anew since, leave the page to recognise the rows.
TEST_F(zaznam_behu, cizi_pomoc_txt_nedostane_zaznam) {
    const nastaveni_menu n = s_funkci("x*exp(-x)");
    struct pripad {
        const char* nazev;
        void (*mezi)();  // between the computation and choice 7
        const char* zaznam;
    } pripady[] = {
        {"untouched", [] {}, "{\"metoda\":\"simpson\""},
        {"rows added by hand", [] { zapis("pomoc.txt", precti("pomoc.txt") + radek_kroku(3, 0)); }, "null"},
        {"rewritten by another run", [] { spust("2 0 2 0", {}); }, "null"},
        {"the same rows written anew later",
         [] {
             std::string rows = precti("pomoc.txt");
             std::filesystem::remove("pomoc.txt");
             zapis("pomoc.txt", rows);
             std::filesystem::last_write_time("pomoc.txt", std::filesystem::last_write_time("pomoc.txt") +
                                                               std::chrono::seconds(5));
         },
         "null"},
    };
    for (const pripad& c : pripady) {
        program problem(n.funkce);
        const radek_menu& radek = *n.funkce.volba(8);
        zadani_metody z;
        z.body[0] = 0;
        z.body[1] = 2;
        std::ostringstream out, err;
        problem.zadej(0, 2, 8);
        problem.vypocti(radek, z, out, err);
        c.mezi();
        problem.sestava(err);
        EXPECT_EQ(zaznam_stranky().substr(0, std::string(c.zaznam).size()), c.zaznam) << c.nazev;
    }
    // Nothing computed in this run: the file of an earlier one is only recognised.
    spust("8 0 2 0", n);
    spust("7 0", n);
    EXPECT_EQ(zaznam_stranky(), "null");
}

// With the user's own templates the page is their join, byte for byte, record or not.
TEST_F(zaznam_behu, vlastni_sablony_bez_zaznamu) {
    zapis("px1.html", "<head>[");
    zapis("px2.html", "]<script type=\"application/json\" id=\"zaznam\">null</script>");
    spust("8 0 2 7 0", s_funkci("x*exp(-x)"));
    EXPECT_EQ(precti("graf.html"), "<head>[" + radek_hlavicky() + precti("pomoc.txt") +
                                       "]<script type=\"application/json\" id=\"zaznam\">null</script>");
}

// What the user typed goes into a script element of the page: nothing in it may end
// that element or the JSON string early.
TEST(zaznam_json, retezce_a_cisla) {
    struct pripad {
        const char* nazev;
        std::string funkce;
        double vysledek;
        std::string ocekavane;  // a part of the JSON
    } pripady[] = {
        {"the end of a script", "x</script><script>alert(1)", 1, "x\\u003c/script>\\u003cscript>alert(1)"},
        {"quotes and backslashes", "a\"b\\c", 1, "a\\\"b\\\\c"},
        {"a control character", std::string("x\n\t"), 1, "x\\u000a\\u0009"},
        {"UTF-8 as it came", "x\u2212" "2", 1, "x\u2212" "2"},
        {"infinity", "x", HUGE_VAL, "\"vysledek\":\"inf\""},
        {"minus infinity", "x", -HUGE_VAL, "\"vysledek\":\"-inf\""},
        {"not a number", "x", std::nan(""), "\"vysledek\":\"nan\""},
        {"the shortest exact number", "x", 0.1, "\"vysledek\":0.1,"},
        {"a huge one", "x", 1e300, "\"vysledek\":1e+300,"},
    };
    for (const pripad& c : pripady) {
        zaznam_vypoctu z;
        z.metoda = "simpson";
        z.druh = "integrace";
        z.funkce = c.funkce;
        z.vysledek = c.vysledek;
        std::string j = zaznam_json(z);
        EXPECT_NE(j.find(c.ocekavane), std::string::npos) << c.nazev << ": " << j;
        EXPECT_EQ(j.find('<'), std::string::npos) << c.nazev;
    }
}

// An error estimate that is infinite is none: the record leaves it out, as it does
// where there is none at all.
TEST(zaznam_json, nekonecny_odhad_chyby_neni_odhad) {
    const std::pair<double, bool> pripady[] = {{0.25, true}, {0, true}, {-1, false}, {HUGE_VAL, false}};
    for (const auto& [odhad, ma] : pripady) {
        zaznam_vypoctu z;
        z.metoda = "simpson";
        z.druh = "integrace";
        z.odhad_chyby = odhad;
        EXPECT_EQ(zaznam_json(z).find("\"odhad_chyby\"") != std::string::npos, ma) << odhad;
    }
}

// The writer hashes the step file in its blocks, the chart join in its own: the value
// must not depend on where the pieces end, and must tell apart files that differ.
TEST(hash_bajtu, po_kusech_stejny_a_rozlisi_soubory) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += static_cast<char>((i * 37) % 251);
    auto hash = [](std::string_view s, std::size_t kus) {
        hash_bajtu h;
        for (std::size_t i = 0; i < s.size(); i += kus) h.pridej(s.substr(i, kus));
        return h.hodnota();
    };
    const std::uint64_t cely = hash(text, text.size());
    for (std::size_t kus : {1, 2, 3, 7, 8, 9, 15, 16, 17, 64, 999})
        EXPECT_EQ(hash(text, kus), cely) << "in pieces of " << kus;
    std::vector<std::string> jine = {"", std::string(1, '\0'), std::string(8, '\0'), std::string(9, '\0'),
                                     text.substr(1), text + '\0', text.substr(0, 999) + '\0'};
    for (std::size_t i : {0, 1, 7, 8, 500, 999}) {
        jine.push_back(text);
        jine.back()[i] = static_cast<char>(jine.back()[i] ^ 1);
    }
    std::vector<std::uint64_t> hodnoty = {cely};
    for (const std::string& s : jine) {
        std::uint64_t h = hash(s, s.size());
        for (std::uint64_t d : hodnoty) EXPECT_NE(h, d) << s.size();
        hodnoty.push_back(h);
    }
}

// Every method of the shared data has its module, of the same kind; every menu row
// pairs a known function with a known method; choice 7 asks the run for its choices.
TEST(registr_metod, souhlasi_se_sdilenymi_daty) {
    ASSERT_EQ(pocet_metod, std::size(sdilene::metody));
    for (const sdilene::metoda& m : sdilene::metody) {
        const metoda* modul = najdi_metodu(m.id);
        ASSERT_NE(modul, nullptr) << m.id;
        EXPECT_EQ(modul->druh == druh_metody::integrace ? "integrace" : "koren", std::string(m.druh)) << m.id;
        EXPECT_GT(modul->pocet_vyzev(), 0) << m.id;
    }
    EXPECT_EQ(najdi_metodu("gauss"), nullptr);
    katalog k;
    k.pridej_vlastni("x", [](double x) { return x; });
    for (const radek_menu& r : k.radky()) {
        bool vypocet = r.druh == druh_ulohy::integrace || r.druh == druh_ulohy::koren;
        EXPECT_EQ(vypocet, r.postup != nullptr) << r.volba;
        EXPECT_EQ(vypocet, r.funkce != nullptr) << r.volba;
        EXPECT_NE(r.popisek, nullptr) << r.volba;
    }
    EXPECT_EQ(k.seznam_vypoctu(), "1-6, 8-16");
}

TEST_F(zaznam_behu, sestava_pred_vypoctem_jmenuje_volby_behu) {
    beh b = spust("7 0", s_funkci("x"));
    EXPECT_EQ(b.chyby, "graf zatim neni z ceho sestavit: nejprve spocitejte integral nebo koren (volby 1-6, 8-16)\n");
}

}  // namespace
