// Reading and writing of member-load lines.
#include "modelfile/MemberLoadLines.h"

#include <algorithm>
#include <cmath>

#include "core/Language.h"
#include "core/MemberAxes.h"
#include "core/MemberLoadDecoding.h"
#include "core/ModelText.h"
#include "core/NumberFormat.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/UnitTokens.h"
#include "core/Numbers.h"

namespace quorvat {

namespace {

constexpr double kNoValue = 0.00001;        // values of at most this magnitude carry no load
constexpr double kEqualTolerance = 0.0001;  // loads this close share one line

struct LoadKey {
  std::string_view key;
  int type;
};
// The order settles every overlap of the substring search: F1 before F, QD before Q... .
constexpr std::array<LoadKey, 29> kLoadKeys = {{
    {"TL", 25}, {"F1", 1},  {"F2", 2},  {"F3", 3},  {"M1", 4},  {"M2", 5},  {"M3", 6},  {"FX", 7},
    {"FY", 8},  {"FZ", 9},  {"MX", 10}, {"MY", 11}, {"MZ", 12}, {"QD", 13}, {"QT", 14}, {"Q1", 15},
    {"Q2", 16}, {"Q3", 17}, {"QX", 18}, {"QY", 19}, {"QZ", 20}, {"F", 21},  {"CV", 22}, {"G1", 26},
    {"G2", 27}, {"G3", 28}, {"GX", 29}, {"GY", 30}, {"GZ", 31},
}};

enum class Shape { Pairs, Uniform, SelfWeight, Wind, None };

Shape ShapeOf(int type) {
  if ((type >= 1 && type <= 12) || (type >= 15 && type <= 20)) return Shape::Pairs;
  if (type == MemberLoadType::UniformLocal || type == MemberLoadType::UniformGlobal) return Shape::Uniform;
  if (type == MemberLoadType::SelfWeight) return Shape::SelfWeight;
  if (type >= MemberLoadType::WindLocal1 && type <= 31) return Shape::Wind;
  return Shape::None;
}

// The positions in r1..r8 (0-based) of the values a line carries, in the order of the line.
constexpr std::array<int, 5> kUniformSlots = {0, 2, 1, 3, 5};
constexpr std::array<int, 3> kSelfWeightSlots = {1, 3, 5};
constexpr std::array<int, 2> kWindSlots = {3, 1};

bool NonZero(double value) { return std::fabs(value) > kNoValue; }

void AppendValue(std::string& text, double value) {
  text += RealText(value);
  text += ',';
}

template <std::size_t N>
std::string SlotValues(const TMemberLoad& load, const std::array<int, N>& slots) {
  std::string text;
  for (int slot : slots) AppendValue(text, load.Values[static_cast<std::size_t>(slot)]);
  return text;
}

// The pairs of a point or trapezoidal load that carry a value, each with the pair before it.
std::string PairValues(const TMemberLoad& load) {
  const auto& r = load.Values;
  std::string text;
  auto pair = [&](int k) {  // pair k, 1-based
    AppendValue(text, r[static_cast<std::size_t>(2 * k - 2)]);
    AppendValue(text, r[static_cast<std::size_t>(2 * k - 1)]);
  };
  bool wrotePair2 = false;
  bool wrotePair3 = false;
  if (NonZero(r[1]) || NonZero(r[3])) {
    pair(1);
    pair(2);
    wrotePair2 = true;
  }
  if (NonZero(r[3]) || NonZero(r[5])) {
    if (!wrotePair2) pair(2);
    pair(3);
    wrotePair3 = true;
  }
  if (NonZero(r[5]) || NonZero(r[7])) {
    if (!wrotePair3) pair(3);
    pair(4);
  }
  return text;
}

bool WithinTolerance(const TMemberLoad& a, const TMemberLoad& b, std::initializer_list<int> slots) {
  for (int slot : slots)
    if (!(std::fabs(a.Values[static_cast<std::size_t>(slot)] - b.Values[static_cast<std::size_t>(slot)]) <=
          kEqualTolerance))
      return false;
  return true;
}

}  // namespace

namespace {

// The text of a load line's values: after its first "=" (leading blanks skipped) up to the next
// blank; false for a line without "=".
bool LoadValueText(std::string_view line, std::string_view& valueText) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  valueText = line.substr(equals + 1);
  valueText.remove_prefix(std::min(valueText.find_first_not_of(' '), valueText.size()));
  valueText = valueText.substr(0, valueText.find(' '));
  return true;
}

}  // namespace

bool LoadValueLeftEmpty(std::string_view line) {
  std::string_view valueText;
  if (!LoadValueText(line, valueText)) return false;
  if (valueText.empty() || valueText.back() == ',') return true;
  const Tokens fields = SplitFields(valueText, ',');
  return std::any_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); });
}

std::size_t LoadValueCount(std::string_view line) {
  std::string_view valueText;
  if (!LoadValueText(line, valueText) || valueText.empty()) return 0;
  return static_cast<std::size_t>(std::count(valueText.begin(), valueText.end(), ',')) + 1;
}

LoadValueShape MemberLoadValueShape(int type) {
  switch (ShapeOf(type)) {
    case Shape::Pairs: return {true, 8};
    case Shape::Uniform: return {false, kUniformSlots.size()};
    case Shape::SelfWeight: return {false, kSelfWeightSlots.size()};
    case Shape::Wind: return {false, kWindSlots.size()};
    case Shape::None: break;
  }
  return {};
}

bool ParseLoadValues(std::string_view line, double* values, std::size_t count) {
  std::fill(values, values + count, 0.0);
  std::string_view valueText;
  if (!LoadValueText(line, valueText)) return true;
  const Tokens fields = SplitFields(valueText, ',');
  for (std::size_t i = 0; i < fields.size() && i < count; ++i)
    if (!fields[i].empty() && !ParseReal(fields[i], values[i])) return false;
  return true;
}

bool ParseMemberLoad(std::string_view line, MemberLoadLine& parsed) {
  parsed = MemberLoadLine{};
  for (const LoadKey& key : kLoadKeys)
    if (line.find(key.key) != std::string_view::npos) {
      parsed.type = key.type;
      break;
    }
  return ParseLoadValues(line, parsed.values.data(), parsed.values.size());
}

bool IsMemberLoadType(int type) { return ShapeOf(type) != Shape::None; }

TMemberLoad StoredMemberLoad(const MemberLoadLine& parsed) {
  TMemberLoad load;
  load.Type = static_cast<std::uint8_t>(parsed.type);
  auto place = [&](const auto& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i)
      load.Values[static_cast<std::size_t>(slots[i])] = parsed.values[i];
  };
  switch (ShapeOf(parsed.type)) {
    case Shape::Uniform: place(kUniformSlots); break;
    case Shape::SelfWeight: place(kSelfWeightSlots); break;
    case Shape::Wind: place(kWindSlots); break;
    default: load.Values = parsed.values; break;  // point and trapezoidal loads: the pairs in order
  }
  return load;
}

std::string_view MemberLoadKey(int type) {
  if (ShapeOf(type) == Shape::None) return {};
  for (const LoadKey& key : kLoadKeys)
    if (key.type == type) return key.key;
  return {};
}

std::string MemberLoadText(const TMemberLoad& load) {
  const std::string_view key = MemberLoadKey(load.Type);
  if (key.empty()) return {};
  std::string values;
  switch (ShapeOf(load.Type)) {
    case Shape::Pairs: values = PairValues(load); break;
    case Shape::Uniform: values = SlotValues(load, kUniformSlots); break;
    case Shape::SelfWeight: values = SlotValues(load, kSelfWeightSlots); break;
    case Shape::Wind: values = SlotValues(load, kWindSlots); break;
    case Shape::None: break;
  }
  // Every value was followed by a comma; taking the last character away leaves the bare key
  // when there was no value at all.
  std::string text = std::string(key) + "=" + values;
  text.pop_back();
  return text;
}

bool MemberLoadsEqual(const TMemberLoad& a, const TMemberLoad& b) {
  if (a.Type != b.Type) return false;
  switch (ShapeOf(a.Type)) {
    case Shape::Pairs: return WithinTolerance(a, b, {0, 1, 2, 3, 4, 5, 6, 7});
    case Shape::Uniform: return WithinTolerance(a, b, {0, 1, 2, 3, 5});
    case Shape::SelfWeight: return WithinTolerance(a, b, {1, 3, 5});
    case Shape::Wind: return WithinTolerance(a, b, {1, 3});
    case Shape::None: return false;
  }
  return false;
}

std::string BackwardStretchNote(const Model& model, int lineNo, int loadCase, std::string_view lineText,
                                const TMemberLoad& load, const std::vector<int>& memberIndices) {
  const std::vector<BackwardStretch> backward = TrapezoidStretchesBackwards(load);
  if (backward.empty()) return {};
  double perLength = 0.0;
  std::string stretches;
  for (const BackwardStretch& stretch : backward) {
    perLength += stretch.LoadPerLength();
    stretches += (stretches.empty() ? "" : ", ") +
                 FormatText(TextId::BackwardStretchPart,
                            {std::to_string(stretch.stretch), RealText(stretch.from), RealText(stretch.to),
                             RealText(stretch.valueFrom), RealText(stretch.valueTo)});
  }
  double length = 0.0;
  for (const int index : memberIndices) length += MemberLength(model, model.Members[static_cast<std::size_t>(index)]);
  const UnitToken& force = FindUnitByFactor(ForceUnits, model.ForceFactor);
  return FormatText(TextId::BackwardStretchNote,
                    {std::to_string(lineNo), std::to_string(loadCase), Tcvn3ToUtf8(TrimBlanksView(lineText)), stretches,
                     FormatFixed(3, perLength * length), std::string(force.token)});
}

MemberLoadGroups::MemberLoadGroups(SectionWriteContext& out)
    : groups_(out, MemberLoadsEqual, MemberLoadText) {}

void MemberLoadGroups::Add(int memberNumber, const TMemberLoad& load) {
  if (IsMemberLoadType(load.Type)) groups_.Add(memberNumber, load);
}

}  // namespace quorvat
