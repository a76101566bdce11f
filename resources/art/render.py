#!/usr/bin/env python3
"""Turns the pictures described in *.art files into the files that the resource scripts embed.

usage: render.py OUTPUT_FOLDER SOURCE.art...

A source holds a command per line; a line that starts with ';' is a comment.

    color C RRGGBB[AA]     lets the character C stand for a colour; '.' is always clear
    picture NAME           starts a picture; a NAME with an extension (see ENCODERS) is written out
    at X Y                 says where the next rows of pixels start; 0 0 until then
    |C..C                  a row of pixels
    draw NAME X Y [TURNS]  adds an earlier picture, given clockwise quarter turns about its 0 0
    disc C RADIUS          adds a disc around 0 0
    outline C              surrounds what has been drawn so far
    box C WIDTH HEIGHT     adds a rectangle at 0 0
    stroke C WIDTH X Y...  adds a smooth line with round ends through the points, which may be fractions
    arc C WIDTH X Y R A B  likewise, around X Y with the radius R, clockwise from A to B degrees (0 is to the right)
    polygon C X Y...       adds a smooth polygon; whole coordinates lie on the corners of pixels
    cells SIZE NAME...     adds earlier pictures side by side, each in a square of its own
    mirror WIDTH           exchanges left and right
    gray                   takes the colour out
    lighten AMOUNT         moves the colours toward white, by 0 to 1
    fade AMOUNT            makes the picture clearer, by 0 to 1

A cursor's hot spot is its 0 0. A bitmap is as large as what was drawn on it.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

BLACK, WHITE, CLEAR = (0, 0, 0, 255), (255, 255, 255, 255), (0, 0, 0, 0)
SUBPIXELS = [((x + 0.5) / 8, (y + 0.5) / 8) for x in range(8) for y in range(8)]
CURSOR_SIZE = 32
STANDARD_PALETTE = ("000000 800000 008000 808000 000080 800080 008080 808080 "
                    "C0C0C0 FF0000 00FF00 FFFF00 0000FF FF00FF 00FFFF FFFFFF").split()


def parse_color(text):
    return tuple(bytes.fromhex(text.ljust(8, "F")))


def blend(top, bottom):
    """One colour laid over another, or over None."""
    if not bottom or not top[3]:
        return bottom or top
    through = bottom[3] * (1 - top[3] / 255)
    alpha = top[3] + through
    return (*(round((a * top[3] + b * through) / alpha) for a, b in zip(top[:3], bottom)), round(alpha))


def distance_to_segment(point, start, end):
    """Points are complex numbers."""
    along = ((point - start) / (end - start)).real if end != start else 0
    return abs(point - start - (end - start) * min(max(along, 0), 1))


def in_polygon(x, y, corners):
    edges = zip(corners, corners[1:] + corners[:1])
    return sum((y0 > y) != (y1 > y) and x < x0 + (x1 - x0) * (y - y0) / (y1 - y0) for (x0, y0), (x1, y1) in edges) % 2


class Source:
    """The colours and pictures of one file. A picture maps (x, y) to (red, green, blue, alpha)."""

    def __init__(self, path):
        self.colors, self.pictures, self.pixels, self.pen = {}, {}, None, (0, 0)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            try:
                self.run(line.strip())
            except (AttributeError, KeyError, TypeError, ValueError) as error:
                sys.exit(f"{path}:{number}: {error!r}")

    def run(self, line):
        if line.startswith("|"):
            self.add_row(line[1:])
        elif line and not line.startswith(";"):
            command, *arguments = line.split()
            getattr(self, "do_" + command)(*arguments)

    def add_row(self, row):
        left, y = self.pen
        self.pixels.update({(x, y): self.colors[key] for x, key in enumerate(row, left) if key != "."})
        self.pen = (left, y + 1)

    def do_color(self, key, value):
        self.colors[key] = parse_color(value)

    def do_picture(self, name):
        self.pixels = self.pictures[name] = {}
        self.pen = (0, 0)

    def do_at(self, x, y):
        self.pen = (int(x), int(y))

    def do_draw(self, name, left, top, turns=0):
        for (x, y), color in self.pictures[name].items():
            for _ in range(int(turns)):
                x, y = -y, x
            place = x + int(left), y + int(top)
            self.pixels[place] = blend(color, self.pixels.get(place))

    def do_disc(self, key, radius):
        span = range(-int(radius), int(radius) + 1)
        limit = (int(radius) + 0.5) ** 2
        self.pixels.update({(x, y): self.colors[key] for x in span for y in span if x * x + y * y <= limit})

    def do_outline(self, key):
        for x, y in list(self.pixels):
            for neighbour in (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1):
                self.pixels.setdefault(neighbour, self.colors[key])

    def do_box(self, key, width, height):
        self.pixels.update({(x, y): self.colors[key] for x in range(int(width)) for y in range(int(height))})

    def do_stroke(self, key, width, *numbers):
        xs, ys, reach = list(map(float, numbers[::2])), list(map(float, numbers[1::2])), float(width) / 2 + 0.5
        points = list(map(complex, xs, ys))
        columns, rows = (range(math.floor(min(values) - reach), math.ceil(max(values) + reach)) for values in (xs, ys))
        *color, alpha = self.colors[key]
        for x, y in ((x, y) for x in columns for y in rows):
            centre = complex(x + 0.5, y + 0.5)
            cover = min(reach - min(distance_to_segment(centre, *ends) for ends in zip(points, points[1:])), 1)
            if cover > 0:
                self.pixels[x, y] = blend((*color, round(alpha * cover)), self.pixels.get((x, y)))

    def do_arc(self, key, width, x, y, radius, start, end):
        angles = map(math.radians, range(int(start), int(end) + 1))
        points = [(float(x) + float(radius) * math.cos(a), float(y) + float(radius) * math.sin(a)) for a in angles]
        self.do_stroke(key, width, *(value for point in points for value in point))

    def do_polygon(self, key, *numbers):
        corners = list(zip(map(float, numbers[::2]), map(float, numbers[1::2])))
        columns, rows = (range(math.floor(min(values)), math.ceil(max(values))) for values in zip(*corners))
        *color, alpha = self.colors[key]
        for x, y in ((x, y) for x in columns for y in rows):
            if hits := sum(in_polygon(x + dx, y + dy, corners) for dx, dy in SUBPIXELS):
                self.pixels[x, y] = blend((*color, round(alpha * hits / len(SUBPIXELS))), self.pixels.get((x, y)))

    def do_mirror(self, width):
        mirrored = {(int(width) - 1 - x, y): color for (x, y), color in self.pixels.items()}
        self.pixels.clear()
        self.pixels.update(mirrored)

    def do_cells(self, size, *names):
        cell = {(x, y): CLEAR for x in range(int(size)) for y in range(int(size))}
        for name in names:
            if not self.pictures[name].keys() <= cell.keys():
                raise ValueError(f"{name} does not fit its cell")
            left, top = self.pen
            self.pixels.update({(left + x, top + y): color for (x, y), color in (cell | self.pictures[name]).items()})
            self.pen = (left + int(size), top)

    def do_gray(self):
        for place, (red, green, blue, alpha) in self.pixels.items():
            self.pixels[place] = (round(0.3 * red + 0.59 * green + 0.11 * blue),) * 3 + (alpha,)

    def do_lighten(self, amount):
        for place, (*color, alpha) in self.pixels.items():
            self.pixels[place] = (*(round(value + (255 - value) * float(amount)) for value in color), alpha)

    def do_fade(self, amount):
        for place, (*color, alpha) in self.pixels.items():
            self.pixels[place] = (*color, round(alpha * (1 - float(amount))))


def bounds(pixels):
    """The ranges of x and of y that hold the picture."""
    return [range(min(values), max(values) + 1) for values in zip(*pixels)]


def grid(pixels, xs, ys):
    """Rows of colours, top first, with None where the picture is clear."""
    return [[pixels.get((x, y)) for x in xs] for y in ys]


def pack_rows(rows, depth):
    """Rows of pixel values as a DIB holds them: bottom first, padded to 32 bits."""
    data = b""
    for row in reversed(rows):
        bits = "".join(format(value, f"0{depth}b") for value in row)
        bits += "0" * (-len(bits) % 32)
        data += int(bits, 2).to_bytes(len(bits) // 8, "big")
    return data


def dib_header(width, height, depth, palette):
    header = struct.pack("<IiiHH24x", 40, width, height, 1, depth)
    return header + b"".join(bytes((blue, green, red, 0)) for red, green, blue, _ in palette)


def encode_cursor(pixels):
    """Black and white, with the hot spot as near the middle as the picture allows."""
    if not set(pixels.values()) <= {BLACK, WHITE} or any(len(span) > CURSOR_SIZE for span in bounds(pixels)):
        raise ValueError(f"a cursor is black and white, and at most {CURSOR_SIZE} pixels across")
    hot = [max(-span.start, min(CURSOR_SIZE // 2, CURSOR_SIZE - span.stop)) for span in bounds(pixels)]
    rows = grid(pixels, *(range(-offset, CURSOR_SIZE - offset) for offset in hot))
    image = dib_header(CURSOR_SIZE, 2 * CURSOR_SIZE, 1, [BLACK, WHITE])
    image += pack_rows([[color == WHITE for color in row] for row in rows], 1)
    image += pack_rows([[color is None for color in row] for row in rows], 1)
    return struct.pack("<3H4B2H2I", 0, 2, 1, CURSOR_SIZE, CURSOR_SIZE, 0, 0, *hot, len(image), 22) + image


def encode_bitmap(pixels):
    """In the 16 standard colours, which the library can replace when it loads the bitmap, if those are enough."""
    palette = [parse_color(text) for text in STANDARD_PALETTE]
    rows = grid(pixels, *bounds(pixels))
    if set(pixels.values()) <= set(palette):
        header = dib_header(len(rows[0]), len(rows), 4, palette)
        bits = pack_rows([[palette.index(color) for color in row] for row in rows], 4)
    else:
        header = dib_header(len(rows[0]), len(rows), 24, [])
        bits = pack_rows([[int.from_bytes(color[:3], "little") for color in row] for row in rows], 24)
    offset = 14 + len(header)
    return struct.pack("<2sI4xI", b"BM", offset + len(bits), offset) + header + bits


def encode_png(pixels):
    """As 8-bit RGBA."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = grid(pixels, *bounds(pixels))
    data = b"".join(b"\0" + b"".join(bytes(color or CLEAR) for color in row) for row in rows)
    header = struct.pack(">2I2B3x", len(rows[0]), len(rows), 8, 6)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data)) + chunk(b"IEND", b"")


ENCODERS = {".png": encode_png, ".cur": encode_cursor, ".bmp": encode_bitmap}


def main(folder, *sources):
    Path(folder).mkdir(parents=True, exist_ok=True)
    for source in sources:
        for name, pixels in Source(Path(source)).pictures.items():
            output = Path(folder, name)
            try:
                if output.suffix:
                    output.write_bytes(ENCODERS[output.suffix](pixels))
            except (KeyError, ValueError) as error:
                sys.exit(f"{source}: {name}: {error!r}")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
