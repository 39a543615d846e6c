#!/usr/bin/env python3
"""Writes the small font seeds of the font fuzz target: a TrueType font whose glyphs have
real outlines (a square, a curved drop and a composite of two squares, mapped over the
printable ASCII range and a few accented letters), and a BDF bitmap font. Both are a few
hundred bytes, so the fuzzer mutates the tables instead of wading through outlines.
With --huge-glyph FILE it writes instead the same font with its square 40 times larger (a
letter hundreds of pixels across at game sizes), the fixture of the font test.
Usage: make_font_seeds.py OUT_DIR | --huge-glyph FILE"""
import struct
import sys


def table_checksum(data):
    data += b"\0" * ((4 - len(data) % 4) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def simple_glyph(contours, bbox):
    """contours: lists of (x, y, on_curve); coordinates absolute."""
    ends, flags, xs, ys = [], b"", b"", b""
    n, px, py = 0, 0, 0
    for c in contours:
        for (x, y, on) in c:
            flags += bytes([1 if on else 0])
            xs += struct.pack(">h", x - px)
            ys += struct.pack(">h", y - py)
            px, py = x, y
            n += 1
        ends.append(n - 1)
    head = struct.pack(">hhhhh", len(contours), *bbox)
    return head + struct.pack(">%dH" % len(ends), *ends) + struct.pack(">H", 0) + flags + xs + ys


def composite_glyph(parts, bbox):
    out = struct.pack(">hhhhh", -1, *bbox)
    for i, (gid, dx, dy) in enumerate(parts):
        more = 0x20 if i + 1 < len(parts) else 0
        # ARG_1_AND_2_ARE_WORDS | ARGS_ARE_XY_VALUES | MORE_COMPONENTS
        out += struct.pack(">HHhh", 0x0001 | 0x0002 | more, gid, dx, dy)
    return out


def pad4(b):
    return b + b"\0" * ((4 - len(b) % 4) % 4)


def ttf(square_scale=1):
    k = square_scale
    square = simple_glyph([[(100 * k, 0, 1), (100 * k, 700 * k, 1), (500 * k, 700 * k, 1), (500 * k, 0, 1)]],
                          (100 * k, 0, 500 * k, 700 * k))
    drop = simple_glyph([[(300, 0, 1), (50, 300, 0), (300, 700, 1), (550, 300, 0)],
                         [(250, 200, 1), (350, 200, 1), (300, 400, 1)]], (50, 0, 550, 700))
    pair = composite_glyph([(1, 0, 0), (1, 300, 200)], (100, 0, 800, 900))
    glyphs = [b"", square, drop, pair]  # glyph 0 (.notdef) is empty
    glyf, loca = b"", []
    for g in glyphs:
        loca.append(len(glyf))
        glyf += pad4(g)
    loca.append(len(glyf))
    loca_t = struct.pack(">%dI" % len(loca), *loca)
    num = len(glyphs)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                       0, -200, 900, 900, 0, 8, 2, 1, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 800, -200, 0, 900, 0, 0, 900, 1, 0, 0,
                       0, 0, 0, 0, 0, num)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, num, 64, 4, 8, 2, 2, 0, 0, 0, 0, 0, 0, 2, 1)
    hmtx = b"".join(struct.pack(">Hh", 600, 0) for _ in range(num))
    # cmap format 4: 0x20..0x7E and 0xC0..0xFF map to the three outlined glyphs in turn.
    ranges = [(0x20, 0x7E), (0xC0, 0xFF), (0x20AC, 0x20AC)]
    segs = ranges + [(0xFFFF, 0xFFFF)]
    seg_x2 = 2 * len(segs)
    ends = struct.pack(">%dH" % len(segs), *[e for _, e in segs])
    starts = struct.pack(">%dH" % len(segs), *[s for s, _ in segs])
    deltas = struct.pack(">%dh" % len(segs), *([0] * len(ranges) + [1]))
    ids, offsets = [], []
    for i, (s, e) in enumerate(ranges):
        # idRangeOffset counts bytes from its own slot to the glyph id in the array.
        offsets.append(2 * (len(segs) - i) + 2 * len(ids))
        ids += [1 + (c % 3) for c in range(s, e + 1)]
    offsets.append(0)
    body = (struct.pack(">HHHH", seg_x2, 8, 2, seg_x2 - 8) + ends + b"\0\0" + starts + deltas +
            struct.pack(">%dH" % len(offsets), *offsets) + struct.pack(">%dH" % len(ids), *ids))
    sub = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    name = struct.pack(">HHH", 0, 0, 6)
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables = {b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx,
              b"loca": loca_t, b"maxp": maxp, b"name": name, b"post": post}
    tags = sorted(tables)
    out = struct.pack(">IHHHH", 0x00010000, len(tags), 128, 3, len(tags) * 16 - 128)
    offset = 12 + 16 * len(tags)
    dirs, data = b"", b""
    for t in tags:
        d = tables[t]
        dirs += struct.pack(">4sIII", t, table_checksum(d), offset + len(data), len(d))
        data += pad4(d)
    return out + dirs + data


BDF = """STARTFONT 2.1
FONT -seed-seed-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 -1
STARTPROPERTIES 2
FONT_ASCENT 7
FONT_DESCENT 1
ENDPROPERTIES
CHARS 3
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 8 0
BBX 8 8 0 -1
BITMAP
18
24
42
42
7E
42
42
00
ENDCHAR
STARTCHAR e
ENCODING 101
SWIDTH 500 0
DWIDTH 8 0
BBX 6 5 1 0
BITMAP
78
84
FC
80
7C
ENDCHAR
STARTCHAR eacute
ENCODING 233
SWIDTH 500 0
DWIDTH 8 0
BBX 6 7 1 0
BITMAP
10
20
78
84
FC
80
7C
ENDCHAR
ENDFONT
"""

if __name__ == "__main__":
    if sys.argv[1] == "--huge-glyph":
        with open(sys.argv[2], "wb") as f:
            f.write(ttf(40))
        sys.exit(0)
    out = sys.argv[1]
    with open(out + "/outlines.ttf", "wb") as f:
        f.write(ttf())
    with open(out + "/bitmap.bdf", "w") as f:
        f.write(BDF)
