// The load-group dialog (`TfrmSlNhomtai`): load cases in five groups and the sets of groups that
// never act together.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "loads/LoadGroupEditor.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class TfrmSlNhomtai;
}

namespace quorvat {

class TfrmSlNhomtai : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 61;

  explicit TfrmSlNhomtai(const Model& model, QWidget* parent = nullptr);
  ~TfrmSlNhomtai() override;

  Ui::TfrmSlNhomtai* ui() const { return ui_.get(); }
  const LoadGroupEditor& Editor() const { return editor_; }

  // ">>" and "<<" of group `group` (1..5).
  void PutClick(int group);
  void TakeClick(int group);
  void EntryClick(int group);
  void chTHDBClick();
  void btThemClick();
  void btThaydoiClick();
  void BtXoaClick();
  void lsDSNTXKClick();
  void BtDongyClick() { done(1); }
  void btHuyboClick() { done(2); }
  void reject() override { done(2); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QListWidget* List(int group) const { return lists_[static_cast<std::size_t>(group - 1)]; }
  void RebuildGroup(int group);
  void RebuildGroups();
  void RebuildSets();
  void ShowSpecial();
  QLineEdit* Field(int i) const;
  // Says why the typed set cannot be listed, the field focused; false when it can.
  bool SetTextRefused(const std::string& text);

  std::unique_ptr<Ui::TfrmSlNhomtai> ui_;
  LoadGroupEditor editor_;
  std::array<QListWidget*, 5> lists_{};
  std::array<QPushButton*, 5> puts_{};
  std::array<QPushButton*, 5> takes_{};
};

}  // namespace quorvat
