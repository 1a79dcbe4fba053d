#!/usr/bin/env python3
"""Writes the program's own mouse cursors, drawn below as text, as cursor
files and a resource script that names them by number.

Each cursor is 32 x 32, monochrome, with its hot spot marked by the first
'H' (a black pixel) or given. In the pictures '.' is transparent, '#' black
and 'o' white. Usage: cursors.py OUT_DIR (writes OUT_DIR/cursors.rc and
OUT_DIR/curNNN.cur)
"""
import os
import struct
import sys

CURSORS = {
    # The field list's names: a hand ready to pick a field up.
    503: ("A hand over a field name", """
....##..........
...#oo#.##......
...#oo##oo#.....
...#oo#oo#o##...
...#oo#oo#oo#o#.
...#oo#oo#oo#oo#
.##.#ooooooo#oo#
#oo##oooooooooo#
#ooo#ooooooooo#.
.#oooooooooooo#.
..#ooooooooooo#.
..#oooooooooo#..
...#ooooooooo#..
....#oooooooo#..
.....#oooooo#...
.....#oooooo#...
""", (5, 1)),
    # A field carried where it can be dropped: the arrow with a field.
    538: ("An arrow carrying a field", """
H...............
##..............
#o#.............
#oo#............
#ooo#...........
#oooo#..........
#ooooo#.........
#oooooo#........
#ooooooo#.......
#oooo#####......
#oo#oo#.........
#o#.#oo#........
##..#oo#........
#....#oo#.#############
.....#oo#.#ooooooooooo#
......##..#o#o#o#o#ooo#
..........#ooooooooooo#
..........#############
""", None),
    # Nowhere to drop: a circle struck through.
    539: ("A field with nowhere to go", """
......######......
....##oooooo##....
...#oo######oo#...
..#o##......##o#..
.#o#.......#oo#o#.
.#o#......#oo#.#o#
#o#......#oo#...#o#
#o#.....#oo#....#o#
#o#....#oo#.....#o#
#o#...#oo#......#o#
#o#..#oo#.......#o#
.#o##oo#.......#o#.
.#o#oo#.......#o#..
..#o##......##o#...
...#oo######oo#....
....##oooooo##.....
......######.......
""", (9, 8)),
}

# The report view's cursors: column width, line height, inserting a column
# or a line, selecting a row, a column or cell, and the schedule.
WIDTH_ART = """
........#o#........
........#o#........
....#...#o#...#....
...##...#o#...##...
..#o#####o#####o#..
.#ooooooooooooooo#.
..#o#####o#####o#..
...##...#o#...##...
....#...#o#...#....
........#o#........
........#o#........
"""
INSERT_ART = """
........#.#........
....#...#.#...#....
...##...#.#...##...
..#o#####.#####o#..
.#ooooooo.ooooooo#.
..#o#####.#####o#..
...##...#.#...##...
....#...#.#...#....
........#.#........
"""


def transpose(art):
    """The picture turned on its diagonal: a horizontal cursor made vertical."""
    rows = art.strip("\n").split("\n")
    w = max(len(r) for r in rows)
    rows = [r.ljust(w, ".") for r in rows]
    return "\n" + "\n".join("".join(r[x] for r in rows) for x in range(w)) + "\n"


CURSORS.update({
    501: ("A column edge: a double arrow across a bar", WIDTH_ART, (9, 5)),
    502: ("A line edge: a double arrow across a bar", transpose(WIDTH_ART), (5, 9)),
    507: ("Insert a column: a double arrow split by a gap", INSERT_ART, (9, 4)),
    508: ("Insert a line: a double arrow split by a gap", transpose(INSERT_ART), (4, 9)),
    509: ("Select a row: a hollow bar", """
#################
#ooooooooooooooo#
#o#############o#
#o#...........#o#
#o#############o#
#ooooooooooooooo#
#################
""", (8, 3)),
    510: ("Select a column or cell: a hollow cross", """
......#####......
......#ooo#......
......#o#o#......
......#o#o#......
......#o#o#......
#######o#o#######
#ooooooo#ooooooo#
#o#############o#
#ooooooo#ooooooo#
#######o#o#######
......#o#o#......
......#o#o#......
......#o#o#......
......#ooo#......
......#####......
""", (8, 7)),
    511: ("The schedule: a thin cross-hair", """
.......#.......
.......#.......
.......#.......
.......#.......
.......#.......
.......#.......
.......#.......
###############
.......#.......
.......#.......
.......#.......
.......#.......
.......#.......
.......#.......
.......#.......
""", (7, 7)),
})


def cursor_image(art, hot):
    """The hot spot and the image: its header, two colours, the colour and mask planes."""
    rows = art.strip("\n").split("\n")
    if hot is None:
        for y, r in enumerate(rows):
            if "H" in r:
                hot = (r.index("H"), y)
                break
    xor = [[0] * 32 for _ in range(32)]
    mask = [[1] * 32 for _ in range(32)]
    for y, r in enumerate(rows):
        for x, c in enumerate(r):
            if c in "#H":
                mask[y][x] = 0
            elif c == "o":
                mask[y][x] = 0
                xor[y][x] = 1

    def plane(bits):
        out = b""
        for row in reversed(bits):   # bottom-up
            v = 0
            for b in row:
                v = (v << 1) | b
            out += struct.pack(">I", v)
        return out

    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    return hot, header + palette + plane(xor) + plane(mask)


def cur_file(hot, image):
    """A .cur file: the directory of one entry, then the image."""
    return (struct.pack("<HHH", 0, 2, 1) +
            struct.pack("<BBBBHHII", 32, 32, 0, 0, hot[0], hot[1], len(image), 22) + image)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    text = ["// The program's mouse cursors, written by cursors.py from its pictures.", ""]
    for num, (what, art, hot) in sorted(CURSORS.items()):
        spot, image = cursor_image(art, hot)
        name = os.path.join(out, "cur%d.cur" % num)
        with open(name, "wb") as f:
            f.write(cur_file(spot, image))
        text += ["// %s" % what, '%d CURSOR "%s"' % (num, name), ""]
    with open(os.path.join(out, "cursors.rc"), "w") as f:
        f.write("\n".join(text))


if __name__ == "__main__":
    main()
