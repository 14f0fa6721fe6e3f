// The template chooser (`TfrmTVKC`): six picture buttons, one per template; a click chooses its
// kind and closes with 1, Cancel closes with 2.
#pragma once

#include <QDialog>

#include <memory>

#include "templates/TemplateForm.h"

namespace Ui {
class TfrmTVKC;
}

namespace quorvat {

class TfrmTVKC : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmTVKC(QWidget* parent = nullptr);
  ~TfrmTVKC() override;

  // `TemplateKind`: the kind last chosen, 0 until a picture was clicked.
  int TemplateKindChosen() const { return kind_; }

 protected:
  // The close box and Esc cancel.
  void reject() override { done(2); }

 private:
  std::unique_ptr<Ui::TfrmTVKC> ui_;
  int kind_ = 0;
};

}  // namespace quorvat
