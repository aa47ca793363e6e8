// What the iterative root methods (regula falsi, secants, Newton) share: the record of
// their steps, the reasons they stop, the stopping rules as small functions, and the
// sentences that say why a run stopped and what is known of the root.
#pragma once

#include <string_view>
#include <vector>

#include "metoda.hpp"

// The most steps an iterative method takes.
constexpr int nejvic_kroku_iterace = 100;

enum class konec_iterace {
    koren,                 // |f(x_k)| <= presnost
    maly_krok,             // |x_k - x_{k-1}| <= sirka
    nulova_derivace,       // f'(x_k) is 0 or not finite: the tangent has no zero
    vodorovna_secna,       // f(x_k) = f(x_{k-1}): the secant has no zero
    mimo_definici,         // f(x_k) is no number: x_k left the function's domain
    diverguje,             // the iterates grow without bound
    cyklus,                // x_k returned to an earlier iterate
    uvaznuti,              // regula falsi keeps one end and closes in slower than halving
    nelze_zpresnit,        // x_k can no longer move: the doubles around the root are reached
    nejvic_kroku,          // nejvic_kroku_iterace steps and none of the above
    stejne_znamenko,       // a bracket whose ends' values agree in sign
    koren_v_krajnim_bode,  // a starting point is an exact root
};

struct krok_iterace {
    double x, fx;
    double dfx;  // f'(x) for Newton's method, nan for the others
};

struct vysledek_iterace {
    double x = 0, fx = 0;  // the last iterate and f there
    konec_iterace konec = konec_iterace::koren;
    std::vector<krok_iterace> kroky;  // the iterates x_1 .. x_k, starting points not
    krok_iterace start{0, 0, 0};      // the (last) starting point, with f'(x_0) for Newton
    long long vycisleni_f = 0;        // evaluations of f
    long long vycisleni_df = 0;       // evaluations of f' (together with f)
    // A bracket where f changes sign, when one is known.
    bool ma_interval = false;
    double od = 0, po = 0;
    int delka_cyklu = 0;      // for cyklus: x_k equals x_{k - delka_cyklu}
    int drzeno_kroku = 0;     // for uvaznuti: how many steps the end was kept
    double drzeny_konec = 0;  // and which end
};

struct pravidla_zastaveni {
    double presnost;  // on |f(x_k)|
    double sirka;     // on |x_k - x_{k-1}|; 0: not used
    int nejvic_kroku = nejvic_kroku_iterace;
};

// The stopping rules, each on its own.
bool v_presnosti(double fx, double presnost);
bool maly_krok(double x, double predchozi, double sirka);
// The iterates have grown far beyond where they started: beyond 1e12 times the
// starting points' size.
bool diverguje(double x, double meritko);
// How many steps back x_k equals an earlier iterate or the starting point before x_1
// (0: none). Consecutive iterates do not count: a step of 0 is a halt, not a cycle.
int delka_cyklu(const std::vector<krok_iterace>& kroky, double start);
// True when the points of a cycle lie within a few doubles of each other: rounding
// around a root, not the method's cycle.
bool cyklus_v_zaokrouhleni(const std::vector<krok_iterace>& kroky, int delka);

// Sets ma_interval, od and po when f changes sign between two of the points.
void najdi_interval(vysledek_iterace& v, double x1, double f1, double x2, double f2);

// The run's status id for the record.
std::string_view id_stavu(konec_iterace konec);

// A menu row's result of an iterative method: the value, or the sentence of why
// there is none, and on standard error what is known of the root.
vysledek_metody vysledek_behu(const vysledek_iterace& v, const zadani_metody& z);

// The observed order of convergence from the last steps, log|d_k+1 / d_k| /
// log|d_k / d_k-1| with d the steps between iterates; nan when the steps do not show it.
double rad_konvergence(const std::vector<double>& x);
