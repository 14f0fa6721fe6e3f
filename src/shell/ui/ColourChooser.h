// The colour chooser: the basic colours, red, green and blue, and the colour they make.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/ColourChoice.h"

class QLabel;
class QSpinBox;
class QToolButton;

namespace quorvat {

class ColourChooser : public QDialog {
  Q_OBJECT

 public:
  // `colour` as a Windows value (red in the low byte).
  explicit ColourChooser(std::uint32_t colour, QWidget* parent = nullptr);

  std::uint32_t Colour() const { return choice_.WindowsValue(); }
  // The basic colour buttons, in the order of `ColourChoice::BasicColours`.
  const std::vector<QToolButton*>& BasicButtons() const { return basicButtons_; }
  QSpinBox* ComponentBox(ColourChoice::Channel channel) const;

 private:
  void ShowChoice();

  ColourChoice choice_;
  std::vector<QToolButton*> basicButtons_;
  std::array<QSpinBox*, 3> components_{};
  QLabel* preview_ = nullptr;
  bool showing_ = false;  // the boxes are being set from the choice, not by the user
};

// Asks for a colour, starting at `colour`; nothing when the user cancels.
std::optional<std::uint32_t> ChooseColour(std::uint32_t colour, QWidget* parent);

}  // namespace quorvat
