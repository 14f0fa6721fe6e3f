// The list form shared by the design settings and the detailing member types.
#include "definition/NameListLogic.h"

#include <algorithm>

namespace quorvat {

void NameListLogic::Refill() {
  names_.clear();
  const int count = policy_.Count();
  names_.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) names_.push_back(policy_.Name(i));
}

void NameListLogic::Activate() {
  Refill();
  Click(names_.empty() ? -1 : 0);
}

void NameListLogic::Click(int row) {
  const int count = static_cast<int>(names_.size());
  highlighted_ = row >= 0 && row < count ? row : -1;
  // With an empty list Erase keeps its state; it does nothing there anyway.
  if (highlighted_ >= 0) eraseEnabled_ = policy_.MayErase(highlighted_ + 1);
}

NameListLogic::Step NameListLogic::BeginAdd(std::string& refusal) {
  addMode_ = 1;
  if (!policy_.EditorOpens()) return Step::Nothing;
  if (auto message = policy_.AddRefusal()) {
    refusal = *message;
    return Step::Refused;
  }
  return Step::OpenEditor;
}

void NameListLogic::FinishAdd() {
  Refill();
  Click(static_cast<int>(names_.size()) - 1);
}

NameListLogic::Step NameListLogic::BeginModify() {
  if (policy_.Count() == 0 || highlighted_ < 0) return Step::Nothing;
  addMode_ = 0;
  selectedIndex_ = highlighted_ + 1;
  return policy_.EditorOpens() ? Step::OpenEditor : Step::Nothing;
}

void NameListLogic::FinishModify() {
  const int row = highlighted_;
  Refill();
  Click(std::min(row, static_cast<int>(names_.size()) - 1));
}

void NameListLogic::Erase() {
  if (policy_.Count() == 0 || highlighted_ < 0) return;
  const int row = highlighted_;
  if (!policy_.MayErase(row + 1)) return;  // the button is disabled then; the data stays safe anyway
  policy_.Erase(row + 1);
  Refill();
  Click(std::min(row, static_cast<int>(names_.size()) - 1));
}

}  // namespace quorvat
