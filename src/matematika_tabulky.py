#!/usr/bin/env python3
"""Writes src/matematika_tabulky.hpp: the tables of the fast paths of the accurate
functions, each value as a pair of doubles (high part, the rest), from mpmath at 300 bits.
Run by hand: python3 src/matematika_tabulky.py > src/matematika_tabulky.hpp
"""
import struct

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


def rozdel(a):
    """Dekker's split of a double into two of at most 26 bits each, as the C++ code does it."""
    c = 134217729.0 * a
    h = c - (c - a)
    return h, a - h


def z_bitu(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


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

# log: for i = -37..53, c = 1 + i/128, inv = 1/c rounded to a double, -log(inv)
print("// For i = -37..53 (index i + 37): 1/(1 + i/128) rounded to a double, and -ln of that double")
inv = [float(1 / (1 + mpf(i) / 128)) for i in range(-37, 54)]
print("inline constexpr double prevracene_c[91] = {")
print("\n".join("    %s," % hexa(v) for v in inv))
print("};")
print("inline constexpr dvojice_tabulky minus_ln_prevracene_c[91] = {")
print(radky([dvojice(-log(mpf(v))) for v in inv]))
print("};\n")

# exp's first attempt: 2^(j/128) with its high part split in two halves of 26 bits
print("// 2^(j/128), j = 0..127: the nearest double h as h1 + h2 (26 bits each), and the rest l")
print("struct mocnina_dvou_128 {\n    double h, h1, h2, l;\n};")
print("inline constexpr mocnina_dvou_128 dve_na_j128[128] = {")
radek = []
for j in range(128):
    h, l = dvojice(mpf(2) ** (mpf(j) / 128))
    h1, h2 = rozdel(h)
    assert h1 + h2 == h
    radek.append("    {%s, %s, %s, %s}," % (hexa(h), hexa(h1), hexa(h2), hexa(l)))
print("\n".join(radek))
print("};\n")

# ln's first attempt: the mantissa m of x in [0.6875, 1.375), cut into 256 intervals by
# its leading bits: width 2^-9 below 1, 2^-8 above. For each, inv near 1/m with 20
# significant bits (so that inv times 33 bits of m is exact) and -ln(inv).
OFF = 0x3FE6000000000000
nejvic_z = mpf(0)
radek = []
for i in range(256):
    od = z_bitu(OFF + (i << 44))
    po = z_bitu(OFF + ((i + 1) << 44))  # exclusive
    inv = zaokrouhleno(2 / (mpf(od) + mpf(po)), 20)
    assert zaokrouhleno(inv, 20) == inv
    z_od, z_po = mpf(od) * inv - 1, mpf(po) * inv - 1
    z = max(abs(z_od), abs(z_po))
    h, l = dvojice(-log(mpf(inv)))
    # Next to 1 (x within [1 - 2^-9, 1 + 2^-8), intervals 159 and 160 with exponent 0) the
    # caller takes another path; elsewhere with exponent 0 the table term is the larger.
    if i not in (159, 160):
        assert abs(h) > z + mpf(2) ** -31, i
    assert abs(h) < 0.375
    nejvic_z = max(nejvic_z, z)
    radek.append("    {%s, %s, %s}," % (hexa(inv), hexa(h), hexa(l)))
print("// For the 256 intervals of the mantissa m in [0.6875, 1.375), index (bits of x - 0x3fe6 << 48) >> 44:")
print("// inv near 1/m with 20 significant bits, and -ln(inv) as h + l; |m inv - 1| <= %s." % mp.nstr(nejvic_z, 8))
print("struct logaritmus_256 {\n    double inv, h, l;\n};")
print("inline constexpr logaritmus_256 ln_256[256] = {")
print("\n".join(radek))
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
ln2_128 = log(2) / 128
l1 = oriznuto(ln2_128, 36)
print("// ln(2)/128: its first 36 bits (exact times any |k| < 2^17) and the rest")
print("inline constexpr double ln2_128_vysoko = %s;" % hexa(l1))
print("inline constexpr double ln2_128_nizko = %s;" % hexa(float(ln2_128 - mpf(l1))))
print("inline constexpr double krat_128_lomeno_ln2 = %s;" % hexa(float(128 / log(2))))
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
