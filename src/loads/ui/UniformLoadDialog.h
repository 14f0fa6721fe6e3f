// The uniform-load dialog (`TfrmTTPB`): a load of three components, along the member's local axes
// or the global ones, over a stretch of each selected member.
#pragma once

#include <memory>

#include "loads/ui/MemberLoadDialog.h"

namespace Ui {
class TfrmTTPB;
}

namespace quorvat {

class TfrmTTPB : public MemberLoadDialog {
  Q_OBJECT

 public:
  // Blanks before the number of an untitled case in the load-case list.
  static constexpr int UntitledCaseBlanks = 22;

  TfrmTTPB(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmTTPB() override;

  Ui::TfrmTTPB* ui() const { return ui_.get(); }

  void ComboBox2Change();

 protected:
  MemberLoadEntry EntryOfControls() const override;
  void PrepareShow() override;
  bool event(QEvent* event) override;

 private:
  bool Global() const;

  std::unique_ptr<Ui::TfrmTTPB> ui_;
};

}  // namespace quorvat
