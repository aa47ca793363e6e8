// exp, log, pow and what is made of them, in a 128-bit IEEE type T (__float128 where
// GCC has libquadmath, long double in WebAssembly), rounded once to double, where the
// fast paths of matematika_rychle.hpp cannot decide the rounding. Only
// +, -, *, / and conversions of T are used, which IEEE rounds the same everywhere, so
// every accurate build gets the same 128-bit value, not merely a close one: the
// browser's C library has no 128-bit exp, log or pow, and this is the one both use.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "matematika_rychle.hpp"

namespace presne::jadro {

// A constant to the full 113 bits: the sum of three doubles, exact in T.
template <typename T>
T ze_tri(double a, double b, double c) {
    return (T(a) + T(b)) + T(c);
}

// ln 2 in two parts: k * ln2_vysoko is exact for |k| < 2^13, ln2_nizko is the rest.
template <typename T>
T ln2_vysoko() {
    return ze_tri<T>(0x1.62e42fefa39efp-1, 0x1.abc9e3b398p-56, 0.0);
}
template <typename T>
T ln2_nizko() {
    return ze_tri<T>(0x1.f97b57a079a19p-103, 0x1.9ca62d8b62834p-158, 0x1.8p-212);
}
template <typename T>
T jedna_lomeno_ln10() {
    return ze_tri<T>(0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57, 0x1p-111);
}

// 2^k * v, exactly: multiplied by powers of two that a double holds.
template <typename T>
T krat_mocnina_dvou(T v, int k) {
    while (k > 1000) v *= T(0x1p1000), k -= 1000;
    while (k < -1000) v *= T(0x1p-1000), k += 1000;
    return v * T(std::ldexp(1.0, k));
}

// e^r - 1 for |r| <= ln(2)/2: the series at r/256, then eight squarings kept as
// (1 + p)^2 - 1 = p * (2 + p), so that p keeps its relative precision.
template <typename T>
T expm1_male(T r) {
    // 1/n! for n = 1..10, rounded once each.
    static const T koeficienty[] = {
        T(1),          T(1) / T(2),       T(1) / T(6),        T(1) / T(24),        T(1) / T(120),
        T(1) / T(720), T(1) / T(5040),    T(1) / T(40320),    T(1) / T(362880),    T(1) / T(3628800)};
    T s = r * T(0x1p-8);
    T p = koeficienty[9];
    for (int i = 8; i >= 0; --i) p = koeficienty[i] + s * p;
    p *= s;
    for (int i = 0; i < 8; ++i) p *= T(2) + p;
    return p;
}

// e^x. Beyond |x| = 800 the double result is 0 or infinity whatever T gives.
template <typename T>
T exp(T x) {
    if (x != x) return x;
    if (x > T(800)) x = T(800);
    if (x < T(-800)) x = T(-800);
    double k = std::nearbyint(static_cast<double>(x) * 0x1.71547652b82fep0);  // x / ln 2
    T r = (x - T(k) * ln2_vysoko<T>()) - T(k) * ln2_nizko<T>();
    return krat_mocnina_dvou(T(1) + expm1_male(r), static_cast<int>(k));
}

// ln x for a positive finite double: x = m * 2^e with m in [sqrt(1/2), sqrt(2)), and
// ln m = 2 atanh(s), s = (m - 1)/(m + 1), |s| < 0.172, by its series in s^2.
template <typename T>
T log(double x) {
    int e;
    double m = std::frexp(x, &e);
    if (m < 0x1.6a09e667f3bcdp-1) m *= 2, --e;
    T s = (T(m) - T(1)) / (T(m) + T(1));
    T z = s * s;
    // 1/(2k + 1) for k = 1..21: the terms beyond are below 2^-116 of the sum.
    static const T koeficienty[] = {
        T(1) / T(3),  T(1) / T(5),  T(1) / T(7),  T(1) / T(9),  T(1) / T(11), T(1) / T(13), T(1) / T(15),
        T(1) / T(17), T(1) / T(19), T(1) / T(21), T(1) / T(23), T(1) / T(25), T(1) / T(27), T(1) / T(29),
        T(1) / T(31), T(1) / T(33), T(1) / T(35), T(1) / T(37), T(1) / T(39), T(1) / T(41), T(1) / T(43)};
    T rada = koeficienty[20];
    for (int i = 19; i >= 0; --i) rada = koeficienty[i] + z * rada;
    T dve_s = s + s;
    T ln_m = dve_s + dve_s * (z * rada);
    return T(e) * ln2_vysoko<T>() + (T(e) * ln2_nizko<T>() + ln_m);
}

template <typename T>
double exp_d(double x) {
    if (double y; rychle::exp(x, y)) return y;
    return static_cast<double>(exp(T(x)));
}

template <typename T>
double log_d(double x) {
    if (double y; rychle::log(x, y)) return y;
    if (x != x) return x;
    if (x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity()) return x;
    return static_cast<double>(log<T>(x));
}

template <typename T>
double log10_d(double x) {
    if (double y; rychle::log10(x, y)) return y;
    if (!(x > 0) || x == std::numeric_limits<double>::infinity()) return log_d<T>(x);
    return static_cast<double>(log<T>(x) * jedna_lomeno_ln10<T>());
}

// Below ln(2)/2 the difference e^x - e^-x is taken from e^x - 1 without cancelling;
// above it, it loses at most a bit of T's 113.
template <typename T>
double sinh_d(double x) {
    if (double y; rychle::sinh(x, y)) return y;
    if (x != x || x == 0) return x;
    T a = T(std::fabs(x));
    T v;
    if (a < T(0.34)) {
        T p = expm1_male(a);
        v = (p + p / (T(1) + p)) / T(2);
    } else {
        T e = exp(a);
        v = (e - T(1) / e) / T(2);
    }
    return std::copysign(static_cast<double>(v), x);
}

template <typename T>
double cosh_d(double x) {
    if (double y; rychle::cosh(x, y)) return y;
    if (x != x) return x;
    T e = exp(T(std::fabs(x)));
    return static_cast<double>((e + T(1) / e) / T(2));
}

// tanh x = (e^2x - 1)/(e^2x + 1), with e^2x - 1 from the series for small x.
template <typename T>
double tanh_d(double x) {
    if (double y; rychle::tanh(x, y)) return y;
    if (x != x || x == 0) return x;
    T a2 = T(std::fabs(x)) * T(2);
    T v;
    if (a2 < T(0.34)) {
        T p = expm1_male(a2);
        v = p / (p + T(2));
    } else {
        T e = exp(a2);
        v = (e - T(1)) / (e + T(1));
    }
    return std::copysign(static_cast<double>(v), x);
}

inline bool je_cele(double y) { return std::floor(y) == y; }
inline bool je_liche_cele(double y) { return je_cele(y) && std::fabs(y) < 0x1p53 && std::fmod(y, 2.0) != 0; }

// x^n for a whole n, |n| <= 64, by squaring: exact whenever the power fits in T, so
// an exact tie between two doubles is broken as IEEE breaks it.
template <typename T>
T cela_mocnina(T x, int n) {
    bool zaporna = n < 0;
    unsigned u = static_cast<unsigned>(zaporna ? -n : n);
    T v = T(1);
    bool prvni = true;
    for (T z = x; u != 0; u >>= 1) {
        if (u & 1) v = prvni ? z : v * z, prvni = false;
        if (u > 1) z *= z;
    }
    return zaporna ? T(1) / v : v;
}

// x^y exactly in T where it is a rational number that T holds, for x > 0 finite and y
// finite, not a whole number of at most 64: then rounding it once is right even at a
// tie between two doubles, which the rounded e^(y ln x) cannot tell from a near-tie
// (pow(208065^2, 1.5) is a tie). With x = X 2^e, X odd, x^y is rational only when X = 1
// and e*y is whole (a power of two, a tie at 2^-1075), or when y = n/2^k, n odd,
// 0 < k <= 5 (X < 2^53 is at least 3^(2^k)), X = W^(2^k) and 2^k divides e: then
// x^y = W^n 2^(e n/2^k). For n < 0 that is no dyadic number, and W^n above 2^54 is
// neither a double nor a tie.
template <typename T>
bool presna_mocnina(double x, double y, T& v) {
    int e;
    double f = std::frexp(x, &e);
    auto X = static_cast<std::uint64_t>(std::ldexp(f, 53));
    e -= 53;
    while ((X & 1) == 0) X >>= 1, ++e;
    if (X == 1) {
        T t = T(e) * T(y);  // exact: 11 and 53 bits
        if (!(t >= T(-2000) && t <= T(2000))) return false;  // 0 or infinity as it is
        double d = static_cast<double>(t);
        if (T(d) != t || !je_cele(d)) return false;
        v = krat_mocnina_dvou(T(1), static_cast<int>(d));
        return true;
    }
    if (!(y > 0)) return false;
    int k = 0;
    double n = y;
    while (!je_cele(n)) {
        if (++k > 5) return false;
        n *= 2;
    }
    if (k == 0 || n > 64 || e % (1 << k) != 0) return false;
    std::uint64_t w = X;
    for (int i = 0; i < k; ++i) {  // the square root, exactly or not at all: checked in integers
        auto s = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(w)));
        while (s * s > w) --s;
        while ((s + 1) * (s + 1) <= w) ++s;
        if (s * s != w) return false;
        w = s;
    }
    T c = cela_mocnina(T(static_cast<double>(w)), static_cast<int>(n));
    if (c > T(0x1p54)) return false;
    v = krat_mocnina_dvou(c, e / (1 << k) * static_cast<int>(n));
    return true;
}

// |x|^y in T, with the sign given, where the fast paths could not decide.
template <typename T>
double pow_128(double x, double y, bool zaporna) {
    T a = T(std::fabs(x));
    T v;
    if (std::fabs(y) <= 64 && je_cele(y)) {
        v = cela_mocnina(a, static_cast<int>(y));
    } else if (!presna_mocnina(std::fabs(x), y, v)) {
        v = exp(T(y) * log<T>(std::fabs(x)));
    }
    double d = static_cast<double>(v);
    return zaporna ? -d : d;
}

// pow as C99's Annex F has it for the special values, otherwise |x|^y with the sign of
// x for an odd whole y. A positive finite x with a finite y goes straight to the fast
// path.
template <typename T>
double pow_d(double x, double y) {
    constexpr double nekonecno = std::numeric_limits<double>::infinity();
    if (y == 0 || x == 1) return 1;
    double rychle;
    if (x > 0 && x < nekonecno && y - y == 0) {
        if (rychle::pow_abs(x, y, rychle)) return rychle;
        return pow_128<T>(x, y, false);
    }
    if (x != x || y != y) return std::numeric_limits<double>::quiet_NaN();
    bool licha = je_liche_cele(y);
    if (x == 0) {
        if (y < 0) return licha ? std::copysign(nekonecno, x) : nekonecno;
        return licha ? x : 0.0;
    }
    if (std::isinf(y)) {
        double a = std::fabs(x);
        if (a == 1) return 1;
        return (a < 1) == (y < 0) ? nekonecno : 0.0;
    }
    if (std::isinf(x)) {
        double v = y < 0 ? 0.0 : nekonecno;
        return x < 0 && licha ? -v : v;
    }
    if (x < 0 && !je_cele(y)) return std::numeric_limits<double>::quiet_NaN();
    if (rychle::pow_abs(std::fabs(x), y, rychle)) return x < 0 && licha ? -rychle : rychle;
    return pow_128<T>(x, y, x < 0 && licha);
}

}  // namespace presne::jadro
