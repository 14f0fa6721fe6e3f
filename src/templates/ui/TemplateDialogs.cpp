// The five portal-frame and truss dialogs.
#include "templates/ui/TemplateDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/SelectAllOnClick.h"
#include "templates/TemplateSketch.h"
#include "templates/ui/FieldRefusalBox.h"
#include "templates/ui/SketchPainting.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_PortalFrame1Dialog.h"
#include "ui_PortalFrame2Dialog.h"
#include "ui_TrapezoidTruss1Dialog.h"
#include "ui_TrapezoidTrussDialog.h"
#include "ui_TriangularTrussDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
const QSize kPictureSize(320, 160);
}  // namespace

TemplateDialog::TemplateDialog(TemplateKind kind, PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter,
                               QWidget* parent)
    : QDialog(parent), form_(kind, memory), edit_(edit), reporter_(reporter) {}

void TemplateDialog::Wire() {
  setFont(ProgramSansFont(kFontPixels));
  for (int field = 0; field < form_.FieldCount(); ++field) {
    QLineEdit* edit = findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(field + 1));
    Q_ASSERT(edit != nullptr);
    SelectAllOnClick::Install(edit);
    edits_.push_back(edit);
  }
  picture_ = findChild<QLabel*>(QStringLiteral("Image1"));
  subdivided_ = findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
  if (subdivided_ != nullptr) connect(subdivided_, &QRadioButton::toggled, this, [this] { ShowPicture(); });
  connect(findChild<QPushButton*>(QStringLiteral("BtnOK")), &QPushButton::clicked, this, [this] { Ok(); });
  connect(findChild<QPushButton*>(QStringLiteral("BtnCancel")), &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, findChild<QPushButton*>(QStringLiteral("BtnHelp")), GeometryMenuPage);
  PrepareForm(this);
}

void TemplateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  form_.Show();
  for (int field = 0; field < form_.FieldCount(); ++field)
    edits_[static_cast<std::size_t>(field)]->setText(QString::fromStdString(form_.Text(field)));
  if (subdivided_ != nullptr) {
    findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setChecked(!form_.Subdivided());
    subdivided_->setChecked(form_.Subdivided());
  }
  ShowPicture();
  edits_.front()->setFocus(Qt::OtherFocusReason);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Ok(); return;
    case Qt::Key_Escape: done(2); return;
    default: QDialog::keyPressEvent(event);
  }
}

void TemplateDialog::ShowPicture() {
  if (picture_ == nullptr) return;
  const bool subdivided = subdivided_ != nullptr && subdivided_->isChecked();
  picture_->setPixmap(PaintSketch(SketchOf(form_.Kind(), subdivided, true), kPictureSize));
}

void TemplateDialog::Ok() {
  for (int field = 0; field < form_.FieldCount(); ++field)
    form_.SetText(field, edits_[static_cast<std::size_t>(field)]->text().toStdString());
  form_.SetSubdivided(subdivided_ != nullptr && subdivided_->isChecked());
  const TemplateForm::Outcome outcome = form_.Accept(reporter_, [this](const std::function<bool(Model&)>& change) {
    return edit_.Apply(Changes, change);
  });
  if (outcome == TemplateForm::Outcome::FieldRefused) {
    ShowFieldRefusal(form_.Refusal(), edits_[static_cast<std::size_t>(form_.Refusal().Field)]);
    return;
  }
  done(1);
}

#define QUORVAT_TEMPLATE_DIALOG(Class, Kind)                                                                       \
  Class::Class(PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter, QWidget* parent)                   \
      : TemplateDialog(Kind, memory, edit, reporter, parent), ui_(std::make_unique<Ui::Class>()) {                \
    ui_->setupUi(this);                                                                                            \
    Wire();                                                                                                        \
  }                                                                                                                \
  Class::~Class() = default;

QUORVAT_TEMPLATE_DIALOG(TfrmTVKI1, TemplateKind::PortalFrame1)
QUORVAT_TEMPLATE_DIALOG(TfrmTVKI2, TemplateKind::PortalFrame2)
QUORVAT_TEMPLATE_DIALOG(TfrmTVDanTG, TemplateKind::TriangularTruss)
QUORVAT_TEMPLATE_DIALOG(TfrmTVDanHT1, TemplateKind::TrapezoidTruss1)
QUORVAT_TEMPLATE_DIALOG(TfrmTVDanHT, TemplateKind::TrapezoidTruss)

#undef QUORVAT_TEMPLATE_DIALOG

std::unique_ptr<TemplateDialog> CreateTemplateDialog(TemplateKind kind, PortalFrameMemory& memory, ModelEdit& edit,
                                                     Reporter& reporter, QWidget* parent) {
  switch (kind) {
    case TemplateKind::PortalFrame1: return std::make_unique<TfrmTVKI1>(memory, edit, reporter, parent);
    case TemplateKind::PortalFrame2: return std::make_unique<TfrmTVKI2>(memory, edit, reporter, parent);
    case TemplateKind::TriangularTruss: return std::make_unique<TfrmTVDanTG>(memory, edit, reporter, parent);
    case TemplateKind::TrapezoidTruss1: return std::make_unique<TfrmTVDanHT1>(memory, edit, reporter, parent);
    case TemplateKind::TrapezoidTruss: return std::make_unique<TfrmTVDanHT>(memory, edit, reporter, parent);
    case TemplateKind::SpaceFrame: break;
  }
  return nullptr;
}

}  // namespace quorvat
