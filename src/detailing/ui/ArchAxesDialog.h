// The architectural axes dialog (`TfrmTrucKT`) over the model's working copy.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "detailing/ArchAxisEditor.h"

namespace Ui {
class TfrmTrucKT;
}

namespace quorvat {

class TfrmTrucKT : public QDialog {
  Q_OBJECT

 public:
  // Edits `WorkArchAxes`; `Edit1` starts with the first selected member's number. The command
  // commits on exec() == 1.
  explicit TfrmTrucKT(Model& model, QWidget* parent = nullptr);
  ~TfrmTrucKT() override;

  void BitBtThemClick();  // Add
  void BitBtChenClick();  // Modify
  void BitBtXoaClick();   // Erase
  void ListBoxClick();
  void reject() override { done(2); }

 private:
  ArchAxisFields Fields() const;
  void ShowList(int row);
  void ShowRefusal(const ArchAxisRefusal& refusal);

  std::unique_ptr<Ui::TfrmTrucKT> ui_;
  ArchAxisEditor logic_;
};

}  // namespace quorvat
