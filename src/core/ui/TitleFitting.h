// Dialogs wide enough for their whole title: the window manager cuts a title longer than the
// window, and a cut title ("Chọn thanh t…oại tiết diện") no longer says what the dialog is for.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace quorvat {

// Room the title bar takes beside its text: the window icon, the three buttons and the margins.
inline constexpr int TitleBarAllowance = 130;

// The width a window needs for its title bar to show `title` whole in `font`.
int WidthForTitle(const QString& title, const QFont& font);
// The font window managers commonly draw titles in: the title font of the platform, bold.
QFont TitleBarFont();

// Widens a top-level dialog that is narrower than its title needs (its maximum width too, when
// that is the limit); other widgets and dialogs wide enough are left as they are.
void FitWidthToTitle(QWidget* window);

// Fits every dialog of the application to its title when it is shown and when its title changes
// while it is shown. Installed once; later calls do nothing.
void InstallTitleFitting();

}  // namespace quorvat
