// The pictures of the main window's toolbar buttons, drawn by the program itself.
#pragma once

#include <QIcon>
#include <QString>

namespace quorvat {

// The picture of a toolbar button by its name ("BtNew", "SBt7", ...); a lettered tile for
// buttons without a picture of their own.
QIcon ToolbarIcon(const QString& buttonName);

// The lock button's two pictures: image 31 (unlocked) and image 32 (locked).
QIcon LockIcon(int image);

}  // namespace quorvat
