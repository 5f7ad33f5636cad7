"""Bakes the journal's level pages from the outlines in a .panels file; docs/journal.md describes the results."""
import json
import tempfile
from dataclasses import dataclass
from functools import partial
from pathlib import Path

import yaml

from bakers import Job, sprites

PAGE_WIDTH = 760
BORDER_MARGIN = 12  # Panel.css lets the border reach this far past the panel.


@dataclass
class Panel:
    outline: list[list[int]]

    def __post_init__(self):
        xs, ys = zip(*self.outline)
        self.x, self.y = min(xs), min(ys)
        self.width, self.height = max(xs) - self.x, max(ys) - self.y
        self.centre = (self.x + self.width / 2, self.y + self.height / 2)

    def points(self, margin=0):
        return [[x - self.x + margin, y - self.y + margin] for x, y in self.outline]


def step(panels, index, axis, sign):
    """The move, in list positions, to the nearest panel that way. Sideways it leaves the page when there is none."""
    here = panels[index]
    size = (here.width, here.height)
    other_axis = 1 - axis

    def offset(panel, along):
        return panel.centre[along] - here.centre[along]

    def is_neighbour(panel):
        reach = (size[other_axis] + (panel.width, panel.height)[other_axis]) / 2
        return offset(panel, axis) * sign > size[axis] / 2 and abs(offset(panel, other_axis)) < reach * 0.7

    found = [i for i, panel in enumerate(panels) if is_neighbour(panel)]
    if found:
        return min(found, key=lambda i: (round(abs(offset(panels[i], axis)) / 100), i)) - index
    return 0 if axis == 1 else len(panels) - index if sign > 0 else -index - 1


def panel_tag(layout, panels, index):
    panel = panels[index]
    large = min(panel.width, panel.height) > 500
    pitch, inset = (124, 70) if large else (66, 16)
    attributes = {
        "name": f"Panel{index + 1}", "class": "journal-panel--large" if large else "",
        "page-layout": layout, "panel-index": index, "navigation-index-l": index, "navigation-index-r": index,
        "label-position": f"{inset} {inset - 6}", "key-position": f"{inset - 20} {inset - 24}",
        "object-image-position": 0, "object-image-scale": 0.88,
        "icon-position-left": panel.width - inset - 64, "icon-position-top": inset - 24, "icon-rotation": 10,
        "bonus-position-left": panel.width // 2 - 130, "bonus-position-top": panel.height // 2 - 50,
    }
    for slot, (lift, turn) in enumerate([(0, -8), (8, 5), (0, -4)]):
        attributes[f"sticker{slot + 1}-position"] = f"{inset + slot * pitch} {inset - 22 + lift}"
        attributes[f"sticker{slot + 1}-rotation"] = turn
    for name, axis, sign in ("left", 0, -1), ("right", 0, 1), ("up", 1, -1), ("down", 1, 1):
        attributes[f"navigation-{name}"] = attributes[f"navigation-{name}-flipped"] = step(panels, index, axis, sign)
    return "<Panel " + " ".join(f'{name}="{value}"' for name, value in attributes.items()) + "/>"


def panel_rules(index, panel):
    """A right-hand page is mirrored, so there the panel stands at the mirror image of its place and looks the same."""
    return (f"#Panel{index + 1} {{ left: {panel.x}px; top: {panel.y}px; width: {panel.width}px; height: {panel.height}px; }}\n"
            f"#Panel{index + 1}.journal-panel--flipped {{ left: {PAGE_WIDTH - panel.x - panel.width}px; }}\n")


def border(index, panel):
    points = " ".join(f"{x},{y}" for x, y in panel.points(BORDER_MARGIN))
    return (f'<svg id="Panel{index + 1}" viewBox="0 0 {panel.width + 2 * BORDER_MARGIN} {panel.height + 2 * BORDER_MARGIN}">'
            f'<polygon class="rough" points="{points}" fill="none" stroke="ink" stroke-width="8"/></svg>')


def write(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def bake_layout(layout, panels, folder, palette, results):
    page = f"{folder}/pages/Page_{layout}"
    tags = "\n".join(panel_tag(layout, panels, index) for index in range(len(panels)))
    write(results / f"{page}.xml", f'<UI class="journal-page">\n<Style src="{page}.css"/>\n'
                                   f'<Element class="journal-page__doodles" picking-mode="Ignore"/>\n{tags}\n</UI>\n')
    write(results / f"{page}.css", "".join(panel_rules(*entry) for entry in enumerate(panels)))
    for number, panel in enumerate(panels, 1):
        mask = {"type": "VectorImage", "size": [panel.width, panel.height], "outlines": [panel.points()]}
        write(results / folder / f"masks/SVG_{layout}_Panel{number}.yaml", json.dumps(mask))
    with tempfile.TemporaryDirectory() as scratch:
        drawing = Path(scratch) / "borders.svg"
        drawing.write_text(f"<svg>{''.join(border(*entry) for entry in enumerate(panels))}</svg>")
        sprites.bake([drawing], palette, folder / f"panels/SP_Layout_{layout}.png", results)


def bake(file, folder, palette, results):
    for layout, outlines in yaml.safe_load(file.read_text()).items():
        bake_layout(layout, [Panel(outline) for outline in outlines], folder, palette, results)


def jobs(source):
    palette = source / "palette.yaml"
    for file in sorted(source.rglob("*.panels")):
        path = file.relative_to(source)
        yield Job(str(path), [file], partial(bake, file, path.parent, palette), reads=[palette, Path(sprites.__file__)])
