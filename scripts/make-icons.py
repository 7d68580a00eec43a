#!/usr/bin/env python3
"""Draws the phonebook tree's icons into plugins/AddrBookUIPlugin/ as PNG files.

- tree_local_images.png / tree_local_images_disable.png: the Local root (a book).
- tree_sim_images.png / tree_sim_images_disable.png: the SIM root (a card with a chip).
- addr_tre_images (no extension): a strip of 16 x 16 frames; frame 0 the card memory,
  frame 1 the same selected, frame 6 a group; the other frames are spare.

Plain Python (zlib + struct), so the icons can be redrawn without any toolkit:
    python3 scripts/make-icons.py
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plugins", "AddrBookUIPlugin")


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = rgba

    def rect(self, x0, y0, x1, y1, rgba):
        """Fills the rectangle [x0, x1] x [y0, y1]."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, rgba)

    def frame(self, x0, y0, x1, y1, rgba):
        for x in range(x0, x1 + 1):
            self.put(x, y0, rgba)
            self.put(x, y1, rgba)
        for y in range(y0, y1 + 1):
            self.put(x0, y, rgba)
            self.put(x1, y, rgba)

    def disc(self, cx, cy, r, rgba):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, rgba)

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def grey(rgba):
    r, g, b, a = rgba
    v = (r * 30 + g * 59 + b * 11) // 100
    v = 150 + v // 4
    return (v, v, v, a)


def book(enabled):
    """The Local phonebook: an open address book, 33 x 22 like the tree's icon size."""
    c = Canvas(33, 22)
    col = (lambda p: p) if enabled else grey
    cover = col((40, 110, 190, 255))
    page = col((250, 250, 245, 255))
    line = col((120, 140, 170, 255))
    c.rect(8, 2, 24, 19, cover)
    c.rect(10, 3, 23, 18, page)
    c.rect(8, 2, 10, 19, col((25, 80, 150, 255)))
    for y in (6, 9, 12, 15):
        c.rect(13, y, 21, y, line)
    c.disc(16, 8, 0, line)
    return c


def sim(enabled):
    """The SIM card: a card with a cut corner and a gold chip, 33 x 22."""
    c = Canvas(33, 22)
    col = (lambda p: p) if enabled else grey
    body = col((60, 150, 80, 255))
    c.rect(10, 2, 22, 19, body)
    for i in range(4):
        for x in range(19 + i, 23):
            c.put(x, 2 + i, (0, 0, 0, 0))
    chip = col((225, 185, 60, 255))
    c.rect(12, 9, 19, 16, chip)
    edge = col((150, 115, 30, 255))
    c.frame(12, 9, 19, 16, edge)
    c.rect(15, 9, 15, 16, edge)
    c.rect(12, 12, 19, 12, edge)
    return c


def strip():
    """Seven 16 x 16 frames side by side."""
    c = Canvas(16 * 7, 16)

    def card(ox, body, screen):
        c.rect(ox + 4, 1, ox + 11, 14, body)
        c.rect(ox + 5, 3, ox + 10, 7, screen)
        for y in (9, 11, 13):
            c.rect(ox + 5, y, ox + 6, y, screen)
            c.rect(ox + 9, y, ox + 10, y, screen)

    def people(ox, colour):
        c.disc(ox + 5, 5, 2, colour)
        c.rect(ox + 2, 9, ox + 8, 13, colour)
        c.disc(ox + 11, 6, 2, colour)
        c.rect(ox + 9, 10, ox + 14, 13, colour)

    card(0, (90, 90, 100, 255), (170, 220, 250, 255))      # 0: the card's memory
    card(16, (30, 90, 170, 255), (250, 250, 255, 255))     # 1: the same, selected
    people(32, (150, 150, 150, 255))                       # 2-5: spare
    people(48, (110, 110, 110, 255))
    c.disc(64 + 8, 8, 5, (200, 80, 60, 255))
    c.rect(80 + 3, 3, 80 + 12, 12, (120, 120, 120, 255))
    c.rect(96 + 1, 4, 96 + 14, 13, (230, 175, 60, 255))    # 6: a group (folder with people)
    c.rect(96 + 1, 2, 96 + 6, 4, (230, 175, 60, 255))
    c.rect(96 + 3, 7, 96 + 12, 12, (250, 215, 120, 255))
    c.disc(96 + 6, 9, 1, (120, 80, 20, 255))
    c.disc(96 + 10, 9, 1, (120, 80, 20, 255))
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "tree_local_images.png": book(True),
        "tree_local_images_disable.png": book(False),
        "tree_sim_images.png": sim(True),
        "tree_sim_images_disable.png": sim(False),
        "addr_tre_images": strip(),
    }
    for name, canvas in files.items():
        with open(os.path.join(OUT, name), "wb") as out:
            out.write(canvas.png())


if __name__ == "__main__":
    main()
