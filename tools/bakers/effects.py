"""Sound effects: each recipe in NAME.sounds is synthesised to NAME/RECIPE.ogg. docs/sound.md lists what a voice takes.

All effects come out equally loud; the sound events set their levels from there.
"""
import array
import math
import random
import re
import subprocess

import yaml

from bakers import BakeError, Job

RATE = 44100
LOUDNESS = 0.2
PEAK = 0.9

# Each wave is a sum of partials: (multiple of the pitch, strength, how much faster than the voice it dies away).
WAVES = {
    "sine": [(1, 1, 0)],
    "triangle": [(1, 1, 0), (3, -0.11, 0), (5, 0.04, 0)],
    "square": [(1, 1, 0), (3, 0.33, 0), (5, 0.18, 0), (7, 0.09, 0)],
    "saw": [(n, 0.8 / n, 0) for n in range(1, 9)],
    "pluck": [(n, 1 / n, 3 * (n - 1)) for n in range(1, 6)],
    "marimba": [(1, 1, 0), (4, 0.35, 12), (9.2, 0.08, 30)],
    "bell": [(1, 1, 0), (2, 0.35, 2), (3.01, 0.2, 5), (4.2, 0.12, 9)],
    "wood": [(1, 1, 0), (2.57, 0.55, 6), (4.64, 0.3, 14)],
    "metal": [(1, 1, 0), (1.59, 0.7, 1), (2.76, 0.6, 2), (4.07, 0.35, 4), (5.4, 0.25, 6)],
}
DEFAULTS = {"wave": "sine", "pitch": 440, "notes": None, "repeat": 1, "step": 0.08, "at": 0, "length": 0.2,
            "attack": 0.004, "decay": 5, "gain": 1, "vibrato": [0, 0], "tremolo": [0, 0], "width": 1}


def jobs(source):
    for file in sorted(source.rglob("*.sounds")):
        folder = file.relative_to(source).with_suffix("")
        yield Job(str(folder), [file], lambda output, file=file, folder=folder: bake(file, output / folder))


def hertz(pitch):
    """A number, or a note such as F#5."""
    if note := re.fullmatch(r"([A-G])([#b]?)(\d)", str(pitch)):
        semitones = "C D EF G A B".index(note[1]) + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3]) - 57
        return 440 * 2 ** (semitones / 12)
    return float(pitch)


def glide(points, fraction):
    position = fraction * (len(points) - 1)
    start, end = points[int(position)], points[min(int(position) + 1, len(points) - 1)]
    return start * (end / start) ** (position % 1)


def tone(wave, frequencies):
    phase = 0
    for fraction, frequency in frequencies:
        phase += 2 * math.pi * frequency / RATE
        yield sum(strength * math.exp(-fade * fraction) * math.sin(phase * multiple)
                  for multiple, strength, fade in WAVES[wave] if frequency * multiple < RATE / 2.2)


def noise(width, frequencies, dice):
    """A band of noise around the pitch, through a state-variable filter."""
    low = band = 0
    for _, frequency in frequencies:
        rate = 2 * math.sin(math.pi * min(frequency, RATE / 7) / RATE)
        low += rate * band
        band += rate * (dice.uniform(-1, 1) - low - width * band)
        yield band * math.sqrt(width / rate)


def play(voice, pitch, dice):
    count = int(voice["length"] * RATE)
    points = [hertz(point) for point in (pitch if isinstance(pitch, list) else [pitch])]

    def wobble(name, i):
        speed, depth = voice[name]
        return 1 + depth * math.sin(2 * math.pi * speed * i / RATE)

    frequencies = ((i / count, glide(points, i / count) * wobble("vibrato", i)) for i in range(count))
    source = noise(voice["width"], frequencies, dice) if voice["wave"] == "noise" else tone(voice["wave"], frequencies)
    for i, sample in enumerate(source):
        edges = min(1, i / (voice["attack"] * RATE + 1), (count - i) / (0.15 * count))
        yield sample * edges * math.exp(-voice["decay"] * i / count) * wobble("tremolo", i) * voice["gain"]


def mix(name, voices):
    dice = random.Random(name)
    samples = []
    for given in voices:
        if unknown := given.keys() - DEFAULTS.keys():
            raise ValueError(f"a voice has no '{unknown.pop()}'")
        voice = DEFAULTS | given
        pitches = (voice["notes"].split() if voice["notes"] else [voice["pitch"]]) * voice["repeat"]
        for index, pitch in enumerate(pitches):
            start = int((voice["at"] + index * voice["step"]) * RATE)
            samples += [0] * (start + int(voice["length"] * RATE) - len(samples))
            for i, sample in enumerate(play(voice, pitch, dice), start):
                samples[i] += sample
    return samples


def level(samples):
    """Matches the loudest twentieth of a second, as far as the peak allows."""
    window = RATE // 20
    energy = max(sum(s * s for s in samples[i:i + window]) for i in range(0, len(samples), window // 2))
    gain = min(LOUDNESS / math.sqrt(energy / window), PEAK / max(map(abs, samples)))
    return array.array("f", (sample * gain for sample in samples))


def bake(file, output):
    output.mkdir(parents=True)
    for name, voices in yaml.safe_load(file.read_text()).items():
        try:
            samples = level(mix(name, voices))
        except (KeyError, TypeError, ValueError) as mistake:
            raise BakeError(f"{file}: {name}: {mistake}") from mistake
        subprocess.run(["sox", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-C", "5", output / f"{name}.ogg"],
                       input=samples.tobytes(), check=True)
