// A view window: a child window of the main window holding one model view.
#include "shell/ui/ViewWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>

#include "core/ui/Fonts.h"
#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "shell/QtTexts.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ShellTexts.h"

namespace quorvat {

namespace {

constexpr int FormFontPixels = 11;

}  // namespace

ViewWindow::ViewWindow(int viewNumber, QWidget* parent) : QMdiSubWindow(parent), viewNumber_(viewNumber) {
  setObjectName(QStringLiteral("MDIChild%1").arg(viewNumber));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(ProgramSansFont(FormFontPixels));
  setWindowIcon(ToolbarIcon(QStringLiteral("BtZoom3D")));

  // The pop-up menu's captions carry their ids, so the translation follows the language.
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("Pm"));
  auto addCommand = [this](const char* caption, const char* handler) {
    const QString name = QString::fromLatin1(handler);
    popup_->addAction(QString::fromUtf8(caption), this, [this, name] { emit commandRequested(name); });
  };
  auto addButton = [this](const char* caption, const char* button) {
    const QString name = QString::fromLatin1(button);
    popup_->addAction(QString::fromUtf8(caption), this, [this, name] { emit buttonClickRequested(name); });
  };
  addCommand("#1000:Exit", "ClearMousecontrol");
  popup_->addSeparator();
  addButton("#1001:Zoom all", "BtZoomAll");
  addButton("#1002:Zoom +/-", "BtZoomPre");
  addButton("#1003:Pan", "BtZoomPan");
  addButton("#1004:Rotate", "BtZoomRotate");
  addButton("#1005:Window", "BtZoomWin");

  AdoptSystemMenu();
  PrepareForm(this);
}

void ViewWindow::AdoptSystemMenu() {
  QMenu* menu = systemMenu();
  if (menu == nullptr) return;
  // Qt's items are found by the texts Qt gave them, which pass through the installed translators
  // just as these do.
  const QList<QAction*> items = menu->actions();
  for (const QtTextEntry& entry : QtTextEntries()) {
    if (entry.Context != "QMdiSubWindow" || entry.Tooltip) continue;
    const QString qtText = QMdiSubWindow::tr(entry.Source.data());
    for (QAction* action : items) {
      if (action->isSeparator() || action->text() != qtText) continue;
      if (entry.TextId == 0) menu->removeAction(action);  // an item the window never had
      else systemMenuItems_.push_back({action, entry.TextId});
    }
  }
  menu->addSeparator();
  QAction* next = menu->addAction(QString(), this, [this] {
    if (QMdiArea* area = mdiArea()) area->activateNextSubWindow();
  });
  next->setObjectName(QStringLiteral("NextWindowItem"));
  systemMenuItems_.push_back({next, TextId::SystemMenuNextWindow});
  ShowCaptionAndMenuTexts();
}

void ViewWindow::SetCaption(int textId, const std::string& suffix) {
  captionTextId_ = textId;
  captionSuffix_ = suffix;
  ShowCaptionAndMenuTexts();
}

void ViewWindow::ShowCaptionAndMenuTexts() {
  // A maximized window shows no caption of its own.
  if (captionTextId_ != 0 && !isMaximized()) {
    setWindowTitle(UiText(captionTextId_) + QString::fromStdString(captionSuffix_));
  }
  for (const SystemMenuItem& item : systemMenuItems_) {
    if (item.Action) item.Action->setText(UiText(item.TextId));
  }
}

bool ViewWindow::event(QEvent* event) {
  if (event->type() == LanguageNotifyEvent::EventType()) ShowCaptionAndMenuTexts();
  return QMdiSubWindow::event(event);
}

void ViewWindow::SetView(ModelViewControl* view) {
  view_ = view;
  setWidget(view);
  view->installEventFilter(this);
  SetBackground(background_);
}

void ViewWindow::SetBackground(const QColor& colour) {
  // The colour behind the view, not the frame: the title bar keeps the style's colours.
  background_ = colour;
  if (view_ == nullptr) return;
  QPalette p = view_->palette();
  p.setColor(QPalette::Window, colour);
  view_->setPalette(p);
  view_->setAutoFillBackground(true);
}

bool ViewWindow::HandleKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) {
    emit commandRequested(QStringLiteral("ViewDeleteKey"));
    return true;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (event->key() == Qt::Key_N) {
    emit commandRequested(QStringLiteral("MnChonnutDiemClick"));
    return true;
  }
  if (event->key() == Qt::Key_T) {
    emit commandRequested(QStringLiteral("MnChonPTThanhDiemClick"));
    return true;
  }
  return false;
}

bool ViewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
  return QMdiSubWindow::eventFilter(watched, event);
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event)) return;
  QMdiSubWindow::keyPressEvent(event);
}

void ViewWindow::resizeEvent(QResizeEvent* event) {
  QMdiSubWindow::resizeEvent(event);
  if (isMaximized()) {
    // The caption is emptied, not hidden: a language switch does not bring it back either.
    captionTextId_ = 0;
    setWindowTitle(QString());
  }
}

void ViewWindow::contextMenuEvent(QContextMenuEvent* event) {
  // The title bar keeps its own window menu; the client area shows the window's pop-up menu.
  if (widget() == nullptr || !widget()->geometry().contains(event->pos())) {
    QMdiSubWindow::contextMenuEvent(event);
    return;
  }
  popup_->exec(event->globalPos());
  event->accept();
}

void ViewWindow::closeEvent(QCloseEvent* event) {
  QMdiSubWindow::closeEvent(event);
  if (event->isAccepted()) emit closing(this);
}

}  // namespace quorvat
