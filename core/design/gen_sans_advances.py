#!/usr/bin/env python3
"""Writes sansadvances.h: how far each character the printed texts use advances in the program's
sans-serif face, Liberation Sans (regular and bold), whose advances are Arial's and Helvetica's.

The advances are read from the fonts' own tables (head, hhea, hmtx and cmap's Unicode subtable of
format 4) with Python's standard library only. Run from this folder:
    python3 gen_sans_advances.py > sansadvances.h
The fonts are Debian's fonts-liberation2, which the program's package depends on.
"""

import struct
import sys

FONTS = "/usr/share/fonts/truetype/liberation2/LiberationSans-{}.ttf"

# What the printed texts are written in: ASCII, Latin-1 (with the no-break space that groups the
# digits of a Czech number), the Czech letters of Latin Extended-A, and the few signs of the
# equations and the punctuation of Czech texts.
CHARACTERS = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x180))
              + [0x3C0, 0x3C6, 0x2013, 0x2014, 0x201C, 0x201E, 0x2026, 0x2212, 0x221E, 0x2248,
                 0x2264, 0x2265])


def tables(data):
    count = struct.unpack_from(">H", data, 4)[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        found[tag.decode()] = (offset, length)
    return found


def glyph_of(data, cmap):
    """The glyph of each character, from the Windows Unicode subtable of format 4."""
    count = struct.unpack_from(">H", data, cmap + 2)[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        if (platform, encoding) == (3, 1):
            sub = cmap + offset
            break
    else:
        raise SystemExit("no Unicode subtable")
    if struct.unpack_from(">H", data, sub)[0] != 4:
        raise SystemExit("the Unicode subtable is not of format 4")
    segments = struct.unpack_from(">H", data, sub + 6)[0] // 2
    ends = struct.unpack_from(f">{segments}H", data, sub + 14)
    starts = struct.unpack_from(f">{segments}H", data, sub + 16 + 2 * segments)
    deltas = struct.unpack_from(f">{segments}h", data, sub + 16 + 4 * segments)
    ranges_at = sub + 16 + 6 * segments
    ranges = struct.unpack_from(f">{segments}H", data, ranges_at)

    def glyph(code):
        for s in range(segments):
            if starts[s] <= code <= ends[s]:
                if ranges[s] == 0:
                    return (code + deltas[s]) & 0xFFFF
                at = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                g = struct.unpack_from(">H", data, at)[0]
                return (g + deltas[s]) & 0xFFFF if g else 0
        return 0

    return glyph


def advances(style):
    with open(FONTS.format(style), "rb") as font:
        data = font.read()
    t = tables(data)
    units = struct.unpack_from(">H", data, t["head"][0] + 18)[0]
    metrics = struct.unpack_from(">H", data, t["hhea"][0] + 34)[0]
    hmtx = t["hmtx"][0]
    glyph = glyph_of(data, t["cmap"][0])
    result = {}
    for code in CHARACTERS:
        g = glyph(code)
        if g == 0:
            continue
        result[code] = struct.unpack_from(">H", data, hmtx + 4 * min(g, metrics - 1))[0]
    return units, result


FIRST, LAST = 0x20, 0x17F


def main():
    units, regular = advances("Regular")
    bold_units, bold = advances("Bold")
    assert units == bold_units
    run = range(FIRST, LAST + 1)
    assert all((c in regular) == (c in bold) for c in run)
    out = sys.stdout
    out.write("#pragma once\n\n")
    out.write("// Written by gen_sans_advances.py from Debian's fonts-liberation2: the advance of each\n")
    out.write("// character in Liberation Sans, regular and bold, in units of the em (SansUnitsPerEm):\n")
    out.write(f"// those from U+{FIRST:04X} to U+{LAST:04X} in turn (0 for the control characters, which have\n")
    out.write("// none), then a few further ones, sorted.\n\n")
    out.write("#include <cstdint>\n\n")
    out.write(f"inline constexpr int SansUnitsPerEm = {units};\n")
    out.write(f"inline constexpr char32_t SansFirst = 0x{FIRST:X};\n\n")
    out.write("struct SansAdvance\n{\n    std::uint16_t regular;\n    std::uint16_t bold;\n};\n\n")
    out.write("inline constexpr SansAdvance SansRun[] = {\n")
    for c in run:
        out.write(f"    {{{regular.get(c, 0)}, {bold.get(c, 0)}}}, // U+{c:04X}\n")
    out.write("};\n\n")
    out.write("struct SansFurther\n{\n    char32_t character;\n    SansAdvance advance;\n};\n\n")
    out.write("inline constexpr SansFurther SansFurthers[] = {\n")
    for c in sorted(regular):
        if c > LAST and c in bold:
            out.write(f"    {{0x{c:04X}, {{{regular[c]}, {bold[c]}}}}},\n")
    out.write("};\n")


main()
