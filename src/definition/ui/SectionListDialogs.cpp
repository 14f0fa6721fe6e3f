// The member-section and plate-section lists on the shared list form.
#include "definition/ui/SectionListDialogs.h"

#include "definition/SectionListPolicies.h"
#include "definition/ui/PlateSectionEditorDialog.h"
#include "definition/ui/SectionEditorDialog.h"
#include "core/Language.h"
#include "core/ui/FormTranslation.h"

namespace quorvat {

namespace {

constexpr int kSectionListHelp = 46;
constexpr int kMemberListLabel = 6801;
constexpr int kPlateListLabel = 7201;
constexpr int kMemberListCaption = 6800;
constexpr int kPlateListCaption = 18220;  // its block's own caption id has no English text

}  // namespace

SectionListDialog::SectionListDialog(std::unique_ptr<NameListPolicy> policy, ShowEditor show, int labelTextId,
                                     int captionTextId, QWidget* parent)
    : TfrmNameList(
          std::move(policy),
          [show = std::move(show)](int addMode, int selectedIndex, QWidget* list) {
            show(addMode != 0, selectedIndex, list);
          },
          labelTextId, kSectionListHelp, parent) {
  setWindowTitle(UiText(captionTextId));
}

void SectionListDialog::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

TfrmDnTD::TfrmDnTD(const Model& model, PropertyTableCopy& copy, QWidget* parent, ShowEditor show)
    : SectionListDialog(std::make_unique<MemberSectionListPolicy>(MemberSectionList(model, copy)),
                        show ? std::move(show)
                             : ShowEditor([&model, &copy](bool addMode, int editIndex, QWidget* list) {
                                 CreateSectionEditor(model, copy, addMode, editIndex, list)->exec();
                               }),
                        kMemberListLabel, kMemberListCaption, parent) {}

TfrmDnTDT::TfrmDnTDT(const Model& model, PropertyTableCopy& copy, QWidget* parent, ShowEditor show)
    : SectionListDialog(std::make_unique<PlateSectionListPolicy>(PlateSectionList(model, copy)),
                        show ? std::move(show)
                             : ShowEditor([&model, &copy](bool addMode, int editIndex, QWidget* list) {
                                 TfrmDnTDT1 editor(model, copy, addMode, editIndex, list);
                                 editor.exec();
                               }),
                        kPlateListLabel, kPlateListCaption, parent) {}

}  // namespace quorvat
