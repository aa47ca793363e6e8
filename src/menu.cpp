// The menu loop: shows the menu, reads a choice, runs its task, until the user ends.
#include "menu.hpp"

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "konzole.hpp"
#include "program.hpp"

namespace {

constexpr std::string_view text_menu =
    "\n\n***************************\n"
    "MENU :\n"
    "*************************** \n\n"
    "1-Simpsonova metoda: y=sin (x)*(2+x)\n"
    "2-Simpsonova metoda: p(x)=3*x^2+2*x-2\n"
    "3-Simpsonova metoda: p(x)=2*x^3-2*x\n\n"
    "4-metoda puleni intervalu: x*7+3\n"
    "5-metoda puleni intervalu: x^2-(4*x)+3\n"
    "6-metoda puleni intervalu: x^3-(2*x^2)+3\n\n"
    "7-sestava:\n\n"
    "0-konec programu:\n\n\n";

// Indexed by the choice, which is also the function selector.
constexpr std::string_view hlavicky[] = {
    "",
    "periodicka funkce y=sin (x)*(2+x)",
    "polynom 2 stupne p(x)=3*x^2+2*x-2",
    "polynom 3 stupne p(x)=2*x^3-2*x",
    "metoda puleni intervalu: x*7+3\n",
    "metoda puleni intervalu: x^2-(4*x)+3\n",
    "metoda puleni intervalu: x^3-(2*x^2)+3\n",
};

constexpr std::string_view text_dolni_mez = "vloz dolni mez a : ";
constexpr std::string_view text_horni_mez = "vloz horni b : ";
constexpr std::string_view text_integral = "integral je: ";
constexpr std::string_view text_x1 = "vloz x1: \n";
constexpr std::string_view text_x2 = "vloz x2: \n";
constexpr std::string_view text_koren = "metoda puleni intervalu--> x = ";
constexpr std::string_view text_koren_6 = "metoda program intervalu--> x = ";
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

bool integrace(konzole& k, program& problem, int volba) {
    k.vystup << hlavicky[volba] << std::endl;
    std::optional<interval> meze = nacti_interval(k, text_dolni_mez, text_horni_mez);
    if (!meze) return false;
    problem.zadej(meze->a, meze->b, volba);
    double integral = problem.integrace_s(k.chyby);
    k.vystup << text_integral << cislo_g(integral) << '\n' << std::endl;
    return true;
}

// Why a search ended without a root, from the function's values at the end points
// as typed. An exact root at an end point fires no rule of the halving, which can
// then stop short of it. With a strict change of sign the halving keeps a root
// between its end points down to neighbouring doubles, so it fails only on a value
// that is not a number: for these polynomials, infinity minus infinity.
void bez_korene(konzole& k, const program& problem, interval meze) {
    double fa = problem.fx(meze.a);
    double fb = problem.fx(meze.b);
    if (fa == 0 || fb == 0) {
        k.vystup << text_koren_v_krajnim_bode_pred << cislo_g(fa == 0 ? meze.a : meze.b)
                 << text_koren_v_krajnim_bode_za << std::endl;
    } else if ((fa > 0 && fb > 0) || (fa < 0 && fb < 0)) {
        k.vystup << text_stejne_znamenko << std::endl;
    } else {
        k.vystup << text_mimo_rozsah << std::endl;
    }
}

bool hledani_korene(konzole& k, program& problem, int volba) {
    k.vystup << hlavicky[volba] << std::endl;
    std::optional<interval> meze = nacti_interval(k, text_x1, text_x2);
    if (!meze) return false;
    problem.zadej(meze->a, meze->b, volba);
    double x = problem.program_intervalu(k.vystup, k.chyby);
    if (problem.je_koren(x)) {
        k.vystup << (volba == 6 ? text_koren_6 : text_koren) << cislo_g(x) << std::endl;
    } else {
        bez_korene(k, problem, *meze);
    }
    return true;
}

// False when the input ended inside the task.
bool spust_ulohu(konzole& k, program& problem, int volba) {
    if (volba >= 1 && volba <= 3) return integrace(k, problem, volba);
    if (volba >= 4 && volba <= 6) return hledani_korene(k, problem, volba);
    if (volba == 7) problem.sestava(k.chyby);
    return true;
}

}  // namespace

konec_menu menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby) {
    konzole k{vstup, vystup, chyby};
    // Every task sets the fields it uses; the braces only keep a fresh record tidy.
    program problem{};
    for (;;) {
        vystup << text_menu << std::flush;
        std::optional<int> volba = nacti_volbu(vstup, chyby);
        if (!volba) return konec_menu::konec_vstupu;
        if (*volba == 0) return konec_menu::volba_konec;
        if (!spust_ulohu(k, problem, *volba)) return konec_menu::konec_vstupu;
    }
}
