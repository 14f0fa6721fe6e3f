// The text editor window (`TFrmEditText`): a free-standing window that shows a text file in an
// editor and saves, prints and previews it.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "core/ui/MessageBox.h"
#include "textedit/EditTextLogic.h"
#include "textedit/ui/TextPrinting.h"

class QPrinter;
class QStackedWidget;

namespace Ui {
class TFrmEditText;
}

namespace quorvat {

class LargeTextView;
class LineNumberEditor;

// From this many lines on a text is shown in the line view, which draws only the lines in sight;
// below it in the editor control, which lays the whole text out as it is set.
inline constexpr std::size_t LargeTextLines = 20000;

class TFrmEditText : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmEditText(QWidget* parent = nullptr);
  ~TFrmEditText() override;

  EditTextLogic& Logic() { return *logic_; }
  LineNumberEditor* Editor = nullptr;
  // The control of large texts; the window shows one of the two.
  LargeTextView* LargeView = nullptr;
  bool ShowsLargeText() const;

  // LoadTextFile: the file into the editor; false (reported) when it could not be read.
  bool LoadTextFile(const std::string& path) { return logic_->LoadTextFile(path); }
  // The Modify command's part: when the window closes, `reload` learns whether the text was
  // saved into the file the window shows now.
  void SetReloadOnClose(std::function<void(bool saved)> reload);

  // Where Print and the preview send their pages: the default printer, or a PDF file chosen in the
  // program's file dialog when there is no printer. Replaceable so that tests print to a file.
  using PrinterChooser = std::function<std::unique_ptr<QPrinter>()>;
  void SetPrinterChooser(PrinterChooser chooser) { printerChooser_ = std::move(chooser); }
  const TextPageLayout& PageLayout() const { return pageLayout_; }
  // Pages printed by the last Print (0 when nothing was printed).
  int PrintedPages() const { return printedPages_; }

 public slots:
  void FileNewItemClick();
  void FileOpenItemClick();
  void FileSaveItemClick();
  void FileSaveAsItemClick();
  void FilePrintItemClick();
  void PrintPreviewButtonClick();
  void EditUndoItemClick();
  void EditCutItemClick();
  void EditCopyItemClick();
  void PasteButtonClick();
  void EditSelectAllItemClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Host;
  // The editor's text as the file holds it: lines separated by "\n".
  QString EditorLines() const;

  std::unique_ptr<Ui::TFrmEditText> ui_;
  QStackedWidget* controls_ = nullptr;  // the editor control or the line view
  std::unique_ptr<Host> host_;
  QtReporter reporter_;
  std::unique_ptr<EditTextLogic> logic_;
  std::function<void(bool)> reloadOnClose_;
  std::string reloadPath_;
  TextPageLayout pageLayout_;
  PrinterChooser printerChooser_;
  int printedPages_ = 0;
};

}  // namespace quorvat
