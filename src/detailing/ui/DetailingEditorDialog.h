// The detailing editor dialog (`TfrmSuaBV`) over its own copy of the detailing members.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "detailing/DetailingEditor.h"

class QLineEdit;
class QLabel;

namespace Ui {
class TfrmSuaBV;
}

namespace quorvat {

class SpanStrip;
class SpanSketch;

class TfrmSuaBV : public QDialog {
  Q_OBJECT

 public:
  // Edits its own copy of the model's detailing members across all its actions; the command
  // commits `Members()` on exec() == 1, and Cancel drops the copy.
  TfrmSuaBV(const Model& model, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmSuaBV() override;

  const DetailingEditor::Members& Members() const { return members_; }

  const DetailingEditor& Editor() const { return editor_; }
  QLineEdit* Field(EditorField field) const { return fields_[field]; }

  void ListBoxClick();
  void BtnOKClick();
  void BtnXoaClick();
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillMemberList();
  void ShowState();
  void StripPress(int x, int y, bool left);

  std::unique_ptr<Ui::TfrmSuaBV> ui_;
  DetailingEditor::Members members_;
  DetailingEditor editor_;
  SpanStrip* strip_ = nullptr;
  SpanSketch* sketch_ = nullptr;
  std::array<QWidget*, 3> pictures_{};
  std::array<QLineEdit*, EditorFieldCount> fields_{};
  std::array<QLabel*, EditorFieldCount> labels_{};
  bool opened_ = false;
  bool showing_ = false;  // the fields are being filled from the logic
};

}  // namespace quorvat
