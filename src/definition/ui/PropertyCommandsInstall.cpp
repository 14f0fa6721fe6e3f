// The Material, Sections and Design menus' commands and openings.
#include "definition/ui/PropertyCommandsInstall.h"

#include <memory>
#include <string>

#include "core/Language.h"
#include "definition/DefinitionTexts.h"
#include "definition/ui/DesignListDialogs.h"
#include "definition/ui/MaterialListDialog.h"
#include "definition/ui/SectionListDialogs.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"

namespace quorvat {

namespace {

bool AssignEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && PropertyMenuOpening(state.model).AssignAndErase;
}

bool MaterialAssignEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && PropertyMenuOpening(state.model).MaterialAssignAndErase();
}

bool PlateAssignEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && PropertyMenuOpening(state.model).PlateAssignAndErase;
}

// The design-setting lists are plain list forms; the routine reaches them through this.
class DesignListDialog : public PropertyListDialog {
 public:
  explicit DesignListDialog(std::unique_ptr<TfrmNameList> list) : list_(std::move(list)) {}
  void SetCaption(const std::string& caption) override { list_->setWindowTitle(QString::fromStdString(caption)); }
  bool Run() override { return list_->exec() == 1; }
  int ChosenIndex() const override { return list_->HighlightedIndex(); }

 private:
  std::unique_ptr<TfrmNameList> list_;
};

// The list dialog of each table over the command's working copy, shown over the window.
PropertyListDialogFactory ListDialogs(const ProgramContext& program) {
  return [&program](PropertyTable table, PropertyTableCopy& copy) -> std::unique_ptr<PropertyListDialog> {
    const Model& model = program.model();
    QWidget* parent = program.window().DialogParent();
    switch (table) {
      case PropertyTable::Materials: return std::make_unique<TfrmDnVL>(model, copy, parent);
      case PropertyTable::Sections: return std::make_unique<TfrmDnTD>(model, copy, parent);
      case PropertyTable::ShellSections: return std::make_unique<TfrmDnTDT>(model, copy, parent);
      case PropertyTable::ConcreteDesigns:
        return std::make_unique<DesignListDialog>(CreateConcreteDesignList(model, copy, parent));
      case PropertyTable::SteelDesigns:
        return std::make_unique<DesignListDialog>(CreateSteelDesignList(model, copy, parent));
    }
    return nullptr;
  };
}

}  // namespace

void DefineOrAssignThroughListDialog(ProgramContext& program, const PropertyListDialogFactory& dialogs,
                            const PropertyListCommand& command) {
  const PropertyListTexts texts = PropertyListOpening(program.model(), command);
  std::string assignedStatus;
  RunDialogCommand(program, {PropertyListChanges(command), texts.Status}, [&]() -> DialogChange {
    // The working copy lives here, in the command: the dialog sees the model only to read it.
    PropertyTableCopy copy = CopyPropertyTable(program.model(), command.table);
    std::unique_ptr<PropertyListDialog> dialog = dialogs ? dialogs(command.table, copy) : nullptr;
    if (!dialog) return {};
    if (command.assign) dialog->SetCaption(GetText(texts.Caption));
    if (!dialog->Run()) return {};
    const int chosen = dialog->ChosenIndex();
    dialog.reset();
    return [&command, &assignedStatus, copy = std::move(copy), chosen](Model& model) {
      return ApplyPropertyList(model, command, copy, chosen, assignedStatus);
    };
  });
  if (!assignedStatus.empty()) program.reporter().SetStatusText(assignedStatus);
}

void InstallPropertyCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  const ModelChanges edits = ChangeProperties | ChangeSelection;
  const auto list = [&program](PropertyListCommand command) {
    return [&program, command] { DefineOrAssignThroughListDialog(program, ListDialogs(program), command); };
  };
  const auto erase = [&program](AssignedField field) {
    return [&program, field] { RunEraseAssignment(program.edit(), program.reporter(), field); };
  };
  using T = PropertyTable;
  commands.Register("MnDNVLieuClick", list({T::Materials, false, TextId::MaterialDefineStatus, 0}), NeedsEditableModel,
                    edits);
  commands.Register("MnVLthanhClick",
                    list({T::Materials, true, TextId::MaterialAssignStatus, TextId::MaterialAssignCaption,
                          TextId::PlateMaterialAssignStatus, TextId::PlateMaterialAssignCaption}),
                    MaterialAssignEnabled, edits);
  commands.Register("MnXoaVLthanhClick", erase(AssignedField::Material), MaterialAssignEnabled, edits);
  commands.Register("MnDNTDienThanhClick", list({T::Sections, false, TextId::SectionDefineStatus, 0}),
                    NeedsEditableModel, edits);
  commands.Register("MnTDThanhClick",
                    list({T::Sections, true, TextId::SectionAssignStatus, TextId::SectionAssignStatus}), AssignEnabled,
                    edits);
  commands.Register("MnXoaTDThanhClick", erase(AssignedField::Section), AssignEnabled, edits);
  // Plate sections: the same three commands on plates, offered below the member-section items.
  commands.Register("MnDNTDienTamClick", list({T::ShellSections, false, TextId::PlateSectionDefineStatus, 0}),
                    NeedsEditableModel, edits);
  commands.Register("MnTDTamClick",
                    list({T::ShellSections, true, TextId::PlateSectionAssignStatus, TextId::PlateSectionAssignStatus}),
                    PlateAssignEnabled, edits);
  commands.Register("MnXoaTDTamClick", erase(AssignedField::ShellSection), PlateAssignEnabled, edits);
  commands.Register("MnDnTKBeTongClick", list({T::ConcreteDesigns, false, TextId::ConcreteDefineStatus, 0}),
                    NeedsEditableModel, edits);
  commands.Register("MnTKThanhClick",
                    list({T::ConcreteDesigns, true, TextId::DesignAssignStatus, TextId::DesignAssignCaption}),
                    AssignEnabled, edits);
  commands.Register("MnDnTKThepClick", list({T::SteelDesigns, false, TextId::SteelDefineStatus, 0}), NeedsEditableModel,
                    edits);
  commands.Register("MnTKThanh1Click",
                    list({T::SteelDesigns, true, TextId::DesignAssignStatus, TextId::DesignAssignCaption}),
                    AssignEnabled, edits);
  commands.Register("MnXoaTKThanhClick", erase(AssignedField::Design), AssignEnabled, edits);

  const auto concrete = [&program](int code) {
    return [&program, code] { ChooseConcreteCode(program.edit(), code); };
  };
  const auto steel = [&program](int code) {
    return [&program, code] { ChooseSteelCode(program.edit(), code); };
  };
  commands.Register("MnTCVN5574Click", concrete(1), NeedsEditableModel, ChangeProperties);
  commands.Register("Mn5574BSClick", concrete(2), NeedsEditableModel, ChangeProperties);
  commands.Register("mn356_2005Click", concrete(3), NeedsEditableModel, ChangeProperties);
  commands.Register("mn356BSClick", concrete(4), NeedsEditableModel, ChangeProperties);
  commands.Register("MnTCVN5575Click", steel(1), NeedsEditableModel, ChangeProperties);
  // The program designs no member by the AISC codes: the item stays disabled.
  commands.Register("MnAISCASDClick", steel(2), [](const CommandState&) { return false; }, ChangeProperties);
  commands.Register("MN338_2005Click", steel(4), NeedsEditableModel, ChangeProperties);

  // The menu's items follow their commands' rules, asked whenever it opens.
  for (const char* menu : {"MnVatlieuClick", "MnTietdienClick", "MnThietkeClick"}) commands.RegisterMenuOpening(menu, [] {});
  // The code items' check marks follow the model's codes whenever a menu opens (the window sets
  // them); the two submenus have nothing else to prepare.
  commands.RegisterMenuOpening("MnTieuchuanBTClick", [] {});
  commands.RegisterMenuOpening("MnTieuchuanThepClick", [] {});
}

}  // namespace quorvat
