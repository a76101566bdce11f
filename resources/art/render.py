#!/usr/bin/env python3
"""Turns the pictures described in *.art files into the files that the resource scripts embed.

usage: render.py OUTPUT_FOLDER SOURCE.art...

A source holds a command per line; a line that starts with ';' is a comment.

    color C RRGGBB[AA]     lets the character C, which is no digit or picture's name, stand for a colour; '.' is clear
    picture NAME           starts a picture; a NAME that ends in .bmp, .cur or .png is written out

Whole pixels:
    at X Y                 moves the pen, which starts at 0 0
    |C..C                  adds a row of pixels at the pen, and moves it down
    box C WIDTH HEIGHT     adds a rectangle at 0 0
    disc C RADIUS          adds a disc around 0 0
    outline C              surrounds what has been drawn so far

Smooth shapes, whose coordinates may be fractions; whole ones lie on the corners of pixels:
    polygon C X Y...       adds a polygon
    stroke C WIDTH X Y...  adds a line with round ends through the points
    arc C WIDTH X Y R A B  likewise, around X Y with the radius R, clockwise from A to B degrees (0 is to the right)

Earlier pictures:
    draw NAME X Y [TURNS]  adds one, given clockwise quarter turns about its 0 0
    cells SIZE NAME...     adds each in a square at the pen, and moves it to the right

Changes to what has been drawn so far:
    mirror WIDTH           exchanges left and right
    gray                   takes the colour out
    lighten AMOUNT         moves the colours toward white, by 0 to 1
    fade AMOUNT            makes it clearer, by 0 to 1

A cursor's hot spot is its 0 0. Any other file is as large as what was drawn on it.
"""

import math
import struct
import sys
import zlib
from collections import namedtuple
from itertools import pairwise, product
from pathlib import Path


# Colours and geometry. A point is a pair (x, y), and so is the place of a pixel.

class Color(namedtuple("Color", "red green blue alpha")):
    @staticmethod
    def parse(text):
        return Color(*bytes.fromhex(text.ljust(8, "F")))

    @property
    def rgb(self):
        return self[:3]

    def faded(self, opacity):
        return Color(*self.rgb, round(self.alpha * opacity))

    def over(self, under):
        if not self.alpha:
            return under
        through = under.alpha * (1 - self.alpha / 255)
        alpha = self.alpha + through
        rgb = ((a * self.alpha + b * through) / alpha for a, b in zip(self.rgb, under.rgb))
        return Color(*map(round, rgb), round(alpha))


BLACK, WHITE, CLEAR = map(Color.parse, ("000000", "FFFFFF", "00000000"))
SUBPIXELS = [((x + 0.5) / 8, (y + 0.5) / 8) for x, y in product(range(8), repeat=2)]


def paired(numbers):
    return list(zip(numbers[::2], numbers[1::2], strict=True))


def places_around(points, margin=0):
    return product(*(range(math.floor(min(axis) - margin), math.ceil(max(axis) + margin)) for axis in zip(*points)))


def distance_to_segment(*points):
    point, start, end = (complex(*point) for point in points)
    along = ((point - start) / (end - start)).real if end != start else 0
    return abs(point - start - (end - start) * min(max(along, 0), 1))


def in_polygon(x, y, corners):
    edges = pairwise(corners + corners[:1])
    return sum((y0 > y) != (y1 > y) and x < x0 + (x1 - x0) * (y - y0) / (y1 - y0) for (x0, y0), (x1, y1) in edges) % 2


# Drawing.

class Picture:
    """The pixels that have been drawn, by place. Each do_ method is a command."""

    def __init__(self):
        self.pixels, self.pen = {}, (0, 0)

    def bounds(self):
        """The ranges of x and of y that hold the picture."""
        return [range(min(axis), max(axis) + 1) for axis in zip(*self.pixels)]

    def rows(self, xs, ys):
        return [[self.pixels.get((x, y), CLEAR) for x in xs] for y in ys]

    def paint(self, place, color):
        self.pixels[place] = color.over(self.pixels[place]) if place in self.pixels else color

    def recolor(self, change):
        self.pixels = {place: change(color) for place, color in self.pixels.items()}

    def add_row(self, colors):
        left, y = self.pen
        for x, color in enumerate(colors, left):
            if color != CLEAR:
                self.paint((x, y), color)
        self.pen = (left, y + 1)

    def do_at(self, x, y):
        self.pen = (x, y)

    def do_box(self, color, width, height):
        for place in product(range(width), range(height)):
            self.paint(place, color)

    def do_disc(self, color, radius):
        for place in product(range(-radius, radius + 1), repeat=2):
            if math.hypot(*place) <= radius + 0.5:
                self.paint(place, color)

    def do_outline(self, color):
        for x, y in list(self.pixels):
            for neighbor in (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1):
                self.pixels.setdefault(neighbor, color)

    def do_polygon(self, color, *numbers):
        corners = paired(numbers)
        for x, y in places_around(corners):
            if hits := sum(in_polygon(x + dx, y + dy, corners) for dx, dy in SUBPIXELS):
                self.paint((x, y), color.faded(hits / len(SUBPIXELS)))

    def do_stroke(self, color, width, *numbers):
        points, reach = paired(numbers), width / 2 + 0.5
        for x, y in places_around(points, reach):
            distance = min(distance_to_segment((x + 0.5, y + 0.5), *ends) for ends in pairwise(points))
            if distance < reach:
                self.paint((x, y), color.faded(min(reach - distance, 1)))

    def do_arc(self, color, width, x, y, radius, start, end):
        numbers = []
        for angle in map(math.radians, range(start, end + 1)):
            numbers += x + radius * math.cos(angle), y + radius * math.sin(angle)
        self.do_stroke(color, width, *numbers)

    def do_draw(self, picture, left, top, turns=0):
        for (x, y), color in picture.pixels.items():
            for _ in range(turns):
                x, y = -y, x
            self.paint((left + x, top + y), color)

    def do_cells(self, size, *pictures):
        for picture in pictures:
            cell = Picture()
            cell.do_box(CLEAR, size, size)
            cell.do_draw(picture, 0, 0)
            if len(cell.pixels) > size * size:
                raise ValueError("a picture does not fit its cell")
            left, top = self.pen
            self.do_draw(cell, left, top)
            self.pen = (left + size, top)

    def do_mirror(self, width):
        self.pixels = {(width - 1 - x, y): color for (x, y), color in self.pixels.items()}

    def do_gray(self):
        self.recolor(lambda c: Color(*[round(0.3 * c.red + 0.59 * c.green + 0.11 * c.blue)] * 3, c.alpha))

    def do_lighten(self, amount):
        self.recolor(lambda c: Color(*(round(value + (255 - value) * amount) for value in c.rgb), c.alpha))

    def do_fade(self, amount):
        self.recolor(lambda c: c.faded(1 - amount))


class Source:
    """The colours and pictures of one file."""

    def __init__(self, path):
        self.colors, self.pictures, self.picture = {".": CLEAR}, {}, None
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            try:
                self.run(line.strip())
            except (AttributeError, KeyError, TypeError, ValueError) as error:
                sys.exit(f"{path}:{number}: {error!r}")

    def run(self, line):
        if line.startswith(";"):
            return
        match line.split():
            case ["color", key, value]:
                self.colors[key] = Color.parse(value)
            case ["picture", name]:
                self.picture = self.pictures[name] = Picture()
            case [row] if row.startswith("|"):
                self.picture.add_row(self.colors[key] for key in row[1:])
            case [command, *words]:
                getattr(self.picture, "do_" + command)(*map(self.argument, words))

    def argument(self, word):
        """A colour, a picture or a number."""
        return self.colors.get(word) or self.pictures.get(word) or (float(word) if "." in word else int(word))


# File formats.

CURSOR_SIZE = 32
STANDARD_PALETTE = [Color.parse(text) for text in ("000000 800000 008000 808000 000080 800080 008080 808080 "
                                                   "C0C0C0 FF0000 00FF00 FFFF00 0000FF FF00FF 00FFFF FFFFFF").split()]


def dib_header(width, height, depth, palette):
    header = struct.pack("<IiiHH24x", 40, width, height, 1, depth)
    return header + b"".join(bytes((color.blue, color.green, color.red, 0)) for color in palette)


def dib_rows(rows, depth, value_of):
    """Bottom first, padded to 32 bits."""
    data = b""
    for row in reversed(rows):
        bits = "".join(format(value_of(color), f"0{depth}b") for color in row)
        bits += "0" * (-len(bits) % 32)
        data += int(bits, 2).to_bytes(len(bits) // 8, "big")
    return data


def encode_bitmap(picture):
    """In the 16 standard colours, which the library can replace when it loads the bitmap, if those are enough."""
    rows = picture.rows(*picture.bounds())
    colors = set().union(*rows)
    if any(color.alpha < 255 for color in colors):
        raise ValueError("a bitmap is opaque throughout")
    if colors <= set(STANDARD_PALETTE):
        depth, palette, value_of = 4, STANDARD_PALETTE, STANDARD_PALETTE.index
    else:
        depth, palette, value_of = 24, [], lambda color: int.from_bytes(color.rgb, "little")
    header, bits = dib_header(len(rows[0]), len(rows), depth, palette), dib_rows(rows, depth, value_of)
    file_header = struct.Struct("<2sI4xI")
    offset = file_header.size + len(header)
    return file_header.pack(b"BM", offset + len(bits), offset) + header + bits


def encode_cursor(picture):
    """Black and white, with the hot spot as near the middle as the picture allows."""
    if not set(picture.pixels.values()) <= {BLACK, WHITE} or max(map(len, picture.bounds())) > CURSOR_SIZE:
        raise ValueError(f"a cursor is black and white, and at most {CURSOR_SIZE} pixels across")
    hot = [max(-span.start, min(CURSOR_SIZE // 2, CURSOR_SIZE - span.stop)) for span in picture.bounds()]
    rows = picture.rows(*(range(-offset, CURSOR_SIZE - offset) for offset in hot))
    image = dib_header(CURSOR_SIZE, 2 * CURSOR_SIZE, 1, [BLACK, WHITE])
    image += dib_rows(rows, 1, lambda color: color == WHITE) + dib_rows(rows, 1, lambda color: color == CLEAR)
    directory = struct.Struct("<3H4B2H2I")
    return directory.pack(0, 2, 1, CURSOR_SIZE, CURSOR_SIZE, 0, 0, *hot, len(image), directory.size) + image


def encode_png(picture):
    """As 8-bit RGBA, unfiltered."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = picture.rows(*picture.bounds())
    data = b"".join(b"\0" + b"".join(map(bytes, row)) for row in rows)
    header = struct.pack(">2I2B3x", len(rows[0]), len(rows), 8, 6)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data)) + chunk(b"IEND", b"")


ENCODERS = {".bmp": encode_bitmap, ".cur": encode_cursor, ".png": encode_png}


def main(folder, *sources):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for source in sources:
        for name, picture in Source(Path(source)).pictures.items():
            output = Path(folder, name)
            try:
                if output.suffix:
                    output.write_bytes(ENCODERS[output.suffix](picture))
            except (KeyError, TypeError, ValueError) as error:
                sys.exit(f"{source}: {name}: {error!r}")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
