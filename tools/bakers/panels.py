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
# A selected panel grows and lies on a mat, and so reaches a little way into its neighbours. Their numbers keep clear
# of that by standing this far inside their own outline, on either page.
NUMBER_CLEARANCE = 16
# The size of a number's caption, and of a large panel's.
NUMBER_SIZE, LARGE_NUMBER_SIZE = (112, 58), (170, 86)
ICON_SIZE = 84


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

    def shapes(self):
        """The outline in the panel's own frame, as it is and as it is on a mirrored page."""
        points = self.points()
        return [points, [[self.width - x, y] for x, y in points]]


def depth(outline, point):
    """How far the point lies inside the outline; negative outside."""
    x, y = point
    crossings, nearest = 0, float("inf")
    for (x1, y1), (x2, y2) in zip(outline, outline[1:] + outline[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            crossings += 1
        length = max((x2 - x1) ** 2 + (y2 - y1) ** 2, 1e-9)
        t = min(max(((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / length, 0), 1)
        nearest = min(nearest, ((x - x1 - t * (x2 - x1)) ** 2 + (y - y1 - t * (y2 - y1)) ** 2) ** 0.5)
    return nearest if crossings % 2 else -nearest


def clear_of_edges(panel, corner, size, moves, clearance):
    """The first place, from `corner` along `moves`, where a box of `size` lies that far inside both shapes."""
    for dx, dy in moves:
        x, y = corner[0] + dx, corner[1] + dy
        corners = [(x, y), (x + size[0], y), (x, y + size[1]), (x + size[0], y + size[1])]
        if all(depth(shape, point) >= clearance for shape in panel.shapes() for point in corners):
            return x, y
    return corner


def number_place(panel, inset, large):
    moves = sorted(((dx, dy) for dx in range(0, 121, 2) for dy in range(0, 61, 2)), key=lambda move: (sum(move), move))
    return clear_of_edges(panel, (inset, inset - 6), LARGE_NUMBER_SIZE if large else NUMBER_SIZE, moves,
                          NUMBER_CLEARANCE)


def icon_left(panel, inset):
    """The icon sits over the top corner, but not out into the gap beside it."""
    corner = panel.width - inset - 64
    right_edge = [ICON_SIZE // 2, ICON_SIZE + inset - 24]
    for x in range(corner, panel.width // 2, -2):
        if all(depth(shape, (x + ICON_SIZE, y)) >= 4 for shape in panel.shapes() for y in right_edge):
            return x
    return corner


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
    number_x, number_y = number_place(panel, inset, large)
    attributes = {
        "name": f"Panel{index + 1}", "class": "journal-panel--large" if large else "",
        "page-layout": layout, "panel-index": index, "navigation-index-l": index, "navigation-index-r": index,
        "label-position": f"{number_x} {number_y}", "key-position": f"{inset - 20} {inset - 24}",
        "object-image-position": 0, "object-image-scale": 0.88,
        "icon-position-left": icon_left(panel, inset), "icon-position-top": inset - 24, "icon-rotation": 10,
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
