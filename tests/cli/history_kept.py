#!/usr/bin/env python3
"""A finished game's answers are in the history the moment its results panel opens: the game is
driven through --control to the end of a Practice game, killed with SIGKILL right after the
results panel answers, and the history beside its settings file is read back.

    history_kept.py NUMBLOOM SCRIPT
"""
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile


def main():
    binary, script = sys.argv[1], sys.argv[2]
    lines = open(script, encoding="utf-8").read().split("\n")
    end = lines.index("expect panel AdditionGameOverPanel")  # the first game's results
    with tempfile.TemporaryDirectory() as d:
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
        game = subprocess.Popen([binary, "--offscreen", "--ads", "off", "--seed", "7", "--prefs", f"{d}/prefs.json",
                                 "--shots", f"{d}/shots", "--control"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, env=env, text=True)
        for i, line in enumerate(lines[: end + 1]):
            game.stdin.write(line + "\n")
            game.stdin.flush()
            reply = game.stdout.readline().rstrip("\n")
            if not reply.startswith("ok"):
                sys.exit(f"line {i + 1} ({line}): {reply}")
        game.send_signal(signal.SIGKILL)
        game.wait()

        db = sqlite3.connect(f"file:{d}/history.sqlite?mode=ro", uri=True)
        problems = []
        if db.execute("pragma integrity_check").fetchone()[0] != "ok":
            problems.append("the history file is damaged")
        games = db.execute("select id, module, mode, difficulty from games").fetchall()
        if [g[1:] for g in games] != [("Addition", "Practice", "Easy")]:
            problems.append(f"games: {games}")
        answers = db.execute("select position, operand1, operand2, operation, given, expected, correct, seconds "
                             "from answers order by position").fetchall()
        if [a[0] for a in answers] != list(range(10)):
            problems.append(f"{len(answers)} answers: {answers}")
        for a in answers:
            _, x, y, op, given, expected, correct, seconds = a
            if op != "+" or x + y != expected or given is None or correct != (given == expected) or seconds < 0:
                problems.append(f"answer {a}")
        if problems:
            sys.exit("history_kept: " + "; ".join(problems))
        print(f"history_kept: 1 game, {len(answers)} answers, {sum(a[6] for a in answers)} right first time")


if __name__ == "__main__":
    main()
