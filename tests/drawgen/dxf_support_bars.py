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
- a bar line (of the top and bottom rows, and of the side bars) whose drawn geometry no row of its beam's bar
  schedule cuts, to the millimetre: its ends read from the elevation (inside a support, where the bar's line
  from the support's centre line stops, and the leg it turns down or up there; inside a span, where its line
  ends; at a free end, where its line stops short), its run along the beam with the cranks drawn across a
  support where its level changes, and where the sheet's callout says the bar is cranked in plan ("uốn lệch
  ngang N", 1 in 6) what that adds; against each row's length, its run and its legs as the sketch writes
  them; and a row of the schedule that no drawn bar line is, or whose pieces are not the drawn lines' bars
  (where a combined drawing gives a frame's beams and columns one block, a row that no line of the beam fits
  is named, not found);
- a cross-section whose side bars (the bars off its rows) are not as many as the job's side bar lines give
  where it is cut (both pieces of a lap), or stand elsewhere than the elevation's side bars' lines there.
A job written before the bars' places across (an older job, without them) is read as well, its legs not
against the bars that run through.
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
        # A combined drawing's job names its frame ahead of its beams.
        while not re.fullmatch(r"\s*\d+\s+[-\d.]+\s+\d+\s*", lines[at + 1]):
            at += 1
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
            bars.append(dict(d=n[0], kind=int(n[1]), count=int(n[2]), ss=int(n[4]), sp=n[3], es=int(n[6]), ep=n[5],
                             up0=n[7] if len(n) > 7 else 0.0, up1=n[8] if len(n) > 8 else 0.0,
                             level=int(n[9]) if len(n) > 9 else 0, places=[int(v) for v in n[10:]]))
        at += 1 + bars_count
        stirrups = int(lines[at].split()[1])
        at += 1 + stirrups
        placed = lines[at].startswith("LOPBV")
        # How far along the beam each support's column reaches from its axis: half the support's width,
        # or, where the job gives the column turned in plan (its b, h and angle after the cages), half
        # what its turned rectangle spans along the beam.
        reach = [spans[0]["w0"] / 2] + [sp["w1"] / 2 for sp in spans]
        if placed:
            n = numbers(lines[at][len("LOPBV"):])
            supports = spans_count + 1
            turned = n[4 + supports:4 + supports + 3 * supports]
            if len(turned) == 3 * supports:
                for k in range(supports):
                    b, h, angle = turned[3 * k:3 * k + 3]
                    a = math.radians(angle)
                    reach[k] = max(reach[k], (b * abs(math.cos(a)) + h * abs(math.sin(a))) / 2)
            at += 1
        axes = lines[at].split()
        at += 1 + (int(axes[1]) if len(axes) > 1 else 0)
        beams.append(dict(name=name, spans=spans, bars=bars, placed=placed, reach=reach))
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
    """Each section by its title's place (number, x, y): its dots as (across from the left face, depth below the
    top, diameter), mm."""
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
        # Its top edge: the highest line over its bars under its title (not another drawing's above it).
        top = max((l[1] for l in levels if max(ys) < l[1] < ty), default=None)
        if None in (left, right, top):
            continue
        # Its dots down from its top edge as far as the reach goes under a title standing at that edge: a
        # title raised over more callouts (a lap's pair called out at a corner) does not cut off its bottom row.
        reach = SECTION_REACH_Y[1] - SECTION_REACH_Y[0]
        inside = [d for d in dots if abs(d[0] - tx) <= SECTION_REACH_X and top - reach <= d[1] < top]
        sections[(number, tx, ty)] = [((x - left) * scale, (top - y) * scale, d * scale) for x, y, d in inside]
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


# Where the schedule's texts stand from the left edge of its table (drawing units): a row's mark, its run
# (the sketch's middle), its legs (the sketch's start and end), diameter, length and pieces; a stirrup's
# width stands where no bar's text does.
MARK_AT, RUN_AT, START_LEG_AT, END_LEG_AT = 27.5, 72.5, 45.0, 100.0
DIAMETER_AT, LENGTH_AT, PIECES_AT, STIRRUP_WIDTH_AT, NAME_AT = 117.5, 135.0, 152.5, 55.0, 10.0
# Texts this close (drawing units) stand at one place of the table.
TABLE_SAME = 0.05
# A length written in whole millimetres stands within this of the length drawn (mm): half a millimetre, and
# what the drawing's coordinates lose.
ROUNDED = 0.55
# A crank in plan runs this many times its offset along the bar.
PLAN_CRANK_RUN = 6.0


def text_at(e):
    """Where a text stands: its alignment point where it is aligned, else its insertion point."""
    if e.dxf.get("halign", 0) or e.dxf.get("valign", 0):
        p = e.dxf.get("align_point", e.dxf.insert)
    else:
        p = e.dxf.insert
    return p[0], p[1]


def integer(text):
    return int(text) if re.fullmatch(r"-?\d+", text.strip()) else None


def read_schedule(texts, table_lines):
    """The bar rows of the schedule by member block, top to bottom: [(label, [row])], a row being its mark,
    diameter, length, pieces, run and legs (mm; a leg not written is 0)."""
    by_y = collections.defaultdict(list)
    for text, x, y, angle in texts:
        by_y[round(y / TABLE_SAME)].append((text, x, y, angle))

    def near(row_texts, x):
        return next((t for t in row_texts if abs(t[1] - x) < TABLE_SAME), None)

    rows = []
    for group in by_y.values():
        for text, x, y, angle in group:
            mark = integer(text)
            if mark is None or angle:
                continue
            x0 = x - MARK_AT
            d, length, pieces = (near(group, x0 + a) for a in (DIAMETER_AT, LENGTH_AT, PIECES_AT))
            if not (d and length and pieces) or integer(d[0]) is None or integer(length[0]) is None:
                continue
            if near(group, x0 + STIRRUP_WIDTH_AT):
                continue  # a stirrup or a tie
            run = near(group, x0 + RUN_AT)
            start, end = near(group, x0 + START_LEG_AT), near(group, x0 + END_LEG_AT)
            rows.append(dict(x0=x0, y=y, mark=mark, d=integer(d[0]), length=integer(length[0]),
                             pieces=integer(pieces[0]), run=integer(run[0]) if run else None,
                             start=integer(start[0]) if start else 0, end=integer(end[0]) if end else 0))
    # The member blocks: between the lines under each member's name column, its label written up it.
    blocks = []
    for x0 in sorted(set(round(r["x0"], 2) for r in rows)):
        here = sorted((r for r in rows if abs(r["x0"] - x0) < TABLE_SAME), key=lambda r: -r["y"])
        unders = sorted(set(round(y1, 3) for x1, y1, x2, y2 in table_lines if abs(y1 - y2) < 1e-6
                            and abs(min(x1, x2) - x0) < TABLE_SAME and abs(max(x1, x2) - x0 - 20) < TABLE_SAME))
        labels = [(t, y) for t, x, y, angle in texts if angle and abs(x - (x0 + NAME_AT)) < 1.0]
        previous = max(r["y"] for r in here) + 1e6
        for under in sorted(unders, reverse=True):
            block = [r for r in here if under < r["y"] < previous]
            if block:
                label = next((t for t, y in labels if under < y < previous), "")
                blocks.append((label, block))
            previous = under
    return blocks


def merged_runs(lines):
    """Level lines by height: {y: [(x1, x2)]} joined where they touch."""
    out = collections.defaultdict(list)
    for x1, x2, y in merged_level_lines(lines):
        out[y].append((x1, x2))
    return out


def drawn_bar(beam, bar, band, k, raw_level, runs, uprights, slanted):
    """The drawn geometry of bar line `bar` in its beam's elevation (band: bottom, top): its start leg, run and
    end leg (mm), each way it may be read where lines of its row end in one support at more places than one,
    or a reason it is not read."""
    bottom, top = band
    spans = beam["spans"]
    mm = 1000.0 / k
    tol = 0.02  # drawing units: 0.8 mm at 1:40
    kind = bar["kind"]
    xa, xb = along(spans, bar, "start") * k, along(spans, bar, "end") * k

    def covering(a, b):
        """The heights of level lines that run over [a, b]."""
        return sorted(y for y, segments in runs.items()
                      if bottom - tol < y < top + tol and any(s <= a + tol and e >= b - tol for s, e in segments))

    def part(j):
        """Its part of span j clear of the supports, and of a free end, where the bars stop short by their
        cover (drawing units), or None where it only crosses the span within them."""
        span = spans[j - 1]
        a = max(xa, (span["x0"] + max(span["w0"] / 2, 0.1 if span["w0"] <= 0 else 0)) * k)
        b = min(xb, (span["x1"] - max(span["w1"] / 2, 0.1 if span["w1"] <= 0 else 0)) * k)
        return (a, b) if b - a >= 4 * tol else None

    def level_in(j):
        """Its height in span j: the row it lies in, by its kind, among the lines over its part there."""
        stretch = part(j)
        if stretch is None:
            return None
        ys = covering(*stretch)
        depth = spans[j - 1]["depth"] * k
        upper = [y for y in ys if y > top - depth / 2]
        lower = [y for y in ys if y <= top - depth / 2]
        if kind == 1:
            return max(upper) if upper else None
        if kind == 2:
            return sorted(upper, reverse=True)[1] if len(upper) > 1 else None
        if kind == 4:
            return min(lower) if lower else None
        if kind == 3:
            return sorted(lower)[1] if len(lower) > 1 else None
        return None

    def side_shares(j):
        """The side bars' lines over its part of span j (from a fifth to four fifths of the depth, where no row
        lies; four levels stand at the fifths): each height as its share of the depth below the span's top."""
        stretch = part(j)
        if stretch is None:
            return []
        depth = spans[j - 1]["depth"] * k
        return [(top - y) / depth for y in covering(*stretch) if 0.2 * depth - tol <= top - y <= 0.8 * depth + tol]

    def side_level_in(j, share):
        """The height of the side bars' line at `share` of span j's depth, where one runs over its part."""
        depth = spans[j - 1]["depth"] * k
        near = [s for s in side_shares(j) if abs(s - share) * depth < tol]
        return top - near[0] * depth if near else None

    if kind not in (1, 2, 3, 4, 5):
        return None, "not a bar of a row or of the sides"
    if kind == 5:
        # A side bar's line stands at one share of the depth all along (its level of the levels beside it):
        # each line of side bars over its part of the first span it lies in may be its own.
        first = next((j for j in range(bar["ss"], bar["es"] + 1) if part(j) is not None), None)
        shares = side_shares(first) if first is not None else []
        if not shares:
            return None, "its line is not found"
        ways, why = [], None
        for share in shares:
            found, why = read_ends(beam, bar, band, k, raw_level, uprights, slanted,
                                   lambda j, share=share: side_level_in(j, share))
            for way in found or []:
                if way not in ways:
                    ways.append(way)
        return (ways, None) if ways else (None, why)
    return read_ends(beam, bar, band, k, raw_level, uprights, slanted, level_in)


def read_ends(beam, bar, band, k, raw_level, uprights, slanted, level_in):
    """The drawn geometry of bar line `bar` whose height in span j is level_in(j) (None where it is not
    found): its start leg, run and end leg (mm), each way it may be read, or a reason it is not read."""
    bottom, top = band
    spans = beam["spans"]
    mm = 1000.0 / k
    tol = 0.02
    kind = bar["kind"]
    xa, xb = along(spans, bar, "start") * k, along(spans, bar, "end") * k
    levels = {}
    for j in range(bar["ss"], bar["es"] + 1):
        if bar["level"] and bar["level"] != j:
            continue
        levels[j] = level_in(j)
    if bar["level"]:
        keep = levels.get(bar["level"])
        levels = {j: keep for j in range(bar["ss"], bar["es"] + 1)}
    for j in range(bar["ss"], bar["es"] + 1):
        if j not in levels:
            levels[j] = None
    known = [y for y in levels.values() if y is not None]
    if not known:
        return None, "its line is not found"
    for j in levels:
        if levels[j] is None:
            # A span it only crosses within the supports: the level of its neighbour.
            levels[j] = levels.get(j - 1) or levels.get(j + 1) or known[0]
    into_top = kind in (1, 2)

    def ticked(p, end, back):
        """Whether a leg's end at (p, end) carries its tick, slanting back along the leg (`back`: +1 up)."""
        return any((abs(x1 - p) < tol and abs(y1 - end) < tol and (y2 - y1) * back > 0) or
                   (abs(x2 - p) < tol and abs(y2 - end) < tol and (y1 - y2) * back > 0)
                   for x1, y1, x2, y2 in slanted)

    def legs_at(p, y):
        """The leg at x `p` from height y: down from it for a top bar, up for a bottom one (mm), its far end
        ticked back towards the bar (so that a top bar's leg that comes down to the end of a bottom bar is
        not read as that bar's leg)."""
        legs = []
        for x1, y1, x2, y2 in uprights:
            low, high = min(y1, y2), max(y1, y2)
            if abs(x1 - p) < tol and abs((high if into_top else low) - y) < tol and \
                    ticked(p, low if into_top else high, 1 if into_top else -1):
                legs.append(high - low)
        return max(legs) * mm if legs else 0.0

    def end_at(j, start):
        """Where it may end at its start or end in span j: [(x, leg mm)], or a reason."""
        y = levels[j]
        span = spans[j - 1]
        on_support = (bar["sp"] == 0) if start else abs(bar["ep"] - (span["x1"] - span["x0"])) < 1e-4
        x_job = xa if start else xb
        if not on_support:
            ends = [x for x1, x2, yy in raw_level if abs(yy - y) < tol for x in (x1, x2) if abs(x - x_job) < tol]
            return [(x_job, 0.0)] if ends else "no line ends at %.3f m" % (x_job / k)
        axis, width = (span["x0"], span["w0"]) if start else (span["x1"], span["w1"])
        reach = beam["reach"][j - 1 if start else j]
        c = axis * k
        away = -1 if start else 1  # towards the support's far face
        if width <= 0:
            # A free end: its line stops short of the member's end by its cover.
            ends = sorted(set(round(x1 if away < 0 else x2, 3) for x1, x2, yy in raw_level if abs(yy - y) < tol
                              and 0 <= (c - (x1 if away < 0 else x2)) * away < 0.2 * k))
            if not ends:
                return "its free end is not found"
            return [(p, legs_at(p, y)) for p in ends]
        # Where a line of its row coming from its span stops inside the column: on from the support's centre
        # line towards the far face, or short of it where a turned column's face is nearer at its place.
        ps = set()
        for x1, x2, yy in raw_level:
            if abs(yy - y) > tol:
                continue
            for q, p in ((x1, x2), (x2, x1)):
                if (q - p) * away < 0 and abs(p - c) > tol and abs(p - c) < reach * k + tol:
                    ps.add(round(p, 3))
        if not ps:
            return "no end found in support at %.3f m" % axis
        return [(p, legs_at(p, y)) for p in sorted(ps)]

    first, last = bar["ss"], bar["es"]
    starts = end_at(first, True)
    if isinstance(starts, str):
        return None, starts
    ends = end_at(last, False)
    if isinstance(ends, str):
        return None, ends
    cranked = 0.0
    # A crank across a support where its level changes: the slanted line between its two levels.
    for j in range(first, last):
        y1, y2 = levels[j], levels[j + 1]
        if abs(y1 - y2) < tol:
            continue
        c = spans[j - 1]["x1"] * k
        w = spans[j - 1]["w1"] * k
        crank = [l for l in slanted if min(l[0], l[2]) >= c - w - tol and max(l[0], l[2]) <= c + w + tol
                 and {round(l[1], 2), round(l[3], 2)} == {round(y1, 2), round(y2, 2)}]
        if not crank:
            return None, "its crank at support %d is not found" % (j + 1)
        x1, yy1, x2, yy2 = crank[0]
        cranked += (math.hypot(x2 - x1, yy2 - yy1) - abs(x2 - x1)) * mm
    ways = []
    for xs, start_leg in starts:
        for xe, end_leg in ends:
            run = (xe - xs) * mm + cranked
            ways.append(dict(start=start_leg, run=run, end=end_leg, total=start_leg + run + end_leg))
    return ways, None


def plan_crank_addition(offset):
    return math.hypot(PLAN_CRANK_RUN * offset, offset) - PLAN_CRANK_RUN * offset


def assign(lines, wanted):
    """The pieces each row is given where every line (the rows it fits, its count) goes to one row and no row
    is given more than it wants, as many rows as may given all they want; None where some line fits none left."""
    order = sorted(range(len(lines)), key=lambda n: len(lines[n][0]))
    held = [0] * len(wanted)
    tries = [0]

    def place(at):
        if at == len(order):
            return True
        tries[0] += 1
        if tries[0] > 200000:
            return False
        fits, count = lines[order[at]]
        for i in fits:
            if held[i] + count <= wanted[i]:
                held[i] += count
                if place(at + 1):
                    return True
                held[i] -= count
        return False

    return list(held) if place(0) else None


def check_schedule(beams, bands, blocks, k, bar_lines, plan_offsets):
    """Every bar line's drawn geometry against its beam's schedule: the faults found, the lines checked."""
    faults, notes = [], []
    checked = 0
    raw_level = [(min(x1, x2), max(x1, x2), y1) for x1, y1, x2, y2 in bar_lines
                 if abs(y1 - y2) < 1e-6 and abs(x1 - x2) > 1e-6]
    runs = merged_runs([l for l in bar_lines if abs(l[1] - l[3]) < 1e-6 and abs(l[0] - l[2]) > 1e-6])
    uprights = [l for l in bar_lines if abs(l[0] - l[2]) < 1e-6 and abs(l[1] - l[3]) > 1e-6]
    slanted = [l for l in bar_lines if abs(l[0] - l[2]) > 1e-6 and abs(l[1] - l[3]) > 1e-6]
    for index, beam in enumerate(beams):
        band = bands.get(index)
        named = [rows for label, rows in blocks if re.split(r"[ :]", label.strip("<>"))[0] == beam["name"]]
        rows = named[0] if len(named) == 1 else blocks[index][1] if index < len(blocks) else None
        if band is None:
            continue  # a drawing of the columns, or named above
        if not beam["bars"]:
            continue  # no bars, no rows of bars
        # A combined drawing's schedule gives a frame's beams and columns one block, named by the frame.
        shared = len(named) != 1
        if rows is None:
            faults.append("%s: its schedule is not found" % beam["name"])
            continue
        lines = []  # the rows each drawn line fits, and its bars
        for n, bar in enumerate(beam["bars"], 1):
            ways, why = drawn_bar(beam, bar, band, k, raw_level, runs, uprights, slanted)
            what = "%s line %d (%dØ%.0f, span %d %.3f to span %d %.3f)" % (
                beam["name"], n, bar["count"], bar["d"], bar["ss"], bar["sp"], bar["es"], bar["ep"])
            if ways is None:
                faults.append("%s: not read from the elevation: %s" % (what, why))
                continue
            checked += 1
            # What a crank in plan adds, as the sheet's callouts give its offset: none, or one of them.
            tries = [0.0] + [plan_crank_addition(o) * c for o in plan_offsets for c in range(1, bar["es"] - bar["ss"] + 1)]
            # Every row that cuts it as drawn, read any way it may be.
            fits = []
            for drawn in ways:
                for added in tries:
                    for i, r in enumerate(rows):
                        if r["d"] != round(bar["d"]) or r["run"] is None or i in fits:
                            continue
                        # Each part the drawn one to the millimetre (rounded), the run what the others leave;
                        # the row's sketch may show the bar turned end for end.
                        legs = ((r["start"], r["end"]), (r["end"], r["start"]))
                        if (any(abs(a - drawn["start"]) <= ROUNDED and abs(b - drawn["end"]) <= ROUNDED for a, b in legs)
                                and abs(r["length"] - drawn["total"] - added) <= ROUNDED
                                and abs(r["run"] - drawn["run"] - added) <= 3 * ROUNDED):
                            fits.append(i)
            drawn = ways[0]
            if not fits:
                faults.append("%s: drawn with legs %.1f and %.1f and a run of %.1f mm, %.1f mm long; no row of the "
                              "schedule cuts it so (rows of Ø%.0f: %s)" % (
                                  what, drawn["start"], drawn["end"], drawn["run"], drawn["total"], bar["d"],
                                  ", ".join("%d: %s+%s+%s=%s" % (r["mark"], r["start"], r["run"], r["end"], r["length"])
                                            for r in rows if r["d"] == round(bar["d"]))))
                continue
            lines.append((fits, bar["count"]))
        for r in rows:
            if r["run"] is not None and r["run"] + r["start"] + r["end"] != r["length"]:
                faults.append("%s: schedule row %d (Ø%d): its sketch's parts %d + %d + %d do not add up to %d mm" % (
                    beam["name"], r["mark"], r["d"], r["start"], r["run"], r["end"], r["length"]))
        # Each drawn line is the bars of one row, and each row holds as many pieces as the lines given it.
        wanted = [r["pieces"] for r in rows]
        given = assign(lines, wanted)
        if given is None:
            faults.append("%s: the drawn lines cannot be given to the schedule's rows so that each row holds its "
                          "pieces (%s)" % (beam["name"], ", ".join(
                              "row %d: %d" % (r["mark"], r["pieces"]) for r in rows)))
            continue
        for r, held in zip(rows, given):
            if held == 0 and shared:
                notes.append("%s: schedule row %d (Ø%d, %d mm) of the block it shares is not its own: not checked" % (
                    beam["name"], r["mark"], r["d"], r["length"]))
                continue
            if held != r["pieces"]:
                faults.append("%s: schedule row %d (Ø%d, %d mm) holds %d pieces, the drawn lines cut so hold %d" % (
                    beam["name"], r["mark"], r["d"], r["length"], r["pieces"], held))
    return faults, notes, checked


def cut_places(beam, k, numbers_here, top):
    """Where along the beam (metres) each section is cut, from the numbers written over the elevation: a span's
    first number stands 3 drawing units right of its start cut, a middle one as far right of its cut, its last
    half the support's width back from its end cut. [(number, x)]"""
    over = sorted((n for n in numbers_here if n[2] > top), key=lambda n: n[1])
    places = []
    for span in beam["spans"]:
        here = [n for n in over if span["x0"] * k < n[1] < span["x1"] * k]
        for i, (number, tx, ty) in enumerate(here):
            last = i == len(here) - 1 and i > 0
            places.append((number, (tx + span["w1"] / 2 * k) / k if last else (tx - 3.0) / k))
    return places


def check_side_sections(beam, band, k, numbers_here, sections, levels):
    """The side bars of each cross-section cut along the beam against the job and the elevation: as many bars
    off the rows as the job's side bar lines give there (both pieces of a lap), each at the depth of one of the
    elevation's side bars' lines there or beside it (a lap's second piece), and every such line with its bars
    (mm). The faults found, and the sections checked."""
    bottom, top = band
    spans = beam["spans"]
    mm = 1000.0 / k
    side = [(along(spans, bar, "start"), along(spans, bar, "end"), bar["count"], bar["d"])
            for bar in beam["bars"] if bar["kind"] == 5]
    faults, checked = [], 0
    for number, x in cut_places(beam, k, numbers_here, top):
        span = next((sp for sp in spans if sp["x0"] < x < sp["x1"]), None)
        section = sections.get(number)
        if span is None or section is None or any(abs(x - e) < 0.01 for line in side for e in line[:2]):
            continue
        own = span["depth"] * 1000
        rows = section_rows(section, own)
        # A bar run on past a soffit step stands in a row of its own at its span's level.
        run_on = [rows[-1][0] - (own - spans[bar["level"] - 1]["depth"] * 1000) for bar in beam["bars"]
                  if rows and bar["level"] and spans[bar["level"] - 1]["depth"] != span["depth"]]
        # The rows: the outer ones, and a second row where a line of it runs over the cut.
        second = {kind: any(bar["kind"] == kind and along(spans, bar, "start") < x < along(spans, bar, "end")
                            for bar in beam["bars"]) for kind in (2, 3)}

        def off_rows(depths):
            depths = sorted(d for d in depths if not any(abs(d - r) < 2 * SAME for r in run_on))
            first, last = (2 if second[2] else 1), (2 if second[3] else 1)
            return depths[first:len(depths) - last] if len(depths) > first + last else []

        side_depths = off_rows([y for y, ds in rows])
        dots = [d for y, ds in rows if y in side_depths and 0.1 * own < y < 0.9 * own for d in ds]
        depth_units = span["depth"] * k
        drawn = [d for d in off_rows(set(round((top - y) * mm, 1) for x1, x2, y in levels if x1 < x * k < x2
                                         and bottom - 0.01 < y < top + 0.01)) if 0.1 * own < d < 0.9 * own]
        want = sum(line[2] for line in side if line[0] < x < line[1])
        checked += 1
        what = "%s section %d (at %.3f m)" % (beam["name"], number, x)
        if len(dots) != want:
            faults.append("%s: %d side bars drawn, the job's side bar lines give %d there" % (what, len(dots), want))
        largest = max((line[3] for line in side), default=0.0)
        stray = [d for d in dots if not any(-2 * SAME < d[1] - e < largest + 2 * SAME for e in drawn)]
        bare = [e for e in drawn if not any(abs(d[1] - e) < 2 * SAME for d in dots)]
        if stray or bare:
            faults.append("%s: side bars at %s mm deep, the elevation's side bars' lines at %s mm" % (
                what, ", ".join("%.1f" % d[1] for d in dots), ", ".join("%.1f" % e for e in drawn)))
    return faults, checked


def main(path, job_path, units_per_metre):
    beams = read_job_beams(job_path)
    doc = ezdxf.readfile(path)
    outline, bar_lines, dots, titles, scales, cut_numbers = [], [], [], [], [], []
    texts, other_lines, plan_offsets = [], [], set()
    for e in doc.modelspace():
        kind = e.dxftype()
        layer = e.dxf.get("layer", "0")
        if kind == "LINE":
            s, t = e.dxf.start, e.dxf.end
            (outline if layer == "0" else bar_lines if layer == "thep" else other_lines).append((s[0], s[1], t[0], t[1]))
        elif kind == "POLYLINE" and layer == "thep":
            p = [v.dxf.location for v in e.vertices]
            if len(p) == 2:
                w = e.dxf.get("default_start_width", 0.0)
                dots.append(((p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2, abs(p[1][0] - p[0][0]) + w))
        elif kind == "TEXT":
            text = e.dxf.text
            x, y = text_at(e)
            texts.append((text, x, y, round(e.dxf.get("rotation", 0.0), 3)))
            crank = re.search(r"ngang (\d+)$", text)
            if crank:
                plan_offsets.add(float(crank.group(1)))
            if re.fullmatch(r"\d+-\d+", text):
                titles.append((int(text.split("-")[0]), e.dxf.insert[0], e.dxf.insert[1]))
            m = re.search(r"1:(\d+)", text)
            if m:
                scales.append((int(m.group(1)), e.dxf.insert[0], e.dxf.insert[1]))
            if re.fullmatch(r"\d+", text) and layer.lower() == "gchan":
                cut_numbers.append((int(text), e.dxf.insert[0], e.dxf.insert[1]))
    all_sections = read_sections(dots, outline, titles, scales)
    uprights = [l for l in bar_lines if abs(l[0] - l[2]) < 1e-6 and abs(l[1] - l[3]) > 1e-6]
    levels = merged_level_lines([l for l in bar_lines if abs(l[1] - l[3]) < 1e-6 and abs(l[0] - l[2]) > 1e-6])
    k = units_per_metre
    mm = 1000.0 / k
    found = 0
    checked = [0]
    unresolved = []
    side_faults, side_checked = [], 0
    unplaced = set()  # bar ends whose places across the job does not give (a job written before them)
    used_bands = []
    beam_bands = {}
    for index, beam in enumerate(beams):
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
        # The elevation under the beam's own title, where the sheet names it; else the highest left.
        named = [y for text, x, y, angle in texts if text == beam["name"] and not angle]
        above = [b for b in bands if any(t > b + depth_units for t in named)]
        bottom = min(above, key=lambda b: min(t - b for t in named if t > b + depth_units)) if above else max(bands)
        used_bands.append(bottom)
        top = bottom + depth_units
        beam_bands[index] = (bottom, top)
    for index, beam in enumerate(beams):
        if index not in beam_bands:
            continue
        spans = beam["spans"]
        bottom, top = beam_bands[index]
        # The sections drawn beside its elevation (their titles above its soffit, below the next one up's), by
        # their numbers: the numbers start again in each beam.
        sections = {number: dots_of for (number, tx, ty), dots_of in all_sections.items()
                    if max((b[0] for b in beam_bands.values() if b[0] < ty), default=None) == bottom}
        numbers_here = sorted((n for n in cut_numbers if bottom - 20 < n[2] < top + 20), key=lambda n: n[1])
        faults, count = check_side_sections(beam, (bottom, top), k, numbers_here, sections, levels)
        side_faults += faults
        side_checked += count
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
                    if not own and not bar["places"]:
                        unplaced.add((beam["name"], support, side, id(bar)))
                        continue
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
    if unplaced:
        print("%d bar ends on supports whose places across the job does not give (written before them): their legs "
              "not checked against the bars that run through" % len(unplaced))
    blocks = read_schedule(texts, other_lines + outline + bar_lines)
    schedule_faults, notes, lines_checked = check_schedule(beams, beam_bands, blocks, k, bar_lines, sorted(plan_offsets))
    for line in notes:
        print(line)
    for line in schedule_faults:
        print(line)
    print("%d bar lines checked against the schedule, %d not as it cuts them" % (lines_checked, len(schedule_faults)))
    for line in side_faults:
        print(line)
    print("%d sections' side bars checked, %d not as the job and the elevation give them" % (side_checked, len(side_faults)))
    print("%d legs checked, %d found standing in a bar or too near" % (checked[0], found))
    return 1 if found or schedule_faults or side_faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 25.0))
