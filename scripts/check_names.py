#!/usr/bin/env python3
"""Checks that our own identifiers are spelt right and cased right. Spelling: an identifier in src/, tests/ or bench/
that carries one of the known misspellings must be one of the frozen names listed in
CONVENTIONS.md (names the game's contract and stored files fix). Strings and comments are not
looked at: stored keys such as "SubstractionDifficulty" are data.

    python3 scripts/check_names.py
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
# Misspelt word roots the contract uses; our own names spell these words correctly.
MISSPELT = re.compile(r"substract|substarct|devider|initilized|dimenson|widht|alredy|previour|enumes", re.I)
TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
STRIP = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def listed_names(section, pattern):
    """The names written in backticks between <!-- SECTION begin --> and <!-- SECTION end -->."""
    with open(os.path.join(ROOT, "CONVENTIONS.md"), encoding="utf-8") as f:
        text = f.read()
    start = text.find(f"<!-- {section} begin -->")
    end = text.find(f"<!-- {section} end -->")
    if start < 0 or end < 0:
        sys.exit(f"check_names: CONVENTIONS.md has no {section} section")
    return set(re.findall(pattern, text[start:end]))


# Our own accessors are PascalCase; the object model's properties keep the lowerCamel idiom the
# game's code is written against (the list in CONVENTIONS.md). A one-line lowerCamel member
# function defined in src/ must be one of them.
LOWER_ACCESSOR = re.compile(r"\b([a-z][A-Za-z0-9]*)\(\)\s*(?:const\s*)?(?:override\s*)?\{")


def main():
    frozen = listed_names("frozen names", r"`([A-Za-z_][A-Za-z0-9_]*)`")
    properties = listed_names("object model", r"`([A-Za-z_][A-Za-z0-9_]*)\(\)`")
    properties |= listed_names("contract operations", r"`([A-Za-z_][A-Za-z0-9_]*)\(\)`")
    bad = 0
    for top in ("src", "tests", "bench"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if not name.endswith((".hpp", ".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    code = STRIP.sub(" ", f.read())
                if top == "src":
                    for name in sorted(set(LOWER_ACCESSOR.findall(code))):
                        if name not in properties and not re.search(r"operator\s+" + name + r"\(\)", code):
                            print(f"names: {os.path.relpath(path, ROOT)}: {name}() is a lowerCamel accessor outside the object model")
                            bad += 1
                seen = set()
                for tok in TOKEN.findall(code):
                    if tok in seen or not MISSPELT.search(tok) or tok in frozen:
                        continue
                    seen.add(tok)
                    print(f"names: {os.path.relpath(path, ROOT)}: {tok} is misspelt and not a frozen name")
                    bad += 1
    print(f"names: {bad} misspelt identifiers or lowerCamel accessors outside the lists")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
