"""The voices of the synthesiser, and the room that they play in.

A voice takes a pitch in Hz, a length in seconds, a random generator and the settings of an instrument, and gives
mono samples. A "curve" is a list of values spread evenly over the note. See docs/sound.md.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
CEILING = 11000  # No voice sounds above this, so whatever the meter finds far above it is a click.


def samples(seconds):
    return int(round(seconds * RATE))


def decibels(gain):
    return 10 ** (gain / 20)


def _clock(seconds):
    return np.arange(samples(seconds)) / RATE


def _ease(x):
    return 0.5 - 0.5 * np.cos(np.pi * np.clip(x, 0, 1))


def _curve(points, count):
    """Eases from each point to the next, over `count` values."""
    points = np.atleast_1d(points)
    place = np.linspace(0, len(points) - 1, count)
    return np.interp(np.floor(place) + _ease(place % 1), np.arange(len(points)), points)


def _wander(rng, count, speed):
    """A smooth random drift that turns about `speed` times a second."""
    return _curve(rng.standard_normal(2 + int(count / RATE * speed)), count)


def _pulses(time, speed, rng):
    """A train of soft, slightly uneven pulses between 0 and 1."""
    phase = np.cumsum(speed * (1 + 0.05 * _wander(rng, len(time), 12))) / RATE
    return np.sin(np.pi * phase) ** 4


def _resonance(hertz, centre, width):
    return 1 / np.sqrt(1 + ((hertz - centre) / (width / 2)) ** 2)


def _peaks(hertz, centre, octaves):
    return np.exp(-0.5 * (np.log2(np.maximum(hertz, 1) / centre) / (octaves / 2)) ** 2)


def _filter(sound, response):
    size = 1 << len(sound).bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * response(np.fft.rfftfreq(size, 1 / RATE)), size)[: len(sound)]


def _band(sound, centres, octaves):
    """Passes a band whose centre follows a curve."""
    size, hop = 1024, 256
    window = np.hanning(size)
    padded = np.pad(sound, size)
    frames = np.lib.stride_tricks.sliding_window_view(padded, size)[::hop] * window
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    centre = _curve(centres, len(frames))[:, None]
    response = _peaks(hertz, centre, octaves) * _ease((CEILING - hertz) / 4000) / np.sqrt(centre)
    result = np.zeros(len(padded))
    for index, frame in enumerate(np.fft.irfft(np.fft.rfft(frames) * response) * window):
        result[index * hop : index * hop + size] += frame
    return result[size:-size]


def fade(sound, attack, release):
    time = np.arange(len(sound)) / RATE
    return sound * _ease(time / attack) * _ease(time[::-1] / release)


def struck(pitch, seconds, rng, *, modes, attack=0.002, damper=None, knock=0, tremolo=0):
    """Wood, metal or glass, as decaying modes [ratio, level, decay]. It rings out unless it has a damper."""
    linger = (523 / pitch) ** 0.35  # Low notes ring for longer.
    ring = 6 * linger * max(decay for _, _, decay in modes)
    time = _clock(min(ring, seconds + damper) if damper else ring)
    sound = np.zeros(len(time))
    for ratio, level, decay in modes:
        if pitch * ratio < CEILING:
            alive = time[: samples(9 * decay * linger)]
            sound[: len(alive)] += level * np.exp(-alive / (decay * linger)) * np.sin(TAU * pitch * ratio * alive)
    if knock:
        mallet = _band(rng.standard_normal(min(len(time), samples(0.05))), min(2 * pitch, 3000), 2)
        sound[: len(mallet)] += knock * mallet / mallet.std() * np.exp(-time[: len(mallet)] / 0.005)
    sound *= 1 - tremolo * np.sin(np.pi * 4.4 * time) ** 2
    return fade(sound, attack, damper or ring / 4)


def string(pitch, seconds, rng, *, decay, brightness, pluck=0.23, attack=0.003, damper=None):
    """A plucked string: where it is plucked colours the harmonics, and the high ones die first."""
    modes = []
    for number in range(1, 15):
        hertz = pitch * number
        level = np.sin(np.pi * number * pluck) / number**1.2 / (1 + (hertz / brightness) ** 2)
        modes.append((number * (1 + 0.00004 * number**2), level, decay / (1 + 0.3 * (number - 1) + hertz / 3000)))
    return struck(pitch, seconds, rng, modes=modes, attack=attack, damper=damper)


def blown(pitch, seconds, rng, *, harmonics, shape=1, bend=0, vibrato=0, breath=0, attack=0.004, release=0.02):
    """A held or gliding tone: flutes, bubbles, squeaks and little motors."""
    time = _clock(seconds + release / 2)
    semitones = _curve(bend, len(time)) + vibrato * np.sin(TAU * 5 * time) * _ease(time / 0.6)
    hertz = pitch * 2 ** (semitones / 12)
    phase = TAU * np.cumsum(hertz) / RATE
    sound = sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1) if n * hertz.max() < CEILING)
    if breath:
        hiss = _band(rng.standard_normal(len(time)), min(3 * pitch, 4000), 1.6)
        sound += breath * hiss / hiss.std()
    return fade(sound * _curve(shape, len(time)), attack, release)


def air(pitch, seconds, rng, *, band, shape, octaves=1.5, crackle=0, flutter=0):
    """Noise through a moving band: whooshes and brushes, paper if it crackles, gears if it flutters."""
    time = _clock(seconds)
    noise = rng.standard_normal(len(time))
    if crackle:
        noise *= np.exp(0.9 * np.clip(_wander(rng, len(time), crackle), -2, 1.5))
    if flutter:
        noise *= 0.15 + _pulses(time, _curve(flutter, len(time)), rng)
    return fade(_band(noise, band, octaves) * _curve(shape, len(time)), 0.003, 0.01)


def throat(pitch, seconds, rng, *, bend, mouth, shape, trill=0, breath=0.03):
    """A cat's voice. As the `mouth` opens from 0 to 1 and shuts again, its formants say "m-ee-ah-oo"."""
    time = _clock(seconds)
    count = len(time)
    jitter = 0.14 * _wander(rng, count, 22) + 0.07 * _wander(rng, count, 140)
    roll = _curve(trill, count) * (1 - _pulses(time, 27, rng))
    hertz = pitch * 2 ** ((_curve(bend, count) + jitter - 0.8 * roll) / 12)
    phase = TAU * np.cumsum(hertz) / RATE
    opening = _curve(mouth, count)
    formants = [  # The tongue starts forward and the lips round at the end, so the upper ones fall.
        (650 + 950 * opening, 520, 1),
        (_curve([3300, 3100, 2600, 2100, 1700], count), 600, 0.06 + 0.6 * opening),
        (_curve([4900, 4600, 4100], count), 800, 0.22 * opening),
    ]
    sound = np.zeros(count)
    for number in range(1, int(CEILING / hertz.max()) + 1):
        partial = number * hertz
        level = sum(strength * _resonance(partial, centre, width) ** 1.5 for centre, width, strength in formants)
        level += 0.22 if number == 1 else 0  # The nose lets the fundamental through, whatever the mouth does.
        sound += level / number**0.6 * np.sin(number * phase + rng.uniform(0, TAU))
    hiss = _band(rng.standard_normal(count), [3400, 2800, 1900], 1.4)
    sound += breath * opening * hiss / hiss.std() * (1 + np.sin(phase)) / 2
    shimmer = 1 + 0.06 * _wander(rng, count, 60)
    return fade(sound * _curve(shape, count) * shimmer * (1 - 0.8 * roll), 0.012, 0.03)


def purr(pitch, seconds, rng, *, speed, chest, shape):
    """One breath of a purr: the larynx flaps `speed` times a second, and each flap rings in the chest."""
    time = _clock(seconds)
    flaps = _pulses(time, _curve(speed, len(time)), rng) ** 4
    source = flaps * (1 + 1.6 * rng.standard_normal(len(time)))
    sound = _filter(source, lambda hertz: _peaks(hertz, chest, 1.8) + 0.5 * _peaks(hertz, 4 * chest, 1.7))
    return fade(sound * _curve(shape, len(time)), 0.03, 0.05)


VOICES = {voice.__name__: voice for voice in (struck, string, blown, air, throat, purr)}


def play(voice, pitch, seconds, rng, settings):
    """One note, scaled so that the gains of unlike voices can be compared."""
    sound = VOICES[voice](pitch, seconds, rng, **settings)
    window = samples(0.05)
    energy = np.cumsum(np.pad(sound, window) ** 2)
    return sound / np.sqrt(np.max(energy[window:] - energy[:-window]) / window)


def _convolve(sound, response):
    size = 2 << len(response).bit_length()
    hop = size - len(response)
    spectrum = np.fft.rfft(response, size)
    result = np.zeros(len(sound) + size)
    for start in range(0, len(sound), hop):
        result[start : start + size] += np.fft.irfft(np.fft.rfft(sound[start : start + hop], size) * spectrum)
    return result[: len(sound) + len(response)]


def room(stereo, amount, seconds):
    """Adds the reverberation of a small, softly furnished room, which lengthens the sound by `seconds`."""
    rng = np.random.default_rng(0)
    time = _clock(seconds)
    result = np.pad(stereo, ((0, 0), (0, len(time))))
    for channel in result:
        response = np.zeros(len(time))
        for centre, level, lasts in ((450, 1, 1), (1500, 0.8, 0.75), (4000, 0.4, 0.4)):
            noise = _filter(rng.standard_normal(len(time)), lambda hertz: _peaks(hertz, centre, 1.4))
            response += level * noise * np.exp(-6.9 * time / (seconds * lasts))
        response = fade(response, 0.03, 0.05)
        response /= np.sqrt(np.sum(response**2) * RATE / 4000)  # Near unity gain in the band that it fills.
        channel += amount * _convolve(stereo.mean(axis=0), response)
    return result
