#!/usr/bin/python3
"""Turns content/ into the game's assets, and draws previews for whoever makes the art. See docs/art.md."""
import argparse
import fcntl
import os
import sys
import time
from pathlib import Path

from files import TOOL_DIR, BakeError, cache_folder, digest, write_file

# The steps are imported only when they run: loading their libraries takes longer than a bake with nothing to do.


def _fingerprint(*folders):
    found = []
    for folder in folders:
        for parent, children, names in os.walk(folder):
            children[:] = sorted(child for child in children if child != "__pycache__")
            for path in (os.path.join(parent, name) for name in sorted(names) if not name.startswith(".")):
                status = os.stat(path)
                found.append((path, status.st_mtime_ns, status.st_size))
    return digest(found).encode()


def _run_steps(content_dir, out_dir, jobs, only):
    import atlases
    import sound
    import tables

    started = time.monotonic()
    if not only:
        tables.bake(content_dir, out_dir)
        sound.bake(content_dir, out_dir, cache_folder(), jobs)  # It forks, so it goes before librsvg starts threads.
    summary = atlases.bake(content_dir, out_dir, jobs, only)
    print(f"Baked {summary}, in {time.monotonic() - started:.1f} s")


def build(options):
    content_dir, out_dir = options.content.resolve(), options.out.resolve()
    if not content_dir.is_dir():
        raise BakeError(f"{content_dir}: no such folder")
    if out_dir == content_dir or out_dir in content_dir.parents:
        raise BakeError(f"{out_dir}: the bake clears out its output folder, which therefore must not hold the content")
    out_dir.mkdir(parents=True, exist_ok=True)
    stamp = out_dir / ".bake-stamp"

    def is_up_to_date():
        return stamp.exists() and stamp.read_bytes() == _fingerprint(content_dir, TOOL_DIR) + _fingerprint(out_dir)

    # The playtest driver holds the lock shared while it plays, so that no bake rewrites the assets under a running
    # script: a script would play part old and part new content, and take another course.
    with open(out_dir / ".bake-lock", "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_SH)
        if not options.only and is_up_to_date():
            return
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            print(f"bake: waiting for the playtests that play {out_dir} to end", file=sys.stderr, flush=True)
            fcntl.flock(lock, fcntl.LOCK_EX)
        if not options.only and is_up_to_date():
            return  # another bake did it meanwhile
        inputs = _fingerprint(content_dir, TOOL_DIR)
        _run_steps(content_dir, out_dir, options.jobs, options.only)
        if not options.only:
            write_file(stamp, inputs + _fingerprint(out_dir))


def show(options):
    import preview

    art_dir = options.content / "art"
    if options.command == "sheet":
        preview.sheet(art_dir, options.atlas, options.names, options.out, options.zoom, options.ground, options.jobs)
    elif options.command == "part":
        preview.part(art_dir, options.part, options.settings, options.out)
    else:
        preview.draw(art_dir, options.file, options.settings, options.out, options.zoom)


def _parser():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)

    def command(name, run, description):
        added = commands.add_parser(name, help=description, description=description)
        added.set_defaults(run=run)
        added.add_argument("-o", "--out", type=Path, required=True)
        added.add_argument("--content", type=Path, default=TOOL_DIR.parents[1] / "content", metavar="DIR")
        added.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), metavar="N")
        return added.add_argument

    add = command("build", build, "bake everything into the folder OUT")
    add("--only", nargs="+", metavar="ATLAS", help="bake these atlases and nothing else")
    add = command("sheet", show, "a labelled contact sheet of an atlas at game size (OUT.png, OUT-2.png, ...)")
    add("atlas")
    add("names", nargs="*", metavar="NAME-GLOB")
    add("--zoom", type=float, default=1)
    add("--ground", choices=("floor", "paper"))
    add = command("part", show, "one part between a cat and a customer, at game size and at 3x (OUT-zoom.png)")
    add("part")
    add("settings", nargs="*", metavar="CLASS|name=value")
    add = command("draw", show, "an SVG file that arranges parts")
    add("file", type=Path)
    add("settings", nargs="*", metavar="name=value")
    add("--zoom", type=float, default=1)
    return parser


if __name__ == "__main__":
    arguments = _parser().parse_args()
    try:
        arguments.run(arguments)
    except (BakeError, OSError) as error:
        sys.exit(f"bake: {error}")
