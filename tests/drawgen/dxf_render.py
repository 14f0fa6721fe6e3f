#!/usr/bin/python3
"""Renders a DXF drawing of the drawing generator to a PNG picture with ezdxf's drawing add-on and
matplotlib, for a look at a sheet as a CAD program shows it (the \\U+XXXX escapes decoded).
Optionally only a window of the drawing, in drawing units.
Usage: dxf_render.py drawing.dxf picture.png [xmin ymin xmax ymax]"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from ezdxf import recover  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402


def main(args):
    # The recovering reader decodes the \\U+XXXX escapes of texts as CAD programs do.
    doc, _ = recover.readfile(args[0])
    figure = plt.figure(figsize=(24, 16), dpi=150)
    axes = figure.add_axes([0, 0, 1, 1])
    Frontend(RenderContext(doc), MatplotlibBackend(axes)).draw_layout(doc.modelspace(), finalize=True)
    if len(args) == 6:
        xmin, ymin, xmax, ymax = (float(v) for v in args[2:6])
        axes.set_xlim(xmin, xmax)
        axes.set_ylim(ymin, ymax)
    figure.savefig(args[1], facecolor="black")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
