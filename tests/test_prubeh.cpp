// A long computation's estimate and progress line on standard error, driven by a
// clock of the test's own: what is told before the work, how often the line changes,
// that it is cleared, and that a unit of work costs a compare until the clock is due.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "po_radcich.hpp"
#include "prubeh.hpp"

namespace {

// A clock the test moves; it counts how often it is read.
struct hodiny_testu {
    double ted = 100;
    int precteno = 0;
    prubeh::hodiny hodiny() {
        return [this] {
            ++precteno;
            return ted;
        };
    }
};

struct pripad_odhadu {
    const char* nazev;
    std::uint64_t celkem;
    double cena;
    prubeh::prace co;
    std::string zprava;  // the whole of standard error before the work
};

const pripad_odhadu odhady[] = {
    {"short work says nothing", 100, 1e-6, prubeh::prace::dilky, ""},
    {"3 s exactly says nothing", 1000, 3e-3, prubeh::prace::dilky, ""},
    {"panels in seconds", 1000000, 12e-6, prubeh::prace::dilky,
     "vypocet potrva asi 12 s (1000000 dilku); prerusite ho klavesami Ctrl+C\n"},
    {"seconds rounded up", 1000, 3.2e-3, prubeh::prace::dilky,
     "vypocet potrva asi 4 s (1000 dilku); prerusite ho klavesami Ctrl+C\n"},
    {"panels in minutes", 1000, 0.6, prubeh::prace::dilky,
     "vypocet potrva asi 10 min (1000 dilku); prerusite ho klavesami Ctrl+C\n"},
    // The chain x^x^...^x: 9.3 s per 1000 panels.
    {"panels in hours", 1000000, 9.3e-3, prubeh::prace::dilky,
     "vypocet potrva asi 2.6 h (1000000 dilku); prerusite ho klavesami Ctrl+C\n"},
    {"one panel", 1, 5, prubeh::prace::dilky, "vypocet potrva asi 5 s (1 dilek); prerusite ho klavesami Ctrl+C\n"},
    {"three panels", 3, 2, prubeh::prace::dilky, "vypocet potrva asi 6 s (3 dilky); prerusite ho klavesami Ctrl+C\n"},
    {"halving steps", 10000, 4.7e-3, prubeh::prace::kroky,
     "vypocet muze trvat az 47 s (nejvyse 10000 kroku); prerusite ho klavesami Ctrl+C\n"},
    {"two halving steps", 2, 4, prubeh::prace::kroky,
     "vypocet muze trvat az 8 s (nejvyse 2 kroky); prerusite ho klavesami Ctrl+C\n"},
};

TEST(prubeh, odhad_pred_praci) {
    for (const pripad_odhadu& c : odhady) {
        for (bool terminal : {false, true}) {
            std::ostringstream chyby;
            hodiny_testu h;
            {
                prubeh p(chyby, terminal, c.celkem, c.cena, c.co, h.hodiny());
                EXPECT_EQ(chyby.str(), c.zprava) << c.nazev << (terminal ? " at a terminal" : "");
            }
            // Work that took no time shows no progress line.
            EXPECT_EQ(chyby.str(), c.zprava) << c.nazev;
        }
    }
}

// The work's units at a steady pace of the clock: where the progress line is shown.
struct beh_prace {
    std::string chyby;  // what standard error got, the estimate included
    int precteno;       // clock reads
};

beh_prace pracuj(bool terminal, std::uint64_t celkem, double cena, double skutecna_cena) {
    std::ostringstream chyby;
    hodiny_testu h;
    {
        prubeh p(chyby, terminal, celkem, cena, prubeh::prace::dilky, h.hodiny());
        for (std::uint64_t i = 0; i < celkem; ++i) {
            h.ted += skutecna_cena;
            p.tik();
        }
    }
    return {chyby.str(), h.precteno};
}

TEST(prubeh, radek_progresu_na_terminalu) {
    // 10 s of work in 1000000 units, the estimate right.
    beh_prace b = pracuj(true, 1000000, 1e-5, 1e-5);
    const std::string odhad = "vypocet potrva asi 10 s (1000000 dilku); prerusite ho klavesami Ctrl+C\n";
    ASSERT_EQ(b.chyby.rfind(odhad, 0), 0u);
    std::string radky = b.chyby.substr(odhad.size());
    // Lines rewritten in place, none ended: every one ends with a carriage return.
    EXPECT_EQ(radky.find('\n'), std::string::npos);
    ASSERT_FALSE(radky.empty());
    EXPECT_EQ(radky.back(), '\r');
    std::vector<std::string> vypsane;
    for (std::size_t od = 0, cr; (cr = radky.find('\r', od)) != std::string::npos; od = cr + 1)
        vypsane.push_back(radky.substr(od, cr - od));
    // From 1 s on, at most four a second: 9 s of lines, the last one the clearing.
    EXPECT_GE(vypsane.size(), 30u);
    EXPECT_LE(vypsane.size(), 38u);
    EXPECT_EQ(vypsane.front(), "vypocet: hotovo 10 %");
    // Rising, the last within the last quarter second of the work.
    int predtim = -1;
    for (std::size_t i = 0; i + 1 < vypsane.size(); ++i) {
        int procent = std::stoi(vypsane[i].substr(16));
        EXPECT_GT(procent, predtim) << vypsane[i];
        predtim = procent;
    }
    EXPECT_GE(predtim, 97);
    EXPECT_EQ(vypsane.back(), std::string(20, ' '));
    // A look at the clock about twenty times a second, not once a unit.
    EXPECT_LE(b.precteno, 10 * 20 + 5);
}

TEST(prubeh, zadny_radek_mimo_terminal) {
    beh_prace b = pracuj(false, 1000000, 1e-5, 1e-5);
    EXPECT_EQ(b.chyby, "vypocet potrva asi 10 s (1000000 dilku); prerusite ho klavesami Ctrl+C\n");
    EXPECT_EQ(b.precteno, 0);
}

// An estimate far too low or far too high: the pace of looking follows the work.
TEST(prubeh, odhad_vedle) {
    // Estimated 1 s, took 20 s: no estimate told, but the line shows from 1 s on.
    beh_prace pomala = pracuj(true, 100000, 1e-5, 2e-4);
    EXPECT_EQ(pomala.chyby.find("vypocet potrva"), std::string::npos);
    EXPECT_NE(pomala.chyby.find("vypocet: hotovo 5 %\r"), std::string::npos);
    EXPECT_LE(pomala.precteno, 20 * 20 + 30);
    // Estimated 100 s, took 0.5 s: no line at all.
    beh_prace rychla = pracuj(true, 100000, 1e-3, 5e-6);
    EXPECT_EQ(rychla.chyby, "vypocet potrva asi 100 s (100000 dilku); prerusite ho klavesami Ctrl+C\n");
    EXPECT_LE(rychla.precteno, 30);
}

// Cleared before the result is written, and never shown again after.
TEST(prubeh, skonci_smaze_radek) {
    std::ostringstream chyby;
    hodiny_testu h;
    prubeh p(chyby, true, 100, 0.1, prubeh::prace::dilky, h.hodiny());
    for (int i = 0; i < 50; ++i) {
        h.ted += 0.1;
        p.tik();
    }
    p.skonci();
    const std::string po_skonceni = chyby.str();
    ASSERT_GE(po_skonceni.size(), 21u);
    EXPECT_EQ(po_skonceni.substr(po_skonceni.size() - 21), std::string(20, ' ') + "\r");
    for (int i = 0; i < 50; ++i) {
        h.ted += 0.1;
        p.tik();
    }
    EXPECT_EQ(chyby.str(), po_skonceni);
}

// The cost of a unit, timed on the unit: five rounds of a fifth of a millisecond, or
// of 200 units of no time at all; a dear unit once.
TEST(prubeh, zmer_cenu) {
    hodiny_testu h;
    int jednotek = 0;
    double cena = prubeh::zmer_cenu([&] { ++jednotek; h.ted += 1e-4; }, h.hodiny());
    EXPECT_EQ(jednotek, 15);  // batches of 1 and 2 in each of five rounds
    EXPECT_NEAR(cena, 1e-4, 1e-12);
    jednotek = 0;
    EXPECT_EQ(prubeh::zmer_cenu([&] { ++jednotek; }, h.hodiny()), 0.0);
    EXPECT_EQ(jednotek, 1000);
    jednotek = 0;
    EXPECT_GT(prubeh::zmer_cenu([&] { ++jednotek; h.ted += 5; }, h.hodiny()), 4.9);
    EXPECT_EQ(jednotek, 1);
    // Reading the clock is not the unit's cost: a few reads for a round of 200 units.
    h.precteno = 0;
    prubeh::zmer_cenu([] {}, h.hodiny());
    EXPECT_LE(h.precteno, 6 * 9);
}

// A pause of the whole process while a unit is timed (another process ran) is not the
// unit's cost: a cheap search must not announce seconds on a busy machine.
TEST(prubeh, zmer_cenu_prezije_pauzu) {
    hodiny_testu h;
    for (int pauza_v_jednotce : {1, 150, 400, 999}) {
        int jednotek = 0;
        const double cena = prubeh::zmer_cenu(
            [&] {
                h.ted += 1e-8;
                if (++jednotek == pauza_v_jednotce) h.ted += 3e-3;
            },
            h.hodiny());
        EXPECT_NEAR(cena, 1e-8, 1e-12) << "paused in unit " << pauza_v_jednotce;
        EXPECT_EQ(prubeh::veta_odhadu(1075, 1075 * 2 * cena, prubeh::prace::kroky), "") << pauza_v_jednotce;
    }
}

// Through the console's line buffer the rewritten line reaches the terminal at once,
// not only with the next line's end.
TEST(prubeh, radek_projde_po_radcich) {
    std::ostringstream terminal;
    po_radcich radky(terminal.rdbuf());
    std::ostream chyby(&radky);
    hodiny_testu h;
    prubeh p(chyby, true, 100, 0.1, prubeh::prace::dilky, h.hodiny());
    for (int i = 0; i < 20; ++i) {
        h.ted += 0.1;
        p.tik();
    }
    EXPECT_NE(terminal.str().find("vypocet: hotovo 11 %\r"), std::string::npos) << terminal.str();
}

}  // namespace
