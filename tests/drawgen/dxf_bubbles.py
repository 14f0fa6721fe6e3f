#!/usr/bin/python3
"""Reads the axis bubbles of a DXF drawing of the drawing generator with an outside reader (ezdxf):
every circle on the axes' line layer ("0" by default) with a text written at its centre. Prints one
bubble a line, "x y label" (drawing units, the label as a CAD program shows it), sorted by y from
the top, then by x. A circle with no text at its centre is printed with the label "-".
Usage: dxf_bubbles.py drawing.dxf [layer]"""

import math
import sys

import ezdxf
from ezdxf.tools.text import plain_text


def bubbles(path, layer):
    doc = ezdxf.readfile(path)
    circles, texts = [], []
    for entity in doc.modelspace():
        kind = entity.dxftype()
        if kind == "CIRCLE" and entity.dxf.layer == layer:
            circles.append((entity.dxf.center[0], entity.dxf.center[1], entity.dxf.radius))
        elif kind == "TEXT":
            halign = entity.dxf.get("halign", 0)
            point = entity.dxf.align_point if halign and entity.dxf.hasattr("align_point") else entity.dxf.insert
            texts.append((point[0], point[1], plain_text(ezdxf.decode_dxf_unicode(entity.dxf.text))))
    found = []
    for x, y, r in circles:
        inside = [t for t in texts if math.hypot(t[0] - x, t[1] - y) < r * 0.25]
        found.append((x, y, inside[0][2] if inside else "-"))
    found.sort(key=lambda b: (-round(b[1], 3), b[0]))
    return found


def main(args):
    layer = args[1] if len(args) > 1 else "0"
    for x, y, label in bubbles(args[0], layer):
        sys.stdout.write("%.3f %.3f %s\n" % (x, y, label))
    return 0


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    sys.exit(main(sys.argv[1:]))
