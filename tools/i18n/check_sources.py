#!/usr/bin/env python3
"""Fails when a translatable text of the sources is missing from a translation
file: lupdate collects the texts into a scratch file, and every text (context,
source and comment) must have an entry in each file given. Whether an entry is
finished is check_ts.py's business.
Usage: check_sources.py LUPDATE SOURCE_DIR[,SOURCE_DIR...] FILE.ts [FILE.ts ...]"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def texts(path):
    out = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            out.add((name, message.findtext("source", ""), message.findtext("comment", "")))
    return out


def main():
    lupdate, dirs, files = sys.argv[1], sys.argv[2].split(","), sys.argv[3:]
    with tempfile.TemporaryDirectory() as scratch:
        found = os.path.join(scratch, "sources.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *dirs, "-ts", found],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wanted = texts(found)
    problems = []
    for path in files:
        for name, source, comment in sorted(wanted - texts(path)):
            problems.append(f"{path}: {name}: {source!r}" + (f" ({comment})" if comment else "") + ": missing")
    for p in problems:
        print(p)
    print(f"{len(wanted)} texts, {len(files)} files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
