// A view window (`TMDIChild`): a child window of the main window holding one model view.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>

#include <string>
#include <vector>

#include "shell/ui/ModelViewControl.h"

class QAction;
class QMenu;

namespace quorvat {

class ViewWindow : public QMdiSubWindow {
  Q_OBJECT

 public:
  // `viewNumber`: the number of view windows open once this one exists (1 or 2).
  explicit ViewWindow(int viewNumber, QWidget* parent = nullptr);

  int ViewNumber() const { return viewNumber_; }

  // Puts the model view into the window, filling its whole client area.
  void SetView(ModelViewControl* view);
  ModelViewControl* View() const { return view_; }

  // The window's pop-up menu (`Pm`).
  QMenu* PopupMenu() const { return popup_; }

  // Sets the colour behind the view.
  void SetBackground(const QColor& colour);

  // The caption: a text of the language tables and what follows it (a level range); it follows
  // the language when that is switched.
  void SetCaption(int textId, const std::string& suffix = {});

 signals:
  // A key or an item of the pop-up menu asks the main window to run one of its commands
  // (by handler name) or to click one of its toolbar buttons (by button name).
  void commandRequested(const QString& handler);
  void buttonClickRequested(const QString& button);
  // The window is being closed by the user; it is freed with its view afterwards.
  void closing(ViewWindow* window);

 protected:
  // The window sees the keys before its view does.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* event);
  // Takes Qt's system menu over: its items keep their commands and get the program's texts.
  void AdoptSystemMenu();
  void ShowCaptionAndMenuTexts();

  struct SystemMenuItem {
    QPointer<QAction> Action;
    int TextId;
  };

  int viewNumber_;
  QPointer<ModelViewControl> view_;
  QColor background_ = Qt::black;
  QMenu* popup_ = nullptr;
  int captionTextId_ = 0;
  std::string captionSuffix_;
  std::vector<SystemMenuItem> systemMenuItems_;
};

}  // namespace quorvat
