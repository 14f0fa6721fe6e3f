// The detailing member types on the shared list form.
#include "detailing/ui/MemberTypeListDialog.h"

#include "detailing/MemberTypeList.h"
#include "detailing/ui/MemberTypeDialog.h"

namespace quorvat {

namespace {
constexpr int kListLabel = 6401;
constexpr int kHelpContext = 96;
}  // namespace

std::unique_ptr<TfrmNameList> CreateMemberTypeList(Model& model, QWidget* parent) {
  auto opener = [&model](int addMode, int selectedIndex, QWidget* list) {
    TfrmCkBTCT dialog(model, addMode, selectedIndex, list);
    dialog.exec();
  };
  auto list = std::make_unique<TfrmNameList>(std::make_unique<MemberTypeListPolicy>(model.WorkMemberTypes), opener,
                                             kListLabel, kHelpContext, parent);
  // The list's caption is a fixed text of its own, in either language.
  list->setWindowTitle(QStringLiteral("Định nghĩa các kiểu cấu kiện"));
  return list;
}

}  // namespace quorvat
