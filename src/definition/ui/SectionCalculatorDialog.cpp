// The section property calculator.
#include "definition/ui/SectionCalculatorDialog.h"

#include <QLineEdit>

#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "definition/SectionCalculatorLogic.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_SectionCalculatorDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
}  // namespace

TFrmTDHH::TFrmTDHH(const QString& name, const SectionEditorState& state, int lengthFactor, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmTDHH>()) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, [this] { done(1); });
  ConnectDialogHelp(this, ui_->BtnHelp, SectionsMenuPage);
  PrepareForm(this);

  std::array<std::string, 6> texts;  // AX, AY, AZ, AAX, AAY, AAZ
  SectionCalculatorTexts(state, lengthFactor, texts);
  ui_->Edit4->setText(name);
  ui_->Edit4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // a name, not a number
  QLineEdit* fields[] = {ui_->Edit1, ui_->Edit3, ui_->Edit2, ui_->Edit5, ui_->Edit6, ui_->Edit7};
  for (std::size_t i = 0; i < texts.size(); ++i) fields[i]->setText(QString::fromStdString(texts[i]));
  for (QLineEdit* edit : findChildren<QLineEdit*>()) SelectAllOnClick::Install(edit);
}

TFrmTDHH::~TFrmTDHH() = default;

}  // namespace quorvat
