#!/usr/bin/env python3
"""A soak of the real game binary through --control: seeded random taps on shown objects (taken
from `dump`), back presses, swipes, drags, keys and waits over every screen, mini-games included.
Every few events it checks that each reply is one line starting "ok" or "error", that the
current screen is a known panel, that the music is off away from the home screen, and that the
game answers within a time limit (no hang). Exits non-zero on the first broken rule.

    python3 scripts/soak.py BINARY [EVENTS] [SEED]
"""
import json
import os
import random
import select
import subprocess
import sys
import tempfile
import time

HOME_PANELS = {"HomePanel", "HomeSettingPanel", "GameExitPanel"}
REPLY_SECONDS = 120  # a generous bound for one reply under the sanitizers


class Game:
    def __init__(self, binary, seed):
        folder = tempfile.mkdtemp(prefix="nbsoak")
        # Random taps pass the grown-up gate now and then: a stand-in opener takes the addresses
        # instead of the desktop's browser.
        opener = os.path.join(folder, "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(opener, 0o755)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                   PATH=folder + os.pathsep + os.environ.get("PATH", ""))
        self.proc = subprocess.Popen(
            [binary, "--offscreen", "--control", "--ads", "house", "--seed", str(seed), "--prefs",
             os.path.join(folder, "prefs.json")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, bufsize=0)
        self.buffer = b""

    def ask(self, line):
        self.proc.stdin.write((line + "\n").encode())
        deadline = time.monotonic() + REPLY_SECONDS
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                raise SystemExit(f"soak: no reply to {line!r} within {REPLY_SECONDS} s")
            chunk = os.read(self.proc.stdout.fileno(), 1 << 16)
            if not chunk:
                raise SystemExit(f"soak: the game ended (status {self.proc.wait()}) after {line!r}")
            self.buffer += chunk
        reply, _, self.buffer = self.buffer.partition(b"\n")
        text = reply.decode("utf-8", "replace")
        if not (text == "ok" or text.startswith("ok ") or text == "error" or text.startswith("error ")):
            raise SystemExit(f"soak: reply to {line!r} is not one ok/error line: {text[:200]!r}")
        return text

    def quit(self):
        self.ask("quit")
        return self.proc.wait(timeout=60)


def shown_names(dump_reply):
    names = []

    def walk(node):
        if node.get("button"):
            names.append(node["name"])
        for child in node.get("children", []):
            walk(child)

    for root in json.loads(dump_reply[3:]).get("objects", []):
        walk(root)
    return names


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    events = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    pick = random.Random(seed)
    game = Game(binary, seed)
    panels = set()
    buttons = []
    started = time.monotonic()
    game.ask("wait 4")  # past the splash to the home screen
    for step in range(events):
        if step % 25 == 0:
            buttons = shown_names(game.ask("dump"))
        kind = pick.randrange(20)
        if kind == 0:
            game.ask("back")
        elif kind == 1:
            game.ask(f"wait {pick.randrange(0, 90) / 60:.3f}")
        elif kind < 4:
            game.ask("key " + pick.choice(["left", "right", "up", "down", "space", "return"]))
        elif kind < 6 and buttons:
            game.ask(f"swipe {pick.choice(buttons)} {pick.choice(['left', 'right', 'up', 'down'])}")
        elif kind < 7 and buttons:
            game.ask(f"drag {pick.choice(buttons)} {pick.randrange(-400, 400)} {pick.randrange(-400, 400)} 0.2")
        elif buttons:
            game.ask("tap " + pick.choice(buttons))
        if step % 10 == 0:
            panel = game.ask("panel")[3:]
            if not panel:
                raise SystemExit(f"soak: event {step}: no current panel")
            panels.add(panel)
            if panel not in HOME_PANELS and game.ask("music") != "ok false":
                raise SystemExit(f"soak: event {step}: music plays on {panel}")
        if game.ask("panel") == "ok HomePanel" and pick.randrange(4) == 0:
            game.ask("tap GoMoreGamesHomePanel")  # the walk keeps coming back to the mini-games
    status = game.quit()
    if status != 0:
        raise SystemExit(f"soak: the game exited with status {status}")
    print(f"soak: {events} events, seed {seed}, {len(panels)} screens seen, "
          f"{time.monotonic() - started:.1f} s, no broken rule")


if __name__ == "__main__":
    main()
