// How a detailing member is drawn, decided once where its bars are laid.
#include "reinforcement/DecidedDrawing.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BeamBarEnds.h"
#include "reinforcement/BeamLapPlacing.h"
#include "reinforcement/ColumnBarLines.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

namespace {

double UnitsPerMetreOf(const Model& model) {
  return model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
}

// The lines of a beam's marks as the arrangement laid them (bottom bars stopped where the soffit
// steps), then every face's bars lapped where they are longer than the stock (`stockLength` in
// model units), the laps of neighbouring bars staggered; what the laps could not keep to `notes`.
// With `topAnchorage` (a diameter in mm to model units: the tension anchorage Arrange checks a top
// bar's end on a support by), a top bar stopped at an inner support short of it runs on past the
// support where it can (PlaceFaceLaps).
std::vector<TDecidedBeamLine> LappedBeamLines(const TDetailingMember& member, const std::vector<TDecidedBeamBar>& laid,
                                              const LapMaterials* materials, const std::optional<MemberCovers>& covers,
                                              double stockLength, double unitsPerMetre,
                                              const std::function<double(double)>& topAnchorage,
                                              std::vector<TDecidedLapNote>& notes) {
  // The bars measured by the rows as laid, at the covers they are placed by.
  BeamBarGeometry geometry = BarGeometry(member, unitsPerMetre, covers);
  geometry.rows.clear();
  std::array<std::vector<FaceMark>, 3> faces;  // bottom, top, side bars
  // Where each mark's bars stand in their row (a bar run on past a support at a place the row has
  // free there), as TightPlaces checks them.
  const double toCm = 100.0 / unitsPerMetre;
  const std::vector<std::vector<int>> places =
      covers ? BeamMarkPlaces(member, covers->Scaled(toCm), toCm) : BeamMarkPlaces(member, MemberCovers{}, toCm);
  for (const TDecidedBeamBar& bar : laid) {
    if (bar.Mark < 1 || bar.Mark > member.MarkCount || bar.Mark > MaxBarMarks) continue;
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(bar.Mark - 1)];
    BeamBar piece = DecidedBar(member, bar);
    piece.places = places[static_cast<std::size_t>(bar.Mark - 1)];
    geometry.rows.push_back(piece);
    const double diameter = piece.diameter;
    const int face = mark.Layer == SideBarLayer ? 2 : mark.Layer == 3 || mark.Layer == 4 ? 1 : 0;
    const double lap = diameter > 0 ? LapLength(diameter, materials) * unitsPerMetre : 0.0;
    const double anchorage = diameter > 0 ? AnchorageLength(diameter, BarStress::Tension, materials) * unitsPerMetre : 0.0;
    const double runOn = face == 1 && topAnchorage && diameter > 0 ? topAnchorage(diameter) : 0.0;
    faces[static_cast<std::size_t>(face)].push_back({bar.Mark, piece, MarkBars(mark), diameter, lap, piece.places,
                                                     mark.Layer == 2 || mark.Layer == 4, anchorage, runOn});
  }
  std::vector<TDecidedBeamLine> lines;
  std::vector<LapProblem> problems;
  // Each row's laps checked with the bars beside them, the outer rows where the covers and the
  // code's least concrete place them.
  const std::optional<MemberCovers> mm = covers ? std::optional(covers->Scaled(1000.0 / unitsPerMetre)) : std::nullopt;
  const BarCover coverMm[3] = {mm ? mm->Bottom() : BarCover{}, mm ? mm->Top() : BarCover{}, BarCover{}};
  // The top first: where its bars stop at a support they come down it in legs, and the bottom's
  // bars that end there end inside them (BarEndInsetAt), so the bottom is measured with them.
  for (const std::size_t f : {std::size_t{1}, std::size_t{0}, std::size_t{2}}) {
    const std::vector<FaceLine> laidOut = PlaceFaceLaps(faces[f], geometry, stockLength, problems, coverMm[f]);
    if (f == 1) {
      std::erase_if(geometry.rows, [](const BeamBar& row) { return row.top; });
      for (const FaceLine& line : laidOut) geometry.rows.push_back(line.piece);
    }
    for (const FaceLine& line : laidOut) {
      const BeamBar& p = line.piece;
      lines.push_back({line.mark, line.count,
                       {line.mark, p.startSpan, p.startPos, p.endSpan, p.endPos, p.startUp, p.endUp, p.levelSpan},
                       line.places});
    }
  }
  // In mark order, the pieces of a mark in the order they were laid.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const TDecidedBeamLine& a, const TDecidedBeamLine& b) { return a.Mark < b.Mark; });
  for (const LapProblem& p : problems) notes.push_back({p.mark, p.diameter, p.place, p.tooLong, p.tooTight, p.clear, p.need, p.support});
  return lines;
}

// Covers, laps, the head and the tight rows, for the bars as `decided` lays them; Arrange's own
// decision (`arranging`) runs a top bar held short at a support on past it where it can.
void DecideDrawnParts(const Model& model, const TDetailingMember& member, const MemberDesignValues& values,
                      double stockLength, bool arranging, TDrawingDecisions& decided) {
  const double unitsPerMetre = UnitsPerMetreOf(model);
  const LapMaterials* lap = values.lap ? &*values.lap : nullptr;
  decided.Complete = true;
  decided.StockLength = stockLength;
  decided.HasCovers = values.covers.has_value();
  decided.CoverTop = values.covers ? values.covers->top : 0.0;
  decided.CoverBottom = values.covers ? values.covers->bottom : 0.0;
  decided.LeastOverBar = values.covers ? values.covers->overBar : 0.0;
  decided.LeastToStirrupInside = values.covers ? values.covers->toStirrupInside : 0.0;
  decided.SupportCages = values.covers ? values.covers->supportCages : std::vector<double>{};
  decided.SupportTurns = values.covers ? values.covers->supportTurns : std::vector<TurnedColumn>{};
  decided.BeamLines.clear();
  decided.LapNotes.clear();
  decided.ColumnLines.clear();
  decided.TightPlaces = 0;
  if (member.Kind == 1) {
    std::function<double(double)> topAnchorage;
    if (arranging) {
      topAnchorage = [&](double diameter) { return MemberTensionAnchorage(model, values, diameter) * unitsPerMetre; };
    }
    decided.BeamLines = LappedBeamLines(member, decided.BeamBars, lap, values.covers, stockLength * unitsPerMetre, unitsPerMetre,
                                        topAnchorage, decided.LapNotes);
    if (values.covers) {
      decided.TightPlaces = TightPlaces(member, values.covers->Scaled(100.0 / unitsPerMetre), ModelLengthUnit(model),
                                        &decided.LapNotes);
    }
  } else {
    decided.ColumnLines = DecideColumnLines(member, decided.Stance, lap, values.covers, unitsPerMetre);
  }
}

}  // namespace

BeamBar DecidedBar(const TDetailingMember& member, const TDecidedBeamBar& bar) {
  BeamBar piece{bar.StartSpan, bar.StartPos, bar.EndSpan, bar.EndPos, false, bar.StartUp, bar.EndUp, bar.LevelSpan};
  if (bar.Mark >= 1 && bar.Mark <= member.MarkCount && bar.Mark <= MaxBarMarks) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(bar.Mark - 1)];
    piece.top = mark.Layer == 3 || mark.Layer == 4;
    WithMark(piece, mark);
  }
  return piece;
}

std::vector<BeamBar> DecidedLineBars(const TDetailingMember& member, const TDrawingDecisions& decided) {
  std::vector<BeamBar> bars;
  for (const TDecidedBeamLine& line : decided.BeamLines) {
    if (line.Mark < 1 || line.Mark > member.MarkCount || line.Mark > MaxBarMarks) continue;
    BeamBar bar = DecidedBar(member, line.Piece);
    bar.count = line.Count;
    bar.places = line.Places;
    bars.push_back(bar);
  }
  return bars;
}

BeamBarGeometry DecidedBarGeometry(const Model& model, const TDetailingMember& member,
                                   const TDrawingDecisions& decided) {
  // The covers as the job gives them: the decided ones with the least concrete decided beside
  // them (none in decisions that kept none, as the job then carries none).
  std::optional<MemberCovers> covers;
  if (decided.HasCovers) {
    const bool least = decided.LeastOverBar > 0.0 && decided.LeastToStirrupInside > 0.0;
    covers = MemberCovers{decided.CoverTop, decided.CoverBottom, least ? decided.LeastOverBar : 0.0,
                          least ? decided.LeastToStirrupInside : 0.0, least ? decided.SupportCages : std::vector<double>{},
                          least ? decided.SupportTurns : std::vector<TurnedColumn>{}};
  }
  BeamBarGeometry geometry = BarGeometry(member, UnitsPerMetreOf(model), covers);
  geometry.rows = DecidedLineBars(member, decided);
  return geometry;
}

TDrawingDecisions DecideDrawing(const Model& model, const TDetailingMember& member, const StanceIndex& index,
                                double stockLength) {
  TDrawingDecisions decided;
  const double unitsPerMetre = UnitsPerMetreOf(model);
  const MemberDesignValues values = DesignValuesOf(index.Joints(), member);
  if (member.Kind == 1) {
    const LaidBeamBars laid = LayBeamBars(member, values.lap ? &*values.lap : nullptr, unitsPerMetre, values.covers);
    for (const auto& [mark, bar] : laid.lines) {
      decided.BeamBars.push_back(
          {mark, bar.startSpan, bar.startPos, bar.endSpan, bar.endPos, bar.startUp, bar.endUp, bar.levelSpan});
    }
    for (const ShortAnchorage& a : laid.shortOnes) {
      decided.ShortAnchorages.push_back({a.support, a.diameter, a.available, a.needed, a.wouldAnchor});
    }
  } else {
    decided.Stance = StanceOf(model, member, index);
    decided.TieLinks = ColumnTieLinks(member, decided.Stance, values.covers, unitsPerMetre);
  }
  DecideDrawnParts(model, member, values, stockLength, true, decided);
  decided.MemberDigest = DetailingMemberDigest(member);
  return decided;
}

TDrawingDecisions DrawnAsDecided(const Model& model, const TDetailingMember& member, double stockLength) {
  TDrawingDecisions decided = member.Decisions ? *member.Decisions : TDrawingDecisions{};
  if (!decided.Complete) DecideDrawnParts(model, member, DesignValuesOf(model, member), stockLength, false, decided);
  return decided;
}

std::vector<EditedMember> RedecideEditedMembers(Model& model,
                                                const CountedTable<TDetailingMember, MaxDetailingMembers>* before) {
  std::optional<StanceIndex> index;
  std::vector<int> edited;
  std::vector<TightBefore> tightBefore;  // the places each stood too close before the edit
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    TDetailingMember& member = model.DetailingMembers[n];
    if (member.Arranged == MemberNotArranged || !member.Decisions) continue;
    if (member.Decisions->MemberDigest == DetailingMemberDigest(member)) continue;
    if (!index) index.emplace(model);
    // The laps are decided for the stock they were decided for at Arrange; what the member was
    // arranged from stays as it was (only its bars were edited), but for its design settings:
    // the bars are decided again at their covers and strengths as they stand, and the record says
    // so, so that Export compares the settings with what the decision was made at.
    const double stock = member.Decisions->Complete ? member.Decisions->StockLength : ReadStockLength(model.WorkFolder);
    TightBefore tight;
    tight.count = member.Kind == 1 && member.Decisions->Complete ? member.Decisions->TightPlaces : 0;
    if (before != nullptr && n <= before->Count()) tight.places = TightPlacesOf(model, (*before)[n]);
    tightBefore.push_back(std::move(tight));
    std::optional<TDecisionInputs> inputs = std::move(member.Decisions->Inputs);
    // The stirrups' legs were laid with the stirrups: an edit keeps them.
    std::vector<int> legs = std::move(member.Decisions->StirrupLegs);
    member.Decisions = DecideDrawing(model, member, *index, stock);
    member.Decisions->StirrupLegs = std::move(legs);
    if (inputs) inputs->Materials = DesignValuesOf(model, member).materials;
    member.Decisions->Inputs = std::move(inputs);
    edited.push_back(n);
  }
  return CheckEditedMembers(model, edited, tightBefore);
}

}  // namespace quorvat
