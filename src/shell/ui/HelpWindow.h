// The help window: the help pages in a text browser, with back, forward and the contents.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

class QPushButton;
class QTextBrowser;

namespace quorvat {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a page (a local file) and brings the window to the front. The contents button then
  // leads to the index page beside it, so that it stays in the page's language.
  void ShowPage(const QString& path);
  // The file of the page shown.
  QString CurrentPage() const;

  QTextBrowser* Browser() const { return browser_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ForwardButton() const { return forward_; }
  QPushButton* ContentsButton() const { return contents_; }

 private:
  void ShowContents();

  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* contents_;
};

// Opens the program's one help window on `page` (made on first use, a window of its own above
// `parent`); false, and no window, when the page does not exist.
bool OpenHelpWindow(const std::string& page, QWidget* parent = nullptr);
// The help window while it is open, else nullptr.
HelpWindow* OpenedHelpWindow();

}  // namespace quorvat
