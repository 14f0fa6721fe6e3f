// The member-section list (`TfrmDnTD`, on the working copy's `Sections`) and the plate-section
// list (`TfrmDnTDT`, on its `ShellSections`): the shared list form with the section editors behind Add and Modify, as
// the define and assign commands and the member information dialog open them.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "core/Bien.h"
#include "definition/PropertyTableCommand.h"
#include "definition/ui/NameListDialog.h"

namespace quorvat {

// One section list: the command fills the working copy before and commits it when Run() answers
// true. `AddMode()` and `EditIndex()` tell the editor what Add or Modify asked for.
class SectionListDialog : public TfrmNameList, public PropertyListDialog {
  Q_OBJECT

 public:
  // Shows an editor over the list for Add (addMode) or for entry `editIndex` (1-based); the
  // default makes the table's editor and shows it modally. Tests answer it without a modal loop.
  using ShowEditor = std::function<void(bool addMode, int editIndex, QWidget* list)>;

  bool AddMode() const { return Logic().AddMode() != 0; }
  int EditIndex() const { return Logic().SelectedIndex(); }

  // PropertyListDialog
  void SetCaption(const std::string& caption) override;
  bool Run() override { return exec() == 1; }
  int ChosenIndex() const override { return HighlightedIndex(); }

 protected:
  SectionListDialog(std::unique_ptr<NameListPolicy> policy, ShowEditor show, int labelTextId, int captionTextId,
                    QWidget* parent);
};

class TfrmDnTD : public SectionListDialog {
  Q_OBJECT

 public:
  // Add and Modify open the member-section editor (`CreateSectionEditor`) unless `show` is given.
  TfrmDnTD(const Model& model, PropertyTableCopy& copy, QWidget* parent = nullptr, ShowEditor show = nullptr);
};

class TfrmDnTDT : public SectionListDialog {
  Q_OBJECT

 public:
  // Add and Modify open the plate-section editor unless `show` is given.
  TfrmDnTDT(const Model& model, PropertyTableCopy& copy, QWidget* parent = nullptr, ShowEditor show = nullptr);
};

}  // namespace quorvat
