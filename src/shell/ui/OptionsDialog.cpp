// The options dialog: view colours, display scales, animation speed and print scale.
#include "shell/ui/OptionsDialog.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "core/Language.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "shell/OptionsLogic.h"
#include "shell/ShellTexts.h"
#include "shell/ui/ColourChooser.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/WindowsColour.h"
#include "ui_OptionsDialog.h"

namespace quorvat {

namespace {

// Pixel size of the dialog's font and side of the square colour swatch drawn on each colour
// button.
constexpr int kFontPixels = 11;
constexpr int kSwatchSize = 14;

}  // namespace

TfrmCauhinh::TfrmCauhinh(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmCauhinh>()) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  // Each of the seven colour buttons captures its own index, so one click handler serves all of
  // them; `SetColour` both stores the model's colour and paints the button's swatch.
  for (int i = 0; i < static_cast<int>(colours_.size()); ++i) {
    connect(ColourButton(i), &QPushButton::clicked, this, [this, i] { ColourButtonClick(i); });
    SetColour(i, model.ViewColours[static_cast<std::size_t>(i)]);
  }
  const OptionsFieldTexts fields = OptionsFieldsFromModel(model);
  // The six scale texts go to `Edit1` .. `Edit6` in this order, and `BtnOKClick` reads them back
  // in the same order.
  QLineEdit* edits[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6};
  for (std::size_t i = 0; i < fields.Scales.size(); ++i) edits[i]->setText(QString::fromStdString(fields.Scales[i]));
  ui_->EdTyLeIn->setText(QString::fromStdString(fields.PrintScale));
  // The filter only selects an edit's whole text when it is clicked.
  for (QLineEdit* edit : edits) edit->installEventFilter(this);
  ui_->EdTyLeIn->installEventFilter(this);

  connect(ui_->BtnMauMD, &QPushButton::clicked, this, &TfrmCauhinh::BtnMauMDClick);
  connect(ui_->BtnTyleMD, &QPushButton::clicked, this, &TfrmCauhinh::BtnTyleMDClick);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmCauhinh::BtnOKClick);
  // Cancel ends with 2 and OK with 1; the main window applies the values only when `exec()`
  // returns 1.
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
}

TfrmCauhinh::~TfrmCauhinh() = default;

// `index` must lie in 0 .. 6; there is no bounds check.
QPushButton* TfrmCauhinh::ColourButton(int index) const {
  QPushButton* buttons[] = {ui_->ColorButton1, ui_->ColorButton2, ui_->ColorButton3, ui_->ColorButton4,
                            ui_->ColorButton5, ui_->ColorButton6, ui_->ColorButton7};
  return buttons[index];
}

void TfrmCauhinh::SetColour(int index, std::uint32_t colour) {
  colours_[static_cast<std::size_t>(index)] = colour;
  QPixmap swatch(kSwatchSize, kSwatchSize);
  swatch.fill(ColorFromWindowsValue(colour));
  ColourButton(index)->setIcon(QIcon(swatch));
}

// An empty result (the chooser cancelled) leaves the colour as it was.
void TfrmCauhinh::ColourButtonClick(int index) {
  if (IsBatchMode()) return;  // no window in batch mode
  if (const auto chosen = ChooseColour(colours_[static_cast<std::size_t>(index)], this)) SetColour(index, *chosen);
}

void TfrmCauhinh::BtnMauMDClick() {
  const ViewColourSet defaults = DefaultViewColours();
  for (int i = 0; i < static_cast<int>(defaults.size()); ++i) SetColour(i, defaults[static_cast<std::size_t>(i)]);
}

// Only the six scale edits return to their defaults; the print scale keeps whatever it shows.
void TfrmCauhinh::BtnTyleMDClick() {
  const auto texts = DefaultOptionScaleTexts();
  QLineEdit* edits[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6};
  for (std::size_t i = 0; i < texts.size(); ++i) edits[i]->setText(QString::fromStdString(texts[i]));
}

// The edits are read in order, and the first one that fails returns at once: the dialog stays open
// and `values_` keeps its last accepted content. `values_` is replaced only when all seven fields
// read; the print scale alone may be negative.
void TfrmCauhinh::BtnOKClick() {
  OptionsValues values;
  values.Colours = colours_;
  if (!ReadNonNegativeRealEdit(ui_->Edit1, values.ForceDiagramScale)) return;
  if (!ReadNonNegativeRealEdit(ui_->Edit2, values.DisplacementScale)) return;
  if (!ReadNonNegativeRealEdit(ui_->Edit3, values.DistributedLoadScale)) return;
  if (!ReadNonNegativeRealEdit(ui_->Edit4, values.PointLoadScale)) return;
  if (!ReadNonNegativeIntEdit(ui_->Edit5, values.TextSize)) return;
  if (!ReadNonNegativeIntEdit(ui_->Edit6, values.Speed)) return;
  if (!ReadRealEdit(ui_->EdTyLeIn, values.PrintScale)) return;
  values_ = values;
  done(1);
}

bool TfrmCauhinh::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // Selecting at once would be undone when the press places the cursor; a zero-delay single shot
    // runs after that.
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });  // after the click placed the cursor
  }
  // The press is still passed on, not consumed.
  return QDialog::eventFilter(watched, event);
}

}  // namespace quorvat
