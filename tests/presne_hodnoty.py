#!/usr/bin/env python3
"""Writes tests/presne_hodnoty.hpp: hard arguments of the catalogue's sin(x), pow(x, 2)
and pow(x, 3) with their correctly rounded double values.

Run once by hand (python3 tests/presne_hodnoty.py > tests/presne_hodnoty.hpp); the tests
only read the header. Needs python3-mpmath.

Every argument is a double, so it is an exact rational number. Its square and cube are
computed exactly with Python's integers; its sine with mpmath at 4000 bits (enough to
reduce even the largest double by pi) and checked against a second evaluation at 6000
bits. Each exact or 4000-bit value is then rounded to the nearest double, ties to even,
with subnormals and overflow to infinity as IEEE 754 arithmetic has them.
"""
import math
import sys
from fractions import Fraction

from mpmath import mp, mpf

BITU = 4000
KONTROLA = 6000
DBL_MAX = sys.float_info.max


def presne(x):
    """The exact rational value of a double."""
    return Fraction(x)


def z_mpf(v):
    """The exact rational value of an mpmath number."""
    znamenko, man, exp, _ = v._mpf_
    return (-1) ** znamenko * Fraction(man) * Fraction(2) ** exp


def zaokrouhli(q, zaporna_nula=False):
    """The double nearest to the rational q, ties to even (IEEE 754 round to nearest)."""
    if q == 0:
        return -0.0 if zaporna_nula else 0.0
    znamenko = -1.0 if q < 0 else 1.0
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    # 2^e <= a < 2^(e+1); the last place of a double there, subnormals included.
    posledni = max(e, -1022) - 52
    podil = a / Fraction(2) ** posledni
    m = podil.numerator // podil.denominator
    zbytek = podil - m
    if zbytek > Fraction(1, 2) or (zbytek == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m * Fraction(2) ** posledni > Fraction(DBL_MAX):
        return znamenko * math.inf
    return znamenko * math.ldexp(m, posledni)


def sinus(x):
    """sin(x) correctly rounded; the 4000-bit value must round the same at 6000 bits."""
    vysledky = []
    for bitu in (BITU, KONTROLA):
        mp.prec = bitu
        vysledky.append(zaokrouhli(z_mpf(mp.sin(mpf(x))), zaporna_nula=x == 0 and math.copysign(1, x) < 0))
    assert vysledky[0] == vysledky[1] and math.copysign(1, vysledky[0]) == math.copysign(1, vysledky[1]), x
    return vysledky[0]


def mocnina(x, n):
    """pow(x, n) for a whole n, correctly rounded: the power itself is exact."""
    zaporna_nula = x == 0 and math.copysign(1, x) < 0 and n % 2 == 1
    return zaokrouhli(presne(x) ** n, zaporna_nula)


def u_nasobku_pi(e):
    """The double m * 2^e (m < 2^53) nearest to a multiple of pi: the last convergent
    k/m of the continued fraction of 2^e / pi whose m fits in 53 bits."""
    mp.prec = BITU
    a = mpf(2) ** e / mp.pi
    h0, h1, k0, k1 = 0, 1, 1, 0
    nejlepsi = None
    while True:
        cela = int(mp.floor(a))
        h0, h1 = h1, cela * h1 + h0
        k0, k1 = k1, cela * k1 + k0
        if k1 >= 2**53:
            return math.ldexp(nejlepsi, e)
        nejlepsi = k1
        a = 1 / (a - cela)


def nejvetsi_s_konecnou_mocninou(n):
    """The largest double whose n-th power is finite (the next one's overflows)."""
    x = DBL_MAX ** (1.0 / n)
    while mocnina(x, n) != math.inf:
        x = math.nextafter(x, math.inf)
    while mocnina(x, n) == math.inf:
        x = math.nextafter(x, 0)
    return x


def nejmensi_s_nenulovou_treti():
    """The smallest positive double whose cube does not round to zero."""
    x = 2.0 ** (-1075 / 3)
    while mocnina(x, 3) != 0:
        x = math.nextafter(x, 0)
    while mocnina(x, 3) == 0:
        x = math.nextafter(x, math.inf)
    return x


def pripady():
    """(name, argument): huge, near multiples of pi, at the edges of overflow and
    underflow, exact ties and near ones, negative."""
    treti_mez = nejvetsi_s_konecnou_mocninou(3)
    druha_mez = nejvetsi_s_konecnou_mocninou(2)
    return [
        ("1e9", 1e9),
        ("1e12", 1e12),
        ("1e15", 1e15),
        ("1e15 + 0.125", 1e15 + 0.125),
        ("1e18", 1e18),
        ("1e22", 1e22),
        ("-1e22", -1e22),
        ("1.0000000000001e22", 1.0000000000001e22),
        ("1e300", 1e300),
        ("largest double", DBL_MAX),
        ("-largest double", -DBL_MAX),
        ("double nearest pi", math.pi),
        ("near a multiple of pi at 1.6e15", u_nasobku_pi(-2)),
        ("near a multiple of pi at 3.5e21", u_nasobku_pi(21)),
        ("near a multiple of pi at 1.2e308", u_nasobku_pi(971)),
        ("6381956970095103 * 2^797", math.ldexp(6381956970095103, 797)),
        ("largest with a finite square", druha_mez),
        ("smallest with an infinite square", math.nextafter(druha_mez, math.inf)),
        ("largest with a finite cube", treti_mez),
        ("smallest with an infinite cube", math.nextafter(treti_mez, math.inf)),
        ("-smallest with an infinite cube", -math.nextafter(treti_mez, math.inf)),
        ("1e103", 1e103),
        ("square an exact tie", 94906267.0),
        ("cube an exact tie", 208065.0),
        ("-cube an exact tie", -208065.0),
        ("cube an exact tie, 13400000", 13400000.0),
        ("-1.79e13, sine near a midpoint", float.fromhex("-0x1.053634674de74p+44")),
        ("1.94e17, sine near a midpoint", float.fromhex("0x1.5831fb32648ddp+57")),
        ("-2.5", -2.5),
        ("-1e-5", -1e-5),
        ("1e-160, subnormal square", 1e-160),
        ("smallest with a nonzero cube", nejmensi_s_nenulovou_treti()),
        ("smallest normal", sys.float_info.min),
        ("smallest subnormal", math.ldexp(1, -1074)),
        ("-smallest subnormal", -math.ldexp(1, -1074)),
        ("-0", -0.0),
    ]


def literal(y):
    if math.isinf(y):
        return "-nekonecno" if y < 0 else "nekonecno"
    if y == 0:
        return "-0.0" if math.copysign(1, y) < 0 else "0.0"
    return y.hex()


def main():
    print("// Hard arguments of sin(x), pow(x, 2) and pow(x, 3) with their correctly rounded values.")
    print("// Written by tests/presne_hodnoty.py (python3-mpmath, mpmath " + __import__("mpmath").__version__ + "):")
    print("// squares and cubes exact in integers, sines at 4000 bits (checked at 6000), each")
    print("// rounded once to the nearest double, ties to even. Do not edit; run the script.")
    print("#pragma once")
    print()
    print("#include <limits>")
    print()
    print("struct presna_hodnota {")
    print("    const char* nazev;")
    print("    double x;")
    print("    double sinus;      // sin(x)")
    print("    double na_druhou;  // pow(x, 2)")
    print("    double na_treti;   // pow(x, 3)")
    print("};")
    print()
    print("inline constexpr double nekonecno = std::numeric_limits<double>::infinity();")
    print()
    print("// Each row: the argument and the three values in hex, then in decimal (%.17g).")
    print("inline constexpr presna_hodnota presne_hodnoty[] = {")
    for nazev, x in pripady():
        hodnoty = [x, sinus(x), mocnina(x, 2), mocnina(x, 3)]
        print(f"    // x = {x:.17g}: sin {hodnoty[1]:.17g}, x^2 {hodnoty[2]:.17g}, x^3 {hodnoty[3]:.17g}")
        print(f'    {{"{nazev}", ' + ", ".join(literal(h) for h in hodnoty) + "},")
    print("};")


if __name__ == "__main__":
    main()
