"""Short runs of the robustness checks in tools/robustness: a few kills in each way of saving, the full and read-only
data folder, and random play in two drivers at once. docs/robustness.md has the long runs."""
import os
import subprocess
import sys
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "robustness"


def run(script, *flags):
    return subprocess.run([sys.executable, TOOLS / script, "--bin", os.environ["PURRLANE_BIN"], *flags],
                          capture_output=True, text=True)


class RobustnessTest(unittest.TestCase):
    def test_each_start_after_a_kill_has_the_last_finished_save(self):
        result = run("kill_saves.py", "--kills", "3", "--shortest", "8", "--longest", "25")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_full_or_read_only_data_folder_keeps_the_old_save(self):
        result = run("disk_faults.py")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_random_play_in_parallel_counts_each_stretch_that_found_its_way_home(self):
        result = run("monkey.py", "--inputs", "40", "--jobs", "2", "--stretch", "10", "--worlds", "middle")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("40 inputs in all", result.stdout)


if __name__ == "__main__":
    unittest.main()
