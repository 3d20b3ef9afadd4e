#!/usr/bin/env python3
"""Reads a cargo-timing.html report and compares the build time of the engine
(quorbet_core with its build script, plus quorbet_macro) with syn's."""
import json
import re
import sys

html = open(sys.argv[1], encoding="utf-8").read()
match = re.search(r"const UNIT_DATA = (\[.*?\]);\n", html, re.S)
if not match:
    sys.exit("no UNIT_DATA in " + sys.argv[1])
units = json.loads(match.group(1))

def total(name):
    return sum(u["duration"] for u in units if u["name"] == name)

def end_of(name):
    return max((u["start"] + u["duration"] for u in units if u["name"] == name), default=0.0)

core, mac, syn = total("quorbet_core"), total("quorbet_macro"), total("syn")
print(f"quorbet_core (build script + C++ + lib): {core:6.2f} s")
print(f"quorbet_macro:                          {mac:6.2f} s")
print(f"syn:                                    {syn:6.2f} s")
if syn > 0:
    print(f"ratio (quorbet_core + quorbet_macro) / syn: {(core + mac) / syn:.2f}")
print(f"finished at: quorbet_macro {end_of('quorbet_macro'):.2f} s, syn {end_of('syn'):.2f} s")
slowest = max(units, key=lambda u: u["duration"])
print(f"slowest unit: {slowest['name']} {slowest.get('target', '')} {slowest['duration']:.2f} s")
