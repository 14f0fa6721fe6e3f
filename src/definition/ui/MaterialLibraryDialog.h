// The material library editor (`TFrmThemVL`): the concrete or the steel library in a grid, made
// once at start-up and shown by the Material library command.
#pragma once

#include <QDialog>

#include <memory>

#include "definition/MaterialLibraryEditor.h"

namespace Ui {
class TFrmThemVL;
}

namespace quorvat {

class ProgramContext;
class Reporter;

class TFrmThemVL : public QDialog {
  Q_OBJECT

 public:
  // Messages go to `reporter`; the model's libraries change only on Accept, through `edit`.
  TFrmThemVL(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TFrmThemVL() override;

  Ui::TFrmThemVL* ui() const { return ui_.get(); }
  const MaterialLibraryEditor& Editor() const { return editor_; }
  // A showing: the grid reloaded from the libraries in browse mode, then the modal loop.
  int ShowEditor();
  // The grid reloaded as a showing does, without the modal loop (the tests' way in).
  void Reload();
  void reject() override { done(2); }

 private:
  void FillGrid();
  void KindChosen(MaterialLibraryKind kind);
  void SelectRefusedCell();
  void AddClicked();
  void EraseClicked();
  void AcceptClicked();

  std::unique_ptr<Ui::TFrmThemVL> ui_;
  MaterialLibraryEditor editor_;
  Reporter& reporter_;
  bool filling_ = false;  // the grid is being filled from the editor, not typed into
};

// Makes the editor (it lives as long as the window the commands run in) and registers the
// Material library command that shows it.
void InstallMaterialLibraryCommand(ProgramContext& program);

}  // namespace quorvat
