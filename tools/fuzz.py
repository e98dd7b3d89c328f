#!/usr/bin/env python3
"""fuzz.py PROGRAMS COUNT [FIRST_SEED]: replays the samples with randomly damaged data and key files.

PROGRAMS is a folder of executables, best build/sanitize/bin. Each run must end with status 0, or with
one line and status 1, and leave no NaN or infinity behind. The folder of a run that does not is kept.
"""
import collections
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "samples"))
import make_samples as samples

DATA_OF = {"kelmabs": "single.ra1", "vekabs": "mixture.ra1", "kelmint": "mixture.ip1", "vekint": "mixture.ip1",
           "fm": "single.ip1"}
NUMBERS = "0 -0 1 -1 2 3 15 16 .5 6.9 7.15 -7 -273.15 1e7 1e19 1e-19 1e-38 1e-45 3.4e38 -3.4e38 1e39 1e999".split()
JUNK = ["", "\n", "\r\n", ",", '"', " ", "\x1a", "\0", "x", "y\n", "n\n", "O", "1e", "ä", "9" * 400]
NUMBER = re.compile(r"-?\d+\.?\d*")
NOT_FINITE = re.compile(rb"\b(nan|inf)\b", re.IGNORECASE)
# By default a report of undefined behaviour is one line and status 1, just like a program's own failure.
ENVIRONMENT = os.environ | {"UBSAN_OPTIONS": os.environ.get("UBSAN_OPTIONS", "") + ":exitcode=99"}


def damage(text, dice):
    at = dice.randrange(len(text) + 1)
    kind = dice.random()
    numbers = list(NUMBER.finditer(text))
    if kind < 0.65 and numbers:
        number = dice.choice(numbers)
        return text[:number.start()] + dice.choice(NUMBERS) + text[number.end():]
    if kind < 0.85:
        return text[:at] + dice.choice(JUNK) + text[at + dice.randrange(3):]
    lines = text.splitlines(keepends=True)
    first, last = sorted(dice.choices(range(len(lines) + 1), k=2))
    part = lines[first:last]
    return "".join(lines[:first] + dice.choice([[], part * 2, part[::-1], part[:1] * len(part)]) + lines[last:])


def add_rescaling(keys, dice):
    def limits(plot):
        rescale = samples.replies("y", dice.choice("xy"), *dice.choices(NUMBERS[:-2], k=2))
        return (samples.ANY_KEY + rescale) * (dice.random() < 0.15) + plot[0]
    return re.sub(re.escape(samples.PLOT), limits, keys)


def fault_of(done, folder):
    if (done.returncode, done.stderr.count(b"\n")) not in ((0, 0), (1, 1)):
        return f"status {done.returncode}: {done.stderr[:300]}"
    # The program's own last defence against writing one counts as a find too: it names no quantity.
    written = [path.read_bytes() for path in folder.glob("*.[A-Z]*")]
    if b"not a finite number" in done.stderr or any(NOT_FINITE.search(text) for text in written + [done.stdout]):
        return "a NaN or an infinity"
    return None


def try_seed(programs, seed):
    dice = random.Random(seed)
    program, data_name = dice.choice(list(DATA_OF.items()))
    files = {data_name: samples.data_files(dice.choice([100, 250]), dice.choice([4, 30, 350]))[data_name],
             "keys": add_rescaling(samples.key_files()[program + ".keys"], dice)}
    for name in dice.choices(list(files), k=dice.randint(1, 4)):
        files[name] = damage(files[name], dice)
    folder = Path(tempfile.mkdtemp(prefix=f"fuzz-{program}-{seed}-"))
    samples.write_files(folder, files)
    try:
        done = subprocess.run([programs / program], input=files["keys"].encode(), cwd=folder, capture_output=True,
                              env=ENVIRONMENT, timeout=30)
        fault = fault_of(done, folder)
    except subprocess.TimeoutExpired:
        fault = "a hang"
    if fault:
        print(folder, fault, flush=True)
        return "faults"
    shutil.rmtree(folder)
    return f"status {done.returncode}"


if __name__ == "__main__":
    programs, count, first = Path(sys.argv[1]).resolve(), int(sys.argv[2]), int((sys.argv[3:] or [0])[0])
    with concurrent.futures.ProcessPoolExecutor() as pool:
        endings = collections.Counter(pool.map(try_seed, [programs] * count, range(first, first + count)))
    print(dict(endings))
    sys.exit(endings["faults"] > 0)
