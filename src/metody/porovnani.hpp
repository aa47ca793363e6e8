// The comparisons of the course's methods: every integration rule on N, 2N, 4N and 8N
// panels with its observed order, and every root method from one bracket with its
// steps, evaluations and observed order of convergence.
#pragma once

#include <string_view>
#include <vector>

#include "metoda.hpp"

extern const metoda metoda_porovnani_integrace;
extern const metoda metoda_porovnani_korene;

struct radek_porovnani_integrace {
    std::string_view metoda;  // the rule's method id
    int rad;                  // the order its error term has
    double hodnoty[4];        // on N, 2N, 4N and 8N panels
    long long vycisleni[4];   // the evaluations of f each needs
    double velikost[4];       // the sums of the terms' magnitudes, for the rounding
};

// The observed order log2(|I_N - I_2N| / |I_2N - I_4N|) of three results on N, 2N and
// 4N panels; nan when the differences are within the rounding of the results.
double pozorovany_rad(double i_n, double i_2n, double i_4n, double zaokrouhleni);

std::vector<radek_porovnani_integrace> porovnej_integraci(const funkce_x& f, double a, double b, int panelu,
                                                          const krok_metody& krok);

struct radek_porovnani_korene {
    std::string_view metoda;
    std::string_view stav;       // the run's status id
    bool koren;                  // the run ended at a root
    double x, fx;
    long long kroku, vycisleni_f, vycisleni_df;
    double rad;                  // observed order of convergence, nan when not shown
    std::vector<double> iterace;  // x_1 .. x_k
};

// Halving, regula falsi and secants from the bracket's ends, Newton from its midpoint
// (when f has a derivative the program can compute).
std::vector<radek_porovnani_korene> porovnej_koreny(const funkce_x& f, double a, double b, const zadani_metody& z,
                                                    const krok_metody& krok);
