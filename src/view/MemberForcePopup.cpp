// The member force popup's picture, list and cursor, computed from the result files.
#include "view/MemberForcePopup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/Bien.h"
#include "core/DxfWriter.h"
#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "view/ForceDiagrams.h"
#include "view/ViewOutput.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

// The envelope's ordinates leave this many pixels of the box free above and below.
constexpr int EnvelopeHeadroom = 15;
// Joint numbers stand this far beyond the member's ends and above its axis.
constexpr int JointNumberGap = 5;
constexpr int JointNumberRise = 6;
// The rigid zones' pieces of the axis are kept apart by gaps of twice this.
constexpr int RigidZoneGap = 2;
// The cross at the span extreme: arms this long; its text this far below the box's top.
constexpr int ExtremeCrossArm = 3;
constexpr int ExtremeTextTop = 2;

int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

bool IsEnvelope(const MemberForceData& data) { return data.kind == MemberForceData::Kind::Envelope; }

// The horizontal scale; 0 for a member of no length, which gets no diagram.
double HorizontalScale(const MemberForceData& data, const PopupGeometry& g) {
  // Example: a box 400 wide with margin 20 and a member 6 long gives (400 - 40) / 6 = 60 pixels
  // per unit of length, so the member spans exactly from margin to margin.
  return data.length > 0.0 ? (g.width - 2.0 * g.margin) / data.length : 0.0;
}

// The axis is drawn as up to three pieces: the rigid zone at I, the part between the zones, and
// the rigid zone at J. Each rigid piece is pulled in by RigidZoneGap at both ends, so gaps mark
// where the zones end. A zone that rounds to no width draws nothing.
void AddAxis(PopupPicture& picture, const MemberForceData& data, double sx) {
  const PopupGeometry& g = picture.geometry;
  const std::uint32_t colour = g.printing ? 0 : PopupAxisColour;
  const int width = g.printing ? 4 : 2;
  const int xa = g.margin + Round(data.rigidZoneI * sx);
  const int xb = g.margin + Round((data.length - data.rigidZoneJ) * sx);
  const int xc = g.margin + Round(data.length * sx);
  const auto line = [&](int x1, int x2) { picture.strokes.push_back({{x1, g.axisY}, {x2, g.axisY}, colour, width}); };
  if (xa != g.margin) line(g.margin + RigidZoneGap, xa - RigidZoneGap);
  if (xb != xa) line(xb, xa);
  if (xc != xb) line(xb + RigidZoneGap, xc - RigidZoneGap);
}

// The vertical scale lets the largest absolute value take half the room between the margins on
// either side of the axis. Example: height 200, margin 20 and a largest value of 50 give vs = 160
// / 2 / 50 = 1.6 pixels per unit.
void ComposeLoadCase(PopupPicture& picture, const MemberForceData& data, double sx) {
  const PopupGeometry& g = picture.geometry;
  if (data.values.empty()) return;
  // Data without its curve (read elsewhere) draws straight between the stations.
  std::vector<ForcePoint> stationsOnly;
  // Positions and values are filled together, so they have the same length. Every point built here
  // counts as a station.
  if (data.curve.empty()) {
    for (std::size_t i = 0; i < data.values.size(); ++i) stationsOnly.push_back({data.positions[i], data.values[i], true});
  }
  const std::vector<ForcePoint>& curve = data.curve.empty() ? stationsOnly : data.curve;
  double vmax = 0.0;
  for (const ForcePoint& p : curve) vmax = std::max(vmax, std::fabs(p.value));
  // When every value is zero, vs is 0 and the whole diagram lies flat on the axis.
  const double vs = vmax != 0.0 ? (g.height - 2.0 * g.margin) / 2.0 / vmax : 0.0;
  const auto colour = [&](std::uint32_t c) { return g.printing ? 0u : c; };
  const int width = g.printing ? 2 : 1;
  const auto pixel = [&](double position, double value) {
    return ScreenPixel{g.margin + Round(position * sx), g.axisY - Round(value * vs)};
  };
  // The first ordinate stands at the margin whatever the first station's position.
  std::vector<ScreenPixel>& p = picture.stationPoints;
  // This first point is recorded as a station point even when the curve's first point is not
  // flagged as a station.
  ScreenPixel previous{g.margin, g.axisY - Round(curve.front().value * vs)};
  p.push_back(previous);
  picture.strokes.push_back({{g.margin, g.axisY}, previous, colour(PopupOutlineColour), width});
  // Every segment is outlined. Only points flagged as stations get an ordinate coloured by their
  // sign and an entry in stationPoints. For a curve of stations only, this gives one station point
  // per list line.
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const ForcePoint& point = curve[i];
    const ScreenPixel at = pixel(point.position, point.value);
    picture.strokes.push_back({previous, at, colour(PopupOutlineColour), width});
    previous = at;
    if (!point.station) continue;
    p.push_back(at);
    const std::uint32_t sign = point.value >= 0.0 ? PopupPositiveColour : PopupNegativeColour;
    picture.strokes.push_back({{at.x, g.axisY}, at, colour(sign), width});
  }
  // The closing ordinate stands at the last station point, which is not the curve's last point
  // when that point is not a station. p always holds at least the first point.
  picture.strokes.push_back({{p.back().x, g.axisY}, p.back(), colour(PopupOutlineColour), width});

  const SpanExtreme extreme = SpanExtremeOf(curve);
  if (!extreme.found) return;
  const ScreenPixel tip = pixel(extreme.position, extreme.value);
  const std::uint32_t mark = colour(PopupExtremeColour);
  const int a = ExtremeCrossArm;
  // The mark is the extreme's ordinate plus an X with arms ExtremeCrossArm long on its tip.
  picture.extremeMark = {{{tip.x, g.axisY}, tip, mark, width},
                         {{tip.x - a, tip.y - a}, {tip.x + a, tip.y + a}, mark, width},
                         {{tip.x - a, tip.y + a}, {tip.x + a, tip.y - a}, mark, width}};
  picture.extremeText =
      FormatText(TextId::PopupSpanExtreme, {FormatFixed(3, extreme.value), FormatFixed(2, extreme.position)});
  // axisY - height / 2 is the box's top edge, so the text sits just inside it at the left margin.
  picture.extremeTextAt = {g.margin, g.axisY - g.height / 2 + ExtremeTextTop};
}

// Returns 0 when both curves are empty or hold only zeros; callers then draw and list nothing for
// the envelope.
double EnvelopeLargestMagnitude(const MemberForceData& data) {
  double vmax = 0.0;
  for (const auto* curve : {&data.positive, &data.negative}) {
    for (const auto& [position, value] : *curve) vmax = std::max(vmax, std::fabs(value));
  }
  return vmax;
}

// Matches positions by exact equality. Returns nullptr when that curve has no point at the
// station, for example when the station's values are all of the other sign. The pointer stays
// valid only while the curve is not changed.
const double* ValueAt(const std::vector<std::pair<double, double>>& curve, double position) {
  for (const auto& pair : curve) {
    if (pair.first == position) return &pair.second;  // the work file keeps the solver's positions
  }
  return nullptr;
}

void ComposeEnvelope(PopupPicture& picture, const MemberForceData& data, double sx) {
  const PopupGeometry& g = picture.geometry;
  const double vmax = EnvelopeLargestMagnitude(data);
  if (vmax == 0.0) return;
  // Example: height 200 and a largest magnitude of 40 give (200 - 15) / 40 / 2 = 2.3125 pixels per
  // unit.
  const double vs = (g.height - EnvelopeHeadroom) / vmax / 2.0;
  AddAxis(picture, data, sx);
  // For each station, the cursor point takes whichever of the two curves' values has the larger
  // magnitude, or the axis when neither curve has the station. Example: 5 and -8 give -8.
  for (const double x : data.positions) {
    const double* a = ValueAt(data.positive, x);
    const double* b = ValueAt(data.negative, x);
    int y = g.axisY;
    if (a != nullptr || b != nullptr) {
      double v = a != nullptr ? *a : *b;
      if (a != nullptr && b != nullptr && std::fabs(*b) > std::fabs(*a)) v = *b;
      y = g.axisY - Round(v * vs);
    }
    picture.stationPoints.push_back({g.margin + Round(x * sx), y});
  }
  const int width = g.printing ? 2 : 1;
  const auto colour = [&](std::uint32_t c) { return g.printing ? 0u : c; };
  // Each curve gets an outline through its points and an ordinate at each point. The first and
  // last ordinates are drawn in the outline colour and the ones between in the given colour.
  const auto curve = [&](const std::vector<std::pair<double, double>>& pairs, std::uint32_t ordinates) {
    if (pairs.empty()) return;
    std::vector<ScreenPixel> points;
    for (const auto& [position, value] : pairs) {
      points.push_back({g.margin + Round(position * sx), g.axisY - Round(value * vs)});
    }
    // The first ordinate stands at its own station: a curve may begin at a zero crossing.
    picture.strokes.push_back({{points[0].x, g.axisY}, points[0], colour(PopupOutlineColour), width});
    for (std::size_t k = 1; k < points.size(); ++k) {
      const std::uint32_t c = k + 1 == points.size() ? PopupOutlineColour : ordinates;
      picture.strokes.push_back({{points[k].x, g.axisY}, points[k], colour(c), width});
      picture.strokes.push_back({points[k - 1], points[k], colour(PopupOutlineColour), width});
    }
  };
  curve(data.positive, PopupNegativeColour);  // the positive curve is yellow, the negative red
  curve(data.negative, PopupPositiveColour);
}

}  // namespace

// The screen's box fills the control, with its axis at half the height.
PopupGeometry ScreenPopupGeometry(int width, int height) {
  return {PopupScreenMargin, height / 2, height, width, false};
}

MemberForceData ReadMemberForceData(const Model& model, Reporter& reporter) {
  MemberForceData data;
  const int loadCase = model.CurrentLoadCase;
  // Cases 1..LoadCaseCount are load cases and LoadCaseCount + 1 is the envelope. Anything else, or
  // a member that is not found, returns the data as it starts, with no record found.
  if (loadCase < 1 || loadCase > model.LoadCaseCount + 1) return data;
  const int memberIndex = FindMemberIndex(model, model.QueriedElement);
  if (memberIndex < 0) return data;
  const std::string forceFile = MemberForceFileName(model.ModelBaseName, loadCase);
  std::error_code error;
  // The error_code overload does not throw; a file that cannot be checked is treated as missing.
  if (!std::filesystem::exists(forceFile, error)) {
    reporter.ShowMessageBox(GetText(TextId::ForcePopupMissingFile) + std::to_string(loadCase));
    return data;
  }
  const TGraphLine& member = model.Members[static_cast<std::size_t>(memberIndex)];
  const int i = FindNodeIndex(model, member.NodeI);
  const int j = FindNodeIndex(model, member.NodeJ);
  data.jointI = member.NodeI;
  data.jointJ = member.NodeJ;
  // When either joint is missing, the length is left as it starts, and ComposePopupPicture then
  // draws no diagram if that gives a horizontal scale of 0.
  if (i >= 0 && j >= 0) {
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    data.length = std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
  }
  data.rigidZoneI = member.RigidZoneI;
  data.rigidZoneJ = member.RigidZoneJ;
  const int memberCount = static_cast<int>(model.Members.size());
  const int number = model.QueriedElement;
  if (loadCase <= model.LoadCaseCount) {
    data.kind = MemberForceData::Kind::LoadCase;
    // Clamped, then made zero-based: a ForceComponent of 9 reads index 5, the sixth component.
    const int component = std::clamp(model.ForceComponent, 1, 6) - 1;
    // The visitor returns true to keep reading and false to stop at the member's first record.
    VisitMemberForceFile(forceFile, memberCount, [&](const TMemberForceRecord& r) {
      if (r.MemberNumber != number) return true;
      data.recordFound = true;
      for (int s = 0; s < r.StationCount; ++s) {
        data.positions.push_back(r.StationPositions[static_cast<std::size_t>(s)]);
        data.values.push_back(r.Forces[static_cast<std::size_t>(component)][static_cast<std::size_t>(s)]);
      }
      return false;
    });
    const MemberLoadsAlong loads = MemberLoadGatherer(model).Gather(memberIndex, loadCase);
    // ForceCurve takes the component one-based and the stations just read; it fills in the shape
    // between stations from the member's loads.
    data.curve = ForceCurve(loads, component + 1, data.positions.data(), data.values.data(), data.positions.size());
    return data;
  }
  data.kind = MemberForceData::Kind::Envelope;
  // The envelope is read from the diagram work file, found in the work folder regardless of letter
  // case, and not from the member-force file. Only its first record for this member is used.
  const std::string work = FindFileIgnoringCase(model.WorkFolder, ForceDiagramWorkFileName);
  ForceDiagrams diagrams;
  if (work.empty() || !ReadDiagramWorkFile(work, memberCount, true, diagrams).Opened) return data;
  for (const ForceDiagram& diagram : diagrams) {
    if (diagram.header.MemberNumber != number) continue;
    data.recordFound = true;
    for (int s = 0; s < diagram.header.StationCount; ++s) {
      data.positions.push_back(diagram.stationPositions[static_cast<std::size_t>(s)]);
    }
    for (const DiagramPoint& p : diagram.curveA) data.positive.emplace_back(p.position, p.value);
    for (const DiagramPoint& p : diagram.curveB) data.negative.emplace_back(p.position, p.value);
    break;
  }
  return data;
}

// Each line holds a position with two decimals in 6 places. For a load case, the value follows
// with three decimals in 12 places. For the envelope, the positive and negative values follow,
// each in 9 places, and a field is left blank where that curve has no point.
std::vector<std::string> PopupListLines(const MemberForceData& data) {
  std::vector<std::string> lines;
  if (data.kind == MemberForceData::Kind::LoadCase) {
    for (std::size_t i = 0; i < data.values.size(); ++i) {
      lines.push_back(RightAligned(FormatFixed(2, data.positions[i]), 6) +
                      RightAligned(FormatFixed(3, data.values[i]), 12));
    }
  } else if (IsEnvelope(data) && EnvelopeLargestMagnitude(data) != 0.0) {
    // Nine places a value: "-126.25" and its neighbour stay apart.
    const auto field = [](const double* v) { return RightAligned(v != nullptr ? FormatFixed(2, *v) : "", 9); };
    for (const double x : data.positions) {
      lines.push_back(RightAligned(FormatFixed(2, x), 6) + field(ValueAt(data.positive, x)) +
                      field(ValueAt(data.negative, x)));
    }
  }
  return lines;
}

PopupPicture ComposePopupPicture(const MemberForceData& data, const PopupGeometry& geometry) {
  PopupPicture picture;
  picture.geometry = geometry;
  if (data.kind == MemberForceData::Kind::Nothing) return picture;
  const PopupGeometry& g = geometry;
  picture.jointNumbers.push_back({{g.margin - JointNumberGap, g.axisY - JointNumberRise}, std::to_string(data.jointI), true});
  picture.jointNumbers.push_back(
      {{g.width - g.margin + JointNumberGap, g.axisY - JointNumberRise}, std::to_string(data.jointJ), false});
  const double sx = HorizontalScale(data, g);
  // Without a record, or with a zero horizontal scale, the picture holds only the two joint
  // numbers.
  if (!data.recordFound || sx == 0.0) return picture;
  if (IsEnvelope(data)) {
    ComposeEnvelope(picture, data, sx);
  } else {
    // For a load case the axis strokes are added before the diagram's; the envelope adds its axis
    // only when it has a nonzero value.
    AddAxis(picture, data, sx);
    ComposeLoadCase(picture, data, sx);
  }
  return picture;
}

// Left of the margin picks the first station and right of the box's inner edge picks the last.
// Otherwise it picks the last station within PopupPickReach of x, or keeps `current` when none is
// that close. With no stations, `current` is returned unchanged.
int StationAtMouse(const PopupPicture& picture, int x, int current) {
  const std::vector<ScreenPixel>& p = picture.stationPoints;
  if (p.empty()) return current;
  const PopupGeometry& g = picture.geometry;
  if (x < g.margin) return 0;
  if (x > g.width - g.margin) return static_cast<int>(p.size()) - 1;
  int picked = current;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (std::abs(x - p[i].x) <= PopupPickReach) picked = static_cast<int>(i);
  }
  return picked;
}

// `station` must index an existing station point; no check is made here.
PopupCursor CursorOf(const PopupPicture& picture, int station) {
  const ScreenPixel tip = picture.stationPoints[static_cast<std::size_t>(station)];
  return {{tip.x, picture.geometry.axisY}, tip};
}

std::string PopupCaption(const Model& model) {
  // The caption's text is chosen by offsetting the caption text id by the zero-based component.
  const int component = std::clamp(model.ForceComponent, 1, 6) - 1;
  std::string caption =
      model.CurrentLoadCase <= model.LoadCaseCount
          ? GetText(TextId::ForcePopupLoadCaseCaption + component) + std::to_string(model.CurrentLoadCase)
          : GetText(TextId::ForcePopupEnvelopeCaption + component);
  return caption + GetText(TextId::ForcePopupFrameCaption) + std::to_string(model.QueriedElement) +
         ForceUnitSuffix(model);
}

// Example: on a 2000 x 2800 page the box is 1000 wide and 700 high, with margin 87 and the axis at
// 700. Its top is at 350, so the ordinates stay between 350 and 1050. The list starts at x 1087.
PopupPageLayout PrintedPopupLayout(int pageWidth, int pageHeight, double pixelsPerPoint) {
  PopupPageLayout layout;
  // The diagram takes the left half of the page's second eighth to fourth eighth, so that its
  // ordinates (at most half the room either side of the axis) stay on the page whatever its size.
  PopupGeometry& g = layout.geometry;
  g.printing = true;
  g.width = pageWidth / 2;
  g.height = pageHeight / 4;
  g.margin = std::min(g.width, g.height) / 8;
  g.axisY = pageHeight / 4;
  // One list line is one and a half times 12 points, in the page's pixels. At 4 pixels per point
  // that is 72, so the first list line is 144 below the box's top.
  const int line = Round(12 * pixelsPerPoint * 1.5);
  layout.captionY = Round(pageHeight / 16.0);
  layout.listX = pageWidth / 2 + g.margin;
  layout.headY = g.axisY - g.height / 2;
  layout.firstLineY = layout.headY + 2 * line;
  layout.lineStep = line;
  return layout;
}

}  // namespace quorvat
