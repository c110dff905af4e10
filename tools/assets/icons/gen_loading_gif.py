#!/usr/bin/env python3
"""Writes the animated busy indicator src/resources/images/customKeys/Loading.gif:
a ring of 8 dots whose bright dot goes round, 8 frames of 80 ms, looping.

Standard library only and deterministic, like gen_icons.py:

  gen_loading_gif.py            write the GIF when its bytes differ
  gen_loading_gif.py --check    write nothing; exit 1 when the committed GIF is stale
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "src", "resources", "images", "customKeys", "Loading.gif")
SIZE = 20
FRAMES = 8
# palette: 0 transparent, 1..8 the dot shades from dim to bright orange
PALETTE = [(0, 0, 0)] + [(int(60 + (255 - 60) * i / 7), int(40 + (143 - 40) * i / 7),
                          int(30 + (31 - 30) * i / 7)) for i in range(8)]
PALETTE += [(0, 0, 0)] * (16 - len(PALETTE))


def frame_pixels(step):
    px = [0] * (SIZE * SIZE)
    for d in range(8):
        ang = 2 * math.pi * d / 8
        cx = SIZE / 2 + 6.5 * math.cos(ang)
        cy = SIZE / 2 + 6.5 * math.sin(ang)
        shade = 1 + ((d - step) % 8)
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= 2.2 ** 2:
                    px[y * SIZE + x] = shade
    return px


def lzw(pixels, min_code=4):
    """LZW with a clear code before the table would need wider codes: every
    code stays min_code + 1 bits wide, which every decoder accepts."""
    clear = 1 << min_code
    end = clear + 1
    width = min_code + 1
    limit = (1 << width) - 2
    codes = [clear]
    table = {}
    nxt = end + 1
    cur = None
    for p in pixels:
        key = (cur, p) if cur is not None else None
        if cur is not None and key in table:
            cur = table[key]
            continue
        if cur is not None:
            codes.append(cur)
            if nxt <= limit:
                table[key] = nxt
                nxt += 1
            else:
                codes.append(clear)
                table = {}
                nxt = end + 1
        cur = p
    if cur is not None:
        codes.append(cur)
    codes.append(end)
    out = bytearray()
    acc = 0
    bits = 0
    for c in codes:
        acc |= c << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)


def build():
    b = bytearray(b"GIF89a")
    b += struct.pack("<HHBBB", SIZE, SIZE, 0xF3, 0, 0)  # global table of 16
    for r, g, bl in PALETTE:
        b += bytes((r, g, bl))
    b += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for step in range(FRAMES):
        b += b"\x21\xF9\x04\x09" + struct.pack("<H", 8) + b"\x00\x00"  # 80 ms, transparent 0
        b += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        data = lzw(frame_pixels(step))
        b += b"\x04"
        for i in range(0, len(data), 255):
            chunk = data[i:i + 255]
            b += bytes((len(chunk),)) + chunk
        b += b"\x00"
    b += b"\x3B"
    return bytes(b)


def main():
    data = build()
    old = open(OUT, "rb").read() if os.path.exists(OUT) else None
    if "--check" in sys.argv:
        if old != data:
            print("stale: %s" % OUT)
            return 1
        return 0
    if old != data:
        os.makedirs(os.path.dirname(OUT), exist_ok=True)
        open(OUT, "wb").write(data)
        print("wrote %s" % OUT)
    return 0


if __name__ == "__main__":
    sys.exit(main())
