// The text editor window.
#include "textedit/ui/EditTextWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>

#include "core/TextIds.h"
#include "core/ui/FileDialog.h"
#include "core/ui/FormTranslation.h"
#include "textedit/TextEditTexts.h"
#include "textedit/ui/LargeTextView.h"
#include "textedit/ui/LineNumberEditor.h"
#include "ui_EditTextWindow.h"

namespace quorvat {

// The logic's requests, answered by the editor control, the file dialog and the title bar.
class TFrmEditText::Host : public EditTextHost {
 public:
  explicit Host(TFrmEditText& window) : window_(window) {}

  std::u16string EditorText() const override {
    if (window_.ShowsLargeText()) return window_.LargeView->Lines().Text();
    // Gathered block by block, so that a large report is not copied whole on the way.
    const QTextDocument& document = *window_.Editor->document();
    std::u16string text;
    text.reserve(static_cast<std::size_t>(document.characterCount()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      if (block != document.begin()) text.push_back(u'\n');
      const QString line = block.text();
      text.append(reinterpret_cast<const char16_t*>(line.utf16()), static_cast<std::size_t>(line.size()));
    }
    // A line break typed within a line (Shift+Enter) ends a line in the file.
    std::replace(text.begin(), text.end(), static_cast<char16_t>(QChar::LineSeparator), u'\n');
    return text;
  }
  void SetEditorText(std::u16string text) override {
    const bool large = static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n')) + 1 >= LargeTextLines;
    if (large) {
      window_.Editor->clear();
      window_.LargeView->SetText(text);
      window_.controls_->setCurrentWidget(window_.LargeView);
    } else {
      window_.LargeView->SetText({});
      // A plain copy of the characters: the control takes UTF-16 as it is.
      window_.Editor->setPlainText(QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())));
      window_.controls_->setCurrentWidget(window_.Editor);
    }
  }
  bool EditorModified() const override {
    return window_.ShowsLargeText() ? window_.LargeView->Lines().Modified() : window_.Editor->document()->isModified();
  }
  void SetEditorModified(bool modified) override {
    if (window_.ShowsLargeText()) {
      window_.LargeView->Lines().SetModified(modified);
    } else {
      window_.Editor->document()->setModified(modified);
    }
  }
  std::optional<std::string> ChooseTextFile(const TextFileChoice& choice) override {
    FileDialogOptions options;
    options.Title = UiText(choice.TitleId);
    options.OkText = UiText(choice.OkTextId);
    options.CancelText = UiText(TextId::CancelButton);
    options.Filter = UiText(TextId::EditorFileFilter);
    options.FileName = QFile::decodeName(choice.InitialName.c_str());
    const std::optional<QString> path = ChooseFileName(&window_, options);
    if (!path) return std::nullopt;
    return QFile::encodeName(*path).toStdString();
  }
  void SetCaption(const std::string& caption) override { window_.setWindowTitle(QString::fromStdString(caption)); }

 private:
  TFrmEditText& window_;
};

TFrmEditText::TFrmEditText(QWidget* parent) : QMainWindow(parent, Qt::Window), ui_(std::make_unique<Ui::TFrmEditText>()) {
  setAttribute(Qt::WA_DeleteOnClose);
  ui_->setupUi(this);
  controls_ = new QStackedWidget(this);
  Editor = new LineNumberEditor(controls_);
  Editor->setObjectName(QStringLiteral("Editor"));
  LargeView = new LargeTextView(controls_);
  LargeView->setObjectName(QStringLiteral("LargeView"));
  controls_->addWidget(Editor);
  controls_->addWidget(LargeView);
  setCentralWidget(controls_);
  delete ui_->centralwidget;
  ui_->centralwidget = nullptr;

  const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
  ui_->FileOpenItem->setIcon(icon(QStyle::SP_DialogOpenButton));
  ui_->FileSaveItem->setIcon(icon(QStyle::SP_DialogSaveButton));
  ui_->FileSaveAsItem->setIcon(icon(QStyle::SP_DriveFDIcon));
  ui_->PasteButton->setIcon(icon(QStyle::SP_ArrowDown));
  ui_->EditCutItem->setIcon(icon(QStyle::SP_TrashIcon));
  ui_->EditCopyItem->setIcon(icon(QStyle::SP_FileDialogNewFolder));
  ui_->FilePrintItem->setIcon(icon(QStyle::SP_FileIcon));
  ui_->PrintPreviewButton->setIcon(icon(QStyle::SP_FileDialogContentsView));
  ui_->FileExitItem->setIcon(icon(QStyle::SP_DialogCloseButton));
  ui_->NewButton->setIcon(icon(QStyle::SP_FileDialogStart));
  ui_->PasteHintButton->setIcon(icon(QStyle::SP_FileDialogListView));

  connect(ui_->FileNewItem, &QAction::triggered, this, &TFrmEditText::FileNewItemClick);
  connect(ui_->FileOpenItem, &QAction::triggered, this, &TFrmEditText::FileOpenItemClick);
  connect(ui_->FileSaveItem, &QAction::triggered, this, &TFrmEditText::FileSaveItemClick);
  connect(ui_->FileSaveAsItem, &QAction::triggered, this, &TFrmEditText::FileSaveAsItemClick);
  connect(ui_->FilePrintItem, &QAction::triggered, this, &TFrmEditText::FilePrintItemClick);
  connect(ui_->PrintPreviewButton, &QAction::triggered, this, &TFrmEditText::PrintPreviewButtonClick);
  connect(ui_->FileExitItem, &QAction::triggered, this, &QWidget::close);
  connect(ui_->EditUndoItem, &QAction::triggered, this, &TFrmEditText::EditUndoItemClick);
  connect(ui_->EditCutItem, &QAction::triggered, this, &TFrmEditText::EditCutItemClick);
  connect(ui_->EditCopyItem, &QAction::triggered, this, &TFrmEditText::EditCopyItemClick);
  connect(ui_->PasteButton, &QAction::triggered, this, &TFrmEditText::PasteButtonClick);
  connect(ui_->EditSelectAllItem, &QAction::triggered, this, &TFrmEditText::EditSelectAllItemClick);
  // The Paste item, the Window and Help menus and the last two toolbar buttons have no action;
  // Ctrl+V in the editor still pastes by the editor's own binding.

  host_ = std::make_unique<Host>(*this);
  logic_ = std::make_unique<EditTextLogic>(*host_, reporter_);
  printerChooser_ = [this] { return DefaultPrinter(this); };
  PrepareForm(this);
}

TFrmEditText::~TFrmEditText() = default;

bool TFrmEditText::ShowsLargeText() const { return controls_->currentWidget() == LargeView; }

QString TFrmEditText::EditorLines() const {
  if (ShowsLargeText()) {
    const std::u16string text = LargeView->Lines().Text();
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
  }
  // The raw text keeps characters the plain-text view would change (a no-break space); blocks
  // and line separators become line ends.
  QString text = Editor->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void TFrmEditText::SetReloadOnClose(std::function<void(bool)> reload) {
  reloadOnClose_ = std::move(reload);
  reloadPath_ = logic_->FileName();
}

void TFrmEditText::FileNewItemClick() { logic_->New(); }

void TFrmEditText::FileOpenItemClick() { logic_->Open(); }

void TFrmEditText::FileSaveItemClick() { logic_->Save(); }

void TFrmEditText::FileSaveAsItemClick() { logic_->SaveAs(); }

void TFrmEditText::FilePrintItemClick() {
  pageLayout_.UsePrintMargins();
  printedPages_ = 0;
  const std::unique_ptr<QPrinter> printer = printerChooser_();
  if (printer) printedPages_ = PaintTextPages(EditorLines(), *printer, pageLayout_);
}

void TFrmEditText::PrintPreviewButtonClick() {
  pageLayout_.UsePreviewFooter();
  const QString text = EditorLines();
  QPrintPreviewDialog preview(this);
  preview.setWindowTitle(UiText(TextId::PrintPreviewTitle));
  connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
          [this, &text](QPrinter* printer) { PaintTextPages(text, *printer, pageLayout_); });
  if (auto* view = preview.findChild<QPrintPreviewWidget*>()) view->fitInView();
  preview.exec();
}

void TFrmEditText::EditUndoItemClick() { ShowsLargeText() ? LargeView->Undo() : Editor->undo(); }

void TFrmEditText::EditCutItemClick() { ShowsLargeText() ? LargeView->Cut() : Editor->cut(); }

void TFrmEditText::EditCopyItemClick() { ShowsLargeText() ? LargeView->Copy() : Editor->copy(); }

void TFrmEditText::PasteButtonClick() { ShowsLargeText() ? LargeView->Paste() : Editor->paste(); }

void TFrmEditText::EditSelectAllItemClick() { ShowsLargeText() ? LargeView->SelectAll() : Editor->selectAll(); }

void TFrmEditText::closeEvent(QCloseEvent* event) {
  if (!logic_->MayClose()) {
    event->ignore();
    return;
  }
  event->accept();
  Editor->clear();
  LargeView->SetText({});
  if (reloadOnClose_) {
    // Taken out first: the re-read may show messages, and this window is on its way out.
    const auto reload = std::move(reloadOnClose_);
    reloadOnClose_ = nullptr;
    reload(logic_->WasSavedTo(reloadPath_));
  }
}

void TFrmEditText::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace quorvat
