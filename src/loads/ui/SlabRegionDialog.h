// The slab-load regions dialog (`TfrmTaisan`): the regions of each load case in its own working
// copy, which a showing takes from the command and gives back; the model is only read. Kept for
// the whole run so that its field texts stay from one showing to the next.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Bien.h"
#include "loads/SlabRegionEditor.h"

namespace Ui {
class TfrmTaisan;
}

namespace quorvat {

class ColumnList;

class TfrmTaisan : public QDialog {
  Q_OBJECT

 public:
  // Blanks before the number of an untitled case in the load-case list.
  static constexpr int UntitledCaseBlanks = 21;

  explicit TfrmTaisan(const Model& model, QWidget* parent = nullptr);
  ~TfrmTaisan() override;

  Ui::TfrmTaisan* ui() const { return ui_.get(); }
  // Writes the corner fields Edit3..Edit6 (before a showing).
  void SetCorners(const std::array<std::string, 4>& corners);
  // One showing over the command's working copy: the corner fields written, the dialog run on a
  // copy of `work`, and what it holds at the close given back. Answers the dialog's result.
  int Show(const std::array<std::string, 4>& corners, TSlabRegions& work);
  // The working copy the dialog edits.
  TSlabRegions& Regions() { return *regions_; }
  // The case the dialog edits: the chosen entry's, case 1 when no case was current.
  int LoadCase() const { return loadCase_; }
  // The columns of the region list, left and width in the list's viewport: each head stands over
  // its column and each line's values are drawn inside theirs.
  const std::vector<std::pair<int, int>>& Columns() const;

  void BtnThemClick() { Store(SlabRegionOperation::Add); }
  void BtnChenClick() { Store(SlabRegionOperation::Replace); }
  void BtnSuaClick();
  void BtnXoaClick();
  void ListBoxClick();
  void Capnhatds();
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Store(SlabRegionOperation operation);
  int Chosen() const;

  std::unique_ptr<Ui::TfrmTaisan> ui_;
  const Model& model_;
  std::unique_ptr<TSlabRegions> regions_;
  int loadCase_ = 1;
  std::unique_ptr<ColumnList> columns_;
};

}  // namespace quorvat
