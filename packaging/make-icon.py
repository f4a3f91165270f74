#!/usr/bin/env python3
"""Draws the game's 256 x 256 icon (a red tractor on a green field under a warm sky) as packaging/tractorfarm.png.

Plain Python with no image library: shapes are tested per pixel with 4 x 4 supersampling for smooth edges.
Run it again after changing a shape; the PNG is kept in the repository so a build needs no Python.
"""
import math
import struct
import sys
import zlib

SIZE = 256
SKY_TOP = (255, 214, 140)
SKY_LOW = (255, 236, 190)
GRASS = (110, 170, 70)
SOIL = (150, 105, 65)
PAINT = (206, 52, 40)
PAINT_DARK = (150, 36, 30)
GLASS = (170, 215, 235)
TYRE = (40, 38, 36)
RIM = (235, 190, 60)
SUN = (255, 250, 225)


def rounded_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(x, y):
    """The colour of one sample point, or None outside the icon's rounded square."""
    if not rounded_rect(x, y, 8, 8, 248, 248, 44):
        return None
    # Tractor, front to back: rear wheel, front wheel, body, cab.
    if circle(x, y, 90, 178, 46):
        return RIM if circle(x, y, 90, 178, 18) else TYRE
    if circle(x, y, 190, 192, 30):
        return RIM if circle(x, y, 190, 192, 11) else TYRE
    if rounded_rect(x, y, 60, 58, 134, 150, 10):
        return GLASS if rounded_rect(x, y, 74, 72, 122, 118, 6) else PAINT_DARK
    if rounded_rect(x, y, 110, 118, 222, 168, 12):
        return PAINT
    if rounded_rect(x, y, 196, 80, 208, 124, 4):
        return PAINT_DARK  # exhaust
    # Field and sky.
    if y > 196 + 6 * math.sin(x / 20.0):
        return SOIL if (int(x + y * 0.3) // 18) % 2 == 0 else GRASS
    if circle(x, y, 196, 54, 24):
        return SUN
    t = y / SIZE
    return tuple(int(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_LOW))


def render():
    rows = []
    n = 4
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = colour_at(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    if c is not None:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 1
            if acc[3]:
                row += bytes([acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], acc[3] * 255 // (n * n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "packaging/tractorfarm.png"
    with open(out, "wb") as f:
        f.write(png(render()))
