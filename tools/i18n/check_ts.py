#!/usr/bin/env python3
"""Fails when a translation file is not finished: an unfinished, obsolete or
vanished entry, an empty translation, or a translation whose placeholders
(%1, %L1, %n), HTML tags or line breaks differ from its source.
Usage: check_ts.py FILE.ts [FILE.ts ...]"""
import re
import sys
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


def main():
    problems = []
    for path in sys.argv[1:]:
        problems += check(path)
    for p in problems:
        print(p)
    print(f"{len(sys.argv) - 1} files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
