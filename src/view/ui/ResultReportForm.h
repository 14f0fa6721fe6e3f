// The result report forms (member forces, member design, joint details): one thin form showing a
// report's lines in the monospace face under its column labels, with Close, Help and Print.
#pragma once

#include <QDialog>

#include "view/ResultReports.h"

class QListWidget;
class QPrinter;
class QPushButton;

namespace quorvat {

class TfrmResultReport : public QDialog {
  Q_OBJECT
 public:
  TfrmResultReport(ResultReport report, QWidget* parent = nullptr);

  const ResultReport& Report() const { return report_; }
  QListWidget* ListBox = nullptr;
  QPushButton* BtIn = nullptr;
  QPushButton* BtThoat = nullptr;

 private:
  ResultReport report_;
};

// Lays the printout (banner, heads and every list line) out on pages of `printer`: monospace
// 8 point, margins of 1.5, 1.5, 1.0 and 1.0 inches, the page text at the left of the footer.
// Answers the number of pages printed.
int PrintResultReport(const ResultReport& report, QPrinter& printer);

}  // namespace quorvat
