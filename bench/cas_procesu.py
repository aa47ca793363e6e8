#!/usr/bin/env python3
# The processor time (user + system, in seconds to the microsecond) of one command,
# standard input from a file and output thrown away, in the given folder.
# Usage: cas_procesu.py FOLDER INPUT COMMAND...
import os
import subprocess
import sys

slozka, vstup, prikaz = sys.argv[1], sys.argv[2], sys.argv[3:]
with open(vstup, "rb") as v:
    p = subprocess.Popen(prikaz, cwd=slozka, stdin=v, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, stav, spotreba = os.wait4(p.pid, 0)
if stav != 0:
    sys.exit("%s failed: %d" % (prikaz[0], stav))
print("%.4f" % (spotreba.ru_utime + spotreba.ru_stime))
