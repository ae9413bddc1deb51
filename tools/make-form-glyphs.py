#!/usr/bin/env python3
"""Draws the small pictures of two forms into Ico/ as PNG files with
transparency:

- Player_Back.png, Player_Play.png, Player_Pause.png, Player_Close.png and
  Player_Forward.png (20 x 20): the buttons of the oscillation player;
- Flag_German.png, Flag_English.png and Flag_Russian.png (36 x 22): the
  language choice of the settings dialog.

Plain Python, no imaging library: shapes are set pixel by pixel, the files
are written with zlib."""
import struct
import sys
import zlib
from pathlib import Path

CLEAR = (0, 0, 0, 0)


class Picture:
    def __init__(self, width, height, fill=CLEAR):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour + (255,) if len(colour) == 3 else colour

    def box(self, x1, y1, x2, y2, colour):
        """Fills x1 <= x < x2, y1 <= y < y2."""
        for y in range(y1, y2):
            for x in range(x1, x2):
                self.put(x, y, colour)

    def where(self, inside, colour):
        """Fills every pixel whose centre the test accepts."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.put(x, y, colour)

    def save(self, path):
        raw = b''.join(b'\x00' + bytes(c for p in row for c in p) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 6, 0, 0, 0)
        path.write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                         chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def triangle(picture, tip_x, base_x, top, bottom, colour):
    """A triangle pointing from its base at base_x to its tip at tip_x."""
    middle = (top + bottom) / 2
    half = (bottom - top) / 2
    length = tip_x - base_x

    def inside(x, y):
        t = (x - base_x) / length
        return 0 <= t <= 1 and abs(y - middle) <= half * (1 - t)

    picture.where(inside, colour)


PLAYER = (30, 30, 30)
GO = (0, 120, 0)
PAUSE = (128, 0, 0)
STOP = (170, 20, 20)


def player_glyphs():
    back = Picture(20, 20)
    back.box(3, 4, 6, 16, PLAYER)
    triangle(back, 6, 17, 3, 17, PLAYER)
    play = Picture(20, 20)
    triangle(play, 17, 4, 2, 18, GO)
    pause = Picture(20, 20)
    pause.box(5, 3, 9, 17, PAUSE)
    pause.box(11, 3, 15, 17, PAUSE)
    close = Picture(20, 20)
    close.where(lambda x, y: 3 <= x <= 17 and 3 <= y <= 17 and
                (abs(x - y) < 1.6 or abs(x + y - 20) < 1.6), STOP)
    forward = Picture(20, 20)
    triangle(forward, 14, 3, 3, 17, PLAYER)
    forward.box(14, 4, 17, 16, PLAYER)
    return {'Player_Back.png': back, 'Player_Play.png': play, 'Player_Pause.png': pause,
            'Player_Close.png': close, 'Player_Forward.png': forward}


FLAG_W, FLAG_H = 36, 22
EDGE = (110, 110, 110)


def framed(picture):
    for x in range(FLAG_W):
        picture.put(x, 0, EDGE)
        picture.put(x, FLAG_H - 1, EDGE)
    for y in range(FLAG_H):
        picture.put(0, y, EDGE)
        picture.put(FLAG_W - 1, y, EDGE)
    return picture


def stripes(colours):
    flag = Picture(FLAG_W, FLAG_H)
    for y in range(FLAG_H):
        for x in range(FLAG_W):
            flag.put(x, y, colours[min(2, y * 3 // FLAG_H)])
    return framed(flag)


def union_flag():
    blue, white, red = (1, 33, 105), (255, 255, 255), (200, 16, 46)
    flag = Picture(FLAG_W, FLAG_H, blue + (255,))
    slope = FLAG_H / FLAG_W

    def diagonal(x, y, width):
        return (abs(y - x * slope) < width or abs(y - (FLAG_H - x * slope)) < width)

    flag.where(lambda x, y: diagonal(x, y, 2.6), white)
    flag.where(lambda x, y: diagonal(x, y, 1.0), red)
    flag.where(lambda x, y: abs(x - FLAG_W / 2) < 4 or abs(y - FLAG_H / 2) < 4, white)
    flag.where(lambda x, y: abs(x - FLAG_W / 2) < 2.2 or abs(y - FLAG_H / 2) < 2.2, red)
    return framed(flag)


def flags():
    return {'Flag_German.png': stripes([(0, 0, 0), (221, 0, 0), (255, 206, 0)]),
            'Flag_English.png': union_flag(),
            'Flag_Russian.png': stripes([(255, 255, 255), (0, 57, 166), (213, 43, 30)])}


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / 'Ico'
    for name, picture in {**player_glyphs(), **flags()}.items():
        picture.save(folder / name)


if __name__ == '__main__':
    main()
