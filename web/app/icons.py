#!/usr/bin/env python3
"""Draws the installable page's icons from the program's icon (scripts/make_icon.py): its scalable
design, a white plot in a grey frame with yellow axes and a black Archimedean spiral, at each size
asked for, smoothed, as 8-bit RGB PNGs. Uses only the standard library:
    python3 web/app/icons.py FOLDER 192 512
writes FOLDER/icon-192.png and FOLDER/icon-512.png.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import make_icon as design  # noqa: E402

COLOURS = {name: design.PALETTE[index] for name, index in
           (("frame", design.GREY), ("axes", design.YELLOW), ("spiral", design.BLACK),
            ("plot", design.WHITE))}


def overlap(low, high, start, end):
    """How much of the pixel from start to end the interval from low to high covers."""
    return max(0.0, min(high, end) - max(low, start))


def box_coverage(size, box):
    """The share of each pixel that a rectangle of the design, (left, top, right, bottom) in its
    units, covers at `size`."""
    scale = size / design.SIZE
    left, top, right, bottom = (edge * scale for edge in box)
    columns = [overlap(left, right, x, x + 1) for x in range(size)]
    return [[columns[x] * overlap(top, bottom, y, y + 1) for x in range(size)] for y in range(size)]


def spiral_coverage(size):
    """The share of each pixel that the spiral's stroke covers, with its round ends: a pixel whose
    centre lies within half a pixel of the stroke's edge is covered in proportion."""
    scale = size / design.SIZE
    pen = design.PEN * scale
    reach = pen + 0.5
    points = [(x * scale, y * scale) for x, y in design.spiral_points()]
    nearest = [[math.inf] * size for _ in range(size)]
    for p, q in zip(points, points[1:]):
        x0 = max(0, int(min(p[0], q[0]) - reach))
        x1 = min(size - 1, int(max(p[0], q[0]) + reach))
        y0 = max(0, int(min(p[1], q[1]) - reach))
        y1 = min(size - 1, int(max(p[1], q[1]) + reach))
        for y in range(y0, y1 + 1):
            row = nearest[y]
            for x in range(x0, x1 + 1):
                d = design.distance_to_segment(x + 0.5, y + 0.5, p, q)
                if d < row[x]:
                    row[x] = d
    return [[min(1.0, max(0.0, pen + 0.5 - d)) for d in row] for row in nearest]


def pixels(size):
    # Drawn as the scalable design draws: the frame along the edges, the axes inside it, the spiral
    # over them.
    frame_width = 1.0
    edge = design.SIZE
    inner = box_coverage(size, (frame_width, frame_width, edge - frame_width, edge - frame_width))
    axis = design.CENTRE - 0.5
    layers = [
        ("axes", box_coverage(size, (frame_width, axis, edge - frame_width, axis + 1))),
        ("axes", box_coverage(size, (axis, frame_width, axis + 1, edge - frame_width))),
        ("spiral", spiral_coverage(size)),
    ]
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            c = inner[y][x]
            colour = [c * p + (1 - c) * f for p, f in zip(COLOURS["plot"], COLOURS["frame"])]
            for name, coverage in layers:
                a = coverage[y][x]
                colour = [a * n + (1 - a) * o for n, o in zip(COLOURS[name], colour)]
            row += bytes(round(v) for v in colour)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        crc = zlib.crc32(kind + data)
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8 bits a channel, RGB
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1])
    for size in map(int, sys.argv[2:]):
        (folder / f"icon-{size}.png").write_bytes(png(size, pixels(size)))


if __name__ == "__main__":
    main()
