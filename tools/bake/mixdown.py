"""Plays a recipe on the synthesiser, sets its loudness, and encodes and measures the audio file."""

import io
import json
import subprocess
import wave
import zlib

import numpy as np

import meter
import score
import synth

FULL_SCALE = 32767
RAW = ["-t", "s16", "-L", "-r", str(synth.RATE), "-c", "2"]


def _mix(notes, seed, reuse):
    """With `reuse`, equal notes are synthesised once, as a long piece needs."""
    rng = np.random.default_rng(seed)
    played, placed = {}, []
    for index, note in enumerate(notes):
        key = (json.dumps(note.instrument), note.pitch, round(note.seconds, 3)) if reuse else index
        if key not in played:
            settings = dict(note.instrument)
            hertz = 440 * 2 ** ((note.pitch - 69) / 12)
            played[key] = synth.play(settings.pop("voice"), hertz, note.seconds, rng, settings)
        placed.append((synth.samples(note.start), played[key], note))
    stereo = np.zeros((2, max(start + len(sound) for start, sound, _ in placed)))
    for start, sound, note in placed:
        angle = (note.pan + 1) * np.pi / 4
        for channel, share in zip(stereo, (np.cos(angle), np.sin(angle))):
            channel[start : start + len(sound)] += sound * (share * synth.decibels(note.gain))
    return stereo


def _wrap(stereo, seconds):
    """Lays whatever rings past the end over the start, so that the loop has no seam."""
    length = synth.samples(seconds)
    loop = np.zeros((2, length))
    for start in range(0, stereo.shape[1], length):
        lap = stereo[:, start : start + length]
        loop[:, : lap.shape[1]] += lap
    return loop


def _trim(stereo):
    """Fades the tail out where it is no longer heard."""
    level = np.abs(stereo).max(axis=0)
    end = np.flatnonzero(level > level.max() * synth.decibels(-46))[-1] + synth.samples(0.03)
    return np.array([synth.fade(channel[:end], 0.0005, 0.04) for channel in stereo])


def _perform(recipe, instruments):
    is_music = recipe["level"] == "music"
    notes, loop = score.music(recipe, instruments) if is_music else (score.effect(recipe, instruments), recipe["loop"])
    stereo = _mix(notes, zlib.crc32(recipe["file"].encode()), reuse=is_music)
    stereo = synth.room(stereo, recipe["room"], 1.6 if is_music else 0.7)
    stereo = _wrap(stereo, loop) if loop else _trim(stereo)
    loudest, whole = meter.loudness(stereo)
    return stereo * synth.decibels(meter.LEVELS[recipe["level"]] - (whole if is_music else loudest))


def _wav(pcm):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((2, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(pcm)
    return data.getvalue()


def _sox(data, *arguments):
    """-R and -D make sox repeatable: no random stream number, no dither."""
    return subprocess.run(["sox", "-R", "-D", *arguments], input=data, stdout=subprocess.PIPE, check=True).stdout


def render(recipe, instruments):
    """Gives the file's bytes and its measurements; raises ValueError if they show a fault."""
    stereo = np.clip(_perform(recipe, instruments), -1, 1)
    pcm = np.round(stereo.T * FULL_SCALE).astype("<i2").tobytes()
    if recipe["file"].endswith(".ogg"):
        audio = _sox(pcm, *RAW, "-", "-t", "ogg", "-C", "5", "--comment", "", "-")
        pcm = _sox(audio, "-t", "ogg", "-", *RAW, "-")  # Measure what the player will hear.
    else:
        audio = _wav(pcm)
    figures = meter.measure(np.frombuffer(pcm, "<i2").reshape(-1, 2).T / FULL_SCALE, bool(recipe["loop"]))
    if faults := meter.faults(figures, recipe["level"]):
        raise ValueError(", ".join(faults))
    return audio, figures
