// The material library editor (`TFrmThemVL`): the concrete or the steel library in a grid, made
// once at start-up and shown by the Material library command.
#include "definition/ui/MaterialLibraryDialog.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "core/Reporter.h"
#include "core/ui/FormTranslation.h"
#include "definition/DefinitionTexts.h"
#include "definition/ui/MaterialListDialog.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "ui_MaterialLibraryDialog.h"

namespace quorvat {

TFrmThemVL::TFrmThemVL(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmThemVL>()), editor_(edit), reporter_(reporter) {
  ui_->setupUi(this);
  QTableWidget* grid = ui_->GridVatLieu;
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (QPushButton* button : {ui_->BtnThem, ui_->BtnXem, ui_->BtnXoa, ui_->SpeedButton2}) button->setAutoDefault(false);
  connect(ui_->Ck_BeTong, &QRadioButton::clicked, this, [this] { KindChosen(MaterialLibraryKind::Concrete); });
  connect(ui_->Ck_Thep, &QRadioButton::clicked, this, [this] { KindChosen(MaterialLibraryKind::Steel); });
  connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!filling_ && row >= 0) editor_.SelectCell(row);
  });
  connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_) editor_.SetCell(item->row(), item->column(), item->text().toStdString());
  });
  connect(ui_->BtnThem, &QPushButton::clicked, this, &TFrmThemVL::AddClicked);
  connect(ui_->BtnXem, &QPushButton::clicked, this, [this] {
    editor_.Modify();
    FillGrid();
  });
  connect(ui_->BtnXoa, &QPushButton::clicked, this, &TFrmThemVL::EraseClicked);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TFrmThemVL::AcceptClicked);
  connect(ui_->SpeedButton2, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, nullptr, TfrmDnVL::HelpContext);  // F1: the materials' page
  PrepareForm(this);
}

TFrmThemVL::~TFrmThemVL() = default;

int TFrmThemVL::ShowEditor() {
  Reload();
  return exec();
}

void TFrmThemVL::Reload() {
  editor_.Show();
  FillGrid();
}

void TFrmThemVL::FillGrid() {
  filling_ = true;
  QTableWidget* grid = ui_->GridVatLieu;
  const bool editing = editor_.Editing();
  // Browse mode shows whole rows and takes no typing; edit mode lets any cell be typed into.
  grid->setSelectionBehavior(editing ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
  grid->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
  QStringList headers;
  for (const std::string& header : MaterialLibraryHeaders(editor_.Kind())) headers << QString::fromStdString(header);
  grid->setHorizontalHeaderLabels(headers);
  const std::vector<MaterialLibraryRow>& rows = editor_.Rows();
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < MaterialLibraryColumns; ++c) {
      const std::string& text = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      grid->setItem(r, c, new QTableWidgetItem(QString::fromStdString(text)));
    }
  }
  ui_->Ck_BeTong->setChecked(editor_.Kind() == MaterialLibraryKind::Concrete);
  ui_->Ck_Thep->setChecked(editor_.Kind() == MaterialLibraryKind::Steel);
  // The grid shows no picked row while the editor has none, so that what Erase removes is always
  // the row the user sees picked.
  if (editor_.LastSelectedRow() < 0) {
    grid->setCurrentCell(-1, -1);
    grid->clearSelection();
  }
  filling_ = false;
}

void TFrmThemVL::KindChosen(MaterialLibraryKind kind) {
  if (kind == editor_.Kind()) return;
  // A refused store keeps the kind shown and the grid as typed: only the buttons are set back.
  if (!editor_.ChooseKind(kind, reporter_)) {
    ui_->Ck_BeTong->setChecked(editor_.Kind() == MaterialLibraryKind::Concrete);
    ui_->Ck_Thep->setChecked(editor_.Kind() == MaterialLibraryKind::Steel);
    SelectRefusedCell();
    return;
  }
  FillGrid();
}

void TFrmThemVL::SelectRefusedCell() {
  if (const std::optional<MaterialLibraryCell> cell = editor_.RefusedCell()) {
    ui_->GridVatLieu->setCurrentCell(cell->Row, cell->Column);
  }
}

void TFrmThemVL::AddClicked() {
  const int row = editor_.Add();
  FillGrid();
  QTableWidget* grid = ui_->GridVatLieu;
  grid->setCurrentCell(row, 0);
  grid->scrollToItem(grid->item(row, 0));
}

void TFrmThemVL::EraseClicked() {
  if (editor_.Erase()) FillGrid();
}

void TFrmThemVL::AcceptClicked() {
  if (editor_.Accept(reporter_)) {
    done(1);
    return;
  }
  SelectRefusedCell();
}

void InstallMaterialLibraryCommand(ProgramContext& program) {
  // Made once after the window and kept until shutdown (the window, its parent, deletes it), so
  // that the kind shown and the last selected row carry over between showings.
  auto* editor = new TFrmThemVL(program.edit(), program.reporter(), program.window().DialogParent());
  // The libraries are files of the program's own, which neither the lock nor a save concerns.
  program.commands().Register("N690Xovtliuthanh1Click", [&program, editor] {
    RunDialogCommand(program, {0, TextId::MaterialLibraryStatus}, [editor] { editor->ShowEditor(); });
  });
}

}  // namespace quorvat
