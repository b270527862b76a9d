"""The sound step of the bake: its output, its cache, and the faults that it must refuse."""
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

import meter
import sound
from files import BakeError
from synth import RATE, fade


def effect(**layer):
    return {"layers": [{"play": "marimba", "notes": "A4", **layer}]}


def tune(bar):
    return {"tempo": 120, "swing": 0.6, "form": ["a"], "players": {"lead": {"play": "keys", "gain": 0}},
            "chords": {"C": "C4 E4 G4"}, "phrases": {"line": [bar]},
            "sections": {"a": {"chords": "C | C", "parts": {"lead": "line"}}}}


class SoundBakeTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.home / "sound"

    def bake(self, effects=None, music=None, cache="cache"):
        content = self.home / "content"
        for folder, recipes in (("effects", effects), ("music", music)):
            (content / "sound" / folder).mkdir(parents=True, exist_ok=True)
            (content / "sound" / folder / "test.json").write_text(json.dumps(recipes or {}))
        shutil.copy(ROOT / "content" / "sound" / "instruments.json", content / "sound")
        sound.bake(content, self.home, self.home / cache, 2)
        return {path.name: path.read_bytes() for path in self.out.iterdir()}

    def pitch(self, name):
        with wave.open(str(self.out / name)) as file:
            left = np.frombuffer(file.readframes(RATE), "<i2")[::2]
        return np.abs(np.fft.rfft(left, RATE)).argmax()

    def test_bakes_in_tune_and_the_same_every_time(self):
        recipes = {"event:/tap": {**effect(), "variants": [{}, {"transpose": 12}]}}, {"event:/tune": tune("1 2 3:6")}
        files = self.bake(*recipes)
        self.assertEqual(json.loads(files["events.json"])["events"], {
            "event:/tap": {"files": ["tap_1.wav", "tap_2.wav"], "bus": "bus:/SFX", "loop": False, "volume": 1},
            "event:/tune": {"files": ["tune.ogg"], "bus": "bus:/Music", "loop": True, "volume": 1}})
        self.assertAlmostEqual(self.pitch("tap_1.wav"), 440, delta=2)
        self.assertAlmostEqual(self.pitch("tap_2.wav"), 880, delta=2)
        self.assertEqual(int(subprocess.check_output(["soxi", "-s", self.out / "tune.ogg"])), 4 * RATE)
        self.assertEqual(files, self.bake(*recipes, cache="empty"))

    def test_renders_only_what_changed_and_drops_what_is_gone(self):
        self.bake({"event:/kept": effect(), "event:/edited": effect(), "event:/gone": effect()})
        files = self.bake({"event:/kept": effect(), "event:/edited": effect(notes="A5")})
        self.assertEqual(sorted(files), ["edited.wav", "events.json", "kept.wav"])
        self.assertAlmostEqual(self.pitch("edited.wav"), 880, delta=2)
        self.assertEqual(len(list((self.home / "cache" / "sound").glob("[!.]*"))), 4)

    def test_refuses_bad_recipes_by_name(self):
        cases = [
            ({"effects": effect(play="kazoo")}, "kazoo"),
            ({"effects": effect(gian=3)}, "gian"),
            ({"effects": {**effect(), "levle": "soft"}}, "levle"),
            ({"effects": {**effect(), "transpose": 1}}, "out of key"),
            ({"effects": {**effect(modes=[[1, 1, 0.002]]), "level": "grand", "room": 0}}, "clips"),
            ({"effects": effect(play="flute", step=0.2, release=1e-6)}, "clicks"),
            ({"music": tune("1 2 3:5")}, "has 7 steps"),
        ]
        for recipes, complaint in cases:
            with self.subTest(complaint), self.assertRaisesRegex(BakeError, f"test.json: event:/bad: .*{complaint}"):
                self.bake(**{kind: {"event:/bad": recipe} for kind, recipe in recipes.items()})

    def test_meter_finds_faults(self):
        tone = 0.126 * np.cos(2 * np.pi * 1000 * np.arange(RATE) / RATE)  # -18 LUFS in stereo, by definition.
        cases = [
            (tone, True, ""),
            (tone[:-20], True, "clicks"),
            (tone + 0.01, True, "DC offset"),
            (tone / 2, True, "misses its level"),
            (fade(tone, 0.01, 0.01), False, ""),
            (tone, False, "end at zero"),
        ]
        for mono, loop, complaint in cases:
            with self.subTest(complaint, loop=loop):
                found = ", ".join(meter.faults(meter.measure(np.array([mono, mono]), loop), "normal"))
                self.assertRegex(found, complaint or "^$")


if __name__ == "__main__":
    unittest.main()
