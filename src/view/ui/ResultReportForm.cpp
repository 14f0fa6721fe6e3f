// The result report form and the printing of its report.
#include "view/ui/ResultReportForm.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/TextIds.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "textedit/ui/TextPrinting.h"

namespace quorvat {

namespace {

// The list's face: 12 pixels, so that a line of the widest report fits the form.
constexpr int ListFontPixels = 12;
constexpr double PrintFontPoints = 8.0;
constexpr double CentimetresPerInch = 2.54;

const char* FormName(ResultReportKind kind) {
  switch (kind) {
    case ResultReportKind::MemberForces: return "TfrmQueryThanh_NL";
    case ResultReportKind::MemberDesign: return "TfrmQueryThanh_TK";
    default: return "TfrmQueryCV";
  }
}

// The report's lines as the list's rows, each made a screen text only when the list asks for it.
class ReportLinesModel final : public QAbstractListModel {
 public:
  ReportLinesModel(const std::vector<std::string>& lines, QObject* parent)
      : QAbstractListModel(parent), lines_(lines) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(lines_.size())) return {};
    return QString::fromStdString(lines_[static_cast<std::size_t>(index.row())]);
  }

 private:
  const std::vector<std::string>& lines_;  // the form's report, which outlives the model
};

// The list of the report's lines with the heads standing inside its frame above them, as a table's
// header stands: the heads are a list of the same face and item margins in a strip exactly as wide
// as the lines' viewport, so that each head's characters stand over its column's, and they are
// shifted with the lines when these are scrolled sideways.
class ReportListView final : public QListView {
 public:
  explicit ReportListView(QWidget* parent) : QListView(parent), strip_(new QWidget(this)) {}

  void SetHeads(QListView* heads, int rows) {
    heads_ = heads;
    heads->setParent(strip_);
    heads->show();
    heads->setFrameShape(QFrame::NoFrame);
    heads->setSelectionMode(QAbstractItemView::NoSelection);
    heads->setFocusPolicy(Qt::NoFocus);
    heads->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heads->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette face = heads->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    heads->setPalette(face);
    headsHeight_ = rows > 0 ? heads->sizeHintForRow(0) * rows : 0;
    setViewportMargins(0, headsHeight_, 0, 0);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceHeads(); });
    PlaceHeads();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QListView::resizeEvent(event);
    PlaceHeads();
  }
  // A scroll bar that comes or goes narrows or widens the viewport: the heads follow.
  void updateGeometries() override {
    QListView::updateGeometries();
    PlaceHeads();
  }

 private:
  void PlaceHeads() {
    if (heads_ == nullptr) return;
    const QRect lines = viewport()->geometry();
    strip_->setGeometry(lines.x(), lines.y() - headsHeight_, lines.width(), headsHeight_);
    // The heads start where the scrolled lines start, and reach the strip's right edge.
    const int shift = horizontalScrollBar()->value();
    heads_->setGeometry(-shift, 0, lines.width() + shift, headsHeight_);
  }

  QWidget* strip_;  // clips the heads to the room above the lines
  QListView* heads_ = nullptr;
  int headsHeight_ = 0;
};

}  // namespace

TfrmResultReport::TfrmResultReport(ResultReport report, QWidget* parent, std::string printFile)
    : QDialog(parent), report_(std::move(report)), printFile_(std::move(printFile)) {
  setObjectName(QString::fromLatin1(FormName(report_.kind)));
  heads_ = ReportHeads(report_);
  auto* lines = new ReportListView(this);
  ListBox = lines;
  Heads = new QListView(lines);
  for (QListView* list : {ListBox, Heads}) {
    list->setFont(ProgramMonoFont(ListFontPixels));
    // Every line is of one height: the list measures only the first, and lays out no other.
    list->setUniformItemSizes(true);
  }
  ListBox->setObjectName(QStringLiteral("ListBox"));
  ListBox->setModel(new ReportLinesModel(report_.lines, ListBox));
  Heads->setObjectName(QStringLiteral("Heads"));
  Heads->setModel(new ReportLinesModel(heads_, Heads));
  lines->SetHeads(Heads, static_cast<int>(heads_.size()));
  BtIn = new QPushButton(UiText(TextId::PrintButton), this);
  BtIn->setObjectName(QStringLiteral("BtIn"));
  BtThoat = new QPushButton(UiText(TextId::CloseButton), this);
  BtThoat->setObjectName(QStringLiteral("BtThoat"));
  BtThoat->setDefault(true);
  auto* help = new QPushButton(UiText(TextId::HelpButton), this);
  help->setObjectName(QStringLiteral("BtHelp"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {BtIn, BtThoat, help}) buttons->addWidget(b);
  auto* all = new QVBoxLayout(this);
  all->addWidget(ListBox);
  all->addLayout(buttons);
  resize(760, 420);

  connect(BtThoat, &QPushButton::clicked, this, [this] { done(2); });
  const int context = ReportHelpContext(report_);
  ConnectDialogHelp(this, help, context);
  connect(BtIn, &QPushButton::clicked, this, [this] {
    // Proposed in the model's own folder, never the last folder another model's file went to.
    if (const std::unique_ptr<QPrinter> printer = DefaultPrinter(this, QString::fromStdString(printFile_))) {
      PrintResultReport(report_, *printer);
    }
  });
  PrepareForm(this);
  setWindowTitle(QString::fromStdString(report_.caption));
}

int PrintResultReport(const ResultReport& report, QPrinter& printer) {
  QString text;
  for (const std::string& line : ComposeReportPrint(report)) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += QString::fromStdString(line);
  }
  TextPageLayout layout;
  layout.LeftCm = 1.5 * CentimetresPerInch;
  layout.TopCm = 1.5 * CentimetresPerInch;
  layout.RightCm = 1.0 * CentimetresPerInch;
  layout.BottomCm = 1.0 * CentimetresPerInch;
  layout.FooterLeft = true;
  layout.FontPoints = PrintFontPoints;
  // The page text's number marker in the form QString::arg fills.
  layout.PageText = QString::fromStdString(ReportPageText(report)).replace(QStringLiteral("%d"), QStringLiteral("%1"));
  return PaintTextPages(text, printer, layout);
}

}  // namespace quorvat
