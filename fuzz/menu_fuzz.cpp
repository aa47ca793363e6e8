// libFuzzer target: arbitrary bytes as the whole console input of the menu loop, in a
// scratch working directory with both templates present.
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

#include "menu.hpp"

namespace {

namespace fs = std::filesystem;

// The program's files go here; libFuzzer's own paths stay relative to where it started.
fs::path pracovni_slozka;

const std::string hlavicka = "<html><script>var d = [";
const std::string paticka = "];</script></html>\n";
const std::string radek_hlavicky = "\n['osa x',  'hodnota']\n\n";

std::string precti(const char* jmeno) {
    std::ifstream soubor(jmeno, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(soubor), {});
}

void zapis(const char* jmeno, const std::string& obsah) {
    std::ofstream(jmeno, std::ios::binary) << obsah;
}

// A number as the step rows write it: fixed with 6 decimals, or inf and nan.
std::size_t cislo(std::string_view s, std::size_t i) {
    if (i < s.size() && s[i] == '-') ++i;
    for (std::string_view jine : {"inf", "nan"})
        if (s.substr(i, jine.size()) == jine) return i + jine.size();
    std::size_t zacatek = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == zacatek || i >= s.size() || s[i] != '.') return std::string_view::npos;
    for (int d = 0; d < 6; ++d)
        if (++i >= s.size() || s[i] < '0' || s[i] > '9') return std::string_view::npos;
    return i + 1;
}

// Nothing but whole rows ",[x ,y\n]".
bool jen_radky_kroku(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.substr(i, 2) != ",[") return false;
        i = cislo(s, i + 2);
        if (i == std::string_view::npos || s.substr(i, 2) != " ,") return false;
        i = cislo(s, i + 2);
        if (i == std::string_view::npos || s.substr(i, 2) != "\n]") return false;
        i += 2;
    }
    return true;
}

void selhani(const char* proc) {
    std::fprintf(stderr, "invariant broken: %s\n", proc);
    std::abort();
}

void zkontroluj_relaci(const std::uint8_t* data, std::size_t size) {
    std::error_code chyba;
    fs::remove("pomoc.txt", chyba);
    fs::remove("graf.html", chyba);

    std::istringstream vstup(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream vystup, chyby;
    menu(vstup, vystup, chyby);

    // Every token runs at most one task, and the longest task (a search of 10000
    // halvings) writes well under a megabyte.
    if (vystup.str().size() > (size + 1) * (1u << 20)) selhani("output not bounded by input");
    if (chyby.str().size() > (size + 1) * 200) selhani("messages not bounded by input");
    if (!jen_radky_kroku(precti("pomoc.txt"))) selhani("pomoc.txt holds more than step rows");

    if (fs::exists("graf.html")) {
        std::string graf = precti("graf.html");
        std::string pred = hlavicka + radek_hlavicky;
        if (graf.size() < pred.size() + paticka.size() || graf.compare(0, pred.size(), pred) != 0 ||
            graf.compare(graf.size() - paticka.size(), paticka.size(), paticka) != 0 ||
            !jen_radky_kroku(std::string_view(graf).substr(pred.size(), graf.size() - pred.size() - paticka.size())))
            selhani("graf.html is not the join of its pieces");
    }
    if (fs::exists("graf.html.tmp")) selhani("a half-written page was left behind");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fs::path kde = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string vzor = (kde / "numerika-fuzz-XXXXXX").string();
    if (!mkdtemp(vzor.data())) std::abort();
    pracovni_slozka = vzor;
    zapis((pracovni_slozka / "px1.html").c_str(), hlavicka);
    zapis((pracovni_slozka / "px2.html").c_str(), paticka);
    std::atexit([] {
        std::error_code chyba;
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
