#!/usr/bin/env python3
"""Draws the folding section's arrow images (arrow_up.png, arrow_down.png and their @2x
variants) as antialiased chevrons. Pure Python, no image library needed:
    python3 resources/WidgetFold/make_arrows.py
Run it again after changing the colour or the stroke; the PNGs are committed."""

import math
import os
import struct
import zlib

COLOR = (0x4a, 0x4f, 0x57)  # the dark slate grey of the group box titles' text
STROKE = 0.17               # stroke width as a share of the image height
SUPERSAMPLE = 8             # samples per pixel and axis for the antialiasing


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def chevron(width, height, pointing_up):
    """Coverage (0..1) of a chevron with round caps, for each pixel."""
    half = STROKE * height / 2.0
    inset = half + 0.6
    top, bottom = inset, height - inset
    left, right = inset, width - inset
    mid = width / 2.0
    if pointing_up:
        apex, ends = (mid, top), ((left, bottom), (right, bottom))
    else:
        apex, ends = (mid, bottom), ((left, top), (right, top))
    rows = []
    n = SUPERSAMPLE
    for y in range(height):
        row = []
        for x in range(width):
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    px = x + (sx + 0.5) / n
                    py = y + (sy + 0.5) / n
                    d = min(segment_distance(px, py, apex[0], apex[1], e[0], e[1]) for e in ends)
                    if d <= half:
                        hits += 1
            row.append(hits / float(n * n))
        rows.append(row)
    return rows


def write_png(path, coverage):
    height, width = len(coverage), len(coverage[0])
    raw = bytearray()
    for row in coverage:
        raw.append(0)  # filter: none
        for c in row:
            raw.extend((COLOR[0], COLOR[1], COLOR[2], int(round(c * 255))))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for scale, suffix in ((1, ""), (2, "@2x")):
        w, h = 10 * scale, 8 * scale
        write_png(os.path.join(here, "arrow_up%s.png" % suffix), chevron(w, h, True))
        write_png(os.path.join(here, "arrow_down%s.png" % suffix), chevron(w, h, False))


if __name__ == "__main__":
    main()
