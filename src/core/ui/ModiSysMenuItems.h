// The Vietnamese texts of a form's system menu. The window manager draws that menu on Linux, so
// applying them changes nothing; the texts are kept for the forms that name them.
#pragma once

#include <QObject>
#include <QString>

namespace quorvat {

class TModiSysMenuItems : public QObject {
  Q_OBJECT

 public:
  // The system-menu commands whose texts the component names.
  enum SystemMenuCommand { scClose, scMaximize, scMinimize, scMove, scNextWindow, scRestore, scSize };
  Q_ENUM(SystemMenuCommand)

  explicit TModiSysMenuItems(QObject* owner = nullptr);

  // Each text empty by default, meaning the default text of its command.
  QString RestoreText;
  QString MoveText;
  QString SizeText;
  QString MinimizeText;
  QString MaximizeText;
  QString CloseText;

  // The default text of a command ("&Phóng to", "Đó&ng\tAlt+F4", ...).
  static QString DefaultText(SystemMenuCommand command);
  // The text a command gets: its property when not empty, else the default.
  QString MenuText(SystemMenuCommand command) const;

  // Applies the texts once the form is loaded. The window manager owns the system menu here, so
  // nothing is changed; it never fails.
  void Loaded() {}
};

}  // namespace quorvat
