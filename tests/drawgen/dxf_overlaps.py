#!/usr/bin/python3
"""Reads DXF drawings of the drawing generator with an outside reader (ezdxf) and finds what a reader
of the sheet would see written over something else: two texts whose boxes overlap, a text over a
circle it does not stand in, two circles that overlap (circles on one centre, a round section's
outline and its stirrup, do not count), and a dimension line through a title.

A text's box is its width (characters x height x width factor x CHAR_WIDTH) by its height, centred
on its alignment point and turned by its rotation; the texts of the dimension blocks count as
they are drawn. A mark number centred in its circle belongs to it. Boxes that only touch, or
overlap by less than SLACK drawing units, do not count.

Prints each overlap; exits 1 when there is any. Usage: dxf_overlaps.py drawing.dxf [...]"""

import math
import sys

import ezdxf

# The advance of one character of the drawing fonts as a share of the text height, at width factor 1.
CHAR_WIDTH = 0.9
# Overlaps smaller than this (drawing units) are not seen on paper.
SLACK = 0.05
# Layers whose texts are titles (a dimension line must not cross them).
TITLE_LAYERS = {"gchan"}


# Codes of the shape fonts' letter coding: "/" and a tone or circumflex letter marks the vowel
# before it; "/" and one of these adds one letter.
ADDING_CODES = set("][}{dDg")


def plain(text):
    """The characters a text shows: control codes of the drawing fonts count as one or none."""
    out = text.replace("%%u", "").replace("%%U", "").replace("%%c", "o").replace("%%C", "o")
    out = out.replace("%%d", "o").replace("%%p", "+")
    while "\\U+" in out:
        i = out.index("\\U+")
        out = out[:i] + "x" + out[i + 7:]
    shown = []
    i = 0
    while i < len(out):
        if out[i] == "/" and i + 1 < len(out) and out[i + 1].isalpha() or (
                out[i] == "/" and i + 1 < len(out) and out[i + 1] in ADDING_CODES):
            if out[i + 1] in ADDING_CODES:
                shown.append("x")
            i += 2
            continue
        shown.append(out[i])
        i += 1
    return "".join(shown)


class Box:
    """An oriented rectangle: centre, half sizes along its own axes and its direction."""

    def __init__(self, cx, cy, half_w, half_h, angle_deg, what):
        self.cx, self.cy = cx, cy
        self.hw, self.hh = half_w, half_h
        a = math.radians(angle_deg)
        self.ux, self.uy = math.cos(a), math.sin(a)
        self.vx, self.vy = -math.sin(a), math.cos(a)
        self.what = what

    def corners(self):
        out = []
        for su, sv in ((1, 1), (1, -1), (-1, -1), (-1, 1)):
            out.append((self.cx + su * self.hw * self.ux + sv * self.hh * self.vx,
                        self.cy + su * self.hw * self.uy + sv * self.hh * self.vy))
        return out

    def axes(self):
        return [(self.ux, self.uy), (self.vx, self.vy)]


def depth_of_overlap(a, b):
    """The smallest overlap of the two boxes' projections over the separating axes (0 when apart)."""
    least = float("inf")
    for ax, ay in a.axes() + b.axes():
        pa = [x * ax + y * ay for x, y in a.corners()]
        pb = [x * ax + y * ay for x, y in b.corners()]
        overlap = min(max(pa), max(pb)) - max(min(pa), min(pb))
        if overlap <= 0:
            return 0.0
        least = min(least, overlap)
    return least


def text_box(entity, what):
    h = entity.dxf.get("height", 1.0)
    factor = entity.dxf.get("width", 1.0) or 1.0
    shown = plain(entity.dxf.text)
    width = len(shown) * h * factor * CHAR_WIDTH
    halign = entity.dxf.get("halign", 0)
    point = entity.dxf.align_point if halign and entity.dxf.hasattr("align_point") else entity.dxf.insert
    angle = entity.dxf.get("rotation", 0.0)
    # Aligned on its middle (as the generator writes every text): the box is centred on the point.
    return Box(point[0], point[1], width / 2, h / 2, angle, what), (point[0], point[1])


def collect(doc):
    texts, circles, dim_lines = [], [], []
    for entity in doc.modelspace():
        kind = entity.dxftype()
        if kind == "TEXT":
            box, centre = text_box(entity, "TEXT %r on %s" % (entity.dxf.text, entity.dxf.layer))
            texts.append((box, centre, entity.dxf.layer.lower()))
        elif kind == "CIRCLE":
            c = entity.dxf.center
            circles.append((c[0], c[1], entity.dxf.radius))
    for block in doc.blocks:
        if not block.name.upper().startswith("*D"):
            continue
        for entity in block:
            if entity.dxftype() == "TEXT":
                box, centre = text_box(entity, "dimension text %r" % entity.dxf.text)
                texts.append((box, centre, entity.dxf.layer.lower()))
        lines = [e for e in block if e.dxftype() == "LINE"]
        if len(lines) >= 7:
            line = lines[6]  # the dimension line itself, after four extension lines and two ticks
            dim_lines.append((line.dxf.start, line.dxf.end, block.name))
    return texts, circles, dim_lines


def circle_box(x, y, r):
    return Box(x, y, r, r, 0.0, "circle at (%.1f, %.1f)" % (x, y))


def inside_circle(centre, circle):
    x, y, r = circle
    return math.hypot(centre[0] - x, centre[1] - y) < r * 0.5


def segment_hits_box(p, q, box):
    """True when the segment p-q passes through the box by more than SLACK."""
    steps = 64
    for i in range(steps + 1):
        t = i / steps
        x = p[0] + t * (q[0] - p[0])
        y = p[1] + t * (q[1] - p[1])
        dx, dy = x - box.cx, y - box.cy
        u = dx * box.ux + dy * box.uy
        v = dx * box.vx + dy * box.vy
        if abs(u) < box.hw - SLACK and abs(v) < box.hh - SLACK:
            return True
    return False


def overlaps(path):
    doc = ezdxf.readfile(path)
    texts, circles, dim_lines = collect(doc)
    found = []
    for i in range(len(texts)):
        for j in range(i + 1, len(texts)):
            if depth_of_overlap(texts[i][0], texts[j][0]) > SLACK:
                found.append("%s overlaps %s" % (texts[i][0].what, texts[j][0].what))
    for box, centre, _ in texts:
        for circle in circles:
            if inside_circle(centre, circle):
                continue
            if depth_of_overlap(box, circle_box(*circle)) > SLACK:
                found.append("%s overlaps the circle at (%.1f, %.1f)" % (box.what, circle[0], circle[1]))
    for i in range(len(circles)):
        for j in range(i + 1, len(circles)):
            a, b = circles[i], circles[j]
            distance = math.hypot(a[0] - b[0], a[1] - b[1])
            # Circles on one centre are one drawing: a round section's outline and its stirrup.
            if distance <= SLACK:
                continue
            if a[2] + b[2] - distance > SLACK:
                found.append("the circles at (%.1f, %.1f) and (%.1f, %.1f) overlap" % (a[0], a[1], b[0], b[1]))
    for start, end, name in dim_lines:
        for box, _, layer in texts:
            if layer in TITLE_LAYERS and segment_hits_box(start, end, box):
                found.append("the line of dimension %s runs through %s" % (name, box.what))
    return found


def main(paths):
    failed = False
    for path in paths:
        for fault in overlaps(path):
            print("%s: %s" % (path, fault))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
