// The static load-case dialog (`TfrmTHTai`) over its working copy.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "loads/LoadCaseEditor.h"

namespace Ui {
class TfrmTHTai;
}

namespace quorvat {

class TfrmTHTai : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 56;

  // `showLabel` writes the main window's current-case label (Accept writes it, accepted or not).
  TfrmTHTai(const Model& model, std::function<void(const QString&)> showLabel, QWidget* parent = nullptr);
  ~TfrmTHTai() override;

  Ui::TfrmTHTai* ui() const { return ui_.get(); }
  // The working copy; on OK its command commits it.
  const LoadCaseEditor& Editor() const { return editor_; }

  void ListBoxTHTClick();
  void BitBtThemClick();
  void BtnSuaClick();
  void BitBtXoaClick();
  void BtnOKClick();
  void BtnCancelClick() { done(2); }
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RebuildList();
  // The number field read as a whole number of 0 or more; false after the reader's message.
  bool ReadNumber(int& number);
  // The title field as TCVN3 bytes; false after a message when it holds a character the model
  // file cannot hold.
  bool ReadTitle(std::string& title);
  void SetNumberField(int number);

  std::unique_ptr<Ui::TfrmTHTai> ui_;
  LoadCaseEditor editor_;
  const Model& model_;
  std::function<void(const QString&)> showLabel_;
  // The case the last Add made while the number field still shows the next free number; 0 once
  // the field is typed in, a line is picked or a case deleted.
  int justAdded_ = 0;
};

}  // namespace quorvat
