// Reading and writing of the DNTHIETKE and TKTHANH sections.
#include "modelfile/DesignSections.h"

#include <array>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/SteelDesignRanges.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextIds.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr int kMaxByteValue = 255;  // diameters and legs are bytes

constexpr std::array<std::string_view, 4> kConcreteCodes = {"TCVN5574-91", "TCVN5574-91+BS8110", "TCVN356-2005",
                                                            "TCVN356-2005+BS8110"};
constexpr std::array<std::string_view, 4> kSteelCodes = {"TCVN5575-91", "AISC-ASD", "AISC-LRFD", "TCVN338-2005"};

// The code (1..4) a code line names; no text means code 1. Any other text is refused (0): taken
// as code 1 it would design to another code without a word and be saved as that code.
int CodeOf(const std::array<std::string_view, 4>& codes, std::string_view text) {
  if (text.empty()) return 1;
  for (std::size_t k = 0; k < codes.size(); ++k)
    if (text == codes[k]) return static_cast<int>(k) + 1;
  return 0;
}

// The rest of a keyword line after the keyword, blanks trimmed.
std::string RestAfterKeyword(const std::string& raw, std::string_view keyword) {
  const std::string trimmed = TrimBlanks(raw);
  return TrimBlanks(std::string_view(trimmed).substr(std::min(keyword.size(), trimmed.size())));
}

// The code of the keyword line just found; false after failing the read at that line.
bool ReadCodeLine(SectionReadContext& ctx, const std::array<std::string_view, 4>& codes, const std::string& raw,
                  std::string_view keyword, int badTextId, int& code) {
  const int read = CodeOf(codes, RestAfterKeyword(raw, keyword));
  if (read == 0) {
    ctx.FailAtLine(badTextId);
    return false;
  }
  code = read;
  return true;
}

// The text right after `key` up to the next blank or control byte. Unlike GetKeyValue it never skips blanks after
// the key, so that an empty text ("KDT= LK=N-N") stays empty instead of taking the next key.
std::string KeyText(std::string_view key, std::string_view line) {
  std::size_t pos = line.find(key);
  while (pos != std::string_view::npos && pos > 0 && line[pos - 1] != ' ') pos = line.find(key, pos + 1);
  if (pos == std::string_view::npos) return {};
  const std::string_view rest = line.substr(pos + key.size());
  // A control byte ends the text like a blank (see GetKeyValue).
  std::size_t end = 0;
  while (end < rest.size() && static_cast<unsigned char>(rest[end]) > 32) ++end;
  return std::string(rest.substr(0, end));
}

bool ByteValue(std::string_view text, std::uint8_t& value) {
  int number = 0;
  if (!ParseInteger(text, number) || number < 0 || number > kMaxByteValue) return false;
  value = static_cast<std::uint8_t>(number);
  return true;
}

// `reals` reals after `key`, separated by commas (the last field takes the rest).
template <std::size_t N>
bool KeyReals(std::string_view key, std::string_view line, const std::array<double*, N>& reals) {
  const std::string value = KeyText(key, line);
  if (value.empty()) return false;
  const Tokens fields = SplitFirstFields(value, ',', static_cast<int>(N));
  for (std::size_t k = 0; k < N; ++k)
    if (!ParseReal(fields[k], *reals[k])) return false;
  return true;
}

// A steel group and two small integers, as CT= and CD= give them.
bool GroupAndTwoBytes(std::string_view key, std::string_view line, ShortText<4>& group, std::uint8_t& first,
                      std::uint8_t& second) {
  const std::string value = KeyText(key, line);
  if (value.empty()) return false;
  const Tokens fields = SplitFirstFields(value, ',', 3);
  group = fields[0];
  return ByteValue(fields[1], first) && ByteValue(fields[2], second);
}

std::string FirstField(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

bool ParseConcreteDefinition(std::string_view line, TTKeBT& definition) {
  definition.Name = FirstField(line);
  definition.OldName = definition.Name;
  definition.Kind = KeyText("KIEU=", line);
  if (definition.Kind.empty()) return false;
  definition.Grade = KeyText("BT=", line);
  if (!GroupAndTwoBytes("CT=", line, definition.MainBarGroup, definition.MinBarDiameter,
                        definition.MaxBarDiameter) ||
      !GroupAndTwoBytes("CD=", line, definition.StirrupGroup, definition.StirrupLegs, definition.StirrupDiameter) ||
      !KeyReals<2>("ABV=", line, {&definition.Cover1, &definition.Cover2}) ||
      !KeyReals<1>("MUY=", line, {&definition.MinSteelRatio}))
    return false;
  if (definition.Kind == "DAM") return true;
  definition.BarArrangement = KeyText("KDT=", line);
  definition.EndFixity = KeyText("LK=", line);
  // LD= gives the compression limit first, then the tension limit.
  return KeyReals<2>("LD=", line, {&definition.CompressionSlenderness, &definition.TensionSlenderness});
}

bool ParseSteelDefinition(std::string_view line, TTKeThep& definition) {
  definition.Name = FirstField(line);
  definition.OldName = definition.Name;
  definition.Kind = CutShortText(KeyText("KIEU=", line), 4);
  if (definition.Kind.empty()) return false;
  if (!KeyReals<1>("GM=", line, {&definition.WorkingFactor}) ||
      !KeyReals<2>("MUY=", line, {&definition.LengthFactorInPlane, &definition.LengthFactorOutOfPlane}))
    return false;
  if (definition.Kind == "DAN" &&
      (!KeyReals<1>("AGY=", line, {&definition.NetAreaLoss}) ||
       !KeyReals<2>("LDG=", line, {&definition.TensionSlenderness, &definition.CompressionSlenderness})))
    return false;
  return KeyReals<1>("R=", line, {&definition.DesignStrength}) &&
         KeyReals<1>("RC=", line, {&definition.ShearStrength}) &&
         KeyReals<1>("FY=", line, {&definition.YieldLimit}) &&
         KeyReals<1>("PX=", line, {&definition.PoissonRatio}) &&
         KeyReals<1>("E=", line, {&definition.ElasticModulus});
}

// Reads the definition lines that follow the cursor into `table` (which the caller emptied).
template <typename Entry, int Capacity>
void ReadDefinitionLines(SectionReadContext& ctx, CountedTable<Entry, Capacity>& table, int badTextId,
                         bool (*parse)(std::string_view, Entry&), int whatTextId) {
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    Entry entry;
    if (!parse(line, entry)) {
      ctx.Fail(GetText(badTextId));
      return;
    }
    if (!table.Add(entry)) {
      FailTableFull(ctx, Capacity, GetText(whatTextId));
      return;
    }
  }
}

void ReadConcreteLines(SectionReadContext& ctx, int badTextId) {
  ReadDefinitionLines(ctx, ctx.model.ConcreteDesigns, badTextId, ParseConcreteDefinition,
                      TextId::ConcreteDesignEntries);
}

std::string ConcreteDefinitionLine(const TTKeBT& d) {
  std::string line = "  " + d.Name + " KIEU=" + d.Kind.str() + " BT=" + d.Grade + " CT=" + d.MainBarGroup.str() +
                     "," + std::to_string(d.MinBarDiameter) + "," + std::to_string(d.MaxBarDiameter) +
                     " CD=" + d.StirrupGroup.str() + "," + std::to_string(d.StirrupLegs) + "," +
                     std::to_string(d.StirrupDiameter) + " ABV=" + RealText(d.Cover1) + "," + RealText(d.Cover2) +
                     " MUY=" + RealText(d.MinSteelRatio);
  if (d.Kind != "DAM")
    line += " KDT=" + d.BarArrangement.str() + " LK=" + d.EndFixity.str() + " LD=" +
            RealText(d.CompressionSlenderness) + "," + RealText(d.TensionSlenderness);
  return line;
}

std::string SteelDefinitionLine(const TTKeThep& d) {
  std::string line = "  " + d.Name + " KIEU=" + d.Kind.str() + " GM=" + RealText(d.WorkingFactor) +
                     " MUY=" + RealText(d.LengthFactorInPlane) + "," + RealText(d.LengthFactorOutOfPlane);
  if (d.Kind == "DAN")
    line += " AGY=" + RealText(d.NetAreaLoss) + " LDG=" + RealText(d.TensionSlenderness) + "," +
            RealText(d.CompressionSlenderness);
  line += " R=" + RealText(d.DesignStrength) + " RC=" + RealText(d.ShearStrength) + " FY=" +
          RealText(d.YieldLimit) + " PX=" + RealText(d.PoissonRatio) + " E=" + RealText(d.ElasticModulus);
  return line;
}

}  // namespace

std::string_view ConcreteCodeText(int code) {
  return kConcreteCodes[code >= 1 && code <= 4 ? static_cast<std::size_t>(code - 1) : 0];
}

std::string_view SteelCodeText(int code) {
  return kSteelCodes[code >= 1 && code <= 4 ? static_cast<std::size_t>(code - 1) : 0];
}

void ReadDesignDefinitions(SectionReadContext& ctx) {
  Model& model = ctx.model;
  std::string raw;
  if (ctx.text.FindSectionLine("TCTHIETKE", raw)) {
    // The older form: the code on its own line, concrete definitions under DNTHIETKE.
    model.ConcreteDesigns.Clear();
    int code = 1;
    if (!ReadCodeLine(ctx, kConcreteCodes, raw, "TCTHIETKE", TextId::BadOlderDesignDefinition, code)) return;
    if (!ctx.text.FindSection("DNTHIETKE")) return;
    model.ConcreteCode = code;
    ReadConcreteLines(ctx, TextId::BadOlderDesignDefinition);
    return;
  }
  model.ConcreteDesigns.Clear();
  model.SteelDesigns.Clear();
  if (!ctx.text.FindSection("DNTHIETKE")) return;
  model.ConcreteCode = 1;
  if (ctx.text.FindSectionLine("TKBETONG", raw)) {
    if (!ReadCodeLine(ctx, kConcreteCodes, raw, "TKBETONG", TextId::BadConcreteDesignDefinition, model.ConcreteCode)) return;
    ReadConcreteLines(ctx, TextId::BadConcreteDesignDefinition);
    if (!ctx.ok) return;
  }
  if (!ctx.text.FindSectionLine("TKTHEP", raw)) return;
  if (!ReadCodeLine(ctx, kSteelCodes, raw, "TKTHEP", TextId::BadSteelDesignDefinition, model.SteelCode)) return;
  ReadDefinitionLines(ctx, model.SteelDesigns, TextId::BadSteelDesignDefinition, ParseSteelDefinition,
                      TextId::SteelDesignEntries);
}

bool CheckSteelDesignRanges(LineCursor& text, Model& model, Reporter& reporter) {
  std::string message;
  int firstLine = 0;
  std::string raw, line;
  // The definitions were read from the lines after TKTHEP, in table order.
  const bool found = text.FindSectionLine("TKTHEP", raw);
  for (const TTKeThep& definition : model.SteelDesigns) {
    const int lineNo = found && text.NextSectionLine(line) ? text.LineNo() : 0;
    const std::string problems = SteelDefinitionRangeProblems(definition);
    if (problems.empty()) continue;
    if (message.empty()) firstLine = lineNo;
    message += (message.empty() ? "" : "\n") + problems;
  }
  if (message.empty()) return true;
  model.LineNo = firstLine;
  reporter.ShowMessageBox(message);
  return false;
}

void WriteDesignDefinitions(SectionWriteContext& out) {
  const Model& model = out.model;
  // The chosen codes are kept also without definitions of their material: a read of DNTHIETKE
  // without TKBETONG would take the first concrete code.
  const bool steel = !model.SteelDesigns.Empty() || model.SteelCode != 0;
  if (model.ConcreteDesigns.Empty() && !steel && model.ConcreteCode == 0) return;
  out.Line("");
  out.Line("DNTHIETKE");
  out.Line("TKBETONG " + std::string(ConcreteCodeText(model.ConcreteCode)));
  for (const TTKeBT& definition : model.ConcreteDesigns) out.Line(ConcreteDefinitionLine(definition));
  if (steel) {
    out.Line("TKTHEP " + std::string(SteelCodeText(model.SteelCode)));
    for (const TTKeThep& definition : model.SteelDesigns) out.Line(SteelDefinitionLine(definition));
  }
}

void ReadMemberDesignAssignments(SectionReadContext& ctx) {
  if (!ctx.text.FindSection("TKTHANH")) return;
  std::vector<int> indices;
  std::vector<int> missing;
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    if (!ElementsOfLine(ctx, line, ElementKind::Member, TextId::BadOlderDesignDefinition, indices, &missing)) return;
    ctx.NoteMissing("TKTHANH", ElementKind::Member, missing);
    const std::string name = KeyText("TK=", line);
    // The save writes a name after every TK=: a line without one would take the design away.
    if (name.empty()) {
      ctx.Fail(FormatText(TextId::KeyWithoutValue, {Tcvn3ToUtf8(line), "TK="}) + std::to_string(ctx.text.LineNo()));
      return;
    }
    for (int index : indices) ctx.model.Members[static_cast<std::size_t>(index)].DesignName = name;
  }
}

void WriteMemberDesignAssignments(SectionWriteContext& out) {
  const Model& model = out.model;
  bool any = false;
  for (const TGraphLine& member : model.Members) any = any || !member.DesignName.empty();
  if (!any) return;
  out.Line("");
  out.Line("TKTHANH");
  // Every name a member carries is written, defined or not (a typo stays for the solver to name);
  // a name defined twice is written once.
  std::vector<std::string> names;
  for (const TTKeBT& definition : model.ConcreteDesigns) AddNameOnce(names, definition.Name);
  for (const TTKeThep& definition : model.SteelDesigns) AddNameOnce(names, definition.Name);
  for (const TGraphLine& member : model.Members) AddNameOnce(names, member.DesignName);
  for (const std::string& name : names) {
    std::string list;
    for (const TGraphLine& member : model.Members)
      if (member.DesignName == name) list += (list.empty() ? "" : ",") + std::to_string(member.Number);
    if (!list.empty()) WriteListLines(out, list, "TK=" + name);
  }
}

}  // namespace quorvat
