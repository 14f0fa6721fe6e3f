// The section property calculator (`TFrmTDHH`): the six properties of the section being edited.
#pragma once

#include <QDialog>

#include <memory>

#include "definition/SectionEditorLogic.h"

namespace Ui {
class TFrmTDHH;
}

namespace quorvat {

class TFrmTDHH : public QDialog {
  Q_OBJECT

 public:
  // `name` is the text of the editor's name field; `lengthFactor` the model's length units per metre.
  TFrmTDHH(const QString& name, const SectionEditorState& state, int lengthFactor, QWidget* parent = nullptr);
  ~TFrmTDHH() override;

  Ui::TFrmTDHH* ui() const { return ui_.get(); }

 private:
  std::unique_ptr<Ui::TFrmTDHH> ui_;
};

}  // namespace quorvat
