#!/usr/bin/env python3
"""Measures what each engine source costs to compile, its headers alone and the rest,
and writes core/unity-weights.txt, which core/build.rs reads to balance its unity
chunks: a chunk costs its sources' own parts plus its heaviest headers.

Sources of the same size differ twentyfold in compile time (a file of a few lines can
instantiate a whole tree of node types), so the build balances by these measured
weights. A source missing from the table gets the median weight; rerun this after
adding or reshaping sources:  python3 scripts/unity-weights.py [--runs N] [--jobs N]
"""
import argparse
import concurrent.futures as cf
import os
import pathlib
import subprocess
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "core" / "src"
OUT = ROOT / "core" / "unity-weights.txt"
# The flags of core/build.rs for a debug build with g++.
FLAGS = ["-std=c++17", "-Og", "-fPIC", f"-I{SRC}", f"-I{ROOT / 'core' / 'include'}", "-c", "-o", os.devnull]


def best_time(path, runs):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(["g++", *FLAGS, str(path)], check=True)
        best = min(best, time.perf_counter() - start)
    return best


def weight(source, runs, scratch):
    # The same includes alone: what a unity chunk shares with the source's neighbours.
    includes = "".join(line for line in source.read_text().splitlines(True) if line.startswith("#include"))
    headers = pathlib.Path(scratch) / (source.relative_to(SRC).as_posix().replace("/", "_"))
    headers.write_text(includes)
    alone = best_time(headers, runs)
    own = best_time(source, runs) - alone
    return source.relative_to(SRC).as_posix(), max(20, round(own * 1000)), round(alone * 1000)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    args = parser.parse_args()
    sources = sorted(SRC.rglob("*.cpp"))
    with tempfile.TemporaryDirectory() as scratch, cf.ThreadPoolExecutor(args.jobs) as pool:
        weights = list(pool.map(lambda s: weight(s, args.runs, scratch), sources))
    lines = ["# Compile cost of each engine source in ms (g++ -Og): its own code beyond its",
             "# headers, then its headers alone. Written by scripts/unity-weights.py; core/build.rs",
             "# balances unity chunks by it."]
    lines += [f"{path} {own} {alone}" for path, own, alone in sorted(weights)]
    OUT.write_text("\n".join(lines) + "\n")
    print(f"wrote {OUT.relative_to(ROOT)}: {len(weights)} sources, {sum(w[1] for w in weights)} ms of own code")


if __name__ == "__main__":
    main()
