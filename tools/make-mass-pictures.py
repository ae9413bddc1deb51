#!/usr/bin/env python3
"""Draws the pictures of the masses dialog into Ico/, 96 x 96 pixels, 24-bit
BMP: RF_7.bmp an added mass held on the beam, RF_8.bmp a sprung mass on a
spring and a damper above the beam. Plain Python, no imaging library."""
import struct
import sys
from pathlib import Path

SIZE = 96
BACKGROUND = (236, 236, 236)
BEAM = (60, 60, 60)
MASS = (0, 90, 170)
SPRING = (150, 20, 20)


class Picture:
    def __init__(self):
        self.pixels = [[BACKGROUND] * SIZE for _ in range(SIZE)]

    def put(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = colour

    def box(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def line(self, p0, p1, colour, width=2):
        (x0, y0), (x1, y1) = p0, p1
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    self.put(x + dx, y + dy, colour)


def beam(picture):
    picture.box(6, 78, 89, 83, BEAM)


def added_mass():
    picture = Picture()
    beam(picture)
    # The mass sits on the beam: no spring between.
    picture.box(30, 44, 65, 77, MASS)
    picture.box(36, 50, 59, 71, BACKGROUND)
    picture.box(40, 54, 55, 67, MASS)
    # Its rotary inertia: an arrow turning about its middle.
    for x in range(30, 66):
        t = (x - 47.5) / 18
        picture.put(x, round(38 - 8 * (1 - t * t)), SPRING)
        picture.put(x, round(39 - 8 * (1 - t * t)), SPRING)
    picture.line((62, 36), (66, 40), SPRING)
    picture.line((62, 42), (66, 38), SPRING)
    return picture


def sprung_mass():
    picture = Picture()
    beam(picture)
    picture.box(22, 10, 73, 32, MASS)
    picture.box(28, 16, 67, 26, BACKGROUND)
    # The spring: a zigzag from the beam up to the mass.
    points = [(34, 77), (34, 70)]
    for i in range(6):
        points.append((26 if i % 2 == 0 else 42, 66 - i * 5))
    points += [(34, 38), (34, 33)]
    for a, b in zip(points, points[1:]):
        picture.line(a, b, SPRING)
    # The damper: a piston in its pot.
    picture.line((62, 77), (62, 58), BEAM)
    picture.line((54, 58), (54, 46), BEAM)
    picture.line((70, 58), (70, 46), BEAM)
    picture.line((54, 58), (70, 58), BEAM)
    picture.line((57, 50), (67, 50), BEAM)
    picture.line((62, 50), (62, 33), BEAM)
    return picture


def bmp(picture):
    row_bytes = (SIZE * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(SIZE - 1, -1, -1):
        row = bytearray()
        for r, g, b in picture.pixels[y]:
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        data += row
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / 'Ico'
    folder.mkdir(parents=True, exist_ok=True)
    (folder / 'RF_7.bmp').write_bytes(bmp(added_mass()))
    (folder / 'RF_8.bmp').write_bytes(bmp(sprung_mass()))


if __name__ == '__main__':
    main()
