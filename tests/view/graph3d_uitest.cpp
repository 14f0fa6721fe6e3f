// The model view control: its back buffer follows its size, and it prints to a PDF file, saves
// BMP and DXF files safely, and gives back its zoom and origin after every output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "ModelDoor.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ui/FileDialog.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/WindowsColour.h"
#include "view/RenderContext.h"
#include "view/ui/TGraph3D.h"

namespace quorvat {
namespace {

class Graph3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageEnglish);
    SetBoxRedirect(&reporter);
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 30, 0, 0);
    b.Joint(3, 30, 0, 10);
    b.Member(1, 1, 2);
    b.Member(2, 2, 3);
    view.resize(600, 400);
    view.SetTheta(90);
    view.SetPhi(0);
    view.ZoomExtents(20);
  }
  void TearDown() override {
    SetBoxRedirect(nullptr);
    SetFileDialogRedirect(nullptr);
  }

  void ExpectViewAsBefore(float zoom, ScreenPixel origin) {
    EXPECT_FLOAT_EQ(view.Camera().ZoomX(), zoom);
    EXPECT_EQ(view.Camera().Origin(), origin);
    EXPECT_EQ(context.OutputTarget, OutputScreen);
    EXPECT_EQ(context.PrintInProgress, 0);
  }

  std::string PathInHome(const char* name) { return (qvtest::TestHome() / name).string(); }

  qvtest::RecordingReporter reporter;
  Model model;
  qvtest::ModelDoor door{model};
  RenderContext context;
  TGraph3D view{door.edit, 1, context};
};

// A picture's layers keep what they learn in the model (a missing force file switches its
// diagram off) through the door, unannounced even while results are locked: an announcement
// would repaint the view from its own paint.
TEST_F(Graph3DTest, APictureChangesTheModelOnlyUnannounced) {
  int heard = 0;
  door.changes.Listen([&heard](ModelChanges) { ++heard; });
  model.ResultsLocked = true;
  model.LoadCaseCount = 1;
  model.CurrentLoadCase = 1;
  model.ModelBaseName = PathInHome("missing");
  model.ShowForceDiagram = true;
  qvtest::RecordingReporter results;
  view.ResultState().reporter = &results;
  view.RenderBackBuffer();
  EXPECT_FALSE(model.ShowForceDiagram) << "switched off by the missing file";
  EXPECT_EQ(results.messages.size(), 1u);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_TRUE(door.reporter.messages.empty()) << "the lock does not refuse a picture";
}

TEST_F(Graph3DTest, BackBufferIsTheSizeOfTheControl) {
  for (const QSize size : {QSize(600, 400), QSize(1500, 900), QSize(300, 1000)}) {
    view.resize(size);
    view.ZoomExtents(20);
    const QImage& picture = view.RenderBackBuffer();
    EXPECT_EQ(picture.size(), size);
    // The far end of the beam lies beyond 1200 pixels in the wide view: it is drawn there too.
    const ScreenPixel end = view.WorldToScreen(30, 0, 5);
    EXPECT_EQ(picture.pixelColor(end.x, end.y), ColorFromWindowsValue(view.CurrentColours().Member)) << size.width();
  }
}

// The memory of the next picture made ready ahead (the opening at the start): the picture is drawn
// the same, whether the control keeps its size or takes another meanwhile.
TEST_F(Graph3DTest, APictureMadeReadyAheadIsDrawnTheSame) {
  const QImage plain = view.RenderBackBuffer().copy();
  for (const QSize size : {QSize(600, 400), QSize(700, 500)}) {
    view.resize(600, 400);
    view.ZoomExtents(20);
    view.MakePictureMemoryReady();
    view.resize(size);
    const QImage& picture = view.RenderBackBuffer();
    EXPECT_EQ(picture.size(), size);
    if (size == plain.size()) {
      EXPECT_EQ(picture, plain);
    }
  }
}

// A part of the control uncovered shows the picture drawn last; the whole control, asked for by
// every change, draws it anew. (The background changes here without asking, to tell them apart.)
TEST_F(Graph3DTest, APartUncoveredShowsThePictureDrawnLast) {
  model.ViewBackground = 0x000000;
  ASSERT_EQ(view.grab().toImage().pixel(2, 2), qRgb(0, 0, 0));
  model.ViewBackground = 0xFFFFFF;
  EXPECT_EQ(view.grab(QRect(0, 0, 10, 10)).toImage().pixel(2, 2), qRgb(0, 0, 0)) << "the corner, not drawn again";
  EXPECT_EQ(view.grab().toImage().pixel(2, 2), qRgb(255, 255, 255)) << "the whole control, drawn again";
  view.resize(500, 400);
  model.ViewBackground = 0x000000;
  EXPECT_EQ(view.grab(QRect(0, 0, 10, 10)).toImage().pixel(2, 2), qRgb(0, 0, 0)) << "a new size is drawn again";

  // A selection window dragged: its moves draw the window over the picture drawn when it began;
  // the release, which selects, draws the picture anew.
  view.SetMouseControl(mcSelectFra);
  const auto mouse = [this](QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
  };
  mouse(QEvent::MouseButtonPress, {300, 100});
  ASSERT_EQ(view.grab().toImage().pixel(2, 2), qRgb(0, 0, 0));
  model.ViewBackground = 0xFFFFFF;
  mouse(QEvent::MouseMove, {350, 150});
  EXPECT_EQ(view.grab().toImage().pixel(2, 2), qRgb(0, 0, 0)) << "the window moved over the same picture";
  mouse(QEvent::MouseButtonRelease, {350, 150});
  EXPECT_EQ(view.grab().toImage().pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(Graph3DTest, ColoursFromTheSettingsWithDefaultsForBadLines) {
  Model other;
  other.WorkFolder = qvtest::TestHome().string();
  qvtest::WriteBytes(qvtest::TestHome() / "Quorvat.ini",
                     "[MAUSAC]\r\nLUOI=1\r\nNUT=abc\r\nTHANH=3\r\nDKB=\r\nTENNUT=5\r\nTENTHANH=6\r\nBGR=0\r\n");
  qvtest::ModelDoor otherDoor(other);
  TGraph3D read(otherDoor.edit, 1, context);
  const ViewColours colours = read.CurrentColours();
  const ViewColours defaults;
  EXPECT_EQ(colours.Grid, 1u);
  EXPECT_EQ(colours.Joint, defaults.Joint) << "not a number";
  EXPECT_EQ(colours.Member, 3u);
  EXPECT_EQ(colours.Support, defaults.Support) << "no value";
  EXPECT_EQ(colours.JointName, 5u);
  EXPECT_EQ(colours.MemberName, 6u);
  EXPECT_EQ(colours.Axes, 0x00FFFFu) << "no key: always its own colour";
}

TEST_F(Graph3DTest, PrintsToAPdfPageAndGivesTheViewBack) {
  const float zoom = view.Camera().ZoomX();
  const ScreenPixel origin = view.Camera().Origin();
  for (const bool empty : {false, true}) {
    Model none;
    if (empty) model = none;  // an empty model prints its frame and title
    QPrinter printer(QPrinter::ScreenResolution);  // a low resolution page, smaller than a fine one
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = PathInHome(empty ? "empty.pdf" : "view.pdf");
    printer.setOutputFileName(QString::fromStdString(path));
    ASSERT_TRUE(view.PrintOn(printer));
    EXPECT_EQ(qvtest::ReadBytes(path).substr(0, 4), "%PDF");
    if (!empty) {
      EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape) << "three times wider than high";
    }
    ExpectViewAsBefore(zoom, origin);
  }
}

// The page as a printer at 150 dpi gets it, drawn on a picture of A4 landscape (1754 x 1240
// pixels) with margins of 5 mm (30 pixels) on the sheet: every mark lies on or inside the frame,
// the header's texts in the frame's top band, the members below the header.
TEST_F(Graph3DTest, PrintedHeaderLiesInsideTheFrameAboveThePicture) {
  const float zoom = view.Camera().ZoomX();
  const ScreenPixel origin = view.Camera().Origin();
  QImage page(1694, 1180, QImage::Format_RGB32);
  page.fill(Qt::red);  // the page fills itself white
  QPainter painter(&page);
  const PrintedPageLayout layout = view.PaintPrintedPage(painter, 150, {-30, -30, 1724, 1210});
  painter.end();
  ExpectViewAsBefore(zoom, origin);

  const PrintRect& frame = layout.Frame;
  const double half = layout.FramePen / 2 + 1;  // the line and its smoothed edge
  const auto onFrame = [&](int x, int y) {
    const bool acrossX = x >= frame.Left - half && x <= frame.Right + half;
    const bool acrossY = y >= frame.Top - half && y <= frame.Bottom + half;
    return (acrossY && (std::abs(x - frame.Left) <= half || std::abs(x - frame.Right) <= half)) ||
           (acrossX && (std::abs(y - frame.Top) <= half || std::abs(y - frame.Bottom) <= half));
  };
  int outside = 0, header = 0, picture = 0, between = 0;
  QRect headerBox;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb pixel = page.pixel(x, y);
      if (qGray(pixel) > 128 || onFrame(x, y)) continue;  // light, or the frame's own line
      if (x < frame.Left || x > frame.Right || y < frame.Top || y > frame.Bottom) {
        ++outside;
      } else if (y < layout.HeaderBottom) {
        ++header;
        headerBox |= QRect(x, y, 1, 1);
      } else if (y >= layout.Picture.Top - 8) {  // a joint's mark reaches a little beyond the joint
        ++picture;
      } else {
        ++between;
      }
    }
  }
  EXPECT_EQ(outside, 0) << "nothing is printed outside the frame";
  EXPECT_EQ(between, 0) << "nothing between the header and the picture";
  EXPECT_GT(header, 100);
  EXPECT_GT(picture, 100);
  EXPECT_GT(headerBox.top(), frame.Top + half) << "the header's texts stand clear of the frame's line";
  EXPECT_GT(headerBox.left(), frame.Left + half);
  EXPECT_LT(headerBox.right(), frame.Right - half);
  // The frame is drawn: its line is dark half way along each side.
  const int midX = static_cast<int>((frame.Left + frame.Right) / 2), midY = static_cast<int>((frame.Top + frame.Bottom) / 2);
  for (const QPoint at : {QPoint(static_cast<int>(frame.Left), midY), QPoint(static_cast<int>(frame.Right), midY),
                          QPoint(midX, static_cast<int>(frame.Top)), QPoint(midX, static_cast<int>(frame.Bottom))})
    EXPECT_LT(qGray(page.pixel(at)), 128) << at.x() << "," << at.y();
  // Page corners are white, not the picture's own colour.
  EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
}

// The print preview is titled in the interface's language.
TEST_F(Graph3DTest, PrintPreviewTitleFollowsTheLanguage) {
  for (const auto& [language, title] : {std::pair{LanguageEnglish, "Print preview"},
                                        std::pair{LanguageVietnamese, "Xem trước khi in"}}) {
    SetCurrentLanguage(language);
    QString shown;
    QTimer::singleShot(0, [&shown] {
      if (QWidget* preview = QApplication::activeModalWidget()) {
        shown = preview->windowTitle();
        preview->close();
      }
    });
    view.OutputView(0);
    EXPECT_EQ(shown, QString::fromUtf8(title));
  }
  SetCurrentLanguage(LanguageEnglish);
}

TEST_F(Graph3DTest, SavesABitmapOfTheControl) {
  const std::string path = PathInHome("view.bmp");
  ASSERT_TRUE(view.SaveBitmap(path));
  EXPECT_EQ(qvtest::ReadBytes(path).substr(0, 2), "BM");
  EXPECT_EQ(QImage(QString::fromStdString(path), "BMP").size(), QSize(600, 400));
}

TEST_F(Graph3DTest, SavesTheDxfPictureAtZoom200) {
  const float zoom = view.Camera().ZoomX();
  const ScreenPixel origin = view.Camera().Origin();
  const std::string path = PathInHome("view.dxf");
  view.SetLabelX("U1");
  ASSERT_TRUE(view.SaveDxf(path));
  const std::string bytes = qvtest::ReadBytes(path);
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "EOF\r\n");
  EXPECT_NE(bytes.find("Giatribieudo\r\n10\r\n"), std::string::npos) << "the triad ends the picture under kind 8";
  EXPECT_NE(bytes.find("  1\r\nU1\r\n"), std::string::npos) << "the triad's own axis name";
  // Two members on their layer, two joint marks on theirs (joints are shown by default).
  std::size_t members = 0, marks = 0;
  for (std::size_t at = bytes.find("LINE\r\n  8\r\nPhantuthanh"); at != std::string::npos;
       at = bytes.find("LINE\r\n  8\r\nPhantuthanh", at + 1))
    ++members;
  for (std::size_t at = bytes.find("SOLID\r\n  8\r\nNut"); at != std::string::npos; at = bytes.find("SOLID\r\n  8\r\nNut", at + 1))
    ++marks;
  EXPECT_EQ(members, 2u);
  EXPECT_EQ(marks, 3u);
  ExpectViewAsBefore(zoom, origin);
}

TEST_F(Graph3DTest, AFailedDxfKeepsWhatWasThereAndSaysSo) {
  // The name is taken by a folder with a file in it: the finished drawing cannot be put in its place.
  const std::filesystem::path taken = qvtest::TestHome() / "taken.dxf";
  std::filesystem::create_directory(taken);
  qvtest::WriteBytes(taken / "inside.txt", "kept");
  const float zoom = view.Camera().ZoomX();
  const ScreenPixel origin = view.Camera().Origin();
  EXPECT_FALSE(view.SaveDxf(taken.string()));
  EXPECT_EQ(qvtest::ReadBytes(taken / "inside.txt"), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(qvtest::TestHome()), {}), 1)
      << "no temporary file is left beside it";
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find(taken.string()), std::string::npos);
  ExpectViewAsBefore(zoom, origin);
}

TEST_F(Graph3DTest, OutputAsksBeforeReplacingAFile) {
  const std::string path = PathInHome("kept.bmp");
  qvtest::WriteBytes(path, "kept");
  // No goes back to the file dialog, which the user then cancels.
  int dialogs = 0;
  SetFileDialogRedirect([&](const FileDialogOptions&) {
    return ++dialogs == 1 ? std::optional<QString>(QString::fromStdString(path)) : std::optional<QString>();
  });
  reporter.answers = {false};
  view.OutputView(1);
  EXPECT_EQ(qvtest::ReadBytes(path), "kept");
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_EQ(dialogs, 2) << "no: the file dialog again";
  SetFileDialogRedirect([&](const FileDialogOptions&) { return std::optional<QString>(QString::fromStdString(path)); });
  reporter.answers = {true};
  view.OutputView(2);
  EXPECT_EQ(qvtest::ReadBytes(path).substr(0, 1), "0") << "replaced by the DXF picture";
}

// A picture written as BMP or DXF is proposed in the model's own folder, named from its base and
// what the view shows, whatever folder a file dialog showed last.
TEST_F(Graph3DTest, OutputProposesTheModelsFolderAndAName) {
  model.ModelBaseName = PathInHome("frames/FRKN");
  std::vector<FileDialogOptions> asked;
  SetFileDialogRedirect([&](const FileDialogOptions& options) {
    asked.push_back(options);
    return std::optional<QString>();
  });
  view.OutputView(1);
  view.OutputView(2);
  ASSERT_EQ(asked.size(), 2u);
  for (const FileDialogOptions& options : asked) EXPECT_EQ(options.Folder.toStdString(), PathInHome("frames"));
  EXPECT_EQ(asked[0].FileName, QStringLiteral("FRKN_view.bmp"));
  EXPECT_EQ(asked[1].FileName, QStringLiteral("FRKN_view.dxf"));
}

}  // namespace
}  // namespace quorvat
