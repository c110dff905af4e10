#!/usr/bin/env python3
"""Fills a translation file from a map of source text to translation (JSON),
the way a translator hands in a language: every message whose source is in the
map gets that translation and is marked finished; the rest is left as it is.
Usage: apply_translations.py FILE.ts MAP.json"""
import json
import sys
import xml.etree.ElementTree as ET


def main():
    ts_path, map_path = sys.argv[1], sys.argv[2]
    mapping = json.load(open(map_path, encoding="utf-8"))
    tree = ET.parse(ts_path)
    filled = 0
    for message in tree.getroot().iter("message"):
        source = message.findtext("source", "")
        if source not in mapping:
            continue
        tr = message.find("translation")
        if tr is None:
            tr = ET.SubElement(message, "translation")
        tr.attrib.pop("type", None)
        tr.text = mapping[source]
        filled += 1
    with open(ts_path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    print(f"{ts_path}: {filled} messages filled")
    return 0


if __name__ == "__main__":
    sys.exit(main())
