#!/usr/bin/env python3
"""The page's icon, drawn: a playing card with a heart on the page's dark
ground, as a PNG of SIZE pixels square. The card stays inside the circle a
phone may cut a maskable icon to.

    icon.py SIZE FILE
"""
import math
import struct
import sys
import zlib

GROUND = (0x1C, 0x1C, 0x1C)
CARD = (0xF0, 0xF0, 0xF0)
HEART = (0xAA, 0x00, 0x00)  # the game's red


def card(x, y):
    """Signed distance to a rounded card, 0.44 by 0.6 of the icon, centred."""
    half_w, half_h, radius = 0.22 - 0.04, 0.30 - 0.04, 0.04
    dx, dy = max(abs(x) - half_w, 0.0), max(abs(y) - half_h, 0.0)
    inside = min(max(abs(x) - half_w, abs(y) - half_h), 0.0)
    return math.hypot(dx, dy) + inside - radius


def heart(x, y):
    """Signed distance to a heart: a square stood on its corner with a
    circle on each of its upper sides."""
    y -= 0.02
    side = 0.15
    # The square, turned by 45 degrees, its lowest corner at the bottom.
    u, v = (x - y) / math.sqrt(2), (x + y) / math.sqrt(2)
    square_distance = max(abs(u), abs(v)) - side / 2
    offset = side / (2 * math.sqrt(2))
    left = math.hypot(x + offset, y + offset) - side / 2
    right = math.hypot(x - offset, y + offset) - side / 2
    return min(square_distance, left, right)


def cover(distance, pixel):
    """How much of a pixel a shape covers, from its distance to the edge."""
    return min(max(0.5 - distance / pixel, 0.0), 1.0)


def mix(under, over, amount):
    return tuple(round(a + (b - a) * amount) for a, b in zip(under, over))


def draw(size):
    pixel = 1.0 / size
    rows = []
    for j in range(size):
        row = bytearray([0])  # no filter
        y = (j + 0.5) * pixel - 0.5
        for i in range(size):
            x = (i + 0.5) * pixel - 0.5
            colour = mix(GROUND, CARD, cover(card(x, y), pixel))
            colour = mix(colour, HEART, cover(heart(x, y), pixel))
            row.extend(colour)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    size, path = int(sys.argv[1]), sys.argv[2]
    with open(path, "wb") as out:
        out.write(png(size, draw(size)))


if __name__ == "__main__":
    main()
