#!/usr/bin/python3
"""Reads the cross-sections of a column drawing with an outside reader (ezdxf): every bar dot (a
POLYLINE of two half circles on the steel layer) is given to the smallest outline rectangle (LINEs
on layer 0) that holds it, and the dots along each of the outline's four faces are counted and
measured. Prints one line per section that holds bars, sections in the order of their outlines'
top edges, highest first:

  SECTION <across mm> <down mm> top <n> <pitch>... bottom <n> <pitch>... left <n> <pitch>... right <n> <pitch>...

the pitches being the distances between neighbouring bars' centres along the face, in mm (the
section scale, 20 by default, turns drawing units into mm). A bar counts on a face when its centre
lies on the row nearest that face. With --turns, a section whose note of a turned column ("Xoay <n>
...") stands under it (within its width, no other outline between) is followed by "TURN <n>". With
--sizes, each section is followed by the diameters of its dots (mm) along each face in order:

  SIZES top <d>... bottom <d>... left <d>... right <d>...

Usage: dxf_column_sections.py [--turns] [--sizes] drawing.dxf [section scale]"""

import sys

import ezdxf

ROW = 0.3  # drawing units: dots this close to a face's row stand on it


def rectangles(msp):
    horizontal, vertical = [], []
    for line in msp.query("LINE"):
        if line.dxf.layer != "0":
            continue
        (x1, y1, _), (x2, y2, _) = line.dxf.start, line.dxf.end
        if abs(y1 - y2) < 1e-6 and abs(x1 - x2) > 1e-6:
            horizontal.append((min(x1, x2), max(x1, x2), y1))
        elif abs(x1 - x2) < 1e-6 and abs(y1 - y2) > 1e-6:
            vertical.append((x1, min(y1, y2), max(y1, y2)))

    def has_vertical(x, low, high):
        return any(abs(vx - x) < 1e-6 and abs(vl - low) < 1e-6 and abs(vh - high) < 1e-6 for vx, vl, vh in vertical)

    found = []
    for left, right, top in horizontal:
        for l2, r2, bottom in horizontal:
            if bottom >= top - 1e-6 or abs(l2 - left) > 1e-6 or abs(r2 - right) > 1e-6:
                continue
            if has_vertical(left, bottom, top) and has_vertical(right, bottom, top):
                found.append((left, bottom, right, top))
    return found


def dots(msp):
    """The dots' centres and diameters: a dot of width w between vertices w apart is a disc 2w across."""
    centres = []
    for polyline in msp.query("POLYLINE"):
        if polyline.dxf.layer.lower() != "thep":
            continue
        points = [v.dxf.location for v in polyline.vertices]
        if len(points) != 2:
            continue
        width = abs(points[1][0] - points[0][0])
        centres.append(((points[0][0] + points[1][0]) / 2, (points[0][1] + points[1][1]) / 2, 2 * width))
    return centres


def turn_notes(msp):
    notes = []
    for text in msp.query("TEXT"):
        words = text.dxf.text.split()
        if len(words) < 2 or words[0] != "Xoay":
            continue
        at = text.dxf.align_point if text.dxf.hasattr("align_point") and text.dxf.halign else text.dxf.insert
        notes.append((at[0], at[1], words[1]))
    return notes


def pitches(values, scale):
    values = sorted(values)
    return [round((b - a) * scale, 1) for a, b in zip(values, values[1:])]


def main(args):
    if not args:
        print(__doc__)
        return 2
    turns = "--turns" in args
    sizes = "--sizes" in args
    args = [a for a in args if a not in ("--turns", "--sizes")]
    scale = float(args[1]) if len(args) > 1 else 20.0
    msp = ezdxf.readfile(args[0]).modelspace()
    boxes = rectangles(msp)
    under = {}
    for x, y, degrees in turn_notes(msp) if turns else []:
        above = [b for b in boxes if b[0] <= x <= b[2] and b[1] > y]
        if above:
            under.setdefault(min(above, key=lambda b: b[1] - y), []).append(degrees)
    held = {}
    for x, y, d in dots(msp):
        inside = [b for b in boxes if b[0] < x < b[2] and b[1] < y < b[3]]
        if not inside:
            continue
        box = min(inside, key=lambda b: (b[2] - b[0]) * (b[3] - b[1]))
        held.setdefault(box, []).append((x, y, d))
    for box in sorted(held, key=lambda b: -b[3]):
        bars = held[box]
        xs = [x for x, _, _ in bars]
        ys = [y for _, y, _ in bars]
        along = {
            "top": [(x, d) for x, y, d in bars if abs(y - max(ys)) < ROW],
            "bottom": [(x, d) for x, y, d in bars if abs(y - min(ys)) < ROW],
            "left": [(y, d) for x, y, d in bars if abs(x - min(xs)) < ROW],
            "right": [(y, d) for x, y, d in bars if abs(x - max(xs)) < ROW],
        }
        faces = {name: [v for v, _ in values] for name, values in along.items()}
        line = "SECTION %.0f %.0f" % ((box[2] - box[0]) * scale, (box[3] - box[1]) * scale)
        for name in ("top", "bottom", "left", "right"):
            # A bar written twice (a corner of two rows) counts once.
            unique = sorted({round(v, 3) for v in faces[name]})
            line += " %s %d %s" % (name, len(unique), " ".join("%g" % p for p in pitches(unique, scale)))
        print(line)
        if sizes:
            line = "SIZES"
            for name in ("top", "bottom", "left", "right"):
                # A bar written twice (a corner of two rows) counts once.
                unique = sorted({(round(v, 3), round(d * scale, 1)) for v, d in along[name]})
                line += " %s %s" % (name, " ".join("%g" % d for _, d in unique))
            print(line)
        for degrees in under.get(box, []):
            print("TURN " + degrees)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
