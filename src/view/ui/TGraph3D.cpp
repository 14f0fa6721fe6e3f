// The model view control: screen picture, print, BMP and DXF outputs.
#include "view/ui/TGraph3D.h"

#include <QWheelEvent>

#include <filesystem>
#include <utility>

#include <QBuffer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/DxfWriter.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/TextFile.h"
#include "core/TextIds.h"
#include "core/ui/FileDialog.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "shell/PlaneViews.h"
#include "shell/ViewState.h"
#include "view/AnnotationLayers.h"
#include "view/ModelLayers.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/ViewDxfFile.h"
#include "view/ViewFit.h"
#include "view/ViewOutput.h"
#include "view/ViewTexts.h"
#include "view/ui/QPainterCanvas.h"

namespace quorvat {

namespace {

// The zoom of a DXF picture: drawing units are the view's pixels at this zoom.
constexpr float DxfZoom = 200.0f;
// The threads that make the back buffer's memory ready, at most.
constexpr int BackReadyThreadsAtMost = 2;

// The plane a view looks along by its angles (1 XY, 2 XZ, 3 YZ), 0 for any other direction.
int ShownPlane(const Model& model, int theta, int phi) {
  const auto turn = [](int degrees) { return ((degrees % 360) + 360) % 360; };
  const std::pair<ViewDirection, int> planes[] = {{ViewDirection::XY, 1}, {ViewDirection::XZ, 2}, {ViewDirection::YZ, 3}};
  for (const auto& [direction, plane] : planes) {
    const PlaneViewSetting setting = PlaneViewFor(model, direction);
    if (turn(setting.Theta) == turn(theta) && turn(setting.Phi) == turn(phi)) return plane;
  }
  return 0;
}

// The file a BMP or DXF output writes: the name gets the filter's ending, and an existing file is
// replaced only on yes (no goes back to the dialog).
// Proposed in the model's own folder, named from its base and what the view shows (`proposed`).
std::optional<std::string> ChooseOutputFile(QWidget* parent, int filterText, const std::string& proposed) {
  FileDialogOptions options;
  options.Title = UiText(TextId::SaveViewCaption);
  options.OkText = UiText(TextId::SaveButton);
  options.Filter = UiText(filterText);
  if (!proposed.empty()) {
    const std::filesystem::path file(proposed);
    options.Folder = QString::fromStdString(file.parent_path().string());
    options.FileName = QString::fromStdString(file.filename().string());
  }
  const std::optional<QString> chosen = ChooseFileNameToWrite(parent, options);
  if (!chosen) return std::nullopt;
  return chosen->toStdString();
}

}  // namespace

TGraph3D::TGraph3D(ModelEdit& edit, int slot, RenderContext& context, QWidget* parent)
    : ModelViewControl(edit.model(), slot, parent),
      edit_(edit),
      context_(context),
      navigation_(edit, camera_, context, slot),
      results_(std::make_shared<ResultLayerState>()),
      layers_(WithResultLayers(WithAnnotationLayers(ModelLayers()), results_)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  camera_.SetTheta(Theta());
  camera_.SetPhi(Phi());
}

void TGraph3D::ProjectionChanged() {
  pictureChanged_ = true;
  camera_.SetTheta(Theta());
  camera_.SetPhi(Phi());
  update();
}

void TGraph3D::SetUseColors(bool value) {
  if (value == useColors_) return;
  useColors_ = value;
  pictureChanged_ = true;
  update();
}

ViewColours TGraph3D::CurrentColours() const {
  const ColourSet& set = Colours();
  ViewColours colours;
  colours.Grid = set[0];
  colours.Joint = set[1];
  colours.Member = set[2];
  colours.Support = set[3];
  colours.JointName = set[4];
  colours.MemberName = set[5];
  colours.Back = model().ViewBackground;
  return colours;
}

ScreenPixel TGraph3D::WorldToScreen(double x, double y, double z) const {
  ViewCamera camera = camera_;
  camera.UpdateScale(width(), height());
  return camera.WorldToScreen(x, y, z);
}

void TGraph3D::ZoomExtents(int margin) {
  quorvat::ZoomExtents(camera_, PointsToFit(model(), model().ActiveView), width(), height(), margin);
}

void TGraph3D::SetMouseControl(TMouseControl mode) {
  ModelViewControl::SetMouseControl(mode);
  navigation_.SetMode(mode);
}

void TGraph3D::CentreOn(int x, int y) {
  pictureChanged_ = true;
  navigation_.SetSize(width(), height());
  navigation_.CentreOn(x, y);
  update();
}

void TGraph3D::Apply(const MouseOutcome& outcome, bool figureOnly) {
  // Any other event may have changed the picture: the next paint draws it whole.
  (figureOnly ? figureMoved_ : pictureChanged_) = true;
  // A rotation turned the camera; the control's angles follow it.
  if (camera_.GetTheta() % 360 != Theta()) SetTheta(camera_.GetTheta());
  if (camera_.GetPhi() % 360 != Phi()) SetPhi(camera_.GetPhi());
  if (outcome.CaptionTextId != 0 && parentWidget() != nullptr) {
    parentWidget()->setWindowTitle(UiText(outcome.CaptionTextId));
  }
  if (outcome.Rerender || model().TrackState != 0) update();
}

void TGraph3D::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // After the event has returned: the right button may open modal dialogs.
    QMetaObject::invokeMethod(this, [this] { Apply(navigation_.RightDown()); }, Qt::QueuedConnection);
    return;
  }
  if (event->button() != Qt::LeftButton) return ModelViewControl::mousePressEvent(event);
  navigation_.SetSize(width(), height());
  Apply(navigation_.LeftDown(event->position().toPoint().x(), event->position().toPoint().y()));
}

void TGraph3D::mouseMoveEvent(QMouseEvent* event) {
  navigation_.SetSize(width(), height());
  // While a rubber figure follows the mouse (a pick line, a zoom or selection window) a move
  // changes the figure only: it goes over the picture already drawn.
  const int track = model().TrackState;
  Apply(navigation_.Move(event->position().toPoint().x(), event->position().toPoint().y()), track >= 1 && track <= 4);
}

void TGraph3D::wheelEvent(QWheelEvent* event) {
  // A notch of an ordinary wheel is 120; finer wheels and touch pads send parts of it.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0.0) return ModelViewControl::wheelEvent(event);
  navigation_.SetSize(width(), height());
  const QPoint at = event->position().toPoint();
  Apply(navigation_.Wheel(at.x(), at.y(), notches));
  event->accept();
}

void TGraph3D::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return ModelViewControl::mouseReleaseEvent(event);
  navigation_.SetSize(width(), height());
  Apply(navigation_.LeftUp(event->position().toPoint().x(), event->position().toPoint().y()));
}

// The first click of the pair has already acted in the present mode.
void TGraph3D::mouseDoubleClickEvent(QMouseEvent* event) {
  if (navigation_.DoubleClick) navigation_.DoubleClick(event->position().toPoint().x(), event->position().toPoint().y());
}

void TGraph3D::enterEvent(QEnterEvent* event) {
  // The main window first decides whether this view becomes the active one.
  ModelViewControl::enterEvent(event);
  navigation_.SetSize(width(), height());
  Apply(navigation_.Enter());
}

void TGraph3D::leaveEvent(QEvent* event) {
  ModelViewControl::leaveEvent(event);
  Apply(navigation_.Leave());
}

void TGraph3D::Render(QImage& surface) {
  QPainter painter(&surface);
  QPainterCanvas canvas(painter, surface.width(), surface.height());
  const ViewColours colours = CurrentColours();
  // The layers keep what they remember between pictures in the model.
  ChangeViewStateCallerRepaints(edit_, [&](Model& model) {
    ViewPicture picture(model, context_, camera_, colours, width(), height(), Slot(), canvas, nullptr);
    picture.axisLabels = labels_;
    RenderView(picture, layers_);
  });
}

void TGraph3D::FollowControlSize() {
  backReady_.reset();
  // The back buffer is the size of the control, so that a large view is drawn whole.
  const QSize size(std::max(1, width()), std::max(1, height()));
  if (back_.size() != size) back_ = QImage(size, QImage::Format_RGB32);
}

void TGraph3D::MakePictureMemoryReady() {
  FollowControlSize();
  // constBits: bits() could copy the image.
  backReady_.emplace(const_cast<uchar*>(back_.constBits()), static_cast<std::size_t>(back_.sizeInBytes()),
                     BackReadyThreadsAtMost);
}

const QImage& TGraph3D::RenderBackBuffer() {
  FollowControlSize();
  Render(back_);
  return back_;
}

void TGraph3D::paintEvent(QPaintEvent* event) {
  // A picture kept is shown from memory no other thread still writes.
  backReady_.reset();
  // A part of the control uncovered (a tooltip or a menu gone), or a rubber figure moved, shows the
  // picture already drawn: every change of the picture asks for the whole control.
  const bool reuse = ((figureMoved_ && !pictureChanged_) || !event->rect().contains(rect())) && backShown_ &&
                     back_.size() == size();
  figureMoved_ = pictureChanged_ = false;
  if (!reuse) RenderBackBuffer();
  backShown_ = true;
  QPainter painter(this);
  painter.drawImage(0, 0, back_);
  // The rubber figure lies over the picture and goes with the next repaint.
  QPainterCanvas overlay(painter, width(), height());
  DrawTrackingFeedback(model(), overlay);
}

bool TGraph3D::PrintOn(QPrinter& printer) {
  printer.setPageOrientation(PrintsLandscape(JointExtent(model(), camera_)) ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the top left of the printable area; the sheet reaches beyond it by
  // the printer's margins.
  const int dpi = printer.resolution();
  const QRect sheet = printer.pageLayout().fullRectPixels(dpi);
  const QPoint origin = printer.fullPage() ? QPoint() : printer.pageLayout().paintRectPixels(dpi).topLeft();
  const QRect paper = sheet.translated(-origin);
  PaintPrintedPage(painter, dpi,
                   {static_cast<double>(paper.left()), static_cast<double>(paper.top()),
                    static_cast<double>(paper.left() + paper.width()), static_cast<double>(paper.top() + paper.height())});
  return painter.end();
}

PrintedPageLayout TGraph3D::PaintPrintedPage(QPainter& painter, double dotsPerInch, const PrintRect& paper) {
  OutputRestorer restore(camera_, context_);
  const ViewExtent extent = JointExtent(model(), camera_);
  context_.PrintInProgress = 1;
  context_.OutputTarget = OutputPrinter;
  context_.PixelsPerPoint = dotsPerInch / 72.0;
  const int pageWidth = painter.device()->width();
  const int pageHeight = painter.device()->height();

  QPainterCanvas page(painter, pageWidth, pageHeight);
  page.Fill(White);
  page.SetFont(ViewFontFamily, static_cast<int>(std::lround(PrintTitlePoints * context_.PixelsPerPoint)), false);
  const std::string title = PrintTitle(model());
  const std::string planeLine = PrintPlaneLine(model(), ShownPlane(model(), Theta(), Phi()));
  PrintedPageMeasures measures;
  measures.Width = pageWidth;
  measures.Height = pageHeight;
  measures.Paper = paper;
  measures.DotsPerInch = dotsPerInch;
  measures.TitleWidth = title.empty() ? 0.0 : page.TextWidth(title);
  measures.PlaneLineWidth = page.TextWidth(planeLine);
  measures.LineHeight = QFontMetricsF(painter.font()).height();
  const PrintedPageLayout layout = LayoutPrintedPage(measures);

  page.ClearBrush();
  page.SetPen(Black, static_cast<int>(layout.FramePen), PenStyle::Solid);
  page.Rectangle(layout.Frame.Left, layout.Frame.Top, layout.Frame.Right, layout.Frame.Bottom);
  page.Text(layout.TitleX, layout.TitleY, title, 0);
  page.Text(layout.PlaneLineX, layout.PlaneLineY, planeLine, 0);

  PlacePrintedPicture(camera_, extent, pageWidth, pageHeight, layout.Picture, width(), height(),
                      model().DisplayScales.Printing);
  FollowControlSize();
  QPainter backPainter(&back_);
  QPainterCanvas back(backPainter, back_.width(), back_.height());
  const ViewColours colours = CurrentColours();
  ChangeViewStateCallerRepaints(edit_, [&](Model& model) {
    ViewPicture picture(model, context_, camera_, colours, width(), height(), model.ActiveView, back, &page);
    picture.axisLabels = labels_;
    RenderView(picture, layers_);
  });
  backShown_ = false;  // the back buffer served the page
  return layout;
}

bool TGraph3D::SaveBitmap(const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  std::string error;
  if (!RenderBackBuffer().save(&buffer, "BMP")) {
    error = "the picture could not be encoded";
  } else if (WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                 &error)) {
    return true;
  }
  ShowMessageBox(QString::fromStdString(CannotSaveMessage(path, error)));
  return false;
}

bool TGraph3D::SaveDxf(const std::string& path) {
  DxfWriter file(path);
  {
    OutputRestorer restore(camera_, context_);
    context_.OutputTarget = OutputDxf;
    context_.Dxf = &file;
    BeginViewDxfFile(file);
    camera_.StoreZoom(DxfZoom, DxfZoom);
    QImage scratch(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    Render(scratch);
    EndViewDxfFile(file);
  }
  std::string error;
  if (file.Commit(&error)) return true;
  ShowMessageBox(QString::fromStdString(CannotSaveMessage(path, error)));
  return false;
}

void TGraph3D::OutputView(int kind) {
  if (kind == 0) {
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer set up the page goes to a PDF file, which the print dialog names.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      // Proposed beside the model, named by what the picture shows.
      const std::string file = PrintFileBesideModel(model(), PrintedPictureName(model()));
      if (!file.empty()) printer.setOutputFileName(QString::fromStdString(file));
    }
    printer.setPageOrientation(PrintsLandscape(JointExtent(model(), camera_)) ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(UiText(TextId::PrintPreviewTitle));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { PrintOn(*target); });
    preview.exec();
    update();
    return;
  }
  const bool bitmap = kind == 1;
  const std::optional<std::string> path =
      ChooseOutputFile(this, bitmap ? TextId::BitmapFileFilter : TextId::DxfFileFilter,
                       OutputFileBesideModel(model(), PrintedPictureName(model()), bitmap ? ".bmp" : ".dxf"));
  if (!path) return;
  if (bitmap) {
    SaveBitmap(*path);
  } else {
    SaveDxf(*path);
  }
  update();
}

}  // namespace quorvat
