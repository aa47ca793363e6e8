// The fast paths of the accurate asin, acos and atan: double-double arithmetic with an
// error bound and Ziv's test, as in matematika_rychle.hpp (its notation: e = 2^-53), and
// a "don't know" that sends the caller to the 128-bit path. All three come down to
// atan of a quotient t of double-doubles, 0 <= t <= 1 + 2^-8:
//   atan x = pi/2 - atan(1/x) above 1;
//   asin x = atan(x / sqrt(1 - x^2)) up to 0.7071, pi/2 - atan(sqrt(1 - x^2) / x) above;
//   acos x = pi/2 - asin x there, atan(sqrt(1 - x^2) / x) above 0.7071, pi minus that
//   below -0.7071.
// Each of these atan is within 2^-66.3 of its value (the bound handed on says 2^-64),
// and the pi/2 or pi it is taken from adds 2^-100 of the result, which is then at least
// pi/2 - 0.8: every result's bound is about 2^-64 of it.
// tests/test_presne_oblouky.cpp measures the actual error against 128-bit values.
#pragma once

#include <cmath>
#include <cstdint>

#include "matematika_oblouky_tabulky.hpp"
#include "matematika_rychle.hpp"

namespace presne::rychle::oblouky {

// atan(n/d) for double-doubles n >= 0 and d > 0 (|l| <= ulp(h), d.h >= 1/2), t = n/d
// <= 1 + 2^-8, and t0 = t within 2^-51 of itself. Relative error at most 2^-66.3 beyond
// what n's and d's own errors bring (d atan/dt <= 1); stated as 2^-64, and 2^-1000
// absolutely for a subnormal t (acos of a tiny x), whose products lose up to 2^-1070.
//   c = i/64 nearest t0, |t - c| <= 2^-7 + 2^-50.9; u = (t - c)/(1 + tc) = (n - cd)/(d + cn),
//   so that atan t = atan c + atan u, |u| <= 2^-7 (1 + 2^-43). For i = 0, c = 0: u = n/d.
//   n - cd: c d.h exact (soucin), n.h minus it exact (soucet); the low parts' four
//   roundings (they sum to below 6e |n|, as cd <= 2.0001 n) <= 2^-101.4 |n|, which is
//   <= 2^-101.3 of d + cn. d + cn: c n.h exact, its sum with d.h exact, the low parts'
//   four roundings <= 2^-102 of d + cn.
//   The quotient with one division: y = 1/den.h, u.h = num.h y (within 2^-52 of
//   num.h/den.h, and of u within 2^-51), u.h den.h exact (soucin), num.h minus it exact
//   (Sterbenz), the remainder's other three roundings (it is below 2^-51 num)
//   <= 2^-102 num; times y in place of over den: <= 2^-103 + 2^-104 of u. So u.h + u.l
//   is off by <= 2^-100.4 |u| + 2^-101.3, and |u.l| <= 2^-50.9 |u|; the two are left as
//   they come, so that the series need not wait for the remainder.
//   atan u = u.h + u.l (1 - q) + p with q = u.h^2 and p = u.h q (-1/3 + q/5 - q^2/7 +
//   q^3/9 - q^4/11) in doubles: q <= 2^-14 (1 + 2^-40), |p| <= 2^-15.58 |u|. The series'
//   tail u^13/13 <= 2^-87.7 |u|; -1/3 rounded by 2^-55, times q: 2^-69 |u|; Horner's
//   roundings: the bracket by e (1 + 2^-12) of itself (its inner terms are below
//   2^-14.7 of it), q, q*bracket and u.h*that by e each: <= 4.01e |p| <= 2^-66.58 |u|.
//   u.l (1 - q) in place of u.l/(1 + u^2), which also takes the series at u.h in place
//   of u: <= 2^-78 |u|. Sum <= 2^-66.33 |u|.
//   atan c from the table (off by <= 2^-76.9 of itself, at most 2 atan t) plus u.h
//   exact (soucet), plus p exact (rychly_soucet: |p| < 2^-22 is below the first sum,
//   >= 2^-7.01 for i >= 1 and >= |u.h| for i = 0); the low parts (<= 2^-50.5 of the
//   result) add three roundings, <= 2^-102 of it. For i >= 1 (t0 > 1/128) the result is
//   at least atan(t) >= 2^-7.0001 >= |u| / 1.0001, for i = 0 at least |u| (1 - u^2/3):
//   relative error <= 2^-66.33 (1.0001) + 2^-75.9 + 2^-94 <= 2^-66.3.
inline odhad atan_podilu(dvojite n, dvojite d, double t0) {
    double c = nejblizsi_cele(t0 * 64);
    int i = static_cast<int>(c);
    c *= 0x1p-6;
    dvojite cd = soucin(c, d.h), cn = soucin(c, n.h);
    dvojite citatel = soucet(n.h, -cd.h), jmenovatel = soucet(d.h, cn.h);
    citatel = soucet(citatel.h, citatel.l + ((n.l - cd.l) - c * d.l));
    jmenovatel = rychly_soucet(jmenovatel.h, jmenovatel.l + ((d.l + cn.l) + c * n.l));
    double y = 1 / jmenovatel.h;
    double uh = citatel.h * y;
    dvojite zpet = soucin(uh, jmenovatel.h);
    double ul = ((((citatel.h - zpet.h) - zpet.l) + citatel.l) - uh * jmenovatel.l) * y;
    double q = uh * uh;
    double p = uh * (q * (-1.0 / 3 + q * (1.0 / 5 + q * (-1.0 / 7 + q * (1.0 / 9 + q * (-1.0 / 11))))));
    dvojite v = soucet(atan_i64[i], uh);
    dvojite v2 = rychly_soucet(v.h, p);
    double l = v.l + v2.l + (static_cast<double>(atan_i64_zbytek[i]) + (ul - ul * q));
    return {v2.h, l, absolutne(v2.h) * 0x1p-64 + 0x1p-1000};
}

inline constexpr dvojice_tabulky nasobky_pi_pul[3] = {{0, 0}, pi_pul, pi_cele};

// P + z v for P = 0, pi/2 or pi, z = +1 or -1 and 0 <= v.h <= 0.8: P.h + z v.h exact
// (soucet). For P = 0 the rest is exact too; otherwise the result is at least 0.78, P is
// off by <= 2^-106 of itself and the low parts' two roundings by <= 2^-103: together
// below 2^-100 of the result.
inline odhad pi_plus(const dvojice_tabulky& pi, double z, const odhad& v) {
    dvojite w = soucet(pi.h, z * v.h);
    return {w.h, w.l + (pi.l + z * v.l), v.chyba + absolutne(w.h) * 0x1p-100};
}

// sqrt(d.h + d.l) from r = sqrt(d.h) (IEEE rounds it correctly), for 2^-60 <= d.h,
// |d.l| <= ulp(d.h): r^2 exact (ctverec), d.h - r^2.h exact (Sterbenz: within 2^-51.9 of
// d.h), the other two roundings of the numerator (<= 2^-51 d.h) and the division's add
// <= 2^-103.5 r; the first-order step leaves (d - r^2)^2 / (8 r^3) <= 2^-105 r. Relative
// error <= 2^-102 beyond d's own halved.
inline dvojite odmocnina(dvojite d, double r) {
    dvojite r2 = ctverec(r);
    return rychly_soucet(r, (((d.h - r2.h) - r2.l) + d.l) / (2 * r));
}

// 1 - a^2 for 0 <= a < 1, relative error <= 2^-104: a^2 = s.h + s.l exactly (ctverec),
// 1 - s.h exactly as j.h + j.l (soucet). When s.h >= 1/2, j.l = 0 and j.h is exact
// (Sterbenz), so j.l - s.l is exact and so is the whole; otherwise the result exceeds
// 1/2 - 2^-53 and j.l - s.l (<= 2^-52) rounds by <= 2^-105.
inline dvojite jedna_minus_ctverec(double a) {
    dvojite s = ctverec(a);
    dvojite j = soucet(1, -s.h);
    return soucet(j.h, j.l - s.l);
}

// asin a = atan(a / sqrt(1 - a^2)) for a <= 0.7071 (the quotient at most 0.99999), and
// pi/2 - atan(sqrt(1 - a^2) / a) above (the quotient at most 1.00002), for 0 <= a < 1:
// the square root off by <= 2^-102 + 2^-105 of itself, the quotient by <= 2^-101.9.
// The first guess of the quotient is taken with r = sqrt(d.h) (within 2^-52.4 of the
// square root), so that it need not wait for the root's second part.
constexpr double hranice_asin = 0.7071;

// asin |x| (kosinus false; the caller gives the sign) or acos x (true), for |x| < 1
// and, for asin, 2^-27 <= |x|.
inline odhad oblouk_dd(double x, bool kosinus) {
    double a = absolutne(x);
    dvojite d = jedna_minus_ctverec(a);
    double r = std::sqrt(d.h);
    dvojite s = odmocnina(d, r);
    bool tangenta = a <= hranice_asin;
    odhad v = atan_podilu(tangenta ? dvojite{a, 0} : s, tangenta ? s : dvojite{a, 0},
                          (tangenta ? a : r) / (tangenta ? r : a));
    // k pi/2 + z v, chosen without branches on the sign
    int k;
    double z;
    if (!kosinus) {
        k = tangenta ? 0 : 1, z = tangenta ? 1 : -1;
    } else {
        bool zaporne = x < 0;
        k = tangenta ? 1 : zaporne ? 2 : 0, z = tangenta == zaporne ? 1 : -1;
    }
    return pi_plus(nasobky_pi_pul[k], z, v);
}

// atan a for 2^-27 <= a < 2^54: above 1 as pi/2 - atan(1/a).
inline odhad atan_dd(double a) {
    bool velke = a > 1;
    odhad v = atan_podilu({velke ? 1 : a, 0}, {velke ? a : 1, 0}, velke ? 1 / a : a);
    return pi_plus(nasobky_pi_pul[velke], velke ? -1 : 1, v);
}

constexpr std::uint64_t znamenko = std::uint64_t{1} << 63;

}  // namespace presne::rychle::oblouky

namespace presne::rychle {

// The functions, as in matematika_rychle.hpp: true and the correctly rounded y, or false
// for the 128-bit path (NaN, |x| > 1 for asin and acos, the rare hard cases).
//
// Below 2^-27 (subnormals and zeros of either sign included) asin x and atan x round to
// x: |asin x - x| <= |x|^3/6 and |atan x - x| <= |x|^3/3 are below 2^-54 |x| / 3, under
// half the gap to either neighbour of x (at least 2^-54 |x|, or 2^-1075 among the
// subnormals, where the difference is far smaller), and never a tie, as neither
// function takes a rational value at a rational x other than 0.
// pi/2 and pi round to pi_pul.h and pi_cele.h: their rests are below half an ulp.
// The sign of x is put on |y| (>= 0) by its bit, without a branch.
inline bool atan(double x, double& y) {
    using namespace oblouky;
    double a = absolutne(x);
    if (!(a >= 0x1p-27)) {
        if (a != a) return false;
        y = x;
        return true;
    }
    if (a >= 0x1p54) {
        // pi/2 - 1/a < atan a < pi/2, and 1/a <= 2^-54 is less than pi/2's rest
        // (2^-53.8), which is below half an ulp of pi_pul.h (2^-53): rounds to pi_pul.h.
        y = pi_pul.h;
    } else if (!zaokrouhli(atan_dd(a), y)) {
        return false;
    }
    y = z_bitu(bity(y) | (bity(x) & znamenko));
    return true;
}

inline bool asin(double x, double& y) {
    using namespace oblouky;
    double a = absolutne(x);
    if (!(a >= 0x1p-27)) {
        if (a != a) return false;
        y = x;
        return true;
    }
    if (a == 1) {
        y = pi_pul.h;
    } else if (!(a < 1) || !zaokrouhli(oblouk_dd(a, false), y)) {
        return false;
    }
    y = z_bitu(bity(y) | (bity(x) & znamenko));
    return true;
}

inline bool acos(double x, double& y) {
    using namespace oblouky;
    if (x == 1) return y = 0, true;
    if (x == -1) return y = pi_cele.h, true;
    return absolutne(x) < 1 && zaokrouhli(oblouk_dd(x, true), y);
}

}  // namespace presne::rychle
