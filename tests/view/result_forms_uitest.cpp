// The result report form and its printout: the lines under the labels, and a long report printed
// to a PDF file over several pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QAbstractItemModel>
#include <QListView>
#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/TestHome.h"
#include "core/ui/FileDialog.h"
#include "view/ui/ResultReportForm.h"

namespace quorvat {
namespace {

// Builds a member design report whose every row is the row number then two fixed values: Report(3)
// gives "    1    1.00    2.50" through "    3    1.00    2.50", and Report(0) an empty list.
ResultReport Report(int lines) {
  ResultReport report;
  report.kind = ResultReportKind::MemberDesign;
  report.mode = 2;
  report.caption = "Frame Design Detail Report";
  for (int i = 0; i < lines; ++i) report.lines.push_back("    " + std::to_string(i + 1) + "    1.00    2.50");
  return report;
}

TEST(ResultForms, ReportFormListsItsLines) {
  TfrmResultReport form(Report(3));
  EXPECT_EQ(form.objectName(), QStringLiteral("TfrmQueryThanh_TK"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Frame Design Detail Report"));
  // The list's model holds one row per report line in order, so row 2 is the third line, the one
  // built from i = 2.
  const QAbstractItemModel& rows = *form.ListBox->model();
  ASSERT_EQ(rows.rowCount(), 3);
  EXPECT_EQ(rows.index(2, 0).data().toString(), QStringLiteral("    3    1.00    2.50"));
  // A screenshot is saved only when the environment variable names a folder; without it the checks
  // run and nothing is written.
  if (const char* shot = std::getenv("QUORVAT_SHOT_FOLDER")) {
    form.grab().save(QString::fromStdString(std::string(shot) + "/report_form.png"));
  }
  // Either a font flagged fixed pitch or a family named with "Mono" passes, so the columns of the
  // lines keep their alignment.
  EXPECT_TRUE(form.ListBox->font().fixedPitch() || form.ListBox->font().family().contains(QStringLiteral("Mono")));
}

// Print without a printer proposes its PDF file beside the model, named after the report, never in
// the folder another model's file went to last.
TEST(ResultForms, PrintProposesThePdfBesideTheModel) {
  // The file dialog is asked only when there is no default printer, so the test is skipped where
  // one is set up.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up";
  std::optional<FileDialogOptions> asked;
  // The redirect keeps the options it was given and answers with no file name.
  SetFileDialogRedirect([&asked](const FileDialogOptions& options) {
    asked = options;
    return std::optional<QString>();
  });
  // The third argument is the path to propose, which the test expects split into the folder and
  // the file name.
  TfrmResultReport form(Report(3), nullptr, "/work/models/FRKN_design.pdf");
  form.BtIn->click();
  // The redirect is cleared before the assertions, so a failing ASSERT cannot leave it set for
  // later tests.
  SetFileDialogRedirect(nullptr);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->Folder, QStringLiteral("/work/models"));
  EXPECT_EQ(asked->FileName, QStringLiteral("FRKN_design.pdf"));
}

// The heads stand over the lines' characters in the same face, from the same left edge, also when
// a narrow form scrolls the lines sideways.
TEST(ResultForms, HeadsStandOverTheLinesAndScrollWithThem) {
  ResultReport report;
  report.caption = "forces";
  for (int i = 0; i < 40; ++i)
    report.lines.push_back("    1      1     0.00   10.000   -0.500    0.000    0.000    0.000    " + std::to_string(i + 1000) + "0");
  TfrmResultReport form(report);
  form.resize(320, 300);
  form.show();
  QApplication::processEvents();
  const QAbstractItemModel& heads = *form.Heads->model();
  ASSERT_EQ(heads.rowCount(), static_cast<int>(ReportHeads(report).size()));
  EXPECT_EQ(heads.index(1, 0).data().toString().trimmed(), QString::fromStdString(ReportHeads(report)[1]).trimmed());
  EXPECT_EQ(form.Heads->font(), form.ListBox->font());
  EXPECT_TRUE(form.Heads->isVisible());
  // Maps a row's left edge from its list's viewport into the form's coordinates, so rows of the
  // two lists can be compared.
  const auto left = [&form](QListView* list, int row) {
    return list->viewport()->mapTo(&form, list->visualRect(list->model()->index(row, 0)).topLeft()).x();
  };
  EXPECT_EQ(left(form.Heads, 0), left(form.ListBox, 0));
  EXPECT_LT(form.Heads->mapTo(&form, QPoint(0, form.Heads->height())).y(),
            form.ListBox->viewport()->mapTo(&form, QPoint(0, 1)).y())
      << "the heads stand above the lines";
  QScrollBar* sideways = form.ListBox->horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0) << "the narrow form scrolls its lines";
  sideways->setValue(sideways->maximum());
  QApplication::processEvents();
  // Once the lines are scrolled to their end, the heads must have scrolled with them and still
  // line up.
  EXPECT_EQ(left(form.Heads, 1), left(form.ListBox, 0));
}

TEST(ResultForms, LongReportPrintsOnSeveralPages) {
  const std::filesystem::path pdf = qvtest::TestHome() / "report.pdf";
  // Removed first, so the size check below sees only this run's output.
  std::filesystem::remove(pdf);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  // PrintResultReport answers the number of pages it printed.
  const int pages = PrintResultReport(Report(200), printer);
  EXPECT_GE(pages, 3) << "200 lines of 8 points do not fit two pages";
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);

  const std::filesystem::path empty = qvtest::TestHome() / "empty.pdf";
  QPrinter second(QPrinter::HighResolution);
  second.setOutputFormat(QPrinter::PdfFormat);
  second.setOutputFileName(QString::fromStdString(empty.string()));
  // Even with no lines the banner and heads print, on exactly one page.
  EXPECT_EQ(PrintResultReport(Report(0), second), 1) << "the banner and heads alone";
}

}  // namespace
}  // namespace quorvat
