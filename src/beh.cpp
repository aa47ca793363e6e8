// One run of the program, the same for every entry.
#include "beh.hpp"

#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

#include "menu.hpp"
#include "platforma.hpp"
#include "texty_jazyka.hpp"
#include "volby.hpp"

int beh(int argc, char** argv, const konzole_behu& k) {
    int navrat;
    std::optional<nastaveni_menu> nastaveni = proved_volby(argc, argv, k.vystup, k.chyby, navrat);
    // Help and version were written: whether all of it arrived decides the status.
    if (!nastaveni) return navrat == 0 ? stav_vystupu(k.vystup, k.chyby) : navrat;
    nastaveni->terminal = k.terminal;
    nastaveni->chyby_terminal = k.chyby_terminal;
    nastaveni->po_vypoctu = k.po_vypoctu;
    konec_menu konec = menu(k.vstup, k.vystup, k.chyby, *nastaveni);
    if (konec == konec_menu::volba_konec) pauza(k.vstup, k.vystup, k.terminal);
    return stav_vystupu(k.vystup, k.chyby);
}

void pauza(std::istream& vstup, std::ostream& vystup, bool terminal) {
    vystup.flush();
    if (platforma::pauza_systemu(vystup)) return;
    // Without a system pause: ask for Enter, but only of a person at a terminal, so
    // that scripted runs end at once.
    if (!terminal) return;
    vystup << texty::pauza.jedno << std::endl;
    vstup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

int stav_vystupu(std::ostream& vystup, std::ostream& chyby) {
    if (vystup.flush()) return 0;
    chyby << texty::vystup_neni_cely.jedno << std::endl;
    return 1;
}
