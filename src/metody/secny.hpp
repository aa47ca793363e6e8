// The secant method: the line through the last two iterates cuts the x axis at the
// next. It prints nothing: each step goes to a sink.
#pragma once

#include "iterace.hpp"

extern const metoda metoda_secny;

// From x0 and x1; a step per iterate: x_k and |f(x_k)|.
vysledek_iterace secny(const funkce_x& f, double x0, double x1, const pravidla_zastaveni& p, const krok_metody& krok);
