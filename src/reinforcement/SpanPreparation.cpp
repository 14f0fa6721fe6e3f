// The span preparation both layouts share: stations joined along the span, the merged design
// setting, the thirds' required areas and the stirrups.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/LengthUnitFactor.h"
#include "reinforcement/ArrangementWork.h"
#include "core/StirrupRules.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BeamLayout.h"
#include "reinforcement/StirrupSpacing.h"
#include "solver/Bs8110Design.h"

namespace quorvat {

namespace {

// Station positions joined from several members carry the rounding of their offsets: a station
// at a third of the span must count as there.
constexpr double ThirdRoundOff = 1e-9;

const TGraphNode* NodeOf(const ArrangementWork& work, int number) {
  if (work.joints != nullptr) return work.joints->Joint(number);
  const int index = FindNodeIndex(work.model, number);
  return index < 0 ? nullptr : &work.model.Nodes[static_cast<std::size_t>(index)];
}

const TGraphLine* MemberOf(const ArrangementWork& work, int number) {
  const int index = work.joints != nullptr ? work.joints->MemberIndex(number) : FindMemberIndex(work.model, number);
  return index < 0 ? nullptr : &work.model.Members[static_cast<std::size_t>(index)];
}

// The member's length from its joints; -1 when the model does not know them.
double GeometricLength(const ArrangementWork& work, const TGraphLine* line) {
  if (line == nullptr) return -1.0;
  const TGraphNode* i = NodeOf(work, line->NodeI);
  const TGraphNode* j = NodeOf(work, line->NodeJ);
  if (i == nullptr || j == nullptr) return -1.0;
  return std::sqrt((j->X - i->X) * (j->X - i->X) + (j->Y - i->Y) * (j->Y - i->Y) + (j->Z - i->Z) * (j->Z - i->Z));
}

struct PlacedMember {
  int number = 0;
  bool reversed = false;
  double offset = 0.0;
  double length = 0.0;
};

// The span's members in their order along it, from its first support: each next member is the one
// that continues at the joint the previous one ends at, drawn from there (forward) or towards it
// (reversed). Members the chain does not reach follow in their listed order.
std::vector<PlacedMember> PlaceSpanMembers(const TDetailingMember& member, int s, const ArrangementWork& work) {
  const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
  std::vector<int> left;
  for (int k = 0; k < span.MemberCount; ++k) left.push_back(span.SpanMembers[static_cast<std::size_t>(k)]);
  int joint = s <= member.SupportCount ? member.Supports[static_cast<std::size_t>(s - 1)].Node : 0;
  std::vector<PlacedMember> placed;
  double offset = 0.0;
  while (!left.empty()) {
    std::size_t pick = 0;
    bool reversed = false;
    bool found = false;
    for (std::size_t k = 0; k < left.size() && !found; ++k) {
      const TGraphLine* line = MemberOf(work, left[k]);
      if (line == nullptr || joint == 0) continue;
      if (line->NodeI == joint || line->NodeJ == joint) {
        pick = k;
        reversed = line->NodeI != joint;
        found = true;
      }
    }
    const TGraphLine* line = MemberOf(work, left[pick]);
    PlacedMember p;
    p.number = left[pick];
    p.reversed = reversed;
    p.offset = offset;
    p.length = GeometricLength(work, line);
    if (p.length < 0.0) {
      const DesignResultEntry* entry = work.results.Find(p.number);
      p.length = entry != nullptr && entry->StationCount > 0
                     ? entry->StationPositions[static_cast<std::size_t>(entry->StationCount - 1)]
                     : 0.0;
    }
    placed.push_back(p);
    offset += p.length;
    joint = line == nullptr ? 0 : (reversed ? line->NodeI : line->NodeJ);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return placed;
}

void Note(ArrangementWork& work, ArrangementProblem problem, int value) { work.notes.push_back({problem, value}); }

// Ends the member's arrangement: the remaining spans and passes are not run.
bool Stop(TDetailingMember& member, ArrangementWork& work, ArrangementProblem problem, int value) {
  member.Arranged = 0;
  Note(work, problem, value);
  return false;
}

double AreaOf(const TDesignStation& station, int face) {
  return face == 1 ? station.RequiredArea1 : station.RequiredArea2;
}
// A column's areas about its second axis: face 3 with the first area, face 4 with the second.
double Axis2AreaOf(const TDesignStation& station, int face) {
  return face == 3 ? station.RequiredArea1Axis2 : station.RequiredArea2Axis2;
}

// How closely a station needs its stirrups: the inverse of its spacing, 0 where it gives none; a
// column's ties the closer of its spacings about its two axes. Between two stations the need is
// taken linearly: as the shear falls linearly its square falls faster, so the line lies on the
// safe side of what the design would ask there.
double StirrupNeedOf(const TDesignStation& station, int) {
  double need = 0.0;
  for (const double spacing : {station.RequiredStirrupSpacing, station.RequiredStirrupSpacingAxis2})
    if (spacing > 0.0) need = std::max(need, 1.0 / spacing);
  return need;
}

// The largest value of a station quantity over [a, b] of the span: the stations inside (those at
// either end included) and the values at the two ends taken linearly between the neighbouring
// stations. Stations sharing one position give the larger of their values.
template <typename Value>
double LargestOver(const SpanStations& st, double a, double b, int face, const Value& value) {
  const int c = st.Count();
  const auto at = [&](double x) {
    int i = 0;
    while (i < c && st.Positions[static_cast<std::size_t>(i)] < x - ThirdRoundOff) ++i;
    if (i == c) return value(st.Stations.back(), face);
    if (st.Positions[static_cast<std::size_t>(i)] <= x + ThirdRoundOff || i == 0) {
      double v = value(st.Stations[static_cast<std::size_t>(i)], face);
      for (int k = i + 1; k < c && st.Positions[static_cast<std::size_t>(k)] <= x + ThirdRoundOff; ++k) {
        v = std::max(v, value(st.Stations[static_cast<std::size_t>(k)], face));
      }
      return v;
    }
    const double x0 = st.Positions[static_cast<std::size_t>(i - 1)];
    const double x1 = st.Positions[static_cast<std::size_t>(i)];
    const double v0 = value(st.Stations[static_cast<std::size_t>(i - 1)], face);
    const double v1 = value(st.Stations[static_cast<std::size_t>(i)], face);
    return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
  };
  double largest = std::max(at(a), at(b));
  for (int i = 0; i < c; ++i) {
    const double x = st.Positions[static_cast<std::size_t>(i)];
    if (x > a - ThirdRoundOff && x < b + ThirdRoundOff) largest = std::max(largest, value(st.Stations[static_cast<std::size_t>(i)], face));
  }
  return largest;
}

// Beams: the member-wide maximum of a face grew; its corner index follows from the selection with
// the range and section of this span. A maximum no selection meets keeps the range's last index.
void RaiseMaximum(double area, double& maximum, int& cornerIndex, bool& met, const TDetailingSpan& span,
                  const ArrangementWork& work) {
  if (area <= maximum) return;
  maximum = area;
  const TBarChoice choice = SelectBeamBars(work.lengthUnit, work.setting.MinDiameter, work.setting.MaxDiameter,
                                           span.SectionH, span.SectionB, maximum);
  met = choice.Pattern != 0;
  cornerIndex = met ? choice.DiameterIndex1 : work.setting.MaxDiameter;
}

}  // namespace

int ModelLengthUnit(const Model& model) {
  switch (model.LengthFactor) {
    case 100: return LengthUnitCentimetre;
    case 1000: return LengthUnitMillimetre;
    default: return LengthUnitMetre;
  }
}

void StartMemberArrangement(TDetailingMember& member, ArrangementWork& work) {
  member.Arranged = 1;
  member.MarkCount = 0;
  work.topMaximum = 0.0;
  work.bottomMaximum = 0.0;
  work.topCornerIndex = 0;
  work.bottomCornerIndex = 0;
  work.topCornerMet = true;
  work.bottomCornerMet = true;
  work.emptyThirds = 0;
  work.emptySegments.clear();
  work.tightPlaces = 0;
  work.topCover = 0.0;
  work.bottomCover = 0.0;
  work.stirrupDiameter = 0;
  work.deepest = 0.0;
  work.column = member.Kind != 1;
  work.demands.clear();
  work.notes.clear();
  ClearLaidBars(member);
}

DesignRead ReadFrameDesignResults(ArrangementWork& work, int memberNumber, bool reversed, double offset, double length) {
  const DesignResultEntry* entry = work.results.Find(memberNumber);
  if (entry == nullptr) return DesignRead::NoRecord;
  const int d = entry->DesignSettingIndex;
  if (d < 1 || d > work.model.ConcreteDesigns.Count()) return DesignRead::UndefinedSetting;

  const TTKeBT& setting = work.model.ConcreteDesigns[d];
  SpanStations& st = work.stations;
  for (int k = 1; k <= entry->StationCount; ++k) {
    // A member drawn from the span's far end is read from its last station back.
    const int i = reversed ? entry->StationCount + 1 - k : k;
    TDesignStation station = entry->Stations[static_cast<std::size_t>(i - 1)];
    // The drawings give every stirrup two legs: a design with more is laid as closely as its legs
    // ask of two.
    for (double* spacing : {&station.RequiredStirrupSpacing, &station.RequiredStirrupSpacingAxis2})
      *spacing = DrawnLegsSpacing(*spacing, setting.StirrupLegs);
    const double along = entry->StationPositions[static_cast<std::size_t>(i - 1)];
    const double position = offset + (reversed ? length - along : along);
    if (k == 1 && st.Count() > 0) {
      // The joint shared with the previous member is held once; its areas merge only when both
      // members designed it.
      TDesignStation& last = st.Stations.back();
      if (last.Status == 1 && station.Status == 1) {
        last.RequiredArea1 = std::max(last.RequiredArea1, station.RequiredArea1);
        last.RequiredArea2 = std::max(last.RequiredArea2, station.RequiredArea2);
        last.RequiredArea1Axis2 = std::max(last.RequiredArea1Axis2, station.RequiredArea1Axis2);
        last.RequiredArea2Axis2 = std::max(last.RequiredArea2Axis2, station.RequiredArea2Axis2);
        // And the closer stirrups of the two.
        for (auto spacing : {&TDesignStation::RequiredStirrupSpacing, &TDesignStation::RequiredStirrupSpacingAxis2}) {
          if (station.*spacing > 0.0 && (!(last.*spacing > 0.0) || station.*spacing < last.*spacing))
            last.*spacing = station.*spacing;
        }
      }
      continue;
    }
    st.Stations.push_back(station);
    st.Positions.push_back(position);
  }

  work.setting.StirrupLegs = std::max<int>(work.setting.StirrupLegs, setting.StirrupLegs);
  work.setting.MinDiameter = std::max<int>(work.setting.MinDiameter, setting.MinBarDiameter);
  work.setting.MaxDiameter = std::max<int>(work.setting.MaxDiameter, setting.MaxBarDiameter);
  work.setting.StirrupDiameter = std::max<int>(work.setting.StirrupDiameter, setting.StirrupDiameter);
  work.setting.LayoutText = setting.BarArrangement.str();
  // The covers are the setting's top and bottom covers to the bars' centres, in the model's unit.
  const double toCentimetres = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  work.topCover = std::max(work.topCover, setting.Cover1 * toCentimetres);
  work.bottomCover = std::max(work.bottomCover, setting.Cover2 * toCentimetres);
  work.stirrupDiameter = std::max<int>(work.stirrupDiameter, setting.StirrupDiameter);
  return DesignRead::Found;
}

bool PrepareSpan(TDetailingMember& member, int s, ArrangementWork& work, bool beam) {
  TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
  work.stations = {};
  work.setting.MinDiameter = 0;
  work.setting.MaxDiameter = 0;
  work.setting.StirrupDiameter = 0;
  work.setting.StirrupLegs = 0;

  if (!work.results.Opened()) return Stop(member, work, ArrangementProblem::NoResultFile, 0);
  if (const SpanBreak gap = (work.joints != nullptr ? SpanBreakOf(member, s, *work.joints) : SpanBreakOf(member, s, work.model)); gap.kind != SpanBreak::Kind::None) {
    Stop(member, work, gap.kind == SpanBreak::Kind::MissingMember ? ArrangementProblem::SpanMemberMissing
                                                                    : ArrangementProblem::SpanNotWhole, s);
    work.notes.back().Member = gap.member;
    return false;
  }
  for (const PlacedMember& p : PlaceSpanMembers(member, s, work)) {
    switch (ReadFrameDesignResults(work, p.number, p.reversed, p.offset, p.length)) {
      case DesignRead::Found: break;
      case DesignRead::NoRecord: return Stop(member, work, ArrangementProblem::NoRecord, p.number);
      case DesignRead::UndefinedSetting: return Stop(member, work, ArrangementProblem::UndefinedSetting, p.number);
    }
  }

  const double toCm = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  work.deepest = std::max(work.deepest, (beam ? span.SectionH : std::max(span.SectionH, span.SectionB)) * toCm);
  if (beam) {
    span.ReinforcementKind = 1;
  } else {
    if (work.setting.LayoutText == "KDX") span.ReinforcementKind = 1;
    else if (work.setting.LayoutText == "DX") span.ReinforcementKind = 2;
    if (span.SectionB == 0.0 && span.SectionH != 0.0) span.ReinforcementKind = 3;
  }

  const int smallestBar = work.setting.MinDiameter;  // mm: a column's ties hold bars of at least it
  const int minIndex = BarIndexOfMillimetres(work.setting.MinDiameter);
  const int maxIndex = BarIndexOfMillimetres(work.setting.MaxDiameter);
  if (minIndex == 0 || maxIndex == 0) return Stop(member, work, ArrangementProblem::DiameterNotBarSize, s);
  work.setting.MinDiameter = minIndex;
  work.setting.MaxDiameter = maxIndex;

  SpanStations& st = work.stations;
  const int c = st.Count();
  if (c == 0 || !(st.Positions.back() > 0.0) || !(st.Positions.back() > st.Positions.front())) return Stop(member, work, ArrangementProblem::NoSpanLength, s);

  if (beam) {
    // A member's corner bars start at the smallest size its first span allows.
    if (work.topCornerIndex == 0) work.topCornerIndex = minIndex;
    if (work.bottomCornerIndex == 0) work.bottomCornerIndex = minIndex;
    for (TDesignStation& station : st.Stations) {
      station.RequiredArea2 *= span.TypeHS;
      RaiseMaximum(station.RequiredArea2, work.topMaximum, work.topCornerIndex, work.topCornerMet, span, work);
      station.RequiredArea1 *= span.TypeHS;
      RaiseMaximum(station.RequiredArea1, work.bottomMaximum, work.bottomCornerIndex, work.bottomCornerMet, span, work);
    }
  }

  // Each third requires, on each face, the largest area of its stations and of the values at its
  // two ends: with stations at the ends and the middle only, the end thirds hold the supports
  // and the middle third the middle of the span.
  const double first = st.Positions.front();
  const double length = st.Positions.back() - first;
  SpanDemand demand;
  const double depth = span.SectionH * LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  for (std::size_t t = 0; t < 3; ++t) {
    const double a = first + length * static_cast<double>(t) / 3.0;
    const double b = t == 2 ? st.Positions.back() : first + length * static_cast<double>(t + 1) / 3.0;
    for (int face = 1; face <= 2; ++face) demand.Thirds[face - 1][t] = LargestOver(st, a, b, face, AreaOf);
    span.Face1[t].RequiredArea = demand.Thirds[0][t];
    span.Face2[t].RequiredArea = demand.Thirds[1][t];
    // The end thirds of a beam are its support zones.
    const double need = LargestOver(st, a, b, 0, StirrupNeedOf);
    const double limit = beam ? LargestStirrupSpacing(depth, t == 1 ? StirrupZone::Middle : StirrupZone::Support) : 0.0;
    const int diameter = work.setting.StirrupDiameter;
    // The shear steel asked of the legs drawn, at the setting's diameter (the spacings read for it).
    demand.StirrupArea[t] = DrawnStirrupLegs * StirrupLegArea(diameter) * need;
    demand.WidestStirrup[t] = beam ? limit : LargestColumnTieSpacing(smallestBar, solver::DesignsByBs8110(work.model.ConcreteCode));
    const int least = beam ? std::max(diameter, SmallestStirrupDiameter(depth)) : diameter;
    const ThirdStirrups laid = LayThirdStirrups(demand.StirrupArea[t], limit, least);
    if (laid.diameter == 0) {
      // No stirrup of the bar table up to the thickest laid keeps the least spacing.
      ArrangementNote note{ArrangementProblem::StirrupsTooClose, s};
      note.Third = static_cast<int>(t) + 1;
      note.Diameter = ThickestLaidStirrup;
      note.Smallest = least;
      note.Required = DrawnStirrupLegs * StirrupLegArea(least) / demand.StirrupArea[t] * 10.0;
      work.notes.push_back(note);
      member.Arranged = 0;
      return false;
    }
    if (laid.diameter != least) {
      ArrangementNote note{ArrangementProblem::StirrupsThickened, s};
      note.Third = static_cast<int>(t) + 1;
      note.Diameter = laid.diameter;
      note.Smallest = least;
      work.notes.push_back(note);
    }
    span.Stirrups[t].StirrupSpacing = laid.spacing;
    span.Stirrups[t].StirrupDiameter = static_cast<std::uint8_t>(laid.diameter);
  }
  demand.LeastStirrup = beam ? std::max(work.setting.StirrupDiameter, SmallestStirrupDiameter(depth)) : work.setting.StirrupDiameter;
  // A beam's stirrups are laid for the legs its rows hold once its bars are laid (LayStirrupLegs);
  // a column's ties keep the closed tie's two.
  demand.DesignLegs = beam ? work.setting.StirrupLegs : 0;
  if (!beam) {
    // Every station of the segment: a column's faces about its second axis get the same bars over
    // the whole segment.
    for (int face = 3; face <= 4; ++face) {
      demand.Axis2[static_cast<std::size_t>(face - 3)] = LargestOver(st, first, st.Positions.back(), face, Axis2AreaOf);
    }
    // Kept with the segment for the detailing editor (the larger of the two faces), in the
    // record's spare real, which earlier versions leave 0.
    span.Reserved = std::max(demand.Axis2[0], demand.Axis2[1]);
  }
  for (int face = 1; face <= 2; ++face) {
    demand.Start[face - 1] = AreaOf(st.Stations.front(), face);
    demand.End[face - 1] = AreaOf(st.Stations.back(), face);
  }
  if (static_cast<int>(work.demands.size()) < s) work.demands.resize(static_cast<std::size_t>(s));
  work.demands[static_cast<std::size_t>(s - 1)] = demand;
  return true;
}

}  // namespace quorvat
