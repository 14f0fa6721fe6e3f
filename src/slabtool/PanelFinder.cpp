// Slab panels by flooding a grid of sample points between the beams of a level.
#include "slabtool/PanelFinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "slabtool/SlabNumberText.h"

namespace quorvat {
namespace {

struct Crossing {
  double at = 0;   // x of the crossing on a row, y on a column
  int member = 0;  // index in the level's member table
};

bool operator<(const Crossing& a, const Crossing& b) {
  return a.at < b.at || (a.at == b.at && a.member < b.member);
}

std::vector<double> DistinctSorted(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

std::vector<double> MidPoints(const std::vector<double>& values) {
  std::vector<double> mids;
  for (size_t i = 0; i + 1 < values.size(); ++i) mids.push_back((values[i] + values[i + 1]) / 2);
  return mids;
}

// The ray searches from sample points. Every sample lies on one row (its y) and one column (its
// x), so the members that a row or column crosses are found once, sorted by where they cross, and
// each search is a binary search. Among members crossing at the same place the first in the
// level's table wins; a member through the sample itself counts on neither side.
class RaySearch {
 public:
  RaySearch(const std::vector<SlabMember>& members, const std::vector<double>& midX, const std::vector<double>& midY)
      : rows_(midY.size()), columns_(midX.size()) {
    for (size_t k = 0; k < members.size(); ++k) {
      const SlabMember& m = members[k];
      const int index = static_cast<int>(k);
      AddCrossings(midY, m.Yi, m.Xi, m.Yj, m.Xj, index, rows_);     // rows: y is across, x along
      AddCrossings(midX, m.Xi, m.Yi, m.Xj, m.Yj, index, columns_);  // columns: the other way round
    }
    for (auto& row : rows_) std::sort(row.begin(), row.end());
    for (auto& column : columns_) std::sort(column.begin(), column.end());
  }

  // Where the member that Right or Above finds crosses; +infinity when there is none.
  double RightAt(int iy, double sx) const { return AfterAt(rows_[static_cast<size_t>(iy)], sx); }
  double AboveAt(int ix, double sy) const { return AfterAt(columns_[static_cast<size_t>(ix)], sy); }
  int Right(int iy, double sx) const { return After(rows_[static_cast<size_t>(iy)], sx); }
  int Left(int iy, double sx) const { return Before(rows_[static_cast<size_t>(iy)], sx); }
  int Above(int ix, double sy) const { return After(columns_[static_cast<size_t>(ix)], sy); }
  int Below(int ix, double sy) const { return Before(columns_[static_cast<size_t>(ix)], sy); }

 private:
  // Adds a crossing for each of the sorted `lines` (across = line) that the member from (across1,
  // along1) to (across2, along2) passes strictly between its ends, at the member's `along` there.
  // A member that runs along the lines crosses none.
  static void AddCrossings(const std::vector<double>& lines, double across1, double along1, double across2,
                           double along2, int member, std::vector<std::vector<Crossing>>& crossings) {
    if (across1 == across2) return;
    const auto first = std::upper_bound(lines.begin(), lines.end(), std::min(across1, across2));
    const auto last = std::lower_bound(lines.begin(), lines.end(), std::max(across1, across2));
    for (auto it = first; it < last; ++it) {
      const double along =
          along1 == along2 ? along1 : along1 + (*it - across1) * (along2 - along1) / (across2 - across1);
      crossings[static_cast<size_t>(it - lines.begin())].push_back({along, member});
    }
  }

  static int After(const std::vector<Crossing>& line, double at) {
    const auto it = std::partition_point(line.begin(), line.end(), [at](const Crossing& c) { return c.at <= at; });
    return it == line.end() ? -1 : it->member;
  }
  static double AfterAt(const std::vector<Crossing>& line, double at) {
    const auto it = std::partition_point(line.begin(), line.end(), [at](const Crossing& c) { return c.at <= at; });
    return it == line.end() ? std::numeric_limits<double>::infinity() : it->at;
  }
  static int Before(const std::vector<Crossing>& line, double at) {
    auto it = std::partition_point(line.begin(), line.end(), [at](const Crossing& c) { return c.at < at; });
    if (it == line.begin()) return -1;
    --it;
    while (it != line.begin() && std::prev(it)->at == it->at) --it;
    return it->member;
  }

  std::vector<std::vector<Crossing>> rows_;
  std::vector<std::vector<Crossing>> columns_;
};

double RoundTo5Decimals(double value) { return std::nearbyint(value * 1e5) / 1e5; }

struct LevelGrid {
  std::vector<double> xs, ys;  // the distinct coordinates the samples lie between
  std::vector<double> midX, midY;
  SampleGrid grid;
};

LevelGrid BuildLevelGrid(const std::vector<SlabMember>& members) {
  std::vector<double> xs, ys;
  for (const SlabMember& m : members) {
    xs.push_back(m.Xi), xs.push_back(m.Xj);
    ys.push_back(m.Yi), ys.push_back(m.Yj);
    // An oblique member's midpoint too: between its ends alone, the one sample of a triangle's
    // cell may lie on its third side, and the triangle would hold none.
    if (m.Xi != m.Xj && m.Yi != m.Yj) {
      xs.push_back((m.Xi + m.Xj) / 2);
      ys.push_back((m.Yi + m.Yj) / 2);
    }
  }
  LevelGrid level;
  level.xs = DistinctSorted(std::move(xs));
  level.ys = DistinctSorted(std::move(ys));
  level.midX = MidPoints(level.xs);
  level.midY = MidPoints(level.ys);
  SampleGrid& grid = level.grid;
  grid.Columns = static_cast<int>(level.midX.size());
  grid.Rows = static_cast<int>(level.midY.size());
  if (grid.Columns == 0 || grid.Rows == 0) {
    grid.Columns = grid.Rows = 0;
    return level;
  }
  grid.Points.resize(static_cast<size_t>(grid.Columns) * static_cast<size_t>(grid.Rows));
  for (int ix = 0; ix < grid.Columns; ++ix) {
    for (int iy = 0; iy < grid.Rows; ++iy) {
      SamplePoint& p = grid.Points[static_cast<size_t>(ix) * static_cast<size_t>(grid.Rows) + static_cast<size_t>(iy)];
      p.X = level.midX[static_cast<size_t>(ix)];
      p.Y = level.midY[static_cast<size_t>(iy)];
    }
  }
  // Samples on a member: samples lie strictly between end coordinates, so only members oblique
  // in plan can pass through one.
  for (const SlabMember& m : members) {
    if (m.Xi == m.Xj || m.Yi == m.Yj) continue;
    const double slope = (m.Yj - m.Yi) / (m.Xj - m.Xi);
    const double offset = (m.Xi * m.Yj - m.Xj * m.Yi) / (m.Xj - m.Xi);
    const double yLow = std::min(m.Yi, m.Yj), yHigh = std::max(m.Yi, m.Yj);
    const auto first = std::lower_bound(level.midX.begin(), level.midX.end(), std::min(m.Xi, m.Xj));
    const auto last = std::upper_bound(level.midX.begin(), level.midX.end(), std::max(m.Xi, m.Xj));
    for (auto cx = first; cx < last; ++cx) {
      const double yOnMember = RoundTo5Decimals(slope * *cx - offset);
      auto cy = std::lower_bound(level.midY.begin(), level.midY.end(), std::max(yLow, yOnMember - 1e-5));
      for (; cy != level.midY.end() && *cy <= std::min(yHigh, yOnMember + 1e-5); ++cy) {
        if (RoundTo5Decimals(*cy) != yOnMember) continue;
        const size_t ix = static_cast<size_t>(cx - level.midX.begin());
        const size_t iy = static_cast<size_t>(cy - level.midY.begin());
        grid.Points[ix * static_cast<size_t>(grid.Rows) + iy].Flag = -1;
      }
    }
  }
  return level;
}

// A sample outside every enclosed area with members on three of its sides: it lies in an area
// open on the fourth.
struct OpenSample {
  int ix = 0, iy = 0;
  std::array<int, 3> members{};
};

// Samples with no member on some side lie outside every enclosed area; those with a member on
// three sides are given in `open`.
void FlagOutside(SampleGrid& grid, const RaySearch& search, std::vector<OpenSample>* open = nullptr) {
  for (int ix = 0; ix < grid.Columns; ++ix) {
    for (int iy = 0; iy < grid.Rows; ++iy) {
      SamplePoint& p = grid.Points[static_cast<size_t>(ix) * static_cast<size_t>(grid.Rows) + static_cast<size_t>(iy)];
      if (p.Flag != 0) continue;
      const std::array<int, 4> sides{search.Right(iy, p.X), search.Left(iy, p.X), search.Above(ix, p.Y),
                                     search.Below(ix, p.Y)};
      const auto missing = std::count(sides.begin(), sides.end(), -1);
      if (missing == 0) continue;
      p.Flag = -1;
      if (open == nullptr || missing != 1) continue;
      OpenSample sample{ix, iy, {}};
      size_t k = 0;
      for (const int member : sides)
        if (member >= 0) sample.members[k++] = member;
      open->push_back(sample);
    }
  }
}

// The areas open on one side: the open samples that touch each other with no member between
// them, each group with the members on the sides of its samples and the grid cells it covers.
std::vector<OpenPanel> GatherOpenPanels(const std::vector<OpenSample>& open, const LevelGrid& level,
                                        const RaySearch& search, const std::vector<SlabMember>& members) {
  const SampleGrid& grid = level.grid;
  std::vector<int> at(grid.Points.size(), -1);  // grid position -> index in `open`
  for (size_t k = 0; k < open.size(); ++k)
    at[static_cast<size_t>(open[k].ix) * static_cast<size_t>(grid.Rows) + static_cast<size_t>(open[k].iy)] =
        static_cast<int>(k);
  std::vector<char> taken(open.size(), 0);
  std::vector<OpenPanel> panels;
  for (size_t first = 0; first < open.size(); ++first) {
    if (taken[first]) continue;
    taken[first] = 1;
    std::vector<size_t> group{first};
    std::vector<int> memberIndices;
    for (size_t g = 0; g < group.size(); ++g) {
      const OpenSample& s = open[group[g]];
      for (const int m : s.members)
        if (std::find(memberIndices.begin(), memberIndices.end(), m) == memberIndices.end()) memberIndices.push_back(m);
      const double x = level.midX[static_cast<size_t>(s.ix)], y = level.midY[static_cast<size_t>(s.iy)];
      // The neighbours to the right and above, reached when no member crosses between; to the
      // left and below, as they see this sample.
      const auto join = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= grid.Columns || ny >= grid.Rows) return;
        const int n = at[static_cast<size_t>(nx) * static_cast<size_t>(grid.Rows) + static_cast<size_t>(ny)];
        if (n < 0 || taken[static_cast<size_t>(n)]) return;
        const double nxAt = level.midX[static_cast<size_t>(nx)], nyAt = level.midY[static_cast<size_t>(ny)];
        const bool blocked = ny == s.iy ? search.RightAt(s.iy, std::min(x, nxAt)) < std::max(x, nxAt)
                                        : search.AboveAt(s.ix, std::min(y, nyAt)) < std::max(y, nyAt);
        if (blocked) return;
        taken[static_cast<size_t>(n)] = 1;
        group.push_back(static_cast<size_t>(n));
      };
      join(s.ix + 1, s.iy);
      join(s.ix - 1, s.iy);
      join(s.ix, s.iy + 1);
      join(s.ix, s.iy - 1);
    }
    OpenPanel panel;
    std::sort(memberIndices.begin(), memberIndices.end(), [&](int a, int b) {
      return members[static_cast<size_t>(a)].Number < members[static_cast<size_t>(b)].Number;
    });
    for (const int m : memberIndices) panel.Members.push_back(members[static_cast<size_t>(m)]);
    for (const size_t k : group) {
      const auto ix = static_cast<size_t>(open[k].ix), iy = static_cast<size_t>(open[k].iy);
      panel.Cells.push_back({level.xs[ix], level.ys[iy], level.xs[ix + 1], level.ys[iy + 1]});
    }
    panels.push_back(std::move(panel));
  }
  return panels;
}

struct PlanPoint {
  double x = 0, y = 0;
};

double Cross(const PlanPoint& o, const PlanPoint& a, const PlanPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether the point lies inside or on the convex hull of the four corners.
bool InsideHull(const PlanPoint& p, std::array<PlanPoint, 4> corners) {
  std::sort(corners.begin(), corners.end(),
            [](const PlanPoint& a, const PlanPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::array<PlanPoint, 8> hull{};
  size_t size = 0;
  for (int pass = 0; pass < 2; ++pass) {
    const size_t floor = size;
    for (int n = 0; n < 4; ++n) {
      const PlanPoint& c = corners[static_cast<size_t>(pass == 0 ? n : 3 - n)];
      while (size >= floor + 2 && Cross(hull[size - 2], hull[size - 1], c) <= 0) --size;
      hull[size++] = c;
    }
    --size;  // the last point of each pass starts the next
  }
  if (size < 3) {
    // A hull without area: the corners lie on one line.
    const PlanPoint& a = corners[0];
    const PlanPoint& b = corners[3];
    return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
  }
  for (size_t i = 0; i < size; ++i) {
    if (Cross(hull[i], hull[(i + 1) % size], p) < 0) return false;
  }
  return true;
}

PlanPoint EndI(const SlabMember& m) { return {m.Xi, m.Yi}; }
PlanPoint EndJ(const SlabMember& m) { return {m.Xj, m.Yj}; }

// The flood of one panel: from a free sample it gathers the members bounding the area and flags
// every sample it visits. Depth-first, in the order of the earlier recursive form (a sample's right
// and left members, what its first six neighbours reach, its upper and lower members, what the
// rest reach), written with an explicit stack so that a large panel cannot exhaust the stack.
class PanelFlood {
 public:
  PanelFlood(const std::vector<SlabMember>& members, SampleGrid& grid, const RaySearch& search)
      : members_(members), grid_(grid), search_(search), inList_(members.size(), 0) {}

  const std::vector<int>& Run(int ix, int iy) {
    for (int k : list_) inList_[static_cast<size_t>(k)] = 0;
    list_.clear();
    std::vector<Frame> stack;
    stack.push_back(Frame{ix, iy});
    while (!stack.empty()) {
      Frame& f = stack.back();
      SamplePoint& sample = At(f.ix, f.iy);
      if (f.stage == 0) {
        if (sample.Flag == -1) {
          stack.pop_back();
          continue;
        }
        sample.Flag = -1;
        OpenPhase(f, search_.Right(f.iy, sample.X), search_.Left(f.iy, sample.X), true);
      } else if (f.stage == 2) {
        OpenPhase(f, search_.Above(f.ix, sample.Y), search_.Below(f.ix, sample.Y), false);
      } else if (f.stage == 4) {
        stack.pop_back();
      } else {
        // Stages 1 and 3: the neighbours of the horizontal and of the vertical phase.
        if (!f.phaseOpen || f.next >= 6) {
          f.stage += 1;
          continue;
        }
        const Step& step = (f.stage == 1 ? HorizontalSteps : VerticalSteps)[static_cast<size_t>(f.next++)];
        if (f.stage == 3 && step.diagonal >= 0 && f.entered[static_cast<size_t>(step.diagonal)]) continue;
        const int nx = f.ix + step.dx, ny = f.iy + step.dy;
        if (nx < 0 || ny < 0 || nx >= grid_.Columns || ny >= grid_.Rows) continue;
        const SamplePoint& neighbour = At(nx, ny);
        if (neighbour.Flag != 0 || !InsideHull({neighbour.X, neighbour.Y}, f.corners)) continue;
        if (f.stage == 1 && step.diagonal >= 0) f.entered[static_cast<size_t>(step.diagonal)] = true;
        stack.push_back(Frame{nx, ny});  // `f` is not used after this
      }
    }
    return list_;
  }

 private:
  struct Step {
    int dx, dy;
    int diagonal;  // which diagonal neighbour, -1 for a straight one
  };
  static constexpr std::array<Step, 6> HorizontalSteps{
      {{-1, 1, 0}, {-1, 0, -1}, {-1, -1, 1}, {1, 1, 2}, {1, 0, -1}, {1, -1, 3}}};
  static constexpr std::array<Step, 6> VerticalSteps{
      {{-1, 1, 0}, {0, 1, -1}, {-1, -1, 1}, {1, 1, 2}, {0, -1, -1}, {1, -1, 3}}};

  struct Frame {
    int ix = 0, iy = 0;
    int stage = 0;
    int next = 0;
    bool phaseOpen = false;
    std::array<bool, 4> entered{};
    std::array<PlanPoint, 4> corners{};
  };

  // A phase begins with the sample's nearest members on its two sides (right and left, or above
  // and below); the neighbours it may enter lie within the hull of their ends.
  void OpenPhase(Frame& f, int first, int second, bool horizontal) {
    Append(first), Append(second);
    f.phaseOpen = first >= 0 && second >= 0;
    if (f.phaseOpen) {
      const SlabMember& a = members_[static_cast<size_t>(first)];
      const SlabMember& b = members_[static_cast<size_t>(second)];
      if (horizontal) {
        f.corners = {EndJ(b), EndJ(a), EndI(a), EndI(b)};
      } else {
        f.corners = {EndJ(b), EndI(a), EndJ(a), EndI(b)};
      }
    }
    f.stage += 1;
    f.next = 0;
  }

  SamplePoint& At(int ix, int iy) {
    return grid_.Points[static_cast<size_t>(ix) * static_cast<size_t>(grid_.Rows) + static_cast<size_t>(iy)];
  }
  void Append(int member) {
    if (member < 0 || inList_[static_cast<size_t>(member)]) return;
    inList_[static_cast<size_t>(member)] = 1;
    list_.push_back(member);
  }

  const std::vector<SlabMember>& members_;
  SampleGrid& grid_;
  const RaySearch& search_;
  std::vector<char> inList_;
  std::vector<int> list_;
};

// Every end of the gathered members must meet another end in plan, or the area is not closed.
bool EndsPairUp(const std::vector<SlabMember>& members) {
  std::vector<std::pair<double, double>> points;
  for (const SlabMember& m : members) {
    points.emplace_back(m.Xi, m.Yi);
    points.emplace_back(m.Xj, m.Yj);
  }
  std::sort(points.begin(), points.end());
  for (size_t i = 0; i < points.size();) {
    size_t j = i;
    while (j < points.size() && points[j] == points[i]) ++j;
    if ((j - i) % 2 != 0) return false;
    i = j;
  }
  return true;
}

bool SamePoint(double x1, double y1, double z1, double x2, double y2, double z2) {
  return x1 == x2 && y1 == y2 && z1 == z2;
}

// Chains the members in loop order from the first one (whose end j leads on), each member once.
// False when the members do not make one loop.
bool ChainMembers(const std::vector<SlabMember>& members, MemberRun& chain) {
  chain.Members.clear();
  if (members.empty()) return false;
  std::vector<char> used(members.size(), 0);
  used[0] = 1;
  chain.Members.push_back(members[0]);
  double x = members[0].Xj, y = members[0].Yj, z = members[0].Zj;
  for (bool found = true; found;) {
    found = false;
    for (size_t k = 0; k < members.size() && !found; ++k) {
      if (used[k]) continue;
      const SlabMember& m = members[k];
      if (SamePoint(m.Xj, m.Yj, m.Zj, x, y, z)) {
        x = m.Xi, y = m.Yi, z = m.Zi;
        found = true;
      } else if (SamePoint(m.Xi, m.Yi, m.Zi, x, y, z)) {
        x = m.Xj, y = m.Yj, z = m.Zj;
        found = true;
      }
      if (found) {
        used[k] = 1;
        chain.Members.push_back(m);
      }
    }
  }
  return chain.Members.size() == members.size();
}

std::string MemberNumbers(const std::vector<SlabMember>& members) {
  std::string text;
  for (const SlabMember& m : members) text += " " + std::to_string(m.Number);
  return text;
}

}  // namespace

bool ParallelInPlan(double ux, double uy, double vx, double vy) {
  return std::fabs(ux * vy - uy * vx) <= SlabAngleTolerance * std::hypot(ux, uy) * std::hypot(vx, vy);
}

bool PerpendicularInPlan(double ux, double uy, double vx, double vy) {
  return std::fabs(ux * vx + uy * vy) <= SlabAngleTolerance * std::hypot(ux, uy) * std::hypot(vx, vy);
}

SampleGrid BuildSampleGrid(const std::vector<SlabMember>& members) {
  LevelGrid level = BuildLevelGrid(members);
  const RaySearch search(members, level.midX, level.midY);
  FlagOutside(level.grid, search);
  return std::move(level.grid);
}

std::vector<MemberRun> SplitSides(const MemberRun& chain) {
  std::vector<MemberRun> sides;
  double refX = 0, refY = 0;
  for (const SlabMember& m : chain.Members) {
    const double dx = m.Xj - m.Xi, dy = m.Yj - m.Yi;
    if (sides.empty() || !ParallelInPlan(dx, dy, refX, refY)) {
      sides.emplace_back();
      refX = dx, refY = dy;
    }
    sides.back().Members.push_back(m);
  }
  // A chain that starts inside a straight run ends with the rest of that run: one side.
  if (sides.size() > 1) {
    const SlabMember& first = sides.front().Members.front();
    const SlabMember& last = sides.back().Members.front();
    if (ParallelInPlan(first.Xj - first.Xi, first.Yj - first.Yi, last.Xj - last.Xi, last.Yj - last.Yi)) {
      MemberRun merged = std::move(sides.back());
      sides.pop_back();
      merged.Members.insert(merged.Members.end(), sides.front().Members.begin(), sides.front().Members.end());
      sides.front() = std::move(merged);
    }
  }
  return sides;
}

std::vector<LevelPanels> DividePanels(const std::vector<LevelMembers>& levels, SlabNotes& notes,
                                      SlabProgress& progress) {
  std::vector<LevelPanels> result;
  result.reserve(levels.size());
  for (const LevelMembers& level : levels) {
    LevelPanels out;
    out.Z = level.Z;
    const std::vector<SlabMember>& members = level.Members;
    LevelGrid grid = BuildLevelGrid(members);
    const RaySearch search(members, grid.midX, grid.midY);
    std::vector<OpenSample> open;
    FlagOutside(grid.grid, search, &open);
    out.Open = GatherOpenPanels(open, grid, search, members);
    SampleGrid& samples = grid.grid;
    const std::string task = "Phân tích các ô sàn ở cao độ" + SignedNumberText(level.Z);
    const int64_t total = static_cast<int64_t>(samples.Columns) * samples.Rows;
    PanelFlood flood(members, samples, search);
    for (int ix = 0; ix < samples.Columns; ++ix) {
      for (int iy = 0; iy < samples.Rows; ++iy) {
        if (samples.Points[static_cast<size_t>(ix) * static_cast<size_t>(samples.Rows) + static_cast<size_t>(iy)].Flag == -1) {
          continue;
        }
        progress.SetProgressbar(static_cast<int64_t>(samples.Rows) * ix + iy + 1, total, task);
        std::vector<SlabMember> gathered;
        for (int k : flood.Run(ix, iy)) gathered.push_back(members[static_cast<size_t>(k)]);
        if (gathered.empty()) continue;
        auto where = [&] { return "   CAO DO " + TrimmedNumberText(level.Z) + ": CAC DAM" + MemberNumbers(gathered); };
        if (!EndsPairUp(gathered)) {
          notes.push_back(where() + " KHONG KHEP KIN, KHONG DON TAI");
          continue;
        }
        MemberRun chain;
        if (!ChainMembers(gathered, chain)) {
          notes.push_back(where() + " KHONG TAO THANH MOT O SAN, KHONG DON TAI");
          continue;
        }
        out.Panels.push_back(SlabPanel{SplitSides(chain)});
      }
    }
    result.push_back(std::move(out));
  }
  return result;
}

}  // namespace quorvat
