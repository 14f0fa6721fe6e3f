// The bars of a column line, segment by segment.
#include "reinforcement/ColumnLayout.h"

#include <algorithm>
#include <cmath>

#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"

namespace quorvat {

namespace {

// Lays a choice and counts a third for which nothing fits: it stays empty and the run says so,
// counting the segment once.
void Lay(const TBarChoice& choice, int t, int s, TSpanThird& third, ArrangementWork& work) {
  if (choice.Pattern == 0) {
    ++work.emptyThirds;
    if (std::find(work.emptySegments.begin(), work.emptySegments.end(), s) == work.emptySegments.end()) {
      work.emptySegments.push_back(s);
    }
  }
  LayThirdBars(choice, t, s, third);
}

// An area this much below the required one still counts as provided.
constexpr double AreaRoundOff = 1e-6;

// The diameter index of the outer corner pair of face 1 (layer 1) or face 2 (layer 3) of segment
// s; 0 when the face has none.
int CornerIndex(const TDetailingMember& member, int layer, int s) {
  for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    if (mark.Layer == layer && mark.Placement == 1 && mark.StartSpan == s) return mark.DiameterIndex;
  }
  return 0;
}

double AreaOfIndex(int index) { return index >= 1 && index <= BarDiameterCount ? BarArea(index) : 0.0; }
double DiameterOfIndex(int index) { return index >= 1 && index <= BarDiameterCount ? BarDiameter(index) : 0.0; }

// The largest bar (cm) of faces 1 and 2 (layers 1 and 3) of segment s.
double LargestOfFaces(const TDetailingMember& member, int s) {
  double largest = 0.0;
  for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    if ((mark.Layer == 1 || mark.Layer == 3) && mark.StartSpan == s) {
      largest = std::max(largest, DiameterOfIndex(mark.DiameterIndex));
    }
  }
  return largest;
}

// Every face takes as many middle bars as stand at the upright spacing: faces 1 and 2 in the
// patterns of a face up to three (one bar, a pair, or both) and beyond them in one run of their
// own, faces 3 and 4 in one mark counting both faces' bars; a run's count is a byte.
constexpr int MostFaceMiddles = MostColumnFaceMiddles;
constexpr int MostAcrossMiddles = MostColumnFaceMiddles;

// The column's design cover to its bars' centres (cm; the larger of the two a design gives, 0
// where its design gives none) with the code's least concrete.
BarCover ColumnCover(const ArrangementWork& work) {
  BarCover cover = work.Cover(true);
  cover.design = std::max(work.topCover, work.bottomCover);
  return cover;
}

// Whether a face of `length` cm holding the row of bars `row` (their diameters in cm along the
// face, corners included) keeps the upright spacing between every two neighbours, at least the
// larger bar of the row, with the section's bars standing where the drawings place them (the
// column's `cover`, the section's largest bar `sectionLargest`).
bool FaceSpaced(double length, const std::vector<double>& row, const BarCover& cover, double sectionLargest) {
  if (row.size() < 2) return true;
  const double largest = *std::max_element(row.begin(), row.end());
  return ColumnRowClearSpacing(length, row, cover, sectionLargest) + 1e-9 >= std::max(largest, UprightClearSpacing);
}

double Largest(const std::array<TSpanThird, 3>& face) {
  double largest = 0.0;
  for (const TSpanThird& third : face) largest = std::max(largest, third.RequiredArea);
  return largest;
}

// The corner index of a laid face (its corner pair's run), its row of bars along the face (cm)
// and the largest of them (cm); 0 for a face whose bars are not one of the column patterns or a
// row of many middle bars, or whose middle bars are of two sizes: a face's row is drawn,
// scheduled and checked as its corners and middle bars of one size.
struct LaidFace {
  int corner = 0;
  std::vector<double> row;
  double largest = 0.0;
  int bars() const { return static_cast<int>(row.size()); }
};
LaidFace LaidFaceOf(const TSpanThird& third) {
  if ((third.Pattern < 1 || third.Pattern > 4) && third.Pattern != ManyBarsPattern) return {};
  int corner = 0, middle = 0, middles = 0;
  for (int r = 0; r < third.RunCount && r < MaxBarRunsPerThird; ++r) {
    const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
    if (run.Layer != 1) return {};
    if (run.Placement == 1) {
      corner = run.DiameterIndex;
      continue;
    }
    if (middle != 0 && middle != run.DiameterIndex) return {};
    middle = run.DiameterIndex;
    middles += MarkBars(run);
  }
  if (corner < 1 || corner > BarDiameterCount || (middles > 0 && (middle < 1 || middle > BarDiameterCount))) return {};
  LaidFace laid;
  laid.corner = corner;
  laid.row = ColumnFaceRow(BarDiameter(corner), DiameterOfIndex(middle), middles);
  laid.largest = *std::max_element(laid.row.begin(), laid.row.end());
  return laid;
}

// A face of `length` cm between two corner bars of index c.
ColumnFace FaceWithCorners(double length, int c, double required, bool acrossBending, int most, const BarCover& cover) {
  ColumnFace f;
  f.cover = cover;
  f.length = length;
  f.cornerDiameter = DiameterOfIndex(c);
  f.cornerArea = 2.0 * AreaOfIndex(c);
  f.required = required;
  f.acrossBending = acrossBending;
  f.mostMiddles = most;
  return f;
}

// The choice of a face with corners of index c and its middle bars: a face pattern up to three
// middle bars, beyond them the corner pair and one run of the middle bars (ManyBarsPattern without
// a second layer).
TBarChoice FaceChoice(int c, const FaceMiddleBars& middles, double length, const BarCover& cover) {
  TBarChoice choice;
  choice.DiameterIndex1 = c;
  choice.BarCount1 = 2;
  if (middles.count > 3) {
    choice.Pattern = ManyBarsPattern;
    choice.DiameterIndex2 = middles.index;
    choice.BarCount2 = middles.count;
  } else {
    choice.Pattern = static_cast<std::uint8_t>(1 + middles.count);
    if (middles.count == 1 || middles.count == 3) {
      choice.DiameterIndex2 = middles.index;
      choice.BarCount2 = 1;
    }
    if (middles.count >= 2) {
      choice.DiameterIndex3 = middles.index;
      choice.BarCount3 = 2;
    }
  }
  choice.ProvidedArea = 2.0 * BarArea(c) + middles.count * AreaOfIndex(middles.index);
  choice.ClearSpacing =
      ColumnRowClearSpacing(length, ColumnFaceRow(BarDiameter(c), DiameterOfIndex(middles.index), middles.count), cover);
  return choice;
}

// Lays one choice over the whole segment s of a face.
void LayWholeSegment(const TBarChoice& choice, int s, std::array<TSpanThird, 3>& face) {
  for (int t = 1; t <= 3; ++t) {
    TSpanThird& third = face[static_cast<std::size_t>(t - 1)];
    LayThirdBars(choice, t, s, third);
    for (int r = 0; r < third.RunCount; ++r) {
      third.Runs[static_cast<std::size_t>(r)].StartFraction = 0.0;
      third.Runs[static_cast<std::size_t>(r)].EndFraction = 1.0;
    }
  }
}

// A segment left empty is counted once for the member, unless a note already says why.
void NoteEmptySegment(ArrangementWork& work, int s) {
  const bool explained = std::any_of(work.notes.begin(), work.notes.end(), [s](const ArrangementNote& note) {
    return note.Problem == ArrangementProblem::ColumnFaceTooSmall && note.Value == s;
  });
  if (explained) return;
  if (std::find(work.emptySegments.begin(), work.emptySegments.end(), s) == work.emptySegments.end()) {
    work.emptySegments.push_back(s);
  }
}

// Whether the bars the face selections laid in a rectangular segment serve all four faces: faces 1
// and 2 hold bars within the pitch across the plane of bending, faces 3 and 4 can take middle
// bars between the corners that stand there, and every face keeps its spacing with the bars
// standing at the inset of the section's largest bar.
bool LaidBarsServe(const TDetailingSpan& span, double b, double h, double across, int first, int last,
                   const BarCover& cover) {
  const LaidFace face1 = LaidFaceOf(span.Face1[0]);
  const LaidFace face2 = LaidFaceOf(span.Face2[0]);
  if (face1.corner == 0 || face2.corner == 0) return false;
  const double faces = std::max(face1.largest, face2.largest);
  for (const LaidFace& face : {face1, face2}) {
    if (ColumnPitchLine(b, cover, faces) / (face.bars() - 1) > ColumnPitchAcross + 1e-9) return false;
  }
  ColumnFace sides;
  sides.length = h;
  sides.cornerDiameter = std::max(BarDiameter(face1.corner), BarDiameter(face2.corner));
  sides.cornerArea = BarArea(face1.corner) + BarArea(face2.corner);
  sides.required = across;
  sides.acrossBending = across > AreaRoundOff;
  sides.mostMiddles = MostAcrossMiddles;
  sides.cover = cover;
  sides.sectionLargest = faces;
  const std::optional<FaceMiddleBars> middles = MiddleBarsOf(sides, first, last);
  if (!middles) return false;
  const double section = std::max(faces, DiameterOfIndex(middles->index));
  return FaceSpaced(b, face1.row, cover, section) && FaceSpaced(b, face2.row, cover, section);
}

// Where the face selections left a rectangular segment's faces unserved, its four faces are
// chosen together; where no layout serves them, the faces that no bars of the range can serve
// are named with what they ask and the most they could hold.
void SettleRectangle(TDetailingMember& member, int s, ArrangementWork& work, bool symmetric, int first, int last) {
  const BarCover cover = ColumnCover(work);
  TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
  const double toCentimetres = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  const double b = span.SectionB * toCentimetres;
  const double h = span.SectionH * toCentimetres;
  const SpanDemand demand =
      s <= static_cast<int>(work.demands.size()) ? work.demands[static_cast<std::size_t>(s - 1)] : SpanDemand{};
  double face1 = Largest(span.Face1);
  double face2 = Largest(span.Face2);
  if (symmetric) face1 = face2 = std::max(face1, face2);
  const double across = std::max(demand.Axis2[0], demand.Axis2[1]);
  if (LaidBarsServe(span, b, h, across, first, last, cover)) return;
  if (const std::optional<RectangleBars> chosen = ChooseRectangleBars(b, h, face1, face2, across, first, last, cover)) {
    LayWholeSegment(FaceChoice(chosen->corner, chosen->face1, b, cover), s, span.Face1);
    LayWholeSegment(FaceChoice(chosen->corner, chosen->face2, b, cover), s, span.Face2);
    std::erase(work.emptySegments, s);
    return;
  }
  // Each face on its own with any corners of the range: those that even so cannot be served.
  bool named = false;
  const auto alone = [&](int face, double length, double required, bool acrossBending, int most) {
    for (int c = std::max(first, 1); c <= last && c <= BarDiameterCount; ++c) {
      if (MiddleBarsOf(FaceWithCorners(length, c, required, acrossBending, most, cover), first, last)) return;
    }
    ArrangementNote note;
    note.Problem = ArrangementProblem::ColumnFaceTooSmall;
    note.Value = s;
    note.Face = face;
    note.Required = required;
    note.Provided = MostAreaOfColumnFace(length, first, last, most + 2, cover);
    note.Diameter = static_cast<int>(std::lround(DiameterOfIndex(last) * 10));
    note.Smallest = static_cast<int>(std::lround(DiameterOfIndex(first) * 10));
    note.Width = span.SectionB;
    note.Depth = span.SectionH;
    work.notes.push_back(note);
    named = true;
  };
  alone(1, b, face1, true, MostFaceMiddles);
  if (!symmetric) alone(2, b, face2, true, MostFaceMiddles);
  alone(3, h, across, across > AreaRoundOff, MostAcrossMiddles);
  // A range with no diameter at all is said once for the member (no bars fit).
  if (named) std::erase(work.emptySegments, s);
  NoteEmptySegment(work, s);
}

}  // namespace

double WidestColumnPitch(const ColumnFace& face) {
  if (face.acrossBending) return ColumnPitchAcross;
  const double line = ColumnPitchLine(face.length, face.cover, std::max(face.cornerDiameter, face.sectionLargest));
  return line > ColumnPitchInPlane + 1e-9 ? ColumnPitchAcross : 0.0;
}

std::optional<FaceMiddleBars> MiddleBarsOf(const ColumnFace& face, int first, int last) {
  const double need = std::max(0.0, face.required - face.cornerArea);
  const double widest = WidestColumnPitch(face);
  // The pitch along the line the bars known so far stand on: a larger middle bar only moves them
  // in, nearer each other.
  const double line = ColumnPitchLine(face.length, face.cover, std::max(face.cornerDiameter, face.sectionLargest));
  const int forPitch = widest > 0.0 ? std::max(0, static_cast<int>(std::ceil(line / widest - 1e-9)) - 1) : 0;
  if (need <= AreaRoundOff && forPitch == 0) {
    // The corners alone serve, where they stand clear of each other.
    const std::vector<double> corners = ColumnFaceRow(face.cornerDiameter, 0.0, 0);
    if (!FaceSpaced(face.length, corners, face.cover, face.sectionLargest)) return std::nullopt;
    return FaceMiddleBars{};
  }
  std::optional<FaceMiddleBars> best;
  double bestArea = 0.0;
  for (int i = std::max(first, 1); i <= last && i <= BarDiameterCount; ++i) {
    const double d = BarDiameter(i);
    const int forArea = need > AreaRoundOff ? static_cast<int>(std::ceil(need / BarArea(i) - 1e-9)) : 0;
    const int count = std::max(forArea, forPitch);
    if (count > forArea && d < ConstructionBarDiameter - 1e-9) continue;
    if (count > face.mostMiddles) continue;
    if (!FaceSpaced(face.length, ColumnFaceRow(face.cornerDiameter, d, count), face.cover, face.sectionLargest)) continue;
    const double area = count * BarArea(i);
    if (!best || area < bestArea - AreaRoundOff || (area <= bestArea + AreaRoundOff && count < best->count)) {
      best = FaceMiddleBars{i, count};
      bestArea = area;
    }
  }
  return best;
}

std::optional<RectangleBars> ChooseRectangleBars(double b, double h, double face1, double face2, double across,
                                                 int first, int last, const BarCover& cover) {
  std::optional<RectangleBars> best;
  double bestArea = 0.0;
  for (int c = std::max(first, 1); c <= last && c <= BarDiameterCount; ++c) {
    const auto face = [&](double length, double required, bool acrossBending, int most, double others) {
      ColumnFace f = FaceWithCorners(length, c, required, acrossBending, most, cover);
      f.sectionLargest = others;
      return MiddleBarsOf(f, first, last);
    };
    const std::optional<FaceMiddleBars> m1 = face(b, face1, true, MostFaceMiddles, 0.0);
    const std::optional<FaceMiddleBars> m2 = face(b, face2, true, MostFaceMiddles, 0.0);
    if (!m1 || !m2) continue;
    // Faces 3 and 4 stand between the corners of faces 1 and 2, with their bars in the section.
    const double faces = std::max({BarDiameter(c), DiameterOfIndex(m1->index), DiameterOfIndex(m2->index)});
    const std::optional<FaceMiddleBars> m3 = face(h, across, across > AreaRoundOff, MostAcrossMiddles, faces);
    if (!m3) continue;
    // The largest bar of any face sets where all of them stand: faces 1 and 2 keep their spacing there.
    const double section = std::max(faces, DiameterOfIndex(m3->index));
    const auto spaced = [&](const FaceMiddleBars& m) {
      return FaceSpaced(b, ColumnFaceRow(BarDiameter(c), DiameterOfIndex(m.index), m.count), cover, section);
    };
    if (!spaced(*m1) || !spaced(*m2)) continue;
    const double area = 4.0 * BarArea(c) + m1->count * AreaOfIndex(m1->index) + m2->count * AreaOfIndex(m2->index) +
                        2.0 * m3->count * AreaOfIndex(m3->index);
    if (!best || area < bestArea - AreaRoundOff) {
      best = RectangleBars{c, *m1, *m2, *m3};
      bestArea = area;
    }
  }
  return best;
}

double MostAreaOfColumnFace(double length, int first, int last, int mostBars, const BarCover& cover) {
  double most = 0.0;
  for (int c = std::max(first, 1); c <= last && c <= BarDiameterCount; ++c) {
    for (int m = std::max(first, 1); m <= last && m <= BarDiameterCount; ++m) {
      // More middle bars stand only closer.
      for (int n = 0; n + 2 <= mostBars; ++n) {
        if (!FaceSpaced(length, ColumnFaceRow(BarDiameter(c), BarDiameter(m), n), cover, 0.0)) break;
        most = std::max(most, 2.0 * BarArea(c) + n * BarArea(m));
      }
    }
  }
  return most;
}

bool ShortfallExplained(const std::vector<ArrangementNote>& notes, const ArrangementNote& shortfall) {
  if (shortfall.Problem != ArrangementProblem::ShortSegment) return false;
  return std::any_of(notes.begin(), notes.end(), [&shortfall](const ArrangementNote& note) {
    return note.Problem == ArrangementProblem::ColumnFaceTooSmall && note.Value == shortfall.Value;
  });
}

void CopyMostDemandingThird(std::array<TSpanThird, 3>& face) {
  std::size_t kept = 0;
  for (std::size_t t = 1; t < 3; ++t) {
    if (face[t].RequiredArea > face[kept].RequiredArea) kept = t;
  }
  const TSpanThird copy = face[kept];
  for (TSpanThird& third : face) {
    // The bars are copied; each third keeps the area its own design requires.
    const double required = third.RequiredArea;
    third = copy;
    third.RequiredArea = required;
  }
}

void ArrangeColumnBars(TDetailingMember& member, ArrangementWork& work) {
  StartMemberArrangement(member, work);
  for (int s = 1; s <= member.SpanCount; ++s) {
    if (!PrepareSpan(member, s, work, false)) return;
  }
  LayColumnBars(member, work);
}

void LayColumnBars(TDetailingMember& member, ArrangementWork& work) {
  const int n = member.SpanCount;
  // The range and the layout text are those the last segment's preparation left.
  const int first = work.setting.MinDiameter;
  const int last = work.setting.MaxDiameter;
  const bool symmetric = work.setting.LayoutText == "DX";
  const BarCover cover = ColumnCover(work);
  for (int s = 1; s <= n; ++s) {
    TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    const double h = span.SectionH;
    const double b = span.SectionB;
    if (b == 0.0 || h == 0.0) {
      for (int t = 1; t <= 3; ++t) {
        TSpanThird& third = span.Face1[static_cast<std::size_t>(t - 1)];
        Lay(SelectColumnBars(work.lengthUnit, first, last, h, b, third.RequiredArea, cover), t, s, third, work);
      }
    } else if (symmetric) {
      double largest = 0.0;
      for (std::size_t t = 0; t < 3; ++t) {
        largest = std::max({largest, span.Face1[t].RequiredArea, span.Face2[t].RequiredArea});
      }
      for (int t = 1; t <= 3; ++t) {
        const TBarChoice choice = SelectRectangularColumnBars(work.lengthUnit, first, last, h, b, largest, cover);
        Lay(choice, t, s, span.Face1[static_cast<std::size_t>(t - 1)], work);
        Lay(choice, t, s, span.Face2[static_cast<std::size_t>(t - 1)], work);
      }
    } else {
      for (int t = 1; t <= 3; ++t) {
        for (auto* face : {&span.Face1, &span.Face2}) {
          TSpanThird& third = (*face)[static_cast<std::size_t>(t - 1)];
          Lay(SelectRectangularColumnBars(work.lengthUnit, first, last, h, b, third.RequiredArea, cover), t, s,
              third, work);
        }
      }
    }
  }

  for (int s = 1; s <= n; ++s) {
    TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    for (auto* face : {&span.Face1, &span.Face2}) {
      CopyMostDemandingThird(*face);
      for (TSpanThird& third : *face) {
        for (int r = 0; r < third.RunCount; ++r) {
          TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
          run.StartSpan = static_cast<std::uint8_t>(s);
          run.StartFraction = 0.0;
          run.EndSpan = static_cast<std::uint8_t>(s);
          run.EndFraction = 1.0;
        }
      }
    }
  }

  // Corners serve two faces: the four faces of a rectangle are settled together.
  for (int s = 1; s <= n; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    if (span.SectionB != 0.0 && span.SectionH != 0.0) SettleRectangle(member, s, work, symmetric, first, last);
  }
}

bool AddSecondAxisBars(TDetailingMember& member, ArrangementWork& work) {
  const int n = std::min<int>(member.SpanCount, static_cast<int>(work.demands.size()));
  const double toCentimetres = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  for (int s = 1; s <= n; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    if (span.SectionB == 0.0 || span.SectionH == 0.0) continue;  // bars round a circle
    const SpanDemand& demand = work.demands[static_cast<std::size_t>(s - 1)];
    const int corner1 = CornerIndex(member, 1, s);
    const int corner2 = CornerIndex(member, 3, s);
    ColumnFace face;
    face.length = span.SectionH * toCentimetres;
    face.cornerDiameter = std::max(DiameterOfIndex(corner1), DiameterOfIndex(corner2));
    face.cornerArea = AreaOfIndex(corner1) + AreaOfIndex(corner2);
    face.required = std::max(demand.Axis2[0], demand.Axis2[1]);
    face.acrossBending = face.required > AreaRoundOff;
    face.mostMiddles = MostAcrossMiddles;
    face.cover = ColumnCover(work);
    face.sectionLargest = LargestOfFaces(member, s);
    const std::optional<FaceMiddleBars> middles = MiddleBarsOf(face, work.setting.MinDiameter, work.setting.MaxDiameter);
    if (!middles) {
      NoteEmptySegment(work, s);
      continue;
    }
    if (middles->count == 0) continue;
    if (member.MarkCount >= MaxBarMarks) return false;
    TBarRun mark;
    mark.Layer = ColumnSecondAxisLayer;
    mark.Placement = ColumnSecondAxisPlacement;
    mark.BarCount = static_cast<std::uint8_t>(2 * middles->count);
    mark.DiameterIndex = static_cast<std::uint8_t>(middles->index);
    mark.StartSpan = static_cast<std::uint8_t>(s);
    mark.StartFraction = 0.0;
    mark.EndSpan = static_cast<std::uint8_t>(s);
    mark.EndFraction = 1.0;
    member.Marks[member.MarkCount] = mark;
    ++member.MarkCount;
  }
  return true;
}

}  // namespace quorvat
