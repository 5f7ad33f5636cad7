"""Copies the fonts of the Debian packages into the content, so that the game reads nothing outside it."""
import shutil
from pathlib import Path

from . import BakeError, Job

INSTALLED = Path("/usr/share/fonts")
FONTS = {"ComicNeue-Bold.otf": "fonts-comic-neue", "YuseiMagic-Regular.ttf": "fonts-yusei-magic"}


def copy(font, results):
    (results / "fonts").mkdir()
    shutil.copy(font, results / "fonts")


def jobs(_source):
    for name, package in FONTS.items():
        font = next(INSTALLED.rglob(name), None)
        if not font:
            raise BakeError(f"{name} is missing: install {package}")
        yield Job(f"fonts/{name}", [], lambda results, font=font: copy(font, results), reads=[font])
