// Lays the text editor's text out on printer pages: margins, the monospace face and the page
// number at the foot ("Trang %d").
#pragma once

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace quorvat {

// How the pages are laid out; measures in centimetres.
struct TextPageLayout {
  double LeftCm = 1.5;
  double TopCm = 1.0;
  double RightCm = 0.3;
  double BottomCm = 1.0;
  // Distance of the footer from the bottom edge of the page.
  double FooterCm = 0.5;
  bool FooterLeft = false;  // right-aligned at first
  double FooterPointSize = 8.0;
  // The footer's text, "%1" standing for the page number.
  QString PageText = QStringLiteral("Trang %1");
  // The body's face size in points; 0: the editor's own.
  double FontPoints = 0.0;

  // The margins of Print: left 1.5, top 1.5, right 1.0, bottom 1.0; the footer left-aligned.
  void UsePrintMargins();
  // The footer of the preview: size 5, left-aligned; the margins stay.
  void UsePreviewFooter();
};

// Lays `text` out on the pages of `printer` (portrait, margins and footer by `layout`) and paints
// every page. Answers the number of pages painted (0 when the printer could not be started).
int PaintTextPages(const QString& text, QPrinter& printer, const TextPageLayout& layout);

// The default printer, or when there is none a PDF file the user names, the dialog showing
// `proposed` (a path: its folder and name) when given; none when the user cancels.
std::unique_ptr<QPrinter> DefaultPrinter(QWidget* parent, const QString& proposed = QString());

}  // namespace quorvat
