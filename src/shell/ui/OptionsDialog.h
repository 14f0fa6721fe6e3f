// The options dialog (`TfrmCauhinh`): the view colours, display scales, text size, animation
// speed and print scale, written to Quorvat.ini on OK.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "core/Bien.h"
#include "core/Reporter.h"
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
  explicit TfrmCauhinh(Model& model, QWidget* parent = nullptr);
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
  // OK: every field read in order; the first that is refused keeps the dialog open with nothing
  // stored; otherwise the values go into the model, Quorvat.ini is written and the result is 1.
  void BtnOKClick();
  void reject() override { done(2); }

 protected:
  // A click into an edit field selects its text.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Model& model_;
  std::unique_ptr<Ui::TfrmCauhinh> ui_;
  ViewColourSet colours_{};
};

// The options command (`BtCauhinhClick`) between the main window's two steps: status text 1277,
// the dialog, the status cleared. The caller fills `model.ViewColours` from the active view
// before and gives every view the colours of `model.ViewColours` afterwards, whatever the result.
// Answers the dialog's result (1 OK, 2 Cancel).
int RunOptionsCommand(QWidget* parent, Model& model, Reporter& reporter);

}  // namespace quorvat
