#!/usr/bin/env python3
"""Draws the upgrade dialog's running indicator, an animated GIF of a ring of
dots whose bright spot turns, with the standard library only.

  python3 tools/assets/upgrade/gen_loading_gif.py [--check]

Writes src/resources/images/ftpDownLoadRuning.gif only when its bytes change;
--check writes nothing and fails when the committed file is stale.
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUTPUT = os.path.join(ROOT, "src", "resources", "images", "ftpDownLoadRuning.gif")

SIZE = 48
DOTS = 12
FRAMES = 12
DELAY_CS = 8  # hundredths of a second per frame
ACCENT = (255, 143, 31)
LEVELS = 6    # brightness steps of the trailing dots


def palette():
    colors = [(0, 0, 0)]  # index 0: transparent
    for level in range(1, LEVELS + 1):
        k = 0.25 + 0.75 * level / LEVELS
        colors.append(tuple(int(round(c * k)) for c in ACCENT))
    while len(colors) < 8:
        colors.append((0, 0, 0))
    return colors


def frame(n):
    pixels = bytearray(SIZE * SIZE)
    centre = (SIZE - 1) / 2.0
    ring = SIZE * 0.36
    for d in range(DOTS):
        angle = 2 * math.pi * d / DOTS - math.pi / 2
        age = (n - d) % DOTS  # 0: the brightest dot
        level = max(1, LEVELS - age)
        radius = 2.2 + 1.6 * level / LEVELS
        cx = centre + ring * math.cos(angle)
        cy = centre + ring * math.sin(angle)
        for y in range(int(cy - radius - 1), int(cy + radius + 2)):
            for x in range(int(cx - radius - 1), int(cx + radius + 2)):
                if 0 <= x < SIZE and 0 <= y < SIZE and (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    pixels[y * SIZE + x] = level
    return bytes(pixels)


def lzw(data, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code, width):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    width = min_code_size + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code = end + 1
    emit(clear, width)
    current = b""
    for value in data:
        candidate = current + bytes([value])
        if candidate in table:
            current = candidate
            continue
        emit(table[current], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code - 1 == (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table = {bytes([i]): i for i in range(clear)}
            next_code = end + 1
            width = min_code_size + 1
        current = bytes([value])
    if current:
        emit(table[current], width)
    emit(end, width)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        part = data[i:i + 255]
        out.append(len(part))
        out += part
    out.append(0)
    return bytes(out)


def encode():
    colors = palette()
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", SIZE, SIZE, 0xF0 | 2, 0, 0)  # global table of 8 colours
    for c in colors:
        gif += bytes(c)
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for n in range(FRAMES):
        gif += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, DELAY_CS, 0, 0)  # dispose to background, index 0 clear
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        gif.append(3)
        gif += blocks(lzw(frame(n), 3))
    gif += b"\x3B"
    return bytes(gif)


def main():
    data = encode()
    old = open(OUTPUT, "rb").read() if os.path.exists(OUTPUT) else None
    if "--check" in sys.argv[1:]:
        if old != data:
            print("stale: %s (run %s)" % (os.path.relpath(OUTPUT, ROOT), os.path.relpath(__file__, ROOT)))
            return 1
        return 0
    if old != data:
        os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
        with open(OUTPUT, "wb") as f:
            f.write(data)
        print("wrote %s" % os.path.relpath(OUTPUT, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
