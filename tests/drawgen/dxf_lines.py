#!/usr/bin/python3
"""Reads the straight lines of a DXF drawing of the drawing generator through an outside reader
(ezdxf), as a site reads where the bars stand: one LINE entity a line, "layer x1 y1 x2 y2" in
drawing units, in the order of the file. Usage: dxf_lines.py drawing.dxf"""

import sys

import ezdxf


def main(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        if entity.dxftype() != "LINE":
            continue
        start, end = entity.dxf.start, entity.dxf.end
        print("%s %.6f %.6f %.6f %.6f" % (entity.dxf.layer, start.x, start.y, end.x, end.y))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
