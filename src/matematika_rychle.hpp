// The fast paths of the accurate functions: double or double-double arithmetic with an
// error bound, rounded once when the bound shows which double is nearest (Ziv's test),
// and a "don't know" otherwise, which sends the caller to the 128-bit path. Only +, -, *
// and / of doubles are used (and in pow_abs a square root), which IEEE rounds the same
// everywhere, so every build computes the same bits.
//
// Notation of the bounds below: e = 2^-53, the unit roundoff. A double-double is
// h + l with |l| <= ulp(h). Each function states the bound it hands to the test; the
// derivation is sketched at each step and tests/test_presne.cpp measures the actual
// error of each path against 128-bit values on many arguments, which must stay far
// below the stated bound.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "matematika_tabulky.hpp"

namespace presne::rychle {

struct dvojite {
    double h, l;
};

// A value, and a bound on the distance of the true value from h + l.
struct odhad {
    double h, l, chyba;
};

inline std::uint64_t bity(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline double z_bitu(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

inline double absolutne(double x) { return x < 0 ? -x : x; }

// a + b = s + e exactly.
inline dvojite soucet(double a, double b) {
    double s = a + b;
    double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| >= |b| (or a == 0).
inline dvojite rychly_soucet(double a, double b) {
    double s = a + b;
    return {s, b - (s - a)};
}

// Dekker's split: a = h + l, each with at most 26 bits (for |a| < 2^995).
inline dvojite rozdel(double a) {
    double c = 134217729.0 * a;
    double h = c - (c - a);
    return {h, a - h};
}

// a * b = p + e exactly, unless the product is below 2^-969 (then |error| < 2^-1000),
// for |a|, |b| < 2^995. No fused multiply-add, which not every target has in hardware.
inline dvojite soucin(double a, double b) {
    double p = a * b;
    dvojite x = rozdel(a), y = rozdel(b);
    return {p, ((x.h * y.h - p) + x.h * y.l + x.l * y.h) + x.l * y.l};
}

inline dvojite ctverec(double a) {
    double p = a * a;
    dvojite x = rozdel(a);
    return {p, ((x.h * x.h - p) + 2 * (x.h * x.l)) + x.l * x.l};
}

// Ziv's test: y is the double nearest to every number within chyba of h + l, if there
// is one. The bound is widened by what rounding l -/+ chyba may lose, so that the two
// sums below bracket the whole interval; round-to-nearest is monotone, so when both
// ends round to one double, so does the true value.
inline bool zaokrouhli(const odhad& v, double& y) {
    double c = v.chyba + (v.chyba + absolutne(v.l)) * 0x1p-49;
    double dolni = v.h + (v.l - c), horni = v.h + (v.l + c);
    if (dolni != horni) return false;
    y = horni;
    return true;
}

// 2^k for a normal result.
inline double dve_na(int k) { return z_bitu(static_cast<std::uint64_t>(k + 1023) << 52); }

// Rounds to the nearest whole number for |x| < 2^51.
inline double nejblizsi_cele(double x) {
    constexpr double posun = 0x1.8p52;
    return (x + posun) - posun;
}

// The first attempts: plain doubles and a short polynomial on the tables of the
// double-double paths, good to 2^-64 (exp) and 2^-65 (ln); where their test cannot decide, the double-double
// paths below try again. The quadratic and higher terms are rounded as doubles, so
// these bounds are some 2^-6 looser than the double-double ones, which sends about one
// evaluation in a thousand on to the second attempt, and saves most exact products.

// e^(x + xl) for -707 <= x <= 709 and |xl| <= 2^-43 (the rest of a double-double);
// relative error at most 2^-64, plus 2^-1072 where the lower part is subnormal.
//   x = k ln2/64 + r, k = 64 m + j: e^x = 2^m * T * e^r with T = 2^(j/64) from the
//   table as h + l, h split into h1 + h2 of 26 bits each. k is the nearest integer to
//   x*64/ln2 rounded: |k| < 2^16, |r| <= (1/2 + 2^-36) ln2/64 + 2^-43 < 2^-7.528.
//   r1 = x - k*L1 is exact: k*L1 has 16 + 36 bits, and for k != 0, |x| > 2^-8, so x
//   and k*L1 are multiples of 2^-60 and |r1| < 2^-7 fits in 53 bits. c = xl - k*L2
//   (|k L2| < 2^-26) is off by <= 2^-78, L1 + L2 from ln2/64 by 2^-95 (times |k|):
//   r1 + c is within 2^-77.5 of the true r.
//   T e^r = T.h + T.h (r1 + c) + T.h p + T.l (1 + r + p), p = e^r - 1 - r.
//   T.h r1 exactly: r1 = r1h + r1l, r1h a multiple of 2^-34 below 2^-7.5 (27 bits), so
//   h1 r1h and h2 r1h are exact; T.h (r1l + c) (<= 2^-25) is off by <= 2^-78.
//   p = r^2/2 + ... + r^7/5040 at r = r1 + c rounded (off by <= 2^-60.53; |p'| <=
//   2^-7.52: <= 2^-68.05 of T), its tail <= 2^-75.5; in doubles with one rounding at
//   the 1/2 level, relative error <= 3.02e, 2^-67.46 of T (|p| <= 2^-16.05).
//   T.h p rounds by <= 2^-69.05 of T, the last sum by as much, the small sums before it
//   (<= 2^-25 of T) add <= 2^-76.
//   In all <= 2^-66.23 of T, and as a share of the result (>= 0.9946 T) and of h;
//   stated as 2^-64.
inline odhad exp_prvni(double x, double xl) {
    constexpr double posun = 0x1.8p52, posun_r = 0x1.8p18;
    double kd = (x * krat_64_lomeno_ln2 + posun) - posun;
    std::int64_t k = static_cast<std::int64_t>(kd);
    unsigned j = static_cast<unsigned>(k) & 63u;
    double r1 = x - kd * ln2_64_vysoko;
    double c = xl - kd * ln2_64_nizko;
    double r = r1 + c;
    double r2 = r * r;
    double w = r * (1.0 / 6) + r2 * ((1.0 / 24 + r * (1.0 / 120)) + r2 * (1.0 / 720 + r * (1.0 / 5040)));
    double p = r2 * (0.5 + w);
    const dvojice_tabulky& t = dve_na_j64[j];
    dvojite th = rozdel(t.h);
    double r1h = (r1 + posun_r) - posun_r;
    double r1l = r1 - r1h;
    dvojite s = rychly_soucet(t.h, th.h * r1h);
    double lo = (s.l + (th.l * r1h + (t.l + (t.h * (r1l + c) + t.l * (r + p))))) + t.h * p;
    double dva_na_m = dve_na(static_cast<int>((k - static_cast<std::int64_t>(j)) / 64));
    double h = s.h * dva_na_m;
    return {h, lo * dva_na_m, absolutne(h) * 0x1p-64 + 0x1p-1072};
}

// ln x for x in [1 - 2^-8, 1 + 2^-8]: relative error at most 2^-66, h + l normalised.
//   z = x - 1 exact (Sterbenz), |z| <= 2^-8; ln(1 + z) = z - z^2/2 + z^3 P(z), P = 1/3 -
//   z/4 + ... + z^6/9, the tail <= 2^-75.3 |z|. z = zh + zl with zh a multiple of 2^-34
//   (26 bits), so zh^2/2 is exact, z - zh^2/2 exactly s.h + s.l (fast sum), and the
//   rest of z^2/2, zh zl + zl^2/2 (<= 2^-35 |z|), is off by <= 2^-88 |z|.
//   z^3 P in doubles: P off by 2e of itself (1/3 and two roundings at its level), z^3
//   by 2e, the product by e: <= 2^-68.25 |z| (|z^3 P| <= 2^-17.57 |z|); the two last
//   sums add <= 2^-69.6 |z|. In all <= 2^-67.75 |z|, and |h| >= 0.99 |z|: stated as
//   2^-66 |h|.
[[gnu::noinline]] inline odhad log_blizko_jedne(double x) {
    constexpr double posun = 0x1.8p18;
    double z = x - 1;
    double zh = (z + posun) - posun;
    double zl = z - zh;
    double z2 = z * z;
    double pz = (1.0 / 3 - z * (1.0 / 4)) +
                z2 * ((1.0 / 5 - z * (1.0 / 6)) + z2 * ((1.0 / 7 - z * (1.0 / 8)) + z2 * (1.0 / 9)));
    dvojite s = rychly_soucet(z, -(zh * zh * 0.5));
    double lo = s.l + ((z2 * z) * pz - (zh * zl + zl * zl * 0.5));
    dvojite n = rychly_soucet(s.h, lo);
    return {n.h, n.l, absolutne(n.h) * 0x1p-66};
}

// ln x for a positive normal x: within 2^-8 of 1 from the series above; elsewhere,
// where |ln x| >= 2^-8.01, with absolute error at most 2^-65 and h + l normalised
// (|l| <= ulp(h)/2) as follows.
//   x = 2^e m, m in [sqrt(1/2), sqrt(2)] as log_dd takes it; c = 1 + i/128 nearest m
//   ((m - 1)*128 is exact, rounded to an integer by the shift), inv near 1/c with
//   20 bits and T = -ln(inv) as h + l (|T.h| < 0.35) from the table. ln x = e ln2 + T
//   + ln(1 + z), z = m inv - 1, |z| <= 0.0054946 (2^-7.508) by the table's script.
//   z exactly as z_a + z_b: m = m_hi + m_lo with m_hi m's first 33 bits, so m_hi inv
//   (53 bits) and m_lo inv (40 bits) are exact, and m_hi inv - 1 too (Sterbenz);
//   0 <= z_b < 2^-32.
//   ln(1 + z) = z + q, q = -z^2/2 + ... + z^9/9 at zz = z_a + z_b rounded (off by
//   <= 2^-60.5; |q'| <= 2^-7.5: <= 2^-68), its tail <= 2^-78.4; in doubles with one
//   rounding at the 1/2 level, relative error <= 4e (|q| <= 2^-16.01): <= 2^-67.01.
//   e*ln2_vysoko exact (42 bits, |e| <= 1024); e ln2 + T.h and then + z_a are exact
//   (fast sums: |e ln2| > 0.69 > |T.h| and, for e = 0, i != 0, the table's script
//   asserts |T.h| > |z_a|). The small terms (<= 2^-30.9 together) add <= 2^-81, the
//   last sum with q <= 2^-69. In all <= 2^-66.2, stated as 2^-65.
inline odhad log_prvni(double x) {
    // The exponent and mantissa in integers (no branch): m's bits from sqrt(1/2) up.
    constexpr std::uint64_t odmocnina_pulky = 0x3fe6a09e667f3bcdULL;
    constexpr double posun = 0x1.8p52;
    std::uint64_t ix = bity(x);
    int e = static_cast<int>((ix - odmocnina_pulky + (1024ULL << 52)) >> 52) - 1024;
    double m = z_bitu(ix - (static_cast<std::uint64_t>(static_cast<std::int64_t>(e)) << 52));
    std::uint64_t index = bity((m - 1) * 128 + posun) - bity(posun - 37);  // i + 37
    if (e == 0 && index == 37) return log_blizko_jedne(x);
    double inv = prevracene_c[index];
    const dvojice_tabulky& t = minus_ln_prevracene_c[index];
    double m_hi = z_bitu(bity(m) & ~0xfffffULL);
    double m_lo = m - m_hi;
    double za = m_hi * inv - 1;
    double zb = m_lo * inv;
    double z = za + zb;
    double z2 = z * z, z4 = z2 * z2;
    double w = (z * (1.0 / 3) + z2 * (-1.0 / 4 + z * (1.0 / 5))) +
               z4 * ((-1.0 / 6 + z * (1.0 / 7)) + z2 * (-1.0 / 8 + z * (1.0 / 9)));
    double q = z2 * (-0.5 + w);
    double de = e;
    dvojite a = rychly_soucet(de * ln2_vysoko, t.h);
    dvojite v = rychly_soucet(a.h, za);
    double lo = (v.l + (a.l + (zb + (t.l + de * ln2_nizko)))) + q;
    dvojite n = rychly_soucet(v.h, lo);
    return {n.h, n.l, 0x1p-65};
}

// The second attempts, in double-double, good to 2^-70 or better.

// e^(x.h + x.l) for -707 <= x.h <= 709 and |x.l| <= 2^-40: the result stays normal;
// below -665 its lower part may not, and is then off by up to 2^-1075 more (stated
// as 2^-1072).
// Relative error at most 2^-70 (plus that) beyond what x.l's own error brings.
//   x = k ln2/64 + r, k = 64 m + j: e^x = 2^m * 2^(j/64) * e^r, |r| <= 0.00542.
//   r.h = x.h - k*ln2_64_vysoko is exact (k*L1 exact: |k| < 2^17, L1 of 36 bits;
//   Sterbenz: x.h and k*L1 within a factor 2). k*ln2_64_nizko rounds by <= 2^-78,
//   and L2 itself is off by <= 2^-78 times |k|/2^17: |error of r| <= 2^-76.
//   e^r - 1 = r + r^2/2 + p, p = r^3/6 + ... + r^7/5040 in doubles: |p| <= 2^-25.2,
//   Horner's error <= 4e|p| <= 2^-75, the series' tail r^8/8! <= 2^-75.5, p taken at
//   r.h instead of r: <= 2^-76. r^2/2 exact from r.h (ctverec) plus r.h*r.l.
//   The sum s = s.h + s.l: the two fast sums are exact, the rest of s.l adds
//   <= 2^-110. |error of s| <= 2^-73.2 absolutely.
//   T(1 + s) with T from the table (error <= 2^-106 T): T.h*s.h exact, the other
//   products and sums in l below 2^-50 T add <= 2^-100 T. Relative error <= 2^-73,
//   stated as 2^-70.
inline odhad exp_dd(dvojite x) {
    double k = nejblizsi_cele(x.h * krat_64_lomeno_ln2);
    std::int64_t ki = static_cast<std::int64_t>(k);
    double r1 = x.h - k * ln2_64_vysoko;
    dvojite r0 = soucet(r1, -(k * ln2_64_nizko));
    dvojite r = rychly_soucet(r0.h, r0.l + x.l);
    double rh = r.h;
    double p = rh * rh * rh *
               (1.0 / 6 + rh * (1.0 / 24 + rh * (1.0 / 120 + rh * (1.0 / 720 + rh * (1.0 / 5040)))));
    dvojite q = ctverec(rh);
    q.h *= 0.5, q.l *= 0.5;
    dvojite s = rychly_soucet(rh, q.h);
    dvojite s2 = rychly_soucet(s.h, p);
    double sl = s.l + s2.l + (r.l + (q.l + rh * r.l));
    const dvojice_tabulky& t = dve_na_j64[ki & 63];
    dvojite a = soucin(t.h, s2.h);
    dvojite v = rychly_soucet(t.h, a.h);
    v.l += a.l + (t.h * sl + (t.l + t.l * s2.h));
    double dva_na_m = dve_na(static_cast<int>((ki - (ki & 63)) / 64));
    double h = v.h * dva_na_m;
    return {h, v.l * dva_na_m, absolutne(h) * 0x1p-70 + 0x1p-1072};
}

inline bool exp_v_mezich(double x) { return x >= -707 && x <= 709; }

// ln x for a positive normal x, relative error at most 2^-67 when x is within 1/256
// of 1, absolute error at most 2^-72 elsewhere (where |ln x| > 2^-8).
//   x = 2^e m, m in [sqrt(1/2), sqrt(2)); c = 1 + i/128 nearest m, inv near 1/c with
//   20 bits (table), z = m*inv - 1 exactly as z.h + z.l (soucin; m*inv within
//   [0.99, 1.01], so z.h is exact by Sterbenz), |z| <= 0.0055, |z.l| <= 2^-53.
//   ln x = e ln2 + (-ln inv) + ln(1 + z), ln(1 + z) = z.h - z.h^2/2 + p + c with
//   p = z^3/3 - ... + z^9/9 in doubles: |p| <= 2^-24.1, Horner's error <= 3e|p|
//   (<= 2^-68 |z|), tail z^10/10 <= 2^-78; c = z.l(1 - z.h + z.h^2) ~ ln(1+z) - ln(1+z.h),
//   off by <= 2^-75.5. e*ln2_vysoko exact (42 bits, |e| < 2^11), e*ln2_nizko off by
//   <= 2^-85, the table by 2^-106. The sums are exact but for l's, which add
//   <= 2^-95. For i = e = 0 there is no table, no ln 2, z.l = 0: all errors are
//   relative to z, <= 2^-67.5 |z|. Otherwise the sum is <= 2^-74.2, stated as 2^-72.
inline odhad log_dd(double x) {
    std::uint64_t b = bity(x);
    int e = static_cast<int>(b >> 52) - 1023;
    double m = z_bitu((b & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
    if (m > 0x1.6a09e667f3bccp0) m *= 0.5, ++e;
    int i = static_cast<int>(nejblizsi_cele((m - 1) * 128));
    double inv = prevracene_c[i + 37];
    dvojite mi = soucin(m, inv);
    double zh = mi.h - 1, zl = mi.l;
    double p = zh * zh * zh *
               (1.0 / 3 +
                zh * (-1.0 / 4 +
                      zh * (1.0 / 5 +
                            zh * (-1.0 / 6 + zh * (1.0 / 7 + zh * (-1.0 / 8 + zh * (1.0 / 9)))))));
    double oprava = zl - zl * zh + zl * (zh * zh);
    dvojite q = ctverec(zh);
    q.h *= 0.5, q.l *= 0.5;
    dvojite s = rychly_soucet(zh, -q.h);
    dvojite s2 = rychly_soucet(s.h, p);
    double sl = s.l + s2.l + (oprava - q.l);
    if (e == 0 && i == 0) return {s2.h, sl, absolutne(s2.h) * 0x1p-67};
    const dvojice_tabulky& t = minus_ln_prevracene_c[i + 37];
    double de = e;
    dvojite v = soucet(de * ln2_vysoko, t.h);
    dvojite v2 = soucet(v.h, s2.h);
    double l = v.l + v2.l + (sl + (t.l + de * ln2_nizko));
    return {v2.h, l, 0x1p-72};
}

// Whether log_dd takes x: positive, normal, finite.
inline bool log_v_mezich(double x) { return x >= 0x1p-1022 && x <= 0x1.fffffffffffffp1023; }

// sin and cos of x for 2^-26 <= |x| <= 2^20, from x = k pi/128 + r, |r| <= pi/256:
//   k*P1, k*P2 and k*P3 exact (27 bits each, |k| < 2^26), x - k*P1 exact (Sterbenz),
//   the next two differences exact (soucet), k*P4 (|P4| < 2^-87) off by <= 2^-114,
//   P4 itself by <= 2^-114: |error of r| <= 2^-110.
//   sin r = r.h - r.h^3/6 + ... + r.h^9/9! + r.l(1 - r.h^2/2), cos r = 1 - r.h^2/2 +
//   r.h^4/24 - r.h^6/720 + r.h^8/8! - r.l r.h; tails <= 2^-75.6 and 2^-85; r.h^2 exact
//   (ctverec). The cubic and higher part of sin r in doubles: |ps| <= 2^-21.6, error
//   <= 4e|ps| <= 2^-66.3 |r|; of cos r, <= 2^-80.
//   A cos r + B sin r with A, B from the table (off by 2^-106): the products of the
//   high parts exact (soucin), B.h*ps off by <= 2^-74.6; the rest in l adds <= 2^-100.
//   Absolute error <= 2^-71.9 + 2^-110 and, when |result| < 0.0122 (k = 0 mod 128,
//   where A = 0), relative <= 2^-66 + 2^-110 as the error of ps is then relative to
//   r. Since |result| >= 0.0122 otherwise, 2^-64 |h| + 2^-100 bounds both.
struct redukce {
    double rh, rl;
    std::int64_t k;
};

inline bool sin_v_mezich(double x) {
    double a = absolutne(x);
    return a >= 0x1p-26 && a <= 0x1p20;
}

inline redukce redukuj_pi_128(double x) {
    double k = nejblizsi_cele(x * krat_128_lomeno_pi);
    double r1 = x - k * pi_128_1;
    dvojite r = soucet(r1, -(k * pi_128_2));
    dvojite r2 = soucet(r.h, -(k * pi_128_3));
    dvojite r3 = rychly_soucet(r2.h, (r.l + r2.l) - k * pi_128_4);
    return {r3.h, r3.l, static_cast<std::int64_t>(k)};
}

// A cos r + B sin r.
inline odhad kombinace(const dvojice_tabulky& a, const dvojice_tabulky& b, const redukce& r) {
    double rh = r.rh, rl = r.rl;
    dvojite c2 = ctverec(rh);
    c2.h *= 0.5, c2.l *= 0.5;
    double r2 = c2.h + c2.h;
    double ps = rh * r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880))));
    double pc = r2 * r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320)));
    // sin r = rh + ps + rl(1 - c2), cos r = 1 - c2 + pc - rl rh
    dvojite br = soucin(b.h, rh);
    dvojite ac = soucin(a.h, c2.h);
    dvojite v = soucet(a.h, br.h);
    dvojite v2 = soucet(v.h, -ac.h);
    dvojite v3 = soucet(v2.h, b.h * ps);
    double l = v.l + v2.l + v3.l + (br.l - ac.l) + b.h * (rl - rl * c2.h) + b.l * (rh + ps) + a.l * (1 - c2.h) +
               a.h * ((pc - c2.l) - rl * rh);
    dvojite v4 = rychly_soucet(v3.h, l);  // pc and others make l larger than ulp(h)
    return {v4.h, v4.l, absolutne(v4.h) * 0x1p-64 + 0x1p-100};
}

// The first attempt at A cos r + B sin r, in plain doubles but for A + B r.h: absolute
// error at most 2^-62, or relative 2^-64 where A = 0 (k = 0 mod 128, |result| about
// |r|); elsewhere |result| >= 0.0122, and most results, far larger, are decided.
//   r2 = r.h^2 (off by e r2, r2 <= 2^-12.7). pc = cos r.h - 1 = r2(-1/2 + r2/24 -
//   r2^2/720 + r2^3/8!), tail <= 2^-85, off by <= 3e|pc| <= 2^-65.1 with r2's own error
//   (|pc| <= 2^-13.7); ps = sin r.h - r.h as in kombinace, off by <= 2^-72.6. cos r - 1
//   is pc - r.l r.h (|r.l r.h| <= 2^-66.35) up to 2^-120, sin r - r.h is r.l + ps up
//   to r.l r2/2 <= 2^-73.7.
//   B.h r.h exactly (soucin) and A.h plus its high part exactly (soucet). The rest, l,
//   is below 2^-13.5: A.h (pc - r.l r.h) and its difference round by <= 2^-66.6 each,
//   B.h (r.l + ps) by <= 2^-73, the four sums of l by <= 2^-66.5 each; A.l (cos r - 1)
//   (<= 2^-67.7) and B.l (sin r - r) (<= 2^-75) are left out, and the table is off by
//   2^-106. In all <= 2^-63.3, stated as 2^-62. Where A = 0, A.l = 0 too and B = +-1
//   exactly, and every error is relative to r: ps's 4e|ps| <= 2^-66.3 |r| (as in
//   kombinace), the sum rl + ps and l's other sums <= 2^-67: <= 2^-65.5 |r|.
inline odhad kombinace_prvni(const dvojice_tabulky& a, const dvojice_tabulky& b, const redukce& r) {
    double rh = r.rh, rl = r.rl;
    double r2 = rh * rh;
    double pc = r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320))));
    double ps = rh * r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880))));
    dvojite br = soucin(b.h, rh);
    dvojite v = soucet(a.h, br.h);
    double l = v.l + (br.l + (a.l + (b.l * rh + (b.h * (rl + ps) + a.h * (pc - rl * rh)))));
    dvojite v2 = rychly_soucet(v.h, l);
    return {v2.h, v2.l, a.h == 0 ? absolutne(v2.h) * 0x1p-64 : 0x1p-62};
}

// sin(x + c pi/128) for c = 0 (sin) or 64 (cos) by one of the combinations:
// sin(x) = sin(j pi/128) cos r + cos(j pi/128) sin r, and cos(x) = sin(x + pi/2).
template <odhad (*kombinuj)(const dvojice_tabulky&, const dvojice_tabulky&, const redukce&)>
inline odhad sin_posunuty(double x, unsigned c) {
    redukce r = redukuj_pi_128(x);
    unsigned j = (static_cast<unsigned>(r.k & 255) + c) & 255;
    return kombinuj(sin_j128[j], sin_j128[(j + 64) & 255], r);
}

inline odhad sin_prvni(double x) { return sin_posunuty<kombinace_prvni>(x, 0); }
inline odhad cos_prvni(double x) { return sin_posunuty<kombinace_prvni>(x, 64); }
inline odhad sin_dd(double x) { return sin_posunuty<kombinace>(x, 0); }
inline odhad cos_dd(double x) { return sin_posunuty<kombinace>(x, 64); }

// (a.h + a.l)/(b.h + b.l), relative error <= 2^-100 beyond the operands' own.
inline dvojite podil(dvojite a, dvojite b) {
    a = rychly_soucet(a.h, a.l), b = rychly_soucet(b.h, b.l);
    double q = a.h / b.h;
    dvojite p = soucin(q, b.h);
    double zbytek = (((a.h - p.h) - p.l) + a.l) - q * b.l;
    return rychly_soucet(q, zbytek / b.h);
}

// a/b with the bound of each operand: relative errors add (first order; the product
// of the two is far below the margin of 2).
inline odhad podil_s_chybou(const odhad& a, const odhad& b) {
    dvojite q = podil({a.h, a.l}, {b.h, b.l});
    double relativne = a.chyba / absolutne(a.h) + b.chyba / absolutne(b.h) + 0x1p-98;
    return {q.h, q.l, absolutne(q.h) * relativne * 2};
}

// tan = sin / cos, both from one reduction.
inline odhad tan_dd(double x) {
    redukce r = redukuj_pi_128(x);
    unsigned j = static_cast<unsigned>(r.k & 255);
    odhad s = kombinace(sin_j128[j], sin_j128[(j + 64) & 255], r);
    odhad c = kombinace(sin_j128[(j + 64) & 255], sin_j128[(j + 128) & 255], r);
    return podil_s_chybou(s, c);
}

// x^3 = x.x.x: x^2 exact (ctverec), times x: the high product exact, the low off by
// e|x^2.l x| <= 2^-106 |x^3|, and the sum by as much. For 2^-300 < |x| < 2^300.
inline odhad na_treti_dd(double x) {
    dvojite c = ctverec(x);
    dvojite p = soucin(c.h, x);
    dvojite v = rychly_soucet(p.h, p.l + c.l * x);
    return {v.h, v.l, absolutne(v.h) * 0x1p-102};
}

// y times a logarithm l with |l.l| <= 2 ulp(l.h), with the bound: y l.h exact (soucin;
// off by <= 2^-1000 when below 2^-969); y l.l and its sum with the product's low part
// are below 2^-50.7 |y l.h|, so the fast sum is exact and those two roundings lose
// <= 2^-102.8 |y l.h|, stated as 2^-100 |h|.
inline odhad y_krat(const odhad& l, double y) {
    dvojite p = soucin(y, l.h);
    dvojite v = rychly_soucet(p.h, p.l + y * l.l);
    return {v.h, v.l, absolutne(y) * l.chyba + absolutne(v.h) * 0x1p-100 + 0x1p-1000};
}

// y ln x for x positive and normal, with its bound, from the double-double ln.
inline odhad y_ln_x(double x, double y) { return y_krat(log_dd(x), y); }

// e^t with t's own bound: a shift of t by d changes e^t by a factor e^d, d <= 2^-30.
inline odhad exp_s_chybou(const odhad& t) {
    odhad v = exp_dd({t.h, t.l});
    return {v.h, v.l, v.chyba + absolutne(v.h) * t.chyba * 1.0000001};
}

// The same from the first attempt (t normalised, so |t.l| <= 2^-44 for |t.h| <= 709).
inline odhad exp_prvni_s_chybou(const odhad& t) {
    odhad v = exp_prvni(t.h, t.l);
    return {v.h, v.l, v.chyba + absolutne(v.h) * t.chyba * 1.0000001};
}


// 1/(h + l) of a double-double, relative error <= 2^-100.
inline dvojite prevracene(dvojite a) { return podil({1, 0}, a); }

// The functions: true and the correctly rounded y when the fast path decides it;
// false sends the caller to the 128-bit path (arguments out of range, NaN, the
// rare values too close to a rounding boundary).
inline bool sin(double x, double& y) {
    if (x == 0) return y = x, true;
    return sin_v_mezich(x) && (zaokrouhli(sin_prvni(x), y) || zaokrouhli(sin_dd(x), y));
}

inline bool cos(double x, double& y) {
    if (x == 0) return y = 1, true;
    return sin_v_mezich(x) && (zaokrouhli(cos_prvni(x), y) || zaokrouhli(cos_dd(x), y));
}

inline bool tan(double x, double& y) {
    if (x == 0) return y = x, true;
    return sin_v_mezich(x) && zaokrouhli(tan_dd(x), y);
}

inline bool exp(double x, double& y) {
    return exp_v_mezich(x) && (zaokrouhli(exp_prvni(x, 0), y) || zaokrouhli(exp_dd({x, 0}), y));
}

inline bool log(double x, double& y) {
    if (!log_v_mezich(x)) return false;
    return zaokrouhli(log_prvni(x), y) || zaokrouhli(log_dd(x), y);
}

// log10 x = ln x * (1/ln 10): the product of the high parts exact, the rest in l.
inline odhad log10_z(const odhad& l) {
    dvojite p = soucin(l.h, jedna_lomeno_ln10.h);
    dvojite v = rychly_soucet(p.h, p.l + (l.h * jedna_lomeno_ln10.l + l.l * jedna_lomeno_ln10.h));
    return {v.h, v.l, l.chyba * 0.4343 + absolutne(v.h) * 0x1p-100};
}

inline bool log10(double x, double& y) {
    if (!log_v_mezich(x)) return false;
    return zaokrouhli(log10_z(log_prvni(x)), y) || zaokrouhli(log10_z(log_dd(x)), y);
}

// e^a and e^-a for 0 <= a < 40, each with its bound.
inline void exp_a_prevracene(double a, odhad& e, odhad& e_minus) {
    e = exp_dd({a, 0});
    dvojite p = prevracene({e.h, e.l});
    e_minus = {p.h, p.l, absolutne(p.h) * (0x1p-70 + 0x1p-99)};
}

// sinh x = x + x^3/6 + ... + x^11/11! for 2^-26 <= |x| < 2^-4: x^2 exact, x^2/6 to
// 2^-100, the rest (<= 2^-22.9) in doubles with error <= 2^-73, the series' tail
// <= 2^-80 (relative).
inline odhad sinh_rada(double x) {
    dvojite x2 = ctverec(x);
    dvojite u = podil(x2, {6, 0});
    double tail = x2.h * x2.h *
                  (1.0 / 120 + x2.h * (1.0 / 5040 + x2.h * (1.0 / 362880 + x2.h * (1.0 / 39916800))));
    dvojite xu = soucin(x, u.h);
    dvojite v = rychly_soucet(x, xu.h);
    double l = v.l + (xu.l + x * (u.l + tail));
    return {v.h, l, absolutne(v.h) * 0x1p-70};
}

// sinh a for 2^-26 <= a <= 709. From 2^-4, (e^a - e^-a)/2, each term off by
// <= 2^-69.9 of itself, so the difference by cosh a 2^-69.9 (sinh a >= cosh a / 16.1
// there). e^-a is left out beyond 40, where it is below 2^-115 of e^a.
inline odhad sinh_dd(double a) {
    if (a < 0x1p-4) return sinh_rada(a);
    if (a < 40) {
        odhad e, em;
        exp_a_prevracene(a, e, em);
        dvojite d = soucet(e.h, -em.h);
        return {d.h * 0.5, (d.l + (e.l - em.l)) * 0.5, (e.h + em.h) * 0x1p-70};
    }
    odhad e = exp_dd({a, 0});
    return {e.h * 0.5, e.l * 0.5, e.h * (0x1p-71 + 0x1p-114)};
}

// cosh a for 0 <= a <= 709: (e^a + e^-a)/2, no cancellation.
inline odhad cosh_dd(double a) {
    if (a < 40) {
        odhad e, em;
        exp_a_prevracene(a, e, em);
        dvojite d = soucet(e.h, em.h);
        return {d.h * 0.5, (d.l + (e.l + em.l)) * 0.5, (e.h + em.h) * 0x1p-70};
    }
    odhad e = exp_dd({a, 0});
    return {e.h * 0.5, e.l * 0.5, e.h * (0x1p-71 + 0x1p-114)};
}

// tanh a for 2^-26 <= a < 20. Below 2^-4, sinh from its series over cosh; above,
// (e^2a - 1)/(e^2a + 1), where the relative errors of e^2a - 1 and e^2a + 1 are at
// most 8.5 and 1 times e^2a's.
inline odhad tanh_dd(double a) {
    if (a < 0x1p-4) return podil_s_chybou(sinh_rada(a), cosh_dd(a));
    odhad e = exp_dd({2 * a, 0});
    dvojite c = soucet(e.h, -1.0), j = soucet(e.h, 1.0);
    return podil_s_chybou({c.h, c.l + e.l, e.chyba}, {j.h, j.l + e.l, e.chyba});
}

inline bool sinh(double x, double& y) {
    if (x == 0) return y = x, true;
    double a = absolutne(x);
    if (!(a >= 0x1p-26 && a <= 709) || !zaokrouhli(sinh_dd(a), y)) return false;
    if (x < 0) y = -y;
    return true;
}

inline bool cosh(double x, double& y) {
    double a = absolutne(x);
    return a <= 709 && zaokrouhli(cosh_dd(a), y);  // NaN fails the comparison
}

// Beyond 20, 1 - tanh x = 2/(e^2x + 1) < 2^-56, under half the gap below 1.
inline bool tanh(double x, double& y) {
    if (x == 0) return y = x, true;
    double a = absolutne(x);
    if (a >= 20) {
        y = x < 0 ? -1.0 : 1.0;
    } else if (!(a >= 0x1p-26) || !zaokrouhli(tanh_dd(a), y)) {
        return false;
    } else if (x < 0) {
        y = -y;
    }
    return true;
}

// The second attempt at |x|^y, out of line so that the first stays short.
[[gnu::noinline]] inline bool pow_dd(double a, double y, double& v) {
    odhad t = y_ln_x(a, y);
    return exp_v_mezich(t.h) && t.chyba < 0x1p-30 && zaokrouhli(exp_s_chybou(t), v);
}

// |x|^y for x != 0 finite, y finite and not 0; the caller gives the sign. y = 2, 1,
// -1 and 1/2 are one IEEE operation each (x*x, x, 1/x, the square root), which rounds
// the exact value once, overflow and subnormal results included (the square root is
// the one operation beyond +, -, *, / here: IEEE rounds it correctly too, and the
// 128-bit path cannot tell sqrt(2^1024 - 2^971) from the tie next to it); y = 3 from
// x^3 as a double-double; the rest as e^(y ln |x|), first from the first attempts, then
// from the double-double ones.
inline bool pow_abs(double a, double y, double& v) {
    if (y == 2) return v = a * a, true;
    if (y == 1) return v = a, true;
    if (y == -1) return v = 1 / a, true;
    if (y == 0.5) return v = std::sqrt(a), true;
    if (y == 3) return a > 0x1p-300 && a < 0x1p300 && zaokrouhli(na_treti_dd(a), v);
    if (!log_v_mezich(a) || !(absolutne(y) < 0x1p900)) return false;
    odhad t = y_krat(log_prvni(a), y);
    if (!exp_v_mezich(t.h) || !(t.chyba < 0x1p-30)) return false;
    return zaokrouhli(exp_prvni_s_chybou(t), v) || pow_dd(a, y, v);
}

}  // namespace presne::rychle
