// The result report forms (member forces, member design, joint details): one thin form showing a
// report's lines in the monospace face under its heads, with Close, Help and Print. The heads
// stand inside the lines' frame in a list of their face and margins, so that each head stands over
// the characters of its column, and they follow the lines when these are scrolled sideways. The
// list shows the report's own lines through a model: a line becomes a screen text only when it
// comes into sight, so that a report of every member of a large model (hundreds of thousands of
// lines) opens as fast as its file is read.
#pragma once

#include <QDialog>

#include "view/ResultReports.h"

class QListView;
class QPrinter;
class QPushButton;

namespace quorvat {

class TfrmResultReport : public QDialog {
  Q_OBJECT
 public:
  // `printFile`: the PDF file its print proposes when no printer is set up (beside the model).
  TfrmResultReport(ResultReport report, QWidget* parent = nullptr, std::string printFile = {});

  const ResultReport& Report() const { return report_; }
  QListView* Heads = nullptr;    // one row per head line (ReportHeads), inside ListBox's frame
  QListView* ListBox = nullptr;  // its model holds one row per line of Report()
  QPushButton* BtIn = nullptr;
  QPushButton* BtThoat = nullptr;

 private:
  ResultReport report_;
  std::string printFile_;
  std::vector<std::string> heads_;
};

// Lays the printout (banner, heads and every list line) out on pages of `printer`: monospace
// 8 point, margins of 1.5, 1.5, 1.0 and 1.0 inches, the page text at the left of the footer.
// Answers the number of pages printed.
int PrintResultReport(const ResultReport& report, QPrinter& printer);

}  // namespace quorvat
