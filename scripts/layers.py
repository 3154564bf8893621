#!/usr/bin/env python3
"""The include graph between the folders of src/, and the check that it only points down.

    python3 scripts/layers.py graph   # every folder -> folder edge, with how many includes
    python3 scripts/layers.py check   # fails on an edge the table does not allow, or a cycle
    python3 scripts/layers.py table   # the table as Markdown (CONVENTIONS.md)

The table is scripts/layers.txt: one line per folder, "folder: allowed folders | outside
libraries" (folders are paths under src/; a file belongs to the longest folder that holds it). A folder may always
include itself. The same table is what each folder's README says it may depend on, and the
CMake targets link the same way.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SRC = os.path.join(ROOT, "src")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if ":" not in line:
                sys.exit(f"{path}:{number}: expected 'folder: allowed folders'")
            folder, allowed = line.split(":", 1)
            # After '|' come outside libraries the folder's CMake target links; not folders.
            table[folder.strip()] = set(allowed.split("|", 1)[0].split())
    return table


def folder_of(rel, folders):
    """The longest declared folder holding the file (path relative to src/)."""
    best = None
    for f in folders:
        if rel == f or rel.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def edges(table):
    out = {}  # (from, to) -> [(file, included)]
    unknown = []
    for dirpath, _, files in os.walk(SRC):
        for name in sorted(files):
            if not name.endswith((".hpp", ".cpp", ".h")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, SRC).replace(os.sep, "/")
            src_folder = folder_of(rel, table)
            if src_folder is None:
                unknown.append(rel)
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                if not os.path.exists(os.path.join(SRC, inc)):
                    continue  # a header beside the file or a library's
                to = folder_of(inc, table)
                if to is None:
                    unknown.append(inc)
                    continue
                if to != src_folder:
                    out.setdefault((src_folder, to), []).append((rel, inc))
    return out, sorted(set(unknown))


def find_cycle(graph):
    state, stack = {}, []

    def visit(n):
        state[n] = 1
        stack.append(n)
        for m in sorted(graph.get(n, ())):
            if state.get(m) == 1:
                return stack[stack.index(m):] + [m]
            if m not in state:
                c = visit(m)
                if c:
                    return c
        stack.pop()
        state[n] = 2
        return None

    for n in sorted(graph):
        if n not in state:
            c = visit(n)
            if c:
                return c
    return None


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "check"
    table = read_table(os.path.join(ROOT, "scripts", "layers.txt"))
    found, unknown = edges(table)
    graph = {}
    for (a, b) in found:
        graph.setdefault(a, set()).add(b)
    if mode == "table":  # the table as Markdown, for CONVENTIONS.md
        print("| folder | may depend on |\n| --- | --- |")
        for a, allowed in table.items():
            print(f"| `{a}` | " + (", ".join(f"`{b}`" for b in sorted(allowed)) or "nothing") + " |")
        return 0
    if mode == "graph":
        for (a, b), incs in sorted(found.items()):
            mark = "" if b in table[a] else "   <-- not allowed"
            print(f"{a} -> {b} ({len(incs)}){mark}")
    elif mode != "check":
        sys.exit("usage: layers.py graph|check|table")
    bad = 0
    for rel in unknown:
        print(f"layers: {rel} is in no folder of scripts/layers.txt")
        bad += 1
    for (a, b), incs in sorted(found.items()):
        if b not in table[a]:
            for rel, inc in incs:
                print(f"layers: {rel} includes {inc}: {a} may not depend on {b}")
                bad += 1
    cycle = find_cycle(graph)
    if cycle:
        print("layers: cycle " + " -> ".join(cycle))
        bad += 1
    for a, allowed in sorted(table.items()):
        for b in sorted(allowed):
            if b not in table:
                print(f"layers: {a} lists {b}, which is no folder of the table")
                bad += 1
    if mode == "check":
        print(f"layers: {len(found)} edges between {len(table)} folders, {bad} problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
