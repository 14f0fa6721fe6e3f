// The list form shared by the design settings and the detailing member types: a list of names,
// Add, Modify (also a double click), Erase without question, OK, Cancel and Help.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

#include "definition/NameListLogic.h"

namespace Ui {
class TfrmNameList;
}

namespace quorvat {

class TfrmNameList : public QDialog {
  Q_OBJECT

 public:
  // Opens the entry dialog for Add (addMode 1) or for entry `selectedIndex` (addMode 0) and shows
  // it modally over `parent`.
  using Opener = std::function<void(int addMode, int selectedIndex, QWidget* parent)>;

  // `policy` (which outlives the dialog) describes the table; `labelTextId` names the list,
  // `helpContext` the help page.
  TfrmNameList(std::unique_ptr<NameListPolicy> policy, Opener opener, int labelTextId, int helpContext,
               QWidget* parent = nullptr);
  ~TfrmNameList() override;

  // The highlighted entry when the dialog closed (0-based; -1 for none): the assign commands give
  // its name to the selected members.
  int HighlightedIndex() const { return logic_.Highlighted(); }
  const NameListLogic& Logic() const { return logic_; }

  void BtnThemClick();  // Add
  void BtnXemClick();   // Modify
  void BtnXoaClick();   // Erase
  void ListBoxClick();
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowList();

  std::unique_ptr<Ui::TfrmNameList> ui_;
  std::unique_ptr<NameListPolicy> policy_;
  NameListLogic logic_;
  Opener opener_;
  bool activated_ = false;
};

}  // namespace quorvat
