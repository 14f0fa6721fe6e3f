// One picture of the whole model in a 1200 x 800 view (Theta 60, Phi 330) on a back buffer, drawn
// with the layers given, as the view control draws it: for the result benchmarks of the view.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <string>

#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"
#include "view/ViewFit.h"
#include "view/ui/QPainterCanvas.h"

namespace quorvat::bench {

// Keeps the last picture of a benchmark as `<name>.png` in the folder QUORVAT_BENCH_PICTURES names
// (none: nothing is kept), so that the pictures of two builds can be compared pixel for pixel.
inline void KeepPicture(const std::string& name, const QImage& picture) {
  const QString folder = qEnvironmentVariable("QUORVAT_BENCH_PICTURES");
  if (folder.isEmpty()) return;
  picture.save(folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
}

struct Picture {
  static constexpr int Width = 1200;
  static constexpr int Height = 800;
  RenderContext context;
  ViewCamera camera;
  ViewColours colours;
  QImage back{Width, Height, QImage::Format_RGB32};
  explicit Picture(Model& model) { ZoomExtents(camera, PointsToFit(model, 1), Width, Height, 20); }
  void Draw(Model& model, const ViewLayers& layers) {
    QPainter painter(&back);
    QPainterCanvas canvas(painter, Width, Height);
    ViewPicture picture(model, context, camera, colours, Width, Height, 1, canvas, nullptr);
    RenderView(picture, layers);
  }
};

}  // namespace quorvat::bench
