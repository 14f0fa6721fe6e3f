// The design results layer: texts per design record, their places by view case and local axes.
#include "view/DesignResultsLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Bien.h"
#include "core/NumberFormat.h"
#include "view/Canvas.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

// The local-axis angle from which a label changes sides: a member turned by about a right angle
// shows its other face.
constexpr double TurnedAxisAngle = 85.0;

// Stations are numbered from 1, so station 1 reads Stations[0]. The caller keeps the number inside
// 1..StationCount.
const TDesignStation& Station(const TFrameDesignRecord& record, int station) {
  return record.Stations[static_cast<std::size_t>(station - 1)];
}

// A dash goes in only after text already gathered, so {"1.20", "3.4", "0.9"} gives "1.20-3.4-0.9".
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "-") + part;
  return text;
}

// Places the beam's second text (RequiredArea2) by view case and beta. The view cases differ at
// exactly 85 degrees. V1 turns to axis 2 at beta 85 or more. V2 and V3 keep axis 2 only below 85.
// For example, beta 90 in V2 gives axis 3, -15 px, -0.45 printed.
DesignTextOffset BeamTopOffset(DesignViewCase view, double beta) {
  switch (view) {
    case DesignViewCase::V1:
      return beta >= TurnedAxisAngle ? DesignTextOffset{OffsetAxis::Local2, -15, -0.45}
                                     : DesignTextOffset{OffsetAxis::Local3, -15, -0.45};
    case DesignViewCase::V2:
    case DesignViewCase::V3:
      return beta < TurnedAxisAngle ? DesignTextOffset{OffsetAxis::Local2, 15, 0.45}
                                    : DesignTextOffset{OffsetAxis::Local3, -15, -0.45};
    case DesignViewCase::Other:
      break;
  }
  // Any other view case comes here and compares strictly, so beta exactly 85 stays on axis 3, 18
  // px inward.
  return beta > TurnedAxisAngle ? DesignTextOffset{OffsetAxis::Local2, -18, -0.1}
                                : DesignTextOffset{OffsetAxis::Local3, -18, -0.1};
}

// Places the column's first text. V3 turns to axis 3 at 85 or more, on the negative side. V2 turns
// to axis 3 only above 85, and then on the positive side. Every other case stays on axis 2 at -12
// px.
DesignTextOffset ColumnFirstOffset(DesignViewCase view, double beta) {
  if (view == DesignViewCase::V3) {
    return beta >= TurnedAxisAngle ? DesignTextOffset{OffsetAxis::Local2, -12, -0.5}
                                   : DesignTextOffset{OffsetAxis::Local3, -12, -0.5};
  }
  if (view == DesignViewCase::V2 && beta > TurnedAxisAngle) return {OffsetAxis::Local3, 12, 0.5};
  return {OffsetAxis::Local2, -12, -0.5};
}

// Only axis mode 0 carries an angle in AxisData[0]. Any other mode is placed as an unturned
// member, with beta 0.
double MemberBeta(const TGraphLine& member) { return member.AxisMode == 0 ? member.AxisData[0] : 0.0; }

}  // namespace

// Only these exact whole-degree pairs are named cases. For example, theta 90 with phi 180 is
// Other.
DesignViewCase DesignViewCaseOf(int theta, int phi) {
  if (theta == 90 && phi == 270) return DesignViewCase::V1;
  if (theta == 90 && phi == 0) return DesignViewCase::V2;
  if (theta == 0 && phi == 0) return DesignViewCase::V3;
  return DesignViewCase::Other;
}

bool LabelStationsOf(const TFrameDesignRecord& record, DesignLabelStations& stations) {
  // Clamping means a negative StationCount yields no stations. A count above capacity reads only
  // the stored stations.
  const int n = std::clamp(record.StationCount, 0, ResultStationCapacity);
  if (n == 0) return false;
  // A record of one or two stations keeps its skipped ends: there is nothing else to show.
  stations.first = std::min(record.SkipFirstStation ? 2 : 1, n);
  // With n = 5 and both skip flags set, first is 2 and last is 4. With n = 1, both min and max
  // bring them back to 1.
  stations.last = std::max(record.SkipLastStation ? n - 1 : n, 1);
  // Mid-span by the stations' positions along the member, not by their count.
  const auto at = [&](int i) { return record.StationPositions[static_cast<std::size_t>(i - 1)]; };
  // Mid-span lies halfway between the first and last stations' positions, whatever the skip flags
  // say.
  const double mid = 0.5 * (at(1) + at(n));
  // The tolerance grows with the span and is never below 1e-9, so rounding in the positions still
  // counts as a tie.
  const double roundOff = 1e-9 * std::max(1.0, std::fabs(at(n) - at(1)));
  stations.middle = stations.middleToo = 1;
  // A strictly nearer station replaces both. A tie within the tolerance moves only middleToo, so
  // it ends on the later of two tied stations. For example, positions 0, 1, 2, 3 give mid 1.5,
  // middle 2 and middleToo 3.
  for (int i = 2; i <= n; ++i) {
    const double d = std::fabs(at(i) - mid), best = std::fabs(at(stations.middle) - mid);
    if (d < best - roundOff) stations.middle = stations.middleToo = i;
    else if (d <= best + roundOff) stations.middleToo = i;
  }
  return true;
}

std::vector<DesignLabel> DesignLabelsOf(const TFrameDesignRecord& record, int kindShown, DesignViewCase view,
                                        double beta) {
  std::vector<DesignLabel> labels;
  DesignLabelStations s;
  // A record with no stations gives no texts, whatever its kind.
  if (!LabelStationsOf(record, s)) return labels;
  const int kind = record.MemberDesignKind;
  if (kind == DesignKindBeam && kindShown == DesignShowBeam) {
    // The first station is written with two decimals, mid-span and last with one. Mid-span takes
    // the larger area of the two tied stations.
    const auto row = [&](double TDesignStation::*area) {
      const double middle = std::max(Station(record, s.middle).*area, Station(record, s.middleToo).*area);
      return Joined({FormatFixed(2, Station(record, s.first).*area), FormatFixed(1, middle),
                     FormatFixed(1, Station(record, s.last).*area)});
    };
    // The first beam text sits 1 px inside axis 2 in every view case. Only the second text moves
    // with view and beta.
    labels.push_back({row(&TDesignStation::RequiredArea1), {OffsetAxis::Local2, -1, -0.1}});
    labels.push_back({row(&TDesignStation::RequiredArea2), BeamTopOffset(view, beta)});
  } else if (kind == DesignKindColumn && (kindShown == DesignShowColumnAxis3 || kindShown == DesignShowColumnAxis2)) {
    // The kind shown picks the pair of area fields: RequiredArea1/2 about axis 3, or the Axis2
    // fields about axis 2.
    const bool axis3 = kindShown == DesignShowColumnAxis3;
    const auto pair = [&](double TDesignStation::*area) {
      return Joined({FormatFixed(2, Station(record, s.first).*area), FormatFixed(1, Station(record, s.last).*area)});
    };
    labels.push_back({pair(axis3 ? &TDesignStation::RequiredArea1 : &TDesignStation::RequiredArea1Axis2),
                      ColumnFirstOffset(view, beta)});
    // Both faces are reported when the face flags of the first two stations (those there are) say so.
    const int flagged = std::min(record.StationCount, 2);
    bool bothFaces = true;
    for (int i = 1; i <= flagged; ++i) bothFaces = bothFaces && Station(record, i).Status == 1;
    if (bothFaces) {
      labels.push_back({pair(axis3 ? &TDesignStation::RequiredArea2 : &TDesignStation::RequiredArea2Axis2),
                        {OffsetAxis::Local2, 2.2, 0.1}});
    }
  } else if (kind == DesignKindSteelMember && kindShown == DesignShowSteelTruss) {
    // The stress range reads every stored station and ignores the skip flags. Station 1 seeds both
    // extremes.
    const int n = std::min(record.StationCount, ResultStationCapacity);
    double largest = Station(record, 1).LargestStress;
    double smallest = Station(record, 1).SmallestStress;
    bool passed = true;
    for (int i = 1; i <= n; ++i) {
      largest = std::max(largest, Station(record, i).LargestStress);
      smallest = std::min(smallest, Station(record, i).SmallestStress);
      // One station with a zero check value marks the whole member failed, and its text turns dark
      // green.
      passed = passed && Station(record, i).StressCheckPassed != 0;
    }
    // This is one text "largest-smallest" in whole numbers, at the midpoint with no offset.
    labels.push_back({Joined({FormatFixed(0, largest), FormatFixed(0, smallest)}), {OffsetAxis::Local2, 0, 0},
                      passed ? DesignTextColour : DesignFailedColour});
  }
  return labels;
}

void DrawDesignResults(ViewPicture& picture, int kindShown) {
  Model& model = picture.model;
  std::vector<TFrameDesignRecord> records;
  const int memberCount = static_cast<int>(model.Members.size());
  if (!ReadFrameDesignFile(DesignResultFileName(model.ModelBaseName), memberCount, records).Opened) return;

  Canvas& canvas = picture.Target();
  canvas.ClearBrush();
  // The printer takes the label's model distance. The screen and DXF pictures convert its pixels
  // through the picture's scale.
  const bool printing = picture.context.OutputTarget == OutputPrinter;
  const double pixelsPerUnit = picture.camera.ScaleX();
  const DesignViewCase view = DesignViewCaseOf(picture.camera.GetTheta(), picture.camera.GetPhi());
  const std::size_t slot = ActiveViewSlot(model);
  for (const TFrameDesignRecord& record : records) {
    // MemberPosition is 1-based. The same index serves the member table, the offsets and the
    // angle.
    const int index = record.MemberPosition - 1;
    const TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
    if (member.Visible[slot] != 1) continue;
    // Texts are built before any geometry, so records of another kind skip the offset and angle
    // work.
    const std::vector<DesignLabel> labels = DesignLabelsOf(record, kindShown, view, MemberBeta(member));
    if (labels.empty()) continue;
    const std::optional<MemberOffsets> offsets = MemberOffsets::Of(picture, index);
    if (!offsets) continue;
    // Every text of the member is turned to the member's angle in the picture.
    const int angle = MemberAngleInPicture(picture, index);
    for (const DesignLabel& label : labels) {
      // For example, -15 px at 30 px per unit gives -0.5 model units. A zero scale gives no offset
      // rather than a division by zero.
      const double delta = printing ? label.offset.printed
                                    : (pixelsPerUnit != 0.0 ? label.offset.pixels / pixelsPerUnit : 0.0);
      // Each text stands at the member's midpoint (0.5), moved along the chosen local axis by
      // delta.
      const TPoint3 at = offsets->At(0.5, label.offset.axis, delta);
      const ScreenPixel pixel = picture.camera.WorldToScreen(at.X, at.Y, at.Z);
      // The colour is set for each label because steel texts switch between the pass and fail
      // colours.
      canvas.SetPenColour(label.colour);
      OutText(picture.context, canvas, pixel.x, pixel.y, label.text, angle);
    }
  }
}

}  // namespace quorvat
