// The member-section editor (`TfrmDnTD1`) on one entry of the working copy's `Sections`.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "definition/PropertyTableCommand.h"
#include "definition/SectionEditorLogic.h"

namespace Ui {
class TfrmDnTD1;
}

class QLineEdit;

namespace quorvat {

class SectionSketchView;

class TfrmDnTD1 : public QDialog {
  Q_OBJECT

 public:
  // `addMode` adds an entry at the end of `copy.Sections`; otherwise entry `editIndex` (1-based)
  // is shown and modified. The plate-section names of `model` are read for the name check.
  TfrmDnTD1(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex, QWidget* parent = nullptr);
  ~TfrmDnTD1() override;

  // The form of the member information dialog: nothing can be typed or stored, Cancel closes.
  void MakeReadOnly();

  // What the controls hold; the name as TCVN3 (a character it cannot hold becomes "?").
  SectionEditorState State() const;

  Ui::TfrmDnTD1* ui() const { return ui_.get(); }
  SectionSketchView* Sketch() const { return sketch_; }

  void BtDongyClick();   // OK
  void BtHuyboClick() { done(2); }
  void BtXemClick();     // Properties
  void ComboBox1Change();
  void ChooseTable(RolledSectionTable table);
  void ComboBox2Change();
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void ApplyPanel(const RolledPanelState& panel);
  void Refuse(const SectionEditorRefusal& refusal);
  QLineEdit* ValueEdit(int field) const;
  void NameEdited(const QString& text);

  std::unique_ptr<Ui::TfrmDnTD1> ui_;
  const Model& model_;
  SectionEditorLogic logic_;
  SectionSketchView* sketch_ = nullptr;
  RolledSectionTable table_ = RolledSectionTable::IBeam;
  bool filled_ = false;
};

// How the section editors show a refused OK: the number readers' fixed texts for an empty or wrong
// field (whose text is then selected), or the refusal's own message; the field takes the focus.
void ShowSectionRefusal(const SectionEditorRefusal& refusal, QLineEdit* field);

// How the section list dialog opens the editor for an Add or a Modify (and the member information
// dialog for its read-only view); the caller shows it modally.
std::unique_ptr<TfrmDnTD1> CreateSectionEditor(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex,
                                               QWidget* parent);

}  // namespace quorvat
