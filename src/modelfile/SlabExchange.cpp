// Writing the slab-load tool's exchange file and reading its member-load result back.
#include "modelfile/SlabExchange.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "core/FloorLoadCarrying.h"
#include "core/Language.h"
#include "core/MemberLoadDecoding.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/TextIds.h"
#include "modelfile/ElementSections.h"
#include "modelfile/LoadSection.h"
#include "modelfile/MemberLoadLines.h"
#include "modelfile/ModelFileSection.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

std::string BadResultLineMessage(const std::string& path, int lineNo) {
  return FormatText(TextId::BadSlabResultLine, {path, std::to_string(lineNo)});
}

std::string NotALoadFileMessage(const std::string& path, int lineCount) {
  return FormatText(TextId::SlabResultWithoutLoads, {path, std::to_string(lineCount)});
}

std::string LoadsBeyondCapacityMessage(int memberNo, int loadCase, int count) {
  const std::string most = std::to_string(MaxLoadsPerBlock);
  return FormatText(TextId::SlabLoadsBeyondCapacity,
                    {std::to_string(memberNo), most, std::to_string(loadCase), most, std::to_string(count)});
}

// --- the member-load line of the result file ---------------------------------------------------

enum class LineRead { Load, Skip, Bad };

// One member-load line (upper case, trimmed): the member list and the load. Lines with no load key,
// or with the joint keys "F" and "CV", carry no member load and are skipped.
LineRead ParseResultLoadLine(const std::string& line, std::string& list, TMemberLoad& load) {
  MemberLoadLine parsed;
  const bool valuesRead = ParseMemberLoad(line, parsed);
  if (!IsMemberLoadType(parsed.type)) return LineRead::Skip;
  if (!valuesRead) return LineRead::Bad;
  list = line.substr(0, line.find(' '));
  load = StoredMemberLoad(parsed);
  return LineRead::Load;
}

}  // namespace

// --- writing ----------------------------------------------------------------------------------

std::string SlabRegionLine(const SlabLoadRegion& region) {
  return "    CD=" + RealText(region.ElevationFrom) + "," + RealText(region.ElevationTo) +
         " VUNG=" + RealText(region.X1) + "," + RealText(region.Y1) + "," + RealText(region.X2) + "," +
         RealText(region.Y2) + " QS=" + RealText(region.Load);
}

std::vector<std::string> SlabExchangeLines(const Model& model) {
  std::vector<std::string> lines;
  const std::string noHeadPath;  // the element sections write no head line
  SectionWriteContext out{model, noHeadPath, lines};
  WriteJointSection(out);
  WriteMemberSection(out);
  WritePlateSection(out);
  if (model.LoadCaseCount > 0) {
    out.Line("");
    out.Line("TAITRONG " + std::to_string(model.LoadCaseCount));
    for (int k = 1; k <= model.LoadCaseCount && k <= MaxLoadCases; ++k) WriteLoadCaseLineAndRegions(out, k);
  }
  // Written last, so that the slab-load tool can tell a whole file from one cut in its last case.
  out.Line("KETTHUC");
  return lines;
}

bool WriteSlabExchangeFile(const Model& model, const std::string& path, Reporter& reporter) {
  if (WriteTextLines(path, SlabExchangeLines(model))) return true;
  reporter.ShowMessageBox(GetText(TextId::CannotSave));
  return false;
}

// --- reading ----------------------------------------------------------------------------------

namespace {

// The loads of a result file gathered per member (in the order of model.Members), before they are
// put in place.
using GatheredSlabLoads = std::vector<PerLoadCase<TMemberLoadBlock>>;

// The first member and case that could not hold all their loads.
struct FirstFullBlock {
  int member = 0;
  int loadCase = 0;
};

// The members whose floor loads the out-of-date mark names; false when the file has no mark. The
// mark stands before the head line, where the tool's own readers pass over what they do not know.
bool OutOfDateMark(LineCursor& text, std::vector<int>& members) {
  members.clear();
  std::string line;
  text.Rewind();
  while (text.ReadLine(line)) {
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.starts_with("TAITRONG")) break;
    if (!trimmed.starts_with(FloorLoadOutOfDateKeyword)) continue;
    for (const std::string& word : SplitFields(trimmed.substr(std::string_view(FloorLoadOutOfDateKeyword).size()), ' ')) {
      int number = 0;
      if (ParseInteger(word, number)) members.push_back(number);
    }
    return true;
  }
  return false;
}

// Reads the lines of a result file into `gathered`; false (reported) when it is no load file or
// a bad line ends the reading, which leaves the model as it was. Each line is checked as a load line
// of the model file is: a member the model lacks and a trapezoid's stretch written backwards are
// noted in `notes`, a position off the member refuses the line. Loads beyond capacity are counted
// in `result`, and the first block they missed kept in `full`, for the caller to report.
bool GatherSlabLoads(const Model& model, const std::string& path, std::vector<std::string>& lines, int caseCount,
                     Reporter& reporter, GatheredSlabLoads& gathered, SlabTransferReadResult& result,
                     FirstFullBlock& full, std::vector<std::string>& notes) {
  for (std::string& line : lines) line = UpperCaseAscii(line);
  LineCursor text(lines);
  // The tool writes its head line whatever the loads; a file without it (empty, cut before it, or
  // another file under the name) is refused rather than read as "no slab loads".
  if (!text.FindSection("TAITRONG")) {
    reporter.ShowMessageBox(NotALoadFileMessage(path, text.LineCount()));
    return false;
  }

  gathered.assign(model.Members.size(), {});
  const ElementIndex index = ElementIndex::Build(model.Members);
  std::vector<int> members;
  std::vector<int> missing;
  std::string list;
  for (int k = 1; k <= caseCount; ++k) {
    const int caseLine = FindLoadCaseLine(text, k);
    if (caseLine < 0) break;
    int block = -1;
    bool reachedEnd = true;
    for (std::size_t i = static_cast<std::size_t>(caseLine) + 1; i < lines.size(); ++i) {
      const std::string trimmed = TrimBlanks(lines[i]);
      if (trimmed.empty() || trimmed.starts_with("//")) continue;
      if (IsSectionKeyword(trimmed)) {
        reachedEnd = false;
        break;
      }
      const int kind = LoadBlockKind(trimmed);
      if (kind > 0) {
        block = kind;
        continue;
      }
      if (block != 2) continue;
      TMemberLoad load;
      const int lineNo = static_cast<int>(i) + 1;
      const LineRead read = ParseResultLoadLine(trimmed, list, load);
      if (read == LineRead::Skip) continue;
      if (read == LineRead::Bad || !ElementsOfList(list, model.Members.size(), index, members, &missing)) {
        reporter.ShowMessageBox(BadResultLineMessage(path, lineNo));
        return false;
      }
      // Load off the member would be cut at its end: refused with the line, as the model file's is.
      if (const MemberLoadPositionFault fault = MemberLoadPositionOutside(load); fault.Any()) {
        reporter.ShowMessageBox(path + ": " +
                                FormatText(TextId::LoadPositionOffMember, {Tcvn3ToUtf8(trimmed), std::to_string(k),
                                                                          MemberLoadPositionFaultText(fault)}) +
                                std::to_string(lineNo));
        return false;
      }
      if (!missing.empty())
        notes.push_back(FormatText(TextId::LoadLineMissingMembers,
                                   {std::to_string(lineNo), std::to_string(k), MemberNumberList(missing)}));
      if (std::string note = BackwardStretchNote(model, lineNo, k, trimmed, load, members); !note.empty())
        notes.push_back(std::move(note));
      for (int member : members) {
        if (gathered[static_cast<std::size_t>(member)].Edit(k).Add(load)) continue;
        if (result.LoadsBeyondCapacity++ == 0) {
          full.member = model.Members[static_cast<std::size_t>(member)].Number;
          full.loadCase = k;
        }
      }
    }
    if (reachedEnd) break;
  }
  return true;
}

bool SameLoads(const TMemberLoadBlock& a, const TMemberLoadBlock& b) {
  return std::equal(a.Loads.begin(), a.Loads.end(), b.Loads.begin(), b.Loads.end(),
                    [](const TMemberLoad& x, const TMemberLoad& y) { return x.Type == y.Type && x.Values == y.Values; });
}

// Whether putting `wanted` in place of cases 1..caseCount would leave `held` as it is: the cases
// above caseCount first, in their order, then exactly the wanted ones.
bool AlreadyInPlace(const PerLoadCase<TMemberLoadBlock>& held, const PerLoadCase<TMemberLoadBlock>& wanted,
                    int caseCount) {
  const auto& have = held.Entries();
  const auto& want = wanted.Entries();
  if (have.size() < want.size()) return false;
  const std::size_t kept = have.size() - want.size();
  for (std::size_t i = 0; i < kept; ++i)
    if (have[i].first <= caseCount) return false;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const auto& [loadCase, block] = have[kept + i];
    if (loadCase != want[i].first || !SameLoads(block, want[i].second)) return false;
  }
  return true;
}

// Replaces the slab-derived loads of cases 1..caseCount of every member by the gathered ones.
void PutSlabLoads(Model& model, int caseCount, const GatheredSlabLoads& gathered) {
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    PerLoadCase<TMemberLoadBlock>& slabLoads = model.Members[m].SlabLoads;
    if (AlreadyInPlace(slabLoads, gathered[m], caseCount)) continue;
    for (int k = 1; k <= caseCount; ++k) slabLoads.Clear(k);
    for (const auto& [loadCase, block] : gathered[m].Entries()) slabLoads.Edit(loadCase) = block;
  }
}

// The last reading that was complete and reported nothing, with all it was read from: the file's
// path and bytes, the members' numbers and the number of load cases read. A view reads the result
// again with every repaint; while none of these changed, the loads of that reading are put in
// place again instead of parsing the file anew, which comes to the same loads as a fresh reading
// (a reading that reported something is always done afresh, so its messages come again).
struct SlabReadMemo {
  bool valid = false;
  std::string path;
  std::string bytes;
  std::vector<std::uint16_t> memberNumbers;
  int caseCount = 0;
  GatheredSlabLoads gathered;
};

std::mutex& SlabReadMemoGuard() {
  static std::mutex guard;
  return guard;
}

SlabReadMemo& LastSlabRead() {
  static SlabReadMemo memo;
  return memo;
}

std::vector<std::uint16_t> MemberNumbers(const Model& model) {
  std::vector<std::uint16_t> numbers;
  numbers.reserve(model.Members.size());
  for (const TGraphLine& member : model.Members) numbers.push_back(member.Number);
  return numbers;
}

}  // namespace

SlabTransferReadResult ReadSlabTransferResult(Model& model, Reporter& reporter, SlabReadFor reader) {
  SlabTransferReadResult result;
  // Loads a command carried with their members since the file was read are ahead of it: the next
  // save writes them, and nothing read from the file may undo them before.
  if (model.FloorLoadFile.Carried) {
    result.Found = true;
    result.Complete = true;
    return result;
  }
  model.FloorLoadFile.Read = false;
  model.FloorLoadFile.NotCarried.clear();
  const std::string path = FloorLoadPath(model.ModelBaseName);
  std::string bytes;
  if (model.ModelBaseName.empty() || !ReadFileBytes(path, bytes)) return result;
  result.Found = true;
  const int caseCount = model.LoadCaseCount < MaxLoadCases ? model.LoadCaseCount : MaxLoadCases;
  std::vector<std::uint16_t> numbers = MemberNumbers(model);

  {
    const std::lock_guard<std::mutex> lock(SlabReadMemoGuard());
    const SlabReadMemo& memo = LastSlabRead();
    if (memo.valid && memo.caseCount == caseCount && memo.path == path && memo.bytes == bytes &&
        memo.memberNumbers == numbers) {
      PutSlabLoads(model, caseCount, memo.gathered);
      result.Complete = true;
      model.FloorLoadFile.Read = true;
      return result;
    }
  }

  // The new loads are gathered apart and put in place only when the whole file was read, so a bad
  // line leaves the loads of the last good reading. No lock is held while a message shows: its
  // window lets the views repaint, and they read the file again.
  std::vector<std::string> lines = SplitLines(bytes);
  GatheredSlabLoads gathered;
  FirstFullBlock full;
  std::vector<std::string> notes;
  if (!GatherSlabLoads(model, path, lines, caseCount, reporter, gathered, result, full, notes)) return result;
  PutSlabLoads(model, caseCount, gathered);
  result.Complete = true;
  model.FloorLoadFile.Read = true;
  // Said with every reading, so such a reading is not kept: what was passed over, loads beyond
  // capacity, and floor loads that a change of the model left out of date.
  bool said = false;
  if (!notes.empty()) {
    std::string message = FormatText(
        reader == SlabReadFor::Analysis ? TextId::FloorLoadLinesNotWholeForAnalysis : TextId::FloorLoadLinesNotWholeAtOpen,
        {path});
    for (const std::string& note : notes) message += "\n" + note;
    reporter.ShowMessageBox(message);
    said = true;
  }
  if (result.LoadsBeyondCapacity > 0) {
    reporter.ShowMessageBox(LoadsBeyondCapacityMessage(full.member, full.loadCase, result.LoadsBeyondCapacity));
    said = true;
  }
  LineCursor text(lines);
  if (OutOfDateMark(text, model.FloorLoadFile.NotCarried)) {
    result.OutOfDate = true;
    reporter.ShowMessageBox(
        FormatText(TextId::FloorLoadsOutOfDate, {path, MemberNumberList(model.FloorLoadFile.NotCarried)}));
    said = true;
  }
  if (said) return result;
  const std::lock_guard<std::mutex> lock(SlabReadMemoGuard());
  SlabReadMemo& memo = LastSlabRead();
  memo.valid = true;
  memo.path = path;
  memo.bytes = std::move(bytes);
  memo.memberNumbers = std::move(numbers);
  memo.caseCount = caseCount;
  memo.gathered = std::move(gathered);
  return result;
}

std::string FloorLoadPath(const std::string& base) { return base + ".ts"; }

std::string FloorLoadFileText(const Model& model) {
  std::vector<std::string> lines;
  const std::vector<int>& marked = model.FloorLoadFile.NotCarried;
  if (!marked.empty()) {
    std::string mark = FloorLoadOutOfDateKeyword;
    for (const int number : marked) mark += " " + std::to_string(number);
    lines.push_back(mark);
  }
  const int caseCount = std::min(model.LoadCaseCount, MaxLoadCases);
  lines.push_back("TAITRONG " + std::to_string(caseCount));
  for (int k = 1; k <= caseCount; ++k) {
    lines.push_back("   THTAI " + std::to_string(k));
    bool blockLine = false;
    for (const TGraphLine& member : model.Members) {
      if (!member.SlabLoads.Has(k)) continue;
      for (const TMemberLoad& load : member.SlabLoads.Get(k).Loads) {
        const std::string text = MemberLoadText(load);
        if (text.empty()) continue;
        if (!blockLine) lines.push_back("      TAITHANH");
        blockLine = true;
        lines.push_back("         " + std::to_string(member.Number) + "  " + text);
      }
    }
  }
  return JoinLinesCrLf(lines);
}

}  // namespace quorvat
