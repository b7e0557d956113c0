#!/usr/bin/env python3
"""Writes the demo's bitmaps and icon into res/.

    tools/makeres.py [--show]

The pictures are drawn from the shapes below, so the output is the same bytes
on every run; the build uses the committed files and needs no Python.
--show prints each picture as text, one character per colour, for review.
"""
import struct
import sys
from pathlib import Path

RES = Path(__file__).resolve().parent.parent / "res"

# Picture 131 and the icon: a blue disc with a white Z on dark gold. The gold
# is the picture's key colour, so it must stay the top-left pixel.
GOLD = (204, 153, 0)
NAVY = (0, 51, 102)
BLUE = (30, 110, 200)
SKY = (120, 180, 240)
WHITE = (255, 255, 255)
EMBLEM_COLOURS = [GOLD, NAVY, BLUE, SKY, WHITE]
EMBLEM_SIZE = 32  # the unit grid of the emblem's shapes

# Task-button glyphs: an arrow pointing right, keyed out on magenta.
MAGENTA = (255, 0, 255)
ARROW_GREEN = (16, 140, 16)
ARROW_GREEN_HOT = (80, 210, 80)
ARROW_SIZE = 14


def emblem_colour(x, y):
    """Colour of the emblem at point (x, y) of the 32-unit grid."""
    dx, dy = x - 16, y - 16
    r2 = dx * dx + dy * dy
    if r2 > 14 * 14:
        return GOLD
    if r2 > 12.5 * 12.5:
        return NAVY
    if in_z(x, y):
        return WHITE
    # A gloss on the upper part of the disc.
    gx, gy = x - 16, y - 4
    if gx * gx + gy * gy < 10 * 10 and y < 12:
        return SKY
    return BLUE


def in_z(x, y):
    # The bounds sit a quarter unit off the grid so that the 16-pixel icon,
    # which samples every other unit, keeps the Z centred.
    if 8.75 <= x < 23.25 and (8.75 <= y < 12.25 or 19.75 <= y < 23.25):
        return True
    if 12.25 <= y < 19.75:
        # The diagonal runs from the top bar's right end to the bottom bar's left end.
        centre = 20.5 - (y - 12.5) * 9 / 7
        return abs(x - centre) < 1.6
    return False


def emblem(size):
    """Rows of palette indices, top row first; each pixel samples its centre."""
    scale = EMBLEM_SIZE / size
    return [[EMBLEM_COLOURS.index(emblem_colour((px + 0.5) * scale, (py + 0.5) * scale))
             for px in range(size)] for py in range(size)]


def arrow_pixel(x, y):
    """True where the arrow covers pixel (x, y) of the 14 × 14 glyph."""
    if 1 <= x <= 6 and 5 <= y <= 8:
        return True
    # The head is a 45-degree triangle whose base is column 7, rows 1 to 12.
    return 7 <= x <= 12 and abs(y + 0.5 - 7) < 6 - (x - 7)


def arrow(green):
    return [[green if arrow_pixel(x, y) else MAGENTA for x in range(ARROW_SIZE)]
            for y in range(ARROW_SIZE)]


def pad4(row):
    return row + b"\0" * (-len(row) % 4)


def info_header(width, height, bits, colours, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                       0, 0, colours, colours)


def palette(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)


def rows_8bit(rows):
    """Pixel rows in file order: bottom-up, each padded to four bytes."""
    return b"".join(pad4(bytes(row)) for row in reversed(rows))


def rows_24bit(rows):
    return b"".join(pad4(b"".join(struct.pack("<BBB", b, g, r) for r, g, b in row))
                    for row in reversed(rows))


def bmp_file(dib, colours):
    offset = 14 + 40 + 4 * colours
    return struct.pack("<2sIHHI", b"BM", 14 + len(dib), 0, 0, offset) + dib


def picture_bmp(rows):
    bits = rows_8bit(rows)
    n = len(EMBLEM_COLOURS)
    dib = info_header(len(rows[0]), len(rows), 8, n, len(bits)) + palette(EMBLEM_COLOURS) + bits
    return bmp_file(dib, n)


def arrow_bmp(rows):
    bits = rows_24bit(rows)
    return bmp_file(info_header(len(rows[0]), len(rows), 24, 0, len(bits)) + bits, 0)


def icon_image(rows):
    """One icon image: the colour DIB (its height counts both masks) and the
    AND mask, whose set bits leave the screen as it is around the disc."""
    size = len(rows)
    background = EMBLEM_COLOURS.index(GOLD)
    # Transparent pixels are black so that the colour image leaves the screen alone.
    colours = [(0, 0, 0) if c == GOLD else c for c in EMBLEM_COLOURS]
    xor = rows_8bit(rows)
    mask = b"".join(pad4(pack_bits([i == background for i in row])) for row in reversed(rows))
    header = info_header(size, 2 * size, 8, len(colours), len(xor) + len(mask))
    return header + palette(colours) + xor + mask


def pack_bits(flags):
    out = bytearray((len(flags) + 7) // 8)
    for i, f in enumerate(flags):
        if f:
            out[i // 8] |= 0x80 >> (i % 8)
    return bytes(out)


def ico_file(images):
    """images: (size, dib) pairs; 8 bits per pixel, so the colour count is 0."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, dib in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(dib), offset)
        offset += len(dib)
    return out + b"".join(dib for _, dib in images)


def show(name, rows, key):
    print(name)
    for row in rows:
        print("".join(key(p) for p in row))
    print()


def main():
    picture = emblem(32)
    # 40 and 48 pixels are the icon's size at 120 and 144 dots per inch.
    icons = [(32, emblem(32)), (16, emblem(16)), (40, emblem(40)), (48, emblem(48))]
    normal, hot = arrow(ARROW_GREEN), arrow(ARROW_GREEN_HOT)
    files = {
        "picture.bmp": picture_bmp(picture),
        "task_arrow.bmp": arrow_bmp(normal),
        "task_arrow_hot.bmp": arrow_bmp(hot),
        "app.ico": ico_file([(size, icon_image(rows)) for size, rows in icons]),
    }
    for name, data in files.items():
        (RES / name).write_bytes(data)
    if "--show" in sys.argv[1:]:
        for size, rows in icons:
            show("emblem %d" % size, rows, lambda i: ".#oxZ"[i])
        show("arrow", normal, lambda c: "." if c == MAGENTA else "#")


if __name__ == "__main__":
    main()
