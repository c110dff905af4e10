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


def is_convex(pts):
    sign = 0
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        cx, cy = pts[(i + 2) % n]
        cross = (bx - ax) * (cy - by) - (by - ay) * (cx - bx)
        if cross:
            if sign and (cross > 0) != (sign > 0):
                return False
            sign = cross
    return True


def convex_class(test, pts=None):
    """Whole-pixel answer for a convex region: all four corners inside means
    every sample inside; for a polygon, all corners beyond one edge means none.
    Anything else is left to the samples."""
    edges = []
    if pts:
        # Orientation-independent: "outside" is the side away from the centroid.
        mx = sum(p[0] for p in pts) / len(pts)
        my = sum(p[1] for p in pts) / len(pts)
        for a, b in zip(pts, pts[1:] + pts[:1]):
            nx, ny = b[1] - a[1], a[0] - b[0]
            norm = math.hypot(nx, ny)
            if not norm:
                continue
            nx, ny = nx / norm, ny / norm
            if (mx - a[0]) * nx + (my - a[1]) * ny > 0:
                nx, ny = -nx, -ny
            edges.append((a[0], a[1], nx, ny))

    def cls(x0, y0, x1, y1):
        if test(x0, y0) and test(x1, y0) and test(x0, y1) and test(x1, y1):
            return IN
        for ax, ay, nx, ny in edges:
            if min((x0 - ax) * nx + (y0 - ay) * ny, (x1 - ax) * nx + (y0 - ay) * ny,
                   (x0 - ax) * nx + (y1 - ay) * ny, (x1 - ax) * nx + (y1 - ay) * ny) > 1e-7:
                return OUT
        return None
    cls.convex = True
    return cls


def ring_class(inner_test):
    """Stroke of a convex outline: a pixel wholly inside the inner outline has
    no stroke sample."""
    def cls(x0, y0, x1, y1):
        if inner_test(x0, y0) and inner_test(x1, y0) and inner_test(x0, y1) and inner_test(x1, y1):
            return OUT
        return None
    return cls


def band_class(segs, h):
    """Stroke along segments: decided by the distance of the pixel centre, with
    the pixel's half diagonal (and a hair) as margin."""
    def cls(x0, y0, x1, y1):
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        r = math.hypot(x1 - x0, y1 - y0) / 2.0 + 1e-7
        d = math.sqrt(min(seg_dist2(cx, cy, a[0], a[1], b[0], b[1]) for a, b in segs))
        if d > h + r:
            return OUT
        if d < h - r:
            return IN
        return None
    return cls


IN, OUT = 1, 2


def shape_tests(s):
    """Returns (bbox, fill, stroke) in view coordinates; fill and stroke are
    (sample test, whole-pixel classifier)."""
    kind = s["type"]
    sw = float(s.get("stroke_width", 1.0))
    h = sw / 2.0
    never = lambda px, py: False
    if kind == "rect":
        x, y, w, hh = (float(s[k]) for k in ("x", "y", "w", "h"))
        r = float(s.get("radius", 0))
        fill = lambda px, py: in_round_rect(px, py, x, y, w, hh, r)
        inner = lambda px, py: in_round_rect(px, py, x + h, y + h, w - sw, hh - sw, max(0.0, r - h))
        stroke = lambda px, py: in_round_rect(px, py, x - h, y - h, w + sw, hh + sw, r + h) and not inner(px, py)
        bbox = (x - h, y - h, x + w + h, y + hh + h)
        return bbox, (fill, convex_class(fill)), (stroke, ring_class(inner))
    if kind == "ellipse":
        cx, cy = float(s["cx"]), float(s["cy"])
        rx = float(s.get("rx", s.get("r", 0)))
        ry = float(s.get("ry", s.get("r", 0)))
        fill = lambda px, py: in_ellipse(px, py, cx, cy, rx, ry)
        inner = lambda px, py: in_ellipse(px, py, cx, cy, rx - h, ry - h)
        stroke = lambda px, py: in_ellipse(px, py, cx, cy, rx + h, ry + h) and not inner(px, py)
        bbox = (cx - rx - h, cy - ry - h, cx + rx + h, cy + ry + h)
        return bbox, (fill, convex_class(fill)), (stroke, ring_class(inner))
    if kind in ("polygon", "polyline", "line"):
        if kind == "line":
            pts = [(float(s["x1"]), float(s["y1"])), (float(s["x2"]), float(s["y2"]))]
        else:
            pts = [(float(p[0]), float(p[1])) for p in s["points"]]
        closed = kind == "polygon"
        segs = list(zip(pts, pts[1:] + ([pts[0]] if closed else [])))
        if closed:
            fill_test = lambda px, py: in_polygon(px, py, pts)
            fill = (fill_test, convex_class(fill_test, pts) if is_convex(pts) else (lambda *a: None))
        else:
            fill = (never, lambda *a: OUT)
        stroke_test = lambda px, py: any(seg_dist2(px, py, a[0], a[1], b[0], b[1]) <= h * h for a, b in segs)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        bbox = (min(xs) - h, min(ys) - h, max(xs) + h, max(ys) + h)
        return bbox, fill, (stroke_test, band_class(segs, h))
    raise ValueError("unknown shape type %r" % kind)


def render(icon):
    width, height = (int(v) for v in icon["size"])
    vw, vh = (float(v) for v in icon.get("view", icon["size"]))
    sx, sy = width / vw, height / vh
    px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied RGBA 0..1

    def paint(tests, color, bbox):
        if color is None:
            return
        test, classify = tests
        convex = getattr(classify, "convex", False)
        r, g, b, a = (c / 255.0 for c in color)
        full = SS * SS
        x0 = max(0, int(math.floor(bbox[0] * sx)))
        y0 = max(0, int(math.floor(bbox[1] * sy)))
        x1 = min(width, int(math.ceil(bbox[2] * sx)) + 1)
        y1 = min(height, int(math.ceil(bbox[3] * sy)) + 1)

        def blend(x, y, hits):
            cov = a * hits / full
            p = px[y * width + x]
            k = 1.0 - cov
            p[0] = r * cov + p[0] * k
            p[1] = g * cov + p[1] * k
            p[2] = b * cov + p[2] * k
            p[3] = cov + p[3] * k

        def one(x, y):
            """Paints one pixel; returns its class."""
            cls = classify(x / sx, y / sy, (x + 1) / sx, (y + 1) / sy)
            if cls == OUT:
                return cls
            hits = full if cls == IN else 0
            if cls is None:
                for j in range(SS):
                    vy = (y + (j + 0.5) / SS) / sy
                    for i in range(SS):
                        if test((x + (i + 0.5) / SS) / sx, vy):
                            hits += 1
            if hits:
                blend(x, y, hits)
            return cls

        for y in range(y0, y1):
            if not convex:
                for x in range(x0, x1):
                    one(x, y)
                continue
            # Convex: the whole pixels of a row form one run; find its ends
            # from both sides and fill between without testing.
            xl = x0
            while xl < x1 and one(xl, y) != IN:
                xl += 1
            if xl >= x1:
                continue
            xr = x1 - 1
            while xr > xl and one(xr, y) != IN:
                xr -= 1
            for x in range(xl + 1, xr):
                blend(x, y, full)

    bg = parse_color(icon.get("background"))
    if bg:
        paint((lambda x, y: True, lambda *a: IN), bg, (0, 0, vw, vh))
    for s in icon["shapes"]:
        bbox, fill, stroke = shape_tests(s)
        paint(fill, parse_color(s.get("fill")), bbox)
        if s["type"] == "line" or s["type"] == "polyline":
            paint(stroke, parse_color(s.get("stroke", s.get("color"))), bbox)
        else:
            paint(stroke, parse_color(s.get("stroke")), bbox)

    def byte(v):
        return int(round((0.0 if v < 0.0 else 1.0 if v > 1.0 else v) * 255))

    rows = bytearray()
    clear = bytes(4)
    for y in range(height):
        rows.append(0)
        for p in px[y * width:(y + 1) * width]:
            a = p[3]
            if a <= 0.0:
                rows += clear
                continue
            rows.append(byte(p[0] / a))
            rows.append(byte(p[1] / a))
            rows.append(byte(p[2] / a))
            rows.append(byte(a))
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
