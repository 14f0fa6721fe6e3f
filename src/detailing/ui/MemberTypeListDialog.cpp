// The detailing member types on the shared list form.
#include "detailing/ui/MemberTypeListDialog.h"

#include "detailing/DetailingTexts.h"
#include "detailing/MemberTypeList.h"
#include "detailing/ui/MemberTypeDialog.h"
#include "core/ui/FormTranslation.h"

namespace quorvat {

namespace {
constexpr int kHelpContext = 96;
}  // namespace

std::unique_ptr<TfrmNameList> CreateMemberTypeList(Model& model, QWidget* parent) {
  auto opener = [&model](int addMode, int selectedIndex, QWidget* list) {
    TfrmCkBTCT dialog(model, addMode, selectedIndex, list);
    dialog.exec();
  };
  auto list = std::make_unique<TfrmNameList>(std::make_unique<MemberTypeListPolicy>(model.WorkMemberTypes), opener,
                                             TextId::MemberTypeListLabel, kHelpContext, parent);
  list->setWindowTitle(UiText(TextId::MemberTypeListCaption));
  return list;
}

}  // namespace quorvat
