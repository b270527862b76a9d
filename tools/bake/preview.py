"""Pictures for whoever draws: contact sheets, one part among its neighbours, and whole arrangements."""
import re
import textwrap
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

import render
from compose import Library, use
from files import BakeError
from sprites import read_atlas

GROUNDS = {"floor": "#F2D3A2", "paper": "#FFF3DC"}
COCOA = "#62392C"
# Pixels per SVG unit in a window of 750 x 1334.
GAME_SIZE = {"world": 1.334, "ui": 1.0}
SHEET_SIDE = 1600
GAP = 14
LABEL_SIZE = 13
# What a part is compared with, left and right: part and class.
NEIGHBOURS = (("cat-sit", "ginger"), ("yuna", ""))


def label_font():
    try:
        return ImageFont.truetype("Quicksand-Bold.ttf", LABEL_SIZE)
    except OSError:
        return ImageFont.load_default()


def _tiled(image, axes):
    tiled = Image.new("RGBA", [side * 2 if axes in (True, axis) else side for side, axis in zip(image.size, "xy")])
    for corner in ((0, 0), (image.width, 0), (0, image.height), image.size):
        tiled.paste(image, corner)
    return tiled


def _stretched(image, borders):
    """The nine-slice, widened in each direction that has borders."""
    def spans(side, first, last, extra):
        extra = extra if first or last else 0
        middle = (first, max(side - last, first + 1))
        return [((0, first), (0, first)), (middle, (first, side - last + extra)),
                ((side - last, side), (side - last + extra, side + extra))]

    columns, rows = spans(image.width, *borders[0::2], 180), spans(image.height, *borders[1::2], 60)
    result = Image.new("RGBA", (columns[2][1][1], rows[2][1][1]))
    for (left, right), (x, x_end) in columns:
        for (top, bottom), (y, y_end) in rows:
            if x_end > x and y_end > y:
                result.paste(image.crop((left, top, right, bottom)).resize((x_end - x, y_end - y)), (x, y))
    return result


def _samples(sprite, zoom):
    """(label, image) at game size: a tile is shown repeated, and a nine-slice a second time, stretched."""
    image = render.picture_of(sprite).image()
    samples = [(f"{sprite.name} (tiled)", _tiled(image, sprite.tile)) if sprite.tile else (sprite.name, image)]
    if sprite.slice:
        samples.append(("(stretched)", _stretched(image, [round(border * sprite.density) for border in sprite.slice])))
    scale = GAME_SIZE[sprite.kind] * zoom / sprite.density
    return [(label, image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS))
            for label, image in samples]


def _labelled(label, image, ground, font):
    lines = textwrap.wrap(label, max(16, image.width // 8))
    width = max([image.width] + [round(font.getlength(line)) for line in lines])
    cell = Image.new("RGB", (width, image.height + 4 + max(2, len(lines)) * (LABEL_SIZE + 1)), ground)
    cell.paste(image, ((width - image.width) // 2, 0), image)
    for number, line in enumerate(lines):
        corner = (width - font.getlength(line)) // 2, image.height + 2 + number * (LABEL_SIZE + 1)
        ImageDraw.Draw(cell).text(corner, line, COCOA, font)
    return cell


def _lined_up(images, axis, ground):
    """Joins images along an axis (0 across, 1 down), starting a new strip whenever one is full."""
    strips = []
    for image in images:
        if not strips or sum(other.size[axis] + GAP for other in strips[-1] + [image]) > SHEET_SIDE:
            strips.append([])
        strips[-1].append(image)
    for strip in strips:
        length = sum(image.size[axis] + GAP for image in strip) + GAP
        breadth = max(image.size[1 - axis] for image in strip)
        joined = Image.new("RGB", (breadth, length) if axis else (length, breadth), ground)
        along = GAP
        for image in strip:
            joined.paste(image, (0, along) if axis else (along, breadth - image.height))
            along += image.size[axis] + GAP
        yield joined


def _save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path)
    print(path)


def sheet(art_dir, atlas, patterns, out, zoom, ground, jobs):
    sprites = [sprite for sprite in read_atlas(Library(art_dir), art_dir, atlas)
               if any(fnmatchcase(sprite.name, pattern) for pattern in patterns or ["*"])]
    if not sprites:
        raise BakeError(f"no sprite of {atlas} matches")
    render.render_missing(sprites, jobs)
    colour, font = GROUNDS[ground or ("floor" if sprites[0].kind == "world" else "paper")], label_font()
    cells = [_labelled(*sample, colour, font) for sprite in sprites for sample in _samples(sprite, zoom)]
    for number, image in enumerate(_lined_up(_lined_up(cells, 0, colour), 1, colour), 1):
        _save(image, out if number == 1 else out.with_stem(f"{out.stem}-{number}"))


def _side_by_side(pictures, gap):
    """With their pivots on one line."""
    above = max(0, *(picture.pivot[1] for picture in pictures)) + gap
    below = max(0, *(picture.height - picture.pivot[1] for picture in pictures)) + gap
    image = Image.new("RGB", (sum(picture.width + gap for picture in pictures) + gap, above + below), GROUNDS["floor"])
    ImageDraw.Draw(image).line((0, above, image.width, above), "#DFB57F")
    x = gap
    for picture in pictures:
        drawn = picture.image()
        image.paste(drawn, (x, above - picture.pivot[1]), drawn)
        x += picture.width + gap
    return image


def part(art_dir, name, settings, out):
    values = dict(setting.split("=", 1) for setting in settings if "=" in setting)
    classes = " ".join(setting for setting in settings if "=" not in setting)
    library = Library(art_dir)
    documents = [library.document(use(*neighbour), {}) for neighbour in NEIGHBOURS if neighbour[0] in library]
    documents.insert(1, library.document(use(name, classes), values))
    for zoom, path in ((1, out), (3, out.with_stem(f"{out.stem}-zoom"))):
        pictures = [render.render(svg, GAME_SIZE["world"] * zoom) for svg in documents]
        _save(_side_by_side(pictures, 2 * GAP * zoom), path)


def draw(art_dir, path, settings, out, zoom):
    library = Library(art_dir)
    root = library.add(path)
    width, height, view = (root.attrib.pop(key, None) for key in ("width", "height", "viewBox"))
    box = [0, 0, float(width), float(height)] if width and height else None
    if view:
        box = [float(number) for number in re.split(r"[\s,]+", view.strip())]
        zoom *= float(width or box[2]) / box[2]
    svg = library.document(root, dict(setting.split("=", 1) for setting in settings))
    _save(render.render(svg, zoom, box).image(), out)
