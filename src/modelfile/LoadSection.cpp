// Reading and writing of the TAITRONG section.
#include "modelfile/LoadSection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/Language.h"
#include "core/MemberLoadDecoding.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/WindLoad.h"
#include "core/Text.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/MemberLoadLines.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/SystemGridSections.h"
#include "modelfile/SlabExchange.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr double kNoValue = 0.00001;        // components of at most this magnitude carry no load
constexpr double kEqualTolerance = 0.0001;  // values this close share one line

constexpr std::array<std::string_view, 3> kTerrainLetters = {"A", "B", "C"};

struct PlateKey {
  std::string_view key;
  int values;  // how many values a line carries
};
constexpr std::array<PlateKey, 5> kPlateKeys = {{{"TL", 3}, {"QD", 3}, {"QT", 3}, {"QX", 2}, {"QY", 2}}};

bool IsPlateLoadType(int type) { return type >= 1 && type <= static_cast<int>(kPlateKeys.size()); }

// The value of a region key; an absent key or a text that is no number gives 0.
double LenientReal(std::string_view text) {
  double value = 0.0;
  return ParseReal(text, value) ? value : 0.0;
}

bool CarriesLoad(const SixValues& values) {
  return std::any_of(values.begin(), values.end(), [](double v) { return std::fabs(v) > kNoValue; });
}

template <std::size_t N>
bool AllWithinTolerance(const std::array<double, N>& a, const std::array<double, N>& b) {
  for (std::size_t k = 0; k < N; ++k)
    if (!(std::fabs(a[k] - b[k]) <= kEqualTolerance)) return false;
  return true;
}

// Positions the cursor after the line at `index`, as if that line had just been found.
void MoveAfterLine(LineCursor& text, int index) {
  text.Rewind();
  std::string skipped;
  for (int i = 0; i <= index; ++i) text.ReadLine(skipped);
}

// The title on a load-case line "THTAI k title": the rest after the number, blanks trimmed.
std::string TitleOfCaseLine(std::string_view line) {
  const std::string rest = TrimBlanks(TrimBlanks(line).substr(5));
  const std::size_t blank = rest.find(' ');
  return blank == std::string::npos ? std::string() : TrimBlanks(std::string_view(rest).substr(blank + 1));
}

std::string CaseText(int loadCase) { return std::to_string(loadCase); }

// The key of a load line: the word just before its first "=" ("TL" in "1,2,3 TL=0,0,-1.1"), or the
// last word of a line without one (a save writes a load whose values are all zero as its key alone,
// "8 F3"); the element list alone gives the list.
std::string_view KeyOfLoadLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  std::string_view before = line.substr(0, equals);
  while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.remove_suffix(1);
  const std::size_t blank = before.find_last_of(" \t");
  return blank == std::string_view::npos ? before : before.substr(blank + 1);
}

// A load line whose key is not one of its block's keys is refused with the line: the save never
// writes one, and dropping it would run the analysis without that load.
bool RefuseUnknownKey(SectionReadContext& ctx, std::string_view line) {
  ctx.Fail(FormatText(TextId::UnknownLoadKey, {std::string(line)}));
  return false;
}

bool RefuseEmptyValue(SectionReadContext& ctx, std::string_view line) {
  ctx.Fail(FormatText(TextId::LoadValueLeftEmpty, {Tcvn3ToUtf8(line)}) + std::to_string(ctx.text.LineNo()));
  return false;
}

// What the reader passed over or filled in on load lines that it still read: each item once, with
// its line and case, shown together after the section (a generated file may have many).
class LoadLineNotes {
 public:
  // The elements a line names that the model does not have (`kindText`: the note of the kind).
  void MissingElements(const SectionReadContext& ctx, int loadCase, const std::vector<int>& missing, int kindText) {
    if (missing.empty()) return;
    std::string numbers;
    for (const int number : missing) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
    notes_.push_back(FormatText(kindText, {std::to_string(ctx.text.LineNo()), CaseText(loadCase), numbers}));
  }
  // A line whose values fall short of what its key takes, or run beyond it. A line ended at its key
  // is whole: a save writes a load whose values are all 0 so.
  void ValueCount(const SectionReadContext& ctx, int loadCase, std::string_view line, const LoadValueShape& shape) {
    const std::size_t given = LoadValueCount(line);
    if (given == 0) return;
    const bool beyond = given > shape.count;
    const bool withoutPair = !beyond && shape.pairs && given % 2 != 0;
    const bool missing = !beyond && !shape.pairs && given < shape.count;
    // A whole line (nearly every one) makes no note and no texts for one.
    if (!beyond && !withoutPair && !missing) return;
    const std::string lineNo = std::to_string(ctx.text.LineNo());
    const std::string text = Tcvn3ToUtf8(TrimBlanksView(line));
    const std::string count = std::to_string(given);
    if (beyond)
      notes_.push_back(FormatText(TextId::LoadLineValuesBeyond,
                                  {lineNo, CaseText(loadCase), text, count, std::to_string(shape.count)}));
    else if (withoutPair)
      notes_.push_back(FormatText(TextId::LoadLineValueWithoutPair, {lineNo, CaseText(loadCase), text, count}));
    else
      notes_.push_back(FormatText(TextId::LoadLineValuesMissing,
                                  {lineNo, CaseText(loadCase), text, count, std::to_string(shape.count)}));
  }
  // A trapezoid with stretches written backwards: they place nothing, and the note says what they
  // leave out.
  void BackwardStretches(const SectionReadContext& ctx, int loadCase, std::string_view line, const TMemberLoad& load,
                         const std::vector<int>& indices) {
    if (std::string note = BackwardStretchNote(ctx.model, ctx.text.LineNo(), loadCase, line, load, indices);
        !note.empty())
      notes_.push_back(std::move(note));
  }
  // Shows the notes as one message, naming the file (no line: each note names its own).
  void Show(SectionReadContext& ctx) const {
    if (notes_.empty()) return;
    std::string message =
        GetText(ctx.forAnalysis ? TextId::LoadLinesNotWholeForAnalysis : TextId::LoadLinesNotWholeAtOpen);
    for (const std::string& note : notes_) message += "\n" + note;
    ctx.model.LineNo = 0;
    ctx.reporter.ShowMessageBox(message);
  }

 private:
  std::vector<std::string> notes_;
};

bool IsJointKey(std::string_view key, int type) {
  return (type == MemberLoadType::JointForces && key == "F") ||
         (type == MemberLoadType::ImposedDisplacements && key == "CV");
}

// --- reading ------------------------------------------------------------------------------------

// The wind data line after "DNTAIGIO": VAL=, DDH=, CSN= and N=, each in its own field and order.
// Gives the number of that line, 0 when there is none.
int ReadWindData(SectionReadContext& ctx) {
  Model& model = ctx.model;
  std::string line;
  if (!ctx.text.FindSection("DNTAIGIO") || !ctx.text.ReadLine(line)) return 0;
  line = TrimBlanks(line);
  if (line.empty() || line.starts_with("//") || IsSectionKeyword(line)) return 0;
  const int lineNo = ctx.text.LineNo();
  Tokens fields = SplitFields(line, ' ');
  fields.resize(std::max<std::size_t>(fields.size(), 4));
  if (std::string zone = GetKeyValue("VAL=", fields[0]); !zone.empty()) model.WindZone = zone;
  const std::string terrain = GetKeyValue("DDH=", fields[1]);
  for (std::size_t k = 0; k < kTerrainLetters.size(); ++k)
    if (terrain == kTerrainLetters[k]) model.WindTerrain = static_cast<int>(k) + 1;
  const std::string depthText = GetKeyValue("CSN=", fields[2]);
  const std::string factor = GetKeyValue("N=", fields[3]);
  double depth = model.EmbedDepth;
  if ((!depthText.empty() && !ParseReal(depthText, depth)) ||
      (!factor.empty() && !ParseReal(factor, model.WindFactor))) {
    ctx.FailAtLine(TextId::BadLoadLine);
    return lineNo;
  }
  // The embedment depth is written in two places with one value. A hand edit that made them differ
  // is named with both lines, and NGAM= of HETHONG holds (the depth the wind heights start from).
  if (!depthText.empty() && depth != model.EmbedDepth && ctx.embedDepthLine > 0)
    ctx.reporter.ShowMessageBox(
        EmbedDepthMismatchMessage(ctx.embedDepthLine, model.EmbedDepth, ctx.text.LineNo(), depth));
  else if (!depthText.empty() && ctx.embedDepthLine == 0)
    model.EmbedDepth = depth;
  return lineNo;
}

bool IsWindLoad(int type) { return type >= MemberLoadType::WindLocal1 && type <= MemberLoadType::WindX + 2; }

// What the analysis refuses of a wind load line, which the wind dialog never gives: an exposure
// width of 0 or less (a negative one would turn the wind around), a factor of 0 (no wind at all).
bool CheckWindLineForAnalysis(SectionReadContext& ctx, int loadCase, std::string_view line,
                              const MemberLoadLine& parsed) {
  if (!ctx.forAnalysis || !IsWindLoad(parsed.type)) return true;
  const double width = parsed.values[0];
  const double factor = parsed.values[1];
  const std::string text = Tcvn3ToUtf8(TrimBlanksView(line));
  if (!(width > 0.0))
    ctx.Fail(FormatText(TextId::WindWidthNotPositive, {text, CaseText(loadCase), RealText(width)}) +
             std::to_string(ctx.text.LineNo()));
  else if (factor == 0.0)
    ctx.Fail(FormatText(TextId::WindFactorZero, {text, CaseText(loadCase)}) + std::to_string(ctx.text.LineNo()));
  return ctx.ok;
}

bool HasWindLoads(const Model& model) {
  for (const TGraphLine& member : model.Members)
    for (int k = 1; k <= model.LoadCaseCount; ++k)
      for (const TMemberLoad& load : member.UserLoads.Get(k).Loads)
        if (IsWindLoad(load.Type)) return true;
  return false;
}

// The analysis refuses wind data whose zone or sub-zone the wind code does not have (VAL=II,C would
// be read with B's pressure) when the model has wind loads, naming the wind data line; it takes a
// negative embedment depth as 0, as a save writes it, and says so once.
void CheckWindDataForAnalysis(SectionReadContext& ctx, int windLine) {
  Model& model = ctx.model;
  if (!ctx.forAnalysis) return;
  int zone = 0;
  char subZone = '\0';
  if (windLine > 0 && !ParseWindZone(model.WindZone, zone, subZone) && HasWindLoads(model)) {
    model.LineNo = windLine;
    ctx.reporter.ShowMessageBox(FormatText(TextId::WindZoneUnknown, {Tcvn3ToUtf8(model.WindZone)}) +
                                std::to_string(windLine));
    ctx.ok = false;
    return;
  }
  if (model.EmbedDepth < 0.0) {
    model.LineNo = ctx.embedDepthLine > 0 ? ctx.embedDepthLine : windLine;
    ctx.reporter.ShowMessageBox(FormatText(TextId::NegativeEmbedDepthTakenAsZero, {RealText(model.EmbedDepth)}));
    model.LineNo = 0;
  }
}

// Appends `load` to the block of `loadCase` of every listed element; a 21st load of one element in
// one case fails the read with a message naming the element (`whatTextId`: its loads in a case).
template <typename Element, typename Load>
bool AppendLoads(SectionReadContext& ctx, std::vector<Element>& elements, PerLoadCase<LoadBlock<Load>> Element::*blocks,
                 const std::vector<int>& indices, int loadCase, const Load& load, int whatTextId) {
  for (int index : indices) {
    Element& element = elements[static_cast<std::size_t>(index)];
    if ((element.*blocks).Edit(loadCase).Add(load)) continue;
    FailTableFull(ctx, MaxLoadsPerBlock,
                  FormatText(whatTextId, {std::to_string(element.Number), CaseText(loadCase)}));
    return false;
  }
  return true;
}

bool ReadJointLine(SectionReadContext& ctx, int loadCase, const std::string& line, std::vector<int>& indices,
                   LoadLineNotes& notes) {
  if (LoadValueLeftEmpty(line)) return RefuseEmptyValue(ctx, line);
  MemberLoadLine parsed;
  if (!ParseMemberLoad(line, parsed)) {
    ctx.FailAtLine(TextId::BadLoadLine);
    return false;
  }
  if (!IsJointKey(KeyOfLoadLine(line), parsed.type)) return RefuseUnknownKey(ctx, line);
  std::vector<int> missing;
  if (!ElementsOfLine(ctx, line, ElementKind::Joint, TextId::BadLoadLine, indices, &missing)) return false;
  notes.ValueCount(ctx, loadCase, line, {false, std::tuple_size_v<SixValues>});
  notes.MissingElements(ctx, loadCase, missing, TextId::LoadLineMissingJoints);
  for (int index : indices) {
    TGraphNode& node = ctx.model.Nodes[static_cast<std::size_t>(index)];
    SixValues& target = parsed.type == MemberLoadType::JointForces ? node.JointLoads.Edit(loadCase)
                                                                    : node.ImposedDisplacements.Edit(loadCase);
    for (std::size_t c = 0; c < target.size(); ++c) target[c] += parsed.values[c];
  }
  return true;
}

// The member loads of one load case as its lines give them, kept until the case ends: then each
// member's block is made once at the size it takes, rather than grown load by load (a case that
// loads every member of a large model would otherwise move most blocks once more).
class CaseMemberLoads {
 public:
  explicit CaseMemberLoads(std::size_t members) : counts_(members, kUncounted) {}

  // The load of a line, which Add then gives to each member the line names.
  void Line(const TMemberLoad& load) { loads_.push_back(load); }
  // Gives the load of the last line to the member at `index`; false when the member's block of the
  // case is full (counting what it held before the case was read).
  bool Add(const Model& model, int loadCase, int index) {
    std::uint8_t& count = counts_[static_cast<std::size_t>(index)];
    if (count == kUncounted) {
      count = static_cast<std::uint8_t>(model.Members[static_cast<std::size_t>(index)].UserLoads.Get(loadCase).Count());
      members_.push_back(index);
    }
    if (count >= MaxLoadsPerBlock) return false;
    ++count;
    given_.push_back({index, static_cast<int>(loads_.size()) - 1});
    return true;
  }
  // Appends the loads held to the members' blocks of `loadCase`, each member's in the order read,
  // and forgets them.
  void MoveInto(Model& model, int loadCase) {
    for (const int index : members_) {
      model.Members[static_cast<std::size_t>(index)].UserLoads.Edit(loadCase).Loads.reserve(
          counts_[static_cast<std::size_t>(index)]);
      counts_[static_cast<std::size_t>(index)] = kUncounted;
    }
    for (const Given& given : given_)
      model.Members[static_cast<std::size_t>(given.member)].UserLoads.Edit(loadCase).Loads.push_back(
          loads_[static_cast<std::size_t>(given.load)]);
    members_.clear();
    given_.clear();
    loads_.clear();
  }

 private:
  static constexpr std::uint8_t kUncounted = 0xFF;
  struct Given {
    int member;
    int load;
  };
  std::vector<TMemberLoad> loads_;   // one for each line read
  std::vector<Given> given_;         // in the order read
  std::vector<int> members_;         // those given a load, in the order first given
  std::vector<std::uint8_t> counts_; // per member: its loads in the case so far, held ones too
};

bool ReadMemberLine(SectionReadContext& ctx, int loadCase, const std::string& line, std::vector<int>& indices,
                    CaseMemberLoads& loads, LoadLineNotes& notes) {
  if (LoadValueLeftEmpty(line)) return RefuseEmptyValue(ctx, line);
  MemberLoadLine parsed;
  if (!ParseMemberLoad(line, parsed)) {
    ctx.FailAtLine(TextId::BadLoadLine);
    return false;
  }
  if (!IsMemberLoadType(parsed.type) || KeyOfLoadLine(line) != MemberLoadKey(parsed.type))
    return RefuseUnknownKey(ctx, line);
  std::vector<int> missing;
  if (!ElementsOfLine(ctx, line, ElementKind::Member, TextId::BadLoadLine, indices, &missing)) return false;
  const TMemberLoad load = StoredMemberLoad(parsed);
  // Load placed off the member would be cut at its end: the case would run with less than written.
  if (const MemberLoadPositionFault fault = MemberLoadPositionOutside(load); fault.Any()) {
    ctx.Fail(FormatText(TextId::LoadPositionOffMember,
                        {Tcvn3ToUtf8(TrimBlanksView(line)), CaseText(loadCase), MemberLoadPositionFaultText(fault)}) +
             std::to_string(ctx.text.LineNo()));
    return false;
  }
  if (!CheckWindLineForAnalysis(ctx, loadCase, line, parsed)) return false;
  notes.ValueCount(ctx, loadCase, line, MemberLoadValueShape(parsed.type));
  notes.MissingElements(ctx, loadCase, missing, TextId::LoadLineMissingMembers);
  notes.BackwardStretches(ctx, loadCase, line, load, indices);
  loads.Line(load);
  for (const int index : indices) {
    if (loads.Add(ctx.model, loadCase, index)) continue;
    const TGraphLine& member = ctx.model.Members[static_cast<std::size_t>(index)];
    FailTableFull(ctx, MaxLoadsPerBlock,
                  FormatText(TextId::LoadsOfMemberInCase, {std::to_string(member.Number), CaseText(loadCase)}));
    return false;
  }
  return true;
}

bool ReadRegionLine(SectionReadContext& ctx, int loadCase, const std::string& line) {
  const Tokens levels = SplitFirstFields(GetKeyValue("CD=", line), ',', 2);
  const Tokens corners = SplitFirstFields(GetKeyValue("VUNG=", line), ',', 4);
  const SlabLoadRegion region{LenientReal(levels[0]),  LenientReal(levels[1]),  LenientReal(corners[0]),
                              LenientReal(corners[1]), LenientReal(corners[2]), LenientReal(corners[3]),
                              LenientReal(GetKeyValue("QS=", line))};
  if (ctx.model.SlabRegions[loadCase].Add(region)) return true;
  FailTableFull(ctx, MaxSlabRegions, FormatText(TextId::SlabRegionsInCase, {CaseText(loadCase)}));
  return false;
}

bool ReadPlateLine(SectionReadContext& ctx, int loadCase, const std::string& line, std::vector<int>& indices,
                   LoadLineNotes& notes) {
  if (LoadValueLeftEmpty(line)) return RefuseEmptyValue(ctx, line);
  TShellLoad load;
  if (!ParsePlateLoad(line, load)) {
    ctx.FailAtLine(TextId::BadLoadLine);
    return false;
  }
  if (!IsPlateLoadType(load.Type) || KeyOfLoadLine(line) != kPlateKeys[load.Type - 1u].key)
    return RefuseUnknownKey(ctx, line);
  std::vector<int> missing;
  if (!ElementsOfLine(ctx, line, ElementKind::Plate, TextId::BadLoadLine, indices, &missing)) return false;
  notes.ValueCount(ctx, loadCase, line, {false, static_cast<std::size_t>(kPlateKeys[load.Type - 1u].values)});
  notes.MissingElements(ctx, loadCase, missing, TextId::LoadLineMissingPlates);
  return AppendLoads(ctx, ctx.model.Shells, &TGraphShell::Loads, indices, loadCase, load, TextId::LoadsOfPlateInCase);
}

// The lines of one load case, from its load-case line up to the next section keyword.
void ReadLoadCase(SectionReadContext& ctx, int loadCase, CaseMemberLoads& memberLoads, LoadLineNotes& notes) {
  const int index = FindLoadCaseLine(ctx.text, loadCase);
  if (index < 0) return;  // the case keeps its title and gets no loads
  MoveAfterLine(ctx.text, index);
  // Cut to its capacity the title may end in blanks, which the next read would trim off. A cut is
  // said, naming the line: the next save writes the shorter title.
  const std::string title = TitleOfCaseLine(ctx.text.Line(index));
  ctx.model.LoadCaseNames[loadCase] = TrimBlanks(CutShortText(title, LoadCaseTitle::Capacity));
  if (title.size() > LoadCaseTitle::Capacity) {
    ctx.model.LineNo = index + 1;
    ctx.reporter.ShowMessageBox(FormatText(
        TextId::LoadCaseTitleCut, {CaseText(loadCase), Tcvn3ToUtf8(ctx.model.LoadCaseNames[loadCase].str())}));
    ctx.model.LineNo = 0;
  }
  int block = -1;
  std::vector<int> indices;
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    if (const int kind = LoadBlockKind(line); kind > 0) {
      block = kind;
      continue;
    }
    bool read = true;
    switch (block) {
      case 1: read = ReadJointLine(ctx, loadCase, line, indices, notes); break;
      case 2: read = ReadMemberLine(ctx, loadCase, line, indices, memberLoads, notes); break;
      case 3: read = ReadRegionLine(ctx, loadCase, line); break;
      case 4: read = ReadPlateLine(ctx, loadCase, line, indices, notes); break;
      default: break;  // before any block keyword: not a load of this case
    }
    if (!read) break;
  }
  // Also after a line refused: the members keep the loads of the lines before it.
  memberLoads.MoveInto(ctx.model, loadCase);
}

// Every load-case line names one of the section's cases, once, and every case has its line: the
// writer writes them so, and a case without its line, or a line of no case, would lose its loads
// without a word. False after the message naming the line.
bool CheckLoadCaseLines(SectionReadContext& ctx, int count, int sectionLine) {
  std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
  for (int i = 0; i < ctx.text.LineCount(); ++i) {
    const std::string_view trimmed = TrimBlanksView(ctx.text.Line(i));
    if (trimmed != "THTAI" && !trimmed.starts_with("THTAI ")) continue;
    const std::string_view rest = TrimBlanksView(trimmed.substr(5));
    int number = 0;
    if (!ParseInteger(rest.substr(0, rest.find(' ')), number)) number = 0;
    const std::optional<std::string> fault = LoadCaseLineFault(seen, number, count, trimmed);
    if (!fault) continue;
    MoveAfterLine(ctx.text, i);
    ctx.Fail(*fault + std::to_string(ctx.text.LineNo()));
    return false;
  }
  for (int k = 1; k <= count; ++k) {
    if (seen[static_cast<std::size_t>(k)]) continue;
    MoveAfterLine(ctx.text, sectionLine - 1);
    ctx.Fail(FormatText(TextId::LoadCaseLineMissing, {CaseText(k), CaseText(k)}) + std::to_string(sectionLine));
    return false;
  }
  return true;
}

// --- writing ------------------------------------------------------------------------------------

bool HasMemberLoads(const Model& model, int loadCase) {
  for (const TGraphLine& member : model.Members)
    for (const TMemberLoad& load : member.UserLoads.Get(loadCase).Loads)
      if (IsMemberLoadType(load.Type)) return true;
  return false;
}

bool HasJointLoads(const Model& model, int loadCase) {
  for (const TGraphNode& node : model.Nodes)
    if (CarriesLoad(node.JointLoads.Get(loadCase)) || CarriesLoad(node.ImposedDisplacements.Get(loadCase)))
      return true;
  return false;
}

bool HasPlateLoads(const Model& model, int loadCase) {
  for (const TGraphShell& plate : model.Shells)
    for (const TShellLoad& load : plate.Loads.Get(loadCase).Loads)
      if (IsPlateLoadType(load.Type)) return true;
  return false;
}

// Joints with equal components (each within 0.0001) share a line "F=" or "CV=". A joint without
// load takes no group: it is not written, and it neither takes nor swallows the values of a tiny
// load within the tolerance.
void WriteJointGroups(SectionWriteContext& out, int loadCase, bool displacements) {
  const std::string key = displacements ? "CV=" : "F=";
  GroupedListLines<SixValues> groups(
      out, AllWithinTolerance<6>, [&key](const SixValues& v) { return key + JoinReals(v); });
  for (const TGraphNode& node : out.model.Nodes) {
    const SixValues& values =
        displacements ? node.ImposedDisplacements.Get(loadCase) : node.JointLoads.Get(loadCase);
    if (CarriesLoad(values)) groups.Add(node.Number, values);
  }
  groups.Flush();
}

void WritePlateGroups(SectionWriteContext& out, int loadCase) {
  GroupedListLines<TShellLoad> groups(
      out,
      [](const TShellLoad& a, const TShellLoad& b) {
        return a.Type == b.Type && AllWithinTolerance<3>(a.Values, b.Values);
      },
      PlateLoadText);
  for (const TGraphShell& plate : out.model.Shells)
    for (const TShellLoad& load : plate.Loads.Get(loadCase).Loads)
      if (IsPlateLoadType(load.Type)) groups.Add(plate.Number, load);
  groups.Flush();
}

void WriteLoadCase(SectionWriteContext& out, int loadCase) {
  const Model& model = out.model;
  WriteLoadCaseLineAndRegions(out, loadCase);
  if (HasMemberLoads(model, loadCase)) {
    out.Line("TAITHANH");
    MemberLoadGroups groups(out);
    for (const TGraphLine& member : model.Members)
      for (const TMemberLoad& load : member.UserLoads.Get(loadCase).Loads) groups.Add(member.Number, load);
    groups.Flush();
  }
  if (HasJointLoads(model, loadCase)) {
    out.Line("TAINUT");
    WriteJointGroups(out, loadCase, false);
    WriteJointGroups(out, loadCase, true);
  }
  if (HasPlateLoads(model, loadCase)) {
    out.Line("TAITAM");
    WritePlateGroups(out, loadCase);
  }
}

}  // namespace

void WriteLoadCaseLineAndRegions(SectionWriteContext& out, int loadCase) {
  const Model& model = out.model;
  out.Line("THTAI " + CaseText(loadCase) + " " + model.LoadCaseNames[loadCase].str());
  if (model.SlabRegions[loadCase].Empty()) return;
  out.Line("  TRUYENTAISAN");
  for (const SlabLoadRegion& region : model.SlabRegions[loadCase]) out.Line(SlabRegionLine(region));
}

int LoadBlockKind(std::string_view line) {
  if (line.starts_with("TAINUT")) return 1;
  if (line.starts_with("TAITHANH")) return 2;
  if (line.starts_with("TRUYENTAISAN")) return 3;
  if (line.starts_with("TAITAM")) return 4;
  return -1;
}

int FindLoadCaseLine(const LineCursor& text, int loadCase) {
  for (int i = 0; i < text.LineCount(); ++i) {
    const std::string_view trimmed = TrimBlanksView(text.Line(i));
    if (!trimmed.starts_with("THTAI ")) continue;
    const std::string_view rest = TrimBlanksView(trimmed.substr(6));
    int number = 0;
    if (ParseInteger(rest.substr(0, rest.find(' ')), number) && number == loadCase) return i;
  }
  return -1;
}

bool ParsePlateLoad(std::string_view line, TShellLoad& load) {
  load = TShellLoad{};
  for (std::size_t k = 0; k < kPlateKeys.size(); ++k)
    if (line.find(kPlateKeys[k].key) != std::string_view::npos) {
      load.Type = static_cast<std::uint8_t>(k + 1);
      break;
    }
  return ParseLoadValues(line, load.Values.data(), load.Values.size());
}

std::string PlateLoadText(const TShellLoad& load) {
  if (!IsPlateLoadType(load.Type)) return {};
  const PlateKey& key = kPlateKeys[static_cast<std::size_t>(load.Type - 1)];
  const std::span<const double> values(load.Values.data(), static_cast<std::size_t>(key.values));
  return std::string(key.key) + "=" + JoinReals(values);
}

void ReadLoadSection(SectionReadContext& ctx) {
  Model& model = ctx.model;
  std::string raw;
  if (!ctx.text.FindSectionLine("TAITRONG", raw)) return;
  int count = 0;
  const std::string_view afterKeyword = std::string_view(raw).substr(raw.find_first_not_of(" \t") + 8);
  if (!ParseInteger(TrimBlanks(afterKeyword), count) || count < 1) {
    ctx.FailAtLine(TextId::BadLoadLine);
    return;
  }
  if (count > MaxLoadCases) {
    FailTableFull(ctx, MaxLoadCases, GetText(TextId::LoadCasesEntries));
    return;
  }
  if (!CheckLoadCaseLines(ctx, count, ctx.text.LineNo())) return;
  model.LoadCaseCount = count;
  const int windLine = ReadWindData(ctx);
  if (!ctx.ok) return;
  CaseMemberLoads memberLoads(model.Members.size());
  LoadLineNotes notes;
  for (int k = 1; k <= count && ctx.ok; ++k) ReadLoadCase(ctx, k, memberLoads, notes);
  if (!ctx.ok) return;
  CheckWindDataForAnalysis(ctx, windLine);
  if (!ctx.ok) return;
  notes.Show(ctx);
  model.CurrentLoadCase = 1;
}

void WriteLoadSection(SectionWriteContext& out) {
  const Model& model = out.model;
  const int count = std::min(model.LoadCaseCount, MaxLoadCases);
  if (count <= 0) return;
  out.Line("");
  out.Line("TAITRONG " + CaseText(count));
  if (model.WindTerrain != 0) {
    const std::string_view letter = model.WindTerrain >= 1 && model.WindTerrain <= 3
                                        ? kTerrainLetters[static_cast<std::size_t>(model.WindTerrain - 1)]
                                        : std::string_view();
    out.Line("  DNTAIGIO");
    out.Line("    VAL=" + model.WindZone + " DDH=" + std::string(letter) + " CSN=" + EmbedDepthText(model) +
             " N=" + RealText(model.WindFactor));
  }
  for (int k = 1; k <= count; ++k) WriteLoadCase(out, k);
}

}  // namespace quorvat
