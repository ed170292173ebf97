#!/usr/bin/python3
"""Prints the expected colours of tests/pictures/tst_colourvision.cpp: each colour of the flag
drawing as a protan, a deutan and a tritan sees it, by an independent implementation of the same
simulation (Debian's python3-colorspacious: the Machado, Oliveira and Fernandes matrices at
severity 100 in linear sRGB), clamped to the gamut as the program does.

Run it again if the colours of pictures/flagart.cpp change, and paste its rows into the test."""

import numpy as np
from colorspacious import cspace_convert

# The flag colours: red, yellow, blue, black, white, the outline and the sky of the pictures.
COLOURS = [0xC8102E, 0xFFD100, 0x005EB8, 0x2D2926, 0xF5F5F5, 0x1C1A19, 0xD8E6F5]
VISIONS = ["protanomaly", "deuteranomaly", "tritanomaly"]


def seen(rgb, vision):
    # Read as a colour of the simulated space, a colour comes out as that vision sees it.
    space = {"name": "sRGB1+CVD", "cvd_type": vision, "severity": 100}
    simulated_linear = cspace_convert(rgb, space, "sRGB1-linear")
    return cspace_convert(np.clip(simulated_linear, 0, 1), "sRGB1-linear", "sRGB1")


for colour in COLOURS:
    rgb = np.array([(colour >> 16) & 255, (colour >> 8) & 255, colour & 255]) / 255.0
    cells = []
    for vision in VISIONS:
        r, g, b = seen(rgb, vision)
        cells.append("{%.4f, %.4f, %.4f}" % (r, g, b))
    print("    {0x%06X, %s}," % (colour, ", ".join(cells)))
