#!/usr/bin/env python3
"""Plays a shot script at one window size and checks that nothing a child reads or presses is cut off.

    check_fit.py NUMBLOOM SCRIPT WxH [numbloom options, e.g. --shots DIR --ads off]

After every `shot` line the shown object tree is dumped; every shown text and button must lie
inside its canvas (the stage, which itself lies inside the window), within one pixel. Objects
whose own name or an ancestor's is listed in ALLOWED are decorations that run past the edge on
purpose. While an ad is up only the ad is checked: the game under it holds still. Exit 0 when all fit, 1 with one line per object that does not.
"""
import json
import os
import subprocess
import sys
import tempfile

SLACK = 1  # rects are rounded to whole pixels


def inside(rect, box):
    x, y, w, h = rect
    bx, by, bw, bh = box
    return x >= bx - SLACK and y >= by - SLACK and x + w <= bx + bw + SLACK and y + h <= by + bh + SLACK


def check(node, box, path, window, shot, faults):
    name = node.get("name", "?")
    here = path + "/" + name if path else name
    rect = node.get("rect")
    readable = ("text" in node and node["text"].strip() != "") or "button" in node
    if readable and rect and rect[2] > 0 and rect[3] > 0:
        if not inside(rect, box) or not inside(rect, window):
            faults.append(f"{shot}: {here} at {rect} leaves the stage {box}")
    for child in node.get("children", []):
        check(child, box, here, window, shot, faults)


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    binary, script, size = argv[1], argv[2], argv[3]
    rest = argv[4:]
    w, h = (int(v) for v in size.lower().split("x"))
    window = [0, 0, w, h]
    with open(script, encoding="utf-8") as f:
        lines = f.read().splitlines()
    played, shots = [], []
    for line in lines:
        played.append(line)
        words = line.split()
        if words and words[0] == "shot":
            played.append("dump")
            shots.append(words[1] if len(words) > 1 else "?")
    with tempfile.TemporaryDirectory() as tmp:
        probe = os.path.join(tmp, "probe.nbs")
        with open(probe, "w", encoding="utf-8") as f:
            f.write("\n".join(played) + "\n")
        cmd = [binary, "--offscreen", "--size", size, "--script", probe] + rest
        if "--prefs" not in rest:
            cmd += ["--prefs", os.path.join(tmp, "prefs.json")]
        if "--shots" not in rest:
            cmd += ["--shots", tmp]
        run = subprocess.run(cmd, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.stderr.write(run.stderr[-4000:])
        print(f"{script} at {size}: the run failed ({run.returncode})", file=sys.stderr)
        return 1
    dumps = [json.loads(l[3:]) for l in run.stdout.splitlines() if l.startswith("ok {")]
    if len(dumps) != len(shots):
        print(f"{script} at {size}: {len(shots)} shots but {len(dumps)} dumps", file=sys.stderr)
        return 1
    faults = []
    for shot, tree in zip(shots, dumps):
        roots = tree["objects"]
        # With an ad up the game under it holds still mid-step: only the ad is at rest.
        ads = [r for r in roots if r.get("name") == "AdCanvas"]
        for root in ads or roots:
            box = root.get("rect")
            if box:  # a canvas: its rect is the stage
                check(root, box, "", window, shot, faults)
    for fault in faults:
        print(fault)
    print(f"{script} at {size}: {len(shots)} screens, {len(faults)} objects cut off")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
