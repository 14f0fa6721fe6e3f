// The member-section editor on one entry of the working copy.
#include "definition/ui/SectionEditorDialog.h"

#include <QLineEdit>
#include <QTimer>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/TextIds.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "definition/DefinitionTexts.h"
#include "definition/ui/SectionCalculatorDialog.h"
#include "definition/ui/SectionSketchView.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/FileCommands.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_SectionEditorDialog.h"

namespace quorvat {

namespace {

constexpr int kFontPixels = 11;

// Pages of the two stacks of the form.
constexpr int kValuePage = 0, kRolledPage = 1;
constexpr int kSketchPage = 0, kRowListPage = 1, kNoPicturePage = 2;

}  // namespace

TfrmDnTD1::TfrmDnTD1(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmDnTD1>()),
      model_(model),
      logic_(copy.Sections, model.ShellSections, addMode, editIndex) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  sketch_ = new SectionSketchView(ui_->Panel1);
  ui_->Panel1Layout->addWidget(sketch_);

  connect(ui_->BtDongy, &QPushButton::clicked, this, &TfrmDnTD1::BtDongyClick);
  connect(ui_->BtHuybo, &QPushButton::clicked, this, &TfrmDnTD1::BtHuyboClick);
  connect(ui_->BtXem, &QPushButton::clicked, this, &TfrmDnTD1::BtXemClick);
  connect(ui_->ComboBox1, &QComboBox::activated, this, &TfrmDnTD1::ComboBox1Change);
  connect(ui_->ComboBox2, &QComboBox::activated, this, &TfrmDnTD1::ComboBox2Change);
  const std::pair<QRadioButton*, RolledSectionTable> tables[] = {
      {ui_->RadioButton1, RolledSectionTable::IBeam},
      {ui_->RadioButton2, RolledSectionTable::Channel},
      {ui_->RadioButton3, RolledSectionTable::EqualAngle},
      {ui_->RadioButton4, RolledSectionTable::UnequalAngle}};
  for (const auto& [button, table] : tables)
    connect(button, &QRadioButton::clicked, this, [this, table = table] { ChooseTable(table); });
  connect(ui_->Edit9, &QLineEdit::textEdited, this, &TfrmDnTD1::NameEdited);
  ConnectDialogHelp(this, ui_->BtnHelp, SectionsMenuPage);

  PrepareForm(this);
  // The lists whose items are texts of the current language.
  ui_->ComboBox2->clear();
  for (int i = 0; i < 2; ++i) ui_->ComboBox2->addItem(UiText(TextId::SectionFirstBars + i));
  ui_->ComboBox5->clear();
  for (int i = 0; i < 2; ++i) ui_->ComboBox5->addItem(UiText(TextId::SectionFirstLegs + i));
  ui_->ComboBox1->clear();
  for (int i = 0; i < ShapePositionCount; ++i) ui_->ComboBox1->addItem(UiText(TextId::SectionFirstShape + i));

  SelectAllOnClick::Install(ui_->Edit9);
  for (int field = 0; field < SectionValueFields; ++field) SelectAllOnClick::Install(ValueEdit(field));
}

TfrmDnTD1::~TfrmDnTD1() = default;

QLineEdit* TfrmDnTD1::ValueEdit(int field) const {
  QLineEdit* edits[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6};
  return edits[field];
}

void TfrmDnTD1::MakeReadOnly() {
  ui_->Edit9->setReadOnly(true);
  for (int field = 0; field < SectionValueFields; ++field) ValueEdit(field)->setReadOnly(true);
  ui_->ComboBox1->setEnabled(false);
  QPalette palette = ui_->ComboBox1->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  ui_->ComboBox1->setPalette(palette);
  ui_->BtDongy->setEnabled(false);
  ui_->BtHuybo->setText(UiText(TextId::CloseButton));
}

void TfrmDnTD1::showEvent(QShowEvent* event) {
  // Filled once: the calculator's window closing brings the editor back without losing what was
  // typed.
  if (!filled_) {
    filled_ = true;
    Fill();
  }
  QDialog::showEvent(event);
}

void TfrmDnTD1::Fill() {
  const SectionEditorState state = logic_.InitialState();
  ui_->Edit9->setText(QString::fromStdString(Tcvn3ToUtf8(state.Name)));
  ui_->ComboBox1->setCurrentIndex(state.ShapePosition);
  ComboBox1Change();
  if (state.ShapePosition != SteelTablePosition) {
    for (int field = 0; field < SectionValueFields; ++field)
      ValueEdit(field)->setText(QString::fromStdString(state.Fields[static_cast<std::size_t>(field)]));
    if (logic_.AddMode()) QTimer::singleShot(0, ui_->Edit9, [this] { ui_->Edit9->setFocus(); });
    return;
  }
  QRadioButton* buttons[] = {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3, ui_->RadioButton4};
  buttons[static_cast<int>(state.Table)]->setChecked(true);
  ChooseTable(state.Table);
  ui_->ListBox1->setCurrentRow(state.Row - 1);
  if (state.Bars == 2) {
    ui_->ComboBox2->setCurrentIndex(1);
    ComboBox2Change();
    ui_->ComboBox3->setCurrentIndex(state.GapMm - 1);
    ui_->ComboBox4->setCurrentIndex(state.Arrangement - 1);
    ui_->ComboBox5->setCurrentIndex(state.Legs - 1);
  }
}

void TfrmDnTD1::ComboBox1Change() {
  const int position = ui_->ComboBox1->currentIndex();
  if (position < 0) return;
  const int used = UsedValueFields(position);
  QLabel* labels[] = {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5, ui_->Label6};
  if (position != SteelTablePosition) {
    for (int field = 0; field < SectionValueFields; ++field) {
      if (field < used) labels[field]->setText(QString::fromStdString(std::string(ValueFieldLabel(position, field))));
      ValueEdit(field)->setEnabled(field < used);
    }
  }
  ui_->ValueStack->setCurrentIndex(position == SteelTablePosition ? kRolledPage : kValuePage);
  if (position == SteelTablePosition) {
    ui_->PictureStack->setCurrentIndex(kRowListPage);
    ui_->RadioButton1->setChecked(true);
    ChooseTable(RolledSectionTable::IBeam);
  } else if (position == GeneralPosition) {
    ui_->PictureStack->setCurrentIndex(kNoPicturePage);
  } else {
    ui_->PictureStack->setCurrentIndex(kSketchPage);
    sketch_->SetShape(position);
  }
}

void TfrmDnTD1::ChooseTable(RolledSectionTable table) {
  table_ = table;
  ui_->ListBox1->clear();
  for (const std::string& item : RolledTableListItems(table)) ui_->ListBox1->addItem(QString::fromStdString(item));
  ui_->ListBox1->setCurrentRow(0);
  ui_->ComboBox2->setCurrentIndex(0);
  ApplyPanel(RolledPanelFor(table, 1));
}

void TfrmDnTD1::ComboBox2Change() {
  const int bars = ui_->ComboBox2->currentIndex() + 1;
  if (bars == 2) {
    ui_->ComboBox3->setCurrentIndex(0);
    ui_->ComboBox4->setCurrentIndex(0);
    ui_->ComboBox5->setCurrentIndex(0);
  }
  ApplyPanel(RolledPanelFor(table_, bars));
}

void TfrmDnTD1::ApplyPanel(const RolledPanelState& panel) {
  ui_->ComboBox2->setEnabled(panel.BarsEnabled);
  ui_->ComboBox3->setEnabled(panel.GapEnabled);
  ui_->ComboBox4->setVisible(panel.ArrangementShown);
  ui_->ComboBox4->setEnabled(panel.ArrangementEnabled);
  ui_->ComboBox5->setVisible(!panel.ArrangementShown);
  ui_->ComboBox5->setEnabled(panel.LegsEnabled);
}

SectionEditorState TfrmDnTD1::State() const {
  SectionEditorState state;
  state.Name = Utf8ToTcvn3Lossy(ui_->Edit9->text().toStdString());
  state.ShapePosition = ui_->ComboBox1->currentIndex();
  for (int field = 0; field < SectionValueFields; ++field)
    state.Fields[static_cast<std::size_t>(field)] = ValueEdit(field)->text().toStdString();
  state.Table = table_;
  state.Row = std::max(ui_->ListBox1->currentRow(), 0) + 1;
  state.Bars = ui_->ComboBox2->currentIndex() + 1;
  state.GapMm = ui_->ComboBox3->currentIndex() + 1;
  state.Arrangement = ui_->ComboBox4->currentIndex() + 1;
  state.Legs = ui_->ComboBox5->currentIndex() + 1;
  return state;
}

void TfrmDnTD1::NameEdited(const QString& text) {
  // Typed letters become upper case and a typed blank is swallowed; the cursor stays after the
  // character it followed.
  const int cursor = ui_->Edit9->cursorPosition();
  const QString before = text.left(cursor);
  const QString cleaned = QString::fromStdString(SectionNameFieldText(text.toStdString()));
  if (cleaned == text) return;
  ui_->Edit9->setText(cleaned);
  ui_->Edit9->setCursorPosition(static_cast<int>(
      QString::fromStdString(SectionNameFieldText(before.toStdString())).size()));
}

void TfrmDnTD1::Refuse(const SectionEditorRefusal& refusal) {
  ShowSectionRefusal(refusal, refusal.Field == SectionEditorRefusal::NameField ? ui_->Edit9 : ValueEdit(refusal.Field));
}

void ShowSectionRefusal(const SectionEditorRefusal& refusal, QLineEdit* edit) {
  switch (refusal.Why) {
    case SectionEditorRefusal::Reason::EmptyField:
      ShowMessageBox(QString::fromUtf8(EmptyFieldText));
      break;
    case SectionEditorRefusal::Reason::WrongData:
      ShowMessageBox(QString::fromUtf8(WrongDataText));
      edit->selectAll();
      break;
    case SectionEditorRefusal::Reason::Message:
      ShowMessageBox(QString::fromStdString(refusal.Message));
      break;
  }
  edit->setFocus(Qt::OtherFocusReason);
}

void TfrmDnTD1::BtDongyClick() {
  std::string name;
  std::string bad;
  if (!Utf8ToTcvn3(ui_->Edit9->text().toStdString(), name, &bad)) {
    ShowMessageBox(QString::fromStdString(TextNotInModelFileMessage(bad)));
    ui_->Edit9->setFocus(Qt::OtherFocusReason);
    return;
  }
  SectionEditorState state = State();
  state.Name = name;
  if (const auto refusal = logic_.Accept(state)) {
    Refuse(*refusal);
    return;
  }
  done(1);
}

void TfrmDnTD1::BtXemClick() {
  const SectionEditorState state = State();
  if (!SectionEditorLogic::PropertiesOpensCalculator(state.ShapePosition)) return;
  if (const auto refusal = logic_.CheckForProperties(state)) {
    Refuse(*refusal);
    return;
  }
  TFrmTDHH calculator(ui_->Edit9->text(), state, model_.LengthFactor, this);
  calculator.exec();
}

std::unique_ptr<TfrmDnTD1> CreateSectionEditor(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex,
                                               QWidget* parent) {
  return std::make_unique<TfrmDnTD1>(model, copy, addMode, editIndex, parent);
}

}  // namespace quorvat
