"""A script on the virtual clock takes the same course however busy the machine: every thread's result is taken on the
clock's schedule, not when it happens to arrive."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BIN = Path(os.environ["PURRLANE_BIN"])
SCRIPT = Path(__file__).resolve().parents[1] / "playtests" / "parts" / "same-course.play"
BUSY_PROCESSES = 4
# The most that each job beside the main thread is held up, in real milliseconds.
LATE_MILLISECONDS = 40


class Course(unittest.TestCase):
    def play(self, *flags):
        with tempfile.TemporaryDirectory() as shots:
            result = subprocess.run([BIN / "purrlane-playtest", "--shots", shots, *flags, SCRIPT], capture_output=True,
                                    text=True, timeout=1500)
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        return result.stdout

    def test_late_threads_on_a_busy_machine_leave_the_screen_and_the_world_as_they_were(self):
        plain = self.play()
        busy = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(BUSY_PROCESSES)]
        try:
            late = self.play("--late-threads", str(LATE_MILLISECONDS))
        finally:
            for process in busy:
                process.kill()
                process.wait()
        self.assertIn('{"SaveInformationInstance"', plain)
        if late != plain:
            lines = [(index, a, b) for index, (a, b) in enumerate(zip(plain.splitlines(), late.splitlines())) if a != b]
            first = lines[0] if lines else (None, plain[-300:], late[-300:])
            self.fail(f"the late run took another course; first difference, line {first[0]}:\n"
                      f"{first[1][:600]}\n{first[2][:600]}")


if __name__ == "__main__":
    unittest.main()
