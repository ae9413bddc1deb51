#!/usr/bin/env python3
"""Draws the section picture of direct entry into Ico/ under both names the
program uses (z_00.bmp and Z_00.bmp): the axis cross of a cross-section with
its centroid, no shape, 165 x 210 pixels, 24-bit BMP."""
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 165, 210
BACKGROUND = (236, 236, 236)
AXIS = (90, 90, 90)
CENTRE = (0, 90, 170)


def draw():
    pixels = [[BACKGROUND] * WIDTH for _ in range(HEIGHT)]
    cx, cy = WIDTH // 2, HEIGHT // 2

    def put(x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            pixels[y][x] = colour

    # Dash-dot axes through the centroid, with arrow heads at their ends.
    pattern = [1] * 9 + [0] * 3 + [1] * 2 + [0] * 3
    for x in range(12, WIDTH - 12):
        if pattern[x % len(pattern)]:
            put(x, cy, AXIS)
    for y in range(12, HEIGHT - 12):
        if pattern[y % len(pattern)]:
            put(cx, y, AXIS)
    for i in range(7):
        for j in range(-i // 2, i // 2 + 1):
            put(WIDTH - 12 - 7 + i, cy + j, AXIS)
            put(cx + j, 12 + 7 - i, AXIS)
    # The centroid: a ring.
    for y in range(cy - 6, cy + 7):
        for x in range(cx - 6, cx + 7):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if 16 <= d <= 36:
                put(x, y, CENTRE)
    return pixels


def bmp(pixels):
    row_size = (WIDTH * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(row_size - len(line))
        data += line
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / 'Ico'
    folder.mkdir(parents=True, exist_ok=True)
    picture = bmp(draw())
    for name in ('z_00.bmp', 'Z_00.bmp'):
        (folder / name).write_bytes(picture)


if __name__ == '__main__':
    main()
