// The self-weight dialog (`TfrmTTBT`): multipliers of each selected member's own weight along the
// global axes.
#pragma once

#include <memory>

#include "loads/ui/MemberLoadDialog.h"

namespace Ui {
class TfrmTTBT;
}

namespace quorvat {

class TfrmTTBT : public MemberLoadDialog {
  Q_OBJECT

 public:
  // Blanks before the number of an untitled case in the load-case list.
  static constexpr int UntitledCaseBlanks = 27;

  TfrmTTBT(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmTTBT() override;

  Ui::TfrmTTBT* ui() const { return ui_.get(); }

 protected:
  MemberLoadEntry EntryOfControls() const override;

 private:
  std::unique_ptr<Ui::TfrmTTBT> ui_;
};

}  // namespace quorvat
