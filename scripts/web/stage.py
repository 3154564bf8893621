#!/usr/bin/env python3
"""Makes the page of the web build: web/ of the build folder, ready to serve as it is.

    stage.py --source REPO --game DIR --out OUT [--rsvg rsvg-convert] [--pyftsubset pyftsubset]

OUT receives index.html and the page's script from REPO/web, numbloom.js and numbloom.wasm from
DIR, the game's faces as WOFF2 subsets of what the game writes, the icons rendered from the one
SVG, manifest.webmanifest, and sw.js: a service worker whose cache is named after a hash of
every file it serves, so each release replaces the last one's cache and nothing stale stays.
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

FONTS = "/usr/share/fonts/truetype"
# The main face and the face for the marks it lacks, as the desktop uses them.
FACES = [
    ("nb-sans-regular.woff2", f"{FONTS}/andika/Andika-Regular.ttf", "main"),
    ("nb-sans-bold.woff2", f"{FONTS}/andika/Andika-Bold.ttf", "main"),
    ("nb-symbols-regular.woff2", f"{FONTS}/dejavu/DejaVuSans.ttf", "symbols"),
    ("nb-symbols-bold.woff2", f"{FONTS}/dejavu/DejaVuSans-Bold.ttf", "symbols"),
]
# Every Latin letter the game's languages need (Latin-1 and Latin Extended-A), punctuation,
# arrows and the arithmetic signs, whether or not a text uses them yet.
MAIN_RANGES = "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2190-2193,U+2212,U+221A"
ICONS = [192, 512]
# Emoji come from the device's colour font: never from ours.
EMOJI_FROM = 0x1F000


def source_characters(repo):
    """Every character beyond ASCII that the game's sources and translations hold."""
    chars = set()
    for top in ("src", "po"):
        for folder, _, files in os.walk(os.path.join(repo, top)):
            for name in files:
                if name.endswith((".cpp", ".hpp", ".po")):
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        chars.update(c for c in f.read() if ord(c) > 0x7E)
    return chars


def in_ranges(code, ranges):
    for part in ranges.split(","):
        lo, _, hi = part[2:].partition("-")
        if int(lo, 16) <= code <= int(hi or lo, 16):
            return True
    return False


def subset(pyftsubset, src, out, unicodes):
    subprocess.run([pyftsubset, src, f"--unicodes={unicodes}", "--flavor=woff2", "--layout-features=kern,liga",
                    "--no-hinting", "--desubroutinize", "--name-IDs=0,1,2,3,4,5,6", f"--output-file={out}"],
                   check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--game", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--pyftsubset", default="pyftsubset")
    a = ap.parse_args()
    out = a.out
    for sub in ("fonts", "icons"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)

    for name in ("numbloom.js", "numbloom.wasm"):
        shutil.copyfile(os.path.join(a.game, name), os.path.join(out, name))
    page = os.path.join(a.source, "web")
    for name in ("index.html", "page.js"):
        shutil.copyfile(os.path.join(page, name), os.path.join(out, name))
    # The translations, one small file a language, fetched when the game first draws in it.
    os.makedirs(os.path.join(out, "po"), exist_ok=True)
    for name in sorted(os.listdir(os.path.join(a.source, "po"))):
        if name.endswith(".po"):
            shutil.copyfile(os.path.join(a.source, "po", name), os.path.join(out, "po", name))

    used = source_characters(a.source)
    symbols = sorted(ord(c) for c in used if ord(c) < EMOJI_FROM and not in_ranges(ord(c), MAIN_RANGES)
                     and not 0xFE00 <= ord(c) <= 0xFE0F)
    symbol_ranges = ",".join(f"U+{c:04X}" for c in symbols) or "U+2713"
    for name, src, kind in FACES:
        if not os.path.exists(src):
            sys.exit(f"stage: {src} is missing (bash scripts/setup.sh installs the font packages)")
        subset(a.pyftsubset, src, os.path.join(out, "fonts", name), MAIN_RANGES if kind == "main" else symbol_ranges)

    svg = os.path.join(a.source, "packaging", "numbloom.svg")
    for size in ICONS:
        subprocess.run([a.rsvg, "-w", str(size), "-h", str(size), "-o",
                        os.path.join(out, "icons", f"icon-{size}.png"), svg], check=True)
    shutil.copyfile(svg, os.path.join(out, "icons", "icon.svg"))

    manifest = {
        "name": "Numbloom",
        "short_name": "Numbloom",
        "description": "Arithmetic games for young children",
        "lang": "en",
        "start_url": "./",
        "scope": "./",
        "id": "./",
        "display": "fullscreen",
        "orientation": "portrait",
        "background_color": "#ffffff",
        "theme_color": "#ffffff",
        "icons": [{"src": f"icons/icon-{s}.png", "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any"}
                  for s in ICONS] + [{"src": "icons/icon.svg", "sizes": "any", "type": "image/svg+xml"}],
    }
    with open(os.path.join(out, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")

    served = ["./"]
    digest = hashlib.sha256()
    for folder, _, files in sorted(os.walk(out)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, out).replace(os.sep, "/")
            if rel in ("sw.js", ".staged") or rel.startswith("."):
                continue
            served.append(rel)
            with open(path, "rb") as f:
                digest.update(rel.encode() + b"\0" + f.read())
    with open(os.path.join(page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    cache = "numbloom-" + digest.hexdigest()[:16]
    worker = worker.replace('"__CACHE__"', json.dumps(cache)).replace('["__FILES__"]', json.dumps(sorted(served)))
    if "__CACHE__" in worker or "__FILES__" in worker:
        sys.exit("stage: web/sw.js lost its placeholders")
    with open(os.path.join(out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    print(f"stage: {out} ({len(served)} files, cache {cache})")


if __name__ == "__main__":
    main()
