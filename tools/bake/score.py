"""Reads the note language of effects and music into plain lists of notes. See docs/sound.md."""

import random
import re
from typing import NamedTuple

SCALE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}  # Everything is in C major.
UNPITCHED = 72
STEPS_PER_BAR = 8
ACCENTS = {"!": 3, "?": -6}


class Note(NamedTuple):
    instrument: dict
    start: float
    seconds: float
    pitch: float  # In semitones; middle C is 60.
    gain: float
    pan: float


def pitch_of(name):
    if name == "x":
        return UNPITCHED
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + SCALE[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def read_line(line):
    """Gives the line's strokes as (step, length, names, accent), and its length in steps."""
    strokes, position = [], 0
    for word in line.split():
        names, _, length = word.rstrip("!?").partition(":")
        length = float(length or 1)
        if names != "-":
            strokes.append((position, length, names.split("+"), ACCENTS.get(word[-1], 0)))
        position += length
    return strokes, position


def effect(recipe, instruments):
    notes = []
    for layer in recipe["layers"]:
        notes += _layer(instruments, recipe["transpose"], **layer)
    return notes


def _layer(instruments, transpose, play, notes="x", step=0.08, at=0, gain=0, swell=0, pan=0, **settings):
    instrument = {**instruments[play], **settings}
    strokes, total = read_line(notes)
    for position, length, names, accent in strokes:
        for name in names:
            pitch = pitch_of(name) + transpose
            if name != "x" and pitch % 12 not in SCALE.values():
                raise ValueError(f"{name}, transposed by {transpose}, is out of key")
            level = gain + accent + swell * position / total
            yield Note(instrument, at + position * step, length * step, pitch, level, pan)


def music(recipe, instruments):
    """Gives the notes of a piece, played by slightly human hands, and its length in seconds."""
    hands = random.Random(0)
    beat = 60 / recipe["tempo"]

    def seconds(step):
        whole, part = divmod(step / 2, 1)
        return beat * (whole + part + (recipe["swing"] - 0.5) * (1 - abs(2 * part - 1)))

    notes, origin = [], 0
    for section in (recipe["sections"][name] for name in recipe["form"]):
        harmony = [bar.split() for bar in section["chords"].split("|")]
        for player, phrase in section["parts"].items():
            seat = recipe["players"][player]
            for position, length, names, accent in _strokes(recipe, phrase, harmony):
                start, end = seconds(origin + position), seconds(origin + position + length)
                late = hands.uniform(0, 0.012)
                for index, name in enumerate(names):
                    pitch = pitch_of(name) + 12 * seat.get("octave", 0)
                    gain = seat["gain"] + accent + hands.uniform(-1.2, 1.2) - (1.5 if position % 2 else 0)
                    onset = start + late + index * seat.get("strum", 0)
                    notes.append(Note(instruments[seat["play"]], onset, end - start, pitch, gain, seat.get("pan", 0)))
        origin += len(harmony) * STEPS_PER_BAR
    return notes, seconds(origin)


def _strokes(recipe, phrase, harmony):
    """Repeats a phrase to fill a section, turning its numbers into notes of the chord of the moment."""
    bars = recipe["phrases"][phrase]
    for number, chords in enumerate(harmony):
        strokes, total = read_line(bars[number % len(bars)])
        if total != STEPS_PER_BAR:
            raise ValueError(f"bar {number % len(bars) + 1} of '{phrase}' has {total:g} steps")
        for position, length, names, accent in strokes:
            chord = recipe["chords"][chords[int(position * len(chords) / STEPS_PER_BAR)]].split()
            names = [chord[int(name) - 1] if name.isdigit() else name for name in names]
            yield number * STEPS_PER_BAR + position, length, names, accent
