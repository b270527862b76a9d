"""Turns sprites into premultiplied pixels, with librsvg."""
import math
import multiprocessing
import zlib
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import cairo
import gi
import numpy
from PIL import Image

from files import BakeError, Cache, digest
from packing import LARGEST_SPRITE

gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg  # noqa: E402

CACHE = Cache("sprites")
VERSION = digest(Path(__file__).read_bytes(), Rsvg.MAJOR_VERSION, Rsvg.MINOR_VERSION)
# The measured bounds can be a little short, around text above all. In SVG units.
BOUNDS_SLACK = 8
# Drawn bounds may be far wider than what survives a clip; beyond this many pixels a side they are surely a mistake.
LARGEST_CANVAS = 8192


@dataclass
class Picture:
    """Premultiplied RGBA pixels and the pivot among them."""

    width: int
    height: int
    pivot: tuple
    packed: bytes

    def pixels(self):
        return numpy.frombuffer(zlib.decompress(self.packed), numpy.uint8).reshape(self.height, self.width, 4)

    def image(self):
        """With straight alpha, for previews."""
        return Image.frombytes("RGBa", (self.width, self.height), zlib.decompress(self.packed)).convert("RGBA")


def _picture(pixels, pivot):
    return Picture(pixels.shape[1], pixels.shape[0], pivot, zlib.compress(pixels.tobytes(), 1))


def _load(svg, box, width, height):
    """A handle and its viewport, in which the box (SVG units) fills width x height pixels."""
    view = f'<svg viewBox="{" ".join(map(str, box))}" preserveAspectRatio="none"'
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    return Rsvg.Handle.new_from_data(svg.replace("<svg", view, 1).encode()), viewport


def _drawn_bounds(svg):
    """Strokes included. What lies outside the viewport counts too, and a small one is measured fastest."""
    handle, viewport = _load(svg, (0, 0, 8, 8), 8, 8)
    return handle.get_geometry_for_layer(None, viewport)[1]


def _draw(svg, box, width, height):
    if max(width, height) > LARGEST_CANVAS:
        raise BakeError(f"it is {width} x {height} pixels, far more than a page holds")
    handle, viewport = _load(svg, box, width, height)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    handle.render_document(cairo.Context(surface), viewport)
    surface.flush()
    return numpy.frombuffer(surface.get_data(), numpy.uint8).reshape(height, width, 4)[:, :, [2, 1, 0, 3]]


def _boxed(svg, density, box):
    """The box is fitted to whole pixels, so that a tile meets its neighbour exactly."""
    width, height = (max(1, round(side * density)) for side in box[2:])
    pivot = round(-box[0] * width / box[2], 3), round(-box[1] * height / box[3], 3)
    return _picture(_draw(svg, box, width, height), pivot)


def _trimmed(svg, density, margin):
    ink = _drawn_bounds(svg)
    slack = math.ceil(BOUNDS_SLACK * density)
    left, top = (math.floor(edge * density) - slack for edge in (ink.x, ink.y))
    width, height = (math.ceil(side * density) + 2 * slack + 1 for side in (ink.width, ink.height))
    pixels = _draw(svg, [pixels / density for pixels in (left, top, width, height)], width, height)
    rows, columns = (numpy.flatnonzero(pixels[:, :, 3].any(axis)) for axis in (1, 0))
    if not rows.size:  # A marking that this coat lacks, say.
        return _picture(numpy.zeros((2, 2, 4), numpy.uint8), (1, 1))
    pixels = pixels[rows[0]:rows[-1] + 1, columns[0]:columns[-1] + 1]
    pivot = margin - left - int(columns[0]), margin - top - int(rows[0])
    return _picture(numpy.pad(pixels, ((margin, margin), (margin, margin), (0, 0))), pivot)


def render(svg, density, box=None, margin=1, centred=False):
    """Without a box the picture is what is drawn, plus a clear margin that keeps its edges smooth when it turns."""
    try:
        picture = _boxed(svg, density, box) if box else _trimmed(svg, density, margin)
    except GLib.Error as error:
        raise BakeError(error.message) from None
    if centred:
        picture.pivot = picture.width / 2, picture.height / 2
    return picture


def _arguments(sprite):
    return sprite.svg, sprite.density, sprite.box, 0 if sprite.slice or sprite.tile else 1, sprite.centred


def key_of(sprite):
    return digest(VERSION, *_arguments(sprite))


def picture_of(sprite):
    try:
        picture = CACHE.get(key_of(sprite), lambda: render(*_arguments(sprite)))
    except BakeError as error:
        raise sprite.fault(error) from None
    if max(picture.width, picture.height) > LARGEST_SPRITE:
        raise sprite.fault(f"it is {picture.width} x {picture.height} pixels, and a page holds {LARGEST_SPRITE} a side;"
                           ' lower its "zoom" or split it')
    return picture


def in_parallel(function, items, jobs):
    if jobs < 2 or len(items) < 2:
        return [function(item) for item in items]
    # Not forked: librsvg may have started threads in this process.
    with ProcessPoolExecutor(min(jobs, len(items)), multiprocessing.get_context("forkserver")) as pool:
        return list(pool.map(function, items, chunksize=1 + len(items) // (jobs * 16)))


def _prepare(sprite):
    picture_of(sprite)


def render_missing(sprites, jobs):
    """Fills the cache, and returns how many pictures that took."""
    missing = [sprite for key, sprite in {key_of(sprite): sprite for sprite in sprites}.items() if key not in CACHE]
    in_parallel(_prepare, missing, min(jobs, len(missing) // 16))
    return len(missing)
