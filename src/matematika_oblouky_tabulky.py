#!/usr/bin/env python3
"""Writes src/matematika_oblouky_tabulky.hpp, the table of src/matematika_rychle_oblouky.hpp:
atan(i/64) for i = 0..64, each as a double and the rest as a float (the browser build
carries every byte), and pi/2 and pi as two doubles, from mpmath at 300 bits.
Run by hand: python3 src/matematika_oblouky_tabulky.py > src/matematika_oblouky_tabulky.hpp
"""
import struct

from mpmath import mp, mpf, atan, pi

mp.prec = 300


def jako_float(x):
    return struct.unpack("f", struct.pack("f", x))[0]


hodnoty = [atan(mpf(i) / 64) for i in range(65)]
vysoko = [float(v) for v in hodnoty]
nizko = [jako_float(float(v - mpf(h))) for v, h in zip(hodnoty, vysoko)]
# The double and the float together are within 2^-77 of the value.
for v, h, l in zip(hodnoty, vysoko, nizko):
    assert abs(v - mpf(h) - mpf(l)) <= abs(v) * mpf(2) ** -77


def dvojice(v):
    h = float(v)
    return "{%s, %s}" % (float.hex(h), float.hex(float(v - mpf(h))))


print("// The table of the fast asin, acos and atan.")
print("// Written by src/matematika_oblouky_tabulky.py (mpmath, 300 bits). Do not edit; run the script.")
print("#pragma once\n")
print('#include "matematika_tabulky.hpp"\n')
print("namespace presne::rychle::oblouky {\n")
print("// atan(i/64), i = 0..64: the double nearest, and the rest to a float")
print("inline constexpr double atan_i64[65] = {")
for h in vysoko:
    print("    %s," % float.hex(h))
print("};")
print("inline constexpr float atan_i64_zbytek[65] = {")
for l in nizko:
    print("    %sf," % float.hex(l))
print("};\n")
print("inline constexpr dvojice_tabulky pi_pul = %s;" % dvojice(pi / 2))
print("inline constexpr dvojice_tabulky pi_cele = %s;" % dvojice(pi))
print("\n}  // namespace presne::rychle::oblouky")
