"""Writes DXF drawings with an outside writer (ezdxf) for the line reader's tests.

usage: dxf_lines_writer.py VERSION OUTPUT mixed|many N
  mixed: three lines among arcs, circles, texts, polylines and a block reference
  many N: N parallel lines, line k from (k, 0, 0) to (k, 3, 0)
"""
import sys

import ezdxf


def main():
    version, output, kind = sys.argv[1], sys.argv[2], sys.argv[3]
    doc = ezdxf.new(version)
    msp = doc.modelspace()
    if kind == "mixed":
        block = doc.blocks.new(name="FRAME")
        block.add_line((0, 0), (9, 9))  # a block's own lines are not lines of the drawing
        msp.add_line((0, 0, 0), (5, 0, 0))
        msp.add_arc((0, 0), radius=2, start_angle=0, end_angle=90)
        msp.add_circle((1, 1), radius=0.5)
        msp.add_text("TRUC A")
        msp.add_line((5, 0, 0), (5, 4, 2.5))
        if version != "R12":
            msp.add_lwpolyline([(0, 0), (1, 0), (1, 1)])
        msp.add_polyline3d([(0, 0, 0), (2, 0, 0), (2, 2, 1)])
        msp.add_blockref("FRAME", (10, 10))
        msp.add_line((5, 4, 2.5), (0.0, 0.0, 0.0))
    elif kind == "many":
        for k in range(int(sys.argv[4])):
            msp.add_line((k, 0, 0), (k, 3, 0))
    doc.saveas(output)


main()
