// The concrete design setting dialog on one entry of the working copy.
#include "definition/ui/ConcreteDesignDialog.h"

#include <QApplication>
#include <QTabBar>
#include <QTimer>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "definition/DefinitionTexts.h"
#include "definition/ui/DesignRefusalBox.h"
#include "definition/ui/NameFieldEditing.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_ConcreteDesignDialog.h"

namespace quorvat {

namespace {

// The page texts until the language table gives its own.
constexpr const char* kPageNames[DesignPageCount] = {"Cột", "Dầm", "Dàn"};

constexpr int kFontPixels = 11;

void FillList(QComboBox* combo, const PickList& list) {
  combo->clear();
  for (const std::string& item : list.Items) combo->addItem(QString::fromStdString(item));
  combo->setCurrentIndex(list.Index);
}

// The arrangement list shows its two codes by their texts; a stored text of neither as itself.
void FillArrangement(QComboBox* combo, const PickList& list) {
  combo->clear();
  for (const std::string& item : list.Items) {
    const int index = ArrangementIndex(item);
    combo->addItem(index == 0   ? UiText(TextId::ConcreteDesignSymmetric)
                   : index == 1 ? UiText(TextId::ConcreteDesignAsymmetric)
                                : QString::fromStdString(item));
  }
  combo->setCurrentIndex(list.Index);
}

}  // namespace

TfrmTKVN::TfrmTKVN(const Model& model, PropertyTableCopy& copy, int addMode, int selectedIndex, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmTKVN>()),
      model_(model),
      logic_(copy.ConcreteDesigns, model.SteelDesigns, model.ConcreteCode, addMode, selectedIndex) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  auto* u = ui_.get();
  pages_[ColumnPage] = {u->cbmbt, u->cbnct,  u->cbdknnCot, u->cbdklnCot, u->cbnctd,  u->Cbkdtc,  u->cbLienket,
                        u->eddkd, u->ednd,   u->edmcnn,    u->edac1,     u->edac2,   u->edDmGHK, u->edDmGHN,
                        u->edHsLK};
  pages_[BeamPage] = {u->ComboBox1, u->ComboBox5, u->ComboBox3, u->ComboBox4, u->ComboBox2, nullptr, nullptr, u->Edit4,
                      u->Edit5,     u->Edit3,     u->Edit1,     u->Edit2,     nullptr,      nullptr, nullptr};
  pages_[TrussPage] = {u->ComboBox7, u->ComboBox11, u->ComboBox9, u->ComboBox10, u->ComboBox8, u->ComboBox12,
                       u->ComboBox6, u->Edit11,     u->Edit12,    u->Edit13,     u->Edit6,     u->Edit7,
                       u->Edit8,     u->Edit9,      u->Edit10};
  for (int page = 0; page < DesignPageCount; ++page)
    u->PageControl1->addTab(
        QStringLiteral("#%1:%2").arg(TextId::ConcreteDesignFirstPage + page).arg(QString::fromUtf8(kPageNames[page])));
  u->PageControl1->setShape(QTabBar::RoundedNorth);
  connect(u->PageControl1, &QTabBar::currentChanged, this, &TfrmTKVN::ShowPage);
  connect(u->BtnOK, &QPushButton::clicked, this, &TfrmTKVN::BtnOKClick);
  connect(u->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  KeepNameFieldUpperCase(u->Edit14);
  for (int page : {ColumnPage, TrussPage})
    connect(pages_[page].EndFixity, &QComboBox::activated, this, [this, page] { EndFixityChange(page); });
  ConnectDialogHelp(this, u->BtnHelp, DesignMenuPage);

  PrepareForm(this);
  // The end-fixity lists' last entry is a text of the current language, put in after the
  // language was applied.
  for (int page : {ColumnPage, TrussPage}) {
    QComboBox* fixity = pages_[page].EndFixity;
    for (int entry = 0; entry < OtherEndFixity; ++entry) fixity->addItem(QString::fromLatin1(EndFixityListText(entry)));
    fixity->addItem(UiText(TextId::ConcreteDesignOther));
  }
  for (int page = 0; page < DesignPageCount; ++page)
    for (int field = ConcreteCover1; field <= ConcreteStirrupLegs; ++field)
      if (QLineEdit* edit = FieldEdit(page, field)) SelectAllOnClick::Install(edit);
}

TfrmTKVN::~TfrmTKVN() = default;

QLineEdit* TfrmTKVN::FieldEdit(int page, int field) const {
  const PageControls& c = pages_[static_cast<std::size_t>(page)];
  switch (field) {
    case ConcreteCover1: return c.Cover1;
    case ConcreteCover2: return c.Cover2;
    case ConcreteMinSteelRatio: return c.MinSteelRatio;
    case ConcreteTensionSlenderness: return c.TensionSlenderness;
    case ConcreteCompressionSlenderness: return c.CompressionSlenderness;
    case ConcreteFactor: return c.Factor;
    case ConcreteStirrupDiameter: return c.StirrupDiameter;
    case ConcreteStirrupLegs: return c.StirrupLegs;
    default: return nullptr;
  }
}

void TfrmTKVN::showEvent(QShowEvent* event) {
  if (!filled_) {
    filled_ = true;
    Fill();
  }
  QDialog::showEvent(event);
}

void TfrmTKVN::Fill() {
  shown_ = logic_.InitialState();
  ui_->Edit14->setText(QString::fromStdString(Tcvn3ToUtf8(shown_.Name)));
  const bool arrangementChangeable = ConcreteArrangementChangeable(model_.ConcreteCode);
  for (int page = 0; page < DesignPageCount; ++page) {
    const ConcretePageState& state = shown_.Pages[static_cast<std::size_t>(page)];
    const PageControls& c = pages_[static_cast<std::size_t>(page)];
    FillList(c.Grade, state.Grade);
    FillList(c.MainBarGroup, state.MainBarGroup);
    FillList(c.MinBarDiameter, state.MinBarDiameter);
    FillList(c.MaxBarDiameter, state.MaxBarDiameter);
    FillList(c.StirrupGroup, state.StirrupGroup);
    c.StirrupDiameter->setText(QString::fromStdString(state.StirrupDiameter));
    c.StirrupLegs->setText(QString::fromStdString(state.StirrupLegs));
    c.MinSteelRatio->setText(QString::fromStdString(state.MinSteelRatio));
    c.Cover1->setText(QString::fromStdString(state.Cover1));
    c.Cover2->setText(QString::fromStdString(state.Cover2));
    if (page == BeamPage) continue;
    FillArrangement(c.Arrangement, state.Arrangement);
    c.Arrangement->setEnabled(arrangementChangeable);
    c.TensionSlenderness->setText(QString::fromStdString(state.TensionSlenderness));
    c.CompressionSlenderness->setText(QString::fromStdString(state.CompressionSlenderness));
    c.EndFixity->setCurrentIndex(state.EndFixity);
    c.Factor->setText(QString::fromStdString(state.Factor));
    SetFactorEnabled(c.Factor, state.EndFixity == OtherEndFixity);
  }
  ui_->PageControl1->setCurrentIndex(shown_.Page);
  ShowPage(shown_.Page);
  QTimer::singleShot(0, ui_->Edit14, [this] { ui_->Edit14->setFocus(); });
}

void TfrmTKVN::ShowPage(int page) {
  if (page >= 0 && page < DesignPageCount) ui_->PageStack->setCurrentIndex(page);
}

void TfrmTKVN::SetFactorEnabled(QLineEdit* factor, bool enabled) {
  // Greyed in the button face while the entry fixes the factor, in the window colour when typed.
  QPalette palette = factor->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
  factor->setPalette(palette);
  factor->setEnabled(enabled);
}

void TfrmTKVN::EndFixityChange(int page) {
  const PageControls& c = pages_[static_cast<std::size_t>(page)];
  const int entry = c.EndFixity->currentIndex();
  c.Factor->setText(QString::fromStdString(EndFixityFactorText(entry)));
  SetFactorEnabled(c.Factor, entry == OtherEndFixity);
  if (entry == OtherEndFixity) c.Factor->setFocus(Qt::OtherFocusReason);
}

ConcreteDesignState TfrmTKVN::State() const {
  ConcreteDesignState state = shown_;
  state.Name = Utf8ToTcvn3Lossy(ui_->Edit14->text().toStdString());
  state.Page = ui_->PageStack->currentIndex();
  for (int page = 0; page < DesignPageCount; ++page) {
    ConcretePageState& s = state.Pages[static_cast<std::size_t>(page)];
    const PageControls& c = pages_[static_cast<std::size_t>(page)];
    s.Grade.Index = c.Grade->currentIndex();
    s.MainBarGroup.Index = c.MainBarGroup->currentIndex();
    s.MinBarDiameter.Index = c.MinBarDiameter->currentIndex();
    s.MaxBarDiameter.Index = c.MaxBarDiameter->currentIndex();
    s.StirrupGroup.Index = c.StirrupGroup->currentIndex();
    s.StirrupDiameter = c.StirrupDiameter->text().toStdString();
    s.StirrupLegs = c.StirrupLegs->text().toStdString();
    s.MinSteelRatio = c.MinSteelRatio->text().toStdString();
    s.Cover1 = c.Cover1->text().toStdString();
    s.Cover2 = c.Cover2->text().toStdString();
    if (page == BeamPage) continue;
    s.Arrangement.Index = c.Arrangement->currentIndex();
    s.TensionSlenderness = c.TensionSlenderness->text().toStdString();
    s.CompressionSlenderness = c.CompressionSlenderness->text().toStdString();
    s.EndFixity = c.EndFixity->currentIndex();
    s.Factor = c.Factor->text().toStdString();
  }
  return state;
}

void TfrmTKVN::BtnOKClick() {
  std::string name;
  if (!ReadNameField(ui_->Edit14, name)) return;
  ConcreteDesignState state = State();
  state.Name = name;
  const auto refusal = logic_.Accept(state);
  if (!refusal) {
    done(1);
    return;
  }
  QLineEdit* edit = refusal->Field == DesignRefusal::NameField ? ui_->Edit14 : FieldEdit(state.Page, refusal->Field);
  ShowDesignRefusal(*refusal, edit);
}

}  // namespace quorvat
