#!/usr/bin/python3
"""Reads where a drawing of the drawing generator places its bars, with an outside reader (ezdxf):
every bar dot of the sections (a POLYLINE of two half circles on the bars' layer) as
"DOT x y diameter" (drawing units, the diameter the dot's width), every straight bar line of the
elevations (a horizontal LINE on the bars' layer) as "BAR x1 x2 y", every horizontal outline
line (layer "0") as "EDGE x1 x2 y", x1 < x2, and every upright LINE on the bars' layer (a
stirrup's side in a section, a stirrup in an elevation) as "UPRIGHT y1 y2 x", y1 < y2.
Usage: dxf_bar_places.py drawing.dxf [bars layer]"""

import sys

import ezdxf


def main(path, bars_layer):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        kind = entity.dxftype()
        layer = entity.dxf.get("layer", "0")
        if kind == "POLYLINE" and layer == bars_layer:
            points = [vertex.dxf.location for vertex in entity.vertices]
            if len(points) != 2:
                continue
            width = entity.dxf.get("default_start_width", 0.0)
            x = (points[0][0] + points[1][0]) / 2
            y = (points[0][1] + points[1][1]) / 2
            # The two half circles run through the points half a width either side of the centre:
            # the dot's outer diameter is their distance and the width.
            print("DOT %.6f %.6f %.6f" % (x, y, abs(points[1][0] - points[0][0]) + width))
        elif kind == "LINE" and layer in (bars_layer, "0"):
            start, end = entity.dxf.start, entity.dxf.end
            if layer == bars_layer and abs(start[0] - end[0]) < 1e-6 and abs(start[1] - end[1]) > 1e-6:
                print("UPRIGHT %.6f %.6f %.6f" % (min(start[1], end[1]), max(start[1], end[1]), start[0]))
                continue
            if abs(start[1] - end[1]) > 1e-6 or abs(start[0] - end[0]) < 1e-6:
                continue
            print("%s %.6f %.6f %.6f" % ("BAR" if layer == bars_layer else "EDGE", min(start[0], end[0]),
                                         max(start[0], end[0]), start[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "thep"))
