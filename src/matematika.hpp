// How the function catalogue evaluates sin and pow: with the C library's functions,
// or rounded once from 128-bit precision where the C library's are not accurate
// enough (MinGW-w64's differ from the true value at large x, even in sign).
#pragma once

#include <cmath>

namespace presne {
// Correctly rounded for every double but in the rarest ties: the 128-bit result
// is rounded once to double. Built where the compiler has libquadmath.
double sin(double x);
double pow(double x, double n);
}  // namespace presne

#if NUMERIKA_PRESNA_MATEMATIKA
inline double sinus(double x) { return presne::sin(x); }
inline double mocnina(double x, double n) { return presne::pow(x, n); }
#else
// Inline, so that the compiler sees the constant exponent as before (it turns
// pow(x, 2.0) into x * x).
inline double sinus(double x) { return std::sin(x); }
inline double mocnina(double x, double n) { return std::pow(x, n); }
#endif
