#!/usr/bin/env python3
"""Computes the sample data files from the molar masses stated here, and the key files that evaluate them.

Run it to write them all anew, beside itself.
"""
import math
import random
from pathlib import Path

MENISCUS, BOTTOM = 6.9, 7.15  # cm
SPEED, CELSIUS, VBAR, DENSITY = 14000, 20, 0.73, 1.002
BASELINE = 0.02
ABSORBANCE_NOISE, FRINGE_NOISE = 0.003, 0.005  # standard deviations

# Each species: molar mass in g/mol, absorbance at the meniscus.
SINGLE = [(50000, 0.12)]
MIXTURE = [(25000, 0.15), (50000, 0.04), (75000, 0.008)]
FRINGES_PER_ABSORBANCE = 10

# What fm shows for single.ip1; a user carries it over to kelmint by hand.
FM_SHOWN = 1.202358


def concentration(species, radius):
    omega = SPEED * 2 * math.pi / 60
    factor = (1 - VBAR * DENSITY) * omega**2 / (2 * 8.314e7 * (CELSIUS + 273.15))
    return sum(c * math.exp(mass * factor * (radius**2 - MENISCUS**2)) for mass, c in species)


def radii(first, count):
    return [round(first + (BOTTOM - 0.001 - first) * i / (count - 1), 5) for i in range(count)]


def absorption_file(species, count):
    noise = random.Random(1)
    lines = ["Computed sample", f"R 1 {CELSIUS} {SPEED} 0086400 1.8E11 280 16"]
    for r in radii(MENISCUS + 0.001, count):
        absorbance = concentration(species, r) + BASELINE + noise.gauss(0, ABSORBANCE_NOISE)
        lines.append(f"{r:9.5f} {absorbance:8.5f} {ABSORBANCE_NOISE}")
    return "\r\n".join(lines + ["0 0 0", f"0 {MENISCUS}", ""])


def interference_file(species, first_radius, count):
    noise = random.Random(2)
    lines = ["cm/pixel:  0.0007, Computed sample", f"P 1 {CELSIUS} {SPEED} 0086400 1.8E11 675 1"]
    for r in radii(first_radius, count):
        fringes = FRINGES_PER_ABSORBANCE * (concentration(species, r) - concentration(species, MENISCUS))
        lines.append(f"{r:9.5f} {fringes + noise.gauss(0, FRINGE_NOISE):9.5f}")
    return "\r\n".join(lines + [""])


def data_files(absorbances=250, fringes=350):
    return {
        "single.ra1": absorption_file(SINGLE, absorbances),
        "mixture.ra1": absorption_file(MIXTURE, absorbances),
        "single.ip1": interference_file(SINGLE, MENISCUS + 0.005, fringes),
        "mixture.ip1": interference_file(MIXTURE, MENISCUS, fringes),
    }


def replies(*answers):
    return "".join(f"{answer}\n" for answer in answers)


ANY_KEY = "."
PLOT = ANY_KEY + replies("n")  # look at it, keep its limits


def marks(start, end):
    """Walks the cursor to two pixel columns: H is 30 to the right, t 10, M 1, and O sets the mark."""
    def walk(pixels):
        return "H" * (pixels // 30) + "t" * (pixels % 30 // 10) + "M" * (pixels % 10) + "O"
    return walk(start - 1) + replies("y", "y") + walk(end - start) + replies("y", "n")


def fit(start, end, degree):
    """From the plot to be marked to the answer that no other regression is wanted."""
    return ANY_KEY + marks(start, end) + replies(degree) + PLOT + replies("n")


def opening(parameters, data_file, base_name, introduction=""):
    return replies("") + introduction + replies(*parameters, "", data_file, "y", base_name, "y")


def absorption_keys(data_file, base_name, introduction=""):
    parameters = VBAR, DENSITY, SPEED, CELSIUS, 1, BASELINE, BOTTOM, "Sample"
    return (opening(parameters, data_file, base_name, introduction) + replies("y") + PLOT + replies("n")
            + ANY_KEY + fit(61, 331, 2) + ANY_KEY)


def interference_keys(data_file, base_name, fm_value, introduction=""):
    parameters = MENISCUS, BOTTOM, VBAR, DENSITY, SPEED, CELSIUS, 1, "Sample"
    return opening(parameters, data_file, base_name, introduction) + replies("y") + PLOT + replies(fm_value)


def kelmo_keys(last_plots):
    return (PLOT + PLOT + fit(331, 631, 1) + replies("n", "", "") + 2 * PLOT + replies("n") + last_plots * PLOT
            + replies("n"))


def vek_keys():
    def stage(molar_masses, degree):
        return (replies(7.0, *molar_masses, VBAR) + PLOT + fit(41, 631, degree) + replies("n") + PLOT
                + replies("n") + ANY_KEY + PLOT + replies(1))
    masses = [mass for mass, _ in MIXTURE]
    return stage(masses[:2], 2) + stage(masses[2:], 1) + PLOT


def key_files():
    mixture_fm = round(FRINGES_PER_ABSORBANCE * concentration(MIXTURE, MENISCUS), 4)
    fm = (opening((MENISCUS, BOTTOM, 1), "single.ip1", "fm") + replies("y") + fit(51, 331, 3) + PLOT
          + replies("y") + 2 * ANY_KEY + marks(161, 631) + PLOT + replies("n", "y") + PLOT + replies("n") + ANY_KEY)
    after_fm = interference_keys("fm.EXT", "kelmint", FM_SHOWN) + kelmo_keys(4)
    return {
        "kelmabs.keys": absorption_keys("single.ra1", "kelmabs") + kelmo_keys(5),
        "kelmint.keys": interference_keys("mixture.ip1", "kelmint", mixture_fm) + kelmo_keys(4),
        "vekabs.keys": absorption_keys("mixture.ra1", "vekabs", ANY_KEY) + vek_keys(),
        "vekint.keys": interference_keys("mixture.ip1", "vekint", mixture_fm, ANY_KEY) + vek_keys(),
        "fm.keys": fm,
        "start.keys": replies(5) + fm + replies("y", 3) + after_fm + replies("n"),
    }


def write_files(folder, files):
    for name, text in files.items():
        (Path(folder) / name).write_bytes(text.encode())


if __name__ == "__main__":
    write_files(Path(__file__).parent, data_files() | key_files())
