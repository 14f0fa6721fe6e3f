// The member-assignment dialog (`TfrmGanCK`): a name and a member type for the selected members.
#pragma once

#include <QDialog>

#include <memory>
#include <optional>

#include "core/Bien.h"
#include "detailing/DetailingAssignment.h"

namespace Ui {
class TfrmGanCK;
}

namespace quorvat {

class TfrmGanCK : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmGanCK(const Model& model, QWidget* parent = nullptr);
  ~TfrmGanCK() override;

  // What OK planned; the command applies it through the edit door when exec() answers 1.
  const std::optional<DetailingAssignment>& Assignment() const { return assignment_; }

  void SpeedButton1Click();  // OK
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmGanCK> ui_;
  const Model& model_;
  std::optional<DetailingAssignment> assignment_;
};

}  // namespace quorvat
