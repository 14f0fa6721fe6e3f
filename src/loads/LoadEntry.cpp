// What every load dialog shares: its load case, Add, Replace and Erase on the selected elements.
#include "loads/LoadEntry.h"

#include <cmath>

#include "core/Language.h"
#include "core/MemberAxes.h"
#include "loads/LoadTexts.h"

namespace quorvat {

namespace {

// Loads change the structure; the elements they change are deselected.
constexpr ModelChanges LoadEntryChanges = ChangeLoads | ChangeSelection;

std::size_t DistanceSlot(int k) { return static_cast<std::size_t>(2 * k); }      // r1, r3, r5, r7
std::size_t ValueSlot(int k) { return static_cast<std::size_t>(2 * k + 1); }     // r2, r4, r6, r8

LoadEntryOutcome Refusal(int messageId) {
  LoadEntryOutcome outcome;
  outcome.MessageId = messageId;
  outcome.Message = GetText(messageId);
  return outcome;
}

}  // namespace

std::vector<std::string> LoadCaseItems(const Model& model, int blanks) {
  std::vector<std::string> items;
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    const std::string title = model.LoadCaseNames[k].str();
    items.push_back(title.empty() ? std::string(static_cast<std::size_t>(blanks), ' ') + std::to_string(k)
                                  : " " + title);
  }
  return items;
}

bool IsLoadableCase(const Model& model, int loadCase) { return loadCase >= 1 && loadCase <= model.LoadCaseCount; }

int DialogLoadCase(const Model& model) {
  return IsLoadableCase(model, model.CurrentLoadCase) ? model.CurrentLoadCase : 0;
}

bool AllValuesZero(std::span<const double> values) {
  for (double value : values)
    if (value != 0.0) return false;
  return true;
}

RelativeDistances AbsoluteToRelative(const Model& model, int memberIndex, const std::array<double, 4>& lengths) {
  const double length = MemberLength(model, model.Members.at(static_cast<std::size_t>(memberIndex)));
  RelativeDistances result;
  // A member without length (or without its joints) has no lengths to turn into fractions: even
  // a length of 0 there says nothing about where along it the load sits.
  if (length == 0.0) {
    result.Failed = 1;
    return result;
  }
  for (int k = 0; k < 4; ++k) {
    const double fraction = lengths[static_cast<std::size_t>(k)] / length;
    if (fraction > 1.0) {
      result.Failed = k + 1;
      return result;
    }
    result.Fractions[static_cast<std::size_t>(k)] = fraction;
  }
  return result;
}

LoadEntryOutcome ApplyJointLoads(ModelEdit& edit, int loadCase, LoadOperation operation,
                                 const SixValues& values) {
  const Model& model = edit.model();
  if (!IsLoadableCase(model, loadCase)) return {};
  if (operation != LoadOperation::Erase && AllValuesZero(values)) return Refusal(LoadText::LoadAllZero);
  LoadEntryOutcome outcome;
  edit.Apply(LoadEntryChanges, [&](Model& m) {
    for (TGraphNode& node : m.Nodes) {
      if (node.Selected == 0) continue;
      switch (operation) {
        case LoadOperation::Add: {
          SixValues& loads = node.JointLoads.Edit(loadCase);
          for (std::size_t k = 0; k < loads.size(); ++k) loads[k] += values[k];
          break;
        }
        case LoadOperation::Replace: node.JointLoads.Edit(loadCase) = values; break;
        case LoadOperation::Erase: node.JointLoads.Clear(loadCase); break;
      }
      node.Selected = 0;
      ++outcome.Changed;
    }
    return outcome.Changed > 0;
  });
  return outcome;
}

LoadEntryOutcome ApplyMemberLoads(ModelEdit& edit, int loadCase, LoadOperation operation,
                                  const MemberLoadEntry& entry) {
  const Model& model = edit.model();
  assert(entry.DistanceCount >= 0 && entry.DistanceCount <= 4 && entry.ValueCount >= 1 && entry.ValueCount <= 4);
  if (!IsLoadableCase(model, loadCase)) return {};
  if (operation != LoadOperation::Erase) {
    std::array<double, 4> values{};
    for (int k = 0; k < entry.ValueCount; ++k) values[static_cast<std::size_t>(k)] = entry.Values[ValueSlot(k)];
    if (AllValuesZero(std::span(values).first(static_cast<std::size_t>(entry.ValueCount))))
      return Refusal(entry.ZeroMessageId != 0 ? entry.ZeroMessageId : LoadText::LoadAllZero);
  }
  // A block holds at most 20 loads: an Add that one selected member cannot take adds to none.
  if (operation == LoadOperation::Add) {
    for (const TGraphLine& member : model.Members) {
      if (member.Selected != 0 && member.UserLoads.Get(loadCase).Count() >= MaxLoadsPerBlock) {
        LoadEntryOutcome outcome = Refusal(TextId::MemberLoadsFull);
        outcome.Message = FormatText(TextId::MemberLoadsFull, {std::to_string(member.Number)});
        return outcome;
      }
    }
  }
  LoadEntryOutcome outcome;
  edit.Apply(LoadEntryChanges, [&](Model& m) {
    for (std::size_t index = 0; index < m.Members.size(); ++index) {
      TGraphLine& member = m.Members[index];
      if (member.Selected == 0) continue;
      if (operation == LoadOperation::Erase) {
        member.UserLoads.Clear(loadCase);
      } else {
        TMemberLoad load;
        load.Type = static_cast<std::uint8_t>(entry.Type);
        load.Values = entry.Values;
        if (entry.Distances == DistanceMode::Lengths && entry.DistanceCount > 0) {
          std::array<double, 4> lengths{};
          for (int k = 0; k < entry.DistanceCount; ++k) lengths[static_cast<std::size_t>(k)] = entry.Values[DistanceSlot(k)];
          const RelativeDistances relative = AbsoluteToRelative(m, static_cast<int>(index), lengths);
          if (relative.Failed != 0) {
            // The members before this one keep their load; this one and the later ones stay selected.
            outcome.FailedDistance = relative.Failed;
            outcome.Message = LoadText::LengthBeyondMember;
            break;
          }
          for (int k = 0; k < entry.DistanceCount; ++k) load.Values[DistanceSlot(k)] = relative.Fractions[static_cast<std::size_t>(k)];
        }
        TMemberLoadBlock& block = member.UserLoads.Edit(loadCase);
        if (operation == LoadOperation::Replace) block.Clear();
        const bool added = block.Add(load);
        assert(added);
        (void)added;
      }
      member.Selected = 0;
      ++outcome.Changed;
    }
    return outcome.Changed > 0;
  });
  return outcome;
}

}  // namespace quorvat
