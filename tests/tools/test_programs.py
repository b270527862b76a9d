"""Starts the real programs: the game in a window under Xvfb, the content check and the playtest driver."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

BIN = Path(os.environ["PURRLANE_BIN"])
NO_DISPLAY = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


def run(program, *flags, **options):
    return subprocess.run([BIN / program, *flags], capture_output=True, text=True, timeout=120, **options)


class Programs(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def eventually(self, condition, what):
        deadline = time.monotonic() + 90
        while not condition():
            self.assertLess(time.monotonic(), deadline, what)
            time.sleep(0.2)

    def test_a_bad_start_is_one_line(self):
        for flags, words in ((["--purr"], "--purr"), (["--size", "big"], "720x1280"), ([], "no display")):
            result = run("purrlane", "--data-dir", self.folder, *flags, env=NO_DISPLAY)
            self.assertNotEqual(result.returncode, 0)
            self.assertRegex(result.stderr, rf"\Apurrlane: .*{words}.*\n\Z")

    def test_the_window_answers_a_real_mouse_and_quits_on_a_signal(self):
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "360x640x24"], stdout=subprocess.PIPE)
        display = ":" + server.stdout.readline().strip()
        # The X and OpenGL libraries are unloaded before the leak check, which then blames their caches on nobody.
        env = NO_DISPLAY | {"DISPLAY": display, "ASAN_OPTIONS": "detect_leaks=0"}
        flags = ["--data-dir", self.folder, "--size", "360x640", "--scene", "Showcase"]
        game = self.start([BIN / "purrlane", *flags], env=env)

        def send(words):
            subprocess.run(["xdotool", *words.split()], env=env, check=True)

        def look(*box):
            return ImageGrab.grab(box, xdisplay=display)

        def is_wall_bright():
            return look(180, 20, 181, 21).getpixel((0, 0))[1] > 180

        self.eventually(is_wall_bright, "the room never showed")
        count = look(30, 20, 90, 36).tobytes()
        send("mousemove 60 560 mousedown 1 sleep 0.2 mousemove 70 500 sleep 0.2 mousemove 180 300 sleep 0.2 mouseup 1")
        self.eventually(lambda: look(30, 20, 90, 36).tobytes() != count, "no cat came out of the strip")
        send("mousemove 330 28 click 1")
        self.eventually(lambda: not is_wall_bright(), "the panel never opened")
        send("mousemove 180 442 click 1")
        self.eventually(is_wall_bright, "the panel never closed")

        second = run("purrlane", *flags, env=env)
        self.assertNotEqual(second.returncode, 0)
        self.assertIn(str(self.folder), second.stderr)
        game.terminate()
        self.assertEqual(game.wait(60), 0)

    def test_the_programs_run_from_any_working_folder(self):
        spaced = self.folder / "a folder with spaces"
        spaced.mkdir()
        offscreen = os.environ | {"SDL_VIDEODRIVER": "offscreen", "TMPDIR": str(self.folder), "ASAN_OPTIONS": "detect_leaks=0"}
        # Both find their art beside themselves and write nothing in the working folder: a shot named by a relative path
        # goes to the shots folder.
        shots = self.folder / "shots"
        for index, (folder, picture) in enumerate(((Path("/"), self.folder / "root.png"),
                                                   (Path(tempfile.gettempdir()), self.folder / "temporary.png"),
                                                   (spaced, shots / "showcase.png"))):
            with self.subTest(folder=str(folder)):
                shot = picture.name if folder == spaced else picture
                script = f"launch --scene Showcase\nuntil Cards/Duchess\nshot {shot}\n"
                result = run("purrlane-playtest", "--shots", shots, "-", input=script, cwd=folder, env=offscreen)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertGreater(picture.stat().st_size, 20_000)
                self.assertFalse((folder / picture.name).exists())

                data = spaced / f"data {index}"
                game = self.start([BIN / "purrlane", "--data-dir", data, "--scene", "Showcase"], cwd=folder,
                                  env=offscreen, stderr=subprocess.PIPE)
                self.eventually(lambda: any(data.glob("*")) or game.poll() is not None, "the game wrote nothing")
                time.sleep(3)
                if game.poll() is not None:
                    self.fail(game.stderr.read())
                game.terminate()
                self.assertEqual(game.wait(60), 0)

    def test_the_content_check_names_the_file_and_the_node(self):
        assets = shutil.copytree(BIN.parent / "assets", self.folder / "assets")
        (assets / "scenes/Broken.json").write_text('{"children": [{"name": "Lid", "components": {"Image": {"sprite": "Kit/nope"}}}]}')
        result = run("purrlane-content", "--assets", assets, "check")
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stderr, "Broken.*Lid.*Kit/nope")

    def test_the_content_check_knows_what_customers_need(self):
        assets = shutil.copytree(BIN.parent / "assets", self.folder / "assets")
        standing = assets / "rigs/customer/standing.json"
        standing.write_text(standing.read_text().replace('"Talk_Listen"', '"Talk_Listening"'))
        parts = assets / "Data/CustomerData/CustomerPartsData.json"
        parts.write_text(parts.read_text().replace('"Tags": "SKIN,FAIR"', '"Tags": "SKIN,,FAIR"', 1))
        result = run("purrlane-content", "--assets", assets, "check")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('rigs/customer: the customer rig has no animation "Talk_Listen"', result.stderr)
        self.assertRegex(result.stderr, "CustomerPartsData.*row Skins_1: Tags must name")

    def test_scenes_and_rigs_are_drawn(self):
        box = ["--with", "toy_box", "Int_Box_Idle", "FURN_123", "0.1", "0.85"]
        for words in (["scene", "Showcase", "out.png"], ["rig", "cat", "out.png", "Walk"],
                      ["rig", "cat", "out.png", "Int_Box_Idle", "--frames", "2", *box, "--skin", "001", "002"],
                      ["rig", "cat", "out.png", "Stand_Hold", "--with", "customer", "Stand_Hold", "1", "0", "0"],
                      ["customers", "out.png"], ["customer", "out.png", "Chair_Hold", "Walk", "--look", "VIP_001"]):
            result = run("purrlane-content", *words, cwd=self.folder)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertGreater((self.folder / "out.png").stat().st_size, 20_000)
            (self.folder / "out.png").unlink()

    def test_the_driver_refuses_what_a_finger_could_not_do(self):
        for script, words in (("tap HelpButton\ntap HelpButton", "covered by"), ("tap Cards/Duchess", "off the screen"),
                              ("tap Label", "may be"), ("expect-error purr", "never came"),
                              ("expect / == 1", "it is {")):
            result = run("purrlane-playtest", "--scene", "Showcase", "-", input=script, env=os.environ | {"TMPDIR": str(self.folder)})
            self.assertNotEqual(result.returncode, 0)
            self.assertIn(words, result.stderr)


if __name__ == "__main__":
    unittest.main()
