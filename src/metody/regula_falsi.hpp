// Regula falsi: the chord of the bracket's ends cuts the x axis at the next iterate,
// which replaces the end of the same sign. It prints nothing: each step goes to a sink.
#pragma once

#include "iterace.hpp"

extern const metoda metoda_regula_falsi;

// How many steps one end may stay while the steps shrink slower than halving's,
// before the run is called stalled.
constexpr int drzeni_pri_uvaznuti = 10;

// From the bracket <a; b>; a step per iterate: x_k and |f(x_k)|.
vysledek_iterace regula_falsi(const funkce_x& f, double a, double b, const pravidla_zastaveni& p, const krok_metody& krok);
