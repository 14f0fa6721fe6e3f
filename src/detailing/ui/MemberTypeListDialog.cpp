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

std::unique_ptr<TfrmNameList> CreateMemberTypeList(CountedTable<TCKien, MaxMemberTypes>& types, QWidget* parent) {
  // The type dialog runs over the list, on the same copy; the list shows what it stored.
  auto opener = [&types](int addMode, int selectedIndex, QWidget* list) {
    TfrmCkBTCT dialog(types, addMode, selectedIndex, list);
    dialog.exec();
  };
  auto list = std::make_unique<TfrmNameList>(std::make_unique<MemberTypeListPolicy>(types), opener,
                                             TextId::MemberTypeListLabel, kHelpContext, parent);
  list->setWindowTitle(UiText(TextId::MemberTypeListCaption));
  return list;
}

}  // namespace quorvat
