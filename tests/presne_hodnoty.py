#!/usr/bin/env python3
"""Writes tests/presne_hodnoty.hpp: hard arguments of the catalogue's sin(x), pow(x, 2)
and pow(x, 3), and of every other function of the expressions, with their correctly
rounded double values.

Run once by hand (python3 tests/presne_hodnoty.py > tests/presne_hodnoty.hpp); the tests
only read the header. Needs python3-mpmath.

Every argument is a double, so it is an exact rational number. Its square and cube are
computed exactly with Python's integers; its sine and the other functions with mpmath
at 4000 bits (enough to reduce even the largest double by pi) and checked against a
second evaluation at 6000 bits. The special values (infinities, NaN, poles) are IEEE's
and C99's, written out by hand. Each exact or 4000-bit value is then rounded to the nearest double, ties to even,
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


def zaokrouhlena(f, *argumenty):
    """f at 4000 bits, correctly rounded; the same rounding at 6000 bits."""
    vysledky = []
    for bitu in (BITU, KONTROLA):
        mp.prec = bitu
        vysledky.append(zaokrouhli(z_mpf(f(*[mpf(a) for a in argumenty]))))
    assert vysledky[0] == vysledky[1], (f, argumenty)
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


NEKONECNO = math.inf
NAN = math.nan
PI_2 = math.pi / 2


def dalsi_pripady():
    """(function, argument, exponent or None, value or None for the correctly rounded one)."""
    radky = []
    def pridej(funkce, hodnoty):
        for h in hodnoty:
            radky.append((funkce,) + (h if isinstance(h, tuple) else (h, None, None)))
    pridej("cos", [0.0, 0.5, -2.5, 1e-300, 710.0, PI_2, 1e15 + 0.125, 1e22, DBL_MAX, u_nasobku_pi(21),
                   (NEKONECNO, None, NAN)])
    pridej("tan", [0.5, -2.5, 1e-300, PI_2, math.nextafter(PI_2, 0), 1e22, 1e300, u_nasobku_pi(-2),
                   (-0.0, None, -0.0), (-NEKONECNO, None, NAN)])
    pridej("asin", [0.5, -0.3, 1e-300, 1.0, -1.0, math.nextafter(1.0, 0), (2.0, None, NAN), (-0.0, None, -0.0)])
    pridej("acos", [0.5, 0.0, 1e-17, -1.0, math.nextafter(-1.0, 0), (1.0, None, 0.0), (-2.0, None, NAN)])
    pridej("atan", [0.5, 1.0, 2.5, 1e-300, 1e16, 1e300, -1e300, (NEKONECNO, None, PI_2)])
    pridej("sinh", [1e-300, 1e-10, 0.1, 0.33, 0.35, 1.0, -3.0, 20.0, 710.4, 710.5, 711.0,
                    (-0.0, None, -0.0), (NEKONECNO, None, NEKONECNO)])
    pridej("cosh", [0.0, 1e-10, 0.3, 1.0, -20.0, 710.47, 711.0, (-NEKONECNO, None, NEKONECNO)])
    pridej("tanh", [1e-300, 1e-8, 0.1, 0.17, 0.2, 0.5, -1.0, 19.0, 20.0, 40.0,
                    (-0.0, None, -0.0), (NEKONECNO, None, 1.0)])
    pridej("exp", [0.0, 1.0, -1.0, 1e-300, 1e-17, 0.5, 0.34657359027997264, 100.0, -100.0,
                   709.782712893384, 709.79, -708.39, -745.13, -745.14, -750.0,
                   (NEKONECNO, None, NEKONECNO), (-NEKONECNO, None, 0.0)])
    pridej("log", [1.0, 2.0, 0.5, 3.0, 10.0, math.e, 1e22, math.nextafter(1.0, 2), math.nextafter(1.0, 0),
                   0.70710678118654746, 1.4142135623730951, DBL_MAX, sys.float_info.min, math.ldexp(1, -1074),
                   (0.0, None, -NEKONECNO), (-1.0, None, NAN), (NEKONECNO, None, NEKONECNO)])
    pridej("log10", [1000.0, 1e22, 1e-5, 0.1, 2.0, 0.5, 7.0, 1e300, DBL_MAX, math.nextafter(1.0, 2),
                     math.ldexp(1, -1074), (-0.0, None, -NEKONECNO), (-5.0, None, NAN)])
    pridej("pow", [(2.0, 0.5, None), (10.0, -3.0, None), (2.0, -1074.0, None), (2.0, 1023.0, None),
                   (2.0, 1024.0, NEKONECNO), (0.5, 1075.0, 0.0), (1.0000000000000002, 1e16, None),
                   (3.0, 1 / 3, None), (7.0, 0.5, None), (1e300, 1.1, NEKONECNO), (1.5, 64.0, None),
                   (1.5, 65.0, None), (1.1, -64.0, None), (-1.5, 63.0, None), (-2.0, -3.0, None),
                   (94906267.0, 2.0, None), (208065.0, 3.0, None), (10.0, 22.0, None), (10.0, 23.0, None),
                   (0.1, -300.0, None), (1e-300, -1.5, NEKONECNO), (-8.0, 1 / 3, NAN), (-1.0, 0.5, NAN),
                   (0.0, -1.0, NEKONECNO), (-0.0, -1.0, -NEKONECNO), (-0.0, -2.0, NEKONECNO),
                   (-0.0, 3.0, -0.0), (-0.0, 0.5, 0.0), (1.0, NAN, 1.0), (NAN, 0.0, 1.0),
                   (-1.0, NEKONECNO, 1.0), (0.5, NEKONECNO, 0.0), (0.5, -NEKONECNO, NEKONECNO),
                   (2.0, -NEKONECNO, 0.0), (-NEKONECNO, 3.0, -NEKONECNO), (-NEKONECNO, -3.0, -0.0),
                   (-NEKONECNO, 2.0, NEKONECNO), (-NEKONECNO, 0.5, NEKONECNO), (NEKONECNO, -1.0, 0.0),
                   (NAN, 2.0, NAN)])
    funkce = {"cos": mp.cos, "tan": mp.tan, "asin": mp.asin, "acos": mp.acos, "atan": mp.atan,
              "sinh": mp.sinh, "cosh": mp.cosh, "tanh": mp.tanh, "exp": mp.exp, "log": mp.log,
              "log10": mp.log10, "pow": lambda x, y: mp.power(x, y)}
    vysledek = []
    for nazev, x, y, hodnota in radky:
        if hodnota is None:
            argumenty = (x,) if y is None else (x, y)
            hodnota = zaokrouhlena(funkce[nazev], *argumenty)
        vysledek.append((nazev, x, 0.0 if y is None else y, hodnota))
    return vysledek


def literal(y):
    if math.isnan(y):
        return "nenicislo"
    if math.isinf(y):
        return "-nekonecno" if y < 0 else "nekonecno"
    if y == 0:
        return "-0.0" if math.copysign(1, y) < 0 else "0.0"
    return y.hex()


def main():
    print("// Hard arguments of sin(x), pow(x, 2), pow(x, 3) and the other functions with their correctly rounded values.")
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
    print()
    print("struct presna_hodnota_funkce {")
    print("    const char* funkce;")
    print("    double x;")
    print("    double y;  // the exponent of pow")
    print("    double hodnota;")
    print("};")
    print()
    print("inline constexpr double nenicislo = std::numeric_limits<double>::quiet_NaN();")
    print()
    print("// The other functions of the expressions: each row the function, its arguments and value.")
    print("inline constexpr presna_hodnota_funkce dalsi_presne_hodnoty[] = {")
    for nazev, x, y, hodnota in dalsi_pripady():
        print(f'    {{"{nazev}", {literal(x)}, {literal(y)}, {literal(hodnota)}}},  // {x:.17g}, {y:.17g}: {hodnota:.17g}')
    print("};")


if __name__ == "__main__":
    main()
