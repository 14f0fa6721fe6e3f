// The material list (`TfrmDnVL`) on the command's working copy of the materials: add, modify and
// erase entries through the item editor; the define and assign commands show it.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "core/Bien.h"
#include "definition/MaterialEditorLogic.h"
#include "definition/PropertyTableCommand.h"

namespace Ui {
class TfrmDnVL;
}

namespace quorvat {

class TfrmDnVL1;

class TfrmDnVL : public QDialog, public PropertyListDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 42;
  // How an item editor is shown; tests answer it without a modal loop.
  using ShowItemEditor = std::function<int(TfrmDnVL1&)>;

  // Edits `copy.Materials`; the members and plates of `model` keep an entry in use.
  TfrmDnVL(const Model& model, PropertyTableCopy& copy, QWidget* parent = nullptr);
  ~TfrmDnVL() override;

  void SetShowItemEditor(ShowItemEditor show) { showItem_ = std::move(show); }

  // PropertyListDialog
  void SetCaption(const std::string& caption) override;
  bool Run() override { return exec() == 1; }
  int ChosenIndex() const override;

  Ui::TfrmDnVL* ui() const { return ui_.get(); }
  const MaterialListLogic& Logic() const { return list_; }

  void BtnThemClick();  // Add
  void BtnXemClick();   // Modify
  void BtnXoaClick();   // Erase
  void ListBoxClick();  // re-evaluates Erase
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Capnhatds();  // refills the list
  void Select(int row);
  int ShowItem(bool addMode, int editIndex);

  std::unique_ptr<Ui::TfrmDnVL> ui_;
  const Model& model_;
  PropertyTableCopy& copy_;
  MaterialListLogic list_;
  ShowItemEditor showItem_;
};

}  // namespace quorvat
