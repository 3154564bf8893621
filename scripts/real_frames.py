#!/usr/bin/env python3
"""Frame timings of the real game in an X window, driven by real input events (xdotool).

Run inside an X server of the window's size (scripts/real_frames.sh starts Xvfb):
    python3 scripts/real_frames.py NUMBLOOM WIDTHxHEIGHT [--full-redraw] [--keep DIR]
Plays a whole Duel, a Time game and a 2048 game with clicks and keys, then reads the game's own
--frame-log and prints the median and 95th percentile of frame work (input to present) over the
frames that presented, the presented frames per second while something moved, and the late
frames (work over 16.7 ms).
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LATE_MS = 1000 / 60


def walk(node, out):
    if isinstance(node, dict):
        if "name" in node and "rect" in node:
            out.setdefault(node["name"], node["rect"])
        for value in node.values():
            if isinstance(value, list):
                walk(value, out)
    elif isinstance(node, list):
        for child in node:
            walk(child, out)


class Layout:
    """Where the buttons are, read from an offscreen control session at the same size."""

    def __init__(self, binary, size, home):
        env = dict(os.environ, HOME=home, SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        self.proc = subprocess.Popen(
            [binary, "--offscreen", "--control", "--ads", "off", "--seed", "1", "--size", size,
             "--prefs", os.path.join(home, "layout.json")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return self.proc.stdout.readline().strip()

    def rects(self):
        reply = self.ask("dump")
        body = reply[reply.index(" ") + 1:] if " " in reply else reply
        out = {}
        walk(json.loads(body), out)
        return out

    def close(self):
        self.ask("quit")
        self.proc.wait(timeout=10)


def centre(rect):
    x, y, w, h = rect
    return int(x + w / 2), int(y + h / 2)


class Window:
    def __init__(self, wid):
        self.wid = wid

    def click(self, rect, pause):
        x, y = centre(rect)
        subprocess.run(["xdotool", "mousemove", "--window", self.wid, str(x), str(y), "click", "1"], check=True)
        time.sleep(pause)

    def key(self, name, pause):
        subprocess.run(["xdotool", "key", "--window", self.wid, name], check=True)
        time.sleep(pause)


def find_window(pid, deadline):
    while time.time() < deadline:
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
        ids = r.stdout.split()
        if ids:
            return ids[0]
        time.sleep(0.1)
    raise SystemExit("the game's window did not show")


def percentile(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(round(p / 100 * (len(s) - 1))))]


def report(log_path, label):
    frames = []
    with open(log_path) as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 4 and parts[0] == "frame":
                frames.append((float(parts[1]), float(parts[2]), parts[3] == "1", int(parts[4]) if len(parts) > 4 else 0))
    drawn = [f for f in frames if f[2]]
    if not drawn:
        raise SystemExit("no frame was presented")
    work = [f[1] for f in drawn]
    # Frames per second while something moves: presents less than 100 ms apart form a run.
    gaps = [b[0] - a[0] for a, b in zip(drawn, drawn[1:]) if b[0] - a[0] < 100]
    fps = 1000 / statistics.median(gaps) if gaps else 0
    late = sum(1 for w in work if w > LATE_MS)
    w, h = (int(v) for v in label.split()[0].split("x"))
    whole = sum(1 for f in drawn if f[3] >= w * h)
    share = sum(f[3] for f in drawn) / (len(drawn) * w * h)
    print(f"{label}: {len(drawn)} frames presented of {len(frames)} run; work median {statistics.median(work):.2f} ms,"
          f" p95 {percentile(work, 95):.2f} ms, max {max(work):.2f} ms; {fps:.1f} frames/s while moving;"
          f" late (>16.7 ms) {late} ({100 * late / len(drawn):.1f} %); {whole} whole presents,"
          f" {100 * share:.0f} % of the window uploaded per present")


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    binary, size = sys.argv[1], sys.argv[2]
    full = "--full-redraw" in sys.argv
    keep = sys.argv[sys.argv.index("--keep") + 1] if "--keep" in sys.argv else None
    home = tempfile.mkdtemp(prefix="numbloom-frames-")
    try:
        # The buttons of every screen the run visits, from the same path played offscreen.
        lay = Layout(binary, size, home)
        lay.ask("wait 3.2")
        home_r = lay.rects()
        lay.ask("tap GoAdditionHomePanel")
        lay.ask("wait 1.2")
        mode_r = lay.rects()
        lay.ask("tap AdditionHomePanel/Mode3")
        lay.ask("wait 1.2")
        duel_r = lay.rects()
        lay.ask("back")
        lay.ask("wait 1")
        lay.ask("tap AdditionHomePanel/Mode6")
        lay.ask("wait 1.2")
        time_r = lay.rects()
        lay.close()

        log = os.path.join(home, "frames.log")
        env = dict(os.environ, HOME=home, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
        args = [binary, "--ads", "off", "--seed", "1", "--size", size, "--prefs", os.path.join(home, "prefs.json"),
                "--frame-log", log]
        if full:
            args.append("--full-redraw")
        game = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        win = Window(find_window(game.pid, time.time() + 10))
        time.sleep(3.6)  # the splash
        win.click(home_r["GoAdditionHomePanel"], 1.2)
        # A whole Duel: each question, the presses alternate between the children over all places.
        win.click(mode_r["Mode3"], 1.4)
        order = [("P1Option0", "P2Option1", "P1Option2", "P2Option3", "P1Option1", "P2Option0", "P1Option3",
                  "P2Option2")]
        for _ in range(10):
            for name in order[0]:
                win.click(duel_r[name], 0.12)
            time.sleep(0.6)
        time.sleep(1.5)
        win.key("Escape", 1.2)
        # A Time game: each question answered true, then false, until the results.
        win.click(mode_r["Mode6"], 1.6)
        for _ in range(12):
            win.click(time_r["TrueBtn"], 0.15)
            win.click(time_r["FalseBtn"], 0.7)
        time.sleep(1.5)
        win.key("Escape", 1.2)
        win.key("Escape", 1.2)
        # 2048 from the more-games shelf, played with the arrow keys.
        win.click(home_r["GoMoreGamesHomePanel"], 1.2)
        lay2 = Layout(binary, size, home)
        lay2.ask("wait 3.2")
        lay2.ask("tap GoMoreGamesHomePanel")
        lay2.ask("wait 1.2")
        more_r = lay2.rects()
        lay2.close()
        win.click(more_r["Enter2048Game"], 1.2)
        for i in range(120):
            win.key(["Left", "Down", "Right", "Down"][i % 4], 0.18)
        time.sleep(1)
        game.terminate()
        game.wait(timeout=10)
        report(log, f"{size}{' full redraw' if full else ''}")
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copy(log, os.path.join(keep, f"frames-{size}{'-full' if full else ''}.log"))
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
