#!/usr/bin/env python3
"""Writes src/resources/images/snaptap/Loading.gif: a 20 x 20 spinner of eight
dots, 8 frames, looping. Standard library only; the GIF is written with
8-bit LZW codes and a clear code every 100 pixels, so no code table grows."""
import math
import os
import struct
import sys

SIZE = 20
FRAMES = 8
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "src", "resources", "images", "snaptap", "Loading.gif")

# Palette index 0 is transparent; 1..8 are the dot shades, brightest first.
PALETTE = [(0, 0, 0)] + [(255 - i * 22, 143 - i * 12, 31 + i * 8) for i in range(8)]
PALETTE += [(0, 0, 0)] * (128 - len(PALETTE))


def frame(step):
    px = [0] * (SIZE * SIZE)
    for d in range(8):
        a = (d / 8.0) * 2 * math.pi
        cx = SIZE / 2 + math.cos(a) * 7
        cy = SIZE / 2 + math.sin(a) * 7
        shade = 1 + (step - d) % 8
        r = 2.4 - 0.15 * (shade - 1)
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    px[y * SIZE + x] = shade
    return px


def lzw(pixels):
    clear, end = 128, 129
    codes = []
    for i, p in enumerate(pixels):
        if i % 100 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    data = bytes(codes)
    out = b""
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes([7]) + out + b"\x00"


def main():
    g = b"GIF89a" + struct.pack("<HHBBB", SIZE, SIZE, 0xF6, 0, 0)  # global table, 128 entries
    g += b"".join(bytes(c) for c in PALETTE)
    g += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for s in range(FRAMES):
        g += b"\x21\xF9\x04\x09" + struct.pack("<H", 10) + b"\x00\x00"  # 100 ms, restore to background, transparent 0
        g += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        g += lzw(frame(s))
    g += b"\x3B"
    path = os.path.normpath(OUT)
    old = open(path, "rb").read() if os.path.exists(path) else None
    if "--check" in sys.argv:
        sys.exit(0 if old == g else 1)
    if old != g:
        with open(path, "wb") as f:
            f.write(g)
        print("wrote", path)


if __name__ == "__main__":
    main()
