// The elementary functions of the catalogue and of the user's expressions: with
// NUMERIKA_PRESNA_MATEMATIKA (the default) correctly rounded, so that the Windows,
// browser and Linux builds agree bit for bit (MinGW-w64's sin and pow differ from the
// true value at large x, even in sign; Emscripten's are a unit off; glibc's tanh, log
// and sinh by up to 1.5 units); without it, the C library's.
#pragma once

#include <cmath>

namespace presne {
// Correctly rounded for every double but in the rarest near-ties: a fast path in
// double-double decides the rounding where its error bound allows, otherwise the
// 128-bit result is rounded once to double. Built where the compiler has libquadmath,
// and for the web.
double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double atan(double x);
double sinh(double x);
double cosh(double x);
double tanh(double x);
double exp(double x);
double log(double x);  // natural
double log10(double x);
double pow(double x, double n);
double cbrt(double x);
}  // namespace presne

#if NUMERIKA_PRESNA_MATEMATIKA
inline double sinus(double x) { return presne::sin(x); }
inline double kosinus(double x) { return presne::cos(x); }
inline double tangens(double x) { return presne::tan(x); }
inline double arkussinus(double x) { return presne::asin(x); }
inline double arkuskosinus(double x) { return presne::acos(x); }
inline double arkustangens(double x) { return presne::atan(x); }
inline double hyperbolicky_sinus(double x) { return presne::sinh(x); }
inline double hyperbolicky_kosinus(double x) { return presne::cosh(x); }
inline double hyperbolicky_tangens(double x) { return presne::tanh(x); }
inline double exponenciala(double x) { return presne::exp(x); }
inline double prirozeny_logaritmus(double x) { return presne::log(x); }
inline double dekadicky_logaritmus(double x) { return presne::log10(x); }
inline double treti_odmocnina(double x) { return presne::cbrt(x); }
// x * x is the square correctly rounded: one IEEE product (and pow's special values).
inline double mocnina(double x, double n) { return n == 2.0 ? x * x : presne::pow(x, n); }
#else
// Inline, so that the compiler sees a constant exponent as before (it turns
// pow(x, 2.0) into x * x).
inline double sinus(double x) { return std::sin(x); }
inline double kosinus(double x) { return std::cos(x); }
inline double tangens(double x) { return std::tan(x); }
inline double arkussinus(double x) { return std::asin(x); }
inline double arkuskosinus(double x) { return std::acos(x); }
inline double arkustangens(double x) { return std::atan(x); }
inline double hyperbolicky_sinus(double x) { return std::sinh(x); }
inline double hyperbolicky_kosinus(double x) { return std::cosh(x); }
inline double hyperbolicky_tangens(double x) { return std::tanh(x); }
inline double exponenciala(double x) { return std::exp(x); }
inline double prirozeny_logaritmus(double x) { return std::log(x); }
inline double dekadicky_logaritmus(double x) { return std::log10(x); }
inline double treti_odmocnina(double x) { return std::cbrt(x); }
inline double mocnina(double x, double n) { return std::pow(x, n); }
#endif
// IEEE rounds these exactly on every system.
inline double odmocnina(double x) { return std::sqrt(x); }
inline double absolutni_hodnota(double x) { return std::fabs(x); }
