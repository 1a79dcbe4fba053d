#!/usr/bin/env python3
"""Writes the toolbar's button pictures: bitmap 799, one strip of 640 x 16
pixels in 16 colours holding 40 pictures of 16 x 16, picture i at x = 16 i
(picture number 800 + i). Light grey (palette entry 7) is the background,
which the toolbar maps to the system's button face.

Usage: toolbarbmp.py OUT.bmp. The generated file is kept beside this script
(resources/toolbar.bmp); run it again after changing a picture.
"""
import struct
import sys

# The 16 colours of the standard palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
K, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, BACK, GREY, RED, LIME, YELLOW, BLUE, PINK, AQUA, WHITE = range(16)
W, H, N = 640, 16, 40


class Pic:
    """One 16 x 16 picture with a few drawing steps."""

    def __init__(self):
        self.px = [[BACK] * 16 for _ in range(16)]

    def dot(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.px[y][x] = c

    def fill(self, l, t, r, b, c):   # inclusive corners
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                self.dot(x, y, c)

    def box(self, l, t, r, b, edge, inside=None):
        if inside is not None:
            self.fill(l, t, r, b, inside)
        self.line(l, t, r, t, edge)
        self.line(l, b, r, b, edge)
        self.line(l, t, l, b, edge)
        self.line(r, t, r, b, edge)

    def line(self, x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.dot(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)

    def art(self, x0, y0, rows, colours):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != '.':
                    self.dot(x0 + dx, y0 + dy, colours[ch])

    def page(self, l=3, t=1, r=12, b=14):
        self.box(l, t, r, b, K, WHITE)
        for x in range(r - 2, r + 1):   # folded corner
            self.dot(x, t, BACK)
        self.line(r - 3, t, r - 3, t + 3, K)
        self.line(r - 3, t + 3, r, t + 3, K)
        self.line(r - 2, t + 1, r, t + 3, K)

    def rows(self, l, t, r, n, c=GREY, step=2):
        for i in range(n):
            self.line(l, t + i * step, r, t + i * step, c)

    def record(self, l=1, t=3, r=11, b=12):
        self.box(l, t, r, b, K, WHITE)
        self.fill(l + 1, t + 1, r - 1, t + 2, NAVY)
        self.rows(l + 2, t + 4, r - 2, (b - t - 3) // 2)

    def table(self, l=1, t=2, r=12, b=13):
        self.box(l, t, r, b, K, WHITE)
        self.fill(l + 1, t + 1, r - 1, t + 2, TEAL)
        for y in range(t + 5, b, 3):
            self.line(l + 1, y, r - 1, y, GREY)
        self.line((l + r) // 2, t + 3, (l + r) // 2, b - 1, GREY)

    def plus(self, x, y, c=GREEN):
        self.fill(x - 2, y - 1, x + 2, y + 1, WHITE)
        self.fill(x - 1, y - 2, x + 1, y + 2, WHITE)
        self.line(x - 2, y, x + 2, y, c)
        self.line(x, y - 2, x, y + 2, c)

    def cross(self, x, y, c=RED, s=3):
        self.line(x - s, y - s, x + s, y + s, c)
        self.line(x - s + 1, y - s, x + s, y + s - 1, c)
        self.line(x - s, y + s, x + s, y - s, c)
        self.line(x - s + 1, y + s, x + s, y - s + 1, c)

    def arrow(self, x, y, d, c, length=8):   # d: 'l' 'r' 'u' 'd', tip at (x, y)
        dx, dy = {'l': (1, 0), 'r': (-1, 0), 'u': (0, 1), 'd': (0, -1)}[d]
        self.line(x, y, x + dx * length, y + dy * length, c)
        for i in range(1, 4):
            self.line(x + dx * i - dy * i, y + dy * i - dx * i, x + dx * i + dy * i, y + dy * i + dx * i, c)

    def lens(self, x, y, c=NAVY):   # a magnifying glass with its centre at (x, y)
        self.art(x - 3, y - 3, [".KKK.", "KAWAK", "KWAAK", "KAAAK", ".KKK."], {'K': K, 'A': AQUA, 'W': WHITE})
        self.line(x + 2, y + 2, x + 5, y + 5, c)
        self.line(x + 3, y + 2, x + 6, y + 5, c)

    def clock(self, x, y):   # a clock face with its centre at (x, y), radius 5
        self.art(x - 5, y - 5, ["...KKKKK...", "..KWWWWWK..", ".KWWWKWWWK.", "KWWWWKWWWWK", "KWWWWKWWWWK",
                                "KWWWWKKKWWK", "KWWWWWWWWWK", "KWWWWWWWWWK", ".KWWWWWWWK.", "..KWWWWWK..",
                                "...KKKKK..."], {'K': K, 'W': WHITE})

    def calendar(self, l=1, t=2, r=14, b=14):
        self.box(l, t, r, b, K, WHITE)
        self.fill(l + 1, t + 1, r - 1, t + 3, RED)
        for y in range(t + 6, b, 2):
            for x in range(l + 2, r - 1, 2):
                self.dot(x, y, GREY)

    def funnel(self):
        self.art(1, 2, ["KKKKKKKKKKKKK", "KYYYYYYYYYYYK", ".KYYYYYYYYYK.", "..KYYYYYYYK..", "...KYYYYYK...",
                        "....KYYYK....", ".....KYK.....", ".....KYK.....", ".....KYK.....", ".....KYK.....",
                        ".....KKK....."], {'K': K, 'Y': YELLOW})

    def letter(self, x, y, ch, c):   # 5 x 7 capitals
        glyphs = {
            'A': [".KKK.", "K...K", "K...K", "KKKKK", "K...K", "K...K", "K...K"],
            'B': ["KKKK.", "K...K", "K...K", "KKKK.", "K...K", "K...K", "KKKK."],
            'C': [".KKK.", "K...K", "K....", "K....", "K....", "K...K", ".KKK."],
            'Z': ["KKKKK", "....K", "...K.", "..K..", ".K...", "K....", "KKKKK"],
        }
        self.art(x, y, glyphs[ch], {'K': c})


def pictures():
    p = [Pic() for _ in range(N)]
    # 800 New: a blank page
    p[0].page()
    # 801 Open: a folder opening
    p[1].art(0, 3, ["..KKKK.........", ".KYYYYK........", "KYYYYYYKKKKKKK.", "KYYYYYYYYYYYYK.",
                    "KYYKKKKKKKKKKKK", "KYKYYYYYYYYYYYK", "KYKYYYYYYYYYYK.", "KKYYYYYYYYYYYK.",
                    "KKYYYYYYYYYYK..", "KKKKKKKKKKKKK.."], {'K': K, 'Y': YELLOW})
    # 802 Save: a diskette
    d = p[2]
    d.box(1, 1, 14, 14, K, NAVY)
    d.box(4, 1, 11, 6, K, WHITE)
    d.fill(9, 2, 10, 5, GREY)
    d.fill(4, 9, 11, 14, GREY)
    d.fill(6, 10, 7, 13, NAVY)
    # 803 Print Preview: a page under a magnifying glass
    p[3].page(1, 1, 10, 14)
    p[3].rows(3, 6, 8, 4)
    p[3].lens(8, 8)
    # 804 Print: a printer with its paper
    q = p[4]
    q.box(4, 1, 11, 6, K, WHITE)
    q.box(1, 6, 14, 12, K, GREY)
    q.fill(2, 7, 13, 8, BACK)
    q.dot(12, 10, LIME)
    q.box(3, 11, 12, 14, K, WHITE)
    # 805 Undo: an arrow turning back to the left
    u = p[5]
    u.art(2, 3, ["...K.........", "..KK.........", ".KNKKKKKKK...", "KNNNNNNNNNKK.", ".KNKKKKKKKNNK",
                 "..KK......KNK", "...K.......KN", "...........KN", "..........KNK", ".........KNK."],
          {'K': K, 'N': NAVY})
    # 806 Cut: scissors
    s = p[6]
    s.line(5, 1, 9, 9, K)
    s.line(10, 1, 6, 9, K)
    s.box(2, 9, 6, 13, MAROON)
    s.box(9, 9, 13, 13, MAROON)
    # 807 Copy: two pages
    p[7].box(1, 1, 9, 11, K, WHITE)
    p[7].rows(3, 3, 7, 4)
    p[7].box(6, 4, 14, 14, K, WHITE)
    p[7].rows(8, 6, 12, 4)
    # 808 Paste: a clipboard with a page
    c = p[8]
    c.box(1, 2, 11, 14, K, OLIVE)
    c.box(4, 1, 8, 3, K, GREY)
    c.box(6, 6, 14, 15, K, WHITE)
    c.rows(8, 8, 12, 3)
    # 809 Paste Current Date: a calendar sheet
    p[9].calendar()
    p[9].fill(6, 8, 9, 11, NAVY)
    # 810 Paste Current Time: a clock
    p[10].clock(7, 7)
    # 811 Edit Record: a record with a pencil
    p[11].record(1, 2, 11, 13)
    p[11].line(7, 14, 14, 7, OLIVE)
    p[11].line(8, 14, 15, 7, YELLOW)
    p[11].dot(7, 15, K)
    # 812 New Record: a record with a plus
    p[12].record(1, 2, 11, 13)
    p[12].plus(12, 12)
    # 813 Setup Report: a table with a tick
    p[13].table()
    p[13].line(8, 11, 10, 14, GREEN)
    p[13].line(10, 14, 15, 8, GREEN)
    # 814 New Report: a table with a plus
    p[14].table()
    p[14].plus(12, 12)
    # 815 Organize Reports: tables stacked
    p[15].box(5, 1, 14, 9, K, WHITE)
    p[15].fill(6, 2, 13, 3, TEAL)
    p[15].table(1, 5, 10, 14)
    # 816 Text Attributes: a bold A and an underline
    p[16].letter(5, 2, 'A', K)
    p[16].letter(6, 2, 'A', K)
    p[16].line(3, 12, 12, 12, RED)
    p[16].line(3, 13, 12, 13, RED)
    # 817 Header/Footer: a page with bands at its top and bottom
    p[17].box(3, 1, 12, 14, K, WHITE)
    p[17].fill(4, 2, 11, 3, NAVY)
    p[17].fill(4, 12, 11, 13, NAVY)
    p[17].rows(5, 6, 10, 3)
    # 818 Turn Generator On/Off: a power switch
    g = p[18]
    g.art(2, 2, ["....KKKKK...", "..KKGGGGGKK.", ".KGGGGGGGGGK", "KGGGG.GGGGGK", "KGGG...GGGGK",
                 "KGGG.K.GGGGK", "KGGG.K.GGGGK", "KGGG...GGGGK", ".KGGGGGGGGK.", "..KKGGGGGKK.",
                 "....KKKKK..."], {'K': K, 'G': GREEN})
    g.line(7, 1, 7, 8, WHITE)
    # 819 Hide Selected Records: rows, the selected one struck out
    h = p[19]
    h.box(1, 1, 14, 14, K, WHITE)
    h.rows(3, 3, 12, 2, GREY, 9)
    h.fill(2, 6, 13, 9, NAVY)
    h.cross(8, 8, RED, 3)
    # 820 Hide Unselected Records: the other rows struck out
    h = p[20]
    h.box(1, 1, 14, 14, K, WHITE)
    h.fill(2, 6, 13, 9, NAVY)
    h.line(3, 3, 12, 3, RED)
    h.line(3, 12, 12, 12, RED)
    h.line(3, 4, 12, 4, RED)
    h.line(3, 11, 12, 11, RED)
    # 821 Get Waiting Records: a tray with an arrow coming in
    t = p[21]
    t.fill(1, 10, 14, 14, GREY)
    t.box(1, 10, 14, 14, K)
    t.fill(4, 10, 11, 11, BACK)
    t.line(4, 11, 11, 11, K)
    t.arrow(7, 9, 'd', BLUE, 8)
    t.arrow(8, 9, 'd', BLUE, 8)
    # 822 Field Setup: a field with its caption
    f = p[22]
    f.fill(1, 3, 6, 4, K)
    f.box(1, 6, 14, 11, K, WHITE)
    f.line(3, 8, 3, 9, K)
    f.fill(10, 7, 13, 10, GREY)
    # 823 Define Fields: a list of fields
    f = p[23]
    for y in (1, 6, 11):
        f.fill(1, y + 1, 3, y + 2, NAVY)
        f.box(5, y, 14, y + 3, K, WHITE)
    # 824 Spell Check: ABC with a tick
    p[24].letter(0, 1, 'A', NAVY)
    p[24].letter(5, 1, 'B', NAVY)
    p[24].letter(10, 1, 'C', NAVY)
    p[24].line(3, 12, 6, 15, GREEN)
    p[24].line(6, 15, 14, 9, GREEN)
    p[24].line(4, 12, 6, 14, GREEN)
    # 825 Next Record, 826 Previous Record: arrows
    for i, d, x in ((25, 'r', 13), (26, 'l', 2)):
        p[i].arrow(x, 7, d, NAVY, 11)
        p[i].arrow(x, 8, d, NAVY, 11)
    # 827 Duplicate Record: two records
    p[27].record(1, 1, 10, 9)
    p[27].record(5, 6, 14, 14)
    # 828 Delete Record: a record struck out
    p[28].record(1, 2, 11, 13)
    p[28].cross(11, 11, RED, 3)
    # 829, 830: no button shows them
    for i in (29, 30):
        p[i].box(4, 4, 11, 11, GREY)
    # 831 File Date/Time: a page and a clock
    p[31].page(1, 1, 10, 14)
    p[31].clock(10, 10)
    # 832 Work Calendar: a calendar with its working days
    p[32].calendar()
    p[32].fill(3, 8, 12, 9, GREEN)
    # 833 Find/Replace, 834 Find Again, 835 Replace
    p[33].lens(6, 6)
    p[33].letter(10, 8, 'A', K)
    p[34].lens(6, 6)
    p[34].arrow(14, 12, 'r', GREEN, 5)
    p[35].letter(0, 1, 'A', K)
    p[35].arrow(11, 7, 'r', GREEN, 3)
    p[35].letter(10, 8, 'B', RED)
    # 836 Filter by Selection, 837 Filter excluding Selection
    p[36].funnel()
    p[37].funnel()
    p[37].cross(12, 12, RED, 3)
    # 838 Sort Ascending, 839 Sort Descending
    for i, d, y in ((38, 'u', 1), (39, 'd', 14)):
        p[i].arrow(4, y, d, NAVY, 13)
        p[i].arrow(3, y, d, NAVY, 13)
        for k, w in enumerate((2, 4, 6, 8) if d == 'u' else (8, 6, 4, 2)):
            p[i].fill(8, 2 + 4 * k, 8 + w, 3 + 4 * k, K)
    return p


def bmp(pics):
    row = W // 2   # 4 bits a pixel; 320 bytes, already a multiple of 4
    out = bytearray()
    off = 14 + 40 + 16 * 4
    out += b'BM' + struct.pack('<IHHI', off + row * H, 0, 0, off)
    out += struct.pack('<IiiHHIIiiII', 40, W, H, 1, 4, 0, row * H, 2835, 2835, 16, 16)
    for r, g, b in PALETTE:
        out += bytes((b, g, r, 0))
    for y in range(H - 1, -1, -1):   # bottom-up
        line = [pics[x // 16].px[y][x % 16] for x in range(W)]
        out += bytes((line[i] << 4) | line[i + 1] for i in range(0, W, 2))
    return bytes(out)


if __name__ == '__main__':
    with open(sys.argv[1], 'wb') as f:
        f.write(bmp(pictures()))
