#!/usr/bin/env python3
"""Writes the program's icon as a Windows .ico: the desktop's design (scripts/make_icon.py), one
32 x 32 image with 16 colours, 4 bits per pixel, and its transparency mask (all opaque).
Uses only the standard library:
    python3 win/make_ico.py OUTPUT.ico
"""

import importlib.util
import struct
import sys
from pathlib import Path


def design():
    path = Path(__file__).resolve().parent.parent / "scripts" / "make_icon.py"
    found = importlib.util.spec_from_file_location("make_icon", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def ico(size, palette, rows):
    # The image as a DIB without its file header: the header counts the mask in its height, the
    # palette as blue, green, red and a zero, the rows from the bottom up, each a multiple of
    # 4 bytes.
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    xor_row = (size // 2 + 3) // 4 * 4
    and_row = (size // 8 + 3) // 4 * 4
    xor = b"".join(
        bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2)).ljust(xor_row, b"\0")
        for row in reversed(rows))
    mask = bytes(and_row) * size
    image = header + colours + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + image


def main():
    icon = design()
    Path(sys.argv[1]).write_bytes(ico(icon.SIZE, icon.PALETTE, icon.pixels()))


if __name__ == "__main__":
    main()
