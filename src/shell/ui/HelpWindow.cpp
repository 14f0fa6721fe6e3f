// The help window: the help pages in a text browser, with back, forward and the contents.
#include "shell/ui/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/ui/FormTranslation.h"
#include "shell/HelpTexts.h"

namespace quorvat {

namespace {

QPointer<HelpWindow>& TheHelpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// A button whose text the language tables give (and change with the interface language).
QPushButton* MakeButton(QWidget* parent, const char* name, int textId, QStyle::StandardPixmap icon) {
  auto* button = new QPushButton(QStringLiteral("#%1:%2").arg(textId).arg(UiText(textId)), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("#%1:%2").arg(TextId::HelpWindowTitle).arg(UiText(TextId::HelpWindowTitle)));
  back_ = MakeButton(this, "BtnBack", TextId::HelpBack, QStyle::SP_ArrowBack);
  forward_ = MakeButton(this, "BtnForward", TextId::HelpForward, QStyle::SP_ArrowForward);
  contents_ = MakeButton(this, "BtnContents", TextId::HelpContentsButton, QStyle::SP_DirHomeIcon);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("Browser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(true);  // a web address goes to the system's browser

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {back_, forward_, contents_}) buttons->addWidget(b);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(buttons);
  all->addWidget(browser_);
  resize(760, 640);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  PrepareForm(this);
}

void HelpWindow::ShowPage(const QString& path) {
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  show();
  raise();
  activateWindow();
}

QString HelpWindow::CurrentPage() const { return browser_->source().toLocalFile(); }

void HelpWindow::ShowContents() {
  const QString page = CurrentPage();
  if (page.isEmpty()) return;
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(page).dir().filePath(QStringLiteral("index.html"))));
}

bool OpenHelpWindow(const std::string& page, QWidget* parent) {
  const QString path = QFile::decodeName(QByteArray::fromStdString(page));
  if (!QFileInfo(path).isFile()) return false;
  // Asked from a modal dialog, the window belongs to that dialog: a window of anyone else would be
  // blocked behind it until it closed. Asked again from elsewhere, it moves back.
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* owner = modal != nullptr ? modal : parent;
  QPointer<HelpWindow>& window = TheHelpWindow();
  if (!window) {
    window = new HelpWindow(owner);
  } else if (window->parentWidget() != owner) {
    window->setParent(owner, Qt::Window);
  }
  window->ShowPage(path);
  return true;
}

HelpWindow* OpenedHelpWindow() { return TheHelpWindow().data(); }

}  // namespace quorvat
