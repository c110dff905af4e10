#!/usr/bin/env python3
"""Writes the key-layout files of the bundled test models.

The layout files are data: a maker adds a model by dropping its
KeyInfo_<model>.config into src/resources/images/configDir/ and listing it in
src/resources/keyboard.qrc. This script only exists so that the invented test
models are regular and easy to change; run it from the top of the tree:

    tools/assets/photos/make_layouts.py

Then regenerate the photos (tools/assets/photos/README.md).
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "src", "resources", "images", "configDir")

# Key table: name -> (HID usage, Windows virtual-key code, caption as stored).
# Captions are stored the way the layout files have always stored them: the
# backslash key as a double quote followed by a bar, the quote key as a lone
# double quote (the loader fixes both up).
K = {}


def key(name, dec, vk, cap=None):
    K[name] = (dec, vk, name if cap is None else cap)


for i, c in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ"):
    key(c, 4 + i, 65 + i)
for i, (c, s) in enumerate(zip("1234567890", "!@#$%^&*()")):
    key(c, 30 + i, 48 + (i + 1) % 10, c + s)
for i in range(12):
    key("F%d" % (i + 1), 58 + i, 112 + i)
# Enter and keypad Enter share VK 13; the layouts tell them apart as 999 and
# 998, the codes the hooks renumber them to.
key("Enter", 40, 999)
key("Esc", 41, 27)
key("Back", 42, 8)
key("Tab", 43, 9)
key("Space", 44, 32)
key("-", 45, 189, "-_")
key("=", 46, 187, "=+")
key("[", 47, 219, "[{")
key("]", 48, 221, "]}")
key("\\", 49, 220, '"|')
key("#", 50, 222, "#~")
key(";", 51, 186, "; :")
key("'", 52, 222, '"')
key("`", 53, 192, "`~")
key(",", 54, 188, ",<")
key(".", 55, 190, ".>")
key("/", 56, 191, "/?")
key("Caps", 57, 20)
key("PrtSc", 70, 44)
key("ScrLk", 71, 145)
key("Pause", 72, 19)
key("Ins", 73, 45)
key("Home", 74, 36)
key("PgUp", 75, 33)
key("Del", 76, 46)
key("End", 77, 35)
key("PgDn", 78, 34)
key("Right", 79, 39)
key("Left", 80, 37)
key("Down", 81, 40)
key("Up", 82, 38)
key("Num", 83, 144)
key("N/", 84, 111, "/")
key("N*", 85, 106, "*")
key("N-", 86, 109, "-")
key("N+", 87, 107, "+")
key("NEnt", 88, 998, "Ent")
for i in range(9):
    key("N%d" % (i + 1), 89 + i, 97 + i, str(i + 1))
key("N0", 98, 96, "0")
key("N.", 99, 110, ".Del")
key("K45", 100, 226)
key("Menu", 101, 93)
# The Japanese and Brazilian extra keys carry the codes the hooks renumber
# them to (VK 193 -> 984; VK 255 with scan 125, 121, 112 -> 981, 987, 988).
key("K56", 135, 984)
key("K133", 136, 988)
key("K14", 137, 981)
key("K132", 138, 987)
key("K131", 139, 29)
key("Kor", 144, 21, "Korean/English")
key("Chn", 145, 25, "Chinese")
key("Ctrl", 224, 162)
key("Shift", 225, 160)
key("Alt", 226, 164)
key("Win", 227, 91)
key("RCtrl", 228, 163, "Ctrl")
key("RShift", 229, 161, "Shift")
key("RAlt", 230, 165, "Alt")
key("Fn", -10, -1)
# extra keys of row 7 (media keys and the wheel), never part of the grid
EXTRAS = [(601, "Mute"), (602, "Vol-"), (603, "Vol+"), (604, "Play"), (605, "Prev"),
          (606, "Next"), (800, "Wheel"), (801, "WheelL"), (802, "WheelR")]

MARGIN = 16
GAP = 3

HOLE = {"PosX": -1, "PosY": -1, "Width": 0, "Height": 0, "Dec": 0, "qtDec": 0, "Character": "-"}


def row_entries(row_def, px, py, y, cap_gap, x0=MARGIN):
    """row_def: list of (name, width units[, height units]) or ("gap", units)."""
    out = []
    x = 0.0
    for item in row_def:
        if item[0] == "gap":
            x += item[1]
            continue
        name, w = item[0], item[1]
        hu = item[2] if len(item) > 2 else 1
        dec, vk, cap = K[name]
        left = int(round(x0 + x * px))
        right = int(round(x0 + (x + w) * px))
        out.append({"PosX": left, "PosY": y, "Width": right - left - cap_gap,
                    "Height": int(round(hu * py)) - cap_gap,
                    "Dec": dec, "qtDec": vk, "Character": cap})
        x += w
    if len(out) > 22:
        sys.exit("row too long: %s" % row_def)
    while len(out) < 22:
        out.append(dict(HOLE))
    return out


def fmt_num(v, width0):
    # The layout files write zero sizes as "00"; keep that form so the loader's
    # leading-zero rule is exercised by real data.
    if v == 0 and width0:
        return "00"
    return str(v)


def entry_text(e):
    parts = []
    for k, v in e.items():
        if isinstance(v, str):
            s = v.replace("\\", "\\\\").replace('"', '\\"')
            parts.append('"%s": "%s"' % (k, s))
        else:
            parts.append('"%s": %s' % (k, fmt_num(v, k in ("Width", "Height", "Dec"))))
    return "{ " + ", ".join(parts) + " }"


def write_layout(path, header, rows):
    lines = ["{", '\t"Keyboard": {']
    hk = list(header.items())
    for i, (k, v) in enumerate(hk):
        val = '"%s"' % v if isinstance(v, str) else str(v)
        lines.append('\t\t"%s": %s%s' % (k, val, "," if i + 1 < len(hk) else ""))
    lines.append("\t},")
    names = sorted(rows)
    for ri, r in enumerate(names):
        lines.append('\t"EveryKeyInfo_Row0%d": [' % r)
        ents = rows[r]
        for i, e in enumerate(ents):
            lines.append("\t\t" + entry_text(e) + ("," if i + 1 < len(ents) else ""))
        lines.append("\t]" + ("," if ri + 1 < len(names) else ""))
    lines.append("}")
    with open(path, "w", encoding="latin-1", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")




ANSI60 = [
    [("Esc", 1)] + [(c, 1) for c in "1234567890-="] + [("Back", 2)],
    [("Tab", 1.5)] + [(c, 1) for c in "QWERTYUIOP[]"] + [("\\", 1.5)],
    [("Caps", 1.75)] + [(c, 1) for c in "ASDFGHJKL;'"] + [("Enter", 2.25)],
    [("Shift", 2.25)] + [(c, 1) for c in "ZXCVBNM,./"] + [("RShift", 2.75)],
    [("Ctrl", 1.25), ("Win", 1.25), ("Alt", 1.25), ("Space", 6.25), ("RAlt", 1.25),
     ("Fn", 1.25), ("Menu", 1.25), ("RCtrl", 1.25)],
]
ISO60 = [
    ANSI60[0],
    [("Tab", 1.5)] + [(c, 1) for c in "QWERTYUIOP[]"] + [("Enter", 1.5, 2)],
    [("Caps", 1.75)] + [(c, 1) for c in "ASDFGHJKL;'#"],
    [("Shift", 1.25), ("K45", 1)] + [(c, 1) for c in "ZXCVBNM,./"] + [("RShift", 2.75)],
    ANSI60[4],
]
SIXTYFIVE = [
    [("Esc", 1)] + [(c, 1) for c in "1234567890-="] + [("Back", 2), ("Del", 1)],
    [("Tab", 1.5)] + [(c, 1) for c in "QWERTYUIOP[]"] + [("\\", 1.5), ("PgUp", 1)],
    [("Caps", 1.75)] + [(c, 1) for c in "ASDFGHJKL;'"] + [("Enter", 2.25), ("PgDn", 1)],
    [("Shift", 2.25)] + [(c, 1) for c in "ZXCVBNM,./"] + [("RShift", 1.75), ("Up", 1), ("End", 1)],
    [("Ctrl", 1.25), ("Win", 1.25), ("Alt", 1.25), ("Space", 6.25), ("RAlt", 1), ("Fn", 1),
     ("RCtrl", 1), ("Left", 1), ("Down", 1), ("Right", 1)],
]
SEVENTYFIVE = [
    [("Esc", 1)] + [("F%d" % i, 1) for i in range(1, 13)] + [("PrtSc", 1), ("Ins", 1), ("Del", 1)],
    [("`", 1)] + [(c, 1) for c in "1234567890-="] + [("Back", 2), ("PgUp", 1)],
    [("Tab", 1.5)] + [(c, 1) for c in "QWERTYUIOP[]"] + [("\\", 1.5), ("PgDn", 1)],
    [("Caps", 1.75)] + [(c, 1) for c in "ASDFGHJKL;'"] + [("Enter", 2.25), ("Home", 1)],
    [("Shift", 2.25)] + [(c, 1) for c in "ZXCVBNM,./"] + [("RShift", 1.75), ("Up", 1), ("End", 1)],
    [("Ctrl", 1.25), ("Win", 1.25), ("Alt", 1.25), ("Space", 6.25), ("RAlt", 1), ("Fn", 1),
     ("RCtrl", 1), ("Left", 1), ("Down", 1), ("Right", 1)],
]
TKL = [
    [("Esc", 1), ("gap", 1)] + [("F%d" % i, 1) for i in range(1, 5)] + [("gap", 0.5)]
    + [("F%d" % i, 1) for i in range(5, 9)] + [("gap", 0.5)]
    + [("F%d" % i, 1) for i in range(9, 13)] + [("gap", 0.25), ("PrtSc", 1), ("ScrLk", 1), ("Pause", 1)],
    [("`", 1)] + [(c, 1) for c in "1234567890-="] + [("Back", 2), ("gap", 0.25), ("Ins", 1),
                                                      ("Home", 1), ("PgUp", 1)],
    [("Tab", 1.5)] + [(c, 1) for c in "QWERTYUIOP[]"] + [("\\", 1.5), ("gap", 0.25), ("Del", 1),
                                                         ("End", 1), ("PgDn", 1)],
    [("Caps", 1.75)] + [(c, 1) for c in "ASDFGHJKL;'"] + [("Enter", 2.25)],
    [("Shift", 2.25)] + [(c, 1) for c in "ZXCVBNM,./"] + [("RShift", 2.75), ("gap", 1.25), ("Up", 1)],
    [("Ctrl", 1.25), ("Win", 1.25), ("Alt", 1.25), ("Space", 6.25), ("RAlt", 1.25), ("Fn", 1.25),
     ("Menu", 1.25), ("RCtrl", 1.25), ("gap", 0.25), ("Left", 1), ("Down", 1), ("Right", 1)],
]


def picture_rows(rows, has_frow, width, height):
    """Rows 1..6 of a picture layout, fitted to the model's picture size (the
    model table's pictureWidth x pictureHeight). Keys are square (one pitch in
    both directions) and the key field is centred in the case. A board without
    a function row leaves matrix row 0 empty."""
    units = max(sum(i[1] for i in row_def) for row_def in rows)
    frow_units = 0.2 if has_frow else 0
    pitch = min((width - 2 * MARGIN) / units, (height - 2 * MARGIN) / (len(rows) + frow_units))
    px = py = pitch
    frow_gap = pitch * frow_units
    left = (width - units * pitch) / 2
    top = (height - (py * len(rows) + frow_gap)) / 2
    out = {}
    y = top
    src = rows if has_frow else [None] + rows
    for r, row_def in enumerate(src):
        if row_def is None:
            out[r + 1] = [dict(HOLE) for _ in range(22)]
            continue
        out[r + 1] = row_entries(row_def, px, py, int(round(y)), GAP, left)
        y += py + (frow_gap if (has_frow and r == 0) else 0)
    return out, px, py


def extras_row(y):
    return [{"PosX": -1, "PosY": -1, "Width": 0, "Height": 0, "Dec": d, "qtDec": 0, "Character": c}
            for d, c in EXTRAS]


def side_lights(w, h):
    """Light strips all round the case, in the order the side LEDs are chained:
    8 along the top, 4 down the right, 8 back along the bottom, 4 up the left
    (24, the model table's sideLedCount)."""
    ents = []
    idx = 1

    def seg(x, y, sw, sh, pos, valid=1):
        nonlocal idx
        ents.append({"PosX": x, "PosY": y, "Width": sw, "Height": sh, "Index": idx,
                     "validStatus": valid, "SidePosition": pos, "Mark": "0x%02X" % idx})
        idx += 1
    n = 8
    step = w / n
    for i in range(n):
        seg(int(round(i * step + 6)), -10, int(round(step)) - 12, 10, 3)
    vs = h / 4
    for i in range(4):
        seg(w, int(round(i * vs + 6)), 10, int(round(vs)) - 12, 2)
    for i in range(n):
        seg(int(round(w - (i + 1) * step + 6)), h, int(round(step)) - 12, 10, 4)
    for i in range(4):
        seg(-10, int(round(h - (i + 1) * vs + 6)), 10, int(round(vs)) - 12, 1)
    return ents


# model, rows, has function row, device type, side light, L-shaped Enter,
# introduction, picture size (the model table's pictureWidth x pictureHeight)
MODELS = [
    ("VK75HE-RGB", SEVENTYFIVE, True, 4, False, False, "82Key", (640, 250)),
    ("VK87RGB", TKL, True, 2, True, False, "87Key", (720, 247)),
    ("VK68W-RGB", SIXTYFIVE, False, 3, False, False, "68Key", (620, 220)),
    ("VK61EMB-RGB", ANSI60, False, 2, False, False, "61Key", (580, 220)),
    ("VK61SRV-RGB", ANSI60, False, 2, False, False, "61Key", (580, 220)),
    ("VK61JL-RGB", ISO60, False, 2, False, True, "62Key", (580, 220)),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    sizes = {}
    for model, rows, frow, dtype, side, lenter, intro, (width, height) in MODELS:
        prow, px, py = picture_rows(rows, frow, width, height)
        if lenter:
            print("%s L-shaped Enter notch: x %d, y %d" % (model, round(0.25 * px), round(py)))
        header = {"KeyboardIntroduction": intro, "sideLightHave": 1 if side else 0,
                  "supportOnboard": 1, "specialEnterKey": 1 if lenter else 0,
                  "showOnboardSelect": 0, "specialEnterKeyShape": 1 if lenter else 0,
                  "sideLightNum": 0, "hidDeviceType": dtype, "flag": "true"}
        allrows = dict(prow)
        if side:
            allrows[0] = side_lights(width, height)
            header["sideLightNum"] = sum(1 for e in allrows[0] if e["validStatus"] == 1)
        allrows[7] = extras_row(height)
        write_layout(os.path.join(OUT, "KeyInfo_%s.config" % model), header, allrows)
        sizes[model] = (width, height)
    for m, (w, h) in sizes.items():
        print("%s picture %d x %d" % (m, w, h))

    # Soft keyboard: a full-size universal board (US with the Asian extra keys).
    sp, ux = 36, 80
    ys = [4, 49, 89, 129, 169, 209]

    def soft(row_def, y):
        out = row_entries(row_def, sp, 33 + 7, y, 6, ux)
        for e in out:
            if e["Dec"] != 0:
                e["Height"] = 73 if e["Height"] > 40 else 33
        return [e for e in out if e["Dec"] != 0]
    nav = ("gap", 0.55)
    pad = ("gap", 0.55)
    srows = {
        1: soft([("Esc", 1), ("gap", 1)] + [("F%d" % i, 1) for i in range(1, 5)] + [("gap", 0.5)]
                + [("F%d" % i, 1) for i in range(5, 9)] + [("gap", 0.5)]
                + [("F%d" % i, 1) for i in range(9, 13)] + [nav, ("PrtSc", 1), ("ScrLk", 1),
                                                              ("Pause", 1)], ys[0]),
        2: soft([("`", 1)] + [(c, 1) for c in "1234567890-="] + [("K14", 1), ("Back", 1), nav,
                                                                   ("Ins", 1), ("Home", 1), ("PgUp", 1), pad,
                                                                   ("Num", 1), ("N/", 1), ("N*", 1),
                                                                   ("N-", 1)], ys[1]),
        3: soft([("Tab", 1.5)] + [(c, 1) for c in "QWERTYUIOP[]"] + [("\\", 1.5), nav, ("Del", 1),
                                                                     ("End", 1), ("PgDn", 1), pad,
                                                                     ("N7", 1), ("N8", 1), ("N9", 1),
                                                                     ("N+", 1, 2)], ys[2]),
        4: soft([("Caps", 1.75)] + [(c, 1) for c in "ASDFGHJKL;'"] + [("Enter", 2.25), nav,
                                                                      ("gap", 3), pad, ("N4", 1),
                                                                      ("N5", 1), ("N6", 1)], ys[3]),
        5: soft([("Shift", 1.25), ("K45", 1)] + [(c, 1) for c in "ZXCVBNM,./"]
                + [("K56", 1), ("RShift", 1.75), nav, ("gap", 1), ("Up", 1), ("gap", 1), pad,
                   ("N1", 1), ("N2", 1), ("N3", 1), ("NEnt", 1, 2)], ys[4]),
        6: soft([("Ctrl", 1), ("Win", 1), ("Alt", 1), ("K131", 1), ("Chn", 1), ("Space", 3),
                 ("Kor", 1), ("K132", 1), ("K133", 1), ("RAlt", 1), ("Fn", 1), ("Menu", 1),
                 ("RCtrl", 1), nav, ("Left", 1), ("Down", 1), ("Right", 1), pad, ("N0", 2),
                 ("N.", 1)], ys[5]),
    }
    # the soft keyboard's own captions for a few keys
    for r in srows.values():
        for e in r:
            e["Character"] = {36: "7&", 101: "Menu"}.get(e["Dec"], e["Character"])
    write_layout(os.path.join(OUT, "softKeyInfoNormalUS.config"),
                 {"KeyboardIntroduction": "104Key", "sideLightHave": 0, "specialEnterKey": 0,
                  "hidDeviceType": 2, "flag": "true"}, srows)

    # All-keys picker list: only Dec and Character matter.
    def plain(items):
        return [{"PosX": 0, "PosY": 0, "Width": 30, "Height": 30, "Dec": d, "qtDec": 0, "Character": c}
                for d, c in items]
    combo = [(225, "L_Shift"), (229, "R_Shift"), (224, "L_Ctrl"), (228, "R_Ctrl"),
             (226, "L_Alt"), (230, "R_Alt"), (227, "L_Win")]
    normal = [(4 + i, c) for i, c in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")]
    normal += [(98, "0")] + [(89 + i, str(i + 1)) for i in range(9)] + [(39, "0)")]
    normal += [(30 + i, "%d%s" % (i + 1, "!@#$%^&*("[i])) for i in range(9)]
    special = [(58 + i, "F%d" % (i + 1)) for i in range(12)]
    special += [(70, "PrtSc"), (71, "ScrLk"), (72, "Pause"), (74, "Home"), (75, "PgUp"),
                (78, "PgDn"), (73, "Ins"), (76, "Del"), (77, "End"), (87, "Num.+"), (86, "Num.-"),
                (85, "Num.*"), (84, "Num./"), (83, "Num.Lk"), (88, "Num.Ent"), (99, "Num.Del"),
                (82, "Up"), (81, "Down"), (80, "Left"), (79, "Right"), (41, "Esc"), (53, "`~"),
                (43, "Tab"), (57, "Caps"), (42, "Back"), (45, "-_"), (46, "=+"), (47, "[{"),
                (48, "]}"), (49, '"|'), (51, "; :"), (52, '"'), (40, "Enter"), (54, ",<"),
                (55, ".>"), (56, "/?"), (44, "Space"), (101, "Menu"), (145, "Chinese"),
                (144, "Kr/En"), (137, "K14"), (100, "K45"), (135, "K56"), (139, "K131"),
                (138, "K132"), (136, "K133")]
    write_layout(os.path.join(OUT, "AllKeysInfo.config"),
                 {"KeyboardIntroduction": "AllKeys", "sideLightHave": 0, "specialEnterKey": 0,
                  "hidDeviceType": 2, "flag": "true"},
                 {1: plain(combo), 2: plain(normal), 3: plain(special)})


if __name__ == "__main__":
    main()
