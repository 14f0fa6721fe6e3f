// The wind parameters of the model.
#include "loads/WindParameters.h"

#include <array>
#include <cassert>

#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace quorvat {

namespace {

constexpr std::array<const char*, 5> ZoneNames{"I", "II", "III", "IV", "V"};
constexpr std::array<const char*, 2> SubZoneNames{"A", "B"};

template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

WindParameterChoice OpenWindParameters(const Model& model) {
  if (model.WindTerrain == 0) return {1, 1, 2, "1.2"};
  WindParameterChoice choice;
  const Tokens fields = SplitFields(model.WindZone, ',');
  if (!fields.empty()) choice.Zone = IndexOf(ZoneNames, TrimBlanks(fields[0]));
  if (fields.size() > 1) choice.SubZone = IndexOf(SubZoneNames, TrimBlanks(fields[1]));
  choice.Terrain = model.WindTerrain >= 1 && model.WindTerrain <= 3 ? model.WindTerrain - 1 : -1;
  choice.FactorText = RealText(model.WindFactor);
  return choice;
}

bool WindChoiceComplete(const WindParameterChoice& choice) {
  return choice.Zone >= 0 && choice.Zone < 5 && choice.SubZone >= 0 && choice.SubZone < 2 && choice.Terrain >= 0 &&
         choice.Terrain < 3;
}

void ApplyWindParameters(ModelEdit& edit, const WindParameterChoice& choice, double factor) {
  assert(WindChoiceComplete(choice));
  const std::string zone = std::string(ZoneNames[static_cast<std::size_t>(choice.Zone)]) + "," +
                           SubZoneNames[static_cast<std::size_t>(choice.SubZone)];
  edit.Apply(ChangeLoads, [&](Model& model) {
    const bool changed = model.WindZone != zone || model.WindTerrain != choice.Terrain + 1 || model.WindFactor != factor;
    model.WindZone = zone;
    model.WindTerrain = choice.Terrain + 1;
    model.WindFactor = factor;
    return changed;
  });
}

}  // namespace quorvat
