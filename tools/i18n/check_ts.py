#!/usr/bin/env python3
"""Fails when a translation file is not finished: an unfinished, obsolete or
vanished entry, an empty translation, or a translation whose placeholders
(%1, %L1, %n), HTML tags or line breaks differ from its source.
With --sources, fails instead when a translatable text of the sources is
missing from a file: lupdate collects the texts into a scratch file, and every
text (context, source and comment) must have an entry in each file given.
Usage: check_ts.py FILE.ts [FILE.ts ...]
       check_ts.py --sources LUPDATE SOURCE_DIR[,SOURCE_DIR...] FILE.ts [FILE.ts ...]"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")
TAG = re.compile(r"</?[a-zA-Z][^>]*>")


def tags(text):
    return sorted(t.split()[0].rstrip(">").lower() for t in TAG.findall(text))


def check(path):
    problems = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            tr = message.find("translation")
            where = f"{path}: {name}: {source!r}"
            kind = tr.get("type") if tr is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                problems.append(f"{where}: {kind}")
                continue
            forms = tr.findall("numerusform") if message.get("numerus") == "yes" else [tr]
            for form in forms:
                text = form.text or ""
                if source.strip() and not text.strip():
                    problems.append(f"{where}: empty translation")
                    continue
                if sorted(PLACEHOLDER.findall(source.replace("%n", "%n"))) != sorted(PLACEHOLDER.findall(text)) \
                        and message.get("numerus") != "yes":
                    problems.append(f"{where}: placeholders differ in {text!r}")
                if tags(source) != tags(text):
                    problems.append(f"{where}: tags differ in {text!r}")
                if source.count("\n") != text.count("\n"):
                    problems.append(f"{where}: line breaks differ in {text!r}")
    return problems


def texts(path):
    out = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            out.add((name, message.findtext("source", ""), message.findtext("comment", "")))
    return out


def missing(lupdate, dirs, paths):
    with tempfile.TemporaryDirectory() as scratch:
        found = os.path.join(scratch, "sources.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *dirs, "-ts", found],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wanted = texts(found)
    problems = []
    for path in paths:
        for name, source, comment in sorted(wanted - texts(path)):
            problems.append(f"{path}: {name}: {source!r}" + (f" ({comment})" if comment else "") + ": missing")
    return problems


def main():
    if sys.argv[1:2] == ["--sources"]:
        paths = sys.argv[4:]
        problems = missing(sys.argv[2], sys.argv[3].split(","), paths)
    else:
        paths = sys.argv[1:]
        problems = [p for path in paths for p in check(path)]
    for p in problems:
        print(p)
    print(f"{len(paths)} files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
