#!/usr/bin/env python3
"""Kills the game at random moments while it plays and saves, and checks that each next start has the last save that
was finished: whole, and the world that the game then plays. Both ways of saving: a plain file (--save-locally), and
the game's own server, whose database lies in the same data folder.

    tools/robustness/kill_saves.py --kills 300 [--mode local|server|both] [--bin build/test/bin]
"""
import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
START_WORLD = ROOT / "tests/playtests/saves/station-screens.json"
# The first start of a new player on the server: the privacy terms, the cover, the welcome.
WELCOME = """until-any 90 GDPRPrivacyPanel/Window/SubmitButton GameEntitiesRoot
tap-if GDPRPrivacyPanel/Window/SubmitButton
until GameEntitiesRoot 90
wait 3
tap-if FirstTimePanel/Buttons/Confirm
"""


def environment():
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def saved_world(folder, mode):
    """The world that the last finished save left, or None before the first. Raises when it is not whole."""
    if mode == "local":
        path = folder / "WorldInstance.json"
        return json.loads(path.read_text()) if path.exists() else None
    path = folder / "server.sqlite3"
    if not path.exists():
        return None
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            raise ValueError("the server's database is damaged")
        row = db.execute("SELECT bucket FROM players WHERE NOT is_erased ORDER BY id DESC LIMIT 1").fetchone()
    return json.loads(row[0]) if row and row[0] else None


def checks_of(world):
    """Lines that fail unless the game plays exactly that world."""
    if world is None:
        return ""
    inventory = world.get("InventoryInstance", {})
    lines = [f"expect /InventoryInstance/{name} == {json.dumps(inventory[name])}"
             for name in ("SC", "HC", "Tokens", "XP", "Level") if name in inventory]
    return "\n".join(lines) + "\n"


def play(binary, folder, mode, hour, world, seconds):
    """One run: a start that checks the world it found, then random play until the kill."""
    flags = f"--data-dir {folder}" + (" --save-locally" if mode == "local" else "")
    script = f"launch {flags}\n" + WELCOME + checks_of(world) + "monkey 1000000\n"
    now = f"2027-03-{10 + hour // 24:02d}T{hour % 24:02d}:00:00Z"
    process = subprocess.Popen([binary, "--seed", str(hour + 1), "--now", now, "-"], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=environment(), text=True)
    process.stdin.write(script)
    process.stdin.close()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        return None
    return process.stderr.read()


def run(binary, mode, kills, seed, shortest, longest):
    chance = random.Random(seed)
    with tempfile.TemporaryDirectory(prefix=f"purrlane-kills-{mode}-") as name:
        folder = Path(name)
        if mode == "local":
            (folder / "WorldInstance.json").write_text(START_WORLD.read_text())
        saves = 0
        for kill in range(kills):
            try:
                world = saved_world(folder, mode)
            except (ValueError, json.JSONDecodeError, sqlite3.Error) as problem:
                return f"{mode}: after kill {kill} the save is not whole: {problem}"
            saves += world is not None
            failure = play(binary, folder, mode, kill, world, chance.uniform(shortest, longest))
            if failure is not None:
                return f"{mode}: the start after kill {kill} failed:\n{failure[-3000:]}"
            if (kill + 1) % 10 == 0:
                print(f"{mode}: {kill + 1} kills", flush=True)
        print(f"{mode}: {kills} kills, each next start had the last finished save ({saves} starts found one)")
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--mode", choices=["local", "server", "both"], default="both")
    parser.add_argument("--bin", default=os.environ.get("PURRLANE_BIN", ROOT / "build/test/bin"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--shortest", type=float, default=4, help="seconds from the start to the earliest kill")
    parser.add_argument("--longest", type=float, default=40, help="... and to the latest")
    options = parser.parse_args()
    binary = str(Path(options.bin) / "purrlane-playtest")
    started = time.monotonic()
    for mode in ["local", "server"] if options.mode == "both" else [options.mode]:
        problem = run(binary, mode, options.kills, options.seed, options.shortest, options.longest)
        if problem:
            sys.exit(problem)
    print(f"took {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
