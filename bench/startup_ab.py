#!/usr/bin/env python3
"""Start-up of two game binaries side by side (before and after a change), under one Xvfb, in
interleaved rounds so that a busy machine slows both alike. Each binary's time to its first drawn
frame (--exit-after-first-frame) is given with its own --version run as the baseline.

    python3 bench/startup_ab.py OLD/numbloom NEW/numbloom [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def timed(args):
    start = time.perf_counter()
    subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return (time.perf_counter() - start) * 1000


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    binaries = sys.argv[1:3]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    xvfb = subprocess.Popen(["Xvfb", ":96", "-screen", "0", "540x960x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.8)
    os.environ.update(DISPLAY=":96", SDL_AUDIODRIVER="dummy",
                      DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    prefs = os.path.join(tempfile.mkdtemp(prefix="nbab"), "prefs.json")
    first = {b: [] for b in binaries}
    version = {b: [] for b in binaries}
    try:
        for i in range(rounds):
            for b in binaries if i % 2 else binaries[::-1]:  # alternate who goes first
                version[b].append(timed([b, "--version"]))
                first[b].append(timed([b, "--prefs", prefs, "--exit-after-first-frame"]))
    finally:
        xvfb.terminate()
        xvfb.wait()
    for label, b in zip(("old", "new"), binaries):
        f, v = statistics.median(first[b]), statistics.median(version[b])
        print(f"{label}: first frame {f:6.1f} ms, --version {v:5.1f} ms, {f / v:4.2f}x baseline  ({b})")
    old, new = (statistics.median(first[b]) for b in binaries)
    print(f"new / old first frame: {new / old:.3f}")


if __name__ == "__main__":
    main()
