// Newton's method: the tangent at the last iterate cuts the x axis at the next, with
// the derivative of the function itself, not a difference quotient. It prints
// nothing: each step goes to a sink.
#pragma once

#include "derivace.hpp"
#include "iterace.hpp"

extern const metoda metoda_newton;

// From x0; a step per iterate: x_k and |f(x_k)|. Each step evaluates f and f' once.
vysledek_iterace newton(const funkce_s_derivaci& f, double x0, const pravidla_zastaveni& p, const krok_metody& krok);
