// A member's bars as they stand checked as Arrange checks the bars it lays.
#include "reinforcement/MemberSteelCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/Language.h"
#include "core/LengthUnitFactor.h"
#include "core/Tcvn3.h"
#include "core/ResultFiles.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/ColumnLayout.h"
#include "reinforcement/ColumnTies.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/LaidDepth.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/StirrupSpacing.h"
#include "reinforcement/StockLengthSetting.h"

namespace quorvat {

namespace {

// An area this small asks for nothing (the areas' own rounding).
constexpr double AreaRoundOff = 1e-6;

// What the design results ask of each span of `member`, read as Arrange reads them (on a copy: the
// member's own thirds, stirrups and kinds stay as they are), with the covers of its design (cm);
// nothing when the results hold none for one of its spans.
bool DemandsFromResults(const Model& model, const TDetailingMember& member, const DesignResultIndex& results,
                        std::vector<SpanDemand>& demands, MemberCovers& coversCm) {
  if (!results.Opened()) return false;
  const auto copy = std::make_unique<TDetailingMember>(member);
  ArrangementWork work(model, results, ModelLengthUnit(model));
  StartMemberArrangement(*copy, work);
  for (int s = 1; s <= copy->SpanCount && s <= MaxDetailingSpans; ++s) {
    if (!PrepareSpan(*copy, s, work, member.Kind == 1)) return false;
  }
  demands = work.demands;
  coversCm = work.Covers();
  return true;
}

// The covers the member's bars are placed by as its decisions hold them (cm); none in decisions
// that hold none.
std::optional<MemberCovers> DecidedCoversCm(const TDetailingMember& member, int lengthUnit) {
  if (!member.Decisions || !member.Decisions->Complete || !member.Decisions->HasCovers) return std::nullopt;
  const TDrawingDecisions& d = *member.Decisions;
  return MemberCovers{d.CoverTop, d.CoverBottom, d.LeastOverBar, d.LeastToStirrupInside}.Scaled(
      LengthUnitFactor(lengthUnit, LengthUnitCentimetre));
}

// What the member keeps from Arrange: each third's required area (a column's second-axis area).
std::vector<SpanDemand> KeptDemands(const TDetailingMember& member) {
  const int spans = std::clamp<int>(member.SpanCount, 0, MaxDetailingSpans);
  std::vector<SpanDemand> demands(static_cast<std::size_t>(spans));
  for (int j = 0; j < spans; ++j) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j)];
    SpanDemand& d = demands[static_cast<std::size_t>(j)];
    for (std::size_t t = 0; t < 3; ++t) {
      d.Thirds[0][t] = span.Face1[t].RequiredArea;
      d.Thirds[1][t] = span.Face2[t].RequiredArea;
    }
    // A column keeps the larger area of its faces 3 and 4.
    if (member.Kind != 1) d.Axis2 = {span.Reserved, span.Reserved};
  }
  return demands;
}

// The faces of a rectangular column's segments (1 and 2 along b, 3 and 4 along h, alike) whose
// bars, as the marks stand over each segment, are closer than bars cast upright may stand (the
// larger of 50 mm and the face's largest bar), spread evenly with their centres where the drawings
// place them at `coverCm` (0: the fixed inset), each gap clear between its own two bars: the
// corners' and the middle bars' diameters.
int TightColumnFaces(const TDetailingMember& column, const BarCover& coverCm, int lengthUnit,
                     std::vector<TightPlace>& named) {
  const double toCm = LengthUnitFactor(lengthUnit, LengthUnitCentimetre);
  int tight = 0;
  for (int s = 1; s <= column.SpanCount && s <= MaxDetailingSpans; ++s) {
    const TDetailingSpan& span = column.Spans[static_cast<std::size_t>(s - 1)];
    if (!(span.SectionB > 0.0) || !(span.SectionH > 0.0)) continue;  // bars round a circle
    const double at = s - 0.5;
    // Per face 1, 2 and the pair 3-4: its bars (corners included), the corners' and the middle
    // bars' largest diameters.
    struct Face {
      int bars = 0;
      double corner = 0.0;
      double middle = 0.0;
    };
    std::array<Face, 3> faces{};
    for (int m = 0; m < column.MarkCount && m < MaxBarMarks; ++m) {
      const TBarRun& mark = column.Marks[static_cast<std::size_t>(m)];
      if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) continue;
      if (!(mark.StartSpan - 1 + mark.StartFraction < at && at < mark.EndSpan - 1 + mark.EndFraction)) continue;
      const double diameter = BarDiameter(mark.DiameterIndex);
      if (mark.Layer == 1 || mark.Layer == 3) {
        Face& face = faces[mark.Layer == 1 ? 0 : 1];
        face.bars += MarkBars(mark);
        double& size = mark.Placement == 1 ? face.corner : face.middle;
        size = std::max(size, diameter);
        // One bar of each outer corner pair stands on either face about the second axis.
        if (mark.Placement == 1) {
          faces[2].bars += 1;
          faces[2].corner = std::max(faces[2].corner, diameter);
        }
      } else if (mark.Layer == ColumnSecondAxisLayer) {
        faces[2].bars += MarkBars(mark) / 2;
        faces[2].middle = std::max(faces[2].middle, diameter);
      }
    }
    double sectionLargest = 0.0;
    for (const Face& face : faces) sectionLargest = std::max({sectionLargest, face.corner, face.middle});
    const double edge = ColumnBarCentre(coverCm, sectionLargest);
    const double lengths[3] = {span.SectionB * toCm, span.SectionB * toCm, span.SectionH * toCm};
    for (std::size_t k = 0; k < 3; ++k) {
      const Face& face = faces[k];
      if (face.bars < 2) continue;
      const double pitch = (lengths[k] - 2 * edge) / (face.bars - 1);
      // Corner to corner, or corner to middle bar; between middle bars where there are two or more.
      double clear = face.bars == 2 ? pitch - face.corner : pitch - (face.corner + face.middle) / 2;
      if (face.bars > 3) clear = std::min(clear, pitch - face.middle);
      const double needed = std::max({face.corner, face.middle, UprightClearSpacing});
      if (clear + 1e-9 >= needed) continue;
      tight += k == 2 ? 2 : 1;
      named.push_back({s, 0, static_cast<int>(k) + 1, clear, needed});
    }
  }
  return tight;
}

// The covers a member's bars stand at (cm): those its decisions place them by, the least
// concrete with them where they keep it, else `designCm` (its design's).
MemberCovers PlacedCoversCm(const TDetailingMember& member, int lengthUnit, const MemberCovers& designCm) {
  const std::optional<MemberCovers> decided = DecidedCoversCm(member, lengthUnit);
  if (!decided) return designCm;
  const bool least = decided->overBar > 0.0 && decided->toStirrupInside > 0.0;
  return {decided->top, decided->bottom, least ? decided->overBar : designCm.overBar,
          least ? decided->toStirrupInside : designCm.toStirrupInside};
}

// The rows too close at `coversCm`, counted as Arrange counts them, each place named in `named`.
int TightAt(const TDetailingMember& member, const MemberCovers& coversCm, int lengthUnit, std::vector<TightPlace>& named) {
  if (member.Kind == 1) {
    return coversCm.top > 0.0 && coversCm.bottom > 0.0 ? TightPlaces(member, coversCm, lengthUnit, nullptr, &named) : 0;
  }
  const BarCover cover{std::max(coversCm.top, coversCm.bottom), coversCm.overBar, coversCm.toStirrupInside};
  return TightColumnFaces(member, cover, lengthUnit, named);
}

// Whether `now` holds a place too tight that `before` did not, or one tighter than it was there
// (by more than a hundredth of a millimetre).
bool TighterAtAPlace(const std::vector<TightPlace>& now, const std::vector<TightPlace>& before) {
  constexpr double SameClearCm = 1e-3;
  return std::any_of(now.begin(), now.end(), [&before](const TightPlace& p) {
    const auto was = std::find_if(before.begin(), before.end(), [&p](const TightPlace& q) {
      return q.span == p.span && q.third == p.third && q.face == p.face;
    });
    return was == before.end() || p.clear < was->clear - SameClearCm;
  });
}

// Each third's stirrups as they stand against what `demands` ask (the design's shear steel of the
// legs drawn, the least diameter, a column's ties at least a quarter of its largest bar, the largest
// spacing), one note for each place and rule they break.
std::vector<ArrangementNote> CheckStirrups(const TDetailingMember& member, const std::vector<SpanDemand>& demands) {
  constexpr double StirrupRoundOff = 1e-9;
  std::vector<ArrangementNote> notes;
  const int spans = std::min({static_cast<int>(member.SpanCount), MaxDetailingSpans, static_cast<int>(demands.size())});
  for (int s = 1; s <= spans; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    const SpanDemand& d = demands[static_cast<std::size_t>(s - 1)];
    const int least = std::max(d.LeastStirrup, member.Kind == 1 ? 0 : LeastTieFor(LargestBarOfSegment(member, s)));
    for (std::size_t t = 0; t < 3; ++t) {
      const TStirrups& laid = span.Stirrups[t];
      if (!(laid.StirrupSpacing > 0.0)) continue;  // a member never arranged: WhyLeftOut
      ArrangementNote note{ArrangementProblem::StirrupsShort, s};
      note.Third = static_cast<int>(t) + 1;
      const double area = DrawnLegsAt(member, s, static_cast<int>(t)) * StirrupLegArea(laid.StirrupDiameter) / laid.StirrupSpacing;
      if (d.StirrupArea[t] > 0.0 && area < d.StirrupArea[t] * (1.0 - StirrupRoundOff)) {
        note.Required = 100.0 * d.StirrupArea[t];  // cm2/m
        note.Provided = 100.0 * area;
        notes.push_back(note);
      }
      if (laid.StirrupDiameter < least) {
        ArrangementNote thin{ArrangementProblem::StirrupsTooThin, s};
        thin.Third = note.Third;
        thin.Diameter = laid.StirrupDiameter;
        thin.Smallest = least;
        notes.push_back(thin);
      }
      if (d.WidestStirrup[t] > 0.0 && laid.StirrupSpacing > d.WidestStirrup[t] + StirrupRoundOff) {
        ArrangementNote wide{ArrangementProblem::StirrupsTooWide, s};
        wide.Third = note.Third;
        wide.Provided = 10.0 * laid.StirrupSpacing;  // mm
        wide.Required = 10.0 * d.WidestStirrup[t];
        notes.push_back(wide);
      }
    }
  }
  return notes;
}

}  // namespace

ArrangementNote TightPlaceNote(const TightPlace& place) {
  ArrangementNote note{ArrangementProblem::PlaceTooTight, place.span};
  note.Third = place.third;
  note.Face = place.face;
  note.Provided = place.clear * 10.0;  // mm
  note.Required = place.needed * 10.0;
  return note;
}

std::vector<TightPlace> TightPlacesOf(const Model& model, const TDetailingMember& member) {
  const int lengthUnit = ModelLengthUnit(model);
  MemberCovers designCm;
  if (const std::optional<MemberCovers> covers = CoversOf(model, member)) {
    designCm = covers->Scaled(LengthUnitFactor(lengthUnit, LengthUnitCentimetre));
  }
  std::vector<TightPlace> named;
  TightAt(member, PlacedCoversCm(member, lengthUnit, designCm), lengthUnit, named);
  return named;
}

DesignResultIndex DesignResultsOf(const Model& model, const std::vector<const TDetailingMember*>& members) {
  std::vector<bool> wanted(static_cast<std::size_t>(ResultNumberLimit) + 1, false);
  for (const TDetailingMember* member : members) {
    for (int s = 0; s < member->SpanCount && s < MaxDetailingSpans; ++s) {
      const TDetailingSpan& span = member->Spans[static_cast<std::size_t>(s)];
      for (int k = 0; k < span.MemberCount && k < static_cast<int>(span.SpanMembers.size()); ++k) {
        const int number = span.SpanMembers[static_cast<std::size_t>(k)];
        if (number >= 0 && number <= ResultNumberLimit) wanted[static_cast<std::size_t>(number)] = true;
      }
    }
  }
  return DesignResultIndex::Read(DesignResultFileName(model.ModelBaseName), static_cast<int>(model.Members.size()),
                                 wanted);
}

void NoteWhatFitsNow(const Model& model, const TDetailingMember& member, std::vector<ArrangementNote>& notes) {
  const int lengthUnit = ModelLengthUnit(model);
  MemberCovers coversCm;
  if (const std::optional<MemberCovers> covers = CoversOf(model, member)) {
    coversCm = covers->Scaled(LengthUnitFactor(lengthUnit, LengthUnitCentimetre));
  }
  NoteWhatFits(notes, member, lengthUnit, coversCm, MemberBarRange(model, member), TensionLimitRatio(model, member));
}

MemberSteelCheck CheckMemberSteel(const Model& model, const TDetailingMember& member, const DesignResultIndex& results) {
  MemberSteelCheck check;
  const bool beam = member.Kind == 1;
  const int lengthUnit = ModelLengthUnit(model);
  std::vector<SpanDemand> demands;
  MemberCovers coversCm;
  const bool designed = DemandsFromResults(model, member, results, demands, coversCm);
  std::vector<ArrangementNote> uncarried;
  if (!designed) {
    demands = KeptDemands(member);
    // The covers of the member's design settings, for the spacing of its rows.
    if (const std::optional<MemberCovers> covers = CoversOf(model, member)) {
      coversCm = covers->Scaled(LengthUnitFactor(lengthUnit, LengthUnitCentimetre));
    }
  }
  const std::vector<ArrangementNote> stirrups = CheckStirrups(member, demands);
  // The bars stand where the member's decisions place them: at the covers decided with them.
  coversCm = PlacedCoversCm(member, lengthUnit, coversCm);
  if (designed && beam && coversCm.top > 0.0 && coversCm.bottom > 0.0) {
    // The design's areas at the depth of the bars as they stand, as Arrange takes them.
    if (const std::optional<LapMaterials> materials = MemberLapMaterials(model, member)) {
      demands = DemandsAtMarksDepth(member, lengthUnit, coversCm, demands, *materials, uncarried);
    }
  }
  check.notes = CheckProvidedSteel(member, demands);
  NoteWhatFits(check.notes, member, lengthUnit, coversCm, MemberBarRange(model, member), TensionLimitRatio(model, member));
  check.notes.insert(check.notes.end(), uncarried.begin(), uncarried.end());
  check.notes.insert(check.notes.end(), stirrups.begin(), stirrups.end());
  // The rows too close, counted as Arrange counts them, then each place named with its figures.
  std::vector<TightPlace> tight;
  const int tightCount = TightAt(member, coversCm, lengthUnit, tight);
  if (tightCount > 0) check.notes.push_back({ArrangementProblem::LayerTooTight, tightCount});
  for (const TightPlace& place : tight) check.notes.push_back(TightPlaceNote(place));
  if (member.Decisions) {
    const double unitsPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
    for (const ArrangementNote& note : CheckStepAnchorages(member.Decisions->ShortAnchorages, unitsPerMetre)) {
      check.notes.push_back(note);
    }
    // A beam's bars that cannot be anchored in a turned column where they end, as Arrange names them.
    if (beam && member.Decisions->Complete) {
      for (const ArrangementNote& note : CheckTurnedSupports(DecidedBarGeometry(model, member, *member.Decisions))) {
        if (note.Problem == ArrangementProblem::TurnedEndNotHeld) check.notes.push_back(note);
      }
    }
  }
  if (designed) check.demands = std::move(demands);
  return check;
}

std::vector<EditedMember> CheckEditedMembers(Model& model, const std::vector<int>& numbers,
                                             const std::vector<TightBefore>& tightBefore) {
  std::vector<EditedMember> edited;
  if (numbers.empty()) return edited;
  std::vector<const TDetailingMember*> members;
  for (const int n : numbers) members.push_back(&model.DetailingMembers[n]);
  const DesignResultIndex results = DesignResultsOf(model, members);
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    const int n = numbers[at];
    TDetailingMember& member = model.DetailingMembers[n];
    EditedMember e;
    e.number = n;
    e.wasShort = member.Arranged == MemberSteelShort;
    MemberSteelCheck check = CheckMemberSteel(model, member, results);
    if (member.Kind == 1 && !check.demands.empty()) {
      for (int s = 0; s < member.SpanCount && s < static_cast<int>(check.demands.size()); ++s) {
        TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
        const SpanDemand& asked = check.demands[static_cast<std::size_t>(s)];
        for (std::size_t t = 0; t < 3; ++t) {
          span.Face1[t].RequiredArea = asked.Thirds[0][t];
          span.Face2[t].RequiredArea = asked.Thirds[1][t];
        }
      }
      if (member.Decisions) member.Decisions->MemberDigest = DetailingMemberDigest(member);
    }
    e.nowShort = NotesLeaveSteelShort(check.notes);
    // Bars edited closer than the code allows leave it out, as a place short does: a place too
    // tight where it was not before the edit, or tighter than it was, more places too tight than
    // counted before (a beam's as its decisions count them, laps' pairs with them; a column,
    // whose faces Arrange keeps apart, where its places are not known, had none), or any while it
    // is left out already, until they are mended.
    const auto counted = std::find_if(check.notes.begin(), check.notes.end(), [](const ArrangementNote& note) {
      return note.Problem == ArrangementProblem::LayerTooTight;
    });
    int tightNow = counted != check.notes.end() ? counted->Value : 0;
    if (member.Kind == 1 && member.Decisions && member.Decisions->Complete) {
      tightNow = std::max(tightNow, member.Decisions->TightPlaces);
    }
    const TightBefore before = at < tightBefore.size() ? tightBefore[at] : TightBefore{};
    const bool byPlace = before.places && TighterAtAPlace(TightPlacesOf(model, member), *before.places);
    // A column's faces are told by place where they are known: its count is of faces alone.
    const bool byCount = (member.Kind == 1 || !before.places) && tightNow > before.count;
    e.tighter = tightNow > 0 && (byPlace || byCount || e.wasShort);
    e.nowShort = e.nowShort || e.tighter;
    member.Arranged = e.nowShort ? MemberSteelShort : MemberArranged;
    // A diameter typed outside the range the design settings allow (their side bars aside).
    if (const BarRange range = MemberBarRange(model, member); range.largest > 0) {
      for (int k = 0; k < member.MarkCount && k < MaxBarMarks; ++k) {
        const TBarRun& mark = member.Marks[static_cast<std::size_t>(k)];
        if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount || mark.Layer == SideBarLayer) continue;
        const int mm = static_cast<int>(std::lround(10.0 * BarDiameter(mark.DiameterIndex)));
        if (mm >= range.smallest && mm <= range.largest) continue;
        e.outsideRange.push_back(FormatText(ReinforcementText::EditedOutsideRange,
                                            {Tcvn3ToUtf8(member.Name.view()), std::to_string(k + 1), std::to_string(mm),
                                             std::to_string(range.smallest), std::to_string(range.largest)}));
      }
    }
    e.notes = std::move(check.notes);
    edited.push_back(std::move(e));
  }
  // Compared with the model as Export compares it: what it would leave out all the same.
  const std::vector<SinceArrange> compared = CompareWithModel(model, ReadStockLength(model.WorkFolder));
  for (EditedMember& e : edited) {
    if (e.nowShort || e.number > static_cast<int>(compared.size())) continue;
    e.leftOutNow = SinceArrangeLines(model, e.number, compared[static_cast<std::size_t>(e.number - 1)]);
  }
  return edited;
}

std::string EditedMembersMessage(const Model& model, const std::vector<EditedMember>& edited) {
  std::string lines;
  for (const EditedMember& e : edited) {
    if (e.notes.empty() && e.wasShort == e.nowShort && e.leftOutNow.empty() && e.outsideRange.empty()) continue;
    const TDetailingMember& member = model.DetailingMembers[e.number];
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    if (e.nowShort) {
      const bool tightOnly = e.tighter && !NotesLeaveSteelShort(e.notes);
      lines += "\n" + FormatText(tightOnly ? ReinforcementText::EditedLeftOutTight : ReinforcementText::EditedLeftOut, {name});
    }
    else if (!e.leftOutNow.empty()) {
      for (const std::string& line : e.leftOutNow) lines += "\n" + line;
    } else if (e.wasShort) lines += "\n" + FormatText(ReinforcementText::EditedDrawnAgain, {name});
    const BarRange range = MemberBarRange(model, member);
    for (const ArrangementNote& note : e.notes) {
      lines += "\n" + ArrangementNoteLine(name, note, {}, member.Kind == 1, range);
    }
    for (const std::string& line : e.outsideRange) lines += "\n" + line;
  }
  return lines.empty() ? std::string() : GetText(ReinforcementText::EditedHeading) + lines;
}

int SpansWithinMarks(const TDetailingMember& member) {
  const int spans = std::clamp<int>(member.SpanCount, 0, MaxDetailingSpans);
  const auto copy = std::make_unique<TDetailingMember>(member);
  // A column's segment whose faces 3 and 4 ask steel may take one mark more for them.
  const auto fits = [&](int count) {
    copy->SpanCount = static_cast<std::uint8_t>(count);
    if (!BuildBarSchedule(*copy)) return false;
    int marks = copy->MarkCount;
    if (member.Kind != 1) {
      for (int s = 0; s < count; ++s) marks += member.Spans[static_cast<std::size_t>(s)].Reserved > AreaRoundOff ? 1 : 0;
    }
    return marks <= MaxBarMarks;
  };
  // A shorter member's schedule is the start of a longer one's: the spans that fit run from the first.
  int fitting = 0;
  for (int lo = 1, hi = spans; lo <= hi;) {
    const int mid = (lo + hi) / 2;
    if (fits(mid)) {
      fitting = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return fitting;
}

}  // namespace quorvat
