// The 3D simulation window: its matrices, its options and mouse drags, its background, and a
// picture drawn by Mesa when the platform can make an OpenGL context.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>

#include <functional>

#include "common/FormControls.h"
#include "common/ModelBuilder.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "view/ui/TFrmMoPhong3D.h"

namespace quorvat {
namespace {

// The offscreen platform draws with OpenGL only when it can reach an X server (GLX through
// Mesa); without one the pictures are not checked, unless the run asks for them (the run under
// xvfb-run does, so that a broken context fails there).
bool OpenGLAvailable() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  const bool available = context.create() && context.makeCurrent(&surface);
  if (!available && qEnvironmentVariableIsSet("QUORVAT_REQUIRE_OPENGL")) ADD_FAILURE() << "no OpenGL context";
  return available;
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void Drag(QWidget* target, Qt::MouseButton button, QPoint from, QPoint to) {
  SendMouse(target, QEvent::MouseButtonPress, button, from);
  SendMouse(target, QEvent::MouseMove, button, to);
  SendMouse(target, QEvent::MouseButtonRelease, button, to);
}

class SimulationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 0, 0, 4);
    b.Joint(3, 6, 0, 4);
    b.Joint(4, 6, 0, 0);
    b.Member(1, 1, 2);
    b.Member(2, 2, 3);
    b.Member(3, 4, 3);
  }

  // The colour of the picture's pixels, counted: white, pure reds, and anything else.
  struct PixelCount {
    int white = 0;
    int red = 0;
    int other = 0;
  };
  static PixelCount CountPixels(const QImage& image) {
    PixelCount count;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c == Qt::white) ++count.white;
        else if (c.red() > 0 && c.green() == 0 && c.blue() == 0) ++count.red;
        else ++count.other;
      }
    }
    return count;
  }

  Model model;
};

TEST_F(SimulationWindowTest, StartsWithItsFixedCameraAndPanel) {
  TFrmMoPhong3D form(model);
  EXPECT_EQ(form.size(), QSize(749, 522));
  EXPECT_TRUE(qvtest::Control<QCheckBox>(&form, "CheckBox1")->isChecked());
  EXPECT_FALSE(qvtest::Control<QCheckBox>(&form, "CheckBox3")->isChecked());
  EXPECT_EQ(form.Scene().Prisms(), 3);
  form.show();
  SimulationSurface* surface = form.Surface();

  QMatrix4x4 projection;
  projection.perspective(45, float(surface->width()) / float(surface->height()), 0.1f, 500);
  EXPECT_EQ(surface->Projection(), projection);
  QMatrix4x4 modelView;
  modelView.translate(0, 0, -3);
  modelView.rotate(30, 1, 0, 0);
  modelView.rotate(-30, 0, 0, 1);
  EXPECT_EQ(surface->ModelView(), modelView);

  // A right drag 30 pixels down: the camera 10 units further away.
  Drag(surface, Qt::RightButton, {200, 200}, {200, 230});
  EXPECT_FLOAT_EQ(form.Camera().CameraDistance(), -13);
  // "Rotate" is in force from the start: a left drag turns the picture.
  Drag(surface, Qt::LeftButton, {100, 100}, {120, 100});
  EXPECT_FLOAT_EQ(form.Camera().TurnZ(), -20);
}

// The options panel speaks the interface's language, and holds only buttons that do something.
TEST_F(SimulationWindowTest, PanelSpeaksTheLanguageAndHasNoIdleButton) {
  const int saved = CurrentLanguage();
  struct Row {
    int language;
    QString group, rotate, pan, background;
  };
  const Row rows[] = {
      {LanguageVietnamese, QStringLiteral(" Tuỳ chọn hình vẽ "), QStringLiteral("Xoay"), QStringLiteral("Dịch chuyển"),
       QStringLiteral("Màu nền")},
      {LanguageEnglish, QStringLiteral(" Graph Options "), QStringLiteral("Rotate"), QStringLiteral("Pan"),
       QStringLiteral("Background")},
  };
  for (const Row& row : rows) {
    SetCurrentLanguage(row.language);
    TFrmMoPhong3D form(model);
    EXPECT_EQ(form.findChild<QGroupBox*>()->title(), row.group);
    EXPECT_EQ(qvtest::Control<QCheckBox>(&form, "CheckBox1")->text(), row.rotate);
    EXPECT_EQ(qvtest::Control<QCheckBox>(&form, "CheckBox3")->text(), row.pan);
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1) << "only the background button";
    EXPECT_EQ(buttons[0]->text(), row.background);
  }
  SetCurrentLanguage(saved);
}

TEST_F(SimulationWindowTest, RotateAndPanExcludeEachOther) {
  TFrmMoPhong3D form(model);
  form.show();
  qvtest::Click(&form, "CheckBox3");
  EXPECT_FALSE(qvtest::Control<QCheckBox>(&form, "CheckBox1")->isChecked());
  EXPECT_TRUE(form.Camera().Panning());
  EXPECT_FALSE(form.Camera().Rotating());
  Drag(form.Surface(), Qt::LeftButton, {100, 100}, {120, 100});
  EXPECT_FLOAT_EQ(form.Camera().TurnZ(), -30);
  EXPECT_GT(form.Camera().PanX(), 0);

  qvtest::Click(&form, "CheckBox1");
  EXPECT_FALSE(qvtest::Control<QCheckBox>(&form, "CheckBox3")->isChecked());
  EXPECT_TRUE(form.Camera().Rotating());
  // Unticking the ticked box leaves neither: drags then do nothing.
  qvtest::Click(&form, "CheckBox1");
  EXPECT_FALSE(form.Camera().Rotating());
  EXPECT_FALSE(form.Camera().Panning());
}

TEST_F(SimulationWindowTest, BackgroundTakesTheChosenColour) {
  TFrmMoPhong3D form(model);
  QColor offered;
  form.SetColourAsker([&offered](const QColor& start) -> std::optional<QColor> {
    offered = start;
    return QColor(0, 0, 255);
  });
  form.show();
  EXPECT_EQ(form.Surface()->Background(), QColor(Qt::white));
  qvtest::Click(&form, "Button4");
  EXPECT_EQ(offered, QColor(0xFE, 0xFE, 0xFE));  // the swatch's colour at the start
  const QColor background = form.Surface()->Background();
  EXPECT_EQ(background.redF(), 0.0f);
  EXPECT_EQ(background.greenF(), 0.0f);
  EXPECT_EQ(background.blueF(), 1.0f);

  // A cancelled choice changes nothing.
  form.SetColourAsker([](const QColor&) { return std::nullopt; });
  qvtest::Click(&form, "Button4");
  EXPECT_EQ(form.Surface()->Background(), QColor(0, 0, 255));

  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL on this platform";
  // An empty model: the whole picture is the background.
  Model empty;
  TFrmMoPhong3D blank(empty);
  blank.SetColourAsker([](const QColor&) { return QColor(0, 0, 255); });
  blank.show();
  qvtest::Click(&blank, "Button4");
  const QImage picture = blank.Surface()->grabFramebuffer();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(0, 0, 255));
}

TEST_F(SimulationWindowTest, MesaDrawsTheFrameInRedOnWhite) {
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL on this platform";
  TFrmMoPhong3D form(model);
  form.show();
  const QImage picture = form.Surface()->grabFramebuffer();
  ASSERT_FALSE(picture.isNull());
  const PixelCount count = CountPixels(picture);
  // The fitted portal fills a good part of the window, and the rest is white.
  const int all = picture.width() * picture.height();
  EXPECT_GT(count.red, all / 50);
  EXPECT_GT(count.white, all / 2);
  EXPECT_EQ(count.other, 0);
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));

  // Moving the camera far away shrinks the picture.
  Drag(form.Surface(), Qt::RightButton, {100, 100}, {100, 400});
  const PixelCount far = CountPixels(form.Surface()->grabFramebuffer());
  EXPECT_LT(far.red, count.red);
  EXPECT_GT(far.red, 0);
}

// A repaint with nothing changed shows the picture the framebuffer holds; a turn, a zoom, another
// background or another size draws it again, and the picture shown is the new one.
TEST_F(SimulationWindowTest, DrawsOnlyWhenThePictureChanges) {
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL on this platform";
  TFrmMoPhong3D form(model);
  form.SetColourAsker([](const QColor&) { return QColor(0, 0, 255); });
  form.show();
  SimulationSurface* surface = form.Surface();
  QImage shown = surface->grabFramebuffer();
  const QImage first = shown;
  struct Step {
    const char* what;
    std::function<void()> act;
    bool draws;
  };
  const Step steps[] = {
      {"nothing", [] {}, false},
      {"a turn", [&] { Drag(surface, Qt::LeftButton, {100, 100}, {140, 100}); }, true},
      {"a drag with no button", [&] { SendMouse(surface, QEvent::MouseMove, Qt::NoButton, {10, 10}); }, false},
      {"a zoom", [&] { Drag(surface, Qt::RightButton, {100, 100}, {100, 130}); }, true},
      {"another background", [&] { qvtest::Click(&form, "Button4"); }, true},
      {"the same background again", [&] { surface->SetBackground(QColor(0, 0, 255)); }, false},
      {"another size", [&] { form.resize(form.width() + 40, form.height() + 30); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = surface->PicturesDrawn();
    step.act();
    const QImage picture = surface->grabFramebuffer();
    EXPECT_EQ(surface->PicturesDrawn() - before, step.draws ? 1 : 0);
    if (step.draws) {
      EXPECT_NE(picture, shown);
    } else {
      EXPECT_EQ(picture, shown);
    }
    shown = picture;
  }
  // The new picture really is on the new background, and drawn afresh after the resize.
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(shown.size(), surface->size() * surface->devicePixelRatio());
  EXPECT_NE(shown.size(), first.size());
}

}  // namespace
}  // namespace quorvat
