"""Tunes: NAME.abc becomes one NAME/TITLE.ogg for each tune (X:) in it.

The tunes of a file are stems that sound together: they share what stands above the first X: and are made equally
louder or quieter. "% loop BEATS" cuts them to that length, with what rings on folded back over the start.
"""
import re
import subprocess
import tempfile
from pathlib import Path

from bakers import BakeError, Job

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
PEAK = 0.7


def jobs(source):
    for file in sorted(source.rglob("*.abc")):
        folder = file.relative_to(source).with_suffix("")
        yield Job(str(folder), [file], lambda output, file=file, folder=folder: bake(file, output / folder))


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode:
        raise BakeError(f"{command[0]} failed: {result.stdout}{result.stderr}")
    return result.stdout + result.stderr


def render(file, header, tune, wave):
    """The header's fields go in after the tune's title, where the notation wants them."""
    number, title, body = tune.split("\n", 2)
    score, midi = wave.with_suffix(".abc"), wave.with_suffix(".mid")
    score.write_text("\n".join([number, title, *filter(None, header.splitlines()), body]))
    if complaints := re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi), flags=re.M):
        raise BakeError(f"{file}: {title}: {complaints[0]}")
    run("fluidsynth", "-ni", "-g", 0.5, "-r", RATE, "-O", "float", "-F", wave, SOUND_FONT, midi)


def fold(wave, samples):
    tail, whole = wave.with_suffix(".tail.wav"), wave.with_suffix(".whole.wav")
    run("sox", wave, whole, "pad", 0, f"{samples}s")
    run("sox", whole, tail, "trim", f"{samples}s")
    run("sox", "-m", "-v", 1, whole, "-v", 1, tail, wave, "trim", 0, f"{samples}s")


def centre(wave):
    """Takes away the offset that some of the sound font's voices leave, which would only waste headroom."""
    mean = float(re.search(r"Mean +amplitude: +(\S+)", run("sox", wave, "-n", "stat"))[1])
    centred = wave.with_suffix(".centred.wav")
    run("sox", wave, centred, "dcshift", -mean)
    centred.replace(wave)


def peak_of_mix(waves):
    inputs = [word for wave in waves for word in ("-v", 1, wave)]
    report = run("sox", *(["-m"] if len(waves) > 1 else []), *inputs, "-n", "stat")
    return max(abs(float(value)) for value in re.findall(r"M(?:ax|in)imum amplitude: +(\S+)", report))


def bake(file, output):
    header, *tunes = re.split(r"^(?=X:)", file.read_text(), flags=re.M)
    loop = re.search(r"^% loop (\d+)", header, flags=re.M)
    tempo = int(re.search(r"^Q:1/4=(\d+)", header, flags=re.M)[1])
    output.mkdir(parents=True)
    with tempfile.TemporaryDirectory() as scratch:
        waves = [Path(scratch) / (re.search(r"^T:(\w+)", tune, flags=re.M)[1] + ".wav") for tune in tunes]
        for tune, wave in zip(tunes, waves):
            render(file, header, tune, wave)
            if loop:
                fold(wave, round(int(loop[1]) * 60 / tempo * RATE))
            centre(wave)
        gain = PEAK / peak_of_mix(waves)
        drop_silent_end = [] if loop else ["reverse", "silence", 1, 0.01, "0.2%", "reverse"]
        for wave in waves:
            run("sox", wave, "-C", 4, output / f"{wave.stem}.ogg", "vol", gain, *drop_silent_end)
