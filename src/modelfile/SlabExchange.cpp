// Writing the slab-load tool's exchange file and reading its member-load result back.
#include "modelfile/SlabExchange.h"

#include <array>
#include <string_view>

#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/ElementSections.h"
#include "modelfile/LoadSection.h"
#include "modelfile/MemberLoadLines.h"
#include "modelfile/ModelFileSection.h"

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

std::vector<std::string> SlabExchangeLines(Model& model) {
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
  return lines;
}

bool WriteSlabExchangeFile(Model& model, const std::string& path, Reporter& reporter) {
  if (WriteTextLines(path, SlabExchangeLines(model))) return true;
  reporter.ShowMessageBox(GetText(TextId::CannotSave));
  return false;
}

// --- reading ----------------------------------------------------------------------------------

SlabTransferReadResult ReadSlabTransferResult(Model& model, Reporter& reporter) {
  SlabTransferReadResult result;
  const std::string path = model.ModelBaseName + ".ts";
  std::vector<std::string> lines;
  if (model.ModelBaseName.empty() || !ReadTextLines(path, lines)) return result;
  result.Found = true;
  for (std::string& line : lines) line = UpperCaseAscii(line);
  LineCursor text(lines);
  // The tool writes its head line whatever the loads; a file without it (empty, cut before it, or
  // another file under the name) is refused rather than read as "no slab loads".
  if (!text.FindSection("TAITRONG")) {
    reporter.ShowMessageBox(NotALoadFileMessage(path, text.LineCount()));
    return result;
  }

  // The new loads are gathered apart and put in place only when the whole file was read, so a bad
  // line leaves the loads of the last good reading.
  const int caseCount = model.LoadCaseCount < MaxLoadCases ? model.LoadCaseCount : MaxLoadCases;
  std::vector<PerLoadCase<TMemberLoadBlock>> gathered(model.Members.size());
  const ElementIndex index = ElementIndex::Build(model.Members);
  int firstFullMember = 0;
  int firstFullCase = 0;
  std::vector<int> members;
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
      const LineRead read = ParseResultLoadLine(trimmed, list, load);
      if (read == LineRead::Skip) continue;
      if (read == LineRead::Bad || !ElementsOfList(list, model.Members.size(), index, members)) {
        reporter.ShowMessageBox(BadResultLineMessage(path, static_cast<int>(i) + 1));
        return result;
      }
      for (int member : members) {
        if (gathered[static_cast<std::size_t>(member)].Edit(k).Add(load)) continue;
        if (result.LoadsBeyondCapacity++ == 0) {
          firstFullMember = model.Members[static_cast<std::size_t>(member)].Number;
          firstFullCase = k;
        }
      }
    }
    if (reachedEnd) break;
  }

  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    PerLoadCase<TMemberLoadBlock>& slabLoads = model.Members[m].SlabLoads;
    for (int k = 1; k <= caseCount; ++k) slabLoads.Clear(k);
    for (auto& [loadCase, block] : gathered[m].Entries()) slabLoads.Edit(loadCase) = std::move(block);
  }
  result.Complete = true;
  if (result.LoadsBeyondCapacity > 0)
    reporter.ShowMessageBox(LoadsBeyondCapacityMessage(firstFullMember, firstFullCase, result.LoadsBeyondCapacity));
  return result;
}

}  // namespace quorvat
