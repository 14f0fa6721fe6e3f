// The list form shared by the design settings and the detailing member types: a list of names
// with Add, Modify, Erase, OK, Cancel and Help, on a working copy that a small policy describes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvat {

// What one table lets the list form do with it. Indexes are 1-based positions in the table.
class NameListPolicy {
 public:
  virtual ~NameListPolicy() = default;
  virtual int Count() const = 0;
  virtual std::string Name(int index) const = 0;  // TCVN3 bytes
  // Whether Erase may remove the entry (a design setting that members still use may not).
  virtual bool MayErase(int index) const = 0;
  virtual void Erase(int index) = 0;
  // Whether Add and Modify open an entry dialog at all (some design codes have none).
  virtual bool EditorOpens() const = 0;
  // The message that refuses Add before its dialog opens (the table is full), if any.
  virtual std::optional<std::string> AddRefusal() const = 0;
};

// The list's state: the names shown, the highlighted line and whether Erase can be clicked. The
// list itself shows no message except Add's refusal; Modify and Erase do nothing without a line.
class NameListLogic {
 public:
  explicit NameListLogic(NameListPolicy& policy) : policy_(policy) {}

  // The dialog's activation: refill, highlight the first line, then as a click on it.
  void Activate();
  // A click on a line (0-based; -1 for none): highlights it and decides Erase.
  void Click(int row);

  const std::vector<std::string>& Names() const { return names_; }
  int Highlighted() const { return highlighted_; }  // 0-based, -1 for none
  bool EraseEnabled() const { return eraseEnabled_; }

  // What the entry dialog reads while it is open: 1 while Add runs it, 0 while Modify does, and
  // the 1-based entry Modify shows.
  int AddMode() const { return addMode_; }
  int SelectedIndex() const { return selectedIndex_; }

  enum class Step { OpenEditor, Refused, Nothing };
  // Add: OpenEditor when the entry dialog is to be shown now (then FinishAdd), Refused with
  // `refusal` holding the message, or Nothing (no dialog under the current code; then FinishAdd).
  Step BeginAdd(std::string& refusal);
  // After Add's dialog closed, whatever its result: refill and highlight the last line.
  void FinishAdd();
  // Modify (also a double click): OpenEditor for the highlighted line, or Nothing without one or
  // without a dialog under the current code; then FinishModify in both cases but the empty list.
  Step BeginModify();
  // After Modify's dialog closed: refill and highlight the same line.
  void FinishModify();
  // Erase without question: later entries move up; the same line stays highlighted, or the new
  // last when the last was erased.
  void Erase();

 private:
  void Refill();

  NameListPolicy& policy_;
  std::vector<std::string> names_;
  int highlighted_ = -1;
  bool eraseEnabled_ = false;
  int addMode_ = 0;
  int selectedIndex_ = 0;
};

}  // namespace quorvat
