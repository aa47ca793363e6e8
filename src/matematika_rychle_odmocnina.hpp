// The fast path of the accurate cube root: the C library's cube root, which differs
// from system to system, refined by one Newton step in double-double with an error
// bound, and rounded once when that bound decides the double (Ziv's test); otherwise
// "don't know", which sends the caller to the 128-bit path. So every build rounds to
// the same double, whatever its own cbrt gave as a start.
// Notation as in matematika_rychle.hpp: e = 2^-53.
#pragma once

#include <cmath>

#include "matematika_rychle.hpp"

namespace presne::rychle {

// cbrt(a) for a in [2^-900, 2^900], from a start y > 0 near it:
//   y^2 = s.h + s.l exactly (ctverec), y^3 = p + q with p + e' = s.h * y exactly
//   (soucin) and q = e' + s.l * y: s.l * y is off by <= e |s.l y| <= e^2 y^3, the sum
//   by <= e |q| <= 2e^2 y^3, so |y^3 - (p + q)| <= 3e^2 y^3 <= 2^-104.4 y^3.
//   a - p is exact (Sterbenz) while p is within a factor 2 of a, which the start's
//   check below ensures; r = (a - p) - q then is off by <= e |r| + 3e^2 y^3.
//   cbrt(a) = y (1 + t)^(1/3) with t = (a - y^3) / y^3: y + y t/3 - y t^2/9 + ...,
//   |y t^2/9 + ...| <= y t^2 / 8 for |t| <= 2^-20, and y t / 3 = (a - y^3) / (3 y^2).
//   d = r / (3 s.h): 3 s.h rounds by <= e, s.l is <= e s.h, the division rounds by
//   <= e: d is off from r / (3 y^2) by <= 4e |d|; and r from a - y^3 by the above, which
//   divided by 3y^2 is <= e |d| + e^2 y.
//   z = y + d as h + l exactly (rychly_soucet, |d| <= |y|). In all:
//   |z - cbrt(a)| <= 5e |d| + e^2 y + y t^2 / 8, t <= 3 (|d| + 5e |d|) / y, stated with
//   room as 2^-50 |d| + 2^-105 y + 1.2 d^2 / y.
inline bool cbrt_kladne(double a, double y, double& vysledek) {
    if (!(y > 0)) return false;
    const dvojite s = ctverec(y);
    const dvojite pe = soucin(s.h, y);
    const double p = pe.h, q = pe.l + s.l * y;
    if (!(p >= a / 2 && p <= 2 * a)) return false;
    const double r = (a - p) - q;
    const double d = r / (3 * s.h);
    if (!(absolutne(d) <= 0x1p-20 * y)) return false;
    const dvojite z = rychly_soucet(y, d);
    const double chyba = 0x1p-50 * absolutne(d) + 0x1p-105 * y + 1.2 * (d * d) / y;
    return zaokrouhli({z.h, z.l, chyba}, vysledek);
}

// The cube root of any double, with the start std::cbrt gives; false where the bound
// does not decide. Zeros, infinities and nan are their own cube roots.
inline bool cbrt(double x, double& vysledek) {
    if (x == 0 || !(absolutne(x) <= 1.7976931348623157e308)) {
        vysledek = x;
        return true;
    }
    const double a = absolutne(x);
    // Scaling by 2^(3k) is exact, and so is 2^k afterwards: the result stays normal.
    double meritko = 1, v = a;
    if (a < 0x1p-900) v = a * 0x1p960, meritko = 0x1p-320;
    if (a > 0x1p900) v = a * 0x1p-960, meritko = 0x1p320;
    double y;
    if (!cbrt_kladne(v, std::cbrt(v), y)) return false;
    y *= meritko;
    vysledek = x < 0 ? -y : y;
    return true;
}

}  // namespace presne::rychle
