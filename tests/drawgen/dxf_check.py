#!/usr/bin/python3
"""Reads DXF drawings of the drawing generator with an outside reader (ezdxf) and checks that a
CAD program can use them: the file reads and audits without errors or repairs, every layer, text style and
dimension style used is declared, every DIMENSION has its "*D" block, no number is NaN or
infinite, every line ends with CR LF and the file ends with EOF. Prints each fault; exits 1 when
there is any. Usage: dxf_check.py drawing.dxf [...]"""

import math
import re
import sys

import ezdxf

# Group codes whose values are numbers.
NUMERIC = [(10, 59), (60, 79), (90, 99), (110, 149), (170, 179), (210, 239), (270, 289), (1010, 1071)]


def is_numeric_code(code):
    return any(low <= code <= high for low, high in NUMERIC)


def check_raw(path, faults):
    data = open(path, "rb").read()
    if not data.endswith(b"EOF\r\n"):
        faults.append("the file does not end with EOF and CR LF")
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if not line.endswith(b"\r"):
            faults.append("line %d does not end with CR LF" % number)
            break
    lines = [line.rstrip(b"\r") for line in lines]
    if len(lines) % 2:
        faults.append("the file has an odd number of lines")
    for i in range(0, len(lines) - 1, 2):
        try:
            code = int(lines[i])
        except ValueError:
            faults.append("line %d is not a group code: %r" % (i + 1, lines[i]))
            return
        value = lines[i + 1].decode("latin-1").strip()
        if is_numeric_code(code):
            try:
                number = float(value)
            except ValueError:
                faults.append("line %d: group %d holds %r, not a number" % (i + 2, code, value))
                continue
            if not math.isfinite(number):
                faults.append("line %d: group %d holds %r" % (i + 2, code, value))
        elif re.fullmatch(r"[-+]?(nan|inf|infinity)", value.lower()):
            faults.append("line %d: group %d holds %r" % (i + 2, code, value))


def check_document(path, faults):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # noqa: BLE001 - any reader failure is a fault of the drawing
        faults.append("ezdxf cannot read the file: %s" % error)
        return
    layers = {layer.dxf.name.lower() for layer in doc.layers}
    styles = {style.dxf.name.lower() for style in doc.styles}
    dimstyles = {style.dxf.name.lower() for style in doc.dimstyles}
    dimension_blocks = [block.name for block in doc.blocks if block.name.upper().startswith("*D")]
    dimensions = 0

    def entities():
        yield from doc.modelspace()
        for block in doc.blocks:
            if not block.name.lower().startswith("*model_space") and not block.name.lower().startswith("*paper_space"):
                yield from block

    for entity in entities():
        kind = entity.dxftype()
        layer = entity.dxf.get("layer", "0")
        if layer.lower() not in layers:
            faults.append("%s on layer %r, which is not declared" % (kind, layer))
        if kind == "TEXT":
            style = entity.dxf.get("style", "STANDARD")
            if style.lower() not in styles:
                faults.append("TEXT in style %r, which is not declared" % style)
        if kind == "DIMENSION":
            dimensions += 1 if entity in doc.modelspace() else 0
            dimstyle = entity.dxf.get("dimstyle", "STANDARD")
            if dimstyle.lower() not in dimstyles:
                faults.append("DIMENSION with style %r, which is not declared" % dimstyle)
            block = entity.dxf.get("geometry", "")
            if block not in doc.blocks:
                faults.append("DIMENSION names the block %r, which is missing" % block)
    if dimensions != len(dimension_blocks):
        faults.append("%d DIMENSION entities but %d *D blocks" % (dimensions, len(dimension_blocks)))

    # The audit last: it repairs what it finds, and a drawing that needs a repair is at fault too.
    auditor = doc.audit()
    for error in auditor.errors:
        faults.append("audit error: %s" % error.message)
    for fix in auditor.fixes:
        faults.append("audit repair: %s" % fix.message)


def main(paths):
    failed = False
    for path in paths:
        faults = []
        check_raw(path, faults)
        check_document(path, faults)
        for fault in faults:
            print("%s: %s" % (path, fault))
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
