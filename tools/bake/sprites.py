"""Reads the sprite lists of an atlas."""
from dataclasses import dataclass
from pathlib import Path

from compose import fill, use
from files import BakeError, files_below, read_json

DENSITIES = {"world": 2.0, "ui": 1.5}


def _is_text(value):
    return isinstance(value, str)


def _numbers(count, is_sound):
    return lambda value: (isinstance(value, list) and len(value) == count
                          and all(type(number) in (int, float) for number in value) and is_sound(value))


# Key -> its test, and what to tell the artist when that fails.
KEYS = {
    "part": (_is_text, "the id of a part"),
    "class": (_is_text, "a string"),
    "values": (lambda value: isinstance(value, dict), "an object"),
    "scale": (lambda value: _is_text(value) and value in DENSITIES, '"world" or "ui"'),
    "zoom": (lambda value: type(value) in (int, float) and value > 0, "a positive number"),
    "size": (_numbers(2, lambda size: min(size) > 0), "[width, height]"),
    "box": (_numbers(4, lambda box: min(box[2:]) > 0), "[x, y, width, height]"),
    "pivot": (lambda value: value == "centre", '"centre"'),
    "slice": (_numbers(4, lambda borders: min(borders) >= 0), "[left, top, right, bottom]"),
    "tile": (lambda value: isinstance(value, bool) or value in ("x", "y"), 'true, "x" or "y"'),
    "page": (_is_text, "a string"),
}


@dataclass
class Sprite:
    """One picture of an atlas, ready to be rendered."""

    file: Path
    name: str
    svg: str
    kind: str
    density: float
    box: list | None = None
    slice: list | None = None
    tile: bool | str = False
    page: str = ""
    centred: bool = False

    def fault(self, message):
        return BakeError(f'{self.file}: sprite "{self.name}": {message}')


def _checked(settings, allowed=KEYS):
    if not isinstance(settings, dict):
        raise BakeError(f"expected an object, not {settings!r}")
    settings = {key: value for key, value in settings.items() if value is not None or key not in allowed}
    for key, value in settings.items():
        if key not in allowed:
            raise BakeError(f'unknown key "{key}"')
        is_sound, expected = KEYS[key]
        if not is_sound(value):
            raise BakeError(f'"{key}" must be {expected}')
    return settings


def _sprite(library, path, name, own, defaults, variant):
    own = {"part": own} if _is_text(own) else own
    own_values = _checked(own).get("values", {})
    settings = _checked(defaults | own)
    for key in ("part", "scale"):
        if key not in settings:
            raise BakeError(f'"{key}" is missing')
    values = defaults.get("values", {}) | variant.get("values", {})
    values |= {key: fill(str(value), values) for key, value in own_values.items()}
    classes = f"{settings.get('class', '')} {variant.get('class', '')}".strip()
    svg = library.document(use(settings["part"], classes, settings.get("size")), values)
    return Sprite(path, fill(name, values), svg, settings["scale"],
                  DENSITIES[settings["scale"]] * settings.get("zoom", 1), settings.get("box"), settings.get("slice"),
                  settings.get("tile", False), fill(settings.get("page", ""), values), "pivot" in settings)


def _read_list(library, path):
    defaults = read_json(path)
    place = path
    try:
        if not isinstance(defaults, dict) or not isinstance(defaults.get("sprites"), dict):
            raise BakeError('expected {"sprites": {...}}')
        listed = defaults.pop("sprites")
        variants = [_checked(variant, ("class", "values")) for variant in defaults.pop("each", [{}])]
        defaults = _checked(defaults)
        for variant in variants:
            for name, own in listed.items():
                place = f'{path}: sprite "{name}"' + (f" for {variant}" if variant else "")
                yield _sprite(library, path, name, own, defaults, variant)
    except (BakeError, ValueError) as error:
        raise BakeError(f"{place}: {error}") from None


def atlas_names(art_dir):
    return sorted(folder.name for folder in art_dir.glob("atlases/*") if folder.is_dir())


def read_atlas(library, art_dir, atlas):
    """The atlas's sprites, in the order in which they are listed."""
    if atlas not in atlas_names(art_dir):
        raise BakeError(f'no atlas "{atlas}" in {art_dir / "atlases"}')
    sprites = {}
    for path in files_below(art_dir / "atlases" / atlas, "*.json"):
        for sprite in _read_list(library, path):
            if sprite.name in sprites:
                raise sprite.fault(f"the name is already used in {sprites[sprite.name].file}")
            sprites[sprite.name] = sprite
    return list(sprites.values())
