// The list form's policy for the concrete and the steel design settings.
#include "definition/DesignSettingLists.h"

#include <algorithm>

#include "core/TextIds.h"
#include "definition/SteelDesignLogic.h"

namespace quorvat {

bool DesignNameInUse(const std::vector<TGraphLine>& members, const std::string& name) {
  return std::any_of(members.begin(), members.end(), [&](const TGraphLine& m) { return m.DesignName == name; });
}

DesignSettingListPolicy<TTKeBT, MaxConcreteDesigns> ConcreteDesignList(const Model& model, PropertyTableCopy& copy) {
  // Every concrete code has a setting dialog; a model without a code has none.
  const bool opens = model.ConcreteCode >= 1 && model.ConcreteCode <= 4;
  return {copy.ConcreteDesigns, model.Members, opens, TextId::ConcreteDesignEntries};
}

DesignSettingListPolicy<TTKeThep, MaxSteelDesigns> SteelDesignList(const Model& model, PropertyTableCopy& copy) {
  return {copy.SteelDesigns, model.Members, SteelSettingsEditable(model.SteelCode), TextId::SteelDesignEntries};
}

}  // namespace quorvat
