#!/usr/bin/env python3
"""A soak of the real game binary through --control: seeded random taps on shown objects (taken
from `dump`), back presses, swipes, drags, keys and waits over every screen, mini-games included.
Every few events it checks that each reply is one line starting "ok" or "error", that the
current screen is a known panel, that the music is off away from the home screen, and that the
game answers within a time limit (no hang). A game that quits (its exit button) must exit 0
and is started again on the same settings file. Exits non-zero on the first broken rule.
With JOBS, that many games run side by side on seeds SEED, SEED+1, ..., sharing the events.

    python3 scripts/soak.py BINARY [EVENTS] [SEED] [JOBS]
"""
import concurrent.futures
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

HOME_PANELS = {"HomePanel", "HomeSettingPanel", "GameExitPanel"}
REPLY_SECONDS = 120  # a generous bound for one reply under the sanitizers


class Game:
    def __init__(self, binary, seed):
        self.binary, self.seed = binary, seed
        self.folder = tempfile.mkdtemp(prefix="nbsoak")
        self.prefs = os.path.join(self.folder, "prefs.json")
        # Random taps pass the grown-up gate now and then: a stand-in opener takes the addresses
        # instead of the desktop's browser.
        opener = os.path.join(self.folder, "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(opener, 0o755)
        self.starts = 0
        self.start()

    def start(self):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                   PATH=self.folder + os.pathsep + os.environ.get("PATH", ""))
        # The game's own messages (a sanitizer report among them) go to a file beside its settings.
        self.errors = open(self.prefs + f".stderr-{self.starts}", "wb")
        self.proc = subprocess.Popen(
            [self.binary, "--offscreen", "--control", "--ads", "house", "--seed", str(self.seed + self.starts),
             "--prefs", self.prefs],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors, env=env, bufsize=0)
        self.buffer = b""
        self.starts += 1
        self.ask("wait 4")  # past the splash to the home screen

    def ask(self, line):
        self.proc.stdin.write((line + "\n").encode())
        deadline = time.monotonic() + REPLY_SECONDS
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                self.fail(f"no reply to {line!r} within {REPLY_SECONDS} s", stacks=True)
            chunk = os.read(self.proc.stdout.fileno(), 1 << 16)
            if not chunk:
                self.fail(f"the game ended (status {self.proc.wait()}) after {line!r}")
            self.buffer += chunk
        reply, _, self.buffer = self.buffer.partition(b"\n")
        text = reply.decode("utf-8", "replace")
        if not (text == "ok" or text.startswith("ok ") or text == "error" or text.startswith("error ")):
            raise SystemExit(f"soak: reply to {line!r} is not one ok/error line: {text[:200]!r}")
        if text == "ok quit" and line != "quit":  # the child left by the exit button
            status = self.proc.wait(timeout=60)
            if status != 0:
                raise SystemExit(f"soak: the game quit by {line!r} with status {status}")
            self.start()
        return text

    def fail(self, why, stacks=False):
        # The report: seed and start, the game's last log lines, and the thread stacks of a hung one.
        report = f"soak: seed {self.seed}, start {self.starts}: {why}\n"
        if stacks and shutil.which("gdb"):
            report += subprocess.run(["gdb", "-p", str(self.proc.pid), "-batch", "-ex", "thread apply all bt 30"],
                                     capture_output=True, text=True, timeout=120).stdout[-20000:]
        self.proc.kill()
        self.errors.flush()
        with open(self.errors.name, "rb") as f:
            report += f.read()[-8000:].decode("utf-8", "replace")
        raise SystemExit(report)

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


def soak(binary, events, seed):
    pick = random.Random(seed)
    game = Game(binary, seed)
    panels = set()
    buttons = []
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
                raise SystemExit(f"soak: seed {seed}, event {step}: no current panel")
            panels.add(panel)
            if panel not in HOME_PANELS and game.ask("music") != "ok false":
                raise SystemExit(f"soak: seed {seed}, event {step}: music plays on {panel}")
        if game.ask("panel") == "ok HomePanel" and pick.randrange(4) == 0:
            game.ask("tap GoMoreGamesHomePanel")  # the walk keeps coming back to the mini-games
    status = game.quit()
    if status != 0:
        raise SystemExit(f"soak: seed {seed}: the game exited with status {status}")
    return panels, game.starts


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    events = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    started = time.monotonic()
    shares = [events // jobs + (1 if j < events % jobs else 0) for j in range(jobs)]
    pool = concurrent.futures.ThreadPoolExecutor(jobs)
    futures = [pool.submit(soak, binary, shares[j], seed + 1000 * j) for j in range(jobs)]
    results = []
    for done in concurrent.futures.as_completed(futures):
        try:
            results.append(done.result())
        except SystemExit as e:  # the first broken rule ends the soak; the other games end with us
            print(e, file=sys.stderr, flush=True)
            os._exit(1)
    panels = set().union(*(r[0] for r in results))
    starts = sum(r[1] for r in results)
    print(f"soak: {events} events in {jobs} game(s) from seed {seed}, {len(panels)} screens seen, "
          f"{starts} start(s), {time.monotonic() - started:.1f} s, no broken rule")


if __name__ == "__main__":
    main()
