#!/usr/bin/env python3
"""Times a whole evaluation at each program's capacity against that program's bare start and stop.

An evaluation may take 3 times as long as the start, and 20 MiB. Build first; needs GNU time (package `time`).
"""
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "samples"))
import make_samples as samples

CAPACITIES = {"kelmabs": 500, "kelmint": 1600, "vekabs": 680, "vekint": 960, "fm": 2000}
MAX_RATIO, MAX_MIB, RUNS = 3, 20, 40


def run(command, keys, folder):
    with open(keys, "rb") as keyboard, open(folder / "screen", "wb") as screen:
        return subprocess.run(command, stdin=keyboard, stdout=screen, stderr=subprocess.PIPE, cwd=folder)


def median_ms(program, keys, folder):
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        run([program], keys, folder)
        times.append(1000 * (time.perf_counter() - start))
    return statistics.median(times)


def within_limits(label, name, files, folder):
    samples.write_files(folder, samples.key_files() | files | {"empty": ""})
    program, keys = ROOT / "build/bin" / name, folder / f"{name}.keys"
    measured = run(["/usr/bin/time", "-f", "%M", program], keys, folder)
    measured.check_returncode()
    mib = int(measured.stderr) / 1024
    bare, whole = median_ms(program, folder / "empty", folder), median_ms(program, keys, folder)
    print(f"{label:22} start {bare:5.1f} ms   evaluation {whole:5.1f} ms   ratio {whole / bare:4.2f}   {mib:4.1f} MiB")
    return whole <= MAX_RATIO * bare and mib <= MAX_MIB


if __name__ == "__main__":
    cases = [(f"{name}, {count} pairs", name, samples.data_files(count, count)) for name, count in CAPACITIES.items()]
    far_from_meniscus = {
        "single.ip1": samples.interference_file(samples.SINGLE, 7.0715, 620),
        "fm.keys": samples.key_files()["fm.keys"].replace(samples.marks(51, 331), samples.marks(51, 631)),
    }
    cases.append(("fm, extended to 2000", "fm", far_from_meniscus))
    with tempfile.TemporaryDirectory() as scratch:
        sys.exit(not all([within_limits(*case, Path(scratch)) for case in cases]))
