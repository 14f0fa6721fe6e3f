#!/usr/bin/python3
"""Reads the bars of a beam drawing of the drawing generator in three dimensions at each support, with an
outside reader (ezdxf), and finds bars that stand in each other there.

Along the beam and in depth every bar is read from its elevation: the legs a bar turns into at a support
(upright lines on the bars' layer between the support's faces) and the bars that run on through the
support (level lines on the bars' layer from one side of it to the other). Across the beam each is read
from the cross-sections cut next to the support on either side (the section numbers written over the
elevation where it is cut name them): a bar drawn in both, at one place and depth, runs through the
support; a top bar drawn on the leg's side only stops there, and its leg comes down where it stands.

Found and printed:
- a leg that comes down past a bar that runs through at its place across (their centres closer than
  their half diameters) lower than that bar's upper face: the two stand in each other;
- a bar that ends in the support nearer its far face than the legs of the top bars turned down past it
  there, or closer to a leg's inner face than the clear distance between rows (30 mm for a top bar, 25 mm
  otherwise, never less than the larger bar; of the bars of its row that stop there, the smallest taken).
Exits 1 when any is found. The supports and spans are read from the drawing job the sheet was drawn from
(the beams' lines of a `.dlt`). Usage: dxf_support_bars.py drawing.dxf job.dlt [drawing units a metre]"""

import collections
import math
import re
import sys

import ezdxf

# Lengths within this (mm) are the same; positions across within this are one place.
SAME = 1.0
# A section's dots lie within this box under its title (drawing units), as the sections are laid out.
SECTION_REACH_X = 38.0
SECTION_REACH_Y = (4.5, 75.0)


def numbers(line):
    return [float(t) for t in line.replace(",", " ").split()]


def read_job_beams(path):
    """The beams of a drawing job: name, spans (start and end x, support widths, depth) and bar lines
    (diameter, kind, spans and places, legs bent up, the span whose level a run-on bar keeps, places)."""
    lines = open(path, encoding="latin-1").read().replace("\r", "").split("\n")
    at = 1
    beams_count = int(numbers(lines[at])[0])
    at += 1
    beams = []
    for _ in range(beams_count):
        name = lines[at].strip()
        spans_count = int(numbers(lines[at + 1])[0])
        at += 2
        spans = []
        for _ in range(spans_count):
            n = numbers(lines[at])
            spans.append(dict(x0=n[0], x1=n[2], w0=n[4], w1=n[5], depth=n[8]))
            at += 1
        bars_count = int(lines[at].split()[1])
        bars = []
        for line in lines[at + 1:at + 1 + bars_count]:
            n = numbers(line)
            bars.append(dict(d=n[0], kind=int(n[1]), ss=int(n[4]), sp=n[3], es=int(n[6]), ep=n[5],
                             up0=n[7] if len(n) > 7 else 0.0, up1=n[8] if len(n) > 8 else 0.0,
                             level=int(n[9]) if len(n) > 9 else 0, places=[int(v) for v in n[10:]]))
        at += 1 + bars_count
        stirrups = int(lines[at].split()[1])
        at += 1 + stirrups
        if lines[at].startswith("LOPBV"):
            at += 1
        axes = lines[at].split()
        at += 1 + (int(axes[1]) if len(axes) > 1 else 0)
        beams.append(dict(name=name, spans=spans, bars=bars))
    return beams


def merged_level_lines(lines):
    """Level bar lines at one height joined where they touch: (x1, x2, y)."""
    by_y = collections.defaultdict(list)
    for x1, y1, x2, y2 in lines:
        by_y[round(y1, 4)].append((min(x1, x2), max(x1, x2)))
    out = []
    for y, segments in by_y.items():
        segments.sort()
        current = list(segments[0])
        for a, b in segments[1:]:
            if a <= current[1] + 1e-4:
                current[1] = max(current[1], b)
            else:
                out.append((current[0], current[1], y))
                current = [a, b]
        out.append((current[0], current[1], y))
    return out


def read_sections(dots, outline, titles, scales):
    """Each section by its number: its dots as (across from the left face, depth below the top, diameter), mm."""
    sections = {}
    for number, tx, ty in titles:
        scale = min(scales, key=lambda s: math.hypot(s[1] - tx, s[2] - ty))[0]
        inside = [d for d in dots if abs(d[0] - tx) <= SECTION_REACH_X and ty - SECTION_REACH_Y[1] <= d[1] <= ty - SECTION_REACH_Y[0]]
        if not inside:
            continue
        xs = [d[0] for d in inside]
        ys = [d[1] for d in inside]
        uprights = [l for l in outline if abs(l[0] - l[2]) < 1e-6 and abs(l[0] - tx) <= SECTION_REACH_X and abs(l[1] - l[3]) > 3]
        left = max((l[0] for l in uprights if l[0] < min(xs)), default=None)
        right = min((l[0] for l in uprights if l[0] > max(xs)), default=None)
        levels = [l for l in outline if abs(l[1] - l[3]) < 1e-6 and left is not None and right is not None
                  and min(l[0], l[2]) < right and max(l[0], l[2]) > left]
        top = max((l[1] for l in levels if l[1] > max(ys)), default=None)
        if None in (left, right, top):
            continue
        sections[number] = [((x - left) * scale, (top - y) * scale, d * scale) for x, y, d in inside]
    return sections


def along(spans, bar, which):
    """Where a bar line starts or ends along the beam, metres."""
    span, pos = (bar["ss"], bar["sp"]) if which == "start" else (bar["es"], bar["ep"])
    return spans[span - 1]["x0"] + pos


def section_rows(section, depth):
    """A section's dots by depth, shallowest first: [(depth, [dots by x])]."""
    rows = []
    for d in sorted(section, key=lambda d: d[1]):
        if rows and abs(rows[-1][0] - d[1]) < SAME:
            rows[-1][1].append(d)
        else:
            rows.append((d[1], [d]))
    return [(y, sorted(ds, key=lambda d: d[0])) for y, ds in rows]


def bar_dots(bar, rows, spans, span):
    """The dots of bar line `bar` in a section of span `span`: its row (the first or second from its face;
    a bar run on from another span at that span's bottom row level; side bars every dot off the rows), its
    places in it (1, 2 from the left, -1, -2 from the right, 0 the middle)."""
    if not rows:
        return []
    kind = bar["kind"]
    own = spans[span - 1]["depth"] * 1000
    if kind == 5:
        bands = {rows[0][0], rows[-1][0]}
        return [d for y, ds in rows if y not in bands and 0.2 * own < y < 0.8 * own for d in (ds[0], ds[-1])]
    if bar["level"] and bar["level"] != span:
        keeps = spans[bar["level"] - 1]["depth"] * 1000
        want = rows[-1][0] - (own - keeps)
        row = min(rows, key=lambda r: abs(r[0] - want))
        if abs(row[0] - want) > 2 * SAME:
            return []
    else:
        top = [r for r in rows if r[0] < own / 2]
        low = [r for r in rows if r[0] >= own / 2]
        pick = {1: (top, 0), 2: (top, 1), 4: (low, -1), 3: (low, -2)}.get(kind)
        if not pick or len(pick[0]) < abs(pick[1]) + (1 if pick[1] >= 0 else 0):
            return []
        row = pick[0][pick[1]]
    dots = row[1]
    out = []
    for place in bar["places"]:
        index = place - 1 if place > 0 else len(dots) + place if place < 0 else len(dots) // 2
        if not 0 <= index < len(dots):
            return []
        out.append(dots[index])
    return out


def main(path, job_path, units_per_metre):
    beams = read_job_beams(job_path)
    doc = ezdxf.readfile(path)
    outline, bar_lines, dots, titles, scales, cut_numbers = [], [], [], [], [], []
    for e in doc.modelspace():
        kind = e.dxftype()
        layer = e.dxf.get("layer", "0")
        if kind == "LINE":
            s, t = e.dxf.start, e.dxf.end
            (outline if layer == "0" else bar_lines if layer == "thep" else []).append((s[0], s[1], t[0], t[1]))
        elif kind == "POLYLINE" and layer == "thep":
            p = [v.dxf.location for v in e.vertices]
            if len(p) == 2:
                w = e.dxf.get("default_start_width", 0.0)
                dots.append(((p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2, abs(p[1][0] - p[0][0]) + w))
        elif kind == "TEXT":
            text = e.dxf.text
            if re.fullmatch(r"\d+-\d+", text):
                titles.append((int(text.split("-")[0]), e.dxf.insert[0], e.dxf.insert[1]))
            m = re.search(r"1:(\d+)", text)
            if m:
                scales.append((int(m.group(1)), e.dxf.insert[0], e.dxf.insert[1]))
            if re.fullmatch(r"\d+", text) and layer.lower() == "gchan":
                cut_numbers.append((int(text), e.dxf.insert[0], e.dxf.insert[1]))
    sections = read_sections(dots, outline, titles, scales)
    uprights = [l for l in bar_lines if abs(l[0] - l[2]) < 1e-6 and abs(l[1] - l[3]) > 1e-6]
    levels = merged_level_lines([l for l in bar_lines if abs(l[1] - l[3]) < 1e-6 and abs(l[0] - l[2]) > 1e-6])
    k = units_per_metre
    mm = 1000.0 / k
    found = 0
    checked = [0]
    unresolved = []
    used_bands = []
    for beam in beams:
        spans = beam["spans"]
        depth_units = spans[0]["depth"] * k
        c0 = (spans[0]["x0"] + spans[0]["w0"] / 2) * k
        c1 = (spans[0]["x1"] - spans[0]["w1"] / 2) * k
        heights = sorted(set(round(l[1], 3) for l in outline if abs(l[1] - l[3]) < 1e-6
                             and min(l[0], l[2]) <= c0 + 0.01 and max(l[0], l[2]) >= c1 - 0.01))
        bands = [y for y in heights if any(abs(y2 - y - depth_units) < 0.01 for y2 in heights) and y not in used_bands]
        if not bands:
            print("%s: no elevation found" % beam["name"])
            continue
        bottom = max(bands)
        used_bands.append(bottom)
        top = bottom + depth_units
        numbers_here = sorted((n for n in cut_numbers if bottom - 20 < n[2] < top + 20), key=lambda n: n[1])
        faces = [(spans[0]["x0"], spans[0]["w0"])] + [(s["x1"], s["w1"]) for s in spans]
        for support, (axis, width) in enumerate(faces, 1):
            if width <= 0:
                continue
            lf, rf = (axis - width / 2) * k, (axis + width / 2) * k
            left = [n for n in numbers_here if n[1] < lf + 1e-3]
            right = [n for n in numbers_here if n[1] > rf - 1e-3]
            near = {-1: sections.get(left[-1][0]) if left else None, 1: sections.get(right[0][0]) if right else None}

            legs = []
            for x1, y1, x2, y2 in uprights:
                if not (lf + 1e-3 < x1 < rf - 1e-3) or min(y1, y2) < bottom - 0.01 or max(y1, y2) > top + 0.01:
                    continue
                if abs(y1 - y2) * mm < 2 * SAME:
                    continue
                head, foot = (top - max(y1, y2)) * mm, (top - min(y1, y2)) * mm
                side = -1 if x1 > (lf + rf) / 2 else 1  # a leg near the right face belongs to the left span's bar
                legs.append(dict(x=x1, head=head, foot=foot, side=side, row=None, diameter=0.0))
            # Every bar line that stops here with a leg (a top bar turned down, a bottom bar bent up) and
            # every one that runs on through, each where its section on either side holds it.
            for side, span in ((-1, support - 1), (1, support)):
                section = near[side]
                if not section or not (1 <= span <= len(spans)):
                    continue
                rows = section_rows(section, spans[span - 1]["depth"] * 1000)
                through = []
                for bar in beam["bars"]:
                    a, b = along(spans, bar, "start"), along(spans, bar, "end")
                    if a < axis - width / 2 - 1e-6 and b > axis + width / 2 + 1e-6:
                        through += bar_dots(bar, rows, spans, span)
                for bar in beam["bars"]:
                    starts = side == 1 and bar["ss"] == support and bar["sp"] == 0
                    ends = side == -1 and bar["es"] == support - 1 and abs(bar["ep"] - (spans[span - 1]["x1"] - spans[span - 1]["x0"])) < 1e-4
                    if not (starts or ends):
                        continue
                    top_bar = bar["kind"] in (1, 2)
                    if not top_bar and (bar["up0"] if starts else bar["up1"]) <= 0:
                        continue
                    own = bar_dots(bar, rows, spans, span)
                    if not own:
                        unresolved.append("%s support %d: the bars of a Ø%.0f line that stops there are not found in "
                                          "its section" % (beam["name"], support, bar["d"]))
                        continue
                    depth = own[0][1]
                    candidates = [l for l in legs if l["side"] == side and abs((l["head"] if top_bar else l["foot"]) - depth) < SAME]
                    for l in candidates:
                        l["row"], l["diameter"] = depth, max(l["diameter"], bar["d"])
                    if not candidates:
                        continue
                    checked[0] += 1
                    for dot in own:
                        for t in through:
                            if abs(t[1] - depth) < SAME:
                                continue
                            meets_across = abs(dot[0] - t[0]) < (dot[2] + t[2]) / 2 - SAME
                            # Only where every leg it may be meets the bar: the leg is not told apart otherwise.
                            if meets_across and all(t[1] + t[2] / 2 > l["head"] + SAME and t[1] - t[2] / 2 < l["foot"] - SAME
                                                    for l in candidates):
                                found += 1
                                l = candidates[0]
                                print("%s support %d: the leg of a Ø%.0f at %.1f mm across, from %.1f to %.1f mm deep, "
                                      "stands in the Ø%.0f that runs through at %.1f mm across and %.1f mm deep" % (
                                          beam["name"], support, dot[2], dot[0], l["head"], l["foot"], t[2], t[0], t[1]))
            # Bar ends in the support: inside every leg on their side, by the clear distance.
            for x1, x2, y in levels:
                depth = (top - y) * mm
                if not (bottom < y < top):
                    continue
                for end, away in ((x1, x2), (x2, x1)):
                    if not (lf + 1e-3 < end < rf - 1e-3) or lf + 1e-3 < away < rf - 1e-3:
                        continue
                    towards = 1 if away < end else -1  # the bar runs towards +x (its far face the right one)
                    side = -towards
                    section, other = near[side], near[-side]
                    row = [d for d in section if abs(d[1] - depth) < SAME] if section else []
                    # Which of the row's bars that stop here ends here is not told: the smallest asks least.
                    ending = [d for d in row if not other or not any(abs(d[0] - e[0]) < SAME and abs(d[1] - e[1]) < SAME
                                                                     for e in other)]
                    diameter = min((d[2] for d in ending or row), default=0.0)
                    for leg in legs:
                        # The legs of top bars turned down past it.
                        if leg["side"] != side or leg["row"] is None or abs(leg["row"] - leg["head"]) > SAME:
                            continue
                        if leg["head"] >= depth - SAME or leg["foot"] < depth - SAME:
                            continue
                        leg_d = leg["diameter"]
                        top_bar = depth < (top - bottom) * mm / 2
                        clear = max(30.0 if top_bar else 25.0, diameter, leg_d)
                        apart = (leg["x"] - end) * towards * mm
                        need = clear + (diameter + leg_d) / 2
                        if apart < need - SAME:
                            found += 1
                            print("%s support %d: the bar end at %.1f mm deep stands %.1f mm from the leg at %.1f mm "
                                  "from the left face where %.1f mm is needed" % (
                                      beam["name"], support, depth, apart, (leg["x"] - lf) * mm, need))
    for line in unresolved:
        print(line)
    print("%d legs checked, %d found standing in a bar or too near" % (checked[0], found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 25.0))
