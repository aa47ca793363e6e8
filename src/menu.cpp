// The menu loop: shows the menu, reads a choice, runs its task, until the user ends.
#include "menu.hpp"

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "katalog.hpp"
#include "konzole.hpp"
#include "program.hpp"

namespace {

constexpr std::string_view text_dolni_mez = "vloz dolni mez a : ";
constexpr std::string_view text_horni_mez = "vloz horni b : ";
constexpr std::string_view text_integral = "integral je: ";
constexpr std::string_view text_x1 = "vloz x1: \n";
constexpr std::string_view text_x2 = "vloz x2: \n";
constexpr std::string_view text_stejne_znamenko =
    "na intervalu nebyl nalezen koren: funkce ma v obou krajnich bodech stejne znamenko, "
    "pulenim se ke koreni nelze priblizit (uvnitr ale koren byt muze)";
constexpr std::string_view text_mimo_rozsah =
    "na intervalu nebyl nalezen koren: cisla prekrocila rozsah typu double";
constexpr std::string_view text_koren_v_krajnim_bode_pred =
    "pulenim nebyl nalezen koren, ale krajni bod x = ";
constexpr std::string_view text_koren_v_krajnim_bode_za = " je koren";

struct konzole {
    std::istream& vstup;
    std::ostream& vystup;
    std::ostream& chyby;
};

struct interval {
    double a;
    double b;
};

// Both end points, or nothing when the input ended.
std::optional<interval> nacti_interval(konzole& k, std::string_view vyzva_a,
                                       std::string_view vyzva_b) {
    std::optional<double> a = nacti_mez(k.vstup, k.vystup, k.chyby, vyzva_a);
    if (!a) return std::nullopt;
    std::optional<double> b = nacti_mez(k.vstup, k.vystup, k.chyby, vyzva_b);
    if (!b) return std::nullopt;
    return interval{*a, *b};
}

bool integrace(konzole& k, program& problem, const funkce_katalogu& funkce) {
    k.vystup << nadpis(funkce) << std::endl;
    std::optional<interval> meze = nacti_interval(k, text_dolni_mez, text_horni_mez);
    if (!meze) return false;
    problem.zadej(meze->a, meze->b, funkce.volba);
    vysledek_integrace v = problem.integrace_s(k.chyby);
    k.vystup << text_integral << cislo_g(v.integral) << '\n' << std::endl;
    return true;
}

void vysledek_korene(konzole& k, const funkce_katalogu& funkce, const vysledek_puleni& v) {
    switch (v.konec) {
    case konec_puleni::koren:
        k.vystup << funkce.popisek << cislo_g(v.x) << std::endl;
        break;
    case konec_puleni::koren_v_krajnim_bode:
        k.vystup << text_koren_v_krajnim_bode_pred << cislo_g(v.krajni_bod) << text_koren_v_krajnim_bode_za
                 << std::endl;
        break;
    case konec_puleni::stejne_znamenko:
        k.vystup << text_stejne_znamenko << std::endl;
        break;
    case konec_puleni::mimo_rozsah:
        k.vystup << text_mimo_rozsah << std::endl;
        break;
    }
}

bool hledani_korene(konzole& k, program& problem, const funkce_katalogu& funkce) {
    // The heading is followed by an empty line.
    k.vystup << nadpis(funkce) << '\n' << std::endl;
    std::optional<interval> meze = nacti_interval(k, text_x1, text_x2);
    if (!meze) return false;
    problem.zadej(meze->a, meze->b, funkce.volba);
    vysledek_korene(k, funkce, problem.program_intervalu(k.vystup, k.chyby));
    return true;
}

// False when the input ended inside the task.
bool spust_ulohu(konzole& k, program& problem, int volba) {
    if (const funkce_katalogu* funkce = funkce_volby(volba)) {
        return funkce->druh == druh_ulohy::integrace ? integrace(k, problem, *funkce)
                                                     : hledani_korene(k, problem, *funkce);
    }
    if (volba == 7) problem.sestava(k.chyby);
    return true;
}

}  // namespace

konec_menu menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby) {
    konzole k{vstup, vystup, chyby};
    // Every task sets the fields it uses; the braces only keep a fresh record tidy.
    program problem{};
    for (;;) {
        vystup << text_menu() << std::flush;
        std::optional<int> volba = nacti_volbu(vstup, chyby);
        if (!volba) return konec_menu::konec_vstupu;
        if (*volba == 0) return konec_menu::volba_konec;
        if (!spust_ulohu(k, problem, *volba)) return konec_menu::konec_vstupu;
    }
}
