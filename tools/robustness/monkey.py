#!/usr/bin/env python3
"""Random play at length: several playtest drivers at once, each from a world of its own and with a seed of its own,
playing `monkey` in stretches with a `home` after each, which has to find its way back to the plain café. Stops at the
first failure, which it prints with the world, the seed and the stretch, or when the inputs or the time run out.

    tools/robustness/monkey.py --inputs 500000 [--jobs 3] [--minutes 60] [--stretch 1000] [--keep-going]
                               [--bin build/test/bin]

The worlds are a new player's first start, a café at level 11 and tests/fixtures/late-game.json; the jobs take them in
turn, and each job gets the next seed from --seed. With --keep-going, a job that fails is reported as before but
starts its world again with its seed plus 100, until its share of the inputs or the time runs out.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LATE_MORNING = "2026-04-09T09:00:00Z"
WORLDS = {
    "new": "launch",
    "middle": f"load {ROOT / 'tests/playtests/saves/station-screens.json'}",
    # The morning after the late world's last day.
    "late": f"clock {LATE_MORNING}\nload {ROOT / 'tests/fixtures/late-game.json'}",
}
MARK = "monkey-stretch-done"


def environment():
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


class Run:
    """One driver's play from one seed: until its stretches, the time or a failure run out."""

    def __init__(self, seed):
        self.seed = seed
        self.done = 0
        self.failure = None
        self.seconds = 0.0


class Job(threading.Thread):
    def __init__(self, binary, world, seed, stretches, stretch, deadline, next_seed=None):
        super().__init__(daemon=True)
        self.binary, self.world, self.seed = binary, world, seed
        self.stretches, self.stretch, self.deadline = stretches, stretch, deadline
        # With a next seed, a failure is kept and the job goes on from a new start with the seed it gives.
        self.next_seed = next_seed
        self.runs = []

    @property
    def done(self):
        return sum(run.done for run in self.runs)

    @property
    def seconds(self):
        return sum(run.seconds for run in self.runs)

    @property
    def failure(self):
        return next((run.failure for run in self.runs if run.failure), None)

    def run(self):
        seed = self.seed
        while self.done < self.stretches and time.monotonic() <= self.deadline:
            run = Run(seed)
            self.runs.append(run)
            self.play(run, self.stretches - self.done)
            if not run.failure or not self.next_seed:
                break
            seed = self.next_seed(seed)

    def play(self, run, stretches):
        lines = [WORLDS[self.world]]
        for _ in range(stretches):
            lines += [f"monkey {self.stretch}", "home", f"stats {MARK}"]
        started = time.monotonic()
        with tempfile.NamedTemporaryFile("w", suffix=".play", delete=False) as script:
            script.write("\n".join(lines) + "\n")
        with tempfile.TemporaryFile("w+") as errors:
            game = subprocess.Popen([self.binary, "--seed", str(run.seed), script.name], stdout=subprocess.PIPE,
                                    stderr=errors, env=environment(), text=True)
            for line in game.stdout:
                if MARK in line:
                    run.done += 1
                if time.monotonic() > self.deadline:
                    game.kill()
                    break
            status = game.wait()
            errors.seek(0)
            if status != 0 and time.monotonic() <= self.deadline:
                run.failure = errors.read()[-6000:]
                print(f"{self.world} world, seed {run.seed}: FAILED in stretch {run.done + 1}:\n{run.failure}",
                      flush=True)
        os.unlink(script.name)
        run.seconds = time.monotonic() - started

    def inputs(self):
        return self.done * self.stretch


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--inputs", type=int, default=500_000, help="in all, shared evenly by the jobs")
    parser.add_argument("--jobs", type=int, default=3, help="drivers at once")
    parser.add_argument("--minutes", type=float, default=24 * 60, help="when to stop, whatever is done")
    parser.add_argument("--stretch", type=int, default=1000, help="inputs between two trips home")
    parser.add_argument("--seed", type=int, default=101, help="the first job's seed")
    parser.add_argument("--worlds", default="new,middle,late", help="taken in turn by the jobs")
    parser.add_argument("--keep-going", action="store_true",
                        help="after a failure, the job starts its world again with a new seed")
    parser.add_argument("--bin", default=os.environ.get("PURRLANE_BIN", ROOT / "build/test/bin"))
    options = parser.parse_args()
    binary = str(Path(options.bin) / "purrlane-playtest")
    worlds = options.worlds.split(",")
    deadline = time.monotonic() + options.minutes * 60
    per_job = -(-options.inputs // options.jobs)
    stretches = -(-per_job // options.stretch)
    next_seed = (lambda seed: seed + 100) if options.keep_going else None
    jobs = [Job(binary, worlds[i % len(worlds)], options.seed + i, stretches, options.stretch, deadline, next_seed)
            for i in range(options.jobs)]
    for job in jobs:
        job.start()
    while any(job.is_alive() for job in jobs):
        next(job for job in jobs if job.is_alive()).join(30)
        total = sum(job.inputs() for job in jobs)
        print(f"{total} inputs: " + ", ".join(f"{job.world}/{job.seed} {job.inputs()}" for job in jobs), flush=True)
    failed = False
    for job in jobs:
        for run in job.runs:
            inputs = run.done * job.stretch
            rate = inputs / run.seconds if run.seconds else 0
            print(f"{job.world} world, seed {run.seed}: {inputs} inputs and {run.done} trips home in "
                  f"{run.seconds:.0f} s ({rate:.1f} inputs a second)" + (", FAILED" if run.failure else ""))
            if run.failure:
                failed = True
                print(f"  in stretch {run.done + 1}:\n{run.failure}")
    print(f"{sum(job.inputs() for job in jobs)} inputs in all")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
