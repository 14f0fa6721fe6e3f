// Slab-load transfer by the 45-degree rule of two-way slabs.
#include "slabtool/LoadTransfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "slabtool/PanelFinder.h"
#include "slabtool/SlabNumberText.h"

namespace quorvat {
namespace {

double PlanLength(const SlabMember& m) {
  const double dx = m.Xi - m.Xj, dy = m.Yi - m.Yj;
  return std::sqrt(dx * dx + dy * dy);
}

double SideLength(const MemberRun& side) {
  double length = 0;
  for (const SlabMember& m : side.Members) length += PlanLength(m);
  return length;
}

double RoundTo2Decimals(double value) { return std::nearbyint(value * 100) / 100; }

BeamLoad MakeLoad(int member, std::array<double, 4> pos, std::array<double, 4> value) {
  BeamLoad load;
  load.Member = member;
  for (size_t n = 0; n < 4; ++n) load.Pos[n] = static_cast<float>(pos[n]);
  load.Value = value;
  return load;
}

// Where a side stands in the panel: its number (1..4) and whether side 2 is not the longer pair.
struct SideRole {
  int number = 0;
  bool secondPairShorter = false;  // L2 <= L1
};

// The piece of a short side's triangle (peak q*L/2 at mid-side) that a member from s to s + lm
// along the side carries.
std::optional<BeamLoad> TrianglePiece(int member, double s, double lm, double length, double q, SideRole role) {
  const double h = length / 2;
  const double e = s + lm;
  // The end point repeats on side 2 of a panel whose second pair is the shorter; elsewhere the
  // start point does. The order-and-collapse step makes both forms the same load.
  const bool endRepeated = role.number == 2 && role.secondPairShorter;
  auto withFourth = [&](std::array<double, 4> pos, std::array<double, 4> value) {
    pos[3] = endRepeated ? 1 : 0;
    value[3] = endRepeated ? value[2] : value[0];
    return MakeLoad(member, pos, value);
  };
  if (lm == length) {
    if (role.number == 1 && !role.secondPairShorter) return MakeLoad(member, {0, .5, .5, 1}, {0, q * h, q * h, 0});
    return MakeLoad(member, {0, .5, 1, 1}, {0, q * h, 0, 0});
  }
  if (e <= h) return withFourth({0, 1, 1, 0}, {q * s, q * e, q * e, 0});
  if (s < h && h <= e && e <= length) {
    return MakeLoad(member, {0, (h - s) / lm, 1, 1}, {q * s, q * h, q * (length - e), q * (length - e)});
  }
  if (s >= h) return withFourth({0, 1, 1, 0}, {q * (length - s), q * (length - e), q * (length - e), 0});
  return std::nullopt;
}

// The piece of a long side's trapezoid (rising over a from each corner to the plateau q*a) that
// a member from s to s + lm along the side carries.
std::optional<BeamLoad> TrapezoidPiece(int member, double s, double lm, double length, double a, double q,
                                       SideRole role) {
  const double b = length - a;
  const double e = s + lm;
  if (lm == length) return MakeLoad(member, {0, a / length, b / length, 1}, {0, q * a, q * a, 0});
  if (e <= a) return MakeLoad(member, {0, 1, 1, 0}, {q * s, q * e, q * e, q * s});
  if (s >= a && e <= b) {
    std::array<double, 4> pos{0, .25, .5, 1};
    if (!role.secondPairShorter) pos = role.number == 2 ? std::array<double, 4>{0, 1, 1, 1} : std::array<double, 4>{0, 1, 1, 0};
    return MakeLoad(member, pos, {q * a, q * a, q * a, q * a});
  }
  if (s >= b) {
    return MakeLoad(member, {0, 1, 1, 0}, {q * (length - s), q * (length - e), q * (length - e), q * (length - s)});
  }
  if (s <= a && a <= e && e <= b) return MakeLoad(member, {0, (a - s) / lm, 1, 1}, {q * s, q * a, q * a, q * a});
  if (a <= s && s <= b && b <= e && e <= length) {
    return MakeLoad(member, {0, (b - s) / lm, 1, 1}, {q * a, q * a, q * (length - e), q * (length - e)});
  }
  if (s <= a && b <= e && e <= length) {
    return MakeLoad(member, {0, (a - s) / lm, (b - s) / lm, 1}, {q * s, q * a, q * a, q * (length - e)});
  }
  return std::nullopt;
}

struct Point3 {
  double x, y, z;
  bool operator==(const Point3& o) const { return x == o.x && y == o.y && z == o.z; }
};

Point3 EndI(const SlabMember& m) { return {m.Xi, m.Yi, m.Zi}; }
Point3 EndJ(const SlabMember& m) { return {m.Xj, m.Yj, m.Zj}; }

bool InPlanBox(const RegionBox& box, double x, double y) {
  return box.X1 <= x && x <= box.X2 && box.Y1 <= y && y <= box.Y2;
}

bool PanelInside(const SlabPanel& panel, const RegionBox& box) {
  for (const MemberRun& side : panel.Sides) {
    for (const SlabMember& m : side.Members) {
      if (!InPlanBox(box, m.Xi, m.Yi) || !InPlanBox(box, m.Xj, m.Yj)) return false;
    }
  }
  return true;
}

// Whether the panel's extent and the region's box share some area (not just an edge).
bool PanelOverlaps(const SlabPanel& panel, const RegionBox& box) {
  double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
  for (const MemberRun& side : panel.Sides) {
    for (const SlabMember& m : side.Members) {
      xmin = std::min({xmin, m.Xi, m.Xj}), xmax = std::max({xmax, m.Xi, m.Xj});
      ymin = std::min({ymin, m.Yi, m.Yj}), ymax = std::max({ymax, m.Yi, m.Yj});
    }
  }
  return std::min(xmax, box.X2) > std::max(xmin, box.X1) && std::min(ymax, box.Y2) > std::max(ymin, box.Y1);
}

bool IsRectangle(const SlabPanel& panel, const std::array<double, 4>& lengths) {
  if (RoundTo2Decimals(lengths[0]) != RoundTo2Decimals(lengths[2]) ||
      RoundTo2Decimals(lengths[1]) != RoundTo2Decimals(lengths[3])) {
    return false;
  }
  for (size_t n = 0; n < 4; ++n) {
    const SlabMember& u = panel.Sides[n].Members.front();
    const SlabMember& v = panel.Sides[(n + 1) % 4].Members.front();
    if (!PerpendicularInPlan(u.Xj - u.Xi, u.Yj - u.Yi, v.Xj - v.Xi, v.Yj - v.Yi)) return false;
  }
  return true;
}

struct LoadKey {
  int member;
  std::array<float, 4> pos;
  bool operator==(const LoadKey& o) const { return member == o.member && pos == o.pos; }
};

struct LoadKeyHash {
  size_t operator()(const LoadKey& key) const {
    size_t h = std::hash<int>()(key.member);
    for (float p : key.pos) {
      const float normal = p == 0 ? 0.0f : p;  // -0 and 0 are one position
      uint32_t bits = 0;
      std::memcpy(&bits, &normal, sizeof bits);
      h = h * 1000003u ^ bits;
    }
    return h;
  }
};

// Merges the loads of one case: a load with the same member and positions as an earlier one
// adds its values to it. Returns the merged loads in order of first appearance.
std::vector<BeamLoad> MergeLoads(const std::vector<BeamLoad>& loads, int64_t caseIndex, int64_t caseCount,
                                 SlabProgress& progress) {
  static const std::string task = "Dồn tải sàn lên các phần tử dầm";
  std::vector<BeamLoad> merged;
  std::unordered_map<LoadKey, size_t, LoadKeyHash> index;
  const int64_t n = static_cast<int64_t>(loads.size());
  for (size_t j = 0; j < loads.size(); ++j) {
    const BeamLoad& load = loads[j];
    const auto [it, added] = index.emplace(LoadKey{load.Member, load.Pos}, merged.size());
    if (added) {
      merged.push_back(load);
      continue;
    }
    BeamLoad& target = merged[it->second];
    for (size_t p = 0; p < 4; ++p) target.Value[p] += load.Value[p];
    const int64_t m = static_cast<int64_t>(merged.size());
    progress.SetProgressbar(m * (static_cast<int64_t>(j) + 1 + caseIndex * n - 1) + static_cast<int64_t>(it->second) + 1,
                            caseCount * n * m, task);
  }
  return merged;
}

}  // namespace

void OrderAndCollapse(BeamLoad& load) {
  for (size_t k = 0; k < 3; ++k) {
    for (size_t l = k + 1; l < 4; ++l) {
      if (load.Pos[k] > load.Pos[l]) {
        std::swap(load.Pos[k], load.Pos[l]);
        std::swap(load.Value[k], load.Value[l]);
      }
    }
  }
  for (size_t k = 0; k < 3; ++k) {
    if (load.Pos[k] != load.Pos[k + 1]) continue;
    for (size_t l = k + 1; l < 3; ++l) {
      load.Pos[l] = load.Pos[l + 1];
      load.Value[l] = load.Value[l + 1];
    }
  }
}

std::vector<BeamLoad> OrientSideLoads(const std::vector<BeamLoad>& loads, const std::vector<SlabMember>& members) {
  std::vector<BeamLoad> out = loads;
  if (loads.size() <= 1 || members.size() != loads.size()) return out;
  // The side's end points; a point met twice is where two members join.
  std::vector<Point3> points;
  std::vector<char> shared;
  auto list = [&](const Point3& p) {
    const auto it = std::find(points.begin(), points.end(), p);
    if (it != points.end()) {
      shared[static_cast<size_t>(it - points.begin())] = 1;
    } else {
      points.push_back(p);
      shared.push_back(0);
    }
  };
  for (const SlabMember& m : members) list(EndI(m)), list(EndJ(m));
  const auto start = std::find(shared.begin(), shared.end(), 0);
  if (start == shared.end()) return out;
  // The chain of points from the side's free end at its first member to its other end.
  std::vector<Point3> chain{points[static_cast<size_t>(start - shared.begin())]};
  auto inChain = [&](const Point3& p) { return std::find(chain.begin(), chain.end(), p) != chain.end(); };
  for (size_t pass = 0; pass < members.size(); ++pass) {
    for (const SlabMember& m : members) {
      if (EndI(m) == chain.back() && !inChain(EndJ(m))) {
        chain.push_back(EndJ(m));
      } else if (EndJ(m) == chain.back() && !inChain(EndI(m))) {
        chain.push_back(EndI(m));
      }
    }
  }
  for (size_t n = 0; n < out.size(); ++n) {
    for (size_t m = 0; m + 1 < chain.size(); ++m) {
      if (EndI(members[n]) == chain[m + 1] && EndJ(members[n]) == chain[m]) {
        const BeamLoad original = out[n];
        for (size_t p = 0; p < 4; ++p) {
          out[n].Pos[p] = 1.0f - original.Pos[3 - p];
          out[n].Value[p] = original.Value[3 - p];
        }
        break;
      }
    }
  }
  return out;
}

namespace {

// The pieces of one side of a rectangular panel that its members carry, in `loads`, each turned to
// run from its member's end i. Short sides take the triangle, long sides the trapezoid whose
// sloping ends reach `halfShort` in.
void LoadPanelSide(const MemberRun& side, bool isShort, double length, double halfShort, double q, const SideRole& role,
                   std::vector<BeamLoad>& loads) {
  std::vector<BeamLoad> sideLoads;
  std::vector<SlabMember> sideMembers;
  std::vector<size_t> at;
  double s = 0;
  for (const SlabMember& m : side.Members) {
    const double lm = PlanLength(m);
    if (lm > 0) {
      const std::optional<BeamLoad> piece = isShort ? TrianglePiece(m.Number, s, lm, length, q, role)
                                                    : TrapezoidPiece(m.Number, s, lm, length, halfShort, q, role);
      if (piece) {
        at.push_back(loads.size());
        loads.push_back(*piece);
        sideLoads.push_back(*piece);
        sideMembers.push_back(m);
      }
    }
    s += lm;
  }
  const std::vector<BeamLoad> oriented = OrientSideLoads(sideLoads, sideMembers);
  for (size_t p = 0; p < at.size(); ++p) loads[at[p]] = oriented[p];
}

// A rectangular panel under the load q: the shorter pair of sides first, then the longer pair.
void LoadRectangularPanel(const SlabPanel& panel, const std::array<double, 4>& lengths, double q,
                          std::vector<BeamLoad>& loads) {
  const bool secondPairShorter = lengths[1] <= lengths[0];
  const double halfShort = (secondPairShorter ? lengths[1] : lengths[0]) / 2;
  const std::array<int, 4> order = secondPairShorter ? std::array<int, 4>{2, 4, 1, 3} : std::array<int, 4>{1, 3, 2, 4};
  for (size_t n = 0; n < 4; ++n) {
    const int number = order[n];
    const size_t side = static_cast<size_t>(number - 1);
    LoadPanelSide(panel.Sides[side], n < 2, lengths[side], halfShort, q, SideRole{number, secondPairShorter}, loads);
  }
}

struct PlanPoint {
  double x, y;
};

// The corners of a panel in loop order: where each member meets the next.
std::vector<PlanPoint> PanelCorners(const SlabPanel& panel) {
  std::vector<const SlabMember*> loop;
  for (const MemberRun& side : panel.Sides)
    for (const SlabMember& m : side.Members) loop.push_back(&m);
  std::vector<PlanPoint> corners;
  const auto same = [](double x1, double y1, double x2, double y2) { return x1 == x2 && y1 == y2; };
  for (size_t k = 0; k < loop.size(); ++k) {
    const SlabMember& a = *loop[k];
    const SlabMember& b = *loop[(k + 1) % loop.size()];
    const bool jShared = same(a.Xj, a.Yj, b.Xi, b.Yi) || same(a.Xj, a.Yj, b.Xj, b.Yj);
    corners.push_back(jShared ? PlanPoint{a.Xj, a.Yj} : PlanPoint{a.Xi, a.Yi});
  }
  return corners;
}

// The part of a polygon on the side of an axis line where keep(point) holds (one step of
// Sutherland-Hodgman clipping); `cut` gives where an edge crosses the line.
template <typename Keep, typename Cut>
std::vector<PlanPoint> ClipPolygon(const std::vector<PlanPoint>& polygon, Keep keep, Cut cut) {
  std::vector<PlanPoint> out;
  for (size_t k = 0; k < polygon.size(); ++k) {
    const PlanPoint& a = polygon[k];
    const PlanPoint& b = polygon[(k + 1) % polygon.size()];
    if (keep(a)) out.push_back(a);
    if (keep(a) != keep(b)) out.push_back(cut(a, b));
  }
  return out;
}

// The plan area of the panel that lies within the region's box.
double PanelAreaInRegion(const SlabPanel& panel, const RegionBox& box) {
  std::vector<PlanPoint> p = PanelCorners(panel);
  const auto atX = [](double x) {
    return [x](const PlanPoint& a, const PlanPoint& b) { return PlanPoint{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](double y) {
    return [y](const PlanPoint& a, const PlanPoint& b) { return PlanPoint{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  p = ClipPolygon(p, [&](const PlanPoint& a) { return a.x >= box.X1; }, atX(box.X1));
  p = ClipPolygon(p, [&](const PlanPoint& a) { return a.x <= box.X2; }, atX(box.X2));
  p = ClipPolygon(p, [&](const PlanPoint& a) { return a.y >= box.Y1; }, atY(box.Y1));
  p = ClipPolygon(p, [&](const PlanPoint& a) { return a.y <= box.Y2; }, atY(box.Y2));
  double twice = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    const PlanPoint& a = p[k];
    const PlanPoint& b = p[(k + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// Short numbers of the notes: three decimals, without trailing zeros.
std::string NoteNumber(double value) {
  return TrimmedNumberText(std::nearbyint(value * 1000) / 1000);
}

// Whether a panel of the region's level takes the region's load; when not, the note that says why
// and what load it leaves unplaced (empty for a panel wholly outside the region, which is not worth
// a note).
struct PanelCheck {
  bool loaded = false;
  std::string note;
  std::array<double, 4> lengths{};
};

// A panel passed over: why, its beams and the region's load on its area within the region.
std::string PassedOverNote(const SlabPanel& panel, const RegionBox& region, const std::string& why) {
  std::string beams;
  for (const MemberRun& side : panel.Sides)
    for (const SlabMember& m : side.Members) beams += " " + std::to_string(m.Number);
  return "DAM" + beams + ": " + why + ", KHONG DON TAI " + NoteNumber(region.Q * PanelAreaInRegion(panel, region));
}

PanelCheck CheckPanel(const SlabPanel& panel, const RegionBox& region) {
  PanelCheck check;
  if (!PanelInside(panel, region)) {
    if (PanelOverlaps(panel, region)) check.note = PassedOverNote(panel, region, "NAM MOT PHAN NGOAI VUNG");
    return check;
  }
  if (panel.Sides.size() != 4) {
    check.note = PassedOverNote(panel, region, std::to_string(panel.Sides.size()) + " CANH");
    return check;
  }
  check.lengths = {SideLength(panel.Sides[0]), SideLength(panel.Sides[1]), SideLength(panel.Sides[2]),
                   SideLength(panel.Sides[3])};
  if (!IsRectangle(panel, check.lengths)) {
    check.note = PassedOverNote(panel, region, "KHONG PHAI HINH CHU NHAT");
    return check;
  }
  check.loaded = true;
  return check;
}

// Where the panel loop stands, for the progress bar and the notes.
struct TransferPlace {
  size_t loadCase = 0, region = 0, level = 0;
  int64_t caseCount = 0, regionCount = 0, levelCount = 0;
};

// One region of one load case on the panels of one level at an elevation the region spans.
void LoadRegionOnLevel(const RegionBox& region, const LevelPanels& level, const TransferPlace& place,
                       std::vector<BeamLoad>& loads, SlabNotes& notes, SlabProgress& progress) {
  static const std::string task = "Phân tích từng ô sàn";
  const int64_t panelCount = static_cast<int64_t>(level.Panels.size());
  for (size_t l = 0; l < level.Panels.size(); ++l) {
    const SlabPanel& panel = level.Panels[l];
    if (panel.Sides.size() == 4) {
      const int64_t before = static_cast<int64_t>(place.level) +
                             place.levelCount * (static_cast<int64_t>(place.region) +
                                                 static_cast<int64_t>(place.loadCase) * place.regionCount);
      progress.SetProgressbar(panelCount * before + static_cast<int64_t>(l) + 1,
                              place.caseCount * place.regionCount * place.levelCount * panelCount, task);
    }
    const PanelCheck check = CheckPanel(panel, region);
    if (!check.note.empty())
      notes.push_back("   THTAI " + std::to_string(place.loadCase + 1) + " VUNG " + std::to_string(place.region + 1) +
                      " CAO DO " + TrimmedNumberText(level.Z) + " OS " + std::to_string(l + 1) + ": " + check.note);
    if (check.loaded) LoadRectangularPanel(panel, check.lengths, region.Q, loads);
  }
  // An area open on one side takes no load: named with the load the region puts on it.
  for (const OpenPanel& open : level.Open) {
    double area = 0;
    for (const std::array<double, 4>& cell : open.Cells)
      area += std::max(0.0, std::min(cell[2], region.X2) - std::max(cell[0], region.X1)) *
              std::max(0.0, std::min(cell[3], region.Y2) - std::max(cell[1], region.Y1));
    if (!(area > 0)) continue;
    std::string beams;
    for (const SlabMember& m : open.Members) beams += " " + std::to_string(m.Number);
    notes.push_back("   THTAI " + std::to_string(place.loadCase + 1) + " VUNG " + std::to_string(place.region + 1) +
                    " CAO DO " + TrimmedNumberText(level.Z) + ": DAM" + beams + ": HO MOT CANH, KHONG DON TAI " +
                    NoteNumber(region.Q * area));
  }
}

}  // namespace

SlabNotes CaseLoadTotals(const std::vector<SlabCase>& cases, const std::vector<LevelPanels>& panelLevels,
                         const std::vector<CaseLoads>& caseLoads) {
  std::unordered_map<int, double> lengths;
  for (const LevelPanels& level : panelLevels)
    for (const SlabPanel& panel : level.Panels)
      for (const MemberRun& side : panel.Sides)
        for (const SlabMember& m : side.Members) lengths[m.Number] = PlanLength(m);
  SlabNotes totals;
  for (size_t k = 0; k < cases.size() && k < caseLoads.size(); ++k) {
    if (cases[k].Regions.empty()) continue;
    double written = 0;
    for (const RegionBox& region : cases[k].Regions) {
      int reached = 0;
      for (const LevelPanels& level : panelLevels) reached += region.Z1 <= level.Z && level.Z <= region.Z2;
      written += region.Q * (region.X2 - region.X1) * (region.Y2 - region.Y1) * std::max(reached, 1);
    }
    double placed = 0;
    for (const BeamLoad& load : caseLoads[k].Loads) {
      const auto length = lengths.find(load.Member);
      if (length == lengths.end()) continue;
      for (size_t p = 0; p < 3; ++p)
        placed += (load.Pos[p + 1] - load.Pos[p]) * (load.Value[p] + load.Value[p + 1]) / 2 * length->second;
    }
    // Single-precision positions leave a difference of round-off on a floor loaded whole.
    const double difference = std::fabs(placed - written) <= 1e-5 * std::fabs(written) ? 0.0 : placed - written;
    totals.push_back("   THTAI " + std::to_string(caseLoads[k].Number) + ": TAI DA DON " + NoteNumber(placed) +
                     ", Q x DIEN TICH VUNG " + NoteNumber(written) + ", CHENH LECH " + NoteNumber(difference));
  }
  return totals;
}

std::vector<CaseLoads> TransferSlabLoads(const std::vector<SlabCase>& cases, const std::vector<LevelPanels>& panelLevels,
                                         SlabNotes& notes, SlabProgress& progress) {
  std::vector<CaseLoads> result(cases.size());
  TransferPlace place;
  place.caseCount = static_cast<int64_t>(cases.size());
  place.levelCount = static_cast<int64_t>(panelLevels.size());
  for (place.loadCase = 0; place.loadCase < cases.size(); ++place.loadCase) {
    const SlabCase& slabCase = cases[place.loadCase];
    result[place.loadCase].Number = slabCase.Number;
    place.regionCount = static_cast<int64_t>(slabCase.Regions.size());
    for (place.region = 0; place.region < slabCase.Regions.size(); ++place.region) {
      const RegionBox& region = slabCase.Regions[place.region];
      for (place.level = 0; place.level < panelLevels.size(); ++place.level) {
        const LevelPanels& level = panelLevels[place.level];
        if (region.Z1 <= level.Z && level.Z <= region.Z2)
          LoadRegionOnLevel(region, level, place, result[place.loadCase].Loads, notes, progress);
      }
    }
  }
  for (CaseLoads& caseLoads : result) {
    for (BeamLoad& load : caseLoads.Loads) OrderAndCollapse(load);
  }
  for (size_t i = 0; i < result.size(); ++i) {
    result[i].Loads = MergeLoads(result[i].Loads, static_cast<int64_t>(i), place.caseCount, progress);
  }
  return result;
}

}  // namespace quorvat
