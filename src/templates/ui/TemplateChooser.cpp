// The template chooser.
#include "templates/ui/TemplateChooser.h"

#include <QToolButton>

#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "templates/TemplateSketch.h"
#include "templates/ui/SketchPainting.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_TemplateChooser.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
const QSize kButtonPicture(150, 100);
}  // namespace

TfrmTVKC::TfrmTVKC(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfrmTVKC>()) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  const std::pair<QToolButton*, TemplateKind> buttons[] = {
      {ui_->BtnTV3, TemplateKind::SpaceFrame},      {ui_->BtnTV2, TemplateKind::PortalFrame1},
      {ui_->BtnTV1, TemplateKind::PortalFrame2},    {ui_->BtnTV4, TemplateKind::TriangularTruss},
      {ui_->BtnTV5, TemplateKind::TrapezoidTruss1}, {ui_->BtnTV6, TemplateKind::TrapezoidTruss},
  };
  for (const auto& [button, kind] : buttons) {
    button->setIcon(QIcon(PaintSketch(SketchOf(kind, false, false), kButtonPicture)));
    button->setIconSize(kButtonPicture);
    connect(button, &QToolButton::clicked, this, [this, kind = kind] {
      kind_ = static_cast<int>(kind);
      done(1);
    });
  }
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  // The templates are described with the Geometry menu's Library.
  ConnectDialogHelp(this, ui_->BtnHelp, GeometryMenuPage);
  PrepareForm(this);
}

TfrmTVKC::~TfrmTVKC() = default;

}  // namespace quorvat
