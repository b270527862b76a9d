#!/usr/bin/env python3
"""Plays the game on a data folder that is full, or that fills while it plays, or that is read-only, and checks that it
logs no error, says why it cannot write, and leaves the old save as it was. A game that fills its disk plays on, with
a plain save file and with the game's own server, whose database lies in the same folder. On a folder that is full or
read-only from the start, the game's own server cannot open its database, so the start either goes on from what is
cached or stops at the dialogue that the server is out of reach.

The data folder is a small tmpfs, mounted in a user and mount namespace of its own (`unshare -rm`), so no root is
needed; where the machine allows no such namespace, the checks are skipped.

    tools/robustness/disk_faults.py [--cases full,fills,server-fills,read-only] [--bin build/test/bin]
"""
import argparse
import os
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
START_WORLD = ROOT / "tests/playtests/saves/station-screens.json"
INSIDE = "PURRLANE_DISK_FAULTS_INSIDE"
OPEN_CAFE = """until-any 90 GDPRPrivacyPanel/Window/SubmitButton GameEntitiesRoot
tap-if GDPRPrivacyPanel/Window/SubmitButton
until GameEntitiesRoot 90
"""
# A new player's first start on the server: the privacy terms, the cover, the welcome.
WELCOME = OPEN_CAFE + "wait 3\ntap-if FirstTimePanel/Buttons/Confirm\n"
# A new player's café, left untouched, opens the help of its first goal, which goes before the dialogue.
HELP = "GoalHelpPanel/Container/FakeCloseButton"
CLOSE_HELP = f"until-any 40 {HELP} ErrorPanel\nwait 0.5\ntap-if {HELP}\n"
# Long enough for the save loop to try twice.
PLAY_ON = "monkey 40\nwait 65\nexpect /InventoryInstance/Level == 11\n"
# The server's player starts anew, at level 1; its saves come after each of its retries.
PLAY_ON_SERVER = "monkey 40\nwait 65\nexpect /InventoryInstance/Level == 1\n"
# Where a start without its server ends, if not in the café: a dialogue that names the data folder.
OUT_OF_REACH = "ModalLoginErrorDialoguePanel/Window/Buttons/AcceptButton"
NAMES_THE_FOLDER = "data-folder-named"
START_WITHOUT_SERVER = f"until-any 90 GameEntitiesRoot {OUT_OF_REACH}\ninclude-if {OUT_OF_REACH} {{named}}\nwait 35\n"
FOLDER_NAMED = f"""expect-text ModalLoginErrorDialoguePanel/Window/Title Can't Save Here
expect-text ModalLoginErrorDialoguePanel/Window/Description {{data}}
stats {NAMES_THE_FOLDER}
"""
# A café whose save fails says so once, in a dialogue that it can be played on from.
TOLD_OF_SAVE = "save-failure-told"
SAVE_FAILS = f"until-text ErrorPanel 40 Couldn't Save\nstats {TOLD_OF_SAVE}\n"
CASES = {
    "full": "the disk is full from the start",
    "fills": "the disk fills while the café is open",
    "server-fills": "the disk fills while the café is open and saves to the game's own server",
    "read-only": "the data folder is read-only",
}
WARNINGS = {
    "full": "server cannot start: Could not open",
    "fills": "No space left on device",
    "server-fills": "database or disk is full",
    "read-only": "server cannot start: Could not open",
}
DATABASE = "server.sqlite3"


def run(command, **options):
    return subprocess.run(command, check=True, **options)


def fill(folder):
    """Takes every byte that is left."""
    filler = os.open(folder / "filler", os.O_WRONLY | os.O_CREAT | os.O_APPEND)
    try:
        while os.write(filler, b"\0" * 4096) > 0:
            pass
    except OSError:
        pass
    finally:
        os.close(filler)


def play(binary, data, case, first=False):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([binary, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            env=env, text=True)
    server = case.startswith("server")
    game.stdin.write(f"launch --data-dir {data}" + ("\n" if server else " --save-locally\n"))
    if case in ("full", "read-only") and not first:
        named = Path(tempfile.mkdtemp(prefix="purrlane-disk-check-")) / "named.play"
        named.write_text(FOLDER_NAMED.format(data=data))
        game.stdin.write(START_WITHOUT_SERVER.format(named=named))
        game.stdin.close()
        output = game.stdout.read()
        return game.wait(), output
    game.stdin.write((WELCOME if server and first else OPEN_CAFE) + "save\n")
    game.stdin.flush()
    if case.endswith("fills") and not first:
        # The world's JSON comes once the café is open.
        for line in game.stdout:
            if line.startswith("{"):
                break
        fill(data.parent)
        game.stdin.write((CLOSE_HELP if server else "") + SAVE_FAILS)
    game.stdin.write("wait 35\n" if first else PLAY_ON_SERVER if server else PLAY_ON)
    game.stdin.close()
    output = game.stdout.read()
    return game.wait(), output


def saved_world(data, case):
    """The save as the game left it: the plain file, or the player's row in the server's database, which must be
    whole."""
    if not case.startswith("server"):
        return (data / "WorldInstance.json").read_bytes()
    with sqlite3.connect(f"file:{data / DATABASE}?mode=ro", uri=True) as db:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            return b"a damaged database"
        return db.execute("SELECT bucket FROM players WHERE NOT is_erased ORDER BY id DESC LIMIT 1").fetchone()[0]


def check(binary, case, mount):
    data = mount / "data"
    data.mkdir()
    if not case.startswith("server"):
        (data / "WorldInstance.json").write_bytes(START_WORLD.read_bytes())
    # A player who has played here before: the cache, the account and a save of this game's own are in the folder.
    status, output = play(binary, data, case, first=True)
    if status != 0:
        return ["the first start failed:\n" + output[-3000:]]
    world = saved_world(data, case)
    if case == "full":
        fill(mount)
    if case == "read-only":
        run(["mount", "-o", "remount,ro", str(mount)])
    status, output = play(binary, data, case)
    problems = []
    if status != 0:
        problems.append("the game failed:\n" + output[-3000:])
    if case == "server-fills":
        # The saves before the disk filled have gone through; the last of them must be whole and kept.
        world = saved_world(data, case)
        if not world or not world.startswith("{"):
            problems.append("the server lost the save")
    elif saved_world(data, case) != world:
        problems.append("the old save was changed")
    if WARNINGS[case] not in output:
        problems.append(f"the game never said \"{WARNINGS[case]}\"")
    if case.endswith("fills") and TOLD_OF_SAVE not in output:
        problems.append("the player never heard that the café could not be saved")
    if not case.endswith("fills"):
        print(f"{case}: " + ("a dialogue named the data folder" if NAMES_THE_FOLDER in output else "the café opened"))
    return problems


def inside(binary, cases):
    failed = False
    for case, description in CASES.items():
        if case not in cases:
            continue
        with tempfile.TemporaryDirectory(prefix="purrlane-disk-") as name:
            mount = Path(name)
            run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", str(mount)])
            try:
                problems = check(binary, case, mount)
            finally:
                run(["umount", "-l", str(mount)])
        print(f"{case} ({description}): " + ("; ".join(problems) if problems else "no error, a warning, the old save intact"))
        failed |= bool(problems)
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.environ.get("PURRLANE_BIN", ROOT / "build/test/bin"))
    parser.add_argument("--cases", default=",".join(CASES), help="of " + ", ".join(CASES))
    options = parser.parse_args()
    binary = str(Path(options.bin).resolve() / "purrlane-playtest")
    if os.environ.get(INSIDE):
        sys.exit(inside(binary, options.cases.split(",")))
    if subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode != 0:
        print("skipped: this machine allows no user and mount namespace")
        sys.exit(0)
    env = dict(os.environ, **{INSIDE: "1"})
    command = ["unshare", "-rm", sys.executable, __file__, "--bin", str(options.bin), "--cases", options.cases]
    sys.exit(subprocess.run(command, env=env).returncode)


if __name__ == "__main__":
    main()
