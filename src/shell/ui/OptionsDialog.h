// The options dialog (`TfrmCauhinh`): the view colours, display scales, text size, animation
// speed and print scale, written to Quorvat.ini on OK.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/OptionsLogic.h"
#include "shell/Settings.h"

class QPushButton;

namespace Ui {
class TfrmCauhinh;
}

namespace quorvat {

class TfrmCauhinh : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 78;

  // Fills the controls from `model.ViewColours` and the display settings.
  explicit TfrmCauhinh(const Model& model, QWidget* parent = nullptr);
  ~TfrmCauhinh() override;

  Ui::TfrmCauhinh* ui() const { return ui_.get(); }
  // The seven colour buttons in the order LUOI, NUT, THANH, DKB, TENNUT, TENTHANH, BGR.
  QPushButton* ColourButton(int index) const;
  const ViewColourSet& Colours() const { return colours_; }
  void SetColour(int index, std::uint32_t colour);

  // A colour button: the colour chooser, starting at the button's colour.
  void ColourButtonClick(int index);
  void BtnMauMDClick();
  void BtnTyleMDClick();
  // OK: every field read in order; the first that is refused keeps the dialog open; otherwise
  // `Values()` holds them and the result is 1 (the command applies them, `ApplyOptions`).
  void BtnOKClick();
  const OptionsValues& Values() const { return values_; }
  void reject() override { done(2); }

 protected:
  // A click into an edit field selects its text.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmCauhinh> ui_;
  ViewColourSet colours_{};
  OptionsValues values_;
};

}  // namespace quorvat
