#!/usr/bin/env python3
"""Writes src/matematika_tabulky.hpp: the tables of the fast paths of the accurate
functions, each value as a pair of doubles (high part, the rest), from mpmath at 300 bits.
Run by hand: python3 src/matematika_tabulky.py > src/matematika_tabulky.hpp
"""
from mpmath import mp, mpf, sin, pi, log, exp, ldexp

mp.prec = 300


def dvojice(v):
    h = float(v)
    l = float(v - mpf(h))
    return h, l


def hexa(d):
    return float.hex(d)


def radky(hodnoty):
    return "\n".join("    {%s, %s}," % (hexa(h), hexa(l)) for h, l in hodnoty)


def zaokrouhleno(v, bitu):
    """v rounded to nearest with `bitu` significant bits."""
    m, e = mp.frexp(mpf(v))
    return float(ldexp(mp.nint(ldexp(m, bitu)), e - bitu))


def oriznuto(v, bitu):
    """v with only its first `bitu` significant bits."""
    h = float(v)
    m, e = mp.frexp(mpf(h))
    return float(ldexp(mp.floor(ldexp(mpf(h), bitu - e)), e - bitu))


print("// Tables of the accurate functions' fast paths, each value as a double and the rest.")
print("// Written by src/matematika_tabulky.py (mpmath, 300 bits). Do not edit; run the script.")
print("#pragma once\n")
print("namespace presne::rychle {\n")
print("struct dvojice_tabulky {\n    double h, l;\n};\n")

# 2^(j/64)
print("// 2^(j/64), j = 0..63")
print("inline constexpr dvojice_tabulky dve_na_j64[64] = {")
print(radky([dvojice(mpf(2) ** (mpf(j) / 64)) for j in range(64)]))
print("};\n")

# log: for i = -37..53, c = 1 + i/128, inv = 1/c rounded to 20 significant bits (so that
# inv times 33 bits of the mantissa is exact), -log(inv). The mantissa m is in
# [sqrt(1/2), sqrt(2)], i the nearest integer to (m - 1)*128, so |m - c| <= 1/256.
inv = [zaokrouhleno(1 / (1 + mpf(i) / 128), 20) for i in range(-37, 54)]
nejvic_z = mpf(0)
for i, v in zip(range(-37, 54), inv):
    c = 1 + mpf(i) / 128
    z = max(abs((c - mpf(1) / 256) * v - 1), abs((c + mpf(1) / 256) * v - 1))
    nejvic_z = max(nejvic_z, z)
    # With exponent 0 and i != 0 the table's term is the larger one of ln(inv) + ln(1 + z).
    if i != 0:
        assert abs(log(mpf(v))) > z + mpf(2) ** -31, i
assert nejvic_z < 0.0055
print("// For i = -37..53 (index i + 37): 1/(1 + i/128) rounded to 20 significant bits, and -ln")
print("// of that; |m inv - 1| <= %s where |m - (1 + i/128)| <= 1/256." % mp.nstr(nejvic_z, 8))
print("inline constexpr double prevracene_c[91] = {")
print("\n".join("    %s," % hexa(v) for v in inv))
print("};")
print("inline constexpr dvojice_tabulky minus_ln_prevracene_c[91] = {")
print(radky([dvojice(-log(mpf(v))) for v in inv]))
print("};\n")

# sin(j pi/128)
print("// sin(j pi/128), j = 0..255")
print("inline constexpr dvojice_tabulky sin_j128[256] = {")
print(radky([dvojice(sin(mpf(j) * pi / 128)) for j in range(256)]))
print("};\n")

ln2_64 = log(2) / 64
l1 = oriznuto(ln2_64, 36)
l2 = float(ln2_64 - mpf(l1))
print("// ln(2)/64: its first 36 bits (exact times any |k| < 2^17) and the rest")
print("inline constexpr double ln2_64_vysoko = %s;" % hexa(l1))
print("inline constexpr double ln2_64_nizko = %s;" % hexa(l2))
print("inline constexpr double krat_64_lomeno_ln2 = %s;" % hexa(float(64 / log(2))))
ln2 = log(2)
h = oriznuto(ln2, 42)
print("// ln 2: its first 42 bits (exact times any |e| < 2^11) and the rest")
print("inline constexpr double ln2_vysoko = %s;" % hexa(h))
print("inline constexpr double ln2_nizko = %s;" % hexa(float(ln2 - mpf(h))))
p = pi / 128
p1 = oriznuto(p, 27)
p2 = oriznuto(p - mpf(p1), 27)
p3 = oriznuto(p - mpf(p1) - mpf(p2), 27)
p4 = float(p - mpf(p1) - mpf(p2) - mpf(p3))
print("// pi/128 in four parts: the first three of 27 bits (exact times any |k| < 2^26)")
print("inline constexpr double pi_128_1 = %s;" % hexa(p1))
print("inline constexpr double pi_128_2 = %s;" % hexa(p2))
print("inline constexpr double pi_128_3 = %s;" % hexa(p3))
print("inline constexpr double pi_128_4 = %s;" % hexa(p4))
print("inline constexpr double krat_128_lomeno_pi = %s;" % hexa(float(128 / pi)))
a, b = dvojice(1 / log(10))
print("// 1/ln 10")
print("inline constexpr dvojice_tabulky jedna_lomeno_ln10 = {%s, %s};" % (hexa(a), hexa(b)))
print("\n}  // namespace presne::rychle")
