"""Bakes SVG drawings into PNG pictures; docs/rendering.md describes how they are written.

A folder NAME.sheet becomes the atlas NAME.png, and any other NAME.svg a picture of its own. Beside each goes
NAME.png.sprites, the table of its sprites.
"""
import base64
import json
import math
import re
import subprocess
import xml.etree.ElementTree as xml
from dataclasses import dataclass
from functools import partial

import yaml

from bakers import BakeError, Job

GAP = 8  # Keeps neighbours apart in the smaller mipmaps.
LARGEST_SHEET = 4096
HOUSE_STYLE = """
<style>
  svg { stroke-linejoin: round; stroke-linecap: round; font-family: "Comic Neue"; font-weight: bold }
  .ink { stroke: ink; stroke-width: 5 }
  .rough { filter: url(#rough) }
</style>
<filter id="rough" filterUnits="userSpaceOnUse" x="0" y="0" width="100%" height="100%"
        color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.03" numOctaves="1" seed="7"/>
  <feDisplacementMap in="SourceGraphic" scale="5" xChannelSelector="R" yChannelSelector="G"/>
  <feGaussianBlur stdDeviation="0.5"/>
</filter>"""


@dataclass
class Drawing:
    names: list[str]
    width: int
    height: int
    slice: list[float]
    svg: str
    x: int = 0
    y: int = 0


def apply_palette(svg, palette):
    colour = re.compile(r"""\b((?:fill|stroke|color)\s*(?:=\s*["']|:\s*))([a-z]+)\b""")
    return colour.sub(lambda match: match[1] + palette.get(match[2], match[2]), svg)


def parse(file):
    try:
        root = xml.parse(file).getroot()
    except xml.ParseError as error:
        raise BakeError(f"{file}:{error.position[0]}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def drawing_of(file, element, name, shared, palette):
    box = element.get("viewBox", "").split()
    try:
        width, height = (math.ceil(float(element.get(side) or box[i])) for i, side in ((2, "width"), (3, "height")))
    except (IndexError, ValueError) as error:
        raise BakeError(f"{file}:1: {name} needs a viewBox, or a width and a height") from error
    margins = [float(number) for number in element.get("data-slice", "0").split()]
    picture = xml.Element("svg", {**element.attrib, "xmlns": "http://www.w3.org/2000/svg"})
    picture.attrib.update(width=str(width), height=str(height))
    picture.extend([*xml.fromstring(f"<g>{HOUSE_STYLE}</g>"), *shared, *element])
    svg = apply_palette(xml.tostring(picture, encoding="unicode"), palette)
    return Drawing([name, *element.get("data-also", "").split()], width, height, (margins * 4)[:4], svg)


def drawings_in(file, palette):
    """A file is one sprite, unless its root holds svg elements with ids: they are sprites, and share the rest."""
    root = parse(file)
    sprites = [child for child in root if child.tag == "svg" and child.get("id")]
    shared = [child for child in root if child not in sprites]
    if not sprites:
        return [drawing_of(file, root, file.stem, [], palette)]
    return [drawing_of(file, sprite, sprite.get("id"), shared, palette) for sprite in sprites]


def pack(drawings):
    """Lays the drawings out on shelves, tallest first, and gives the size of the whole."""
    area = sum((drawing.width + GAP) * (drawing.height + GAP) for drawing in drawings)
    limit = max(min(math.sqrt(area) * 1.2, LARGEST_SHEET), *(drawing.width for drawing in drawings))
    x = y = next_shelf = 0
    for drawing in sorted(drawings, key=lambda drawing: -drawing.height):
        if x + drawing.width > limit:
            x, y = 0, next_shelf
        drawing.x, drawing.y = x, y
        x += drawing.width + GAP
        next_shelf = max(next_shelf, y + drawing.height + GAP)
    return max(drawing.x + drawing.width for drawing in drawings), next_shelf - GAP


def rasterise(svg, name):
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg.encode(), capture_output=True)
    if result.returncode:
        raise BakeError(f"{name}: {result.stderr.decode().strip()}")
    return result.stdout


def placed(drawing):
    png = base64.b64encode(rasterise(drawing.svg, drawing.names[0])).decode()
    return (f'<image x="{drawing.x}" y="{drawing.y}" width="{drawing.width}" height="{drawing.height}" '
            f'href="data:image/png;base64,{png}"/>')


def bake(files, palette_file, path, results):
    palette = yaml.safe_load(palette_file.read_text())
    drawings = [drawing for file in files for drawing in drawings_in(file, palette)]
    width, height = pack(drawings)
    if max(width, height) > LARGEST_SHEET:
        raise BakeError(f"{path}: the sprites do not fit into {LARGEST_SHEET} pixels square")

    table = {}
    for drawing in drawings:
        for name in drawing.names:
            if name in table:
                raise BakeError(f"{path}: there are two sprites called {name}")
            table[name] = {"rect": [drawing.x, drawing.y, drawing.width, drawing.height], "slice": drawing.slice}

    images = "".join(map(placed, drawings))
    sheet = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{images}</svg>'
    (results / path).parent.mkdir(parents=True, exist_ok=True)
    (results / path).write_bytes(rasterise(sheet, path))
    (results / f"{path}.sprites").write_text(json.dumps(table))


def jobs(source):
    pictures = {}
    for file in sorted(source.rglob("*.svg")):
        owner = file.parent if file.parent.suffix == ".sheet" else file
        pictures.setdefault(owner.relative_to(source).with_suffix(".png"), []).append(file)
    palette = source / "palette.yaml"
    for path, files in pictures.items():
        yield Job(str(path), files, partial(bake, files, palette, path), reads=[palette])
