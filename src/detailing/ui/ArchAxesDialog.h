// The architectural axes dialog (`TfrmTrucKT`) over its own copy of the axes.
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
  // Edits its own copy of the model's axes; `Edit1` starts with the first selected member's
  // number. The command commits `Axes()` on exec() == 1.
  explicit TfrmTrucKT(const Model& model, QWidget* parent = nullptr);
  ~TfrmTrucKT() override;

  const CountedTable<TTrucKT, MaxArchAxes>& Axes() const { return axes_; }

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
  CountedTable<TTrucKT, MaxArchAxes> axes_;
  ArchAxisEditor logic_;
};

}  // namespace quorvat
