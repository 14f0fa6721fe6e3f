// The displaced-shape layer and the frames of its animation.
#include "view/DisplacedShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/MemberAxes.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "view/Canvas.h"
#include "view/LoadArrows.h"
#include "view/ModelLayers.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

using Vector = std::array<double, 3>;

// The point is the undeformed end plus translation times scale, projected to the screen. A scale
// of 0 draws the undeformed member.
ScreenPixel Displaced(const ViewPicture& picture, const Vector& end, const Vector& translation, double scale) {
  return picture.camera.WorldToScreen(end[0] + scale * translation[0], end[1] + scale * translation[1],
                                      end[2] + scale * translation[2]);
}

Vector AsVector(const Point3& p) { return {p.x, p.y, p.z}; }
double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// This is the right-handed cross product. Below, rotation × axis 1 uses it to turn end rotations
// into slopes.
Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The cubic across the member at fraction s, in one local plane: displacements a (at I) and b (at
// J); slopes with respect to s (slope x length) sa and sb, each used only where its end bends.
double Across(double s, double a, double b, double sa, double sb, bool bendsI, bool bendsJ) {
  // Every branch ends at a when s is 0 and at b when s is 1.
  const double chord = b - a;
  // Both ends take bending, so the cubic matches the displacement and slope at each end.
  if (bendsI && bendsJ) {  // Hermite
    const double s2 = s * s, s3 = s2 * s;
    return (1 - 3 * s2 + 2 * s3) * a + (s - 2 * s2 + s3) * sa + (3 * s2 - 2 * s3) * b + (s3 - s2) * sb;
  }
  // Checking s = 1: a + chord - c3 + c3 = b, and the slope is chord + 2 c3 = sb. For example, a =
  // b = 0 and sb = 1 give -0.1875 at s = 0.5.
  if (bendsJ) {  // free to turn at I: no curvature there, p = a + c1 s + c3 s^3
    const double c3 = (sb - chord) / 2;
    return a + (chord - c3) * s + c3 * s * s * s;
  }
  // At r = 1, p = b - chord = a, and dp/dr = -chord + 2 d3 = -sa. The slope at J (sb) is not used.
  if (bendsI) {  // the same measured from J: r = 1 - s, p = b + d1 r + d3 r^3, dp/dr = -sa at r = 1
    const double r = 1 - s;
    const double d3 = (-sa + chord) / 2;
    return b + (-chord - d3) * r + d3 * r * r * r;
  }
  // Neither end bends, so the member stays on its chord and both slopes are ignored.
  return a + chord * s;
}

// Rotations of the joints by number, from the solver's joint displacement file; a later record of a
// joint replaces an earlier one.
class JointRotations {
 public:
  explicit JointRotations(const std::string& path) {
    // An empty path leaves no rotations, and every member then falls back to a straight displaced
    // chord.
    if (path.empty()) return;
    VisitJointResultFile(path, [this](const TJointResultRecord& record) {
      const auto number = static_cast<std::size_t>(record.JointNumber);
      // Both vectors grow together to fit the highest joint number seen. Numbers never recorded
      // stay unknown.
      if (number >= rotations_.size()) {
        rotations_.resize(number + 1);
        known_.resize(number + 1, false);
      }
      // Values 3 to 5 of a joint record are taken as its three rotations.
      rotations_[number] = {record.Values[3], record.Values[4], record.Values[5]};
      known_[number] = true;
      return true;
    });
  }
  const Vector* Of(int joint) const {
    const auto number = static_cast<std::size_t>(joint);
    // Null comes back for a negative joint number, one past the table, or one never recorded.
    return joint >= 0 && number < known_.size() && known_[number] ? &rotations_[number] : nullptr;
  }

 private:
  // This is indexed by joint number and runs parallel to known_, which tells a real zero rotation
  // from a missing one.
  std::vector<Vector> rotations_;
  std::vector<bool> known_;
};

}  // namespace

int AnimationFrameCount(int periodMilliseconds) {
  // For example, a period of exactly 2.5 frames rounds to 2 before the clamp to the minimum and
  // maximum frame counts.
  const double frames = std::nearbyint(periodMilliseconds / AnimationMillisecondsPerFrame);  // halves to even
  return static_cast<int>(std::clamp(frames, static_cast<double>(MinimumAnimationFrames),
                                     static_cast<double>(MaximumAnimationFrames)));
}

int AnimationFrameInterval(int periodMilliseconds) {
  const int frames = AnimationFrameCount(periodMilliseconds);
  // The frames share the period, so 1000 ms over 30 frames ticks every 33 ms. The interval is
  // never below 1 ms.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(periodMilliseconds) / frames)));
}

void MemberEndBending(const Model& model, const TGraphLine& member, EndBending& atI, EndBending& atJ) {
  const std::string_view codeI = member.EndCodeI.view();
  const std::string_view codeJ = member.EndCodeJ.view();
  // Only end I's code marks a truss, and only when the whole code is "2", "3" or "4". A truss
  // bends at neither end.
  const bool truss = model.StructureType == 3 || codeI == "2" || codeI == "3" || codeI == "4";
  const auto transmits = [truss](std::string_view code, std::size_t d) {
    // The fifth and sixth characters of a code release bending where they are '0'. A code too
    // short to have them transmits. For example, "1" transmits both.
    return !truss && (d >= code.size() || code[d] != '0');
  };
  atI = {transmits(codeI, 4), transmits(codeI, 5)};
  atJ = {transmits(codeJ, 4), transmits(codeJ, 5)};
}

std::vector<std::array<double, 3>> BentMemberDisplacements(const std::array<double, 3>& endI,
                                                           const std::array<double, 3>& endJ,
                                                           const MemberLocalAxes& axes, const EndMotion& atI,
                                                           const EndMotion& atJ, const EndBending& bendingI,
                                                           const EndBending& bendingJ, int segments) {
  // The result is segments + 1 displacements, not positions, at equal fractions of the member's
  // length.
  segments = std::max(1, segments);
  std::vector<Vector> out;
  out.reserve(static_cast<std::size_t>(segments) + 1);
  const Vector d{endJ[0] - endI[0], endJ[1] - endI[1], endJ[2] - endI[2]};
  const double length = std::sqrt(Dot(d, d));
  const Vector& tI = atI.translation;
  const Vector& tJ = atJ.translation;
  // The negated test also catches a NaN length. A member without length just blends its two
  // translations.
  if (!(length > 0.0)) {
    for (int i = 0; i <= segments; ++i) {
      const double s = static_cast<double>(i) / segments;
      out.push_back({tI[0] + (tJ[0] - tI[0]) * s, tI[1] + (tJ[1] - tI[1]) * s, tI[2] + (tJ[2] - tI[2]) * s});
    }
    return out;
  }
  const Vector e1 = AsVector(axes.axis1), e2 = AsVector(axes.axis2), e3 = AsVector(axes.axis3);
  // Slopes (per unit length) of the member's line at its ends: rotation x axis 1.
  const Vector slopeI = Cross(atI.rotation, e1), slopeJ = Cross(atJ.rotation, e1);
  // The translations are split into their parts along the three local axes.
  const double a1 = Dot(tI, e1), b1 = Dot(tJ, e1);
  const double a2 = Dot(tI, e2), b2 = Dot(tJ, e2), a3 = Dot(tI, e3), b3 = Dot(tJ, e3);
  // Slopes per unit length are multiplied by length into slopes per unit fraction s, the form
  // Across expects.
  const double sa2 = Dot(slopeI, e2) * length, sb2 = Dot(slopeJ, e2) * length;
  const double sa3 = Dot(slopeI, e3) * length, sb3 = Dot(slopeJ, e3) * length;
  for (int i = 0; i <= segments; ++i) {
    const double s = static_cast<double>(i) / segments;
    // The axial part varies linearly, since only the two transverse parts bend.
    const double u1 = a1 + (b1 - a1) * s;
    // Along axis 2 the member bends about axis 3 (M3); along axis 3 about axis 2 (M2).
    const double u2 = Across(s, a2, b2, sa2, sb2, bendingI.aboutAxis3, bendingJ.aboutAxis3);
    const double u3 = Across(s, a3, b3, sa3, sb3, bendingI.aboutAxis2, bendingJ.aboutAxis2);
    Vector u{};
    // The local components are put back together as a global displacement vector.
    for (int k = 0; k < 3; ++k) u[static_cast<std::size_t>(k)] = u1 * e1[k] + u2 * e2[k] + u3 * e3[k];
    out.push_back(u);
  }
  return out;
}

std::string DisplacementWorkFilePath(const Model& model, int loadCase) {
  // Without a work folder there is no path, and DrawDeformed then draws nothing.
  if (model.WorkFolder.empty()) return {};
  return FindFileIgnoringCase(model.WorkFolder, DisplacementWorkFileName(loadCase));
}

double DisplacementDrawScale(const Model& model, const std::vector<TDisplacementWorkRecord>& records) {
  const double user = model.DisplayScales.Displacement;
  // Any value other than the default is the user's own choice and is used as it stands.
  if (user != DefaultDisplacementScale) return user;
  constexpr double inf = std::numeric_limits<double>::infinity();
  std::array<double, 3> low{inf, inf, inf}, high{-inf, -inf, -inf};
  double largest = 0.0;  // model length unit
  for (const TDisplacementWorkRecord& record : records) {
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min({low[k], record.EndI[k], record.EndJ[k]});
      high[k] = std::max({high[k], record.EndI[k], record.EndJ[k]});
    }
    for (const auto& t : {record.TranslationI, record.TranslationJ}) {
      largest = std::max(largest, std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]));
    }
  }
  // With no records, non-finite translations or no movement at all, the default scale comes back
  // unchanged.
  if (records.empty() || !std::isfinite(largest) || largest <= 0.0) return user;
  const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
  if (!(extent > 0.0)) return user;
  // The largest translation is drawn as that share of the longest side of the members' box. For
  // example, extent 10 and largest 0.02 give 500 times the share.
  return DisplacedShareOfExtent * extent / largest;
}

void DrawDeformedFrame(ViewPicture& picture, const std::string& workFile, int frame, int frameCount,
                       const std::string& rotationFile) {
  RenderContext& context = picture.context;
  const Model& model = picture.model;
  // Each screen frame repaints the background, members and joints first. DrawKind is switched for
  // each layer and then restored.
  if (context.OutputTarget == OutputScreen) {
    const int kind = context.DrawKind;
    FillBackground(context, picture.back, AnimationBackground, picture.width, picture.height);
    context.DrawKind = DrawKindMembers;
    DrawMembers(picture);
    context.DrawKind = DrawKindJoints;
    DrawJoints(picture);
    context.DrawKind = kind;
  }
  std::vector<TDisplacementWorkRecord> records;
  ReadDisplacementWorkFile(workFile, records);
  // Frames run from -frameCount to frameCount, so the shape swings between the full displaced
  // scale on either side, through the undeformed line at frame 0.
  const double scale = static_cast<double>(frame) / frameCount * DisplacementDrawScale(model, records);
  const JointRotations rotations(rotationFile);
  Canvas& canvas = picture.Target();
  canvas.SetPen(DisplacedShapeColour, 1, PenStyle::Solid);
  // The displaced shape shows the members the view shows, as the force diagrams do: a plane view
  // of one level of a space frame draws that frame alone, not every frame over it. The records
  // follow the member table.
  const std::size_t view = ActiveViewSlot(model);
  // Records are matched to members by index. Records past the member table are drawn as straight
  // chords with no visibility check.
  for (std::size_t m = 0; m < records.size(); ++m) {
    const TDisplacementWorkRecord& record = records[m];
    const TGraphLine* member = m < model.Members.size() ? &model.Members[m] : nullptr;
    if (member && member->Visible[view] != 1) continue;
    const Vector* rotationI = member ? rotations.Of(member->NodeI) : nullptr;
    const Vector* rotationJ = member ? rotations.Of(member->NodeJ) : nullptr;
    MemberLocalAxes axes;
    const Point3 pI{record.EndI[0], record.EndI[1], record.EndI[2]};
    const Point3 pJ{record.EndJ[0], record.EndJ[1], record.EndJ[2]};
    // The rotation tests come first, so member-> is read only when a member exists. A missing
    // rotation or failed axes gives the straight displaced chord.
    if (!rotationI || !rotationJ || !ComputeMemberLocalAxes(pI, pJ, member->AxisMode, member->AxisData.data(), axes)) {
      const ScreenPixel a = Displaced(picture, record.EndI, record.TranslationI, scale);
      const ScreenPixel b = Displaced(picture, record.EndJ, record.TranslationJ, scale);
      OutLine(context, canvas, a.x, a.y, b.x, b.y);
      continue;
    }
    EndBending bendingI, bendingJ;
    MemberEndBending(model, *member, bendingI, bendingJ);
    const std::vector<Vector> along =
        BentMemberDisplacements(record.EndI, record.EndJ, axes, {record.TranslationI, *rotationI},
                                {record.TranslationJ, *rotationJ}, bendingI, bendingJ, BentMemberSegments);
    ScreenPixel previous{};
    for (std::size_t i = 0; i < along.size(); ++i) {
      // segments is at least 1, so along holds at least two points. s matches the fractions
      // BentMemberDisplacements used.
      const double s = static_cast<double>(i) / (along.size() - 1);
      const Vector at{record.EndI[0] + (record.EndJ[0] - record.EndI[0]) * s,
                      record.EndI[1] + (record.EndJ[1] - record.EndI[1]) * s,
                      record.EndI[2] + (record.EndJ[2] - record.EndI[2]) * s};
      // Each point is its place on the undeformed chord plus its scaled displacement.
      const ScreenPixel p = Displaced(picture, at, along[i], scale);
      if (i > 0) OutLine(context, canvas, previous.x, previous.y, p.x, p.y);
      previous = p;
    }
  }
}

void DrawDeformed(ViewPicture& picture, int loadCase) {
  Model& model = picture.model;
  if (!model.ShowDisplacement || !IsModelLoadCase(model, loadCase)) return;
  const std::string path = DisplacementWorkFilePath(model, loadCase);
  if (path.empty()) return;
  const int n = AnimationFrameCount(model.AnimationPeriod);
  // Storing the frame count lets AnimationClock::Tick use the same count as this drawing.
  model.AnimationSteps = n;
  // Without animation the shape is drawn at full scale. An animated step outside ±n is pulled back
  // in.
  const int frame = model.Animate ? std::clamp(model.AnimationStep, -n, n) : n;
  const std::string rotations =
      model.ModelBaseName.empty() ? std::string() : JointDisplacementFileName(model.ModelBaseName, loadCase);
  DrawDeformedFrame(picture, path, frame, n, rotations);
}

void AnimationClock::Start(Model& model) {
  model.AnimationSteps = AnimationFrameCount(model.AnimationPeriod);
  // The clock starts at full positive displacement heading down. With started false, the first
  // Tick returns this frame unchanged.
  model.AnimationStep = model.AnimationSteps;
  down = true;
  started = false;
}

int AnimationClock::Tick(Model& model) {
  // A frame count not yet stored is worked out from the period.
  const int n = model.AnimationSteps > 0 ? model.AnimationSteps : AnimationFrameCount(model.AnimationPeriod);
  int frame = std::clamp(model.AnimationStep, -n, n);
  // For example, with n = 3 the frames run 3, 2, 1, 0, -1, -2, -3, -2, … up to 3, then turn down
  // again. The direction flips only on reaching an end.
  if (started) {
    if (frame <= -n) {
      down = false;
    } else if (frame >= n) {
      down = true;
    }
    frame += down ? -1 : 1;
  }
  started = true;
  model.AnimationStep = frame;
  return frame;
}

}  // namespace quorvat
