// Each kind of member load read into point loads and linear stretches, for the analysis and the view.
#include "core/MemberLoadDecoding.h"

#include <algorithm>
#include <cstddef>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/TextIds.h"
#include "core/WindLoad.h"

namespace quorvat {

namespace {

// True when `type` is one of the three codes of a family that starts at `first` (local axes 1, 2,
// 3 or global X, Y, Z); `direction` is then 0..2 within it.
bool InFamily(int type, int first, int& direction) {
  direction = type - first;
  return direction >= 0 && direction < 3;
}

void AddPoints(const TMemberLoad& load, bool moment, bool global, int direction, DecodedMemberLoad& out) {
  for (std::size_t k = 0; k < 4; ++k) {
    const double value = load.Values[2 * k + 1];
    if (value == 0.0) continue;
    out.points[static_cast<std::size_t>(out.pointCount++)] = {moment, global, direction, load.Values[2 * k], value};
  }
}

void AddLine(bool global, int direction, double from, double to, double valueFrom, double valueTo,
             DecodedMemberLoad& out) {
  out.lines[static_cast<std::size_t>(out.lineCount++)] = {global, direction, from, to, valueFrom, valueTo};
}

// The three components of a uniform load over its stretch (ends in either order).
void AddUniform(const TMemberLoad& load, bool global, DecodedMemberLoad& out) {
  const double from = std::min(load.Values[0], load.Values[2]);
  const double to = std::max(load.Values[0], load.Values[2]);
  if (!(to > from)) return;
  for (std::size_t d = 0; d < 3; ++d) {
    const double q = load.Values[2 * d + 1];
    if (q != 0.0) AddLine(global, static_cast<int>(d), from, to, q, q, out);
  }
}

// Three stretches between four (position, value) pairs; one that does not run forward is empty,
// as the view draws it.
void AddTrapezoid(const TMemberLoad& load, bool global, int direction, DecodedMemberLoad& out) {
  for (std::size_t i = 0; i < 3; ++i) {
    const double p0 = load.Values[2 * i], q0 = load.Values[2 * i + 1];
    const double p1 = load.Values[2 * i + 2], q1 = load.Values[2 * i + 3];
    if (!(p1 > p0) || (q0 == 0.0 && q1 == 0.0)) continue;
    AddLine(global, direction, p0, p1, q0, q1, out);
  }
}

// The weight times each of the three global multipliers, over the whole member.
void AddSelfWeight(const TMemberLoad& load, double weightPerLength, DecodedMemberLoad& out) {
  for (std::size_t d = 0; d < 3; ++d) {
    const double q = load.Values[2 * d + 1] * weightPerLength;
    if (q != 0.0) AddLine(true, static_cast<int>(d), 0.0, 1.0, q, q, out);
  }
}

}  // namespace

MemberWindData MemberWindDataOf(const Model& model) {
  MemberWindData wind;
  wind.terrain = WindTerrainLetter(model.WindTerrain);
  wind.defined = wind.terrain != '\0' && ParseWindZone(model.WindZone, wind.zone, wind.subZone);
  return wind;
}

bool WindShapeOf(const Model& model, const MemberWindData& wind, double zI, double zJ, const TMemberLoad& load,
                 MemberWindShape& shape) {
  if (!wind.defined) return false;
  // Heights in metres above the embedment level. A negative depth counts as 0, as a save writes it,
  // so that a save never changes the wind.
  const double metre = model.LengthFactor;
  const double depth = std::max(0.0, model.EmbedDepth);
  const double heightI = (zI - depth) / metre;
  const double heightJ = (zJ - depth) / metre;
  const WindTrapezoid w = MemberWindLoad(wind.zone, wind.subZone, wind.terrain, load.Values[1],
                                         load.Values[3] / metre, heightI, heightJ, model.WindFactor);
  // Tonne-force per metre into the model's force per its length, as every distributed load.
  const double perModelLength = static_cast<double>(model.ForceFactor) / metre;
  shape = {w.startPosition, w.startValue * perModelLength, w.endPosition, w.endValue * perModelLength};
  return true;
}

bool WindShapeOf(const Model& model, double zI, double zJ, const TMemberLoad& load, MemberWindShape& shape) {
  return WindShapeOf(model, MemberWindDataOf(model), zI, zJ, load, shape);
}

bool DecodeMemberLoad(const Model& model, const MemberWindData& wind, double zI, double zJ, double weightPerLength,
                      const TMemberLoad& load, DecodedMemberLoad& out) {
  namespace T = MemberLoadType;
  out.pointCount = 0;
  out.lineCount = 0;
  const int type = load.Type;
  int d = 0;
  if (InFamily(type, T::PointForceLocal1, d)) AddPoints(load, false, false, d, out);
  else if (InFamily(type, T::PointMomentLocal1, d)) AddPoints(load, true, false, d, out);
  else if (InFamily(type, T::PointForceX, d)) AddPoints(load, false, true, d, out);
  else if (InFamily(type, T::PointMomentX, d)) AddPoints(load, true, true, d, out);
  else if (type == T::UniformLocal || type == T::UniformGlobal) AddUniform(load, type == T::UniformGlobal, out);
  else if (InFamily(type, T::TrapezoidalLocal1, d)) AddTrapezoid(load, false, d, out);
  else if (InFamily(type, T::TrapezoidalX, d)) AddTrapezoid(load, true, d, out);
  else if (type == T::SelfWeight) AddSelfWeight(load, weightPerLength, out);
  else if (InFamily(type, T::WindLocal1, d) || InFamily(type, T::WindX, d)) {
    MemberWindShape w;
    if (!WindShapeOf(model, wind, zI, zJ, load, w)) return false;
    if (w.endPosition > w.startPosition && (w.startValue != 0.0 || w.endValue != 0.0)) {
      AddLine(type >= T::WindX, d, w.startPosition, w.endPosition, w.startValue, w.endValue, out);
    }
  }
  return true;
}

namespace {

bool IsTrapezoid(int type) {
  int d = 0;
  return InFamily(type, MemberLoadType::TrapezoidalLocal1, d) || InFamily(type, MemberLoadType::TrapezoidalX, d);
}

bool OffMember(double position) {
  return position < -MemberPositionTolerance || position > 1.0 + MemberPositionTolerance;
}

}  // namespace

MemberLoadPositionFault MemberLoadPositionOutside(const TMemberLoad& load) {
  namespace T = MemberLoadType;
  const int type = load.Type;
  const auto& r = load.Values;
  const auto fault = [&](std::size_t k) { return MemberLoadPositionFault{static_cast<int>(k), r[k]}; };
  int d = 0;
  if (InFamily(type, T::PointForceLocal1, d) || InFamily(type, T::PointMomentLocal1, d) ||
      InFamily(type, T::PointForceX, d) || InFamily(type, T::PointMomentX, d)) {
    for (std::size_t k = 0; k < 8; k += 2)
      if (r[k + 1] != 0.0 && OffMember(r[k])) return fault(k);
  } else if (type == T::UniformLocal || type == T::UniformGlobal) {
    const bool carries = r[1] != 0.0 || r[3] != 0.0 || r[5] != 0.0;
    if (carries && r[0] != r[2]) {
      if (OffMember(r[0])) return fault(0);
      if (OffMember(r[2])) return fault(2);
    }
  } else if (IsTrapezoid(type)) {
    // Both ends of every stretch in use that carries a value, whichever way it runs: one written
    // backwards places nothing, but a position off the member is wrong all the same.
    for (std::size_t i = 0; i + 1 < TrapezoidPairsInUse(load); ++i) {
      if (r[2 * i + 1] == 0.0 && r[2 * i + 3] == 0.0) continue;
      if (OffMember(r[2 * i])) return fault(2 * i);
      if (OffMember(r[2 * i + 2])) return fault(2 * i + 2);
    }
  }
  return {};
}

// A save writes a trapezoid of two or three pairs with "0,0" after them, which ends it.
std::size_t TrapezoidPairsInUse(const TMemberLoad& load) {
  std::size_t pairs = 4;
  while (pairs > 0 && load.Values[2 * pairs - 2] == 0.0 && load.Values[2 * pairs - 1] == 0.0) --pairs;
  return pairs;
}

std::vector<BackwardStretch> TrapezoidStretchesBackwards(const TMemberLoad& load) {
  std::vector<BackwardStretch> backward;
  if (!IsTrapezoid(load.Type)) return backward;
  const auto& r = load.Values;
  for (std::size_t i = 0; i + 1 < TrapezoidPairsInUse(load); ++i) {
    const double p0 = r[2 * i], q0 = r[2 * i + 1], p1 = r[2 * i + 2], q1 = r[2 * i + 3];
    if (p1 < p0 - MemberPositionTolerance && (q0 != 0.0 || q1 != 0.0))
      backward.push_back({static_cast<int>(i) + 1, p0, p1, q0, q1});
  }
  return backward;
}

std::string MemberLoadPositionFaultText(const MemberLoadPositionFault& fault) {
  if (!fault.Any()) return {};
  return FormatText(fault.position < 0.0 ? TextId::LoadPositionBeforeEndI : TextId::LoadPositionBeyondEndJ,
                    {RealText(fault.position)});
}

}  // namespace quorvat
