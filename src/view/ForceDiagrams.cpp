// The internal-force diagram layer: build from the solver's forces, the work file, and the drawing.
#include "view/ForceDiagrams.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "core/Bien.h"
#include "core/Language.h"
#include "core/LittleEndian.h"
#include "core/NumberFormat.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "core/WorkThreads.h"
#include "view/Canvas.h"
#include "view/ForceCurve.h"
#include "view/MemberOffsetPoint.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"
#include "view/ViewDxfFile.h"
#include "view/ViewOutput.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

// Offsets of the work-file record.
constexpr std::size_t PointCountA = 10;
constexpr std::size_t AxisPointsA = 11;
constexpr std::size_t TipPointsA = 195;
constexpr std::size_t PairsA = 384;
constexpr std::size_t PointCountB = 752;
constexpr std::size_t AxisPointsB = 753;
constexpr std::size_t TipPointsB = 937;
constexpr std::size_t PairsB = 1128;
constexpr std::size_t StationValues = 1496;
constexpr std::size_t StationPositions = 1864;
constexpr std::size_t PointSize = 8;   // int32 x, int32 y
constexpr std::size_t PairSize = 16;   // two doubles

// The points a curve under a uniform load holds between two stations (its samples and the value
// just before the next station).
constexpr std::size_t CurvePointsPerLoadedStretch = 8;
// Progress: the scale pass takes the first tenth of the bar, the build the rest.
constexpr int ScalePassShare = 10;
constexpr int BuildPassShare = 90;

bool ComponentOnAxis3(int component) { return component == 3 || component == 5; }

OffsetAxis OrdinateAxis(int component) { return ComponentOnAxis3(component) ? OffsetAxis::Local3 : OffsetAxis::Local2; }

// The point at `position` from end I on the member, in model coordinates.
TPoint3 AxisPointOf(const ForceDiagramSet& set, const MemberOffsets& member, const ForcePoint& p) {
  return member.At(p.position, OrdinateAxis(set.component), 0.0, true);
}

// The tip of the point's ordinate: the value times the set's scale away from the member along
// local axis 2 (N, Q2, M1, M3) or 3 (Q3, M2), then `fit` times as far.
TPoint3 TipOf(const ForceDiagramSet& set, const MemberOffsets& member, const ForcePoint& p, double fit) {
  const TPoint3 tip = member.At(p.position, OrdinateAxis(set.component), set.ordinateScale * p.value, true);
  if (fit == 1.0) return tip;
  const TPoint3 axis = AxisPointOf(set, member, p);
  return {axis.X + (tip.X - axis.X) * fit, axis.Y + (tip.Y - axis.Y) * fit, axis.Z + (tip.Z - axis.Z) * fit};
}

// A diagram's points in a camera's projection: the sums of the member's projected vectors, and
// the long way (the point in model coordinates, then the camera) where a sum is in doubt. Both
// give the pixel of the point TipOf and AxisPointOf place.
class CurvePixels {
 public:
  CurvePixels(const ViewCamera& camera, const ForceDiagramSet& set, const MemberOffsets& member)
      : camera_(camera), set_(set), member_(member), projection_(camera, member, OrdinateAxis(set.component)) {}

  ScreenPixel Axis(const ForcePoint& p) const {
    if (const std::optional<ScreenPixel> pixel = projection_.Pixel(p.position, 0.0)) return *pixel;
    const TPoint3 axis = AxisPointOf(set_, member_, p);
    return camera_.WorldToScreen(axis.X, axis.Y, axis.Z);
  }

  ScreenPixel Tip(const ForcePoint& p, double fit) const {
    if (const std::optional<ScreenPixel> pixel = projection_.Pixel(p.position, set_.ordinateScale * p.value, fit))
      return *pixel;
    const TPoint3 tip = TipOf(set_, member_, p, fit);
    return camera_.WorldToScreen(tip.X, tip.Y, tip.Z);
  }

 private:
  const ViewCamera& camera_;
  const ForceDiagramSet& set_;
  const MemberOffsets& member_;
  MemberProjection projection_;
};

// The curve in the camera's projection. With `stationAxesOnly` (a load case's curve, whose
// ordinates stand at its stations alone) the points between the stations keep no axis pixel.
void ProjectCurve(const ViewCamera& camera, const ForceDiagramSet& set, const ModelForceDiagram& diagram,
                  std::span<const ForcePoint> curve, std::vector<DiagramPoint>& out, bool stationAxesOnly = false) {
  out.clear();
  if (!diagram.member) return;
  const CurvePixels pixels(camera, set, *diagram.member);
  for (const ForcePoint& p : curve) {
    DiagramPoint& point = out.emplace_back();
    if (!stationAxesOnly || p.station) point.axis = pixels.Axis(p);
    point.tip = pixels.Tip(p, set.fitFactor);
    point.position = p.position;
    point.value = p.value;
    point.station = p.station;
  }
}

int MemberCount(const Model& model) { return static_cast<int>(model.Members.size()); }

int Percent(int part, int whole, int share) {
  return whole > 0 ? static_cast<int>(std::lround(static_cast<double>(share) * part / whole)) : share;
}

// The progress bar's position, passed on only when it moves: a file of 60,000 records moves it a
// hundred times.
class ProgressSteps {
 public:
  explicit ProgressSteps(Reporter& reporter) : reporter_(reporter) { Show(0); }
  void Show(int percent) {
    if (percent == shown_) return;
    reporter_.SetProgress(percent);
    shown_ = percent;
  }

 private:
  Reporter& reporter_;
  int shown_ = -1;
};

double DiagramScale(double maxValue, double maxPosition) {
  return maxValue != 0.0 ? maxPosition / maxValue / LargestOrdinateShare : 1.0;
}

// The set fitted into the picture, then sized by the user's scale BDT.
void FitAndScale(const ViewPicture& picture, ForceDiagramSet& set) {
  set.fitFactor = FitShare(picture, set) * picture.model.DisplayScales.ForceDiagram;
}

// One curve of the envelope from the station values `bound` (the largest for curve A, the smallest
// negated for curve B, so that both keep their positive part): leading stations outside the part
// are skipped, a sign change between neighbours adds its zero crossing, and a station adds itself
// only when strictly inside the part. The curve is appended to `curve`.
void AppendEnvelopeCurve(const TMemberEnvelopeRecord& record, const std::vector<double>& bound, double sign,
                         std::vector<ForcePoint>& curve) {
  const int n = record.StationCount;
  int i = 0;
  while (i < n && bound[static_cast<std::size_t>(i)] < 0.0) ++i;
  for (; i < n; ++i) {
    const double x = record.StationPositions[static_cast<std::size_t>(i)];
    const double v = bound[static_cast<std::size_t>(i)];
    if (i > 0) {
      const double before = bound[static_cast<std::size_t>(i - 1)];
      if (before * v < 0.0) {
        const double xBefore = record.StationPositions[static_cast<std::size_t>(i - 1)];
        const double crossing = xBefore + (x - xBefore) * std::fabs(before) / (std::fabs(before) + std::fabs(v));
        curve.push_back({crossing, 0.0, true});
      }
    }
    if (v > 0.0) {
      curve.push_back({x, sign * v, true});
    }
  }
}

void MissingFile(Model& model, int loadCase, Reporter& reporter) {
  model.ShowForceDiagram = false;
  reporter.ShowMessageBox(GetText(TextId::MissingForceDiagramFile) + std::to_string(loadCase));
}

// The curves of the members from `begin` to `end` of the records, each with its loads: a run of
// points of its own, its diagrams' curves counted from the run's start.
struct CurveRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::vector<ForcePoint> points;
  double maxValue = 0.0;
  double maxPosition = 0.0;
};

void BuildCurves(const ViewPicture& picture, int loadCase, int component, const ElementIndex& members,
                 const std::vector<TMemberForceComponent>& records, std::vector<ModelForceDiagram>& diagrams,
                 std::size_t begin, std::size_t end, CurveRun& run) {
  const Model& model = picture.model;
  // A gatherer of its own: it keeps what it has worked out as it goes.
  const MemberLoadGatherer gatherer(model);
  MemberLoadsAlong loads;  // reused member after member
  run.begin = begin;
  run.end = end;
  std::vector<ForcePoint>& curve = run.points;
  for (std::size_t r = begin; r < end; ++r) {
    const TMemberForceComponent& record = records[r];
    ModelForceDiagram& diagram = diagrams[r];
    diagram.header = DiagramHeaderOf(record);
    const auto n = static_cast<std::size_t>(record.StationCount);
    const double* positions = record.StationPositions.data();
    const double* values = record.Values.data();
    if (n > 0) run.maxPosition = std::max(run.maxPosition, std::fabs(positions[n - 1]));
    const int memberIndex = members.Find(record.MemberNumber);
    const std::size_t first = curve.size();
    gatherer.Gather(memberIndex, loadCase, loads);
    if (!loads.Empty() && n > 1 && curve.capacity() == 0) {
      // Room, once, for as many points a member as a loaded one of these stations takes under a
      // uniform load: the run then seldom moves as it grows.
      curve.reserve((end - begin) * (n + (n - 1) * CurvePointsPerLoadedStretch));
    }
    if (!loads.Empty() && n > 1) {
      AppendForceCurve(loads, component, positions, values, n, curve);
    } else {
      for (std::size_t i = 0; i < n; ++i) curve.push_back({positions[i], values[i], true});
    }
    for (std::size_t i = first; i < curve.size(); ++i) run.maxValue = std::max(run.maxValue, std::fabs(curve[i].value));
    // A member naming a missing joint, or of no length, has no points to stand its diagram on.
    diagram.member = MemberOffsets::Of(picture, memberIndex);
    if (!diagram.member) curve.resize(first);
    diagram.firstA = first;
    diagram.countA = curve.size() - first;
    diagram.firstB = curve.size();
  }
}

std::optional<ForceDiagramSet> BuildLoadCase(ViewPicture& picture, int loadCase, int component, Reporter& reporter) {
  Model& model = picture.model;
  const std::string path = MemberForceFileName(model.ModelBaseName, loadCase);
  // One pass over the file with only the chosen component decoded (whole records of 60,000 members
  // are 80 MB, and holding them was most of the build).
  std::vector<TMemberForceComponent> records;
  records.reserve(model.Members.size());
  int read = 0;
  ProgressSteps progress(reporter);
  const ResultFileStatus status =
      VisitMemberForceComponent(path, MemberCount(model), component, [&](const TMemberForceComponent& record) {
        records.push_back(record);
        progress.Show(Percent(++read, MemberCount(model), ScalePassShare + BuildPassShare));
        return true;
      });
  if (!status.Opened) {
    MissingFile(model, loadCase, reporter);
    return std::nullopt;
  }
  // Each member's head and curve: its stations and between them the points of the force under the
  // member's loads (a member without loads in the case is straight between its stations). The
  // members are shared out in runs to the free cores and the runs kept in the order of the file,
  // so the set is the same whatever the number of cores.
  ForceDiagramSet set;
  set.component = component;
  set.diagrams.resize(records.size());
  const ElementIndex members = ElementIndex::Build(model.Members);
  std::mutex done;
  std::vector<CurveRun> runs;
  ParallelFor(records.size(), FreeCoreCount(), [&](std::size_t begin, std::size_t end) {
    CurveRun run;
    BuildCurves(picture, loadCase, component, members, records, set.diagrams, begin, end, run);
    const std::lock_guard<std::mutex> lock(done);
    runs.push_back(std::move(run));
  });
  std::sort(runs.begin(), runs.end(), [](const CurveRun& a, const CurveRun& b) { return a.begin < b.begin; });
  double maxValue = 0.0, maxPosition = 0.0;
  set.runs.reserve(runs.size());
  for (std::size_t k = 0; k < runs.size(); ++k) {
    for (std::size_t r = runs[k].begin; r < runs[k].end; ++r) set.diagrams[r].run = k;
    set.runs.push_back(std::move(runs[k].points));
    maxValue = std::max(maxValue, runs[k].maxValue);
    maxPosition = std::max(maxPosition, runs[k].maxPosition);
  }
  set.ordinateScale = DiagramScale(maxValue, maxPosition);
  reporter.SetProgress(0);
  FitAndScale(picture, set);
  return set;
}

std::optional<ForceDiagramSet> BuildEnvelope(ViewPicture& picture, int loadCase, int component, Reporter& reporter) {
  Model& model = picture.model;
  const std::string path = MemberForceFileName(model.ModelBaseName, loadCase);
  const int column = EnvelopeColumnOfForce(component);
  // The envelope of a large model is big: it is streamed twice rather than held.
  double maxValue = 0.0, maxPosition = 0.0;
  int read = 0;
  ProgressSteps progress(reporter);
  const ResultFileStatus scanned =
      VisitMemberEnvelopeFile(path, MemberCount(model), [&](const TMemberEnvelopeRecord& record) {
        for (int i = 1; i <= record.StationCount; ++i) {
          maxValue = std::max({maxValue, std::fabs(EnvelopeLargest(record, i, column)),
                               std::fabs(EnvelopeSmallest(record, i, column))});
        }
        if (record.StationCount > 0) {
          maxPosition = std::max(
              maxPosition, std::fabs(record.StationPositions[static_cast<std::size_t>(record.StationCount - 1)]));
        }
        progress.Show(Percent(++read, MemberCount(model), ScalePassShare));
        return true;
      });
  if (!scanned.Opened) {
    MissingFile(model, loadCase, reporter);
    return std::nullopt;
  }
  const double scale = DiagramScale(maxValue, maxPosition);

  const ElementIndex members = ElementIndex::Build(model.Members);
  ForceDiagramSet set;
  set.component = component;
  set.ordinateScale = scale;
  set.diagrams.reserve(static_cast<std::size_t>(read));
  read = 0;
  std::vector<double> largest, smallestNegated;  // reused member after member
  std::vector<ForcePoint>& points = set.runs.emplace_back();
  VisitMemberEnvelopeFile(path, MemberCount(model), [&](const TMemberEnvelopeRecord& record) {
    ModelForceDiagram& diagram = set.diagrams.emplace_back();
    diagram.header = DiagramHeaderOf(record);
    diagram.envelope = true;
    diagram.stationPositions = record.StationPositions;
    diagram.firstA = points.size();
    diagram.member = MemberOffsets::Of(picture, members.Find(record.MemberNumber));
    if (diagram.member) {
      largest.clear();
      smallestNegated.clear();
      for (int i = 1; i <= record.StationCount; ++i) {
        largest.push_back(EnvelopeLargest(record, i, column));
        smallestNegated.push_back(-EnvelopeSmallest(record, i, column));
      }
      AppendEnvelopeCurve(record, largest, 1.0, points);
    }
    diagram.countA = points.size() - diagram.firstA;
    diagram.firstB = points.size();
    if (diagram.member) AppendEnvelopeCurve(record, smallestNegated, -1.0, points);
    diagram.countB = points.size() - diagram.firstB;
    progress.Show(ScalePassShare + Percent(++read, MemberCount(model), BuildPassShare));
    return true;
  });
  reporter.SetProgress(0);
  FitAndScale(picture, set);
  return set;
}

void PutPoint(std::string& record, std::size_t offset, ScreenPixel p) {
  le::PutInt32(record, offset, p.x);
  le::PutInt32(record, offset + 4, p.y);
}

ScreenPixel GetPoint(std::string_view record, std::size_t offset) {
  return {le::GetInt32(record, offset), le::GetInt32(record, offset + 4)};
}

void PutCurve(std::string& record, const std::vector<DiagramPoint>& curve, std::size_t count, std::size_t axes,
              std::size_t tips, std::size_t pairs) {
  const std::size_t kept = std::min<std::size_t>(curve.size(), ResultStationCapacity);
  le::PutUInt8(record, count, static_cast<unsigned>(kept));
  for (std::size_t i = 0; i < kept; ++i) {
    PutPoint(record, axes + PointSize * i, curve[i].axis);
    PutPoint(record, tips + PointSize * i, curve[i].tip);
    if (pairs != 0) {
      le::PutDouble(record, pairs + PairSize * i, curve[i].position);
      le::PutDouble(record, pairs + PairSize * i + 8, curve[i].value);
    }
  }
}

bool GetCurve(std::string_view record, std::vector<DiagramPoint>& curve, std::size_t count, std::size_t axes,
              std::size_t tips, std::size_t pairs) {
  const unsigned n = le::GetUInt8(record, count);
  if (n > static_cast<unsigned>(ResultStationCapacity)) return false;
  curve.assign(n, DiagramPoint{});
  for (std::size_t i = 0; i < n; ++i) {
    curve[i].axis = GetPoint(record, axes + PointSize * i);
    curve[i].tip = GetPoint(record, tips + PointSize * i);
    if (pairs != 0) {
      curve[i].position = le::GetDouble(record, pairs + PairSize * i);
      curve[i].value = le::GetDouble(record, pairs + PairSize * i + 8);
    }
  }
  return true;
}

// The points of a curve as drawn, their pixels and values: a projected diagram's...
class ProjectedCurve {
 public:
  explicit ProjectedCurve(const std::vector<DiagramPoint>& points) : points_(points) {}
  std::size_t size() const { return points_.size(); }
  ScreenPixel Tip(std::size_t i) const { return points_[i].tip; }
  ScreenPixel Axis(std::size_t i) const { return points_[i].axis; }
  bool Station(std::size_t i) const { return points_[i].station; }
  double Value(std::size_t i) const { return points_[i].value; }

 private:
  const std::vector<DiagramPoint>& points_;
};

// A pixel as kept for drawing: a block of them is not cleared when it is made.
struct PixelSlot {
  int x, y;
  static PixelSlot Of(ScreenPixel p) { return {p.x, p.y}; }
  ScreenPixel Pixel() const { return {x, y}; }
};

// ...or a stretch of a set's points with the pixels worked out for them.
class SetCurve {
 public:
  SetCurve(const ForcePoint* points, const PixelSlot* tips, const PixelSlot* axes, std::size_t count)
      : points_(points), tips_(tips), axes_(axes), count_(count) {}
  std::size_t size() const { return count_; }
  ScreenPixel Tip(std::size_t i) const { return tips_[i].Pixel(); }
  ScreenPixel Axis(std::size_t i) const { return axes_[i].Pixel(); }
  bool Station(std::size_t i) const { return points_[i].station; }
  double Value(std::size_t i) const { return points_[i].value; }

 private:
  const ForcePoint* points_;
  const PixelSlot* tips_;
  const PixelSlot* axes_;
  std::size_t count_;
};

}  // namespace

int DiagramValueRiseOn(const RenderContext& context) {
  if (context.OutputTarget != OutputPrinter) return DiagramValueRise;
  return static_cast<int>(std::lround(DiagramValueRise * context.PixelsPerPoint / ScreenPixelsPerPoint));
}

namespace {

template <typename Curve>
void Ordinate(ViewPicture& picture, Canvas& canvas, const Curve& curve, std::size_t i) {
  const ScreenPixel axis = curve.Axis(i), tip = curve.Tip(i);
  OutLine(picture.context, canvas, axis.x, axis.y, tip.x, tip.y);
}

template <typename Curve>
void Outline(ViewPicture& picture, Canvas& canvas, const Curve& curve) {
  // A curve of a few hundred pixels may hold thousands of points, most on the pixel before them. On
  // the screen a line from a pixel to itself writes only that pixel, which the next line from it
  // writes too (a thin line writes both its end pixels): such lines are left out but for the last.
  // A printer or a DXF file takes every line.
  const bool screen = picture.context.OutputTarget == OutputScreen;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const ScreenPixel from = curve.Tip(i - 1), to = curve.Tip(i);
    if (screen && from == to && i + 1 < curve.size()) continue;
    OutLine(picture.context, canvas, from.x, from.y, to.x, to.y);
  }
}

template <typename Curve>
void DrawLoadCaseDiagram(ViewPicture& picture, Canvas& canvas, const Curve& curve, int memberIndex) {
  // The ordinates at the stations, the outline through every point.
  int n = 0;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    if (!curve.Station(i)) continue;
    Ordinate(picture, canvas, curve, i);
    ++n;
  }
  Outline(picture, canvas, curve);
  if (!picture.model.ShowLoadValues || n == 0) return;
  // The first, middle and last stations; a member of one station has its value written once.
  const std::set<int> written{1, n / 2 + 1, n};
  const int angle = MemberAngleInPicture(picture, memberIndex);
  const int textPixels = ViewTextPixels(picture.model, picture.context);
  const int rise = DiagramValueRiseOn(picture.context);
  // The screen (and the BMP file, its copy) keeps each value whole inside the control, as the fit
  // keeps the tips: a value at a tip near an edge moves in. The page and the DXF file are not the
  // control's size (the page holds the picture at its own scale and place): there every value
  // stands above its tip, where the screen shows it.
  const bool keepInside = picture.context.OutputTarget == OutputScreen;
  int station = 0;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    if (!curve.Station(i) || written.count(++station) == 0) continue;
    const std::string value = FormatFixed(2, curve.Value(i));
    const ScreenPixel tip = curve.Tip(i);
    ScreenPixel at{tip.x, tip.y - rise};
    if (keepInside)
      at = TextAnchorInside(at, canvas.TextWidth(value), textPixels, angle, picture.width, picture.height);
    OutText(picture.context, canvas, at.x, at.y, value, angle);
  }
}

template <typename Curve>
void DrawEnvelopeDiagram(ViewPicture& picture, Canvas& canvas, const Curve& curveA, const Curve& curveB,
                         std::uint32_t outline) {
  const bool printing = picture.context.PrintInProgress != 0;
  const auto curve = [&](const Curve& points, std::uint32_t ordinates) {
    if (points.size() == 0) return;
    canvas.SetPenColour(printing ? Black : ordinates);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) Ordinate(picture, canvas, points, i);
    canvas.SetPenColour(outline);
    Ordinate(picture, canvas, points, 0);
    if (points.size() > 1) Ordinate(picture, canvas, points, points.size() - 1);
    Outline(picture, canvas, points);
  };
  curve(curveA, EnvelopeLargestColour);
  curve(curveB, DiagramColour);
}

// Whether the diagram's member is one of the model's and shown in the active view `view`.
bool Shown(const Model& model, std::size_t view, const TDiagramRecordHeader& header) {
  const int memberIndex = header.MemberPosition - 1;
  return memberIndex >= 0 && memberIndex < static_cast<int>(model.Members.size()) &&
         model.Members[static_cast<std::size_t>(memberIndex)].Visible[view] == 1;
}

// Draws every diagram of a member shown in the active view; `curves(diagram)` gives the diagram's
// curves A and B as drawn.
template <typename Diagram, typename Curves>
void DrawShown(ViewPicture& picture, const std::vector<Diagram>& diagrams, const Curves& curves) {
  Model& model = picture.model;
  Canvas& canvas = picture.Target();
  const bool printing = picture.context.PrintInProgress != 0;
  const std::uint32_t colour = printing ? Black : DiagramColour;
  canvas.ClearBrush();
  canvas.SetPenColour(colour);
  const std::size_t view = ActiveViewSlot(model);
  for (const Diagram& diagram : diagrams) {
    if (!Shown(model, view, diagram.header)) continue;
    const int memberIndex = diagram.header.MemberPosition - 1;
    const auto [a, b] = curves(diagram);
    if (diagram.envelope) {
      DrawEnvelopeDiagram(picture, canvas, a, b, colour);
    } else {
      canvas.SetPenColour(colour);
      DrawLoadCaseDiagram(picture, canvas, a, memberIndex);
    }
  }
}

}  // namespace

std::string ForceDiagramWorkFilePath(const Model& model) {
  // The name is matched without regard to case: an older spelling in the folder is rewritten.
  const std::string existing = FindFileIgnoringCase(model.WorkFolder, ForceDiagramWorkFileName);
  return existing.empty() ? JoinPath(model.WorkFolder, ForceDiagramWorkFileName) : existing;
}

void EncodeDiagramRecord(const ForceDiagram& diagram, std::string& out) {
  std::string record(DiagramRecordSize, '\0');
  PutDiagramRecordHeader(diagram.header, record);
  if (diagram.envelope) {
    PutCurve(record, diagram.curveA, PointCountA, AxisPointsA, TipPointsA, PairsA);
    PutCurve(record, diagram.curveB, PointCountB, AxisPointsB, TipPointsB, PairsB);
    for (std::size_t i = 0; i < diagram.stationPositions.size(); ++i) {
      le::PutDouble(record, StationPositions + 8 * i, diagram.stationPositions[i]);
    }
  } else {
    // The record holds a load case's stations, not the points between them.
    std::vector<DiagramPoint> stations;
    stations.reserve(diagram.curveA.size());
    for (const DiagramPoint& p : diagram.curveA)
      if (p.station) stations.push_back(p);
    PutCurve(record, stations, PointCountA, AxisPointsA, TipPointsA, 0);
    for (std::size_t i = 0; i < std::min<std::size_t>(stations.size(), ResultStationCapacity); ++i) {
      le::PutDouble(record, StationValues + PairSize * i, stations[i].value);
    }
  }
  out += record;
}

bool DecodeDiagramRecord(std::string_view bytes, int memberCount, bool envelope, ForceDiagram& diagram) {
  if (bytes.size() < DiagramRecordSize) return false;
  ForceDiagram decoded;
  decoded.envelope = envelope;
  if (!GetDiagramRecordHeader(bytes, memberCount, decoded.header)) return false;
  if (envelope) {
    if (!GetCurve(bytes, decoded.curveA, PointCountA, AxisPointsA, TipPointsA, PairsA)) return false;
    if (!GetCurve(bytes, decoded.curveB, PointCountB, AxisPointsB, TipPointsB, PairsB)) return false;
    for (std::size_t i = 0; i < decoded.stationPositions.size(); ++i) {
      decoded.stationPositions[i] = le::GetDouble(bytes, StationPositions + 8 * i);
    }
  } else {
    if (!GetCurve(bytes, decoded.curveA, PointCountA, AxisPointsA, TipPointsA, 0)) return false;
    for (std::size_t i = 0; i < decoded.curveA.size(); ++i) {
      decoded.curveA[i].value = le::GetDouble(bytes, StationValues + PairSize * i);
    }
  }
  diagram = std::move(decoded);
  return true;
}

bool WriteDiagramWorkFile(const std::string& path, const ForceDiagrams& diagrams, std::string* error) {
  std::string bytes;
  bytes.reserve(diagrams.size() * DiagramRecordSize);
  for (const ForceDiagram& diagram : diagrams) EncodeDiagramRecord(diagram, bytes);
  // Rebuilt on every repaint: its writing to disk is not waited for.
  return WriteFileAtomically(path, bytes, error, FileSync::Later);
}

ResultFileStatus ReadDiagramWorkFile(const std::string& path, int memberCount, bool envelope,
                                     ForceDiagrams& diagrams) {
  ResultFileStatus status;
  std::string bytes;
  if (!ReadFileBytes(path, bytes, &status.Error)) return status;
  status.Opened = true;
  std::size_t offset = 0;
  for (; offset + DiagramRecordSize <= bytes.size(); offset += DiagramRecordSize) {
    ForceDiagram diagram;
    if (DecodeDiagramRecord(std::string_view(bytes).substr(offset, DiagramRecordSize), memberCount, envelope,
                            diagram)) {
      diagrams.push_back(std::move(diagram));
      ++status.Accepted;
    } else {
      ++status.Rejected;
    }
  }
  status.PartialTail = offset != bytes.size();
  return status;
}

std::optional<ForceDiagramSet> ReadForceDiagramSet(ViewPicture& picture, int loadCase, int component,
                                                   Reporter& reporter) {
  const Model& model = picture.model;
  if (component < 1 || component > 6 || loadCase < 1 || loadCase > model.LoadCaseCount + 1) return std::nullopt;
  return loadCase <= model.LoadCaseCount ? BuildLoadCase(picture, loadCase, component, reporter)
                                         : BuildEnvelope(picture, loadCase, component, reporter);
}

ForceDiagrams ProjectForceDiagrams(const ViewPicture& picture, const ForceDiagramSet& set) {
  return ProjectForceDiagrams(picture.camera, set);
}

ForceDiagrams ProjectForceDiagrams(const ViewCamera& camera, const ForceDiagramSet& set) {
  ForceDiagrams diagrams;
  diagrams.reserve(set.diagrams.size());
  for (const ModelForceDiagram& source : set.diagrams) {
    ForceDiagram& diagram = diagrams.emplace_back();
    diagram.header = source.header;
    diagram.envelope = source.envelope;
    diagram.stationPositions = source.stationPositions;
    ProjectCurve(camera, set, source, set.CurveA(source), diagram.curveA);
    ProjectCurve(camera, set, source, set.CurveB(source), diagram.curveB);
  }
  return diagrams;
}

std::optional<ForceDiagrams> BuildForceDiagrams(ViewPicture& picture, int loadCase, int component,
                                                Reporter& reporter) {
  const std::optional<ForceDiagramSet> set = ReadForceDiagramSet(picture, loadCase, component, reporter);
  if (!set) return std::nullopt;
  ForceDiagrams diagrams = ProjectForceDiagrams(picture, *set);
  std::string error;
  // A work file that cannot be written only costs the popup.
  if (!WriteDiagramWorkFile(ForceDiagramWorkFilePath(picture.model), diagrams, &error)) {
    reporter.SetStatusText(error);
  }
  return diagrams;
}

double FitShare(const ViewPicture& picture, const ForceDiagramSet& set) {
  const Model& model = picture.model;
  const std::size_t view = ActiveViewSlot(model);
  const double left = DiagramFitMargin, top = DiagramFitMargin;
  const double right = picture.width - 1 - DiagramFitMargin, bottom = picture.height - 1 - DiagramFitMargin;
  if (!(right > left) || !(bottom > top)) return 1.0;
  const auto inside = [&](ScreenPixel p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; };
  // The share of an ordinate from a (inside the frame) towards tip t that reaches the edge.
  const auto reach = [](double a, double t, double low, double high) {
    if (t > high) return (high - a) / (t - a);
    if (t < low) return (low - a) / (t - a);
    return 1.0;
  };
  // The least share over every point, the diagrams shared out in runs to the free cores.
  double share = 1.0;
  std::mutex done;
  ParallelFor(set.diagrams.size(), FreeCoreCount(), [&](std::size_t begin, std::size_t end) {
    double least = 1.0;
    for (std::size_t d = begin; d < end; ++d) {
      const ModelForceDiagram& diagram = set.diagrams[d];
      if (!Shown(model, view, diagram.header)) continue;
      const TGraphLine& member = model.Members[static_cast<std::size_t>(diagram.header.MemberPosition - 1)];
      // Members with both ends in the frame, whose every point on the member is in it: a point's
      // pixel lies between the ends' pixels, as the projection is linear.
      const int i = picture.JointIndex(member.NodeI);
      const int j = picture.JointIndex(member.NodeJ);
      if (i < 0 || j < 0) continue;
      const ScreenPixel pi = picture.JointPixel(i);
      const ScreenPixel pj = picture.JointPixel(j);
      if (!inside(pi) || !inside(pj)) continue;
      const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
      const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
      const double length = std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
      if (!diagram.member) continue;
      const CurvePixels pixels(picture.camera, set, *diagram.member);
      for (const std::span<const ForcePoint> curve : {set.CurveA(diagram), set.CurveB(diagram)}) {
        for (const ForcePoint& p : curve) {
          const double t = length > 0.0 ? std::clamp(p.position / length, 0.0, 1.0) : 0.0;
          const double ax = pi.x + (pj.x - pi.x) * t;
          const double ay = pi.y + (pj.y - pi.y) * t;
          // The tip before the fit.
          const ScreenPixel tip = pixels.Tip(p, 1.0);
          least = std::min({least, reach(ax, tip.x, left, right), reach(ay, tip.y, top, bottom)});
        }
      }
    }
    const std::lock_guard<std::mutex> lock(done);
    share = std::min(share, least);
  });
  return std::max(share, SmallestFitShare);
}

void DrawForceDiagrams(ViewPicture& picture, const ForceDiagrams& diagrams) {
  DrawShown(picture, diagrams, [](const ForceDiagram& diagram) {
    return std::pair(ProjectedCurve(diagram.curveA), ProjectedCurve(diagram.curveB));
  });
}

void DrawForceDiagrams(ViewPicture& picture, const ForceDiagramSet& set) {
  // The pixels of every shown diagram are worked out first, the diagrams shared out in runs to the
  // free cores; then the diagrams are drawn one after the other as before (a later one over the
  // values of an earlier one). A load case's points between its stations need no axis pixel. The
  // pixels of the set's runs lie one after the other in two blocks that are not cleared first:
  // each core writes, and so first touches, the pixels it works out, and only those are drawn.
  const Model& model = picture.model;
  const std::size_t view = ActiveViewSlot(model);
  std::vector<std::size_t> runStart(set.runs.size() + 1, 0);
  for (std::size_t k = 0; k < set.runs.size(); ++k) runStart[k + 1] = runStart[k] + set.runs[k].size();
  const auto tips = std::make_unique_for_overwrite<PixelSlot[]>(runStart.back());
  const auto axes = std::make_unique_for_overwrite<PixelSlot[]>(runStart.back());
  ParallelFor(set.diagrams.size(), FreeCoreCount(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t d = begin; d < end; ++d) {
      const ModelForceDiagram& diagram = set.diagrams[d];
      if (!diagram.member || !Shown(model, view, diagram.header)) continue;
      const CurvePixels pixels(picture.camera, set, *diagram.member);
      const std::vector<ForcePoint>& points = set.runs[diagram.run];
      const std::size_t start = runStart[diagram.run];
      for (const auto& [first, count] : {std::pair(diagram.firstA, diagram.countA), std::pair(diagram.firstB, diagram.countB)}) {
        for (std::size_t i = first; i < first + count; ++i) {
          const ForcePoint& p = points[i];
          if (diagram.envelope || p.station) axes[start + i] = PixelSlot::Of(pixels.Axis(p));
          tips[start + i] = PixelSlot::Of(pixels.Tip(p, set.fitFactor));
        }
      }
    }
  });
  const auto curve = [&](const ModelForceDiagram& diagram, std::size_t first, std::size_t count) {
    const std::size_t at = runStart[diagram.run] + first;
    return SetCurve(set.runs[diagram.run].data() + first, tips.get() + at, axes.get() + at, diagram.member ? count : 0);
  };
  DrawShown(picture, set.diagrams, [&](const ModelForceDiagram& diagram) {
    return std::pair(curve(diagram, diagram.firstA, diagram.countA), curve(diagram, diagram.firstB, diagram.countB));
  });
}

void DrawForceDiagramTitle(ViewPicture& picture) {
  RenderContext& context = picture.context;
  if (!picture.model.ShowLoadValues || context.OutputTarget == OutputPrinter) return;
  const std::string title = PrintTitle(picture.model);
  if (title.empty()) return;
  Canvas& canvas = picture.Target();
  if (context.OutputTarget == OutputDxf) {
    // The drawing has no edges: the title stands two text heights above the model's top left.
    bool any = false;
    int left = 0, top = 0;
    for (std::size_t i = 0; i < picture.model.Nodes.size(); ++i) {
      const ScreenPixel p = picture.JointPixel(static_cast<int>(i));
      left = any ? std::min(left, p.x) : p.x;
      top = any ? std::min(top, p.y) : p.y;
      any = true;
    }
    if (!any) return;
    OutText(context, canvas, left, top - static_cast<int>(2 * ViewDxfTextHeight), title, 0);
    return;
  }
  canvas.SetPenColour(DiagramColour);
  const int width = static_cast<int>(std::lround(canvas.TextWidth(title)));
  OutText(context, canvas, DiagramTitleMargin + width / 2, DiagramTitleMargin, title, 0);
}

}  // namespace quorvat
