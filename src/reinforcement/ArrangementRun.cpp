// The reinforcement arrangement run: every detailing member's bars and bar schedule from the
// solver's design results.
#include "reinforcement/ArrangementRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/StructuralLine.h"
#include "core/Tcvn3.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/BeamLayout.h"
#include "reinforcement/ColumnLayout.h"
#include "reinforcement/ColumnTies.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/StockLengthSetting.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/MemberMessage.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/SteppedBeamBars.h"
#include "reinforcement/StirrupSpacing.h"
#include "reinforcement/StockLengthSetting.h"
#include "reinforcement/SupportRefresh.h"

namespace quorvat {

namespace {

// The decided laps that leave a beam out (LapNotHeld, LapTooLong), each with its place.
std::vector<ArrangementNote> LapNotesHeldBy(const TDetailingMember& member, const TDrawingDecisions& decided,
                                            double unitsPerMetre) {
  std::vector<ArrangementNote> notes;
  for (const TDecidedLapNote& lap : decided.LapNotes) {
    if (lap.Mark < 1 || lap.Mark > member.MarkCount || lap.Mark > MaxBarMarks) continue;
    if (!lap.TooTight && !lap.TooLong) continue;
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(lap.Mark - 1)];
    ArrangementNote note;
    note.Face = mark.Layer >= 3 ? 2 : 1;
    note.Diameter = static_cast<int>(lap.Diameter);
    if (lap.TooLong) {
      note.Problem = ArrangementProblem::LapTooLong;
      note.Value = mark.StartSpan;
      notes.push_back(note);
      continue;
    }
    note.Provided = lap.Clear;
    note.Required = lap.Need;
    if (lap.Support > 0) {
      note.Problem = ArrangementProblem::PassNotHeld;
      note.Value = lap.Support;
      notes.push_back(note);
      continue;
    }
    note.Problem = ArrangementProblem::LapNotHeld;
    // The span and how far into it.
    double x = lap.Place;
    int span = 1;
    while (span < member.SpanCount && span < MaxDetailingSpans && x > member.Spans[static_cast<std::size_t>(span - 1)].Length) {
      x -= member.Spans[static_cast<std::size_t>(span - 1)].Length;
      ++span;
    }
    note.Value = span;
    note.At = x / unitsPerMetre;
    notes.push_back(note);
  }
  return notes;
}

double UnitsPerMetre(const Model& model) { return model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0; }

std::string Area(double area) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", area);
  return text;
}

// An area this much above another still counts as within it (the areas' own rounding).
constexpr double AreaRoundOff = 1e-6;

// What to change where a member falls short, after the line that says where and how much.
std::string Remedy(const ArrangementNote& note, bool beam, const BarRange& range) {
  switch (note.Problem) {
    case ArrangementProblem::ShortThird:
    case ArrangementProblem::ShortSupport:
    case ArrangementProblem::ShortSegment: {
      // The section cannot carry the area asked without compression steel: its most, and what to change.
      const bool beyondSection = note.Limit >= 0.0 && note.Required > note.Limit + AreaRoundOff;
      const auto sectionLimit = [&note] {
        return FormatText(ReinforcementText::RemedySectionLimit, {Area(note.Limit)}) +
               FormatText(ReinforcementText::RemedyCompression,
                          {Area(note.Required), SavedLengthText(note.Width), SavedLengthText(note.Depth)});
      };
      // What the range holds there, and the real limit: the section without compression steel,
      // else the range.
      if (note.Most >= 0.0 && range.largest > 0) {
        const std::string smallest = std::to_string(range.smallest), largest = std::to_string(range.largest);
        const bool beyondRange = note.Required > note.Most + AreaRoundOff;
        if (!beyondRange && !beyondSection) {
          return FormatText(ReinforcementText::RemedyWithinRange, {smallest, largest, Area(note.Most)});
        }
        const std::string most = FormatText(ReinforcementText::RemedyMostOfRange, {smallest, largest, Area(note.Most)});
        return most + (beyondSection ? sectionLimit() : " " + GetText(ReinforcementText::ShortSteelRemedy));
      }
      if (beyondSection) return sectionLimit();
      // No bars at all there: none of the range fit, and more of them is no answer.
      if (!(note.Provided > 0.0)) return " " + GetText(ReinforcementText::ShortSteelRemedy);
      if (range.largest > 0) {
        return FormatText(ReinforcementText::RemedyMoreBars,
                          {std::to_string(range.smallest), std::to_string(range.largest)});
      }
      return GetText(ReinforcementText::RemedyMoreBarsNoRange);
    }
    case ArrangementProblem::NeedsCompressionSteel:
      return FormatText(ReinforcementText::RemedyCompression,
                        {Area(note.Required), SavedLengthText(note.Width), SavedLengthText(note.Depth)});
    case ArrangementProblem::TooManyMarks:
      if (note.Value > 0) {
        return FormatText(beam ? ReinforcementText::RemedyMarksBeam : ReinforcementText::RemedyMarksColumn,
                          {std::to_string(note.Value)});
      }
      return " " + GetText(ReinforcementText::ShortSteelRemedy);
    case ArrangementProblem::NoBarsFit:
    case ArrangementProblem::TopCornerNotMet:
    case ArrangementProblem::BottomCornerNotMet:
      return " " + GetText(ReinforcementText::ShortSteelRemedy);
    default:
      return {};
  }
}

// The largest bar of the table (mm).
int LargestBarMillimetres() { return static_cast<int>(std::lround(10.0 * BarDiameter(BarDiameterCount))); }

std::string NoteLine(const std::string& name, const ArrangementNote& note, const std::string& resultPath, bool beam) {
  const std::string value = std::to_string(note.Value);
  static constexpr int ColumnFaces[] = {ReinforcementText::FaceSide1, ReinforcementText::FaceSide2,
                                        ReinforcementText::FaceSide3, ReinforcementText::FaceSide4};
  int faceText = ColumnFaces[std::clamp(note.Face, 1, 4) - 1];
  if (beam) faceText = note.Face == 1 ? ReinforcementText::FaceBottom : ReinforcementText::FaceTop;
  else if (note.Face == ColumnSides1And2) faceText = ReinforcementText::FaceSides1And2;
  const std::string face = GetText(faceText);
  switch (note.Problem) {
    case ArrangementProblem::NoResultFile: return FormatText(TextId::ArrangeNoResultFile, {name, resultPath});
    case ArrangementProblem::NoRecord: return FormatText(TextId::ArrangeNoRecord, {name, value});
    case ArrangementProblem::UndefinedSetting: return FormatText(TextId::ArrangeUndefinedSetting, {name, value});
    case ArrangementProblem::DiameterNotBarSize:
      return FormatText(beam ? TextId::ArrangeDiameterNotBarSize : ReinforcementText::ColumnDiameterNotBarSize, {name, value});
    case ArrangementProblem::NoSpanLength:
      return FormatText(beam ? TextId::ArrangeNoSpanLength : ReinforcementText::ColumnNoStations, {name, value});
    case ArrangementProblem::NoBarsFit:
      return FormatText(beam ? TextId::ArrangeNoBarsFit : ReinforcementText::ColumnNoBarsFit, {name, value});
    case ArrangementProblem::TooManyMarks: return FormatText(TextId::ArrangeTooManyMarks, {name});
    case ArrangementProblem::LayerTooTight:
      return note.Value == 1 ? FormatText(ReinforcementText::LayerTooTightOnce, {name})
                             : FormatText(ReinforcementText::LayerTooTight, {name, value});
    case ArrangementProblem::TopCornerNotMet: return FormatText(TextId::ArrangeTopCornerNotMet, {name});
    case ArrangementProblem::BottomCornerNotMet: return FormatText(TextId::ArrangeBottomCornerNotMet, {name});
    case ArrangementProblem::ShortThird:
      return FormatText(ReinforcementText::ShortThird,
                        {name, value, std::to_string(note.Third), face, Area(note.Required), Area(note.Provided)});
    case ArrangementProblem::ShortSupport:
      return FormatText(ReinforcementText::ShortSupport, {name, value, face, Area(note.Required), Area(note.Provided)});
    case ArrangementProblem::ShortSegment:
      return FormatText(ReinforcementText::ShortSegment, {name, value, face, Area(note.Required), Area(note.Provided)});
    case ArrangementProblem::NeedsCompressionSteel:
      return FormatText(ReinforcementText::NeedsCompressionSteel, {name, value, std::to_string(note.Third), face});
    case ArrangementProblem::AnchorageShort:
      if (note.WouldAnchor > 0) {
        return FormatText(ReinforcementText::StepAnchorageSmallerBar,
                          {name, std::to_string(note.Diameter), value, FixedText(note.Provided, 0),
                           FixedText(note.Required, 0), std::to_string(note.WouldAnchor)});
      }
      return FormatText(ReinforcementText::StepAnchorageShort,
                        {name, std::to_string(note.Diameter), value, FixedText(note.Provided, 0),
                         FixedText(note.Required, 0)});
    case ArrangementProblem::TopAnchorageShort: {
      const std::string diameter = std::to_string(note.Diameter);
      const auto mm = [](double value) { return FixedText(value, 0); };
      if (note.Straight) {
        return FormatText(ReinforcementText::TopStraightAnchorageShort,
                          {name, diameter, value, mm(note.StopDiameter), RealText(std::round(note.Apart * 10.0) / 10.0),
                           RealText(std::round(note.Need * 10.0) / 10.0), mm(note.Provided), mm(note.Required)});
      }
      if (note.StopDiameter > 0.0) {
        return FormatText(ReinforcementText::TopLegAnchorageShort,
                          {name, diameter, value, mm(note.Leg), mm(note.StopDiameter),
                           RealText(std::round(note.Apart * 10.0) / 10.0), RealText(std::round(note.Need * 10.0) / 10.0),
                           mm(note.Provided), mm(note.Required)});
      }
      return FormatText(ReinforcementText::TopAnchorageShort,
                        {name, diameter, value, mm(note.Leg), mm(note.Provided), mm(note.Required)});
    }
    case ArrangementProblem::TurnedEndNarrow:
    case ArrangementProblem::TurnedEndNotHeld: {
      // To a tenth of a millimetre, so that a shortfall never reads as none.
      const auto mm = [](double value) { return RealText(std::round(value * 10.0) / 10.0); };
      const std::string faceOf = note.Face == 3 ? GetText(DrawingText::SideBars) : face;
      const std::string diameter = std::to_string(note.Diameter);
      if (note.Problem == ArrangementProblem::TurnedEndNarrow) {
        return FormatText(ReinforcementText::TurnedEndNarrow, {name, faceOf, diameter, value, mm(note.Across),
                                                               mm(note.Meets), mm(note.Provided), mm(note.Required)});
      }
      if (!(note.Meets > 0.0)) {
        return FormatText(ReinforcementText::TurnedEndBeside,
                          {name, faceOf, diameter, value, mm(note.Across), mm(note.Required)});
      }
      return FormatText(ReinforcementText::TurnedEndNotHeld,
                        {name, faceOf, diameter, value, mm(note.Across), mm(note.Meets), mm(note.Provided),
                         mm(note.Need), mm(note.Required)});
    }
    case ArrangementProblem::SpanMemberMissing:
      return FormatText(beam ? ReinforcementText::SpanMemberMissing : ReinforcementText::SegmentMemberMissing,
                        {name, value, std::to_string(note.Member)});
    case ArrangementProblem::SpanNotWhole:
      return FormatText(beam ? ReinforcementText::SpanNotWhole : ReinforcementText::SegmentNotWhole,
                        {name, value, std::to_string(note.Member)});
    case ArrangementProblem::PlaceTooTight: {
      // To a tenth of a millimetre, so that a shortfall never reads as none.
      const auto mm = [](double value) { return RealText(std::round(value * 10.0) / 10.0); };
      if (beam) {
        return FormatText(ReinforcementText::PlaceTooTight,
                          {name, value, std::to_string(note.Third), face, mm(note.Provided), mm(note.Required)});
      }
      return FormatText(ReinforcementText::SegmentFaceTooTight,
                        {name, value, note.Face == 3 ? GetText(ReinforcementText::FaceSides3And4) : face,
                         mm(note.Provided), mm(note.Required)});
    }
    case ArrangementProblem::LapNotHeld:
      return FormatText(ReinforcementText::LapNotHeld,
                        {name, face, std::to_string(note.Diameter), FixedText(note.At, 2), value,
                         FixedText(note.Provided, 1), FixedText(note.Required, 1)});
    case ArrangementProblem::LapTooLong:
      return FormatText(ReinforcementText::LapBarTooLong, {name, face, std::to_string(note.Diameter), value});
    case ArrangementProblem::PassNotHeld:
      return FormatText(ReinforcementText::PassNotHeld, {name, face, std::to_string(note.Diameter), value,
                                                         FixedText(note.Provided, 1), FixedText(note.Required, 1)});
    case ArrangementProblem::FewerLargerBars:
      return FormatText(ReinforcementText::FewerLargerBars,
                        {name, face, std::to_string(note.Diameter), std::to_string(note.Value),
                         std::to_string(note.Smallest), std::to_string(note.Third)});
    case ArrangementProblem::StirrupsForDrawnLegs:
      return FormatText(ReinforcementText::StirrupsForDrawnLegs,
                        {name, std::to_string(note.Diameter),
                         FormatText(ReinforcementText::StirrupPlace,
                                    {GetText(DrawingText::SpanWord), value, std::to_string(note.Third)}),
                         std::to_string(note.Smallest), std::to_string(note.Smallest), std::to_string(note.Diameter)});
    case ArrangementProblem::TiesForDrawnLegs:
      return FormatText(ReinforcementText::TiesForDrawnLegs,
                        {name, std::to_string(note.Diameter), std::to_string(note.Diameter)});
    case ArrangementProblem::TiesThickened:
      return FormatText(ReinforcementText::TiesThickened,
                        {name, value, std::to_string(note.Diameter), std::to_string(note.Smallest),
                         FixedText(note.Required, 0)});
    case ArrangementProblem::StirrupsThickened:
    case ArrangementProblem::StirrupsTooClose:
    case ArrangementProblem::StirrupsShort:
    case ArrangementProblem::StirrupsTooThin:
    case ArrangementProblem::StirrupsTooWide: {
      const std::string place = FormatText(ReinforcementText::StirrupPlace,
                                           {GetText(beam ? DrawingText::SpanWord : DrawingText::SegmentWord), value,
                                            std::to_string(note.Third)});
      const std::string diameter = std::to_string(note.Diameter), smallest = std::to_string(note.Smallest);
      switch (note.Problem) {
        case ArrangementProblem::StirrupsThickened:
          return FormatText(ReinforcementText::StirrupsThickened, {name, place, diameter, smallest});
        case ArrangementProblem::StirrupsTooClose:
          return FormatText(ReinforcementText::StirrupsTooClose,
                            {name, place, FixedText(note.Required, 0), smallest, diameter});
        case ArrangementProblem::StirrupsShort:
          return FormatText(ReinforcementText::StirrupsShort, {name, place, Area(note.Provided), Area(note.Required)});
        case ArrangementProblem::StirrupsTooThin:
          return FormatText(ReinforcementText::StirrupsTooThin, {name, place, diameter, smallest});
        default:
          return FormatText(ReinforcementText::StirrupsTooWide,
                            {name, place, FixedText(note.Provided, 0), FixedText(note.Required, 0)});
      }
    }
    case ArrangementProblem::ColumnFaceTooSmall: {
      const std::string faces = note.Face == 3 ? GetText(ReinforcementText::FaceSides3And4) : face;
      // Where no bar of any size would serve it, larger bars are no remedy.
      if (note.Limit >= 0.0 && note.Required > note.Limit + AreaRoundOff) {
        return FormatText(ReinforcementText::ColumnFaceBeyondEveryBar,
                          {name, value, faces, Area(note.Required), std::to_string(note.Smallest),
                           std::to_string(note.Diameter), SavedLengthText(note.Width), SavedLengthText(note.Depth),
                           Area(note.Provided), std::to_string(LargestBarMillimetres()), Area(note.Limit)});
      }
      return FormatText(ReinforcementText::ColumnFaceTooSmall,
                        {name, value, faces, Area(note.Required), std::to_string(note.Smallest),
                         std::to_string(note.Diameter), SavedLengthText(note.Width), SavedLengthText(note.Depth),
                         Area(note.Provided)});
    }
  }
  return {};
}

// Two areas this close read alike in a message (two decimals of cm2).
constexpr double SameAreaFigure = 0.005;

// A column face (1 or 2) the layout refused (`notes`) whose opposite face in the same segment falls
// short (`shortfalls`) of the same area: the refusal names both faces (ColumnSides1And2).
void NameOppositeFacesAlike(std::vector<ArrangementNote>& notes, const std::vector<ArrangementNote>& shortfalls) {
  for (ArrangementNote& refused : notes) {
    if (refused.Problem != ArrangementProblem::ColumnFaceTooSmall || (refused.Face != 1 && refused.Face != 2)) continue;
    const bool alike = std::any_of(shortfalls.begin(), shortfalls.end(), [&refused](const ArrangementNote& other) {
      return other.Problem == ArrangementProblem::ShortSegment && other.Value == refused.Value &&
             other.Face == 3 - refused.Face && std::fabs(other.Required - refused.Required) < SameAreaFigure;
    });
    if (alike) refused.Face = ColumnSides1And2;
  }
}

// Lays a member's bars once, with the face bounds `work` holds, and decides how it is drawn: its
// bar schedule, the steel its marks provide against the design, its laps and bar ends; every
// problem met is in `work.notes`, and a member so left short is MemberSteelShort.
void ArrangeMemberOnce(Model& model, const JointMembers& index, TDetailingMember& member, ArrangementWork& work,
                       const DesignResultIndex& results, double stockLength) {
  if (member.Kind == 1) ArrangeSteppedBeamBars(member, work);
  else ArrangeColumnBars(member, work);
  if (member.Arranged != 0) {
    const bool column = member.Kind != 1;
    bool room = BuildBarSchedule(member);
    if (room && column) room = AddSecondAxisBars(member, work);
    // A column counts its own segments; a beam the thirds of its spans.
    const int empty = column ? static_cast<int>(work.emptySegments.size()) : work.emptyThirds;
    if (empty > 0) work.notes.push_back({ArrangementProblem::NoBarsFit, empty});
    // A beam's rows as its marks lay them, at the covers of its design (BarPlacement.h).
    if (!column && work.topCover > 0 && work.bottomCover > 0) {
      work.tightPlaces = TightPlaces(member, work.Covers(), work.lengthUnit);
    }
    if (work.tightPlaces > 0) work.notes.push_back({ArrangementProblem::LayerTooTight, work.tightPlaces});
    if (!room) {
      member.MarkCount = 0;
      member.Arranged = MemberNotArranged;
      // How many of its first spans (storeys) a member may have for its bars to fit the marks.
      work.notes.push_back({ArrangementProblem::TooManyMarks, SpansWithinMarks(member)});
    } else {
      // Whatever the layout could or could not do, every place that the bars leave short of
      // the design is named; a member so left is not arranged, and the drawings leave it out.
      std::vector<ArrangementNote> shortfalls = CheckProvidedSteel(member, work.demands);
      // A face the layout refused whose opposite face asks the same (a symmetric column) is named
      // for both, as Export names them.
      if (column) NameOppositeFacesAlike(work.notes, shortfalls);
      std::erase_if(shortfalls, [&work](const ArrangementNote& note) { return ShortfallExplained(work.notes, note); });
      work.notes.insert(work.notes.end(), shortfalls.begin(), shortfalls.end());
      // What holds each place short: the range, the section; a corner note gives way to them.
      NoteWhatFits(work.notes, member, work.lengthUnit, work.Covers(), MemberBarRange(index, member),
                   TensionLimitRatio(index, member));
      // How the member is drawn is decided here, once, from the model as it stands; the
      // drawing job writes it (DecidedDrawing.h). A beam's bottom bars are stopped and
      // anchored where its soffit steps, and an end that cannot be keeps it from the drawings.
      // A column's ties hold its largest bars: at least a quarter of them.
      if (column) RaiseColumnTies(member, work.notes);
      // A column's ties are one closed tie of two legs: a design of more legs was read at the
      // spacing that two legs need (SpanPreparation.cpp), and that is told.
      if (column && work.setting.StirrupLegs > DrawnStirrupLegs) {
        ArrangementNote note{ArrangementProblem::TiesForDrawnLegs, 0};
        note.Diameter = work.setting.StirrupLegs;
        work.notes.push_back(note);
      }
      // A beam's stirrups take the design's legs where its rows hold them (StirrupSpacing.h).
      std::vector<int> legs;
      if (!column) legs = LayStirrupLegs(member, work.demands, work.notes);
      member.Decisions = DecideDrawing(model, member, work.Stances(), stockLength);
      member.Decisions->StirrupLegs = std::move(legs);
      // And what it was arranged from, for Export to compare with the model as it then stands.
      // The member's sections and supports were taken from the model before its bars were laid.
      member.Decisions->Inputs = ArrangedFromRefreshed(index, member, results);
      for (const ArrangementNote& note : CheckStepAnchorages(member.Decisions->ShortAnchorages, UnitsPerMetre(model))) {
        work.notes.push_back(note);
      }
      // Every top bar that ends on a support held there by its length inside it and its leg as
      // laid: where a bar that runs on through stops the leg short, the support is named.
      if (!column) {
        const double u = UnitsPerMetre(model);
        const auto anchorage = [&](double diameter) { return MemberTensionAnchorage(index, member, diameter) * u; };
        const BeamBarGeometry decided = DecidedBarGeometry(model, member, *member.Decisions);
        for (const ArrangementNote& note : CheckTopBarAnchorages(decided, anchorage)) work.notes.push_back(note);
        // Every bar that ends in a turned column checked against what it finds of it at its place
        // across: one that cannot be anchored there leaves the member out.
        for (const ArrangementNote& note : CheckTurnedSupports(decided)) work.notes.push_back(note);
      }
      // A lap that no place holds, and a bar that nothing keeps within the stock, leave the
      // member out: each named with its place.
      if (!column) {
        for (const ArrangementNote& note : LapNotesHeldBy(member, *member.Decisions, UnitsPerMetre(model))) {
          work.notes.push_back(note);
        }
      }
      // The rows as just decided, each lap's two pieces a pair at their bar's place: a place
      // counts once, whether its marks' row or a lap there stands too close.
      if (!column && member.Decisions->HasCovers) {
        if (const int drawn = member.Decisions->TightPlaces; drawn > 0) {
          const auto tight = std::find_if(work.notes.begin(), work.notes.end(), [](const ArrangementNote& note) {
            return note.Problem == ArrangementProblem::LayerTooTight;
          });
          if (tight != work.notes.end()) tight->Value = std::max(tight->Value, drawn);
          else work.notes.push_back({ArrangementProblem::LayerTooTight, drawn});
        }
      }
      if (NotesLeaveSteelShort(work.notes)) member.Arranged = MemberSteelShort;
    }
  }
}

// The faces of a beam (0 the bottom, 1 the top) whose laps its decision could not lay: a lap its
// row cannot hold, a pass its support cannot hold, or a bar nothing keeps within the stock.
std::array<bool, 2> FacesWithLapsNotLaid(const TDetailingMember& member) {
  std::array<bool, 2> faces{};
  if (!member.Decisions) return faces;
  for (const TDecidedLapNote& lap : member.Decisions->LapNotes) {
    if ((!lap.TooTight && !lap.TooLong) || lap.Mark < 1 || lap.Mark > member.MarkCount || lap.Mark > MaxBarMarks) continue;
    const int layer = member.Marks[static_cast<std::size_t>(lap.Mark - 1)].Layer;
    if (layer >= 1 && layer <= 4) faces[layer >= 3 ? 1 : 0] = true;
  }
  return faces;
}

// The most bars any row (layer) of a beam face holds in one third of a span, as laid.
int MostBarsInRow(const TDetailingMember& member, bool top) {
  int most = 0;
  for (int s = 0; s < member.SpanCount && s < MaxDetailingSpans; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
    for (const TSpanThird& third : top ? span.Face2 : span.Face1) {
      std::array<int, 2> inRow{};
      for (int r = 0; r < third.RunCount && r < MaxBarRunsPerThird; ++r) {
        const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
        if (run.Layer == 1 || run.Layer == 2) inRow[run.Layer - 1] += run.BarCount;
      }
      most = std::max({most, inRow[0], inRow[1]});
    }
  }
  return most;
}

// What a face whose laps could not be laid tries next, in order: fewer, larger bars (its corner
// bars one size larger and on, up to the range's largest, each laid by the ordinary selection),
// then rows of fewer bars (one fewer a row and on, down to the corner pair alone: the rest in the
// second layer, or in larger bars where the layout's own corner sizes, from the face's, reach them).
std::vector<ArrangementWork::FaceBound> FaceBoundsToTry(int corner, int largest, int mostInRow) {
  std::vector<ArrangementWork::FaceBound> tries;
  if (corner < 1) return tries;
  for (int c = corner + 1; c <= largest; ++c) tries.push_back({c, 0});
  for (int most = mostInRow - 1; most >= 2; --most) tries.push_back({corner, most});
  return tries;
}

// Arranges a member (ArrangeMemberOnce). Where a beam face's laps cannot be laid (a lap its row
// cannot hold in its zones, bars stopped at a support from both sides that cannot pass there, a bar
// nothing keeps within the stock), the face is laid again with fewer, larger bars, then with rows of
// fewer bars (FaceBoundsToTry), both faces at once where both fail, and the first layout the member
// takes whole (every lap laid, every place served, every row clear) is kept. Where none serves,
// the member keeps the bars it takes by itself, and the notes name each place as they do.
void ArrangeMember(Model& model, const JointMembers& index, TDetailingMember& member, ArrangementWork& work,
                   const DesignResultIndex& results, double stockLength) {
  work.faceBounds = {};
  ArrangeMemberOnce(model, index, member, work, results, stockLength);
  std::array<bool, 2> failing = FacesWithLapsNotLaid(member);
  if (member.Kind != 1 || member.Arranged == MemberNotArranged || (!failing[0] && !failing[1])) return;
  // What each face took by itself: its corner bars and the most bars a row held.
  const auto taken = [&](bool top) {
    const int corner = top ? work.topCornerIndex : work.bottomCornerIndex;
    const int mm = corner >= 1 && corner <= BarDiameterCount ? static_cast<int>(std::lround(BarDiameter(corner) * 10.0)) : 0;
    return std::pair{mm, MostBarsInRow(member, top)};
  };
  const std::array<std::pair<int, int>, 2> byItself{taken(false), taken(true)};
  std::array<std::vector<ArrangementWork::FaceBound>, 2> tries;
  for (const bool top : {false, true}) {
    tries[top ? 1 : 0] = FaceBoundsToTry(top ? work.topCornerIndex : work.bottomCornerIndex,
                                         std::min(work.setting.MaxDiameter, BarDiameterCount), MostBarsInRow(member, top));
  }
  std::array<std::size_t, 2> next{};
  for (;;) {
    bool moved = false;
    for (std::size_t f = 0; f < 2; ++f) {
      if (!failing[f]) continue;
      if (next[f] >= tries[f].size()) {
        moved = false;
        break;
      }
      work.faceBounds[f] = tries[f][next[f]++];
      moved = true;
    }
    if (!moved) break;
    ArrangeMemberOnce(model, index, member, work, results, stockLength);
    if (member.Arranged == MemberArranged) {
      // Each face laid otherwise than by itself is named with the bars it would have taken.
      for (const bool top : {false, true}) {
        const std::size_t f = top ? 1 : 0;
        if (work.faceBounds[f] == ArrangementWork::FaceBound{}) continue;
        const auto [corner, most] = taken(top);
        ArrangementNote note;
        note.Problem = ArrangementProblem::FewerLargerBars;
        note.Face = top ? 2 : 1;
        note.Diameter = corner;
        note.Value = most;
        note.Smallest = byItself[f].first;
        note.Third = byItself[f].second;
        work.notes.push_back(note);
      }
      work.faceBounds = {};
      return;
    }
    const std::array<bool, 2> still = FacesWithLapsNotLaid(member);
    // A layout whose laps are laid but that leaves the member short otherwise is no answer either:
    // the faces tried go on to their next bounds.
    failing = still[0] || still[1] ? still : failing;
  }
  // None serves: the bars the member takes by itself, which the notes name.
  work.faceBounds = {};
  ArrangeMemberOnce(model, index, member, work, results, stockLength);
}

// The reason Arrange's summary counts a note under (a count text), and whether its line names a
// place of the member (else it names the member and why).
struct NoteReason {
  int count = 0;
  bool place = false;
};

NoteReason ReasonOf(ArrangementProblem problem) {
  switch (problem) {
    case ArrangementProblem::NoResultFile:
    case ArrangementProblem::NoRecord:
    case ArrangementProblem::UndefinedSetting: return {ReinforcementText::CountNoResults, false};
    case ArrangementProblem::DiameterNotBarSize:
    case ArrangementProblem::NoSpanLength: return {DrawingText::CountNotArranged, true};
    case ArrangementProblem::TooManyMarks: return {ReinforcementText::CountTooManyMarks, false};
    case ArrangementProblem::LayerTooTight: return {DrawingText::CountBarsTooClose, false};
    case ArrangementProblem::PlaceTooTight: return {DrawingText::CountBarsTooClose, true};
    case ArrangementProblem::NoBarsFit:
    case ArrangementProblem::TopCornerNotMet:
    case ArrangementProblem::BottomCornerNotMet: return {ReinforcementText::CountShortSteel, false};
    case ArrangementProblem::ShortThird:
    case ArrangementProblem::ShortSupport:
    case ArrangementProblem::ShortSegment:
    case ArrangementProblem::ColumnFaceTooSmall:
    case ArrangementProblem::NeedsCompressionSteel: return {ReinforcementText::CountShortSteel, true};
    case ArrangementProblem::AnchorageShort: return {ReinforcementText::CountAnchorage, true};
    case ArrangementProblem::TopAnchorageShort: return {ReinforcementText::CountTopAnchorage, true};
    case ArrangementProblem::TurnedEndNarrow: return {ReinforcementText::CountTurnedNarrow, true};
    case ArrangementProblem::TurnedEndNotHeld: return {ReinforcementText::CountTurnedNotHeld, true};
    case ArrangementProblem::SpanMemberMissing:
    case ArrangementProblem::SpanNotWhole: return {ReinforcementText::CountAssignment, true};
    case ArrangementProblem::LapNotHeld:
    case ArrangementProblem::LapTooLong:
    case ArrangementProblem::PassNotHeld: return {ReinforcementText::CountLapsNotLaid, true};
    case ArrangementProblem::FewerLargerBars: return {ReinforcementText::CountFewerLargerBars, true};
    case ArrangementProblem::StirrupsTooClose:
    case ArrangementProblem::StirrupsShort:
    case ArrangementProblem::StirrupsTooThin:
    case ArrangementProblem::StirrupsTooWide: return {ReinforcementText::CountShortSteel, true};
    case ArrangementProblem::StirrupsForDrawnLegs:
    case ArrangementProblem::TiesForDrawnLegs:
    case ArrangementProblem::StirrupsThickened:
    case ArrangementProblem::TiesThickened: break;  // told apart, never counted
  }
  return {DrawingText::CountNotArranged, false};
}

// The places where a member's bars stand too close, each named beside the count of them, as
// Export names them.
std::vector<ArrangementNote> TightPlaceNotes(const Model& model, const TDetailingMember& member) {
  std::vector<ArrangementNote> notes;
  for (const TightPlace& place : TightPlacesOf(model, member)) notes.push_back(TightPlaceNote(place));
  return notes;
}

// The most members a paragraph of what Arrange took from the model or changed names, one line a
// member past the few it names whole: the members left out come first and have the room.
constexpr std::size_t MostMembersInParagraph = 40;

}  // namespace

std::string ArrangementNoteLine(const std::string& name, const ArrangementNote& note, const std::string& resultPath,
                                bool beam, const BarRange& range) {
  return NoteLine(name, note, resultPath, beam) + Remedy(note, beam, range);
}

int ArrangeReinforcement(Model& model, Reporter& reporter, const std::function<void()>& betweenMembers) {
  reporter.SetStatusText(GetText(ReinforcementText::ArrangingStatus));
  reporter.SetProgress(0);

  const std::string path = DesignResultFileName(model.ModelBaseName);
  const DesignResultIndex results =
      DesignResultIndex::Read(path, static_cast<int>(model.Members.size()), DetailedModelMembers(model));
  ArrangementWork work(model, results, ModelLengthUnit(model));
  // The bars longer than the stock are lapped as they are laid: for the stock the work folder
  // sets now.
  const double stockLength = ReadStockLength(model.WorkFolder);
  // The design settings the design results were computed with: results of other strengths, covers
  // or stirrups than those that stand now lay no bars.
  const std::optional<std::vector<TDecidedMaterials>> computed = ResultSetDesigns(model.ModelBaseName);
  // The model's joints and members, which Arrange leaves as they are, looked up from one index:
  // the one the columns' stances are taken from.
  const JointMembers& index = work.Stances().Joints();
  work.joints = &index;

  // The members named and why, counted by reason: those left out, and those arranged of which
  // something is noted; then what was taken from the model or changed, each a paragraph.
  MemberMessage named, leftOut, noted;
  MemberMessage sections, supports, covers, stirrups;
  int arranged = 0;
  const int n = model.DetailingMembers.Count();
  for (int i = 1; i <= n; ++i) {
    TDetailingMember& member = model.DetailingMembers[i];
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    // How it is drawn is decided anew below, once its bars are laid; what it was arranged from
    // before tells a support the model no longer holds.
    const std::optional<TDecisionInputs> before = member.Decisions ? member.Decisions->Inputs : std::nullopt;
    member.Decisions.reset();
    // The sections as the model stands now: a section changed since the member was made is
    // arranged and drawn as it is. A span whose members the model gives different sections has
    // no one section to lay bars in: the member is left out (AssignedGeometryLines).
    std::vector<int> notOne;
    for (const SectionChange& change : RefreshSections(index, member, notOne)) {
      // A change below the saved decimals reads as none and is not said.
      const std::array<std::string, 4> sizes{SavedLengthText(change.b), SavedLengthText(change.h),
                                             SavedLengthText(change.oldB), SavedLengthText(change.oldH)};
      if (sizes[0] == sizes[2] && sizes[1] == sizes[3]) continue;
      sections.Place(name, FormatText(member.Kind == 1 ? ReinforcementText::SectionTakenFromModel
                                                       : ReinforcementText::ColumnSectionTakenFromModel,
                                      {name, std::to_string(change.span), sizes[0], sizes[1], sizes[2], sizes[3]}));
    }
    // The supports as the model stands now: a section changed since the member was made, or a
    // member file of an earlier version, would leave other widths and axes.
    for (const SupportChange& change : RefreshSupports(index, member)) {
      const std::array<std::string, 4> sizes{SavedLengthText(change.width), SavedLengthText(change.axisOffset),
                                             SavedLengthText(change.oldWidth), SavedLengthText(change.oldAxis)};
      if (sizes[0] == sizes[2] && sizes[1] == sizes[3]) continue;
      supports.Place(name, FormatText(member.Kind == 1 ? ReinforcementText::SupportTakenFromModel
                                                       : ReinforcementText::ColumnSupportTakenFromModel,
                                      {name, std::to_string(change.support), sizes[0], sizes[1], sizes[2], sizes[3]}));
    }
    const std::string otherSettings = ResultsOfOtherSettingsLine(index, member, computed);
    const std::vector<std::string> inside = SupportsSinceAssignment(index, member, before ? &*before : nullptr);
    // A geometry the model no longer has (a joint moved, a span no longer straight or no longer of
    // one section) is never laid: the member is left out until assigned again.
    const std::vector<std::string> geometry = AssignedGeometryLines(index, member);
    if (!geometry.empty() || !otherSettings.empty() || !inside.empty()) {
      member.MarkCount = 0;
      member.Arranged = MemberNotArranged;
      if (!otherSettings.empty()) {
        leftOut.Count(ReinforcementText::CountOtherSettings, name);
        named.Head(name, otherSettings);
      }
      for (const std::string& line : geometry) {
        leftOut.Count(ReinforcementText::CountAssignment, name);
        named.Head(name, line);
      }
      for (const std::string& line : inside) {
        leftOut.Count(ReinforcementText::CountAssignment, name);
        named.Head(name, line);
      }
      KeepArrangedFrom(member, before);
      reporter.SetProgress(i * (100 / n));
      if (betweenMembers) betweenMembers();
      continue;
    }
    ArrangeMember(model, index, member, work, results, stockLength);
    if (member.Arranged != 0 && work.topCover > 0 && work.bottomCover > 0) {
      // Where the bars could not stand at the setting's cover and keep the code's least concrete.
      for (std::string& raised : RaisedCoverLines(member, work.Covers())) covers.Place(name, std::move(raised));
    }
    KeepArrangedFrom(member, before);
    if (member.Arranged == MemberArranged) ++arranged;
    const BarRange range = MemberBarRange(index, member);
    // Each line once (two notes may come to the same words), counted by its reason; the places
    // where bars stand too close are named after their count.
    MemberMessage& counted = member.Arranged == MemberArranged ? noted : leftOut;
    std::vector<ArrangementNote> notes;
    for (const ArrangementNote& note : work.notes) {
      notes.push_back(note);
      if (note.Problem == ArrangementProblem::LayerTooTight) {
        for (const ArrangementNote& place : TightPlaceNotes(model, member)) notes.push_back(place);
      }
    }
    for (const ArrangementNote& note : notes) {
      std::string line = ArrangementNoteLine(name, note, path, member.Kind == 1, range);
      // Stirrups and ties laid otherwise than the setting gives are told in a paragraph of their own.
      if (note.Problem == ArrangementProblem::StirrupsForDrawnLegs || note.Problem == ArrangementProblem::StirrupsThickened ||
          note.Problem == ArrangementProblem::TiesThickened || note.Problem == ArrangementProblem::TiesForDrawnLegs) {
        stirrups.Place(name, std::move(line));
        continue;
      }
      const NoteReason reason = ReasonOf(note.Problem);
      counted.Count(reason.count, name);
      if (reason.place) named.Place(name, std::move(line));
      else named.Head(name, std::move(line));
    }
    reporter.SetProgress(i * (100 / n));
    if (betweenMembers) betweenMembers();
  }

  reporter.SetStatusText("");
  reporter.SetProgress(0);
  // The members left out, and those of which something is noted, lead: their counts by reason,
  // then each by name with its places (MemberMessage.h); what was taken from the model or changed
  // follows.
  std::string message;
  if (!named.Empty()) {
    message = GetText(TextId::ArrangementIncomplete);
    if (const std::string counts = leftOut.Counts(); !counts.empty()) {
      message += "\n" + FormatText(ReinforcementText::ArrangedAndLeftOut,
                                   {std::to_string(arranged), std::to_string(n), std::to_string(n - arranged), counts});
    }
    if (const std::string counts = noted.Counts(); !counts.empty()) {
      message += "\n" + FormatText(ReinforcementText::NotedOfArranged, {counts});
    }
    for (const std::string& line : named.Lines()) message += "\n" + line;
  }
  const auto paragraph = [&message](int heading, const MemberMessage& body) {
    if (body.Empty()) return;
    message += (message.empty() ? "" : "\n\n") + GetText(heading);
    for (const std::string& line : body.Lines(MostMembersInParagraph)) message += "\n" + line;
  };
  paragraph(ReinforcementText::SectionsTakenHeading, sections);
  paragraph(ReinforcementText::SupportsTakenHeading, supports);
  paragraph(ReinforcementText::CoversRaisedHeading, covers);
  paragraph(ReinforcementText::StirrupsLaidHeading, stirrups);
  if (!message.empty()) reporter.ShowMessageBox(message);
  return arranged;
}

}  // namespace quorvat
