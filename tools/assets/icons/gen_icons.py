#!/usr/bin/env python3
"""Draws the application's icons from simple vector shapes and writes PNGs.

Every defs/*.json file lists icons; each icon names its output path (relative
to the repository root), its pixel size and its shapes. Adding an icon means
adding or editing a defs file and running this script; nothing else changes.

  gen_icons.py            write every icon whose bytes differ
  gen_icons.py --check    write nothing; exit 1 when a committed PNG is stale

Standard library only. Output is deterministic (no time stamps), so the
committed PNGs change only when their definitions do.
"""
import argparse
import glob
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SS = 4  # samples per pixel along each axis


def parse_color(text):
    if text is None:
        return None
    t = text.lstrip("#")
    if len(t) not in (6, 8):
        raise ValueError("colour must be #rrggbb or #rrggbbaa: %r" % text)
    r, g, b = int(t[0:2], 16), int(t[2:4], 16), int(t[4:6], 16)
    a = int(t[6:8], 16) if len(t) == 8 else 255
    return (r, g, b, a)


def seg_dist2(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return qx * qx + qy * qy


def in_polygon(px, py, pts):
    inside = False
    n = len(pts)
    j = n - 1
    for i in range(n):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def in_round_rect(px, py, x, y, w, h, r):
    if w <= 0 or h <= 0 or px < x or py < y or px > x + w or py > y + h:
        return False
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r + 1e-9


def in_ellipse(px, py, cx, cy, rx, ry):
    if rx <= 0 or ry <= 0:
        return False
    return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0


def shape_tests(s):
    """Returns (bbox, fill_test, stroke_test) in view coordinates."""
    kind = s["type"]
    sw = float(s.get("stroke_width", 1.0))
    h = sw / 2.0
    if kind == "rect":
        x, y, w, hh = (float(s[k]) for k in ("x", "y", "w", "h"))
        r = float(s.get("radius", 0))
        fill = lambda px, py: in_round_rect(px, py, x, y, w, hh, r)
        stroke = lambda px, py: in_round_rect(px, py, x - h, y - h, w + sw, hh + sw, r + h) and not \
            in_round_rect(px, py, x + h, y + h, w - sw, hh - sw, max(0.0, r - h))
        bbox = (x - h, y - h, x + w + h, y + hh + h)
    elif kind == "ellipse":
        cx, cy = float(s["cx"]), float(s["cy"])
        rx = float(s.get("rx", s.get("r", 0)))
        ry = float(s.get("ry", s.get("r", 0)))
        fill = lambda px, py: in_ellipse(px, py, cx, cy, rx, ry)
        stroke = lambda px, py: in_ellipse(px, py, cx, cy, rx + h, ry + h) and not \
            in_ellipse(px, py, cx, cy, rx - h, ry - h)
        bbox = (cx - rx - h, cy - ry - h, cx + rx + h, cy + ry + h)
    elif kind in ("polygon", "polyline", "line"):
        if kind == "line":
            pts = [(float(s["x1"]), float(s["y1"])), (float(s["x2"]), float(s["y2"]))]
        else:
            pts = [(float(p[0]), float(p[1])) for p in s["points"]]
        closed = kind == "polygon"
        segs = list(zip(pts, pts[1:] + ([pts[0]] if closed else [])))
        fill = (lambda px, py: in_polygon(px, py, pts)) if closed else (lambda px, py: False)
        stroke = lambda px, py: any(seg_dist2(px, py, a[0], a[1], b[0], b[1]) <= h * h for a, b in segs)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        bbox = (min(xs) - h, min(ys) - h, max(xs) + h, max(ys) + h)
    else:
        raise ValueError("unknown shape type %r" % kind)
    return bbox, fill, stroke


def render(icon):
    width, height = (int(v) for v in icon["size"])
    vw, vh = (float(v) for v in icon.get("view", icon["size"]))
    sx, sy = width / vw, height / vh
    px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied RGBA 0..1

    def paint(test, color, bbox):
        if color is None:
            return
        r, g, b, a = (c / 255.0 for c in color)
        x0 = max(0, int(math.floor(bbox[0] * sx)))
        y0 = max(0, int(math.floor(bbox[1] * sy)))
        x1 = min(width, int(math.ceil(bbox[2] * sx)) + 1)
        y1 = min(height, int(math.ceil(bbox[3] * sy)) + 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for j in range(SS):
                    vy = (y + (j + 0.5) / SS) / sy
                    for i in range(SS):
                        if test((x + (i + 0.5) / SS) / sx, vy):
                            hits += 1
                if not hits:
                    continue
                cov = a * hits / (SS * SS)
                p = px[y * width + x]
                k = 1.0 - cov
                p[0] = r * cov + p[0] * k
                p[1] = g * cov + p[1] * k
                p[2] = b * cov + p[2] * k
                p[3] = cov + p[3] * k

    bg = parse_color(icon.get("background"))
    if bg:
        paint(lambda x, y: True, bg, (0, 0, vw, vh))
    for s in icon["shapes"]:
        bbox, fill, stroke = shape_tests(s)
        paint(fill, parse_color(s.get("fill")), bbox)
        if s["type"] == "line" or s["type"] == "polyline":
            paint(stroke, parse_color(s.get("stroke", s.get("color"))), bbox)
        else:
            paint(stroke, parse_color(s.get("stroke")), bbox)

    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = px[y * width + x]
            if a > 0:
                r, g, b = r / a, g / a, b / a
            rows.extend(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a))
    return encode_png(width, height, bytes(rows))


def encode_png(width, height, raw):
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def load_icons(defs_dir):
    icons = []
    for path in sorted(glob.glob(os.path.join(defs_dir, "*.json"))):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for icon in data.get("icons", []):
            icon["_def"] = os.path.basename(path)
            icons.append(icon)
    outputs = [i["output"] for i in icons]
    dup = {o for o in outputs if outputs.count(o) > 1}
    if dup:
        raise SystemExit("gen_icons: output named twice: %s" % ", ".join(sorted(dup)))
    return icons


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="report stale PNGs, write nothing")
    ap.add_argument("--root", default=ROOT, help="repository root (default: this clone)")
    ap.add_argument("--defs", default=os.path.join(HERE, "defs"), help="folder of *.json definitions")
    args = ap.parse_args()

    stale = []
    for icon in load_icons(args.defs):
        out = os.path.normpath(os.path.join(args.root, icon["output"]))
        if not out.startswith(os.path.normpath(args.root) + os.sep):
            raise SystemExit("gen_icons: %s writes outside the tree: %s" % (icon["_def"], icon["output"]))
        png = render(icon)
        old = open(out, "rb").read() if os.path.exists(out) else None
        if old == png:
            continue
        stale.append(icon["output"])
        if not args.check:
            os.makedirs(os.path.dirname(out), exist_ok=True)
            with open(out, "wb") as f:
                f.write(png)
    if args.check:
        for s in stale:
            print("stale icon: %s (run tools/assets/icons/gen_icons.py)" % s)
        return 1 if stale else 0
    for s in stale:
        print("wrote %s" % s)
    return 0


if __name__ == "__main__":
    sys.exit(main())
