// Reading and writing of the TOHOPTAI section.
#include "modelfile/CombinationSection.h"

#include <algorithm>
#include <array>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr std::array<std::string_view, 11> kKindKeys = {"TT",  "HT1",  "HT2",  "GX1",  "GX2", "GY1",
                                                        "GY2", "DDX1", "DDX2", "DDY1", "DDY2"};
constexpr std::array<std::string_view, 5> kGroupKeys = {"TT", "HTDL", "HTXK", "HTDT", "HTDB"};
constexpr std::string_view kExclusiveSetsHead = "QHNT";
constexpr std::size_t kMaxKeysPerSet = 5;
constexpr std::size_t kFactorWidth = 30;
constexpr std::size_t kTermWidth = 8;

// 1-based position of `key` in `keys`, 0 when absent.
template <std::size_t N>
int CodeOfKey(const std::array<std::string_view, N>& keys, std::string_view key) {
  for (std::size_t k = 0; k < N; ++k)
    if (keys[k] == key) return static_cast<int>(k) + 1;
  return 0;
}

std::string FirstWord(std::string_view line) { return std::string(line.substr(0, line.find(' '))); }

bool IsComment(std::string_view trimmed) { return LineStartsWith("C", trimmed) || trimmed.starts_with("//"); }

// The next line that is not a comment, trimmed (it may be empty); false at the end of the text.
bool NextNonCommentLine(LineCursor& text, std::string& line) {
  std::string raw;
  while (text.ReadLine(raw)) {
    line = TrimBlanks(raw);
    if (!IsComment(line)) return true;
  }
  return false;
}

// The next line of a block, trimmed, comments skipped; false at an empty line, a section keyword
// or the end of the text.
bool NextBlockLine(LineCursor& text, std::string& line) {
  return NextNonCommentLine(text, line) && !line.empty() && !IsSectionKeyword(line);
}

// Whether a line gives all four factors after HSTH=: the save writes the four, and a factor that
// is missing (no HSTH=, an empty one, fewer than four) read as 0 would change the combinations.
bool GivesFourFactors(std::string_view line) {
  const Tokens fields = SplitFields(GetKeyValue("HSTH=", line), ',');
  return fields.size() == 4 && std::none_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); });
}

// The four factors after HSTH= in a line. False when one is not a number.
bool FactorsOfLine(std::string_view line, std::array<double, 4>& factors) {
  const Tokens fields = SplitFields(GetKeyValue("HSTH=", line), ',');
  factors = {};
  for (std::size_t k = 0; k < factors.size() && k < fields.size(); ++k)
    if (!ParseReal(fields[k], factors[k])) return false;
  return true;
}

// A combination line that cannot be read, or that names a load case the model does not have, is
// refused with its line: the save never writes one (deleting a load case takes the rows, entries
// and terms naming it away and renumbers the others), and dropping it would run the analysis on
// other combinations than the engineer's.
void RefuseLine(SectionReadContext& ctx, const std::string& line) {
  ctx.Fail(FormatText(TextId::CombinationLineUnreadable, {Tcvn3ToUtf8(line)}) + std::to_string(ctx.text.LineNo()));
}

void RefuseMissingCase(SectionReadContext& ctx, const std::string& line, int loadCase) {
  ctx.Fail(FormatText(TextId::CombinationLineMissingCase, {Tcvn3ToUtf8(line), std::to_string(loadCase)}) +
           std::to_string(ctx.text.LineNo()));
}

void RefuseMissingFactors(SectionReadContext& ctx, const std::string& line) {
  ctx.Fail(FormatText(TextId::CombinationFactorsMissing, {Tcvn3ToUtf8(line)}) + std::to_string(ctx.text.LineNo()));
}

// A load case has one row of kind 1 and one entry in a group: a second one would replace the first
// or count its loads twice.
void RefuseCaseTwice(SectionReadContext& ctx, const std::string& line, int loadCase) {
  ctx.Fail(FormatText(TextId::CombinationCaseTwice, {Tcvn3ToUtf8(line), std::to_string(loadCase)}) +
           std::to_string(ctx.text.LineNo()));
}

bool IsCaseOfModel(const Model& model, int loadCase) {
  return loadCase >= 1 && loadCase <= model.LoadCaseCount && loadCase <= MaxLoadCases;
}

// Positions the cursor after the first line from line index `from` on whose first word is
// `head`, within the section (up to the next section keyword). False when there is none.
bool FindHeadLine(LineCursor& text, int from, std::string_view head) {
  text.Rewind();
  std::string raw;
  for (int i = 0; i < from; ++i) text.ReadLine(raw);
  while (text.ReadLine(raw)) {
    const std::string line = TrimBlanks(raw);
    if (IsSectionKeyword(line)) return false;
    if (FirstWord(line) == head) return true;
  }
  return false;
}

void ReadKindOne(SectionReadContext& ctx) {
  Model& model = ctx.model;
  // The file holds every row that has a kind; rows it lacks have none (they must not keep the
  // kinds of a model read before).
  model.LoadCaseFactors = TLoadCaseFactorRows{};
  std::array<bool, MaxLoadCases + 1> seen{};
  std::string line;
  while (NextBlockLine(ctx.text, line)) {
    const std::string first = FirstWord(line);
    const std::size_t equals = first.find('=');
    int loadCase = 0;
    const int kind = equals == std::string::npos ? 0 : CodeOfKey(kKindKeys, std::string_view(first).substr(equals + 1));
    std::array<double, 4> factors{};
    if (!ParseInteger(std::string_view(first).substr(0, equals), loadCase) || kind == 0) return RefuseLine(ctx, line);
    if (!GivesFourFactors(line)) return RefuseMissingFactors(ctx, line);
    if (!FactorsOfLine(line, factors)) return RefuseLine(ctx, line);
    if (!IsCaseOfModel(model, loadCase)) return RefuseMissingCase(ctx, line, loadCase);
    if (seen[static_cast<std::size_t>(loadCase)]) return RefuseCaseTwice(ctx, line, loadCase);
    seen[static_cast<std::size_t>(loadCase)] = true;
    TLoadCaseFactors& row = model.LoadCaseFactors[loadCase];
    row.Kind = static_cast<std::uint8_t>(kind);
    row.Factors = factors;
  }
}

// Each group and the exclusive sets have one head line in the section, as the save writes them:
// the reader takes the first, and the entries under a second would be lost.
bool HeadsGivenOnce(SectionReadContext& ctx, int from) {
  ctx.text.Rewind();
  std::string raw;
  for (int i = 0; i < from; ++i) ctx.text.ReadLine(raw);
  std::array<bool, kGroupKeys.size() + 1> seen{};
  bool inSets = false;  // the lines of the exclusive sets begin with group keys too
  while (ctx.text.ReadLine(raw)) {
    const std::string line = TrimBlanks(raw);
    if (IsSectionKeyword(line)) break;
    if (line.empty()) inSets = false;
    if (line.empty() || IsComment(line)) continue;
    const std::string head = FirstWord(line);
    const bool setsHead = head == kExclusiveSetsHead;
    const int code = setsHead ? static_cast<int>(seen.size()) : inSets ? 0 : CodeOfKey(kGroupKeys, head);
    inSets = inSets || setsHead;
    if (code == 0) continue;
    if (seen[static_cast<std::size_t>(code - 1)]) {
      ctx.Fail(FormatText(TextId::CombinationGroupTwice, {Tcvn3ToUtf8(head)}) + std::to_string(ctx.text.LineNo()));
      return false;
    }
    seen[static_cast<std::size_t>(code - 1)] = true;
  }
  return true;
}

void ReadKindTwo(SectionReadContext& ctx) {
  Model& model = ctx.model;
  TLoadGroups& groups = model.LoadGroups;
  // Groups the file lacks are empty in this model, whatever a model read before left in them.
  for (TLoadGroup& group : groups.Groups) group.Clear();
  groups.ExclusiveSets.Clear();
  const int afterKindLine = ctx.text.LineNo();
  if (!HeadsGivenOnce(ctx, afterKindLine)) return;
  std::string line;
  for (std::size_t g = 0; g < kGroupKeys.size(); ++g) {
    if (!FindHeadLine(ctx.text, afterKindLine, kGroupKeys[g])) continue;
    TLoadGroup& group = groups.Groups[g];
    std::array<bool, MaxLoadCases + 1> seen{};
    while (NextBlockLine(ctx.text, line)) {
      int loadCase = 0;
      std::array<double, 4> factors{};
      if (!ParseInteger(FirstWord(line), loadCase)) return RefuseLine(ctx, line);
      if (!GivesFourFactors(line)) return RefuseMissingFactors(ctx, line);
      if (!FactorsOfLine(line, factors)) return RefuseLine(ctx, line);
      if (!IsCaseOfModel(model, loadCase)) return RefuseMissingCase(ctx, line, loadCase);
      if (seen[static_cast<std::size_t>(loadCase)]) return RefuseCaseTwice(ctx, line, loadCase);
      seen[static_cast<std::size_t>(loadCase)] = true;
      group.Add(TLoadGroupEntry{static_cast<std::uint8_t>(loadCase), factors});
    }
  }
  if (!FindHeadLine(ctx.text, afterKindLine, kExclusiveSetsHead)) return;
  while (NextBlockLine(ctx.text, line)) {
    TExclusiveGroupSet set;
    for (const std::string& key : SplitFields(line, ' ')) {
      const int code = CodeOfKey(kGroupKeys, key);
      if (code == 0 || static_cast<std::size_t>(set.Count) >= kMaxKeysPerSet) continue;
      set.Groups[static_cast<std::size_t>(set.Count++)] = static_cast<std::uint8_t>(code);
    }
    if (set.Count > 0) groups.ExclusiveSets.Add(set);
  }
}

void ReadKindThree(SectionReadContext& ctx) {
  Model& model = ctx.model;
  std::string line;
  if (!NextNonCommentLine(ctx.text, line)) return;
  // The long-term case: 0 when there is none (its case was deleted).
  int longTerm = 0;
  if (!ParseInteger(TrimBlanks(std::string_view(line).substr(0, line.find('='))), longTerm))
    return RefuseLine(ctx, line);
  if (longTerm != 0 && !IsCaseOfModel(model, longTerm)) return RefuseMissingCase(ctx, line, longTerm);
  model.LongTermLoadCase = longTerm;
  model.Combinations.Clear();
  while (NextBlockLine(ctx.text, line)) {
    Knhomtai combination;
    const Tokens fields = SplitFields(line, ' ');
    for (std::size_t f = 1; f < fields.size(); ++f) {  // the first field is the combination's number
      const Tokens parts = SplitFirstFields(fields[f], ',', 2);
      int loadCase = 0;
      double factor = 0.0;
      if (!ParseInteger(parts[0], loadCase) || !ParseReal(parts[1], factor)) return RefuseLine(ctx, line);
      if (!IsCaseOfModel(model, loadCase)) return RefuseMissingCase(ctx, line, loadCase);
      TCombinationTerm term;
      term.LoadCase = static_cast<std::uint8_t>(loadCase);
      term.Factor = factor < 0.0 ? -factor : factor;
      (factor < 0.0 ? term.Srss : term.Algebraic) = 1;
      if (!combination.Terms.Add(term))
        return FailTableFull(ctx, MaxCombinationTerms, GetText(TextId::CombinationTermEntries));
    }
    if (!model.Combinations.Add(combination))
      return FailTableFull(ctx, MaxCombinations, GetText(TextId::CombinationEntries));
  }
}

// "HSTH=" and the four factors right-justified in 30, never glued to the text before them.
std::string FactorText(const std::array<double, 4>& factors) {
  std::string text = "HSTH=";
  for (std::size_t k = 0; k < factors.size(); ++k) text += (k ? "," : "") + FixedText(factors[k], 2);
  return PadField(text, kFactorWidth);
}

void WriteKindOne(SectionWriteContext& out) {
  const Model& model = out.model;
  const int rows = std::min(model.LoadCaseFactorCount, MaxLoadCases);
  if (rows <= 0) return;
  out.Line("TOHOPTAI");
  out.Line("KTH=1");
  for (int k = 1; k <= rows; ++k) {
    const TLoadCaseFactors& row = model.LoadCaseFactors[k];
    const std::string_view key = LoadCaseKindKey(row.Kind);
    if (key.empty()) continue;
    std::string line = PadLeft(std::to_string(k) + "=", 6) + std::string(key);
    if (row.Kind == 1) line += ' ';
    out.Line(line + FactorText(row.Factors));
  }
}

void WriteKindTwo(SectionWriteContext& out) {
  const TLoadGroups& groups = out.model.LoadGroups;
  bool any = !groups.ExclusiveSets.Empty();
  for (const TLoadGroup& group : groups.Groups) any = any || !group.Empty();
  if (!any) return;
  out.Line("TOHOPTAI");
  out.Line("KTH=2");
  for (std::size_t g = 0; g < kGroupKeys.size(); ++g) {
    if (groups.Groups[g].Empty()) continue;
    out.Line("  " + std::string(kGroupKeys[g]));
    for (const TLoadGroupEntry& entry : groups.Groups[g])
      out.Line(PadLeft(std::to_string(entry.LoadCase), 4) + FactorText(entry.Factors));
    out.Line("");
  }
  if (groups.ExclusiveSets.Empty()) return;
  out.Line("  " + std::string(kExclusiveSetsHead));
  for (const TExclusiveGroupSet& set : groups.ExclusiveSets) {
    std::string line = " ";
    for (int k = 0; k < set.Count && k < static_cast<int>(kMaxKeysPerSet); ++k) {
      const int code = set.Groups[static_cast<std::size_t>(k)];
      if (code >= 1 && code <= static_cast<int>(kGroupKeys.size()))
        line += PadField(kGroupKeys[static_cast<std::size_t>(code - 1)], 6);
    }
    out.Line(line);
  }
}

void WriteKindThree(SectionWriteContext& out) {
  const Model& model = out.model;
  if (model.Combinations.Empty()) return;
  out.Line("TOHOPTAI");
  out.Line("KTH=3");
  out.Line(PadLeft(std::to_string(model.LongTermLoadCase), 4) + "=TT");
  int number = 0;
  for (const Knhomtai& combination : model.Combinations) {
    std::string line = PadLeft(std::to_string(++number), 4);
    for (const TCombinationTerm& term : combination.Terms) {
      if (!term.Algebraic && !term.Srss) continue;
      // An SRSS term is told by its negated factor. A term always stands apart from the one
      // before it, also when it is wider than its column ("12,-0.90").
      const std::string text =
          std::to_string(term.LoadCase) + "," + FixedText(term.Algebraic ? term.Factor : -term.Factor, 2);
      line += PadField(text, kTermWidth);
    }
    out.Line(line);
  }
  out.Line("");
}

}  // namespace

std::string_view LoadCaseKindKey(int kind) {
  if (kind < 1 || kind > static_cast<int>(kKindKeys.size())) return {};
  return kKindKeys[static_cast<std::size_t>(kind - 1)];
}

void ReadCombinationSection(SectionReadContext& ctx) {
  Model& model = ctx.model;
  if (!ctx.text.FindSection("TOHOPTAI")) return;
  // The save writes one section: the combinations under a second would be lost on the next save.
  const int sectionLine = ctx.text.LineNo();
  for (int i = sectionLine; i < ctx.text.LineCount(); ++i) {
    if (FirstWord(UpperCaseAscii(TrimBlanks(ctx.text.Line(i)))) != "TOHOPTAI") continue;
    std::string raw;
    while (ctx.text.LineNo() < i + 1 && ctx.text.ReadLine(raw)) {
    }
    ctx.Fail(GetText(TextId::CombinationSectionTwice) + std::to_string(i + 1));
    return;
  }
  model.LoadCaseFactorCount = model.LoadCaseCount;
  std::string line;
  // The save writes the kind of every section it writes: a section without a kind it knows (KTH=
  // missing, empty, 4) would run the analysis on no combination at all.
  const bool kindLine = NextNonCommentLine(ctx.text, line);
  const std::string kindText = kindLine ? GetKeyValue("KTH=", line) : std::string();
  int kind = 0;
  if (!ParseInteger(kindText, kind) || kind < 1 || kind > 3) {
    ctx.Fail(FormatText(TextId::CombinationKindUnknown, {Tcvn3ToUtf8(kindText)}) + std::to_string(ctx.text.LineNo()));
    return;
  }
  model.CombinationKind = kind;
  switch (kind) {
    case 1: ReadKindOne(ctx); break;
    case 2: ReadKindTwo(ctx); break;
    case 3: ReadKindThree(ctx); break;
    default: break;
  }
}

void WriteCombinationSection(SectionWriteContext& out) {
  out.Line("");
  switch (out.model.CombinationKind) {
    case 1: WriteKindOne(out); break;
    case 2: WriteKindTwo(out); break;
    case 3: WriteKindThree(out); break;
    default: break;
  }
}

}  // namespace quorvat
