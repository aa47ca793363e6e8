#!/usr/bin/env python3
"""Writes src/matematika_oblouky_tabulky.hpp, the table of src/matematika_rychle_oblouky.hpp:
atan(i/128) for i = 0..128 and pi/2 and pi, each as a double and the rest, from mpmath
at 300 bits.
Run by hand: python3 src/matematika_oblouky_tabulky.py > src/matematika_oblouky_tabulky.hpp
"""
from mpmath import mp, mpf, atan, pi

mp.prec = 300


def dvojice(v):
    h = float(v)
    l = float(v - mpf(h))
    return "{%s, %s}" % (float.hex(h), float.hex(l))


print("// The table of the fast asin, acos and atan, each value as a double and the rest.")
print("// Written by src/matematika_oblouky_tabulky.py (mpmath, 300 bits). Do not edit; run the script.")
print("#pragma once\n")
print('#include "matematika_tabulky.hpp"\n')
print("namespace presne::rychle::oblouky {\n")
print("// atan(i/128), i = 0..128")
print("inline constexpr dvojice_tabulky atan_i128[129] = {")
for i in range(129):
    print("    %s," % dvojice(atan(mpf(i) / 128)))
print("};")
print("inline constexpr dvojice_tabulky pi_pul = %s;" % dvojice(pi / 2))
print("inline constexpr dvojice_tabulky pi_cele = %s;" % dvojice(pi))
print("\n}  // namespace presne::rychle::oblouky")
