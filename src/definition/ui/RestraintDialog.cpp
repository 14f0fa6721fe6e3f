// The restraint dialog: six ticks or a preset give the selected joints one restraint pattern.
#include "definition/ui/RestraintDialog.h"

#include <QPainter>
#include <QPixmap>

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "definition/DefinitionTexts.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_RestraintDialog.h"

namespace quorvat {

namespace {

// A preset's picture: a joint on a support, its three translations as arrows (drawn solid when
// restrained) and its rotations as an arc (solid when all three are restrained).
QIcon PresetIcon(const std::string& pattern) {
  constexpr int size = 36;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF joint(size / 2.0, size / 2.0);
  auto pen = [&painter](bool held) {
    painter.setPen(QPen(held ? QColor(0, 0, 160) : QColor(170, 170, 170), held ? 2.5 : 1.0,
                        held ? Qt::SolidLine : Qt::DashLine));
  };
  const QPointF ends[3] = {{size - 3.0, size / 2.0}, {size - 9.0, 9.0}, {size / 2.0, 3.0}};  // X, Y, Z
  for (int k = 0; k < 3; ++k) {
    pen(pattern[static_cast<std::size_t>(k)] == '1');
    painter.drawLine(joint, ends[k]);
  }
  pen(pattern.substr(3) == "111");
  painter.drawArc(QRectF(4, size / 2.0 - 2, 14, 14), 90 * 16, 180 * 16);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(Qt::black);
  painter.drawEllipse(joint, 2.5, 2.5);
  return QIcon(pixmap);
}

}  // namespace

TfrmDKBNut::TfrmDKBNut(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmDKBNut>()), model_(model), edit_(edit) {
  ui_->setupUi(this);
  QToolButton* const presets[] = {ui_->SpeedButton3, ui_->SpeedButton4, ui_->SpeedButton10,
                                  ui_->SpeedButton5, ui_->SpeedButton6, ui_->SpeedButton7,
                                  ui_->SpeedButton8, ui_->SpeedButton12, ui_->SpeedButton9};
  for (int preset = 0; preset < static_cast<int>(RestraintPresets.size()); ++preset) {
    const std::string pattern = RestraintPresets[static_cast<std::size_t>(preset)];
    QToolButton* button = presets[preset];
    button->setIcon(PresetIcon(pattern));
    button->setToolTip(QString::fromStdString(FormatText(TextId::RestraintPresetHint, {pattern})));
    connect(button, &QToolButton::clicked, this, [this, preset] { PresetClick(preset); });
  }
  // The boxes open on the selected joints' present restraint.
  const RestraintTicks present = PresentRestraintTicks(model);
  QCheckBox* const boxes[] = {ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3,
                              ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6};
  for (std::size_t k = 0; k < present.size(); ++k) boxes[k]->setChecked(present[k]);
  for (QPushButton* button : {ui_->SpeedButton2, ui_->BtnHelp}) button->setAutoDefault(false);
  ui_->SpeedButton1->setDefault(true);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TfrmDKBNut::SpeedButton1Click);
  connect(ui_->SpeedButton2, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, SupportMenuPage);
  PrepareForm(this);
}

TfrmDKBNut::~TfrmDKBNut() = default;

RestraintTicks TfrmDKBNut::Ticks() const {
  const QCheckBox* const boxes[] = {ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3,
                                    ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6};
  RestraintTicks ticks{};
  for (std::size_t k = 0; k < ticks.size(); ++k) ticks[k] = boxes[k]->isChecked();
  return ticks;
}

void TfrmDKBNut::PresetClick(int preset) {
  QCheckBox* const boxes[] = {ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3,
                              ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6};
  const RestraintTicks ticks = PresetTicks(preset);
  for (std::size_t k = 0; k < ticks.size(); ++k) boxes[k]->setChecked(ticks[k]);
}

void TfrmDKBNut::SpeedButton1Click() {
  const RestraintOutcome outcome = AssignRestraintPattern(edit_, Ticks());
  if (outcome.Refused()) {
    ShowMessageBox(QString::fromStdString(outcome.Message));
    return;
  }
  done(1);
}

}  // namespace quorvat
