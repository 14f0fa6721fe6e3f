// The main window with model views: turning a view to 3D or a plane, tiling and cascading
// refit the model into each view with the zoom margin, and cascaded windows keep a usable size.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/MainWindow.h"
#include "view/RenderContext.h"
#include "view/ui/TGraph3D.h"

namespace {

using namespace quorvat;

constexpr int Margin = 20;       // the margin every fit of the main window leaves
constexpr double Pixel = 1.0;    // rounding of the fit to whole pixels

class MainWindowFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageVietnamese);
    SetBoxRedirect(&reporter);
    window.SetModelViewFactory([this](const Model&, int slot, QWidget* parent) -> ModelViewControl* {
      return new TGraph3D(window.program().edit(), slot, context, parent);
    });
    // A small space frame: extents differ in X, Y and Z so that every plane shows another shape.
    for (double x : {0.0, 8.0}) {
      for (double y : {0.0, 3.0}) {
        for (double z : {0.0, 5.0}) AddNode(model, x, y, z);
      }
    }
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override { SetBoxRedirect(nullptr); }

  // A joint far off the model that the views were fitted to: shown only if a view is refitted.
  void AddFarJoint() { AddNode(model, 60.0, 40.0, 30.0); }

  // Every joint shown lies inside view `slot` at least the margin from its edges, and the frame takes a
  // good part of the view in one direction (it is fitted rather than sitting small inside it). The
  // fit sizes the frame from an origin a third across and four fifths down, so it need not reach
  // both margins.
  void ExpectFitted(int slot, const char* step) {
    auto* view = static_cast<TGraph3D*>(window.View(slot));
    ASSERT_NE(view, nullptr) << step;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const TGraphNode& node : model.Nodes) {
      // A plane view of several levels shows one of them (the level buttons show the others).
      if (!node.Visible[static_cast<std::size_t>(slot - 1)]) continue;
      const ScreenPixel p = view->WorldToScreen(node.X, node.Y, node.Z);
      left = std::min(left, double(p.x));
      right = std::max(right, double(p.x));
      top = std::min(top, double(p.y));
      bottom = std::max(bottom, double(p.y));
    }
    const double width = view->width();
    const double height = view->height();
    EXPECT_GE(left, Margin - Pixel) << step;
    EXPECT_GE(top, Margin - Pixel) << step;
    EXPECT_LE(right, width - Margin + Pixel) << step;
    EXPECT_LE(bottom, height - Margin + Pixel) << step;
    const bool fillsWidth = (right - left) >= 0.4 * (width - 2 * Margin);
    const bool fillsHeight = (bottom - top) >= 0.4 * (height - 2 * Margin);
    EXPECT_TRUE(fillsWidth || fillsHeight) << step << ": " << right - left << " x " << bottom - top << " in "
                                           << width << " x " << height;
  }

  qvtest::RecordingReporter reporter;
  RenderContext context;
  Model model;
  MainWindow window{model};
};

TEST_F(MainWindowFitTest, TurningTheViewFitsTheModelWithTheMargin) {
  window.Bt1CuasoClick();
  ExpectFitted(1, "opened");
  struct Turn {
    const char* name;
    void (MainWindow::*command)();
  };
  const Turn turns[] = {{"XY", &MainWindow::SetViewXY},
                        {"XZ", &MainWindow::SetViewXZ},
                        {"YZ", &MainWindow::SetViewYZ},
                        {"3D", &MainWindow::BtZoom3DClick},
                        {"XZ after 3D", &MainWindow::SetViewXZ}};
  for (const Turn& turn : turns) {
    AddFarJoint();  // the fit of the direction before no longer holds the model
    (window.*turn.command)();
    ExpectFitted(1, turn.name);
  }
}

TEST_F(MainWindowFitTest, TilingAndCascadingFitEveryView) {
  window.Bt2CuasoClick();
  for (const char* handler : {"TileHorizontallyClick", "TileVerticallyClick", "CascadeClick"}) {
    AddFarJoint();
    window.RunCommand(QString::fromLatin1(handler));
    ExpectFitted(1, handler);
    ExpectFitted(2, handler);
  }
}

TEST_F(MainWindowFitTest, CascadedWindowsKeepAUsableSizeInsideTheArea) {
  window.Bt2CuasoClick();
  window.RunCommand(QStringLiteral("CascadeClick"));
  auto* area = window.findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  const QRect inside = area->viewport()->rect();
  const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(windows.size(), 2);
  for (QMdiSubWindow* sub : windows) {
    EXPECT_TRUE(inside.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y();
    EXPECT_GE(sub->width(), inside.width() / 2);
    EXPECT_GE(sub->height(), inside.height() / 2);  // far more than a title bar
  }
  // Stacked with an offset, so the back window's title stays in reach.
  EXPECT_GT(windows[1]->y(), windows[0]->y());
  EXPECT_GT(windows[1]->x(), windows[0]->x());
  EXPECT_EQ(area->activeSubWindow(), windows[1]);
}

}  // namespace
