"""Bakes atlases into bundles: pages, an index each, and the manifest."""
import hashlib
import io
import shutil

import numpy
from PIL import Image

import render
from compose import Library
from files import TOOL_DIR, BakeError, Cache, digest, files_below, json_bytes, write_file, write_folder
from packing import PADDING, PAGE_SIDE, cell_side, pack
from sprites import atlas_names, read_atlas

CACHE = Cache("pages")
VERSION = digest([(TOOL_DIR / name).read_bytes() for name in ("atlases.py", "packing.py")])
MANIFEST = "Android"
# Its pictures are also written one to a file, with straight alpha, for the game's server to hand out as the news'.
SERVED_ATLAS = "News"
EVERY_PAGE = "*"
# The atlases of rigs that draw parts of all their pages at once, such as a guest's body, hair and clothes: twice as
# wide a page holds them all, and each rig takes one draw call.
WIDE_ATLASES = {"CustomerParts"}
# A page is written as strips of this many rows, each its own PNG, so that the game decodes one strip at a time.
STRIP_ROWS = 256


def _padding_modes(sprite):
    """What filtering finds beyond the sprite's edges, across and down, as numpy.pad calls it."""
    untiled = "edge" if sprite.box or sprite.slice or sprite.tile else "constant"
    return tuple("wrap" if sprite.tile in (True, axis) else untiled for axis in "xy")


def _slice_pixels(sprite, picture):
    left, top, right, bottom = borders = [round(border * sprite.density) for border in sprite.slice or [0] * 4]
    if left + right > picture.width or top + bottom > picture.height:
        size = f"{picture.width / sprite.density:.1f} x {picture.height / sprite.density:.1f}"
        raise sprite.fault(f"its slice borders overlap: it is only {size} units")
    return borders


def _has_solid_middle(picture, borders):
    """Whether the middle of a nine-slice is opaque throughout, so that the game may leave out what it hides."""
    left, top, right, bottom = borders
    middle = picture.pixels()[top:picture.height - bottom, left:picture.width - right, 3]
    return bool(middle.size) and bool((middle == 255).all())


def _draw_page(width, height, places, cells):
    page = numpy.zeros((height, width, 4), numpy.uint8)
    for key, (x, y) in places.items():
        picture, (across, down) = cells[key]
        rims = [(PADDING, cell_side(side) - side - PADDING) for side in (picture.height, picture.width)]
        padded = numpy.pad(picture.pixels(), [rims[0], (0, 0), (0, 0)], down)
        padded = numpy.pad(padded, [(0, 0), rims[1], (0, 0)], across)
        page[y:y + padded.shape[0], x:x + padded.shape[1]] = padded
    strips = []
    for top in range(0, height, STRIP_ROWS):
        png = io.BytesIO()
        Image.fromarray(page[top:top + STRIP_ROWS]).save(png, "PNG", compress_level=3)
        strips.append(png.getvalue())
    return width, height, strips


def _make_pages(sprites, widest):
    """For sprites with one page label: [(width, height, [PNG of each strip])], and their index entries with pages counted from 0."""
    cells, entries, keys = {}, {}, {}
    for sprite in sprites:
        picture, modes = render.picture_of(sprite), _padding_modes(sprite)
        keys[sprite.name] = key = picture.width, picture.packed, modes
        cells[key] = picture, modes
        borders = _slice_pixels(sprite, picture)
        entries[sprite.name] = {"pivot": list(picture.pivot), "density": sprite.density, "kind": sprite.kind,
                                "slice": borders}
        if sprite.slice and not sprite.tile and _has_solid_middle(picture, borders):
            entries[sprite.name]["solid"] = True
    pages = pack({key: (cell_side(picture.width), cell_side(picture.height)) for key, (picture, _) in cells.items()},
                 widest)
    spots = {key: {"page": number, "rect": [x + PADDING, y + PADDING, cells[key][0].width, cells[key][0].height]}
             for number, (_, _, places) in enumerate(pages) for key, (x, y) in places.items()}
    return [_draw_page(*page, cells) for page in pages], {name: spots[keys[name]] | entries[name] for name in entries}


class PageGroup:
    """The sprites of an atlas that share a page label. A group is packed and cached as a whole."""

    def __init__(self, sprites, widest=PAGE_SIDE):
        self.sprites = sorted(sprites, key=lambda sprite: sprite.name)
        self.widest = widest
        self.key = digest(VERSION, widest, [(sprite.name, render.key_of(sprite), sprite.kind, sprite.slice, sprite.tile)
                                            for sprite in self.sprites])

    def pages(self):
        return CACHE.get(self.key, lambda: _make_pages(self.sprites, self.widest))


def _page_groups(atlas, sprites):
    """A sprite whose page label is EVERY_PAGE goes on every other page of its atlas, so that a rig whose own parts
    lie on one page draws its shared ones from the same page, in one draw call."""
    widest = 2 * PAGE_SIDE if atlas in WIDE_ATLASES else PAGE_SIDE
    everywhere = [sprite for sprite in sprites if sprite.page == EVERY_PAGE]
    labels = sorted({sprite.page for sprite in sprites} - {EVERY_PAGE})
    if not labels:
        return [PageGroup(everywhere, widest)]
    return [PageGroup([sprite for sprite in sprites if sprite.page == label] + everywhere, widest) for label in labels]


def _bundle(atlas, groups):
    """File name -> bytes."""
    contents, index = {}, {"name": atlas, "pages": [], "sprites": {}}
    for group in groups:
        pages, entries = group.pages()
        for name, entry in entries.items():
            placed = entry | {"page": entry["page"] + len(index["pages"])}
            if name in index["sprites"]:
                index["sprites"][name].setdefault("copies", []).append({"page": placed["page"], "rect": placed["rect"]})
            else:
                index["sprites"][name] = placed
        for width, height, strips in pages:
            files = [f"{len(index['pages'])}-{number}.png" for number in range(len(strips))]
            index["pages"].append({"strips": files, "rows": STRIP_ROWS, "width": width, "height": height})
            contents |= zip(files, strips)
    return contents | {"index.json": json_bytes(index)}


def _write_manifest(bundles_dir, names):
    bundles = []
    for folder in sorted(path for path in bundles_dir.glob("*") if path.is_dir()):
        if folder.name in names:
            checksum = hashlib.md5(b"".join(path.read_bytes() for path in files_below(folder)))
            bundles.append({"name": folder.name, "hash": checksum.hexdigest()})
        else:
            shutil.rmtree(folder)
    write_file(bundles_dir / MANIFEST, json_bytes({"bundles": bundles}))


def _write_served_pictures(folder, groups):
    contents = {}
    for sprite in (sprite for group in groups for sprite in group.sprites):
        png = io.BytesIO()
        render.picture_of(sprite).image().save(png, "PNG", optimize=True)
        contents[f"{sprite.name}.png"] = png.getvalue()
    write_folder(folder, contents)


def bake(content_dir, out_dir, jobs, only=None):
    """Returns a line on what was done."""
    art_dir = content_dir / "art"
    names = atlas_names(art_dir)
    bundle_names = {name.lower() for name in names}
    if len(bundle_names) < len(names):
        raise BakeError(f"{art_dir / 'atlases'}: two atlases differ only in case")
    library = Library(art_dir)
    atlases = {name: _page_groups(name, read_atlas(library, art_dir, name)) for name in only or names}
    groups = [group for atlas in atlases.values() for group in atlas]
    stale = [group for group in groups if group.key not in CACHE]
    rendered = render.render_missing([sprite for group in stale for sprite in group.sprites], jobs)
    render.in_parallel(PageGroup.pages, stale, jobs)
    for name, atlas in atlases.items():
        write_folder(out_dir / "bundles" / name.lower(), _bundle(name, atlas))
    _write_manifest(out_dir / "bundles", bundle_names)
    if SERVED_ATLAS in atlases:
        _write_served_pictures(out_dir / SERVED_ATLAS.lower(), atlases[SERVED_ATLAS])
    for cache in (CACHE, render.CACHE):
        cache.forget_unused()
    return f"{sum(len(group.sprites) for group in groups)} sprites in {len(atlases)} atlases, {rendered} rendered"
