// Reading the GRX98 sections of geometry, properties, supports, combinations and design.
#include "modelfile/GrxSections.h"

#include <array>
#include <cmath>
#include <span>

#include "core/ColumnEndFixity.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextIds.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/CombinationSection.h"
#include "modelfile/DesignSections.h"
#include "modelfile/GrxMessages.h"
#include "modelfile/GrxSectionScan.h"
#include "modelfile/ImportChecks.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/UnitTokens.h"

namespace quorvat {

namespace {

constexpr LegacySection kSystem{"HE THONG"};
constexpr LegacySection kNodes{"NUT", TextId::BadImportJointLine};
constexpr LegacySection kMembers{"PHAN TU", TextId::BadImportMemberLine};
constexpr LegacySection kMaterials{"VAT LIEU"};
constexpr LegacySection kSections{"TIET DIEN"};
constexpr LegacySection kEndReleases{"LIEN KET"};
constexpr LegacySection kSupports{"DK BIEN", TextId::BadImportSupportLine};
constexpr LegacySection kColumns{"COT"};
constexpr LegacySection kBeams{"DAM"};

// Nodes on one level (or one vertical line) differ by less than this: the older program wrote
// coordinates with about three decimals.
constexpr double kPlaneTolerance = 0.001;
// The data file gives no Poisson's ratio; its frames are concrete.
constexpr double kLegacyPoisson = 0.2;
// Slenderness limits of a column definition, which the data file leaves to the program: the
// compression limit 120 (written first after LD=) and the tension limit 400.
constexpr std::string_view kColumnSlenderness = "LD=120,400";

constexpr std::string_view kReleasedEnd = "111110";  // M3 released
constexpr std::string_view kFixedEnd = "111111";

// A section the import cannot do without: its absence is reported.
bool FindRequiredSection(SectionReadContext& ctx, const LegacySection& section) {
  if (ctx.text.FindSection(section.keyword)) return true;
  ctx.Fail(MissingLegacySectionMessage(section.keyword));
  return false;
}

// Element numbers are words in every file of the model.
bool ElementNumber(std::string_view text, int& number) {
  return ParseInteger(text, number) && number >= 1 && number <= MaxElementNumber;
}

bool ReadSystemLine(SectionReadContext& ctx, const std::string& line) {
  Model& model = ctx.model;
  const Tokens units = SplitFirstFields(GetKeyValue("DONVI=", line), ',', 2);
  const UnitToken* force = FindUnitByToken(ForceUnits, units[0]);
  const UnitToken* length = FindUnitByToken(LengthUnits, units[1]);
  if (!force || !length) {
    ctx.Fail(BadUnitsMessage(ctx.text.LineNo()));
    return false;
  }
  model.ForceFactor = force->factor;
  model.LengthFactor = length->factor;
  model.UnitsPanelText = UnitsPanelText(*force, *length, TextId::ImportUnitsForce, TextId::ImportUnitsLength);
  model.StructureType = 1;
  model.StructureTypeText = "PHANG";

  std::string analysis = GetKeyValue("PHANTICH=", line);
  if (analysis.empty()) analysis = "TH,CT";
  for (const std::string& item : SplitFields(analysis, ',')) {
    if (item == "TH") model.OutputSwitches[0] = true;
    if (item == "CT") model.OutputSwitches[1] = true;
  }
  for (std::size_t k = 2; k < model.OutputSwitches.size(); ++k) model.OutputSwitches[k] = true;

  const std::string depth = GetKeyValue("NGAM=", line);
  model.EmbedDepth = 0.0;
  if (!depth.empty() && !ParseReal(depth, model.EmbedDepth)) {
    ctx.Fail(BadEmbedDepthMessage(ctx.text.LineNo()));
    return false;
  }
  return true;
}

std::string PlaneOfNodes(const std::vector<TGraphNode>& nodes) {
  if (nodes.empty()) return {};
  const auto level = [&nodes](double TGraphNode::*coordinate) {
    for (const TGraphNode& node : nodes)
      if (std::abs(node.*coordinate - nodes.front().*coordinate) > kPlaneTolerance) return false;
    return true;
  };
  if (level(&TGraphNode::Z)) return "XY";
  if (level(&TGraphNode::Y)) return "XZ";
  if (level(&TGraphNode::X)) return "YZ";
  return {};
}

bool Coincide(const TGraphNode& a, const TGraphNode& b) {
  return std::abs(a.X - b.X) < CoincidenceTolerance && std::abs(a.Y - b.Y) < CoincidenceTolerance &&
         std::abs(a.Z - b.Z) < CoincidenceTolerance;
}

// Reads the data lines of an optional section, each with the members or nodes its list names;
// stops when `apply` gives false (it has reported the line).
template <typename Apply>
void ReadListLines(SectionReadContext& ctx, const LegacySection& section, ElementKind kind, Apply apply) {
  if (!ctx.text.FindSection(section.keyword)) return;
  std::vector<int> indices;
  std::string line;
  while (NextLegacySectionLine(ctx.text, line)) {
    if (!LegacyListedElements(ctx, line, kind, section, indices)) return;
    if (!apply(std::as_const(line), std::as_const(indices))) return;
  }
}

// The position of an entry equal to `entry` by `same`, else of `entry` appended under the name
// `prefix` and its number; 0 when the table is full (reported with the line).
template <typename Entry, int Capacity, typename Same>
int FindOrAppend(SectionReadContext& ctx, CountedTable<Entry, Capacity>& table, Entry entry, std::string_view prefix,
                 Same same, int entriesTextId) {
  for (int k = 1; k <= table.Count(); ++k)
    if (same(table[k], entry)) return k;
  entry.Name = std::string(prefix) + std::to_string(table.Count() + 1);
  entry.OldName = entry.Name;
  if (!table.Add(entry)) {
    FailTableFull(ctx, Capacity, GetText(entriesTextId));
    return 0;
  }
  return table.Count();
}

bool ParseMaterial(std::string_view line, TVlThanh& material) {
  material.Poisson = kLegacyPoisson;
  material.Mass = 0.0;
  return ParseReal(GetKeyValue("E=", line), material.E) && ParseReal(GetKeyValue("TLR=", line), material.UnitWeight) &&
         ParseReal(GetKeyValue("ALPHA=", line), material.Expansion);
}

// A section kind of the data file: its shape code and the shape values (1-based) that its values
// fill, in the order the file gives them.
struct LegacyShape {
  std::string_view kind;
  std::uint8_t shape;
  std::array<int, 6> slots;
  std::size_t count;
};

constexpr std::array<LegacyShape, 6> kLegacyShapes = {{
    {"CN", 0, {1, 2}, 2},
    {"TR", 1, {1}, 1},
    {"TE", 2, {1, 3, 4, 2}, 4},
    {"I", 3, {5, 6, 1, 3, 2, 4}, 6},
    {"HOP", 4, {1, 2, 3, 4}, 4},
    {"TDBK", 5, {1, 6}, 2},
}};

// `given` receives the values the line gives, in its order.
bool ParseSection(std::string_view line, TTDThanh& section, std::vector<double>& given) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string rest = TrimBlanks(line.substr(equals + 1));
  const std::size_t blank = rest.find(' ');
  const std::string_view kind = std::string_view(rest).substr(0, blank);
  const std::string values = blank == std::string::npos ? std::string() : TrimBlanks(rest.substr(blank + 1));
  for (const LegacyShape& shape : kLegacyShapes) {
    if (shape.kind != kind) continue;
    std::array<double, 6> read{};
    // A round section's diameter is the whole text after the kind.
    const bool parsed = shape.count == 1 ? ParseReal(values, read[0])
                                         : CommaReals(values, std::span<double>(read.data(), shape.count));
    if (!parsed) return false;
    given.assign(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(shape.count));
    section.Shape = shape.shape;
    section.Values = {};
    for (std::size_t k = 0; k < shape.count; ++k)
      section.Values[static_cast<std::size_t>(shape.slots[k] - 1)] = read[k];
    return true;
  }
  return false;
}

// A reporter for the model file's reader when it parses a design definition for the import: the
// import reports a bad line itself, with its number.
class SilentReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

// The data file's COT and DAM lines carry the model file's design keys, so the model file's own
// reader parses them: the line after its list becomes a definition line of the kind, with the
// slenderness limits a column is given.
bool ParseDesign(std::string_view kind, std::string_view line, TTKeBT& definition) {
  const std::size_t blank = line.find(' ');
  const std::string_view keys = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  std::string text = "  D KIEU=" + std::string(kind);
  if (kind == "COT") text += " " + std::string(kColumnSlenderness);
  text += " " + std::string(keys);
  Model scratch;
  LineCursor cursor(std::vector<std::string>{"DNTHIETKE", "TKBETONG", text});
  SilentReporter silent;
  SectionReadContext parse(scratch, cursor, silent);
  ReadDesignDefinitions(parse);
  if (!parse.ok || scratch.ConcreteDesigns.Count() != 1) return false;
  definition = scratch.ConcreteDesigns[1];  // a beam has no layout, end connection or limits
  return true;
}

bool SameDesign(const TTKeBT& a, const TTKeBT& b) {
  return a.Kind == b.Kind && a.Grade == b.Grade && a.MainBarGroup == b.MainBarGroup &&
         a.MinBarDiameter == b.MinBarDiameter && a.MaxBarDiameter == b.MaxBarDiameter &&
         a.StirrupGroup == b.StirrupGroup && a.StirrupLegs == b.StirrupLegs &&
         a.StirrupDiameter == b.StirrupDiameter && a.Cover1 == b.Cover1 && a.Cover2 == b.Cover2 &&
         a.MinSteelRatio == b.MinSteelRatio && a.BarArrangement == b.BarArrangement && a.EndFixity == b.EndFixity &&
         a.TensionSlenderness == b.TensionSlenderness && a.CompressionSlenderness == b.CompressionSlenderness;
}

void ReadDesignSection(SectionReadContext& ctx, const LegacySection& section) {
  Model& model = ctx.model;
  ReadListLines(ctx, section, ElementKind::Member, [&](const std::string& line, const std::vector<int>& members) {
    TTKeBT definition;
    if (!ParseDesign(section.keyword, line, definition)) {
      FailLegacyLine(ctx, section);
      return false;
    }
    // A column's end fixity gives its effective length; the analysis refuses one it cannot read.
    double factor = 0.0;
    if (section.keyword == kColumns.keyword && !EffectiveLengthFactor(definition.EndFixity.view(), factor)) {
      ctx.Fail(FormatText(TextId::ImportEndFixityUnknown,
                          {Tcvn3ToUtf8(GetKeyValue("LK=", line)), std::to_string(ctx.text.LineNo())}));
      return false;
    }
    const int k = FindOrAppend(ctx, model.ConcreteDesigns, definition, section.keyword, SameDesign,
                               TextId::ConcreteDesignEntries);
    if (k == 0) return false;
    for (int m : members) model.Members[static_cast<std::size_t>(m)].DesignName = model.ConcreteDesigns[k].Name;
    return true;
  });
}

}  // namespace

void ReadLegacySystem(SectionReadContext& ctx) {
  if (!FindRequiredSection(ctx, kSystem)) return;
  bool unitsRead = false;
  std::string line;
  while (NextLegacySectionLine(ctx.text, line)) {
    if (!ReadSystemLine(ctx, line)) return;
    unitsRead = true;
  }
  // Without a line there are no units at all: the import cannot tell what its numbers mean.
  if (!unitsRead) ctx.Fail(BadUnitsMessage(ctx.text.LineNo()));
}

// A number given twice is refused with its second line: each line would get its own properties,
// and the saved model could keep only one of them.
bool FailRepeatedNumber(SectionReadContext& ctx, std::vector<bool>& taken, int number, int textId) {
  if (!taken[static_cast<std::size_t>(number)]) {
    taken[static_cast<std::size_t>(number)] = true;
    return false;
  }
  ctx.Fail(FormatText(textId, {std::to_string(number), std::to_string(ctx.text.LineNo())}));
  return true;
}

void ReadLegacyNodes(SectionReadContext& ctx) {
  Model& model = ctx.model;
  if (!FindRequiredSection(ctx, kNodes)) return;
  std::vector<bool> taken(MaxElementNumber + 1, false);
  std::string line;
  while (NextLegacySectionLine(ctx.text, line)) {
    const Tokens fields = SplitFields(line, ' ');
    TGraphNode node;
    int number = 0;
    if (fields.size() != 3 || !ElementNumber(fields[0], number) || !ParseReal(fields[1], node.X) ||
        !ParseReal(fields[2], node.Z)) {
      FailLegacyLine(ctx, kNodes);
      return;
    }
    if (FailRepeatedNumber(ctx, taken, number, TextId::DuplicateJointNumber)) return;
    node.Number = static_cast<std::uint16_t>(number);
    node.Y = 0.0;
    model.LastNodeNo = std::max(model.LastNodeNo, number);
    model.Nodes.push_back(node);
    InitNodeRecord(model, static_cast<int>(model.Nodes.size()) - 1);
  }
  model.ModelPlane = PlaneOfNodes(model.Nodes);
}

void ReadLegacyMembers(SectionReadContext& ctx) {
  Model& model = ctx.model;
  if (!FindRequiredSection(ctx, kMembers)) return;
  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  std::vector<bool> taken(MaxElementNumber + 1, false);
  std::string line;
  while (NextLegacySectionLine(ctx.text, line)) {
    const Tokens fields = SplitFields(line, ' ');
    int number = 0, nodeI = 0, nodeJ = 0;
    // Loads are placed by the member's length: both end nodes must exist and lie apart.
    const bool read = fields.size() == 3 && ElementNumber(fields[0], number) && ElementNumber(fields[1], nodeI) &&
                      ElementNumber(fields[2], nodeJ);
    const int i = read ? nodes.Find(nodeI) : -1;
    const int j = read ? nodes.Find(nodeJ) : -1;
    if (i < 0 || j < 0 ||
        Coincide(model.Nodes[static_cast<std::size_t>(i)], model.Nodes[static_cast<std::size_t>(j)])) {
      FailLegacyLine(ctx, kMembers);
      return;
    }
    if (FailRepeatedNumber(ctx, taken, number, TextId::DuplicateMemberNumber)) return;
    TGraphLine member;
    member.Number = static_cast<std::uint16_t>(number);
    member.NodeI = static_cast<std::uint16_t>(nodeI);
    member.NodeJ = static_cast<std::uint16_t>(nodeJ);
    model.LastMemberNo = std::max(model.LastMemberNo, number);
    model.Members.push_back(member);
    InitMemberRecord(model, static_cast<int>(model.Members.size()) - 1);
  }
}

void ReadLegacyMaterials(SectionReadContext& ctx) {
  Model& model = ctx.model;
  model.Materials.Clear();
  ReadListLines(ctx, kMaterials, ElementKind::Member, [&](const std::string& line, const std::vector<int>& members) {
    TVlThanh material;
    if (!ParseMaterial(line, material)) {
      FailLegacyLine(ctx, kMaterials);
      return false;
    }
    // The analysis takes no material whose E is not above 0: the import does not bring one in.
    if (!(material.E > 0.0)) {
      ctx.Fail(FormatText(TextId::ImportMaterialNotPositive,
                          {"E=" + GetKeyValue("E=", line), std::to_string(ctx.text.LineNo())}));
      return false;
    }
    const auto same = [](const TVlThanh& a, const TVlThanh& b) {
      return a.E == b.E && a.UnitWeight == b.UnitWeight && a.Expansion == b.Expansion;
    };
    const int k = FindOrAppend(ctx, model.Materials, material, "VL", same, TextId::MaterialEntries);
    if (k == 0) return false;
    for (int m : members) model.Members[static_cast<std::size_t>(m)].MaterialName = model.Materials[k].Name;
    return true;
  });
}

void ReadLegacySections(SectionReadContext& ctx) {
  Model& model = ctx.model;
  ReadListLines(ctx, kSections, ElementKind::Member, [&](const std::string& line, const std::vector<int>& members) {
    TTDThanh section;
    std::vector<double> given;
    if (!ParseSection(line, section, given)) {
      FailLegacyLine(ctx, kSections);
      return false;
    }
    // The analysis takes no section of zero or negative size: the import does not bring one in.
    if (!ImportedSectionUsable(section, given, model.LengthFactor)) {
      const std::size_t afterList = line.find(' ');
      ctx.Fail(ImportedSectionRefusal(afterList == std::string::npos ? line : TrimBlanks(line.substr(afterList)),
                                      ctx.text.LineNo()));
      return false;
    }
    const auto same = [](const TTDThanh& a, const TTDThanh& b) { return a.Shape == b.Shape && a.Values == b.Values; };
    const int k = FindOrAppend(ctx, model.Sections, section, "TD", same, TextId::MemberSectionEntries);
    if (k == 0) return false;
    for (int m : members) model.Members[static_cast<std::size_t>(m)].SectionName = model.Sections[k].Name;
    return true;
  });
}

void ReadLegacyEndReleases(SectionReadContext& ctx) {
  Model& model = ctx.model;
  ReadListLines(ctx, kEndReleases, ElementKind::Member, [&](const std::string& line, const std::vector<int>& members) {
    const Tokens ends = SplitFirstFields(GetKeyValue("GT=", line), ',', 2);
    for (int m : members) {
      TGraphLine& member = model.Members[static_cast<std::size_t>(m)];
      member.EndCodeI = ends[0] == "0" ? kReleasedEnd : kFixedEnd;
      member.EndCodeJ = ends[1] == "0" ? kReleasedEnd : kFixedEnd;
    }
    return true;
  });
}

void ReadLegacySupports(SectionReadContext& ctx) {
  Model& model = ctx.model;
  model.RestraintPatterns.Clear();
  ReadListLines(ctx, kSupports, ElementKind::Joint, [&](const std::string& line, const std::vector<int>& nodes) {
    const std::string restraint = GetKeyValue("BIEN=", line);
    if (!restraint.empty()) {
      const bool valid = restraint.size() == 3 && restraint.find_first_not_of("01") == std::string::npos;
      if (!valid) {
        FailLegacyLine(ctx, kSupports);
        return false;
      }
      // The frame lies in the XZ plane: the file restrains X, Z and the rotation about Y; the
      // out-of-plane freedoms (Y, about X, about Z) are always held.
      const std::string pattern = {restraint[0], '1', restraint[1], '1', restraint[2], '1'};
      const int index = FindOrAddRestraintPattern(model, pattern);
      if (index < 0) {
        FailTableFull(ctx, MaxRestraintPatterns, GetText(TextId::RestraintPatternEntries));
        return false;
      }
      for (int n : nodes) model.Nodes[static_cast<std::size_t>(n)].Restraint = static_cast<std::uint8_t>(index);
      return true;
    }
    SixValues springs{};
    if (!CommaReals(GetKeyValue("K=", line), springs)) {
      FailLegacyLine(ctx, kSupports);
      return false;
    }
    for (int n : nodes) model.Nodes[static_cast<std::size_t>(n)].Springs = springs;
    return true;
  });
}

void ReadLegacyCombinations(SectionReadContext& ctx) {
  if (!ctx.text.FindSection("TO HOP")) return;
  // The section holds the lines of the model file's combination section: its reader reads them,
  // under the model file's keyword, each at its own line number (the others left empty), so that
  // a line it refuses is named where the file has it, and the import is refused as a whole.
  std::vector<std::string> lines(static_cast<std::size_t>(ctx.text.LineNo() - 1));
  lines.emplace_back("TOHOPTAI");
  for (std::string& line : RemainingLegacySectionLines(ctx.text)) lines.push_back(std::move(line));
  LineCursor section(lines);
  SectionReadContext combinations(ctx.model, section, ctx.reporter);
  ReadCombinationSection(combinations);
  if (!combinations.ok) ctx.ok = false;
}

void ReadLegacyDesigns(SectionReadContext& ctx) {
  ctx.model.ConcreteDesigns.Clear();
  ReadDesignSection(ctx, kColumns);
  if (ctx.ok) ReadDesignSection(ctx, kBeams);
}

}  // namespace quorvat
