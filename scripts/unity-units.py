#!/usr/bin/env python3
"""Chooses the unity translation units that core/build.rs compiles the engine in, and
writes them to core/unity-units.txt.

Every unit parses the headers and compiles the inline code it uses again, so fewer
units cost less CPU in all, but a clean build of a macro crate compiles syn meanwhile
and its longest unit is on the critical path with many jobs. The count is fixed
(UNITS), so every machine compiles the same code; this script makes the units as even
as it can. It measures each source's cost alone (its own code beyond its headers, and
its headers), cuts the sorted sources into runs of neighbours (they share headers and
the inline code those bring) by that estimate, then measures the units themselves and
moves a boundary by a few sources at a time while that makes the costliest unit
cheaper, or the units more even. A cost is the number of instructions the compiler
executes (valgrind's count: the same on every run and under any load, where times on a
shared machine swing too much to balance by). Debug sources (`debug*.cpp`, only in the workspace's test builds) join
the unit of the source before them.

Rerun it, which needs valgrind and g++ (scripts/setup.sh installs them when they are
missing), after adding or reshaping sources (the test command fails while a source is
missing from the table):
    python3 scripts/unity-units.py [--jobs N]
"""
import argparse
import concurrent.futures as cf
import os
import pathlib
import re
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "core" / "src"
OUT = ROOT / "core" / "unity-units.txt"
UNITS = 2
# The passes core/build.rs turns off for a debug build with g++, read from its table.
PASSES_OFF = re.findall(r'"(-fno-[a-z-]+)"', re.search(
    r"GNU_DEBUG_PASSES_OFF: &\[&str\] = &\[(.*?)\];", (ROOT / "core" / "build.rs").read_text(), re.S).group(1))
# The flags of core/build.rs for a debug build with g++.
FLAGS = ["-std=c++17", "-Og", *PASSES_OFF, "-fPIC", f"-I{SRC}", f"-I{ROOT / 'core' / 'include'}", "-c", "-o",
         os.devnull]


def cost(path):
    """Millions of instructions that g++ and the processes it starts execute on `path`."""
    run = subprocess.run(["valgrind", "--tool=cachegrind", "--cache-sim=no", "--trace-children=yes",
                          "--cachegrind-out-file=/dev/null", "g++", *FLAGS, str(path)],
                         check=True, capture_output=True, text=True)
    counts = re.findall(r"I\s+refs:\s+([\d,]+)", run.stderr)
    if not counts:
        raise SystemExit(f"valgrind reported no instruction count for {path}:\n{run.stderr}")
    return sum(int(count.replace(",", "")) for count in counts) / 1e6


def source_cost(source, scratch):
    """(own, headers): the source's code beyond its includes, and the includes alone."""
    includes = "".join(line for line in (SRC / source).read_text().splitlines(True) if line.startswith("#include"))
    # In a directory of their own: beside the units, `vec.cpp` here would stand in for
    # the source of that name that a unit includes.
    headers = pathlib.Path(scratch) / "headers" / source.replace("/", "_")
    headers.parent.mkdir(exist_ok=True)
    headers.write_text(includes)
    alone = cost(headers)
    return max(0.0, cost(SRC / source) - alone), alone


def estimate(runs, own, headers):
    """A run costs its sources' own code plus its heaviest headers, parsed once."""
    return [sum(own[s] for s in run) + max(headers[s] for s in run) for run in runs]


def cut(sources, own, headers, units):
    """The runs of neighbours whose costliest estimate is as cheap as it can be."""
    best = None

    def search(start, left, runs):
        nonlocal best
        if left == 1:
            candidate = runs + [sources[start:]]
            worst = max(estimate(candidate, own, headers))
            if best is None or worst < best[0]:
                best = (worst, candidate)
            return
        for end in range(start + 1, len(sources) - left + 2):
            search(end, left - 1, runs + [sources[start:end]])

    search(0, units, [])
    return best[1]


def measure(partitions, scratch, pool, known):
    """The measured cost of each run of each partition compiled as one unit; `known`
    keeps the runs measured before."""
    fresh = {tuple(run) for runs in partitions for run in runs} - known.keys()
    paths = []
    for i, run in enumerate(sorted(fresh)):
        path = pathlib.Path(scratch) / f"unit_{len(known)}_{i}.cpp"
        path.write_text("".join(f'#include "{source}"\n' for source in run))
        paths.append(path)
    known.update(zip(sorted(fresh), pool.map(cost, paths)))
    return [[known[tuple(run)] for run in runs] for runs in partitions]


def moves(runs, most=4):
    """The partitions that move one boundary by up to `most` sources, either way."""
    for i in range(len(runs) - 1):
        for k in range(1, most + 1):
            if len(runs[i]) > k:
                moved = [list(r) for r in runs]
                moved[i + 1][:0] = moved[i][-k:]
                del moved[i][-k:]
                yield moved
            if len(runs[i + 1]) > k:
                moved = [list(r) for r in runs]
                moved[i] += moved[i + 1][:k]
                del moved[i + 1][:k]
                yield moved


def rank(costs):
    """The costliest unit first, then how uneven the rest are."""
    return max(costs), sum(c * c for c in costs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    args = parser.parse_args()
    # g++ and valgrind, installed when they are missing
    subprocess.run(["bash", str(ROOT / "scripts" / "setup.sh"), "cxx", "valgrind"], check=True)
    every = sorted(p.relative_to(SRC).as_posix() for p in SRC.rglob("*.cpp"))
    sources = [s for s in every if not pathlib.PurePath(s).name.startswith("debug")]
    with tempfile.TemporaryDirectory() as scratch, cf.ThreadPoolExecutor(args.jobs) as pool:
        measured = dict(zip(sources, pool.map(lambda s: source_cost(s, scratch), sources)))
        own = {s: c[0] for s, c in measured.items()}
        headers = {s: c[1] for s, c in measured.items()}
        runs = cut(sources, own, headers, UNITS)
        known = {}
        costs = measure([runs], scratch, pool, known)[0]
        print("estimated cut:", " ".join(f"{c:.0f}" for c in costs))
        while True:
            candidates = list(moves(runs))
            results = measure(candidates, scratch, pool, known)
            better = min(zip(results, candidates), key=lambda rc: rank(rc[0]))
            if rank(better[0]) >= rank(costs):
                break
            costs, runs = better
            print("moved:", " ".join(f"{c:.0f}" for c in costs), flush=True)
    unit_of = {}
    for i, run in enumerate(runs):
        for source in run:
            unit_of[source] = i
    last = 0
    for source in every:
        last = unit_of.setdefault(source, last)
    lines = ["# The unity units core/build.rs compiles the engine in: a unit and a source per line.",
             "# Written by scripts/unity-units.py, which measured these units (millions of",
             "# instructions of g++ -Og with build.rs's passes off, debug sources left out): " +
             ", ".join(f"{c:.0f}" for c in costs) + "."]
    lines += [f"{unit_of[source]} {source}" for source in every]
    OUT.write_text("\n".join(lines) + "\n")
    print(f"wrote {OUT.relative_to(ROOT)}: {len(every)} sources in {len(runs)} units")


if __name__ == "__main__":
    main()
