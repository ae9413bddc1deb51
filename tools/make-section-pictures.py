#!/usr/bin/env python3
"""Draws the section pictures of the dialogs into Ico/, 165 x 210 pixels,
24-bit BMP:

- z_00.bmp and Z_00.bmp: the axis cross of a cross-section with its centroid,
  no shape (a new section, direct entry, and any shape without a picture);
- Z_1.bmp .. Z_24.bmp, Z_72.bmp and Z_92.bmp: the outline of each standard
  shape of the cross-section dialog with the names of its dimensions as the
  dialog's rows name them (72 and 92 are 7 and 9 turned a quarter turn).

Plain Python, no imaging library: polygons are filled by scanlines and the
names are written in a small pixel font."""
import math
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 165, 210
BACKGROUND = (236, 236, 236)
AXIS = (90, 90, 90)
CENTRE = (0, 90, 170)
FILL = (178, 178, 178)
EDGE = (40, 40, 40)
DIMENSION = (0, 90, 170)
NAME = (150, 20, 20)

# 5 x 7 pixel letters for the dimension names.
FONT = {
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'D': ["11100", "10010", "10001", "10001", "10001", "10010", "11100"],
    'd': ["00001", "00001", "01101", "10011", "10001", "10011", "01101"],
    'a': ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    'h': ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    't': ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
}
FONT_SCALE = 2


class Picture:
    def __init__(self):
        self.pixels = [[BACKGROUND] * WIDTH for _ in range(HEIGHT)]

    def put(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y][x] = colour

    def fill(self, rings, colour):
        """Fills the area inside an odd number of the rings (holes stay)."""
        edges = []
        for ring in rings:
            for i in range(len(ring)):
                edges.append((ring[i], ring[(i + 1) % len(ring)]))
        for y in range(HEIGHT):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for left, right in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(left - 0.5)), int(math.floor(right - 0.5)) + 1):
                    self.put(x, y, colour)

    def line(self, p0, p1, colour, width=1):
        (x0, y0), (x1, y1) = p0, p1
        steps = max(1, int(math.ceil(max(abs(x1 - x0), abs(y1 - y0)) * 2)))
        r = (width - 1) / 2
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dy in range(-int(r), int(math.ceil(r)) + 1):
                for dx in range(-int(r), int(math.ceil(r)) + 1):
                    self.put(int(round(x + dx)), int(round(y + dy)), colour)

    def outline(self, ring, colour):
        for i in range(len(ring)):
            self.line(ring[i], ring[(i + 1) % len(ring)], colour)

    def text(self, centre, label, colour):
        width = (6 * len(label) - 1) * FONT_SCALE
        height = 7 * FONT_SCALE
        left = int(round(centre[0] - width / 2))
        top = int(round(centre[1] - height / 2))
        for k, letter in enumerate(label):
            rows = FONT[letter]
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit != '1':
                        continue
                    for sy in range(FONT_SCALE):
                        for sx in range(FONT_SCALE):
                            self.put(left + (6 * k + i) * FONT_SCALE + sx,
                                     top + j * FONT_SCALE + sy, colour)


# Shapes in their own units, y up: rings of points and dimensions.

def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def circle(cx, cy, r, n=72):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def slot(width, length, n=36):
    """A rectangle with half circles across its width, upright."""
    r = width / 2
    straight = length / 2 - r
    points = [(r * math.cos(math.pi * i / n), straight + r * math.sin(math.pi * i / n))
              for i in range(n + 1)]
    points += [(-r * math.cos(math.pi * i / n), -straight - r * math.sin(math.pi * i / n))
               for i in range(n + 1)]
    return points


def flatted(diameter, flats, n=180):
    """A circle cut by two upright flats at +-flats/2."""
    r = diameter / 2
    half = flats / 2
    return [(max(-half, min(half, r * math.cos(2 * math.pi * i / n))),
             r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def hexagon(across_flats):
    """Flats upright, at +-across_flats/2."""
    r = across_flats / math.sqrt(3)
    return [(r * math.cos(math.pi * (i + 0.5) / 3), r * math.sin(math.pi * (i + 0.5) / 3))
            for i in range(6)]


class Shape:
    def __init__(self):
        self.rings = []
        # (p0, p1, offset, name): a dimension line beside p0-p1; (point, None, None, name): a
        # name written at a point.
        self.dimensions = []

    def dim(self, p0, p1, offset, name):
        self.dimensions.append((p0, p1, offset, name))

    def note(self, point, name):
        self.dimensions.append((point, None, None, name))

    def turned(self):
        """A quarter turn counter-clockwise, as the dialog turns its shapes."""
        def turn(p):
            return (-p[1], p[0])
        other = Shape()
        other.rings = [[turn(p) for p in ring] for ring in self.rings]
        for p0, p1, offset, name in self.dimensions:
            other.dimensions.append((turn(p0), turn(p1) if p1 else None,
                                     turn(offset) if offset else None, name))
        return other


def solid_rectangle():
    s = Shape()
    s.rings = [rect(-30, -50, 30, 50)]
    s.dim((-30, -50), (-30, 50), (-14, 0), 'H')
    s.dim((-30, -50), (30, -50), (0, -14), 'B')
    return s


def box():
    s = solid_rectangle()
    s.rings.append(rect(-22, -42, 22, 42))
    s.note((0, 56), 't')
    s.note((40, 0), 't')
    return s


def rectangle_with_hole():
    s = solid_rectangle()
    s.rings.append(circle(0, 0, 18))
    s.dim((-18, 0), (18, 0), (0, 0), 'd')
    return s


def hollow_square():
    s = Shape()
    s.rings = [rect(-45, -45, 45, 45), rect(-37, -37, 37, 37)]
    s.dim((-45, -45), (45, -45), (0, -14), 'a')
    s.note((55, 0), 't')
    return s


def solid_circle():
    s = Shape()
    s.rings = [circle(0, 0, 50)]
    s.dim((-50, -50), (50, -50), (0, -14), 'D')
    return s


def tube():
    s = solid_circle()
    s.rings.append(circle(0, 0, 30))
    s.dim((-30, 0), (30, 0), (0, 0), 'd')
    return s


def hollow_slot():
    s = Shape()
    s.rings = [slot(60, 110), slot(44, 94)]
    s.dim((-30, -55), (-30, 55), (-14, 0), 'H')
    s.dim((-30, -55), (30, -55), (0, -14), 'D')
    s.note((40, 0), 't')
    return s


def hollow_trapezoid():
    s = Shape()
    s.rings = [[(-50, 45), (50, 45), (30, -45), (-30, -45)],
               [(-38, 37), (38, 37), (23, -37), (-23, -37)]]
    s.dim((-50, -45), (-50, 45), (-14, 0), 'H')
    s.dim((-50, 45), (50, 45), (0, 14), 'h2')
    s.dim((-30, -45), (30, -45), (0, -14), 'h3')
    s.note((52, 0), 't')
    return s


def hollow_flatted_circle():
    s = Shape()
    s.rings = [flatted(100, 70), flatted(84, 54)]
    s.dim((-35, -50), (-35, 50), (-14, 0), 'D')
    s.dim((-35, -50), (35, -50), (0, -14), 'H')
    s.note((45, 0), 't')
    return s


def hollow_hexagon():
    s = Shape()
    s.rings = [hexagon(100), hexagon(84)]
    s.dim((-50, -29), (50, -29), (0, -40), 'H')
    s.note((44, 44), 't')
    return s


# The thin-walled shapes: the web h1 up the middle and the flanges h2 upper
# left, h3 upper right, h4 lower left and h5 lower right, as the rows name them.
THIN_WALLED_ROWS = {
    11: 'h1 h2 h3 h4 h5', 12: 'h1 h2 h3 h4 h5', 13: 'h1 h3 h5', 14: 'h1 h2 h4',
    15: 'h1 h3 h5', 16: 'h1 h2 h4', 17: 'h1 h2 h5', 18: 'h1 h3 h4', 19: 'h1 h3 h4',
    20: 'h1 h2 h5', 21: 'h1 h5', 22: 'h1 h4', 23: 'h1 h2', 24: 'h1 h3',
}
TURNED = {12, 15, 16, 19, 20}


def thin_walled(number):
    h, outstand, t = 120, 48, 8
    s = Shape()
    s.rings = [rect(-t / 2, -h / 2, t / 2, h / 2)]
    names = THIN_WALLED_ROWS[number].split()[1:]
    # h1 beside the web, clear of the left flanges.
    left = any(name in ('h2', 'h4') for name in names)
    s.dim((-t / 2, -h / 2), (-t / 2, h / 2), (-(outstand + 16) if left else -16, 0), 'h1')
    s.note((t / 2 + 12, 12), 't')
    flanges = {
        'h2': (-1, 1), 'h3': (1, 1), 'h4': (-1, -1), 'h5': (1, -1),
    }
    for name in names:
        side, level = flanges[name]
        x0, x1 = sorted((side * t / 2, side * (t / 2 + outstand)))
        y0, y1 = (h / 2 - t, h / 2) if level > 0 else (-h / 2, -h / 2 + t)
        s.rings.append(rect(x0, y0, x1, y1))
        edge = y1 if level > 0 else y0
        s.dim((x0 if side > 0 else x1, edge), (x1 if side > 0 else x0, edge),
              (0, 14 * level), name)
    return s


def shape(number):
    if number in THIN_WALLED_ROWS:
        s = thin_walled(number)
        return s.turned() if number in TURNED else s
    makers = {1: solid_rectangle, 2: box, 3: rectangle_with_hole, 4: hollow_square,
              5: solid_circle, 6: tube, 7: hollow_slot, 8: hollow_trapezoid,
              9: hollow_flatted_circle, 10: hollow_hexagon}
    if number in (72, 92):
        return makers[number // 10]().turned()
    return makers[number]()


def draw_shape(number):
    s = shape(number)
    points = [p for ring in s.rings for p in ring]
    for p0, p1, offset, _ in s.dimensions:
        for p in (p0, p1):
            if p:
                points.append((p[0] + (offset[0] if offset else 0),
                               p[1] + (offset[1] if offset else 0)))
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    margin = 12
    scale = min((WIDTH - 2 * margin) / (max(xs) - min(xs)),
                (HEIGHT - 2 * margin) / (max(ys) - min(ys)))
    # Smaller until every name lies inside the picture.
    while True:
        cx = WIDTH / 2 - scale * (max(xs) + min(xs)) / 2
        cy = HEIGHT / 2 + scale * (max(ys) + min(ys)) / 2

        def pixel(p):
            return (cx + scale * p[0], cy - scale * p[1])

        boxes = [name_box(pixel, dimension) for dimension in s.dimensions]
        if all(x0 >= 2 and y0 >= 2 and x1 <= WIDTH - 2 and y1 <= HEIGHT - 2
               for (x0, y0, x1, y1), _ in boxes):
            break
        scale *= 0.95

    picture = Picture()
    rings = [[pixel(p) for p in ring] for ring in s.rings]
    if number in THIN_WALLED_ROWS:
        for ring in rings:
            picture.fill([ring], FILL)
    else:
        picture.fill(rings, FILL)
    for ring in rings:
        picture.outline(ring, EDGE)
    for dimension, ((x0, y0, x1, y1), centre) in zip(s.dimensions, boxes):
        p0, p1, offset, name = dimension
        if p1 is not None:
            a = pixel((p0[0] + offset[0], p0[1] + offset[1]))
            b = pixel((p1[0] + offset[0], p1[1] + offset[1]))
            if offset != (0, 0):
                picture.line(pixel(p0), a, DIMENSION)
                picture.line(pixel(p1), b, DIMENSION)
            picture.line(a, b, DIMENSION)
            # Ticks across the ends.
            for end in (a, b):
                picture.line((end[0] - 3, end[1] + 3), (end[0] + 3, end[1] - 3), DIMENSION, 2)
        picture.text(centre, name, NAME)
    return picture.pixels


def text_size(name):
    return (6 * len(name) - 1) * FONT_SCALE, 7 * FONT_SCALE


def name_box(pixel, dimension):
    """Where a dimension's name is written: beside the middle of its line, on
    the side away from the shape, clear of the line by the text's size."""
    p0, p1, offset, name = dimension
    width, height = text_size(name)
    if p1 is None:
        centre = pixel(p0)
    else:
        a = pixel((p0[0] + offset[0], p0[1] + offset[1]))
        b = pixel((p1[0] + offset[0], p1[1] + offset[1]))
        length = math.hypot(b[0] - a[0], b[1] - a[1]) or 1
        normal = ((b[1] - a[1]) / length, -(b[0] - a[0]) / length)
        side = 1
        if offset != (0, 0):
            away = pixel(offset)
            origin = pixel((0, 0))
            if normal[0] * (away[0] - origin[0]) + normal[1] * (away[1] - origin[1]) < 0:
                side = -1
        clearance = 3 + abs(normal[0]) * width / 2 + abs(normal[1]) * height / 2
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        centre = (mid[0] + side * normal[0] * clearance, mid[1] + side * normal[1] * clearance)
    box = (centre[0] - width / 2, centre[1] - height / 2,
           centre[0] + width / 2, centre[1] + height / 2)
    return box, centre


def draw_no_shape():
    picture = Picture()
    cx, cy = WIDTH // 2, HEIGHT // 2
    # Dash-dot axes through the centroid, with arrow heads at their ends.
    pattern = [1] * 9 + [0] * 3 + [1] * 2 + [0] * 3
    for x in range(12, WIDTH - 12):
        if pattern[x % len(pattern)]:
            picture.put(x, cy, AXIS)
    for y in range(12, HEIGHT - 12):
        if pattern[y % len(pattern)]:
            picture.put(cx, y, AXIS)
    for i in range(7):
        for j in range(-i // 2, i // 2 + 1):
            picture.put(WIDTH - 12 - 7 + i, cy + j, AXIS)
            picture.put(cx + j, 12 + 7 - i, AXIS)
    # The centroid: a ring.
    for y in range(cy - 6, cy + 7):
        for x in range(cx - 6, cx + 7):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if 16 <= d <= 36:
                picture.put(x, y, CENTRE)
    return picture.pixels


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
    empty = bmp(draw_no_shape())
    for name in ('z_00.bmp', 'Z_00.bmp'):
        (folder / name).write_bytes(empty)
    for number in list(range(1, 25)) + [72, 92]:
        (folder / f'Z_{number}.bmp').write_bytes(bmp(draw_shape(number)))


if __name__ == '__main__':
    main()
