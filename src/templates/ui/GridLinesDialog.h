// The grid dialog (`TfrmHeluoi`): the grid lines of the three axes, one at a time; OK leaves the
// working copy for the Grids command to apply.
#pragma once

#include <memory>

#include "templates/ui/AxisListDialog.h"

namespace Ui {
class TfrmHeluoi;
}

namespace quorvat {

class TfrmHeluoi : public AxisListDialog {
  Q_OBJECT

 public:
  TfrmHeluoi(const Model& model, QWidget* parent = nullptr);
  ~TfrmHeluoi() override;

 protected:
  bool Accept() override { return true; }

 private:
  std::unique_ptr<Ui::TfrmHeluoi> ui_;
};

}  // namespace quorvat
