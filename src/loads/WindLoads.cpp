// Member wind loads: exposed faces, exposure widths and the loads they give.
#include "loads/WindLoads.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/Language.h"
#include "core/TextIds.h"
#include "loads/LoadTexts.h"

namespace quorvat {

namespace {

struct Ends {
  TPoint3 I, J;
};

// The axes of a face: the horizontal one lying in the face and the one across it.
struct FaceAxes {
  int along = 0, across = 0;  // 0 x, 1 y
  bool min = true;
};

FaceAxes AxesOf(int face) {
  const bool yz = face == YzMin || face == YzMax;
  return {yz ? 1 : 0, yz ? 0 : 1, face == YzMin || face == XzMin};
}

double Coord(const TPoint3& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The end points of every member; members naming a missing joint have none and take no part.
std::vector<std::optional<Ends>> MemberEnds(const Model& model) {
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  std::vector<std::optional<Ends>> ends(model.Members.size());
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    const int i = joints.Find(model.Members[m].NodeI), j = joints.Find(model.Members[m].NodeJ);
    if (i < 0 || j < 0) continue;
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    ends[m] = Ends{{a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}};
  }
  return ends;
}

// Whether `candidate` lies nearer the wind than `reference` across the face.
bool Nearer(const FaceAxes& axes, double candidate, double reference) {
  return axes.min ? candidate < reference : candidate > reference;
}

// Members standing at one value of the along axis (both ends there, equal across coordinates),
// grouped by that value in ascending order, each group sorted by the across coordinate of end J.
std::map<double, std::vector<std::size_t>> ColumnGroups(const std::vector<std::optional<Ends>>& ends,
                                                        const FaceAxes& axes, const std::vector<bool>* only) {
  std::map<double, std::vector<std::size_t>> groups;
  for (std::size_t m = 0; m < ends.size(); ++m) {
    if (!ends[m] || (only != nullptr && !(*only)[m])) continue;
    const Ends& e = *ends[m];
    if (Coord(e.I, axes.along) != Coord(e.J, axes.along) || Coord(e.I, axes.across) != Coord(e.J, axes.across)) continue;
    groups[Coord(e.I, axes.along)].push_back(m);
  }
  for (auto& [level, group] : groups) {
    std::stable_sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) {
      return Coord(ends[a]->J, axes.across) < Coord(ends[b]->J, axes.across);
    });
  }
  return groups;
}

// The members of a column group on the face: those whose end J is as far out as the group's
// first (Min face) or last (Max face).
std::vector<std::size_t> ExposedOf(const std::vector<std::size_t>& group, const std::vector<std::optional<Ends>>& ends,
                                   const FaceAxes& axes) {
  const std::size_t reference = axes.min ? group.front() : group.back();
  const double out = Coord(ends[reference]->J, axes.across);
  std::vector<std::size_t> exposed;
  for (std::size_t m : group)
    if (Coord(ends[m]->J, axes.across) == out) exposed.push_back(m);
  return exposed;
}

bool RunsAlongFaceAt(const Ends& e, const FaceAxes& axes, double z) {
  return e.I.Z == z && e.J.Z == z && Coord(e.I, axes.across) == Coord(e.J, axes.across);
}

// Half the distances to the neighbouring levels; `downToZero` lets the lowest level reach down
// to 0 (floor levels standing on the ground).
double LevelWidth(const std::vector<double>& levels, std::size_t k, bool downToZero) {
  const std::size_t n = levels.size() - 1;
  if (k == 0) return (levels[1] - levels[0]) / 2 + (downToZero ? levels[0] / 2 : 0.0);
  if (k == n) return (levels[n] - levels[n - 1]) / 2;
  return (levels[k + 1] - levels[k]) / 2 + (levels[k] - levels[k - 1]) / 2;
}

}  // namespace

int FirstWindLoadCase(const Model& model) {
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    const int kind = model.LoadCaseFactors[k].Kind;
    if (kind >= 4 && kind <= 7) return k;
  }
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    const std::string title = model.LoadCaseNames[k].str();
    // "GIÓ" and its kin: GI followed by O or by an accented vowel's byte.
    const bool gio = title.size() > 2 && title.rfind("GI", 0) == 0 &&
                     (title[2] == 'O' || static_cast<unsigned char>(title[2]) >= 0x80);
    if (title.rfind("GX", 0) == 0 || title.rfind("GY", 0) == 0 || gio || title.find("WIND") != std::string::npos)
      return k;
  }
  return 0;
}

int WindLoadTypeOf(int face) { return face == YzMin || face == YzMax ? MemberLoadType::WindX : MemberLoadType::WindX + 1; }

void SelectExposedFace(Model& model, int face, bool ontoBeams) {
  const FaceAxes axes = AxesOf(face);
  for (TGraphLine& member : model.Members) member.Selected = 0;
  const std::vector<std::optional<Ends>> ends = MemberEnds(model);
  std::vector<std::size_t> found;
  std::set<std::pair<double, double>> positions;  // plan points of the exposed columns
  for (const auto& [level, group] : ColumnGroups(ends, axes, nullptr)) {
    const std::vector<std::size_t> exposed = ExposedOf(group, ends, axes);
    const double out = Coord(ends[exposed.front()]->J, axes.across);
    for (std::size_t m : exposed) {
      if (ontoBeams) {
        positions.insert(axes.along == 0 ? std::pair{level, out} : std::pair{out, level});
      } else {
        found.push_back(m);
      }
    }
  }
  if (ontoBeams && !positions.empty()) {
    for (std::size_t m = 0; m < ends.size(); ++m) {
      if (!ends[m]) continue;
      const Ends& e = *ends[m];
      if (!RunsAlongFaceAt(e, axes, e.I.Z)) continue;
      if (positions.count({e.I.X, e.I.Y}) != 0 || positions.count({e.J.X, e.J.Y}) != 0) found.push_back(m);
    }
  }
  std::stable_sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) {
    return Coord(ends[a]->J, axes.across) < Coord(ends[b]->J, axes.across);
  });
  std::vector<bool> hidden(found.size(), false);
  if (ontoBeams) {
    // A beam nearer the wind that covers another along the face hides it, at any height.
    for (std::size_t b = 0; b < found.size(); ++b) {
      const Ends& eb = *ends[found[b]];
      for (std::size_t a = 0; a < found.size() && !hidden[b]; ++a) {
        const Ends& ea = *ends[found[a]];
        hidden[b] = a != b && Nearer(axes, Coord(ea.J, axes.across), Coord(eb.J, axes.across)) &&
                    Coord(ea.J, axes.along) >= Coord(eb.J, axes.along) && Coord(ea.I, axes.along) <= Coord(eb.I, axes.along);
      }
    }
  } else {
    // A column is hidden by any member nearer the wind, lying at one across coordinate, whose ends
    // straddle the column along the face. For each column position the nearest such member is
    // found once, over the members that straddle it.
    std::vector<double> columnAlong;
    for (std::size_t c : found) columnAlong.push_back(Coord(ends[c]->J, axes.along));
    std::sort(columnAlong.begin(), columnAlong.end());
    columnAlong.erase(std::unique(columnAlong.begin(), columnAlong.end()), columnAlong.end());
    std::vector<std::optional<double>> nearest(columnAlong.size());
    for (const std::optional<Ends>& e : ends) {
      if (!e || Coord(e->I, axes.across) != Coord(e->J, axes.across)) continue;
      const double lo = std::min(Coord(e->I, axes.along), Coord(e->J, axes.along));
      const double hi = std::max(Coord(e->I, axes.along), Coord(e->J, axes.along));
      const double across = Coord(e->J, axes.across);
      for (auto it = std::upper_bound(columnAlong.begin(), columnAlong.end(), lo); it != columnAlong.end() && *it < hi; ++it) {
        std::optional<double>& best = nearest[static_cast<std::size_t>(it - columnAlong.begin())];
        if (!best || Nearer(axes, across, *best)) best = across;
      }
    }
    for (std::size_t k = 0; k < found.size(); ++k) {
      const Ends& c = *ends[found[k]];
      const auto at = std::lower_bound(columnAlong.begin(), columnAlong.end(), Coord(c.J, axes.along));
      const std::optional<double>& best = nearest[static_cast<std::size_t>(at - columnAlong.begin())];
      hidden[k] = best && Nearer(axes, *best, Coord(c.J, axes.across));
    }
  }
  for (std::size_t k = 0; k < found.size(); ++k)
    if (!hidden[k]) model.Members[found[k]].Selected = 1;
}

AutoWindResult AddAutoWindLoads(ModelEdit& edit, int face, bool ontoBeams, double factor, int loadCase,
                                bool replace) {
  const Model& model = edit.model();
  AutoWindResult result;
  if (!IsLoadableCase(model, loadCase)) return {AutoWindOutcome::NoLoadCase, 0, 0};
  const FaceAxes axes = AxesOf(face);
  const std::vector<std::optional<Ends>> ends = MemberEnds(model);
  std::vector<bool> selected(model.Members.size(), false);
  std::vector<double> levels;  // of the width axis, from the selected members' ends I
  int count = 0;
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    if (model.Members[m].Selected == 0 || !ends[m]) continue;
    selected[m] = true;
    ++count;
    levels.push_back(Coord(ends[m]->I, ontoBeams ? 2 : axes.along));
  }
  if (count < 2) return {AutoWindOutcome::TooFewMembers, 0, 0};
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  if (levels.size() < 2) return {AutoWindOutcome::SingleLevel, 0, 0};

  std::vector<std::pair<std::size_t, double>> loads;  // member index, width
  if (ontoBeams) {
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const double width = LevelWidth(levels, k, true);
      for (std::size_t m = 0; m < ends.size(); ++m)
        if (selected[m] && RunsAlongFaceAt(*ends[m], axes, levels[k])) loads.emplace_back(m, width);
    }
  } else {
    const auto groups = ColumnGroups(ends, axes, &selected);
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const auto group = groups.find(levels[k]);
      if (group == groups.end()) continue;
      const double width = LevelWidth(levels, k, false);
      for (std::size_t m : ExposedOf(group->second, ends, axes)) loads.emplace_back(m, width);
    }
  }
  if (!replace) {
    for (const auto& [m, width] : loads) {
      if (model.Members[m].UserLoads.Get(loadCase).Count() >= MaxLoadsPerBlock)
        return {AutoWindOutcome::BlockFull, 0, model.Members[m].Number};
    }
  }
  edit.Apply(ChangeLoads | ChangeSelection, [&](Model& target) {
    for (const auto& [m, width] : loads) {
      TMemberLoad load;
      load.Type = static_cast<std::uint8_t>(WindLoadTypeOf(face));
      load.Values = {0, factor, 0, width, 0, 0, 0, 0};
      TGraphLine& member = target.Members[m];
      TMemberLoadBlock& block = member.UserLoads.Edit(loadCase);
      if (replace) block.Clear();
      block.Add(load);
      member.Selected = 0;
      ++result.Loaded;
    }
    return result.Loaded > 0;
  });
  return result;
}

std::string AutoWindMessage(const AutoWindResult& result) {
  switch (result.Outcome) {
    case AutoWindOutcome::TooFewMembers: return GetText(TextId::WindTooFewMembers);
    case AutoWindOutcome::SingleLevel: return GetText(TextId::WindSingleLevel);
    case AutoWindOutcome::BlockFull: return FormatText(TextId::MemberLoadsFull, {std::to_string(result.FullMember)});
    case AutoWindOutcome::NoLoadCase: return GetText(TextId::NoLoadCaseDefined);
    case AutoWindOutcome::Loaded: break;
  }
  return {};
}

LoadEntryOutcome AddWindLoadsByHand(ModelEdit& edit, int loadCase, LoadOperation operation,
                                    int direction, double factor, double width) {
  MemberLoadEntry entry;
  entry.Type = MemberLoadType::WindLocal1 + direction;
  entry.Values = {0, factor, 0, width, 0, 0, 0, 0};
  entry.ValueCount = 2;
  entry.ZeroMessageId = WindText::ExposureFactorZero;
  return ApplyMemberLoads(edit, loadCase, operation, entry);
}

}  // namespace quorvat
