// The options dialog (`TfrmCauhinh`): view colours, display scales, animation speed, print scale.
#pragma once

#include <array>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/Settings.h"

namespace quorvat {

// The animation speed the dialog shows for a period: (2100 - period) / 100, so 300 ms is 18.
double AnimationSpeedFromPeriod(int periodMs);
// The period of a speed: (21 - v) x 100 ms, a speed above 20 taken as 20.
int AnimationPeriodFromSpeed(int speed);
inline constexpr int MaxAnimationSpeed = 20;

// The texts of the dialog's fields in the order of its edit fields: force-diagram, displacement,
// distributed-load and point-load scales, text size, speed, then the print scale.
struct OptionsFieldTexts {
  std::array<std::string, 6> Scales;
  std::string PrintScale;
};
// The fields as the dialog fills them from the model: the scales and the speed in the general
// number form, the text size as an integer, the print scale with no decimals.
OptionsFieldTexts OptionsFieldsFromModel(const Model& model);

// The default-colour button gives DefaultViewColours (joint labels 16744448, unlike the default
// file's 65280); the default-scale button these texts ("1", "500", "1", "1", "8", "10"; the print
// scale is not touched).
std::array<std::string, 6> DefaultOptionScaleTexts();

// The values of a confirmed dialog, every field already read and accepted.
struct OptionsValues {
  ViewColourSet Colours{};
  double ForceDiagramScale = 1.0;
  double DisplacementScale = 1.0;
  double DistributedLoadScale = 1.0;
  double PointLoadScale = 1.0;
  int TextSize = 8;
  int Speed = 0;
  double PrintScale = 1.0;
};

// OK: the colours, scales, text size, period (from the speed) and print scale (1.0 when not above
// 0) into the model, then Quorvat.ini written whole with the current language. False when the
// file could not be written (reported); the model has the new values either way.
bool ApplyOptions(const OptionsValues& values, Model& model, Reporter& reporter);

}  // namespace quorvat
