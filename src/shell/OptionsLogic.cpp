// The options dialog's conversions, defaults and what OK writes.
#include "shell/OptionsLogic.h"

#include <algorithm>

#include "core/Language.h"
#include "core/Numbers.h"

namespace quorvat {

namespace {
constexpr int kSpeedBase = 2100;
constexpr int kPeriodStep = 100;
}  // namespace

double AnimationSpeedFromPeriod(int periodMs) { return static_cast<double>(kSpeedBase - periodMs) / kPeriodStep; }

int AnimationPeriodFromSpeed(int speed) { return (21 - std::min(speed, MaxAnimationSpeed)) * kPeriodStep; }

OptionsFieldTexts OptionsFieldsFromModel(const Model& model) {
  OptionsFieldTexts texts;
  texts.Scales = {RealText(model.DisplayScales.ForceDiagram),
                  RealText(model.DisplayScales.Displacement),
                  RealText(model.DisplayScales.DistributedLoad),
                  RealText(model.DisplayScales.PointLoad),
                  std::to_string(model.DisplayScales.TextSize),
                  RealText(AnimationSpeedFromPeriod(model.AnimationPeriod))};
  texts.PrintScale = FixedText(model.DisplayScales.Printing, 0);
  return texts;
}

std::array<std::string, 6> DefaultOptionScaleTexts() { return {"1", "500", "1", "1", "8", "10"}; }

bool ApplyOptions(const OptionsValues& values, Model& model, Reporter& reporter) {
  model.ViewColours = values.Colours;
  model.DisplayScales.ForceDiagram = values.ForceDiagramScale;
  model.DisplayScales.Displacement = values.DisplacementScale;
  model.DisplayScales.DistributedLoad = values.DistributedLoadScale;
  model.DisplayScales.PointLoad = values.PointLoadScale;
  model.DisplayScales.TextSize = values.TextSize;
  model.AnimationPeriod = AnimationPeriodFromSpeed(values.Speed);
  model.DisplayScales.Printing = values.PrintScale > 0 ? values.PrintScale : 1.0;
  return WriteSettingsFile(model, CurrentLanguage(), reporter);
}

}  // namespace quorvat
