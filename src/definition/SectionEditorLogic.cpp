// The member-section editor on one entry of the working copy.
#include "definition/SectionEditorLogic.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/Language.h"
#include "core/Numbers.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

struct ShapeFields {
  int used;
  std::array<std::string_view, SectionValueFields> labels;
};

// By shape position; the steel table uses no value field.
constexpr std::array<ShapeFields, ShapePositionCount> kShapeFields{{
    {2, {"b   =", "h   ="}},
    {2, {"d   =", "d1  ="}},
    {4, {"a   =", "b   =", "h1  =", "h   ="}},
    {6, {"bb  =", "h   =", "b1  =", "b2  =", "h1  =", "h2  ="}},
    {4, {"a   =", "b   =", "h1  =", "h   ="}},
    {6, {"AX  =", "AY  =", "AZ  =", "AAX =", "AAY =", "AAZ ="}},
    {0, {}},
}};

// The value fields of the shapes, by their place in Edit1..Edit6.
enum Field { F1, F2, F3, F4, F5, F6 };

enum class FieldRule { Positive, NonNegative };

using Values = std::array<double, SectionValueFields>;

int ShapeCodeOfTable(RolledSectionTable table) {
  switch (table) {
    case RolledSectionTable::IBeam: return IBeamShapeCode;
    case RolledSectionTable::Channel: return ChannelShapeCode;
    case RolledSectionTable::EqualAngle: return EqualAngleShapeCode;
    case RolledSectionTable::UnequalAngle: return UnequalAngleShapeCode;
  }
  return IBeamShapeCode;
}

std::string_view TablePrefix(RolledSectionTable table) {
  switch (table) {
    case RolledSectionTable::IBeam: return "I ";
    case RolledSectionTable::Channel: return "U ";
    case RolledSectionTable::EqualAngle: return "LDC ";
    case RolledSectionTable::UnequalAngle: return "LKD ";
  }
  return "";
}

// A stored list value (a whole number held as a real) as a position the list can show.
int StoredChoice(double value, int highest) {
  const long rounded = std::lround(value);
  return rounded >= 1 && rounded <= highest ? static_cast<int>(rounded) : 1;
}

// The number readers' rules: an empty field and a field that is no number have texts of their own.
std::optional<SectionEditorRefusal> ReadField(const SectionEditorState& state, int field, FieldRule rule,
                                              double& value) {
  const std::string& text = state.Fields[static_cast<std::size_t>(field)];
  using Reason = SectionEditorRefusal::Reason;
  if (text.empty()) return SectionEditorRefusal{field, Reason::EmptyField, {}};
  double read = 0.0;
  if (!ParseTypedReal(text, read)) return SectionEditorRefusal{field, Reason::WrongData, {}};
  if (rule == FieldRule::Positive ? !(read > 0.0) : !(read >= 0.0))
    return SectionEditorRefusal{field, Reason::WrongData, {}};
  value = read;
  return std::nullopt;
}

// The dimension checks of Properties: every field the shape uses is greater than 0, except the
// circle's inner diameter, which is 0 for a solid circle.
std::optional<SectionEditorRefusal> ReadDimensions(const SectionEditorState& state, Values& values) {
  const int used = UsedValueFields(state.ShapePosition);
  for (int field = 0; field < used; ++field) {
    const FieldRule rule =
        state.ShapePosition == CirclePosition && field == F2 ? FieldRule::NonNegative : FieldRule::Positive;
    if (auto refusal = ReadField(state, field, rule, values[static_cast<std::size_t>(field)])) return refusal;
  }
  return std::nullopt;
}

// A general section: the area and both moments of inertia carry the member's stiffness and must be
// greater than 0; the shear areas and the torsion constant may be 0 (no shear deformation, no
// torsional stiffness) but never negative.
std::optional<SectionEditorRefusal> ReadGeneralProperties(const SectionEditorState& state, Values& values) {
  constexpr FieldRule rules[SectionValueFields] = {FieldRule::Positive,    FieldRule::NonNegative,
                                                    FieldRule::NonNegative, FieldRule::NonNegative,
                                                    FieldRule::Positive,    FieldRule::Positive};
  for (int field = 0; field < SectionValueFields; ++field)
    if (auto refusal = ReadField(state, field, rules[field], values[static_cast<std::size_t>(field)])) return refusal;
  return std::nullopt;
}

SectionEditorRefusal GeometryRefusal(int field, int textId) {
  return SectionEditorRefusal{field, SectionEditorRefusal::Reason::Message, GetText(textId)};
}

// Dimensions that are each positive can still describe no section: a tube without a wall, a web
// of no height, a box without webs. The solver would get a zero or negative stiffness from them.
std::optional<SectionEditorRefusal> CheckGeometry(int shapePosition, const Values& v) {
  switch (shapePosition) {
    case CirclePosition:
      if (!(v[F2] < v[F1])) return GeometryRefusal(F2, TextId::SectionInnerDiameterTooLarge);
      break;
    case TeePosition:  // a, b, h1, h
      if (!(v[F4] - v[F3] > 0.0)) return GeometryRefusal(F4, TextId::SectionNoClearHeight);
      break;
    case IPosition:  // bb, h, b1, b2, h1, h2
      if (!(v[F2] - v[F5] - v[F6] > 0.0)) return GeometryRefusal(F2, TextId::SectionNoClearHeight);
      break;
    case BoxPosition:  // a, b, h1, h
      if (!(v[F2] < v[F1])) return GeometryRefusal(F2, TextId::SectionClearWidthTooLarge);
      if (!(v[F4] - 2.0 * v[F3] > 0.0)) return GeometryRefusal(F4, TextId::SectionNoClearHeight);
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

int UsedValueFields(int shapePosition) {
  assert(shapePosition >= 0 && shapePosition < ShapePositionCount);
  return kShapeFields[static_cast<std::size_t>(shapePosition)].used;
}

std::string_view ValueFieldLabel(int shapePosition, int field) {
  assert(field >= 0 && field < UsedValueFields(shapePosition));
  return kShapeFields[static_cast<std::size_t>(shapePosition)].labels[static_cast<std::size_t>(field)];
}

RolledPanelState RolledPanelFor(RolledSectionTable table, int bars) {
  RolledPanelState panel;
  panel.ArrangementShown = table != RolledSectionTable::UnequalAngle;
  if (table == RolledSectionTable::IBeam) return panel;
  panel.BarsEnabled = true;
  if (bars != 2) return panel;
  panel.GapEnabled = true;
  panel.ArrangementEnabled = table == RolledSectionTable::Channel;
  panel.LegsEnabled = table == RolledSectionTable::UnequalAngle;
  return panel;
}

std::vector<std::string> RolledTableListItems(RolledSectionTable table) {
  std::vector<std::string> items;
  const int rows = SectionRowCount(table);
  items.reserve(static_cast<std::size_t>(rows));
  for (int row = 1; row <= rows; ++row)
    items.push_back(std::string(TablePrefix(table)) + std::string(SectionRowName(table, row)));
  return items;
}

std::string SectionNameFieldText(std::string_view typed) {
  std::string name;
  for (const char c : typed) {
    if (c == ' ') continue;
    name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return name;
}

void StoreEditorShape(const SectionEditorState& state, TTDThanh& section) {
  if (state.ShapePosition != SteelTablePosition) {
    section.Shape = static_cast<std::uint8_t>(state.ShapePosition);
    const int used = UsedValueFields(state.ShapePosition);
    for (int field = 0; field < used; ++field) {
      double value = 0.0;
      ParseReal(state.Fields[static_cast<std::size_t>(field)], value);
      section.Values[static_cast<std::size_t>(field)] = value;
    }
    return;
  }
  section.Shape = static_cast<std::uint8_t>(ShapeCodeOfTable(state.Table));
  section.Values[0] = state.Row;
  if (state.Table == RolledSectionTable::IBeam) return;
  section.Values[1] = state.Bars;
  if (state.Bars != 2) return;
  section.Values[2] = state.GapMm;
  if (state.Table == RolledSectionTable::Channel) section.Values[3] = state.Arrangement;
  if (state.Table == RolledSectionTable::UnequalAngle) section.Values[3] = state.Legs;
}

SectionEditorLogic::SectionEditorLogic(CountedTable<TTDThanh, MaxSections>& work,
                                       const CountedTable<TTDTam, MaxShellSections>& plates, bool addMode,
                                       int editIndex)
    : work_(work), plates_(plates), addMode_(addMode), editIndex_(editIndex) {}

bool SectionEditorLogic::HasEntry() const { return !addMode_ && editIndex_ >= 1 && editIndex_ <= work_.Count(); }

SectionEditorState SectionEditorLogic::InitialState() const {
  SectionEditorState state;
  if (!HasEntry()) return state;
  const TTDThanh& entry = work_[editIndex_];
  state.Name = entry.Name;
  RolledSectionTable table;
  if (!RolledTableOfShapeCode(entry.Shape, table)) {
    state.ShapePosition = entry.Shape < SteelTablePosition ? entry.Shape : RectanglePosition;
    for (int field = 0; field < SectionValueFields; ++field)
      state.Fields[static_cast<std::size_t>(field)] = RealText(entry.Values[static_cast<std::size_t>(field)]);
    return state;
  }
  state.ShapePosition = SteelTablePosition;
  state.Table = table;
  state.Row = StoredChoice(entry.Values[0], SectionRowCount(table));
  if (table != RolledSectionTable::IBeam && entry.Values[1] == 2.0) {
    state.Bars = 2;
    state.GapMm = StoredChoice(entry.Values[2], MaxPairGapMillimetres);
    if (table == RolledSectionTable::Channel) state.Arrangement = StoredChoice(entry.Values[3], 2);
    if (table == RolledSectionTable::UnequalAngle) state.Legs = StoredChoice(entry.Values[3], 2);
  }
  return state;
}

std::optional<SectionEditorRefusal> SectionEditorLogic::CheckForProperties(const SectionEditorState& state) const {
  if (state.ShapePosition >= GeneralPosition) return std::nullopt;
  Values values{};
  return ReadDimensions(state, values);
}

std::optional<SectionEditorRefusal> SectionEditorLogic::CheckName(const std::string& name) const {
  using Reason = SectionEditorRefusal::Reason;
  constexpr int nameField = SectionEditorRefusal::NameField;
  if (name.empty()) return SectionEditorRefusal{nameField, Reason::Message, GetText(TextId::SectionNameMissing)};
  for (int i = 1; i <= work_.Count(); ++i)
    if ((addMode_ || i != editIndex_) && work_[i].Name == name)
      return SectionEditorRefusal{nameField, Reason::Message, GetText(TextId::SectionNameUsed)};
  for (int i = 1; i <= plates_.Count(); ++i)
    if (plates_[i].Name == name)
      return SectionEditorRefusal{nameField, Reason::Message, GetText(TextId::SectionNameOfPlate)};
  if (addMode_ && work_.Full())
    return SectionEditorRefusal{nameField, Reason::Message,
                                FormatText(TextId::SectionTableFull, {std::to_string(MaxSections)})};
  return std::nullopt;
}

std::optional<SectionEditorRefusal> SectionEditorLogic::Accept(const SectionEditorState& state) {
  // Every check comes before the first change, so that a refusal leaves the entry as it was.
  if (auto refusal = CheckName(state.Name)) return refusal;
  Values values{};
  if (state.ShapePosition == GeneralPosition) {
    if (auto refusal = ReadGeneralProperties(state, values)) return refusal;
  } else if (state.ShapePosition != SteelTablePosition) {
    if (auto refusal = ReadDimensions(state, values)) return refusal;
    if (auto refusal = CheckGeometry(state.ShapePosition, values)) return refusal;
  }

  if (addMode_) {
    TTDThanh entry;
    entry.Name = state.Name;
    entry.OldName = state.Name;
    StoreEditorShape(state, entry);
    const bool added = work_.Add(entry);
    assert(added && "the name check refuses a full table");
    (void)added;
    return std::nullopt;
  }
  assert(HasEntry() && "modify mode needs an entry to store into");
  TTDThanh& entry = work_[editIndex_];
  entry.Name = state.Name;  // the previous name stays, so that the rename reaches the members
  StoreEditorShape(state, entry);
  return std::nullopt;
}

}  // namespace quorvat
