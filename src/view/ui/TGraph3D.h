// The model view control: the model drawn through the render pipeline on a back buffer the size
// of the control, and its print, BMP and DXF outputs.
#pragma once

#include <QImage>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/HeapReuse.h"
#include "shell/ModelEdit.h"
#include "shell/ui/ModelViewControl.h"
#include "view/RenderView.h"
#include "view/ResultLayers.h"
#include "view/ViewCamera.h"
#include "view/ViewNavigation.h"
#include "view/ViewOutput.h"

class QPainter;
class QPrinter;

namespace quorvat {

struct RenderContext;

class TGraph3D : public ModelViewControl {
  Q_OBJECT

 public:
  // Shows the model of `edit`, to which the view's own state in the model goes (ChangeViewStateCallerRepaints).
  // `context` is the drawing state both views share; it outlives the control.
  TGraph3D(ModelEdit& edit, int slot, RenderContext& context, QWidget* parent = nullptr);

  void ZoomExtents(int margin) override;
  void SetMouseControl(TMouseControl mode) override;
  // Moves the picture so that the screen point (x, y) comes to the centre of the control.
  void CentreOn(int x, int y);
  // The mouse handling of the control, fed by its mouse events.
  ViewNavigation& Navigation() { return navigation_; }
  // 0 print (through the print preview), 1 BMP file, 2 DXF file; the file outputs ask for their file.
  void OutputView(int kind) override;
  void MakePictureMemoryReady() override;

  // The pixel of a model point in the view as it is now.
  ScreenPixel WorldToScreen(double x, double y, double z) const;
  ViewCamera& Camera() { return camera_; }
  // What the result layers report through and keep between the build and the drawing of a picture.
  ResultLayerState& ResultState() { return *results_; }
  // The colours the view draws with: the six of the settings, the fixed ones, the window's.
  ViewColours CurrentColours() const;

  // The names of the triad's axes ("X", "Y", "Z" when created); a new name is kept until the next picture.
  void SetLabelX(const std::string& label) { labels_[0] = label; }
  void SetLabelY(const std::string& label) { labels_[1] = label; }
  void SetLabelZ(const std::string& label) { labels_[2] = label; }
  // Kept for the colour commands; a change draws the view again. Nothing draws by it.
  bool UseColors() const { return useColors_; }
  void SetUseColors(bool value);

  // Composes the screen picture on the back buffer (the size of the control) and returns it.
  const QImage& RenderBackBuffer();
  // The whole printed page on `printer`: frame, title, plane line and the picture fitted to the
  // page. False when the printer could not start a page. Zoom, origin and target are back as
  // they were afterwards, however it ended.
  bool PrintOn(QPrinter& printer);
  // The page itself, drawn by `painter` on its device (the printable area) at `dotsPerInch`;
  // `paper` is the sheet in the device's coordinates. Answers where the parts were put.
  PrintedPageLayout PaintPrintedPage(QPainter& painter, double dotsPerInch, const PrintRect& paper);
  // The picture as a BMP file or a DXF file at `path`, written safely; a failure is reported and
  // leaves an existing file as it was.
  bool SaveBitmap(const std::string& path);
  bool SaveDxf(const std::string& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ProjectionChanged() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void FollowControlSize();
  // Follows what a mouse event changed: the angles, the window caption, the picture;
  // `figureOnly`: a rubber figure moved, nothing else.
  void Apply(const MouseOutcome& outcome, bool figureOnly = false);
  void Render(QImage& surface);

  ModelEdit& edit_;
  RenderContext& context_;
  ViewCamera camera_;
  ViewNavigation navigation_;
  std::shared_ptr<ResultLayerState> results_;
  ViewLayers layers_;
  QImage back_;
  // back_'s memory being made ready; waited for before back_ is drawn or replaced.
  std::optional<PagesMadeReady> backReady_;
  // Whether back_ holds the picture last shown on the screen; since the last paint, whether a
  // rubber figure moved over it and whether anything of the control's own changed the picture.
  bool backShown_ = false;
  bool figureMoved_ = false;
  bool pictureChanged_ = false;
  std::array<std::string, 3> labels_{"X", "Y", "Z"};
  bool useColors_ = false;
};

}  // namespace quorvat
