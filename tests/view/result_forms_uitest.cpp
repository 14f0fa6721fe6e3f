// The result report form and its printout: the lines under the labels, and a long report printed
// to a PDF file over several pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QAbstractItemModel>
#include <QListView>
#include <QPrinter>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/TestHome.h"
#include "view/ui/ResultReportForm.h"

namespace quorvat {
namespace {

ResultReport Report(int lines) {
  ResultReport report;
  report.kind = ResultReportKind::MemberDesign;
  report.mode = 2;
  report.caption = "Frame Design Detail Report";
  report.labels = {"a", "b"};
  for (int i = 0; i < lines; ++i) report.lines.push_back("    " + std::to_string(i + 1) + "    1.00    2.50");
  return report;
}

TEST(ResultForms, ReportFormListsItsLines) {
  TfrmResultReport form(Report(3));
  EXPECT_EQ(form.objectName(), QStringLiteral("TfrmQueryThanh_TK"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Frame Design Detail Report"));
  const QAbstractItemModel& rows = *form.ListBox->model();
  ASSERT_EQ(rows.rowCount(), 3);
  EXPECT_EQ(rows.index(2, 0).data().toString(), QStringLiteral("    3    1.00    2.50"));
  if (const char* shot = std::getenv("QUORVAT_SHOT_FOLDER")) {
    form.grab().save(QString::fromStdString(std::string(shot) + "/report_form.png"));
  }
  EXPECT_TRUE(form.ListBox->font().fixedPitch() || form.ListBox->font().family().contains(QStringLiteral("Mono")));
}

TEST(ResultForms, LongReportPrintsOnSeveralPages) {
  const std::filesystem::path pdf = qvtest::TestHome() / "report.pdf";
  std::filesystem::remove(pdf);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  const int pages = PrintResultReport(Report(200), printer);
  EXPECT_GE(pages, 3) << "200 lines of 8 points do not fit two pages";
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);

  const std::filesystem::path empty = qvtest::TestHome() / "empty.pdf";
  QPrinter second(QPrinter::HighResolution);
  second.setOutputFormat(QPrinter::PdfFormat);
  second.setOutputFileName(QString::fromStdString(empty.string()));
  EXPECT_EQ(PrintResultReport(Report(0), second), 1) << "the banner and heads alone";
}

}  // namespace
}  // namespace quorvat
