// The dialog of one detailing member type on the working copy.
#include "detailing/MemberTypeEditor.h"

#include <array>
#include <cassert>
#include <utility>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "detailing/DetailingTexts.h"
#include "modelfile/DetailingSideFiles.h"

namespace quorvat {

namespace {

// The alignment item a stored `H` selects; a value the three items do not name (a hand-edited
// side file) shows the first item.
int AlignmentOfStored(double h) {
  for (int item = 0; item < ColumnAlignments; ++item)
    if (h == static_cast<double>(item)) return item;
  return 0;
}

}  // namespace

MemberTypeEditor::MemberTypeEditor(CountedTable<TCKien, MaxMemberTypes>& work, int addMode, int selectedIndex)
    : work_(work), addMode_(addMode), selectedIndex_(selectedIndex) {
  assert((addMode == 1 || (selectedIndex >= 1 && selectedIndex <= work.Count())) && "modify needs an entry");
}

MemberTypeState MemberTypeEditor::InitialState() const {
  MemberTypeState state;
  if (addMode_ == 1) return state;
  const TCKien& type = work_[selectedIndex_];
  state.Name = type.Name;
  if (type.Kind != 0) {
    state.Page = MemberTypeBeamPage;
    state.BeamFactor = RealText(type.HS);
    state.H = RealText(type.H);
    state.H1 = RealText(type.H1);
    state.AT = RealText(type.AT);
    state.AP = RealText(type.AP);
  } else {
    state.Page = MemberTypeColumnPage;
    state.ColumnFactor = RealText(type.HS);
    state.Alignment = AlignmentOfStored(type.H);
  }
  return state;
}

std::optional<DesignRefusal> MemberTypeEditor::Accept(const MemberTypeState& state) {
  using Reason = DesignRefusal::Reason;
  if (state.Name.empty())
    return DesignRefusal{DesignRefusal::NameField, Reason::Message, GetText(TextId::MemberTypeNameMissing)};
  // Names are held in capitals, whatever reached the field (a paste passes the key filter).
  const std::string name = UpperCaseAscii(state.Name);
  // A name the side file would read back as something else (or not at all) is refused here,
  // where it is typed, rather than lost on the next opening of the model.
  if (!MemberTypeNameReadsBack(name))
    return DesignRefusal{DesignRefusal::NameField, Reason::Message, GetText(TextId::MemberTypeNameNotKept)};
  if (addMode_ == 1 && work_.Full())
    return DesignRefusal{DesignRefusal::NameField, Reason::Message,
                         TableFullMessage(MaxMemberTypes, TextId::MemberTypeEntries)};

  TCKien type;
  type.Name = name;
  const auto read = [](const std::string& text, int field, double& value) -> std::optional<DesignRefusal> {
    if (const auto why = ReadRealText(text, RealRule::NonNegative, value)) return DesignRefusal{field, *why, {}};
    return std::nullopt;
  };
  if (state.Page == MemberTypeBeamPage) {
    type.Kind = 1;
    const std::array<std::pair<const std::string*, std::pair<int, double*>>, 5> fields{{
        {&state.BeamFactor, {TypeBeamFactor, &type.HS}},
        {&state.H, {TypeH, &type.H}},
        {&state.H1, {TypeH1, &type.H1}},
        {&state.AT, {TypeAT, &type.AT}},
        {&state.AP, {TypeAP, &type.AP}},
    }};
    for (const auto& [text, target] : fields)
      if (auto refusal = read(*text, target.first, *target.second)) return refusal;
  } else {
    type.Kind = 0;
    if (auto refusal = read(state.ColumnFactor, TypeColumnFactor, type.HS)) return refusal;
    assert(state.Alignment >= 0 && state.Alignment < ColumnAlignments);
    type.H = static_cast<double>(state.Alignment);
  }

  if (addMode_ == 1) {
    type.OldName = type.Name;
    work_.Add(type);
  } else {
    type.OldName = work_[selectedIndex_].OldName;
    work_[selectedIndex_] = type;
  }
  return std::nullopt;
}

}  // namespace quorvat
