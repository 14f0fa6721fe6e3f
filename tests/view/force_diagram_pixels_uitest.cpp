// A force diagram drawn on the screen must be, pixel for pixel, the painter's own picture of every
// line its projection holds: each ordinate, and the outline through every point, also where many
// points of a loaded member share a pixel (the drawing leaves out lines from a pixel to itself).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/ResultFiles.h"
#include "shell/ui/WindowsColour.h"
#include "view/ForceDiagrams.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"
#include "view/ViewFit.h"
#include "view/ui/QPainterCanvas.h"

namespace quorvat {
namespace {

constexpr int Width = 640;
constexpr int Height = 420;
constexpr int M3 = 6;

// Two floors of beams on columns, 6 and 60 long (a few pixels and a few hundred), loaded down
// uniformly and with a point load, with the moments at seven stations a member.
struct LoadedFrame {
  Model model;
  qvtest::ModelBuilder build{model};
  RenderContext context;
  ViewCamera camera;
  ViewColours colours;

  LoadedFrame() {
    model.ModelBaseName = (qvtest::TestHome() / "frame").string();
    model.WorkFolder = qvtest::TestHome().string();
    model.LoadCaseCount = 1;
    model.CurrentLoadCase = 1;
    model.DisplayScales.ForceDiagram = 1;
    model.ShowForceDiagram = true;
    int joint = 0, member = 0;
    std::vector<TMemberForceRecord> records;
    const auto add = [&](double x1, double y1, double z1, double x2, double y2, double z2, double load) {
      build.Joint(++joint, x1, y1, z1);
      build.Joint(++joint, x2, y2, z2);
      build.Member(++member, joint - 1, joint);
      TMemberLoadBlock& loads = model.Members.back().UserLoads.Edit(1);
      loads.Add({MemberLoadType::UniformGlobal, {0, 0, 1, 0, 0, load, 0, 0}});
      loads.Add({MemberLoadType::PointForceLocal1 + 1, {0.3, load * 2, 0, 0, 0, 0, 0, 0}});  // across, local 2
      TMemberForceRecord r;
      r.MemberNumber = member;
      r.MemberPosition = member;
      r.StationCount = 7;
      const double length = std::hypot(x2 - x1, y2 - y1, z2 - z1);
      for (int s = 0; s < 7; ++s) {
        const double x = length * s / 6;
        r.StationPositions[static_cast<std::size_t>(s)] = x;
        r.Forces[M3 - 1][static_cast<std::size_t>(s)] = load * (x * (length - x) / 2 - length * length / 12);
      }
      records.push_back(r);
    };
    for (int floor = 1; floor <= 2; ++floor) {
      const double z = 3.5 * floor;
      for (int bay = 0; bay < 5; ++bay) add(6.0 * bay, 0, z, 6.0 * (bay + 1), 0, z, -2.0 - bay);
      add(0, 0, z, 0, 60, z, -1.5);
      add(0, 0, z - 3.5, 0, 0, z, 0.2);
      add(30, 0, z - 3.5, 24, 20, z, -0.7);
    }
    EXPECT_TRUE(WriteMemberForceFile(MemberForceFileName(model.ModelBaseName, 1), records));
    ZoomExtents(camera, PointsToFit(model, 1), Width, Height, 20);
  }

  // The picture of `draw` on a black image, with a painter that draws its lines itself when
  // `byPainter` (a clip of the whole picture turns the written lines off).
  template <typename Draw>
  QImage Picture(bool byPainter, const Draw& draw) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (byPainter) painter.setClipRect(0, 0, Width, Height);
    {
      QPainterCanvas canvas(painter, Width, Height);
      ViewPicture picture(model, context, camera, colours, Width, Height, 1, canvas, nullptr);
      picture.ProjectJoints();
      draw(picture, painter);
    }
    painter.end();
    return image;
  }
};

TEST(ForceDiagramPixels, TheDiagramIsThePaintersPictureOfEveryLine) {
  LoadedFrame frame;
  qvtest::RecordingReporter reporter;
  std::optional<ForceDiagramSet> set;
  std::optional<ForceDiagrams> projected;
  const QImage drawn = frame.Picture(false, [&](ViewPicture& picture, QPainter&) {
    set = ReadForceDiagramSet(picture, 1, M3, reporter);
    ASSERT_TRUE(set.has_value());
    projected = ProjectForceDiagrams(picture, *set);
    DrawForceDiagrams(picture, *set);
  });
  ASSERT_TRUE(projected.has_value());
  std::size_t sharedPixels = 0;
  const QImage painted = frame.Picture(true, [&](ViewPicture&, QPainter& painter) {
    painter.setPen(QPen(ColorFromWindowsValue(DiagramColour), 1));
    for (const ForceDiagram& diagram : *projected) {
      const std::vector<DiagramPoint>& curve = diagram.curveA;
      for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i].station) painter.drawLine(QLineF(curve[i].axis.x, curve[i].axis.y, curve[i].tip.x, curve[i].tip.y));
        if (i == 0) continue;
        painter.drawLine(QLineF(curve[i - 1].tip.x, curve[i - 1].tip.y, curve[i].tip.x, curve[i].tip.y));
        if (curve[i - 1].tip == curve[i].tip) ++sharedPixels;
      }
    }
  });
  EXPECT_GT(sharedPixels, 50u) << "points on the pixel before them were drawn";
  EXPECT_EQ(drawn, painted);
}

}  // namespace
}  // namespace quorvat
