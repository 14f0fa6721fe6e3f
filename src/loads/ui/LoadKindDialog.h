// The load-kind dialog (`TfrmSlTentai`): a kind and four factors per load case, and the two SRSS
// dialogs it opens.
#pragma once

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

#include "loads/LoadKindEditor.h"

class QLineEdit;

namespace Ui {
class TfrmSlTentai;
}

namespace quorvat {

class ColumnList;
class ModelEdit;

class TfrmSlTentai : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 60;

  // `edit` stores what an SRSS dialog accepts; the rows themselves go to the model only through
  // the command, on OK.
  TfrmSlTentai(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmSlTentai() override;

  Ui::TfrmSlTentai* ui() const { return ui_.get(); }
  // The columns of the list (ID, kind, the four factors), left and width in the list's viewport:
  // each head stands over its column and each row's values are drawn inside theirs.
  const std::vector<std::pair<int, int>>& Columns() const;
  const LoadKindEditor& Editor() const { return editor_; }

  void lsthtClick();
  void cbTentaiChange();
  void btthaydoiClick();
  void btMacdinhClick();
  void btDongyClick() { done(1); }
  void btHuyboClick() { done(2); }
  void btGXClick();
  void btDDXClick();
  void reject() override { done(2); }

 protected:
  // Neither Enter nor Esc does anything: only the buttons close.
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Capnhatds();
  int SelectedRow() const;
  void EnableFields(const FactorFieldFlags& enabled);
  QLineEdit* Field(int i) const;

  std::unique_ptr<Ui::TfrmSlTentai> ui_;
  LoadKindEditor editor_;
  const Model& model_;
  ModelEdit& edit_;
  std::unique_ptr<ColumnList> columns_;
};

}  // namespace quorvat
