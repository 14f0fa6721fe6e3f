// The material item editor on one entry of the working copy.
#include "definition/ui/MaterialItemDialog.h"

#include <QTimer>

#include "core/MaterialLibrary.h"
#include "core/TextIds.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "definition/ui/MaterialListDialog.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_MaterialItemDialog.h"

namespace quorvat {

namespace {

constexpr int kFontPixels = 11;

}  // namespace

TfrmDnVL1::TfrmDnVL1(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmDnVL1>()),
      logic_(copy.Materials, addMode, editIndex,
             ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356),
             model.ForceFactor, model.LengthFactor) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  ui_->BtHuybo->setAutoDefault(false);
  ui_->BtDongy->setDefault(true);
  connect(ui_->BtDongy, &QPushButton::clicked, this, &TfrmDnVL1::BtDongyClick);
  connect(ui_->BtHuybo, &QPushButton::clicked, this, [this] { done(2); });
  connect(ui_->ComboBox, &QComboBox::activated, this, &TfrmDnVL1::ComboBoxChange);
  connect(ui_->Edit6, &QLineEdit::textEdited, this, &TfrmDnVL1::NameEdited);
  ConnectDialogHelp(this, nullptr, TfrmDnVL::HelpContext);  // F1: the materials' page, as in the list
  PrepareForm(this);

  ui_->ComboBox->clear();
  const auto& library = ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  for (const std::string& item : MaterialTypeList(library)) ui_->ComboBox->addItem(QString::fromStdString(item));
  SelectAllOnClick::Install(ui_->Edit6);
  for (int field = 0; field < MaterialFieldCount; ++field) SelectAllOnClick::Install(ValueEdit(field));

  Show(logic_.InitialState(model.ConcreteCode));
  QLineEdit* focus = addMode ? ui_->Edit6 : ui_->Edit1;
  QTimer::singleShot(0, focus, [focus] { focus->setFocus(); });
}

TfrmDnVL1::~TfrmDnVL1() = default;

QLineEdit* TfrmDnVL1::ValueEdit(int field) const {
  QLineEdit* edits[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5};
  return edits[field];
}

void TfrmDnVL1::Show(const MaterialEditorState& state) {
  ui_->Edit6->setText(QString::fromStdString(state.Name));
  ui_->ComboBox->setCurrentIndex(state.TypePosition < ui_->ComboBox->count() ? state.TypePosition : -1);
  for (int field = 0; field < MaterialFieldCount; ++field)
    ValueEdit(field)->setText(QString::fromStdString(state.Fields[static_cast<std::size_t>(field)]));
}

MaterialEditorState TfrmDnVL1::State() const {
  MaterialEditorState state;
  state.Name = ui_->Edit6->text().toStdString();
  state.TypePosition = ui_->ComboBox->currentIndex();
  for (int field = 0; field < MaterialFieldCount; ++field)
    state.Fields[static_cast<std::size_t>(field)] = ValueEdit(field)->text().trimmed().toStdString();
  return state;
}

void TfrmDnVL1::MakeReadOnly() {
  ui_->Edit6->setReadOnly(true);
  for (int field = 0; field < MaterialFieldCount; ++field) ValueEdit(field)->setReadOnly(true);
  ui_->ComboBox->setEnabled(false);
  QPalette palette = ui_->ComboBox->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  ui_->ComboBox->setPalette(palette);
  ui_->BtDongy->setEnabled(false);
  ui_->BtHuybo->setText(UiText(TextId::CloseButton));
}

void TfrmDnVL1::ComboBoxChange() {
  MaterialEditorState state = State();
  logic_.ApplyPreset(state, ui_->ComboBox->currentIndex());
  Show(state);
}

void TfrmDnVL1::NameEdited(const QString& text) {
  // Typed letters become upper case and a typed blank is swallowed; the cursor stays after the
  // character it followed.
  const QString cleaned = QString::fromStdString(MaterialNameFieldText(text.toStdString()));
  if (cleaned == text) return;
  const QString before = text.left(ui_->Edit6->cursorPosition());
  ui_->Edit6->setText(cleaned);
  ui_->Edit6->setCursorPosition(
      static_cast<int>(QString::fromStdString(MaterialNameFieldText(before.toStdString())).size()));
}

void TfrmDnVL1::Refuse(const MaterialRefusal& refusal) {
  QLineEdit* edit = refusal.Field == MaterialNameField ? ui_->Edit6 : ValueEdit(refusal.Field);
  switch (refusal.Why) {
    case MaterialRefusal::Reason::EmptyField:
      ShowMessageBox(QString::fromUtf8(EmptyFieldText));
      break;
    case MaterialRefusal::Reason::WrongData:
      ShowMessageBox(QString::fromUtf8(WrongDataText));
      edit->selectAll();
      break;
    case MaterialRefusal::Reason::Message:
      ShowMessageBox(QString::fromStdString(refusal.Message));
      break;
  }
  // The mass field takes no input: its refusal sends the focus to the weight beside it.
  if (!edit->isEnabled()) edit = ui_->Edit4;
  edit->setFocus(Qt::OtherFocusReason);
}

void TfrmDnVL1::BtDongyClick() {
  if (const auto refusal = logic_.Accept(State())) {
    Refuse(*refusal);
    return;
  }
  done(1);
}

}  // namespace quorvat
