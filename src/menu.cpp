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
constexpr std::string_view text_bez_korene =
    "na intervalu nebyl nalezen koren: funkce zde nemeni znamenko (nebo cisla pretekla)";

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

bool hledani_korene(konzole& k, program& problem, int volba) {
    k.vystup << hlavicky[volba] << std::endl;
    std::optional<interval> meze = nacti_interval(k, text_x1, text_x2);
    if (!meze) return false;
    problem.zadej(meze->a, meze->b, volba);
    double x = problem.program_intervalu(k.vystup, k.chyby);
    if (problem.je_koren(x)) {
        k.vystup << (volba == 6 ? text_koren_6 : text_koren) << cislo_g(x) << std::endl;
    } else {
        k.vystup << text_bez_korene << std::endl;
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

void menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby) {
    konzole k{vstup, vystup, chyby};
    // Every task sets the fields it uses; the braces only keep a fresh record tidy.
    program problem{};
    int volba;
    do {
        vystup << text_menu << std::flush;
        volba = nacti_volbu(vstup);
        if (volba != 0 && !spust_ulohu(k, problem, volba)) volba = 0;
    } while (volba != 0);
}
