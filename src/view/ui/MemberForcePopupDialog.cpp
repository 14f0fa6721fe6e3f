// The member force popup's window, its paint box and its printing.
#include "view/ui/MemberForcePopupDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Bien.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "textedit/ui/TextPrinting.h"
#include "view/ViewOutput.h"
#include "view/ViewTexts.h"
#include "view/ui/QPainterCanvas.h"

namespace quorvat {

namespace {

// The paint box's size on the form.
constexpr int PaintBoxWidth = 283;
constexpr int PaintBoxHeight = 171;
constexpr int HelpContext = 1;
constexpr int JointNumberPixels = 12;

}  // namespace

// Draws in a fixed order (strokes, joint numbers, extreme mark and text, then the cursor), so the
// cursor lies over everything else; `station` -1, as printing passes, draws no cursor.
void PaintPopupPicture(QPainter& painter, const PopupPicture& picture, int station) {
  const PopupGeometry& g = picture.geometry;
  QPainterCanvas canvas(painter, g.width, g.height);
  for (const PopupStroke& s : picture.strokes) {
    canvas.SetPen(s.colour, s.width, PenStyle::Solid);
    canvas.Line(s.from.x, s.from.y, s.to.x, s.to.y);
  }
  // On screen joint numbers are always 12 pixels; in print they grow with the margin, e.g. a
  // margin of 200 gives max(12, 50) = 50 pixels.
  const int pixels = g.printing ? std::max(JointNumberPixels, g.margin / 4) : JointNumberPixels;
  canvas.SetFont(ProgramSansFont(pixels).family().toStdString(), pixels, false);
  canvas.SetPenColour(g.printing ? 0 : PopupJointNumberColour);
  for (const PopupLabel& label : picture.jointNumbers) {
    // `Text` takes a top-left corner, so a right-aligned label is moved left by its measured width
    // to end at `at.x`, and every label is raised by half its size, e.g. 6 pixels at 12, so it
    // sits centred on `at.y`.
    const double x = label.rightAligned ? label.at.x - canvas.TextWidth(label.text) : label.at.x;
    canvas.Text(x, label.at.y - pixels / 2.0, label.text, 0);
  }
  for (const PopupStroke& s : picture.extremeMark) {
    canvas.SetPen(s.colour, s.width, PenStyle::Solid);
    canvas.Line(s.from.x, s.from.y, s.to.x, s.to.y);
  }
  if (!picture.extremeText.empty()) {
    canvas.SetPenColour(g.printing ? 0 : PopupExtremeColour);
    canvas.Text(picture.extremeTextAt.x, picture.extremeTextAt.y, picture.extremeText, 0);
  }
  // A station outside `stationPoints`, including the starting -1, leaves the picture without a
  // cursor.
  if (station < 0 || station >= static_cast<int>(picture.stationPoints.size())) return;
  // The cursor is painted over the picture on every paint: no XOR, nothing to erase.
  const PopupCursor cursor = CursorOf(picture, station);
  canvas.SetPen(PopupCursorPen, 1, PenStyle::Solid);
  canvas.SetBrush(PopupCursorBrush);
  // The cursor is a line from its centre to its tip, then a circle of radius `PopupCursorRadius`
  // about the centre, filled with the cursor brush.
  canvas.Line(cursor.centre.x, cursor.centre.y, cursor.tip.x, cursor.tip.y);
  const int r = PopupCursorRadius;
  canvas.Ellipse(cursor.centre.x - r, cursor.centre.y - r, cursor.centre.x + r, cursor.centre.y + r);
}

// `data_` is held by reference, so the data passed in must outlive the box; the dialog passes its
// own member, which is filled before the box is made.
MemberForcePaintBox::MemberForcePaintBox(const MemberForceData& data, QWidget* parent)
    : QWidget(parent), data_(data) {
  setObjectName(QStringLiteral("PaintBox"));
  setFixedSize(PaintBoxWidth, PaintBoxHeight);
  // Without mouse tracking, moves with no button held would not reach `mouseMoveEvent`, and the
  // cursor would not follow the mouse.
  setMouseTracking(true);
  picture_ = ComposePopupPicture(data_, ScreenPopupGeometry(width(), height()));
}

// Only repaints; it never calls `stationPicked`, so a station set from the list does not feed back
// into the list.
void MemberForcePaintBox::SetStation(int station) {
  station_ = station;
  update();
}

void MemberForcePaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole box is cleared on every paint, because the cursor is not erased but drawn again over
  // a fresh picture.
  painter.fillRect(rect(), Qt::black);
  PaintPopupPicture(painter, picture_, station_);
}

void MemberForcePaintBox::mouseMoveEvent(QMouseEvent* event) {
  const int station = StationAtMouse(picture_, event->position().toPoint().x(), station_);
  // Only a change of station repaints and tells the list, so small moves within one station cost
  // nothing.
  if (station == station_) return;
  SetStation(station);
  if (stationPicked) stationPicked(station);
}

void MemberForcePaintBox::resizeEvent(QResizeEvent*) {
  // The picture is recomposed for the new size, because its geometry is built from the box's width
  // and height.
  picture_ = ComposePopupPicture(data_, ScreenPopupGeometry(width(), height()));
}

TfrmQueryThanh1::TfrmQueryThanh1(const Model& model, Reporter& reporter, QWidget* parent)
    : QDialog(parent), data_(ReadMemberForceData(model, reporter)) {
  setObjectName(QStringLiteral("TfrmQueryThanh1"));
  PaintBox = new MemberForcePaintBox(data_, this);
  ListBox = new QListWidget(this);
  ListBox->setObjectName(QStringLiteral("ListBox"));
  ListBox->setFont(ProgramMonoFont(12));
  auto* label10 = new QLabel(UiText(TextId::ForcePopupStationLabel), this);
  label10->setObjectName(QStringLiteral("Label10"));
  auto* label9 = new QLabel(UiText(TextId::ForcePopupValuesLabel), this);
  label9->setObjectName(QStringLiteral("Label9"));
  BtInAn = new QPushButton(UiText(TextId::PrintButton), this);
  BtInAn->setObjectName(QStringLiteral("BtInAn"));
  BtThoat = new QPushButton(UiText(TextId::CloseButton), this);
  BtThoat->setObjectName(QStringLiteral("BtThoat"));
  BtThoat->setDefault(true);
  auto* help = new QPushButton(UiText(TextId::HelpButton), this);
  help->setObjectName(QStringLiteral("SpeedButton1"));

  auto* heads = new QHBoxLayout;
  heads->addWidget(label10);
  heads->addWidget(label9);
  auto* list = new QVBoxLayout;
  list->addLayout(heads);
  list->addWidget(ListBox);
  auto* body = new QHBoxLayout;
  body->addWidget(PaintBox);
  body->addLayout(list);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {BtInAn, BtThoat, help}) buttons->addWidget(b);
  auto* all = new QVBoxLayout(this);
  all->addLayout(body);
  all->addLayout(buttons);

  // List row k and station k are treated as the same station by the two handlers below.
  for (const std::string& line : PopupListLines(data_)) ListBox->addItem(QString::fromStdString(line));
  PaintBox->stationPicked = [this](int station) { ListBox->setCurrentRow(station); };
  connect(ListBox, &QListWidget::itemClicked, this, [this] { PaintBox->SetStation(ListBox->currentRow()); });
  connect(BtInAn, &QPushButton::clicked, this, &TfrmQueryThanh1::BtInAnClick);
  connect(BtThoat, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, help, HelpContext);
  PrepareForm(this);
  setWindowTitle(QString::fromStdString(PopupCaption(model)));
  printFile_ = PrintFileBesideModel(model, "frame" + std::to_string(model.QueriedElement));
}

void TfrmQueryThanh1::PrintOn(QPrinter& printer) {
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  // With `setFullPage`, the page rectangle and every layout coordinate are in device pixels
  // measured from the paper's edge.
  const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
  // Converts points to printer pixels, e.g. 600 dpi gives 600 / 72 ≈ 8.33 pixels per point.
  const double pixelsPerPoint = printer.resolution() / 72.0;
  const PopupPageLayout layout = PrintedPopupLayout(page.width(), page.height(), pixelsPerPoint);
  QPainter painter;
  if (!painter.begin(&printer)) return;
  PaintPopupPicture(painter, ComposePopupPicture(data_, layout.geometry), -1);
  painter.setPen(Qt::black);
  QFont caption = ProgramSansFont(12);
  caption.setPointSize(14);
  painter.setFont(caption);
  // The caption is centred across the full page width, in a band one sixteenth of the page height
  // tall that starts at `captionY`.
  painter.drawText(QRect(0, layout.captionY, page.width(), page.height() / 16), Qt::AlignHCenter | Qt::AlignTop,
                   windowTitle());
  QFont heads = caption;
  heads.setPointSize(12);
  painter.setFont(heads);
  const int envelope = data_.kind == MemberForceData::Kind::Envelope;
  painter.drawText(layout.listX, layout.headY,
                   UiText(envelope ? TextId::ForcePopupEnvelopeHead : TextId::ForcePopupLoadCaseHead));
  QFont mono = ProgramMonoFont(12);
  mono.setPointSize(12);
  painter.setFont(mono);
  // Line k of the list is printed at `firstLineY + k * lineStep`, in the list's own order and with
  // the monospace font, so columns line up.
  for (int k = 0; k < ListBox->count(); ++k) {
    painter.drawText(layout.listX, layout.firstLineY + layout.lineStep * k, ListBox->item(k)->text());
  }
  painter.end();
}

void TfrmQueryThanh1::BtInAnClick() {
  const std::unique_ptr<QPrinter> printer = DefaultPrinter(this, QString::fromStdString(printFile_));
  // Printing happens only when `DefaultPrinter` returns a printer; either way the box is then
  // repainted.
  if (printer) PrintOn(*printer);
  PaintBox->update();
}

}  // namespace quorvat
