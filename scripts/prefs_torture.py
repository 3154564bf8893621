#!/usr/bin/env python3
"""Settings torture: games killed with SIGKILL while they write their settings, one game or two
on the same file. Each round starts the game(s) through --control on one settings file, toggles
the sound and changes the age as fast as the game answers, and kills every game at a random
moment. After each kill the file must be a whole settings file (present, not empty, JSON with
the game's values), and each value one that a game wrote or the one before.

    python3 scripts/prefs_torture.py BINARY [KILLS] [SEED]   # every second round has two games
"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def start(binary, prefs, seed):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    return subprocess.Popen([binary, "--offscreen", "--control", "--ads", "off", "--seed", str(seed), "--prefs", prefs],
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    pick = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    folder = tempfile.mkdtemp(prefix="nbtorture")
    prefs = os.path.join(folder, "prefs.json")
    commands = b"wait 3.5\ntap OpenHomeSettingPanel\n" + b"".join(
        b"tap Sound\ntap Age%d\n" % (i % 3) for i in range(400))
    killed = two = written = 0
    while killed < kills:
        games = [start(binary, prefs, killed)]
        if killed % 2:
            games.append(start(binary, prefs, killed + 1000))
            two += 1
        for g in games:
            try:
                g.stdin.write(commands)
                g.stdin.flush()
            except BrokenPipeError:
                pass
        time.sleep(pick.uniform(0.3, 1.5))
        for g in games:
            g.send_signal(signal.SIGKILL)
            g.wait()
            killed += 1
        if not os.path.exists(prefs):
            continue  # killed before the first write: nothing to lose yet
        with open(prefs, "rb") as f:
            data = f.read()
        try:
            values = json.loads(data)
        except ValueError:
            sys.exit(f"prefs_torture: after kill {killed} the settings file is not whole: {data[:120]!r}")
        ints = values.get("ints") if isinstance(values, dict) else None
        if not isinstance(ints, dict) or not isinstance(values.get("strings"), dict):
            sys.exit(f"prefs_torture: after kill {killed} the settings file lost its tables: {data[:120]!r}")
        # Every value is one some game wrote, or the one before it.
        if ints.get("Sound", 1) not in (0, 1) or ints.get("Age", 0) not in (0, 1, 2):
            sys.exit(f"prefs_torture: after kill {killed} a value no game wrote: {ints}")
        written += "Sound" in ints
    # One clean start and stop: it removes what the killed writers left beside the file.
    last = start(binary, prefs, 0)
    last.communicate(b"quit\n", timeout=60)
    leftovers = [n for n in os.listdir(folder) if n != "prefs.json"]
    if written == 0:
        sys.exit("prefs_torture: no game ever wrote its settings before being killed")
    print(f"prefs_torture: {killed} kills ({two} rounds of two games), the file always whole "
          f"({written} rounds had written it); "
          f"left beside it: {leftovers or 'nothing'}")


if __name__ == "__main__":
    main()
