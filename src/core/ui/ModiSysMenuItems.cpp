// The Vietnamese texts of a form's system menu.
#include "core/ui/ModiSysMenuItems.h"

namespace quorvat {

TModiSysMenuItems::TModiSysMenuItems(QObject* owner) : QObject(owner) {
  setObjectName(QStringLiteral("ModiSysMenuItems1"));
}

QString TModiSysMenuItems::DefaultText(SystemMenuCommand command) {
  switch (command) {
    case scClose: return QStringLiteral("Đó&ng\tAlt+F4");
    case scMaximize: return QStringLiteral("&Phóng to");
    case scMinimize: return QStringLiteral("&Thu nhỏ");
    case scMove: return QStringLiteral("&Di chuyển");
    case scNextWindow: return QStringLiteral("Cử&a sổ tiếp");
    case scRestore: return QStringLiteral("&Khôi phục");
    case scSize: return QStringLiteral("T&hay đổi kích thước");
  }
  return QString();
}

QString TModiSysMenuItems::MenuText(SystemMenuCommand command) const {
  const QString* own = nullptr;
  switch (command) {
    case scClose: own = &CloseText; break;
    case scMaximize: own = &MaximizeText; break;
    case scMinimize: own = &MinimizeText; break;
    case scMove: own = &MoveText; break;
    case scRestore: own = &RestoreText; break;
    case scSize: own = &SizeText; break;
    case scNextWindow: break;  // no property of its own
  }
  return (own != nullptr && !own->isEmpty()) ? *own : DefaultText(command);
}

}  // namespace quorvat
