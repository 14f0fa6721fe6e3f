// The builder of the main window's menu bars from their tables.
#include "shell/ui/MainMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "core/ui/FormTranslation.h"

namespace quorvat {

std::vector<QMenu*> BuildMenus(std::span<const MenuItemSpec> spec, QWidget* owner,
                               const std::function<void(QAction*, const QString&)>& onItem,
                               const std::function<void(QMenu*, const QString&)>& onMenu) {
  std::vector<QMenu*> topLevel;
  std::vector<QMenu*> open;  // open[d] is the menu that takes entries of depth d + 1
  for (const MenuItemSpec& entry : spec) {
    Q_ASSERT(entry.depth >= 0 && static_cast<std::size_t>(entry.depth) <= open.size());
    open.resize(static_cast<std::size_t>(entry.depth));
    QMenu* parentMenu = entry.depth > 0 ? open.back() : nullptr;
    const QString name = entry.name != nullptr ? QString::fromLatin1(entry.name) : QString();
    // An own text gets its "#<id>:" here, so that the translation captures it like the others.
    const QString caption = entry.textId != 0 ? QStringLiteral("#%1:").arg(entry.textId) + UiText(entry.textId)
                            : entry.caption != nullptr ? QString::fromUtf8(entry.caption)
                                                       : QString();
    const QString handler = entry.handler != nullptr ? QString::fromLatin1(entry.handler) : QString();

    if (entry.flags & kSeparator) {
      QAction* separator = parentMenu->addSeparator();
      separator->setObjectName(name);
      continue;
    }
    if (entry.flags & kSubmenu) {
      auto* menu = new QMenu(caption, owner);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name + QStringLiteral("Action"));
      if (parentMenu != nullptr) parentMenu->addMenu(menu);
      else topLevel.push_back(menu);
      onMenu(menu, handler);
      open.push_back(menu);
      continue;
    }
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    if (entry.shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    if (entry.flags & kCheckable) action->setCheckable(true);
    if (entry.flags & kHidden) action->setVisible(false);
    if (entry.flags & kDisabled) action->setEnabled(false);
    parentMenu->addAction(action);
    if (!handler.isEmpty()) onItem(action, handler);
  }
  return topLevel;
}

}  // namespace quorvat
