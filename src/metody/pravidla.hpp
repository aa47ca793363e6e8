// The trapezoid and midpoint rules: composite rules of order 2 on panels of one
// subinterval each (Simpson's panel holds two), and how far their results may be
// trusted. They print nothing: each step goes to a sink.
#pragma once

#include "metoda.hpp"
#include "simpson.hpp"

extern const metoda metoda_lichobezniky;
extern const metoda metoda_obdelniky;

struct vysledek_pravidla {
    double integral;
    double konec;           // the last panel's end: b
    double velikost;        // the sum of the magnitudes of the terms added up
    long long vycisleni;    // evaluations of f
};

// The end of a panel that starts at a: one width further, but never past b, and b
// itself for the last panel, so that no node lies outside the interval.
inline double konec_dilku(double a, double h, double b, bool posledni) {
    const double x = a + h;
    if (posledni || (h > 0 && x > b) || (h < 0 && x < b)) return b;
    return x;
}

using pravidlo = vysledek_pravidla (*)(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok);

// A step per panel: the panel's end and f at its start (trapezoids), or at its
// midpoint (rectangles): the sample the panel's area is built on.
vysledek_pravidla lichobezniky(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok);
vysledek_pravidla obdelniky(const funkce_x& f, double a, double b, int panelu, const krok_metody& krok);

// How far a rule's result v on panelu panels may be from the exact integral: from the
// same rule on twice and (for an even count) half the panels, and the other rule of
// order 2, whose error is -1/2 (or -2) times this one's where the error term holds.
posudek_integrace posud_pravidlo(pravidlo p, const funkce_x& f, double a, double b, int panelu,
                                 const vysledek_pravidla& v);

// The run of a menu row: the rule, its assessment and its sentences.
vysledek_metody spust_pravidlo(pravidlo p, const funkce_x& f, const zadani_metody& z, const krok_metody& krok);
