#!/usr/bin/env python3
"""Writes the program's own icons, drawn below as text, as icon files and a
resource script that names them by number.

Each icon is drawn as a 16 x 16 picture and stored in 16 colours at two
sizes: 16 x 16 as drawn and 32 x 32 with every pixel doubled, so a button
that draws the large image at half size shows the small one exactly. In the
pictures '.' is transparent, '#' black, 'o' white, 'b' navy blue and 'y'
yellow. Usage: icons.py OUT_DIR [SCRIPT...] (writes OUT_DIR/icons.rc and
OUT_DIR/iconNNN.ico, and adds the icons to each resource script SCRIPT)
"""
import os
import struct
import sys

# The 16-colour palette (0x00RRGGBB); the pictures use the first five.
PALETTE = [0x000000, 0xFFFFFF, 0x000080, 0xFFFF00, 0x808080] + [0x000000] * 11
COLOURS = {"#": 0, "o": 1, "b": 2, "y": 3}

ICONS = {
    # The steps page's "More Information": an i in a blue disc.
    501: ("Information: an i in a disc", """
.....######.....
...##bbbbbb##...
..#bbbbbbbbbb#..
.#bbbbbobbbbbb#.
.#bbbbooobbbbb#.
#bbbbbbobbbbbbb#
#bbbbbbbbbbbbbb#
#bbbbooobbbbbbb#
#bbbbbbobbbbbbb#
#bbbbbbobbbbbbb#
.#bbbbbobbbbbb#.
.#bbbbbobbbbbb#.
..#bbbooobbbb#..
...##bbbbbb##...
.....######.....
................
"""),
    # The steps page's next step: a yellow arrow pointing right.
    771: ("The next step: an arrow", """
................
......#.........
......##........
......#y#.......
......#yy#......
#######yyy#.....
#yyyyyyyyyy#....
#yyyyyyyyyyy#...
#yyyyyyyyyyy#...
#yyyyyyyyyy#....
#######yyy#.....
......#yy#......
......#y#.......
......##........
......#.........
................
"""),
    # Help on the page shown: a question mark in a round bubble.
    525: ("Help: a question mark in a bubble", """
.....######.....
...##yyyyyy##...
..#yyyyyyyyyy#..
.#yyyy####yyyy#.
.#yyy##yy##yyy#.
#yyyy##yy##yyyy#
#yyyyyyyy##yyyy#
#yyyyyyy##yyyyy#
#yyyyyy##yyyyyy#
#yyyyyy##yyyyyy#
.#yyyyyyyyyyyy#.
.#yyyyy##yyyyy#.
..#yyyy##yyyy#..
...##yyyyyy##...
.....###y##.....
........##......
"""),
    # Balloon help on and off: a speech balloon with lines of text.
    526: ("Balloon help: a speech balloon", """
...##########...
..#oooooooooo#..
.#oooooooooooo#.
#oobbbbbbbbbboo#
#oooooooooooooo#
#oobbbbbbbbbboo#
#oooooooooooooo#
#oobbbbbbbooooo#
.#oooooooooooo#.
..##oo#######...
....#o#.........
....#o#.........
...#o#..........
..#o#...........
.##.............
................
"""),
    # The report's record handles: Select Record, a pointer at the line.
    141: ("Select Record: a pointer", """
................
................
................
....#...........
....##..........
....#o#.........
....#oo#........
....#ooo#.......
....#oooo#......
....#ooo#.......
....#oo#........
....#o#.........
....##..........
....#...........
................
................
"""),
    # Edit Record: a page with lines, opened in the record's form.
    142: ("Edit Record: a page", """
................
...#########....
...#ooooooo##...
...#ooooooo#o#..
...#obbbbbo####.
...#ooooooooooo#
...#obbbbbbbboo#
...#ooooooooooo#
...#obbbbbbbboo#
...#ooooooooooo#
...#obbbbbboooo#
...#ooooooooooo#
...#obbbbbbbboo#
...#ooooooooooo#
...#############
................
"""),
    # Move Record: arrows up and down.
    143: ("Move Record: arrows up and down", """
.......##.......
......####......
.....######.....
....########....
.......##.......
.......##.......
.......##.......
.......##.......
.......##.......
.......##.......
.......##.......
....########....
.....######.....
......####......
.......##.......
................
"""),
    # The program's own icon, shown in the about box: a yellow V on blue.
    1: ("The program: a V on a tile", """
################
#bbbbbbbbbbbbbb#
#byybbbbbbbyybb#
#byybbbbbbbyybb#
#bbyybbbbbyybbb#
#bbyybbbbbyybbb#
#bbbyybbbyybbbb#
#bbbyybbbyybbbb#
#bbbbyybyybbbbb#
#bbbbyybyybbbbb#
#bbbbbyyybbbbbb#
#bbbbbyyybbbbbb#
#bbbbbbybbbbbbb#
#bbbbbbbbbbbbbb#
#bbbbbbbbbbbbbb#
################
"""),
}


def pixels(art):
    """The picture as rows of colour indices, None where transparent."""
    rows = art.strip("\n").split("\n")
    if len(rows) != 16 or any(len(r) != 16 for r in rows):
        raise ValueError("icon pictures are 16 x 16")
    return [[COLOURS.get(c) for c in r] for r in rows]


def doubled(px):
    return [[p for p in row for _ in (0, 1)] for row in px for _ in (0, 1)]


def icon_image(px):
    """One image of an icon file: its header, the palette, the colour and mask planes."""
    size = len(px)
    colour = b""
    mask = b""
    for row in reversed(px):   # bottom-up
        line = bytearray()
        for x in range(0, size, 2):
            a, b = row[x] or 0, row[x + 1] or 0
            line.append((a << 4) | b)
        colour += bytes(line) + b"\0" * (-len(line) % 4)
        bits = 0
        for p in row:
            bits = (bits << 1) | (1 if p is None else 0)
        m = bits.to_bytes(size // 8, "big")
        mask += m + b"\0" * (-len(m) % 4)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(colour) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<I", c) for c in PALETTE)
    return header + palette + colour + mask


def ico_file(images):
    """An .ico file: the directory of its images (size, image), then the images."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return out + b"".join(image for _, image in images)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    text = ["// The program's icons, written by icons.py from its pictures.", ""]
    for num, (what, art) in sorted(ICONS.items()):
        px = pixels(art)
        name = os.path.join(out, "icon%d.ico" % num)
        with open(name, "wb") as f:
            f.write(ico_file([(16, icon_image(px)), (32, icon_image(doubled(px)))]))
        text += ["// %s" % what, '%d ICON "%s"' % (num, name), ""]
    with open(os.path.join(out, "icons.rc"), "w") as f:
        f.write("\n".join(text))
    for script in sys.argv[2:]:
        with open(script, "a") as f:
            f.write("\n" + "\n".join(text))


if __name__ == "__main__":
    main()
