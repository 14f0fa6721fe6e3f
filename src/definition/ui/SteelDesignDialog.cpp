// The steel design setting dialog on one entry of the working copy.
#include "definition/ui/SteelDesignDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTimer>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "definition/DefinitionTexts.h"
#include "definition/ui/DesignRefusalBox.h"
#include "definition/ui/NameFieldEditing.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_SteelDesignDialog.h"

namespace quorvat {

namespace {

// The page texts until the language table gives its own.
constexpr const char* kPageNames[DesignPageCount] = {"Cột", "Dầm", "Dàn"};
// Pixel size of the program's sans font, applied to the whole dialog.
constexpr int kFontPixels = 11;
}  // namespace

// `logic_` works on the working copy's SteelDesigns and reads the model's ConcreteDesigns for the
// name check. The controls are filled later, at the first show.
TfrmTKVN1::TfrmTKVN1(const Model& model, PropertyTableCopy& copy, int addMode, int selectedIndex, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmTKVN1>()),
      logic_(copy.SteelDesigns, model.ConcreteDesigns, addMode, selectedIndex) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  auto* u = ui_.get();
  // Column and beam pages have eight fields each, and the truss page has eleven; any entry left
  // unset stays null. Edit14 is missing from the beam list because it is the name field.
  pages_[ColumnPage] = {u->ComboBox1, {u->Edit1, u->Edit2, u->Edit3, u->Edit4, u->Edit5, u->Edit6, u->Edit7, u->Edit8}};
  pages_[BeamPage] = {u->ComboBox2,
                      {u->Edit9, u->Edit10, u->Edit11, u->Edit12, u->Edit13, u->Edit15, u->Edit16, u->Edit17}};
  pages_[TrussPage] = {u->ComboBox3,
                       {u->Edit18, u->Edit19, u->Edit20, u->Edit21, u->Edit22, u->Edit23, u->Edit24, u->Edit25,
                        u->Edit26, u->Edit27, u->Edit28}};
  for (int page = 0; page < DesignPageCount; ++page) {
    // Each tab text joins the page's text id with its fallback name; the ids are consecutive from
    // SteelDesignFirstPage (page 0 takes that id, page 2 that id plus 2).
    u->PageControl1->addTab(
        QStringLiteral("#%1:%2").arg(TextId::SteelDesignFirstPage + page).arg(QString::fromUtf8(kPageNames[page])));
    QComboBox* grade = pages_[static_cast<std::size_t>(page)].Grade;
    for (int entry = 0; entry < SteelGradeListEntries; ++entry)
      grade->addItem(QString::fromLatin1(SteelGradeListName(entry)));
    // `activated` fires only on a user pick, so Fill's setCurrentIndex does not overwrite the
    // stored values with the grade's defaults.
    connect(grade, &QComboBox::activated, this, [this, page] { GradeChange(page); });
    for (QLineEdit* edit : pages_[static_cast<std::size_t>(page)].Fields)
      if (edit != nullptr) SelectAllOnClick::Install(edit);
  }
  // Connected after the tabs are added, so the currentChanged that adding the first tab emits does
  // not reach ShowPage.
  connect(u->PageControl1, &QTabBar::currentChanged, this, &TfrmTKVN1::ShowPage);
  connect(u->BtnOK, &QPushButton::clicked, this, &TfrmTKVN1::BtnOKClick);
  // Cancel ends with 2, the same result as reject.
  connect(u->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  KeepNameFieldUpperCase(u->Edit14);
  ConnectDialogHelp(this, u->BtnHelp, DesignMenuPage);
  PrepareForm(this);
  // Runs after PrepareForm, so the unit is appended to whatever text the labels hold at that
  // point.
  ShowStrengthUnits();
}

void TfrmTKVN1::ShowStrengthUnits() {
  // The strengths and the modulus are entered in T/m2 whatever the model's units: the label
  // beside each says so.
  for (const PageControls& c : pages_) {
    for (int field = 0; field < SteelFieldCount; ++field) {
      QLineEdit* edit = c.Fields[static_cast<std::size_t>(field)];
      // Only fields for which SteelFieldRange is true get a unit; null fields are skipped.
      if (edit == nullptr || !SteelFieldRange(field)) continue;
      auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
      if (grid == nullptr) continue;
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
      // The label is looked for in the grid cell just left of the field. A field in column 0,
      // outside a grid, or next to something other than a QLabel keeps its label unchanged.
      QLayoutItem* item = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
      if (auto* label = item != nullptr ? qobject_cast<QLabel*>(item->widget()) : nullptr)
        label->setText(label->text().trimmed() + QStringLiteral(" (%1)").arg(QLatin1String(SteelStrengthUnit)));
    }
  }
}

// Defined here, where Ui::TfrmTKVN1 is complete, so that unique_ptr can delete it.
TfrmTKVN1::~TfrmTKVN1() = default;

void TfrmTKVN1::showEvent(QShowEvent* event) {
  // The state is loaded once only, so a later show does not discard values already typed.
  if (!filled_) {
    filled_ = true;
    Fill();
  }
  QDialog::showEvent(event);
}

void TfrmTKVN1::Fill() {
  const SteelDesignState state = logic_.InitialState();
  // The stored name is TCVN3 and is shown as UTF-8.
  ui_->Edit14->setText(QString::fromStdString(Tcvn3ToUtf8(state.Name)));
  for (int page = 0; page < DesignPageCount; ++page) {
    const SteelPageState& values = state.Pages[static_cast<std::size_t>(page)];
    const PageControls& c = pages_[static_cast<std::size_t>(page)];
    c.Grade->setCurrentIndex(values.Grade);
    for (int field = 0; field < SteelFieldCount; ++field)
      if (QLineEdit* edit = c.Fields[static_cast<std::size_t>(field)])
        edit->setText(QString::fromStdString(values.Fields[static_cast<std::size_t>(field)]));
  }
  // setCurrentIndex emits nothing when the index is unchanged (for example page 0 on a fresh tab
  // bar), so ShowPage is called directly to keep the stack in step.
  ui_->PageControl1->setCurrentIndex(state.Page);
  ShowPage(state.Page);
  // The focus is set once the event loop has run, after the dialog has become visible.
  QTimer::singleShot(0, ui_->Edit14, [this] { ui_->Edit14->setFocus(); });
}

void TfrmTKVN1::ShowPage(int page) {
  // Indices outside the pages are ignored, such as -1 from a tab bar with no current tab.
  if (page >= 0 && page < DesignPageCount) ui_->PageStack->setCurrentIndex(page);
}

void TfrmTKVN1::GradeChange(int page) {
  const PageControls& c = pages_[static_cast<std::size_t>(page)];
  const int entry = c.Grade->currentIndex();
  if (entry < 0) return;
  // A fresh state takes the grade's defaults, and only the four strength and modulus fields are
  // copied from it; the page's other fields keep what was typed. These four fields must exist on
  // every page, since they are written without a null check.
  SteelPageState values;
  ApplySteelGrade(values, entry);
  for (int field : {SteelDesignStrength, SteelShearStrength, SteelYieldLimit, SteelElasticModulus})
    c.Fields[static_cast<std::size_t>(field)]->setText(
        QString::fromStdString(values.Fields[static_cast<std::size_t>(field)]));
}

SteelDesignState TfrmTKVN1::State() const {
  SteelDesignState state;
  // The conversion is lossy: characters TCVN3 cannot hold are replaced.
  state.Name = Utf8ToTcvn3Lossy(ui_->Edit14->text().toStdString());
  state.Page = ui_->PageStack->currentIndex();
  for (int page = 0; page < DesignPageCount; ++page) {
    SteelPageState& values = state.Pages[static_cast<std::size_t>(page)];
    const PageControls& c = pages_[static_cast<std::size_t>(page)];
    values.Grade = c.Grade->currentIndex();
    for (int field = 0; field < SteelFieldCount; ++field)
      if (QLineEdit* edit = c.Fields[static_cast<std::size_t>(field)])
        values.Fields[static_cast<std::size_t>(field)] = edit->text().toStdString();
  }
  return state;
}

void TfrmTKVN1::BtnOKClick() {
  std::string name;
  // If ReadNameField refuses, the dialog stays open and the logic is not asked. Its name then
  // replaces the lossy one from State.
  if (!ReadNameField(ui_->Edit14, name)) return;
  SteelDesignState state = State();
  state.Name = name;
  const auto refusal = logic_.Accept(state);
  if (!refusal) {
    done(1);
    return;
  }
  // A field refusal indexes the fields of the page being shown (state.Page); a name refusal goes
  // to Edit14.
  QLineEdit* edit = refusal->Field == DesignRefusal::NameField
                        ? ui_->Edit14
                        : pages_[static_cast<std::size_t>(state.Page)].Fields[static_cast<std::size_t>(refusal->Field)];
  ShowDesignRefusal(*refusal, edit);
}

}  // namespace quorvat
