"""The art step of the bake: where pixels and pivots end up, what is drawn again, and the faults that it must name."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake" / "bake.py"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)
PARTS = """<svg xmlns="http://www.w3.org/2000/svg">
<rect id="block" x="-5" y="-20" width="10" height="20"/>
<g id="painted" data-paint="red"><use href="#block" class="{paint}"/></g>
<g id="halves"><rect class="red" width="4" height="8"/><rect class="blue" x="4" width="4" height="8"/></g>
</svg>"""


class ArtBakeTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.bundle = self.home / "out/bundles/test"
        self.write("parts/parts.svg", PARTS)
        self.write("palette.css", ".red { fill: #F00; } .blue { fill: #00F; }")

    def write(self, name, text):
        path = self.home / "content/art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run_bake(self, sprites):
        self.write("atlases/Test/list.json", json.dumps({"scale": "world", "sprites": sprites}))
        command = [sys.executable, BAKE, "build", "--content", self.home / "content", "-o", self.home / "out"]
        return subprocess.run(command + ["--only", "Test"], capture_output=True, text=True)

    def bake(self, **sprites):
        result = self.run_bake(sprites)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads((self.bundle / "index.json").read_text())["sprites"]

    def pixel(self, entry, x, y):
        """From the strip of the sprite's page that holds the row."""
        page = json.loads((self.bundle / "index.json").read_text())["pages"][entry["page"]]
        row = entry["rect"][1] + y
        with Image.open(self.bundle / page["strips"][row // page["rows"]]) as strip:
            return strip.getpixel((entry["rect"][0] + x, row % page["rows"]))

    def test_a_page_is_written_in_strips_that_stack_up_to_it(self):
        # The red block, 20 units tall, lies across the first two strips.
        tall = self.bake(tall={"part": "painted", "box": [-10, -136, 20, 300]})["tall"]
        page = json.loads((self.bundle / "index.json").read_text())["pages"][0]
        sizes = []
        for file in page["strips"]:
            with Image.open(self.bundle / file) as strip:
                sizes.append(strip.size)
        self.assertGreater(len(sizes), 2)
        self.assertEqual({width for width, _ in sizes}, {page["width"]})
        self.assertEqual([height for _, height in sizes[:-1]], [page["rows"]] * (len(sizes) - 1))
        self.assertEqual(sum(height for _, height in sizes), page["height"])
        red = [y for y in range(tall["rect"][3]) if self.pixel(tall, 10, y) == RED]
        self.assertEqual(red, list(range(red[0], red[-1] + 1)))
        self.assertLess(tall["rect"][1] + red[0], page["rows"])
        self.assertGreaterEqual(tall["rect"][1] + red[-1], page["rows"])

    def test_sizes_and_pivots(self):
        box = [-10, -30, 20, 40]
        baked = self.bake(trimmed="block", centred={"part": "block", "pivot": "centre"},
                          boxed={"part": "block", "box": box}, both={"part": "block", "box": box, "pivot": "centre"})
        self.assertEqual({name: entry["rect"][2:] + entry["pivot"] for name, entry in baked.items()},
                         {"trimmed": [22, 42, 11, 41], "centred": [22, 42, 11, 21],
                          "boxed": [40, 80, 20, 60], "both": [40, 80, 20, 40]})
        self.assertEqual(baked["trimmed"]["rect"], baked["centred"]["rect"], "the same pixels are stored once")

    def test_values_recolour_and_a_changed_style_is_drawn_again(self):
        sprites = {"own": "painted", "given": {"part": "painted", "values": {"paint": "blue"}}}
        baked = self.bake(**sprites)
        self.assertEqual([self.pixel(baked[name], 9, 9) for name in sprites], [RED, BLUE])
        self.write("palette.css", ".red { fill: #F00; fill-opacity: .2; } .blue { fill: #00F; }")
        self.assertEqual(self.pixel(self.bake(**sprites)["own"], 9, 9), (51, 0, 0, 51), "premultiplied")

    def test_a_tile_is_padded_from_its_far_edge_only_along_its_axis(self):
        baked = self.bake(**{axis: {"part": "halves", "box": [0, 0, 8, 8], "tile": axis} for axis in "xy"})
        self.assertEqual([self.pixel(baked[axis], -1, 4) for axis in "xy"], [BLUE, RED])

    def test_a_sprite_on_every_page_is_copied_beside_each_label(self):
        baked = self.bake(red={"part": "painted", "page": "one"}, blue={"part": "painted", "page": "two",
                                                                          "values": {"paint": "blue"}},
                          face={"part": "halves", "page": "*"})
        pages = {baked["red"]["page"], baked["blue"]["page"]}
        self.assertEqual(len(pages), 2)
        copies = [baked["face"]] + baked["face"].get("copies", [])
        self.assertEqual({copy["page"] for copy in copies}, pages)
        self.assertEqual({self.pixel(copy, 1, 4) for copy in copies}, {RED}, "the same pixels on each page")

    def test_faults_name_the_file_and_the_sprite(self):
        for sprite, complaint in (("nothing", 'no part "nothing"'),
                                  ({"part": "block", "pivot": "left"}, '"pivot" must be'),
                                  ({"part": "block", "colour": "red"}, 'unknown key "colour"'),
                                  ({"part": "block", "slice": [8, 0, 8, 0]}, "slice borders overlap"),
                                  ({"part": "block", "zoom": 60}, "a page holds")):
            with self.subTest(complaint):
                result = self.run_bake({"odd": sprite})
                self.assertNotEqual(result.returncode, 0)
                self.assertIn('list.json: sprite "odd"', result.stderr)
                self.assertIn(complaint, result.stderr)

    def test_a_key_given_twice_is_a_fault(self):
        self.write("atlases/Test/list.json", '{"scale": "world", "sprites": {"odd": "block", "odd": "block"}}')
        command = [sys.executable, BAKE, "build", "--content", self.home / "content", "-o", self.home / "out"]
        result = subprocess.run(command + ["--only", "Test"], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('list.json: the key "odd" is given twice', result.stderr)


if __name__ == "__main__":
    unittest.main()
