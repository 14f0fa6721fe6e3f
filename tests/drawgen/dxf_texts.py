#!/usr/bin/python3
"""Reads the texts of a DXF drawing of the drawing generator as a CAD program shows them, through
an outside reader (ezdxf): the \\U+XXXX escapes and the %%-codes decoded. Prints one text a line
(UTF-8), the TEXT entities first, then the texts of the DIMENSION entities, each line starting
"TEXT " or "DIMENSION ". With --readable it prints instead every text that would not read with a
stock font: a letter the file holds as a raw byte beyond ASCII, a character outside ASCII, the
Vietnamese letters and the diameter sign, or a letter code of the shape fonts left in it; exits 1
when there is any.
Usage: dxf_texts.py [--readable] drawing.dxf"""

import re
import sys
import unicodedata

import ezdxf
from ezdxf.tools.text import plain_text

# What a letter code of the shape fonts looks like: "/" and a code after a letter, or "/g" before
# a number ("2/g18", "Tro/jng", "/d/]/[/fng").
SHAPE_CODE = re.compile(r"[A-Za-z]/[sfrxjmSFRXJM]|/[\]\[{}]|/[dD][A-Za-z/]|/g\d")


def readable_character(ch):
    if " " <= ch <= "~":
        return True
    if ch == "\u00d8":  # the diameter sign as a CAD program shows %%c
        return True
    # The Vietnamese letters: Latin letters with their marks, and đ, ơ, ư.
    name = unicodedata.name(ch, "")
    return name.startswith("LATIN ") and unicodedata.category(ch) in ("Lu", "Ll")


def texts(path):
    doc = ezdxf.readfile(path)
    found = []
    for entity in doc.modelspace():
        kind = entity.dxftype()
        if kind == "TEXT":
            raw = entity.dxf.text
        elif kind == "DIMENSION":
            raw = entity.dxf.get("text", "")
        else:
            continue
        found.append((kind, raw, plain_text(ezdxf.decode_dxf_unicode(raw))))
    found.sort(key=lambda t: t[0] != "TEXT")
    return found


def main(args):
    readable = "--readable" in args
    paths = [a for a in args if not a.startswith("--")]
    faults = 0
    for path in paths:
        raw_bytes = open(path, "rb").read()
        if any(b > 127 for b in raw_bytes):
            print("%s: the file holds bytes beyond ASCII" % path)
            faults += 1
        for kind, raw, text in texts(path):
            if not readable:
                sys.stdout.write("%s %s\n" % (kind, text))
                continue
            bad = [ch for ch in text if not readable_character(ch)]
            if bad or SHAPE_CODE.search(raw) or "\ufffd" in text:
                print("%s: %s %r reads as %r" % (path, kind, raw, text))
                faults += 1
    return 1 if readable and faults else 0


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    sys.exit(main(sys.argv[1:]))
