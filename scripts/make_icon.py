#!/usr/bin/env python3
"""Draws the program's icon: a white plot with yellow axes and a black Archimedean spiral.

Writes shell/icons/spirala.png (32 x 32, 16 colours, 4 bits per pixel) and shell/icons/spirala.svg
(the same design, scalable). Uses only the standard library. Run from the repository root:
    python3 scripts/make_icon.py
"""

import math
import struct
import zlib
from pathlib import Path

SIZE = 32
CENTRE = 15.5
TURNS = 2.25
MAX_RADIUS = 13.0
PEN = 0.8  # half the spiral's stroke width, in pixels

# The 16 colours of the classic VGA palette; the icon uses white, black, yellow and grey.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, YELLOW, GREY, WHITE = 0, 11, 8, 15


def spiral_points(steps=400):
    """The spiral r = a·θ from the centre outwards, counter-clockwise on screen (y down)."""
    end = TURNS * 2 * math.pi
    a = MAX_RADIUS / end
    return [
        (CENTRE + a * t * math.cos(t), CENTRE - a * t * math.sin(t))
        for t in (end * i / steps for i in range(steps + 1))
    ]


def distance_to_segment(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def pixels():
    points = spiral_points()
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if x in (0, SIZE - 1) or y in (0, SIZE - 1):
                colour = GREY
            elif min(distance_to_segment(x + 0.5, y + 0.5, p, q) for p, q in zip(points, points[1:])) <= PEN:
                colour = BLACK
            elif x == 15 or y == 15:
                colour = YELLOW
            else:
                colour = WHITE
            row.append(colour)
        rows.append(row)
    return rows


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + bytes((r[i] << 4) | r[i + 1] for i in range(0, SIZE, 2)) for r in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4 bits per pixel, palette
    palette = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    path = " ".join(f"{'M' if i == 0 else 'L'}{x:.2f},{y:.2f}" for i, (x, y) in enumerate(spiral_points(200)))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <rect x="0.5" y="0.5" width="31" height="31" fill="#ffffff" stroke="#808080"/>
  <path d="M1,15.5 H31 M15.5,1 V31" stroke="#ffff00"/>
  <path d="{path}" fill="none" stroke="#000000" stroke-width="1.6" stroke-linecap="round"/>
</svg>
"""


def main():
    out = Path(__file__).resolve().parent.parent / "shell" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    (out / "spirala.png").write_bytes(png(pixels()))
    (out / "spirala.svg").write_text(svg())


if __name__ == "__main__":
    main()
