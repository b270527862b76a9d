"""Turns the recipes of content/sound into audio files and the table of events. See docs/sound.md."""
import re
from pathlib import Path

from files import TOOL_DIR, BakeError, Cache, digest, files_below, json_bytes, read_json, write_folder

VERSION = digest([(TOOL_DIR / f"{name}.py").read_bytes() for name in ("mixdown", "meter", "score", "synth")])
EFFECT = {"level": "normal", "room": 0.14, "loop": 0, "transpose": 0}
EFFECT_KEYS = {*EFFECT, "about", "layers", "variants", "volume"}


class Take:
    """One audio file: an event, or one of its variants."""

    def __init__(self, origin, recipe, instruments, cache):
        self.origin, self.recipe, self.cache = origin, recipe, cache
        self.name = recipe["file"]
        players = recipe["players"].values() if "players" in recipe else recipe["layers"]
        self.instruments = {player["play"]: instruments[player["play"]] for player in players}
        self.key = digest(VERSION, recipe, self.instruments)

    def result(self):
        """The file's bytes and its measurements."""
        return self.cache.get(self.key, self._render)

    def _render(self):
        import mixdown  # Only now: loading numpy takes far longer than a bake with nothing to do.

        try:
            return mixdown.render(self.recipe, self.instruments)
        except KeyError as error:
            raise BakeError(f"{self.origin}: {error} is missing or unknown") from None
        except (ValueError, TypeError, IndexError, ZeroDivisionError) as error:
            raise BakeError(f"{self.origin}: {error}") from None


def _recipes(event, entry, is_music):
    stem = re.sub(r"\W+", "_", event.removeprefix("event:/")).lower()
    if is_music:
        return [{**EFFECT, **entry, "level": "music", "loop": True, "file": f"{stem}.ogg"}]
    recipes = []
    for number, variant in enumerate(entry.get("variants", [{}]), 1):
        recipe = {**EFFECT, **entry, **variant}
        if unknown := recipe.keys() - EFFECT_KEYS:
            raise KeyError(min(unknown))
        recipe["file"] = f"{stem}_{number}.wav" if recipe.pop("variants", None) else f"{stem}.wav"
        recipes.append(recipe)
    return recipes


def _read(sound_dir, cache):
    """Gives the table of events and every take, the music first because it is the slowest to render."""
    events, takes = {}, []
    for folder, bus in (("music", "bus:/Music"), ("effects", "bus:/SFX")):
        for path in files_below(sound_dir / folder, "*.json"):
            instruments = read_json(sound_dir / "instruments.json")
            for event, entry in read_json(path).items():
                origin = f"{path}: {event}"
                if event in events:
                    raise BakeError(f"{origin}: it already has a recipe")
                try:
                    own = [Take(origin, each, instruments, cache) for each in _recipes(event, entry, folder == "music")]
                except KeyError as error:
                    raise BakeError(f"{origin}: {error} is missing or unknown") from None
                takes += own
                events[event] = {"files": [take.name for take in own], "bus": bus,
                                 "loop": bool(own[0].recipe["loop"]), "volume": float(entry.get("volume", 1))}
    return events, takes


def bake(content_dir, out_dir, cache_dir, jobs):
    """Fills <out_dir>/sound, and gives each file's measurements by its name."""
    cache = Cache(Path(cache_dir).resolve() / "sound")
    events, takes = _read(Path(content_dir) / "sound", cache)
    if stale := [take for take in takes if take.key not in cache]:
        from concurrent.futures import ProcessPoolExecutor

        with ProcessPoolExecutor(max(1, min(jobs, len(stale)))) as pool:
            list(pool.map(Take.result, stale))
    results = {take.name: take.result() for take in takes}
    contents = {name: audio for name, (audio, _) in results.items()}
    write_folder(Path(out_dir) / "sound", {**contents, "events.json": json_bytes({"events": events})})
    cache.forget_unused()
    return {name: figures for name, (_, figures) in results.items()}
