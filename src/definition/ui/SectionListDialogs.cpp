// The member-section and plate-section lists on the shared list form.
#include "definition/ui/SectionListDialogs.h"

#include "definition/DefinitionTexts.h"
#include "definition/SectionListPolicies.h"
#include "definition/ui/PlateSectionEditorDialog.h"
#include "definition/ui/SectionEditorDialog.h"
#include "core/Language.h"
#include "core/ui/FormTranslation.h"

namespace quorvat {

namespace {

// Both lists pass this one help page number to the shared list form.
constexpr int kSectionListHelp = 46;

}  // namespace

// The shared list form reports Add as an int, so the wrapper turns it into the bool that
// ShowEditor takes; `show` is moved into the wrapper, which keeps it for the dialog's life.
SectionListDialog::SectionListDialog(std::unique_ptr<NameListPolicy> policy, ShowEditor show, int labelTextId,
                                     int captionTextId, QWidget* parent)
    : TfrmNameList(
          std::move(policy),
          [show = std::move(show)](int addMode, int selectedIndex, QWidget* list) {
            // Any nonzero value counts as Add.
            show(addMode != 0, selectedIndex, list);
          },
          labelTextId, kSectionListHelp, parent) {
  // The caption comes from the text table; SetCaption can replace it later.
  setWindowTitle(UiText(captionTextId));
}

void SectionListDialog::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

// The default editor is created per Add or Modify, run modally, and destroyed when the statement
// ends. `model` and `copy` are captured by reference, so both must outlive this list.
TfrmDnTD::TfrmDnTD(const Model& model, PropertyTableCopy& copy, QWidget* parent, ShowEditor show)
    : SectionListDialog(std::make_unique<MemberSectionListPolicy>(MemberSectionList(model, copy)),
                        show ? std::move(show)
                             : ShowEditor([&model, &copy](bool addMode, int editIndex, QWidget* list) {
                                 CreateSectionEditor(model, copy, addMode, editIndex, list)->exec();
                               }),
                        TextId::MemberSectionListLabel, TextId::MemberSectionListCaption, parent) {}

TfrmDnTDT::TfrmDnTDT(const Model& model, PropertyTableCopy& copy, QWidget* parent, ShowEditor show)
    : SectionListDialog(std::make_unique<PlateSectionListPolicy>(PlateSectionList(model, copy)),
                        show ? std::move(show)
                             : ShowEditor([&model, &copy](bool addMode, int editIndex, QWidget* list) {
                                 // The plate-section editor lives on the stack for the one modal
                                 // run.
                                 TfrmDnTDT1 editor(model, copy, addMode, editIndex, list);
                                 editor.exec();
                               }),
                        TextId::PlateSectionListLabel, TextId::PlateSectionListCaption, parent) {}

}  // namespace quorvat
