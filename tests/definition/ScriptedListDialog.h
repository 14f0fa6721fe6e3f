// A list dialog for the define and assign routine in the logic tests: it edits the working copy as
// a user would, then closes with OK or Cancel and the list position chosen.
#pragma once

#include <functional>
#include <string>

#include "definition/PropertyTableCommand.h"

namespace qvtest {

class ScriptedDialog : public quorvat::PropertyListDialog {
 public:
  // `caption`, when given, receives the caption an assign command sets.
  ScriptedDialog(std::function<void()> edits, bool ok, int chosen, std::string* caption = nullptr)
      : edits_(std::move(edits)), ok_(ok), chosen_(chosen), caption_(caption) {}
  void SetCaption(const std::string& caption) override {
    if (caption_) *caption_ = caption;
  }
  bool Run() override {
    if (edits_) edits_();
    return ok_;
  }
  int ChosenIndex() const override { return chosen_; }

 private:
  std::function<void()> edits_;
  bool ok_;
  int chosen_;
  std::string* caption_;
};

}  // namespace qvtest
