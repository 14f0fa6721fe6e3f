// The result report form and the printing of its report.
#include "view/ui/ResultReportForm.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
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

}  // namespace

TfrmResultReport::TfrmResultReport(ResultReport report, QWidget* parent)
    : QDialog(parent), report_(std::move(report)) {
  setObjectName(QString::fromLatin1(FormName(report_.kind)));
  auto* labels = new QHBoxLayout;
  for (const std::string& label : report_.labels) labels->addWidget(new QLabel(QString::fromStdString(label), this));
  ListBox = new QListView(this);
  ListBox->setObjectName(QStringLiteral("ListBox"));
  ListBox->setFont(ProgramMonoFont(ListFontPixels));
  // Every line is of one height: the list measures only the first, and lays out no other.
  ListBox->setUniformItemSizes(true);
  ListBox->setModel(new ReportLinesModel(report_.lines, ListBox));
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
  all->addLayout(labels);
  all->addWidget(ListBox);
  all->addLayout(buttons);
  resize(760, 420);

  connect(BtThoat, &QPushButton::clicked, this, [this] { done(2); });
  const int context = ReportHelpContext(report_);
  ConnectDialogHelp(this, help, context);
  connect(BtIn, &QPushButton::clicked, this, [this] {
    if (const std::unique_ptr<QPrinter> printer = DefaultPrinter(this)) PrintResultReport(report_, *printer);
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
