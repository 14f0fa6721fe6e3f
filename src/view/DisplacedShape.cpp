// The displaced-shape layer and the frames of its animation.
#include "view/DisplacedShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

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

// Centimetres in one metre: LengthFactor counts model units per metre.
constexpr double CentimetresPerMetre = 100.0;

ScreenPixel Displaced(const ViewPicture& picture, const std::array<double, 3>& end,
                      const std::array<double, 3>& translation, double scale) {
  return picture.camera.WorldToScreen(end[0] + scale * translation[0], end[1] + scale * translation[1],
                                      end[2] + scale * translation[2]);
}

}  // namespace

int AnimationFrameCount(int periodMilliseconds) {
  const double frames = std::nearbyint(periodMilliseconds / AnimationMillisecondsPerFrame);  // halves to even
  return static_cast<int>(std::clamp(frames, static_cast<double>(MinimumAnimationFrames),
                                     static_cast<double>(MaximumAnimationFrames)));
}

int AnimationFrameInterval(int periodMilliseconds) {
  const int frames = AnimationFrameCount(periodMilliseconds);
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(periodMilliseconds) / frames)));
}

double CentimetresToModelLength(const Model& model) { return model.LengthFactor / CentimetresPerMetre; }

std::string DisplacementWorkFilePath(const Model& model, int loadCase) {
  if (model.WorkFolder.empty()) return {};
  return FindFileIgnoringCase(model.WorkFolder, DisplacementWorkFileName(loadCase));
}

double DisplacementDrawScale(const Model& model, const std::vector<TDisplacementWorkRecord>& records) {
  const double user = model.DisplayScales.Displacement;
  if (user != DefaultDisplacementScale) return user;
  constexpr double inf = std::numeric_limits<double>::infinity();
  std::array<double, 3> low{inf, inf, inf}, high{-inf, -inf, -inf};
  double largest = 0.0;  // centimetres
  for (const TDisplacementWorkRecord& record : records) {
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min({low[k], record.EndI[k], record.EndJ[k]});
      high[k] = std::max({high[k], record.EndI[k], record.EndJ[k]});
    }
    for (const auto& t : {record.TranslationI, record.TranslationJ}) {
      largest = std::max(largest, std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]));
    }
  }
  if (records.empty() || !std::isfinite(largest) || largest <= 0.0) return user;
  const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
  const double largestInModelUnits = largest * CentimetresToModelLength(model);
  if (!(extent > 0.0) || !(largestInModelUnits > 0.0)) return user;
  return DisplacedShareOfExtent * extent / largestInModelUnits;
}

void DrawDeformedFrame(ViewPicture& picture, const std::string& workFile, int frame, int frameCount) {
  RenderContext& context = picture.context;
  const Model& model = picture.model;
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
  const double scale = static_cast<double>(frame) / frameCount * CentimetresToModelLength(model) *
                       DisplacementDrawScale(model, records);
  Canvas& canvas = picture.Target();
  canvas.SetPen(DisplacedShapeColour, 1, PenStyle::Solid);
  // The displaced shape shows every member, whatever the views show.
  for (const TDisplacementWorkRecord& record : records) {
    const ScreenPixel a = Displaced(picture, record.EndI, record.TranslationI, scale);
    const ScreenPixel b = Displaced(picture, record.EndJ, record.TranslationJ, scale);
    OutLine(context, canvas, a.x, a.y, b.x, b.y);
  }
}

void DrawDeformed(ViewPicture& picture, int loadCase) {
  Model& model = picture.model;
  if (!model.ShowDisplacement || !IsModelLoadCase(model, loadCase)) return;
  const std::string path = DisplacementWorkFilePath(model, loadCase);
  if (path.empty()) return;
  const int n = AnimationFrameCount(model.AnimationPeriod);
  model.AnimationSteps = n;
  const int frame = model.Animate ? std::clamp(model.AnimationStep, -n, n) : n;
  DrawDeformedFrame(picture, path, frame, n);
}

void AnimationClock::Start(Model& model) {
  model.AnimationSteps = AnimationFrameCount(model.AnimationPeriod);
  model.AnimationStep = model.AnimationSteps;
  down = true;
  started = false;
}

int AnimationClock::Tick(Model& model) {
  const int n = model.AnimationSteps > 0 ? model.AnimationSteps : AnimationFrameCount(model.AnimationPeriod);
  int frame = std::clamp(model.AnimationStep, -n, n);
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
