// The colour chooser dialog, in the program's own texts.
#include "shell/ui/ColourChooser.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "shell/ShellTexts.h"
#include "shell/ui/WindowsColour.h"

namespace quorvat {

namespace {

constexpr int FontPixels = 11;
constexpr int SwatchPixels = 18;
constexpr int PreviewWidth = 96;
constexpr int PreviewHeight = 40;
constexpr int ComponentMax = 255;

QIcon Swatch(std::uint32_t colour) {
  QPixmap pixmap(SwatchPixels, SwatchPixels);
  pixmap.fill(ColorFromWindowsValue(colour));
  return QIcon(pixmap);
}

}  // namespace

ColourChooser::ColourChooser(std::uint32_t colour, QWidget* parent) : QDialog(parent), choice_(colour) {
  setObjectName(QStringLiteral("ColourChooser"));
  setFont(ProgramSansFont(FontPixels));
  setWindowTitle(UiText(TextId::ColourChooserTitle));
  auto* layout = new QVBoxLayout(this);

  auto* basic = new QGroupBox(UiText(TextId::BasicColours), this);
  basic->setObjectName(QStringLiteral("BasicColours"));
  auto* grid = new QGridLayout(basic);
  grid->setSpacing(2);
  const auto colours = ColourChoice::BasicColours();
  for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
    auto* button = new QToolButton(basic);
    button->setObjectName(QStringLiteral("Basic%1").arg(i));
    button->setIcon(Swatch(colours[static_cast<std::size_t>(i)]));
    button->setIconSize(QSize(SwatchPixels, SwatchPixels));
    button->setCheckable(true);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [this, i] {
      choice_.PickBasic(i);
      ShowChoice();
    });
    grid->addWidget(button, i / BasicColourColumns, i % BasicColourColumns);
    basicButtons_.push_back(button);
  }
  layout->addWidget(basic);

  auto* lower = new QGridLayout();
  const std::array<std::pair<ColourChoice::Channel, int>, 3> channels{{
      {ColourChoice::Channel::Red, TextId::RedComponent},
      {ColourChoice::Channel::Green, TextId::GreenComponent},
      {ColourChoice::Channel::Blue, TextId::BlueComponent},
  }};
  for (int row = 0; row < static_cast<int>(channels.size()); ++row) {
    const auto [channel, textId] = channels[static_cast<std::size_t>(row)];
    auto* box = new QSpinBox(this);
    box->setObjectName(QStringLiteral("Component%1").arg(row));
    box->setRange(0, ComponentMax);
    auto* label = new QLabel(UiText(textId), this);
    label->setBuddy(box);
    lower->addWidget(label, row, 0);
    lower->addWidget(box, row, 1);
    connect(box, &QSpinBox::valueChanged, this, [this, channel](int value) {
      if (showing_) return;
      choice_.SetComponent(channel, value);
      ShowChoice();
    });
    components_[static_cast<std::size_t>(row)] = box;
  }
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("Preview"));
  preview_->setFixedSize(PreviewWidth, PreviewHeight);
  preview_->setFrameShape(QFrame::Panel);
  preview_->setFrameShadow(QFrame::Sunken);
  preview_->setAutoFillBackground(true);
  lower->addWidget(preview_, 0, 2, 3, 1, Qt::AlignCenter);
  layout->addLayout(lower);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("#21:&Accept"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("BtnOK"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("#22:Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("BtnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  ShowChoice();
  PrepareForm(this);
}

QSpinBox* ColourChooser::ComponentBox(ColourChoice::Channel channel) const {
  return components_[static_cast<std::size_t>(channel)];
}

void ColourChooser::ShowChoice() {
  showing_ = true;
  for (ColourChoice::Channel channel :
       {ColourChoice::Channel::Red, ColourChoice::Channel::Green, ColourChoice::Channel::Blue}) {
    ComponentBox(channel)->setValue(choice_.Component(channel));
  }
  const int basic = choice_.BasicIndex();
  for (int i = 0; i < static_cast<int>(basicButtons_.size()); ++i) {
    basicButtons_[static_cast<std::size_t>(i)]->setChecked(i == basic);
  }
  QPalette palette = preview_->palette();
  palette.setColor(QPalette::Window, ColorFromWindowsValue(choice_.WindowsValue()));
  preview_->setPalette(palette);
  showing_ = false;
}

std::optional<std::uint32_t> ChooseColour(std::uint32_t colour, QWidget* parent) {
  ColourChooser chooser(colour, parent);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.Colour();
}

}  // namespace quorvat
