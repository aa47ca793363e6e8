// libFuzzer target: arbitrary bytes as the whole console input of the menu loop, in a
// scratch working directory. The first byte picks what the folder holds: both
// templates, none, one, a folder or a FIFO in a file's place, a step file with a bad
// row, or a folder that cannot be written.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "kroky.hpp"
#include "menu.hpp"
#include "sablony.hpp"

namespace {

namespace fs = std::filesystem;

// The program's files go here; libFuzzer's own paths stay relative to where it started.
fs::path pracovni_slozka;

const std::string hlavicka = "<html><script>var d = [";
const std::string paticka = "];</script></html>\n";

bool obycejny(const char* jmeno) {
    std::error_code chyba;
    return fs::is_regular_file(fs::symlink_status(jmeno, chyba));
}

// Only plain files: a FIFO would hold the fuzzer.
std::string precti(const char* jmeno) {
    if (!obycejny(jmeno)) return "";
    std::ifstream soubor(jmeno, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(soubor), {});
}

void zapis(const char* jmeno, const std::string& obsah) {
    std::ofstream(jmeno, std::ios::binary) << obsah;
}

// Whole rows exactly as the program writes them: no carriage return, nothing after
// the last bracket.
bool jen_radky_kroku(std::string_view s) {
    return jsou_radky_kroku(s) && s.find('\r') == std::string_view::npos && (s.empty() || s.back() == ']');
}

void selhani(const char* proc) {
    std::fprintf(stderr, "invariant broken: %s\n", proc);
    std::abort();
}

enum stav_slozky {
    obe_sablony,
    bez_sablon,
    jen_hlavicka,
    hlavicka_je_slozka,
    kroky_jsou_fifo,
    paticka_je_fifo,
    spatny_radek_kroku,
    slozka_jen_pro_cteni,
    pocet_stavu,
};

void priprav_slozku(stav_slozky stav) {
    std::error_code chyba;
    fs::permissions(".", fs::perms::owner_all, fs::perm_options::add, chyba);
    for (const fs::directory_entry& e : fs::directory_iterator("."))
        fs::remove_all(e.path(), chyba);
    if (stav != bez_sablon) zapis("px1.html", hlavicka);
    if (stav != bez_sablon && stav != jen_hlavicka) zapis("px2.html", paticka);
    if (stav == hlavicka_je_slozka) {
        fs::remove("px1.html", chyba);
        fs::create_directory("px1.html", chyba);
    }
    if (stav == kroky_jsou_fifo) mkfifo("pomoc.txt", 0644);
    if (stav == paticka_je_fifo) {
        fs::remove("px2.html", chyba);
        mkfifo("px2.html", 0644);
    }
    if (stav == spatny_radek_kroku) zapis("pomoc.txt", ",[1.000000 ,2.000000\n]</script>");
    if (stav == slozka_jen_pro_cteni) fs::permissions(".", fs::perms(0555), chyba);
}

void zkontroluj_relaci(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const auto stav = static_cast<stav_slozky>(data[0] % pocet_stavu);
    priprav_slozku(stav);
    const std::string puvodni_kroky = precti("pomoc.txt");

    std::istringstream vstup(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::ostringstream vystup, chyby;
    menu(vstup, vystup, chyby);

    // Every token runs at most one task, and the longest task (a search of 10000
    // halvings) writes well under a megabyte.
    if (vystup.str().size() > (size + 1) * (1u << 20)) selhani("output not bounded by input");
    if (chyby.str().size() > (size + 1) * 200) selhani("messages not bounded by input");
    std::string kroky = precti("pomoc.txt");
    if (kroky != puvodni_kroky && !jen_radky_kroku(kroky)) selhani("pomoc.txt holds more than step rows");
    if (stav == kroky_jsou_fifo && !fs::is_fifo(fs::symlink_status("pomoc.txt")))
        selhani("a FIFO was replaced");

    // A page is only ever the join of the pieces there are: the user's templates, or
    // without any the built-in pair.
    if (obycejny("graf.html")) {
        if (stav == hlavicka_je_slozka || stav == paticka_je_fifo || stav == jen_hlavicka)
            selhani("a page was made from a piece that is not a file");
        std::string graf = precti("graf.html");
        // The built-in tail carries the run's record in place of its null: a JSON object
        // on one line, which the rest of the page must not depend on.
        if (stav == bez_sablon) {
            const std::string zacatek = "<script type=\"application/json\" id=\"zaznam\">";
            std::size_t od = graf.rfind(zacatek);
            if (od != std::string::npos) {
                od += zacatek.size();
                std::size_t po = graf.find("</script>", od);
                std::string zaznam = graf.substr(od, po - od);
                if (zaznam != "null" && (zaznam.rfind("{\"metoda\":", 0) != 0 || zaznam.find('<') != std::string::npos ||
                                         zaznam.find('\n') != std::string::npos))
                    selhani("the page's record is no JSON object of one line");
                graf.replace(od, po - od, "null");
            }
        }
        std::string pred = (stav == bez_sablon ? std::string(vychozi_hlavicka) : hlavicka) + radek_hlavicky();
        std::string za = stav == bez_sablon ? std::string(vychozi_paticka) : paticka;
        if (graf.size() < pred.size() + za.size() || graf.compare(0, pred.size(), pred) != 0 ||
            graf.compare(graf.size() - za.size(), za.size(), za) != 0 ||
            !jen_radky_kroku(std::string_view(graf).substr(pred.size(), graf.size() - pred.size() - za.size())))
            selhani("graf.html is not the join of its pieces");
    }
    for (const fs::directory_entry& e : fs::directory_iterator("."))
        if (e.path().extension() == ".tmp") selhani("a temporary file was left behind");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fs::path kde = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string vzor = (kde / "numerika-fuzz-XXXXXX").string();
    if (!mkdtemp(vzor.data())) std::abort();
    pracovni_slozka = vzor;
    std::atexit([] {
        std::error_code chyba;
        fs::permissions(pracovni_slozka, fs::perms::owner_all, fs::perm_options::add, chyba);
        fs::remove_all(pracovni_slozka, chyba);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::path puvodni = fs::current_path();
    fs::current_path(pracovni_slozka);
    zkontroluj_relaci(data, size);
    fs::current_path(puvodni);
    return 0;
}
