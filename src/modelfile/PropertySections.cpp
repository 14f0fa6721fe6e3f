// Reading and writing of the property definition and assignment sections.
#include "modelfile/PropertySections.h"

#include <array>
#include <cmath>
#include <span>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/SteelSections.h"
#include "core/Text.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

// The result records hold at most this many stations per member and the member dialog offers no
// more, so a larger number in a file is damage. The writer writes whatever a member holds (the
// stations field is a byte), so that a save never drops a member's line.
constexpr int kMaxStations = 23;
constexpr int kMaxStationsField = 255;
constexpr int kDefaultStations = 3;

// A definition line: the name, then the rest after the first blank. A line that is a name alone
// keeps its name (and gets no values), so that the members naming it do not lose it.
struct NamedLine {
  std::string name;
  std::string rest;
};
NamedLine SplitName(std::string_view line) {
  std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {std::string(line), {}};
  return {std::string(line.substr(0, blank)), TrimBlanks(line.substr(blank + 1))};
}

// Reads the definition lines of `keyword` into `table`, which is emptied first; `parse` fills an
// entry from the rest of its line and reports a bad line itself (returning false).
template <typename Entry, int Capacity, typename Parse>
void ReadDefinitions(SectionReadContext& ctx, std::string_view keyword, CountedTable<Entry, Capacity>& table,
                     int whatTextId, Parse parse) {
  table.Clear();
  if (!ctx.text.FindSection(keyword)) return;
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    if (table.Full()) {
      FailTableFull(ctx, Capacity, GetText(whatTextId));
      return;
    }
    NamedLine named = SplitName(line);
    Entry entry;
    entry.Name = named.name;
    entry.OldName = named.name;
    if (!parse(named.rest, entry)) return;
    table.Add(entry);
  }
}

// A real after `key` in `text`: 0 when the key is absent; false when its value is not a number.
bool KeyReal(std::string_view key, std::string_view text, double& value) {
  const std::string field = GetKeyValue(key, text);
  value = 0.0;
  return field.empty() || ParseReal(field, value);
}

// The thirteen kind words of a member section. Rolled kinds take a row name, then `reals` values
// into the shape values from the third on; the others take `reals` values from the first on.
struct SectionKind {
  std::string_view word;
  std::uint8_t shape;
  int reals;
  int bars;  // rolled kinds of codes 7..9: 1 single, 2 double; 0 otherwise
};
constexpr std::array<SectionKind, 13> kSectionKinds = {{
    {"CN", 0, 2, 0},
    {"TR", 1, 2, 0},
    {"CT", 2, 4, 0},
    {"CI", 3, 6, 0},
    {"HP", 4, 4, 0},
    {"BK", 5, 8, 0},
    {"IDH", 6, 0, 0},
    {"U", 7, 0, 1},
    {"2U", 7, 2, 2},
    {"LDC", 8, 0, 1},
    {"2LDC", 8, 1, 2},
    {"LKD", 9, 0, 1},
    {"2LKD", 9, 2, 2},
}};

bool IsRolled(const SectionKind& kind) { return kind.shape >= IBeamShapeCode; }

// The row number a rolled section holds, as the nearest integer.
int RoundedValue(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

SectionKindResult ParseSectionKind(std::string_view kindAndValues, TTDThanh& section) {
  section.Shape = 0;
  section.Values = {};
  const Tokens fields = SplitFields(kindAndValues, ',');
  if (fields.empty()) return SectionKindResult::UnknownKind;
  const SectionKind* kind = nullptr;
  for (const SectionKind& candidate : kSectionKinds)
    if (fields[0] == candidate.word) kind = &candidate;
  if (!kind) return SectionKindResult::UnknownKind;

  std::size_t field = 1;
  std::size_t firstReal = 0;
  if (IsRolled(*kind)) {
    RolledSectionTable table;
    RolledTableOfShapeCode(kind->shape, table);
    if (fields.size() < 2) return SectionKindResult::Bad;
    const int row = FindSectionRow(table, fields[1]);
    if (row == 0) return SectionKindResult::Bad;
    section.Values[0] = row;
    if (kind->bars > 0) section.Values[1] = kind->bars;
    field = 2;
    firstReal = 2;
  }
  // Values after the ones the kind needs are not part of it and are passed over.
  if (fields.size() < field + static_cast<std::size_t>(kind->reals)) return SectionKindResult::Bad;
  for (int k = 0; k < kind->reals; ++k)
    if (!ParseReal(fields[field + static_cast<std::size_t>(k)],
                   section.Values[firstReal + static_cast<std::size_t>(k)]))
      return SectionKindResult::Bad;
  section.Shape = kind->shape;
  return SectionKindResult::Read;
}

bool SectionKindText(const TTDThanh& section, std::string& text) {
  const int bars = section.Shape >= ChannelShapeCode ? RoundedValue(section.Values[1]) : 0;
  for (const SectionKind& kind : kSectionKinds) {
    if (kind.shape != section.Shape || kind.bars != bars) continue;
    text = kind.word;
    if (!IsRolled(kind)) {
      text += ',' + JoinReals(std::span(section.Values).first(static_cast<std::size_t>(kind.reals)));
      return true;
    }
    RolledSectionTable table;
    RolledTableOfShapeCode(kind.shape, table);
    const int row = RoundedValue(section.Values[0]);
    if (!IsValidSectionRow(table, row)) return false;
    text += ',';
    text += SectionRowName(table, row);
    if (kind.reals > 0)
      text += ',' + JoinReals(std::span(section.Values).subspan(2, static_cast<std::size_t>(kind.reals)));
    return true;
  }
  return false;
}

// --- definitions ------------------------------------------------------------------------------

void ReadMaterialDefinitions(SectionReadContext& ctx) {
  ReadDefinitions(ctx, "DNVATLIEU", ctx.model.Materials, TextId::MaterialEntries,
                  [&ctx](const std::string& rest, TVlThanh& material) {
                    if (KeyReal("E=", rest, material.E) && KeyReal("P=", rest, material.Poisson) &&
                        KeyReal("TLR=", rest, material.UnitWeight) && KeyReal("ALP=", rest, material.Expansion))
                      return true;
                    ctx.FailAtLine(TextId::BadMaterialLine);
                    return false;
                  });
}

void WriteMaterialDefinitions(SectionWriteContext& out) {
  if (out.model.Materials.Empty()) return;
  out.Line("");
  out.Line("DNVATLIEU");
  for (const TVlThanh& material : out.model.Materials)
    out.Line("  " + material.Name + " E=" + RealText(material.E) + " P=" + RealText(material.Poisson) +
             " TLR=" + RealText(material.UnitWeight) + " ALP=" + RealText(material.Expansion));
}

void ReadSectionDefinitions(SectionReadContext& ctx) {
  ReadDefinitions(ctx, "DNTIETDIEN", ctx.model.Sections, TextId::MemberSectionEntries,
                  [&ctx](const std::string& rest, TTDThanh& section) {
                    // A name alone is an entry with zero values; a kind word that is none of the
                    // thirteen would be saved as "CN,0,0" and is refused.
                    const SectionKindResult result = ParseSectionKind(rest, section);
                    if (result == SectionKindResult::Read || (result == SectionKindResult::UnknownKind && rest.empty()))
                      return true;
                    ctx.FailAtLine(TextId::BadSectionLine);
                    return false;
                  });
}

void WriteSectionDefinitions(SectionWriteContext& out) {
  if (out.model.Sections.Empty()) return;
  out.Line("");
  out.Line("DNTIETDIEN");
  std::string kind;
  for (const TTDThanh& section : out.model.Sections)
    if (SectionKindText(section, kind)) out.Line("  " + section.Name + " " + kind);
}

namespace {
constexpr std::array<std::string_view, 3> kPlateBehaviours = {"VO", "TAMUON", "MANG"};
}  // namespace

void ReadPlateSectionDefinitions(SectionReadContext& ctx) {
  ReadDefinitions(ctx, "DNTDTAM", ctx.model.ShellSections, TextId::PlateSectionEntries,
                  [&ctx](const std::string& rest, TTDTam& plate) {
                    const Tokens fields = SplitFields(rest, ',');
                    for (std::size_t b = 0; b < kPlateBehaviours.size(); ++b) {
                      if (fields.empty() || fields[0] != kPlateBehaviours[b]) continue;
                      plate.Behaviour = static_cast<std::uint8_t>(b);
                      if (fields.size() >= 3 && ParseReal(fields[1], plate.BendingThickness) &&
                          ParseReal(fields[2], plate.MembraneThickness))
                        return true;
                      ctx.FailAtLine(TextId::BadPlateSectionLine);
                      return false;
                    }
                    return true;  // another word: the entry keeps zero thicknesses
                  });
}

void WritePlateSectionDefinitions(SectionWriteContext& out) {
  if (out.model.ShellSections.Empty()) return;
  out.Line("");
  out.Line("DNTDTAM");
  for (const TTDTam& plate : out.model.ShellSections) {
    if (plate.Behaviour >= kPlateBehaviours.size()) continue;
    out.Line("  " + plate.Name + " " + std::string(kPlateBehaviours[plate.Behaviour]) + "," +
             RealText(plate.BendingThickness) + "," + RealText(plate.MembraneThickness));
  }
}

// --- assignments ------------------------------------------------------------------------------

namespace {

template <typename Element>
void ReadNameAssignments(SectionReadContext& ctx, std::string_view keyword, std::string_view key, ElementKind kind,
                         std::vector<Element>& elements, std::string Element::*field, int badListText) {
  ReadAssignmentLines(ctx, keyword, kind, badListText, [&](const std::string& line, const std::vector<int>& indices) {
    const std::string name = GetKeyValue(key, line);  // absent: the elements lose their name
    for (int index : indices) elements[static_cast<std::size_t>(index)].*field = name;
    return true;
  });
}

// The names the elements carry, each once: the table's names in table order first, then names
// that no entry defines (a typo, or a definition deleted by hand) in the order of the elements, so
// that a save keeps every assignment and the solver can still name the undefined one.
template <typename Element, typename Entry, int Capacity>
std::vector<std::string> AssignedNames(const std::vector<Element>& elements, std::string Element::*field,
                                       const CountedTable<Entry, Capacity>& table) {
  std::vector<std::string> names;
  for (const Entry& entry : table) AddNameOnce(names, entry.Name);
  for (const Element& element : elements) AddNameOnce(names, element.*field);
  return names;
}

template <typename Element, typename Entry, int Capacity>
void WriteNameAssignments(SectionWriteContext& out, std::string_view keyword, std::string_view key,
                          const std::vector<Element>& elements, std::string Element::*field,
                          const CountedTable<Entry, Capacity>& table) {
  bool named = false;
  for (const Element& element : elements) named = named || !(element.*field).empty();
  if (!named) return;
  out.Line("");
  out.Line(std::string(keyword));
  for (const std::string& name : AssignedNames(elements, field, table)) {
    std::string list;
    for (const Element& element : elements) {
      if (element.*field != name) continue;
      if (!list.empty()) list += ',';
      list += std::to_string(element.Number);
    }
    if (!list.empty()) WriteListLines(out, list, std::string(key) + name);
  }
}

}  // namespace

void ReadMemberMaterials(SectionReadContext& ctx) {
  ReadNameAssignments(ctx, "VLTHANH", "VL=", ElementKind::Member, ctx.model.Members, &TGraphLine::MaterialName,
                      TextId::BadMaterialLine);
}
void WriteMemberMaterials(SectionWriteContext& out) {
  WriteNameAssignments(out, "VLTHANH", "VL=", out.model.Members, &TGraphLine::MaterialName, out.model.Materials);
}
void ReadPlateMaterials(SectionReadContext& ctx) {
  ReadNameAssignments(ctx, "VLTAM", "VL=", ElementKind::Plate, ctx.model.Shells, &TGraphShell::MaterialName,
                      TextId::BadMaterialLine);
}
void WritePlateMaterials(SectionWriteContext& out) {
  WriteNameAssignments(out, "VLTAM", "VL=", out.model.Shells, &TGraphShell::MaterialName, out.model.Materials);
}
void ReadMemberSectionNames(SectionReadContext& ctx) {
  ReadNameAssignments(ctx, "TDTHANH", "TD=", ElementKind::Member, ctx.model.Members, &TGraphLine::SectionName,
                      TextId::BadSectionLine);
}
void WriteMemberSectionNames(SectionWriteContext& out) {
  WriteNameAssignments(out, "TDTHANH", "TD=", out.model.Members, &TGraphLine::SectionName, out.model.Sections);
}
void ReadPlateSectionNames(SectionReadContext& ctx) {
  ReadNameAssignments(ctx, "TDTAM", "TD=", ElementKind::Plate, ctx.model.Shells, &TGraphShell::SectionName,
                      TextId::BadPlateSectionLine);
}
void WritePlateSectionNames(SectionWriteContext& out) {
  WriteNameAssignments(out, "TDTAM", "TD=", out.model.Shells, &TGraphShell::SectionName, out.model.ShellSections);
}

void ReadOutputStations(SectionReadContext& ctx) {
  ReadAssignmentLines(
      ctx, "MCTHANH", ElementKind::Member, TextId::BadStationsLine,
      [&ctx](const std::string& line, const std::vector<int>& indices) {
        int stations = 0;
        if (!ParseInteger(GetKeyValue("MATCAT=", line), stations) || stations < 0 || stations > kMaxStations) {
          ctx.FailAtLine(TextId::BadStationsLine);
          return false;
        }
        for (int index : indices)
          ctx.model.Members[static_cast<std::size_t>(index)].OutputStations = static_cast<std::uint8_t>(stations);
        return true;
      });
}

void GiveDefaultOutputStations(Model& model) {
  for (TGraphLine& member : model.Members)
    if (member.OutputStations == 0) member.OutputStations = kDefaultStations;
}

void WriteOutputStations(SectionWriteContext& out) {
  std::array<std::string, kMaxStationsField + 1> lists;
  for (const TGraphLine& member : out.model.Members) {
    // A member without stations is written with the default, as GiveDefaultOutputStations gives it.
    std::string& list = lists[member.OutputStations == 0 ? kDefaultStations : member.OutputStations];
    if (!list.empty()) list += ',';
    list += std::to_string(member.Number);
  }
  out.Line("");
  out.Line("MCTHANH");
  for (int n = 1; n <= kMaxStationsField; ++n)
    if (!lists[static_cast<std::size_t>(n)].empty())
      WriteListLines(out, lists[static_cast<std::size_t>(n)], "MATCAT=" + std::to_string(n));
}

}  // namespace quorvat
