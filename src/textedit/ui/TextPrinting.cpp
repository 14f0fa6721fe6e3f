// The text editor's pages: the text laid out by a text document on the printer's pages.
#include "textedit/ui/TextPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "core/TextIds.h"
#include "core/ui/FileDialog.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/Fonts.h"
#include "textedit/TextEditTexts.h"

namespace quorvat {

namespace {

// The printed face: 11 pixels of a 96 dpi screen, in points so that it keeps its size on paper.
constexpr double kPrintFontPoints = 11.0 * 72.0 / 96.0;
constexpr double kCentimetresPerInch = 2.54;

// The PDF file's filter when no printer is there (the same in both languages).
const char kPdfFilter[] = "PDF (*.pdf)|*.pdf";

}  // namespace

std::unique_ptr<QPrinter> DefaultPrinter(QWidget* parent, const QString& proposed) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  FileDialogOptions options;
  options.Title = UiText(TextId::EditorPrint);
  options.OkText = UiText(TextId::SaveButton);
  options.CancelText = UiText(TextId::CancelButton);
  options.Filter = QString::fromLatin1(kPdfFilter);
  if (!proposed.isEmpty()) {
    const QFileInfo file(proposed);
    options.Folder = file.absolutePath();
    options.FileName = file.fileName();
  }
  const std::optional<QString> path = ChooseFileNameToWrite(parent, options);
  if (!path) return nullptr;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(*path);
  return printer;
}

void TextPageLayout::UsePrintMargins() {
  LeftCm = 1.5;
  TopCm = 1.5;
  RightCm = 1.0;
  BottomCm = 1.0;
  FooterLeft = true;
}

void TextPageLayout::UsePreviewFooter() {
  FooterPointSize = 5.0;
  FooterLeft = true;
}

int PaintTextPages(const QString& text, QPrinter& printer, const TextPageLayout& layout) {
  printer.setFullPage(true);
  printer.setPageOrientation(QPageLayout::Portrait);
  const double dpi = printer.resolution();
  const auto pixels = [dpi](double cm) { return cm / kCentimetresPerInch * dpi; };
  const QRectF page = printer.pageLayout().fullRectPixels(printer.resolution());
  const QRectF body(pixels(layout.LeftCm), pixels(layout.TopCm),
                    std::max(1.0, page.width() - pixels(layout.LeftCm) - pixels(layout.RightCm)),
                    std::max(1.0, page.height() - pixels(layout.TopCm) - pixels(layout.BottomCm)));

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&printer);
  QFont font = ProgramMonoFont(11);
  font.setPointSizeF(layout.FontPoints > 0.0 ? layout.FontPoints : kPrintFontPoints);
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setPlainText(text);
  // A line longer than the page goes on to the next line instead of being cut off.
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  document.setPageSize(body.size());
  const int pages = std::max(1, document.pageCount());

  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  QFont footerFont = font;
  footerFont.setPointSizeF(layout.FooterPointSize);
  const double footerHeight = QFontMetricsF(footerFont, &printer).height();
  const QRectF footer(body.left(), page.height() - pixels(layout.FooterCm) - footerHeight, body.width(),
                      footerHeight);
  for (int index = 0; index < pages; ++index) {
    if (index > 0) printer.newPage();
    painter.save();
    painter.translate(body.left(), body.top() - index * body.height());
    document.drawContents(&painter, QRectF(0, index * body.height(), body.width(), body.height()));
    painter.restore();
    painter.setFont(footerFont);
    painter.drawText(footer, (layout.FooterLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                     layout.PageText.arg(index + 1));
  }
  painter.end();
  return pages;
}

}  // namespace quorvat
