"""Measures finished sounds (channels by samples, full scale 1) and names what is wrong with them."""

import numpy as np

from synth import RATE, samples

# In LUFS: over the loudest fifth of a second for an effect, over the whole piece for music.
LEVELS = {"soft": -21, "normal": -18, "grand": -15, "music": -29}
TOLERANCE = 1
PEAK_LIMIT = -2
CLICK_LIMIT = -60
OFFSET_LIMIT = -60
BLOCK = 8192


def _decibels(amplitude):
    return round(20 * float(np.log10(max(amplitude, 1e-6))), 2)


def _weighted(sound, response):
    """Filters in overlapping blocks, which is far quicker than one transform of a whole piece of music."""
    margin = BLOCK // 16
    hop = BLOCK - 2 * margin
    padded = np.pad(sound, ((0, 0), (margin, BLOCK)))
    blocks = np.lib.stride_tricks.sliding_window_view(padded, BLOCK, axis=1)[:, ::hop]
    filtered = np.fft.irfft(np.fft.rfft(blocks) * response(np.fft.rfftfreq(BLOCK, 1 / RATE)))
    return filtered[:, :, margin:-margin].reshape(len(sound), -1)[:, : sound.shape[1]]


def _ear(hertz):
    """The K weighting of broadcast loudness meters, in magnitude."""
    shelf = (hertz / 1500) ** 4
    return hertz**2 / (hertz**2 + 38**2) * np.sqrt((1 + 2.51 * shelf) / (1 + shelf))


def loudness(sound):
    """Gives the loudness of the loudest fifth of a second, and of the whole."""
    window = samples(0.2)
    power = (_weighted(sound, _ear) ** 2).sum(axis=0)
    energy = np.cumsum(np.pad(power, window))
    loudest = np.max(energy[window:] - energy[:-window]) / window
    return tuple(round(_decibels(np.sqrt(mean)) - 0.69, 2) for mean in (loudest, power.mean()))


def measure(sound, loop):
    loudest, whole = loudness(sound)
    # A step anywhere, a loop's seam included, splashes far above the highest note of any voice.
    in_context = np.pad(sound, ((0, 0), (BLOCK, BLOCK)), "wrap" if loop else "constant")
    splash = np.abs(_weighted(in_context, lambda hertz: np.clip((hertz - 14000) / 2000, 0, 1)))
    return {
        "seconds": round(sound.shape[1] / RATE, 3),
        "loudest": loudest,
        "whole": whole,
        "peak": _decibels(np.abs(sound).max()),
        "click": _decibels(splash[:, BLOCK // 2 : -BLOCK // 2].max()),
        "offset": _decibels(np.abs(sound.mean(axis=1)).max()),
        "ends": 0 if loop else float(np.abs(sound[:, [0, -1]]).max()),
    }


def faults(figures, level):
    heard = figures["whole" if level == "music" else "loudest"]
    rules = [
        (figures["peak"] > PEAK_LIMIT, f"clips (peak {figures['peak']} dB)"),
        (figures["click"] > CLICK_LIMIT, f"clicks ({figures['click']} dB)"),
        (figures["offset"] > OFFSET_LIMIT, f"has a DC offset ({figures['offset']} dB)"),
        (figures["ends"] > 0, "does not start and end at zero"),
        (abs(heard - LEVELS[level]) > TOLERANCE, f"misses its level ({heard} LUFS)"),
        (level == "music" and figures["loudest"] > LEVELS["soft"], f"covers the effects ({figures['loudest']} LUFS)"),
    ]
    return [message for broken, message in rules if broken]
