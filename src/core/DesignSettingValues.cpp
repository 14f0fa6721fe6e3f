// What a concrete design setting designs with.
#include "core/DesignSettingValues.h"

#include "core/MaterialLibrary.h"

namespace quorvat {

// Looks up the setting's grade in the concrete library its concrete code selects, and its main-bar
// and stirrup groups in the steel library. Each lookup may find nothing, so a missing grade or
// group gives 0.0 for its strengths instead of failing. Covers, diameters and stirrup legs come
// from the setting as they stand.
TDecidedMaterials DesignSettingValues(const Model& model, const TTKeBT& design) {
  const auto& concrete = ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  const KVatLieuBT* grade = FindConcreteGrade(concrete, design.Grade);
  const KVatLieuThep* main = FindSteelGroup(model.SteelLibrary, design.MainBarGroup.view());
  const KVatLieuThep* stirrup = FindSteelGroup(model.SteelLibrary, design.StirrupGroup.view());
  return {design.Name,
          grade ? grade->CompressiveStrength : 0.0,
          grade ? grade->TensileStrength : 0.0,
          main ? main->TensileStrength : 0.0,
          stirrup ? stirrup->TensileStrength : 0.0,
          stirrup ? stirrup->ShearStrength : 0.0,
          design.Cover1,
          design.Cover2,
          design.StirrupDiameter,
          design.MinBarDiameter,
          design.MaxBarDiameter,
          design.StirrupLegs};
}

std::vector<TDecidedMaterials> ModelDesignSettingValues(const Model& model) {
  std::vector<TDecidedMaterials> values;
  // One entry per design setting, in the order of model.ConcreteDesigns; a model with no settings
  // gives an empty vector.
  for (const TTKeBT& design : model.ConcreteDesigns) values.push_back(DesignSettingValues(model, design));
  return values;
}

}  // namespace quorvat
