// The concrete and the steel design-setting lists on the shared list form.
#include "definition/ui/DesignListDialogs.h"

#include "definition/DefinitionTexts.h"
#include "definition/DesignSettingLists.h"
#include "definition/ui/ConcreteDesignDialog.h"
#include "definition/ui/SteelDesignDialog.h"

namespace quorvat {

namespace {
constexpr int kDesignListHelp = 65;
}  // namespace

std::unique_ptr<TfrmNameList> CreateConcreteDesignList(const Model& model, PropertyTableCopy& copy, QWidget* parent) {
  auto opener = [&model, &copy](int addMode, int selectedIndex, QWidget* list) {
    TfrmTKVN dialog(model, copy, addMode, selectedIndex, list);
    dialog.exec();
  };
  using Policy = DesignSettingListPolicy<TTKeBT, MaxConcreteDesigns>;
  return std::make_unique<TfrmNameList>(std::make_unique<Policy>(ConcreteDesignList(model, copy)), opener,
                                        TextId::ConcreteDesignListLabel, kDesignListHelp, parent);
}

std::unique_ptr<TfrmNameList> CreateSteelDesignList(const Model& model, PropertyTableCopy& copy, QWidget* parent) {
  auto opener = [&model, &copy](int addMode, int selectedIndex, QWidget* list) {
    TfrmTKVN1 dialog(model, copy, addMode, selectedIndex, list);
    dialog.exec();
  };
  using Policy = DesignSettingListPolicy<TTKeThep, MaxSteelDesigns>;
  return std::make_unique<TfrmNameList>(std::make_unique<Policy>(SteelDesignList(model, copy)), opener,
                                        TextId::SteelDesignListLabel, kDesignListHelp, parent);
}

}  // namespace quorvat
