// The main window's view windows: one or two, tiled or cascaded, their mouse modes, the plane and
// 3D views of the active one, and a model shown in them once read or made new.
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "shell/PlaneViews.h"
#include "shell/Settings.h"
#include "shell/ShellTexts.h"
#include "shell/StatusTexts.h"
#include "shell/ViewState.h"
#include "shell/OptionsLogic.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/MainWindowParts.h"
#include "shell/ui/ModelViewControl.h"
#include "shell/ui/OptionsDialog.h"
#include "shell/ui/ViewWindow.h"
#include "shell/ui/WindowsColour.h"

namespace quorvat {

using mainwindow::ModeButton;
using mainwindow::ModeButtons;

namespace {

constexpr int ZoomMargin = 20;
// Cascaded windows step by their title bar plus a little, so that each title stays readable.
constexpr int CascadeStepExtra = 4;
// A cascaded window keeps at least this share (percent) of the area, however many windows stack.
constexpr int MinCascadeShare = 50;

}  // namespace

// ---------------------------------------------------------------------------------------------
// View windows.

int MainWindow::ViewWindowCount() const {
  int count = 0;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (auto* window = qobject_cast<ViewWindow*>(sub); window != nullptr && !window->property("closing").toBool()) ++count;
  }
  return count;
}

ModelViewControl* MainWindow::View(int slot) const {
  if (slot < 1 || slot > 2) return nullptr;
  return views_[static_cast<std::size_t>(slot - 1)].data();
}

ModelViewControl* MainWindow::ActiveViewControl() const {
  if (ModelViewControl* view = View(model_.ActiveView)) return view;
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) return view;
  }
  return nullptr;
}

ViewWindow* MainWindow::FrontViewWindow() const {
  if (auto* active = qobject_cast<ViewWindow*>(mdi_->activeSubWindow())) return active;
  const auto stack = mdi_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (auto* window = qobject_cast<ViewWindow*>(*it); window != nullptr && !window->property("closing").toBool()) {
      return window;
    }
  }
  return nullptr;
}

ViewWindow* MainWindow::WindowOfSlot(int slot) const {
  ModelViewControl* view = View(slot);
  if (view == nullptr) return nullptr;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (auto* window = qobject_cast<ViewWindow*>(sub); window != nullptr && window->View() == view) return window;
  }
  return nullptr;
}

ViewWindow* MainWindow::CreateMDIChild(const QString&) {
  auto* window = new ViewWindow(ViewWindowCount() + 1);
  window->SetCaption(TextId::ThreeDCaption);
  connect(window, &ViewWindow::commandRequested, this, [this](const QString& handler) { RunCommand(handler); });
  connect(window, &ViewWindow::buttonClickRequested, this, [this](const QString& button) {
    if (QAction* action = Action(button)) action->trigger();
  });
  connect(window, &ViewWindow::closing, this, [this](ViewWindow* closing) { ViewWindowClosing(closing); });
  mdi_->addSubWindow(window);
  ChangeViewStateCallerRepaints(program_->edit(), [this](Model& model) { ReadViewWindowSettings(model, reporter_); });
  window->SetBackground(ColorFromWindowsValue(model_.ViewBackground));
  return window;
}

void MainWindow::FreeViewWindows() {
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (qobject_cast<ViewWindow*>(sub) != nullptr) {
      mdi_->removeSubWindow(sub);
      delete sub;
    }
  }
  views_ = {};
}

void MainWindow::ViewWindowClosing(ViewWindow* window) {
  window->setProperty("closing", true);
  for (auto& view : views_) {
    if (view == window->View()) view.clear();
  }
}

void MainWindow::OpenViewWindows(int count) {
  if (ViewWindowCount() == count) return;
  FreeViewWindows();
  for (int slot = 1; slot <= count; ++slot) {
    ViewWindow* window = CreateMDIChild(QString::number(slot));
    ModelViewControl* view = CreateView(slot, window);
    connect(view, &ModelViewControl::mouseEntered, this, [this](int n) { Active(n); });
    connect(view, &ModelViewControl::mouseLeft, this, [this](int n) {
      ChangeViewStateCallerRepaints(program_->edit(), [n](Model& model) { model.LastMouseView = n; });
    });
    views_[static_cast<std::size_t>(slot - 1)] = view;
    window->SetView(view);
    window->show();
  }
  SetActiveView(count);
  TileViewWindows(true);
  if (count == 1) {
    if (ModelViewControl* view = ActiveViewControl()) view->ZoomExtents(ZoomMargin);
  } else {
    for (int slot = 1; slot <= count; ++slot) View(slot)->ZoomExtents(ZoomMargin);
  }
  ShowModelPlane();
  if (!model_.ModelPlane.empty()) BtZoomAllClick();
}

void MainWindow::SetModelViewFactory(ModelViewFactory factory) { viewFactory_ = std::move(factory); }

ModelViewControl* MainWindow::CreateView(int slot, QWidget* parent) {
  // Without an installed view (a window under test), an empty one keeps the windows working.
  if (viewFactory_) return viewFactory_(model_, slot, parent);
  return new BlankModelView(model_, slot, parent);
}

void MainWindow::Bt1CuasoClick() { OpenViewWindows(1); }

void MainWindow::Bt2CuasoClick() { OpenViewWindows(2); }

QList<QMdiSubWindow*> MainWindow::ArrangedViewWindows() const {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->property("closing").toBool() && !sub->isHidden()) windows.push_back(sub);
  }
  return windows;
}

void MainWindow::TileViewWindows(bool sideBySide) {
  const QList<QMdiSubWindow*> windows = ArrangedViewWindows();
  if (windows.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    windows[i]->showNormal();
    if (sideBySide) {
      const int left = area.width() * i / n;
      const int right = area.width() * (i + 1) / n;
      windows[i]->setGeometry(left, 0, right - left, area.height());
    } else {
      const int top = area.height() * i / n;
      const int bottom = area.height() * (i + 1) / n;
      windows[i]->setGeometry(0, top, area.width(), bottom - top);
    }
  }
  FitOpenViews();
}

void MainWindow::CascadeViewWindows() {
  // Qt's own cascade sizes the windows by their size hints, which leaves a view window no more
  // than its title bar; here every window keeps the area less one title-bar step per window
  // behind it, so the stack stays inside the area with each title in reach.
  const QList<QMdiSubWindow*> windows = ArrangedViewWindows();
  if (windows.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(windows.size());
  const int step = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
                   CascadeStepExtra;
  const int width = std::max(area.width() - step * (n - 1), area.width() * MinCascadeShare / 100);
  const int height = std::max(area.height() - step * (n - 1), area.height() * MinCascadeShare / 100);
  for (int i = 0; i < n; ++i) {
    windows[i]->showNormal();
    windows[i]->setGeometry(step * i, step * i, width, height);
    windows[i]->raise();
  }
  mdi_->setActiveSubWindow(windows.back());
  FitOpenViews();
}

void MainWindow::FitOpenViews() {
  // A new window size cuts off or shrinks the frame drawn for the old one.
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) {
      view->ZoomExtents(ZoomMargin);
      view->Redraw();
    }
  }
}

void MainWindow::Redraw() {
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) view->Redraw();
  }
}

void MainWindow::SetMouseMode(TMouseControl mode) {
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) view->SetMouseControl(mode);
  }
  ShowMouseModeButtons(mode);
}

void MainWindow::ShowMouseModeButtons(TMouseControl mode) {
  // A click toggles a checkable button by itself; setting every one here keeps the pressed button
  // the one of the mode now on, also when a button is clicked again or a pick ends the mode.
  for (const ModeButton& button : ModeButtons) {
    Action(QString::fromLatin1(button.name))->setChecked(button.mode == mode);
  }
}

void MainWindow::EndTrack() {
  ChangeViewStateCallerRepaints(program_->edit(), [](Model& model) { model.TrackState = 0; });
}

void MainWindow::SetActiveView(int slot) {
  ChangeViewStateCallerRepaints(program_->edit(),
                                [slot](Model& model) { model.ActiveView = model.LastMouseView = slot; });
}

void MainWindow::ClearMousecontrol() {
  EndTrack();
  SetMouseMode(mcNone);
  SetStatusText(QString());
}

void MainWindow::Active(int n) {
  if (ViewWindowCount() != 2 || model_.PickCount != 1 || n == model_.LastMouseView) return;
  if (ViewWindow* window = WindowOfSlot(n)) {
    mdi_->setActiveSubWindow(window);
    window->widget()->setFocus();
  }
  ChangeViewStateCallerRepaints(program_->edit(), [n](Model& model) { model.ActiveView = n; });
}

void MainWindow::MouseModeButton(int statusTextId, TMouseControl mode) {
  SetStatusText(UiText(statusTextId));
  EndTrack();
  SetMouseMode(mode);
}

void MainWindow::ApplyPlaneView(ViewDirection direction) {
  // Several frames (or floors) along the plane's normal would lie on each other: the plane is
  // shown by level at once, and the level buttons step through the others.
  const int slot = model_.ActiveView;
  const int plane = direction == ViewDirection::XY ? 1 : direction == ViewDirection::XZ ? 2
                    : direction == ViewDirection::YZ ? 3 : 0;
  const bool slotKnown = slot >= 1 && slot <= 2 && ActiveViewControl() != nullptr;
  // The level shown is the view's own state: the level buttons and the view are brought up to
  // date below, so the change is not announced.
  const ProgramContext::Services& services = program_->services();
  bool& offered = levelOffered_[static_cast<std::size_t>(std::clamp(slot, 0, 2))];
  ChangeViewStateCallerRepaints(program_->edit(), [&](Model& model) {
    if (slotKnown && plane != 0 && services.offerPlaneByLevel && services.offerPlaneByLevel(model, slot, plane)) {
      offered = true;
    } else if (slotKnown && plane == 0 && offered) {
      for (std::string& range : model.ViewRange) range.clear();
      if (services.showWholeView) services.showWholeView(model, slot);
      offered = false;
    }
  });
  // The level buttons follow the level shown, whichever mode and however it was chosen.
  ShowLevelButtons();
  const PlaneViewSetting setting = PlaneViewFor(model_, direction);
  if (ViewWindow* front = FrontViewWindow()) {
    front->SetCaption(setting.CaptionTextId, setting.LevelText);
  }
  if (ModelViewControl* view = ActiveViewControl()) {
    view->SetTheta(setting.Theta);
    view->SetPhi(setting.Phi);
    // The fit of the old direction leaves the frame cut off or off-centre in the new one.
    view->ZoomExtents(ZoomMargin);
    view->Redraw();
  }
}

void MainWindow::SetViewXY() { ApplyPlaneView(ViewDirection::XY); }
void MainWindow::SetViewXZ() { ApplyPlaneView(ViewDirection::XZ); }
void MainWindow::SetViewYZ() { ApplyPlaneView(ViewDirection::YZ); }

void MainWindow::BtZoom3DClick() {
  ApplyPlaneView(ViewDirection::ThreeD);
  BtZoomAllClick();
}

void MainWindow::BtZoomAllClick() {
  EndTrack();
  if (ModelViewControl* view = ActiveViewControl()) {
    view->ZoomExtents(ZoomMargin);
    view->Redraw();
  }
}

void MainWindow::ResetViewsForModel() {
  // The level shown and the plane of each view belong to the model that was replaced.
  levelOffered_ = {};
  ChangeViewStateCallerRepaints(program_->edit(), [this](Model& model) {
    for (std::string& range : model.ViewRange) range.clear();
    const auto& showWholeView = program_->services().showWholeView;
    for (int slot = 1; slot <= 2; ++slot) {
      if (View(slot) != nullptr && showWholeView) showWholeView(model, slot);
    }
  });
  const PlaneViewSetting threeD = PlaneViewFor(model_, ViewDirection::ThreeD);
  for (int slot = 1; slot <= 2; ++slot) {
    ModelViewControl* view = View(slot);
    if (view == nullptr) continue;
    view->SetTheta(threeD.Theta);
    view->SetPhi(threeD.Phi);
    if (ViewWindow* window = WindowOfSlot(slot)) window->SetCaption(threeD.CaptionTextId);
  }
  ShowLevelButtons();
}

void MainWindow::ShowLevelButtons() {
  EnableByCommandRules({Action(QStringLiteral("BtZoomUp")), Action(QStringLiteral("BtZoomDown"))});
}

void MainWindow::ShowNewModel() {
  ShowEditToolbar(model_.DisplayFlags.ShowToolbar);
  ShowUnitsPanel();
  ResetViewsForModel();
  if (ViewWindowCount() == 0) Bt1CuasoClick();
  else Redraw();
  SetStatusText(QString());
  SetResultsTitle(QString());  // a new model has no results to name
  ApplyEnabling();
}

void MainWindow::BtCauhinhClick() {
  // The dialog starts from the active view's colours and the views' background.
  ViewColourSet shown = model_.ViewColours;
  if (ModelViewControl* view = ActiveViewControl()) {
    const ModelViewControl::ColourSet& colours = view->Colours();
    std::copy(colours.begin(), colours.end(), shown.begin());
  }
  shown[ViewBackgroundColourIndex] = model_.ViewBackground;
  RunDialogCommand(*program_, DialogCommand{ChangeDisplay, TextId::OptionsStatus}, [&]() -> DialogChange {
    if (IsBatchMode()) return {};  // no window in batch mode
    TfrmCauhinh dialog(model_, this);
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) dialog.SetColour(i, shown[static_cast<std::size_t>(i)]);
    if (dialog.exec() != 1) return {};
    const OptionsValues values = dialog.Values();
    shown = values.Colours;
    return [this, values](Model& model) {
      ApplyOptions(values, model, reporter_);
      model.ViewBackground = model.ViewColours[ViewBackgroundColourIndex];
      return true;
    };
  });
  // Every view takes the colours the dialog showed last, whatever its result.
  ModelViewControl::ColourSet colours{};
  std::copy_n(shown.begin(), colours.size(), colours.begin());
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) view->SetColours(colours);
    if (ViewWindow* window = WindowOfSlot(slot)) window->SetBackground(ColorFromWindowsValue(shown[ViewBackgroundColourIndex]));
  }
  Redraw();
}

void MainWindow::ShowModel() {
  ShowEditToolbar(model_.DisplayFlags.ShowToolbar);
  ShowUnitsPanel();
  ResetViewsForModel();
  const int open = ViewWindowCount();
  if (open == 0) {
    Bt1CuasoClick();
  } else {
    for (int slot = 1; slot <= 2; ++slot) {
      if (ModelViewControl* view = View(slot)) {
        view->ZoomExtents(ZoomMargin);
        view->Redraw();
      }
    }
    SetActiveView(open);
  }
  if (DirectionOfModelPlane(model_.ModelPlane) == ViewDirection::ThreeD) {
    BtZoom3DClick();
  } else {
    ShowModelPlane();
    BtZoomAllClick();
  }
  // The reader makes the first case current: the label says so, as after the load-case dialog.
  SetCurrentLoadCaseText(QString::fromStdString(LabelOfCurrentLoadCase(model_)));
  ApplyEnabling();
}

void MainWindow::ShowModelPlane() {
  const ViewDirection direction = DirectionOfModelPlane(model_.ModelPlane);
  if (direction != ViewDirection::ThreeD) ApplyPlaneView(direction);
}


}  // namespace quorvat
