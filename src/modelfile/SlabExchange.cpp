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
#include "modelfile/ModelFileSection.h"

namespace quorvat {

namespace {

constexpr int kSaveErrorText = 2900;

bool English() { return CurrentLanguage() == LanguageEnglish; }

std::string BadResultLineMessage(const std::string& path, int lineNo) {
  const std::string line = std::to_string(lineNo);
  return English() ? "The slab-load result file " + path + " has an invalid load at line " + line +
                         "; the slab loads were left as they were."
                   : "Tệp kết quả tải sàn " + path + " có tải trọng sai tại dòng " + line +
                         "; tải sàn được giữ nguyên như trước.";
}

std::string LoadsBeyondCapacityMessage(int memberNo, int loadCase, int count) {
  const std::string member = std::to_string(memberNo);
  const std::string loadCaseText = std::to_string(loadCase);
  const std::string countText = std::to_string(count);
  const std::string most = std::to_string(MaxLoadsPerBlock);
  return English() ? "Member " + member + " receives more than " + most + " slab loads in load case " +
                         loadCaseText + "; a member holds at most " + most + " per load case, and " +
                         countText + " slab load(s) in all were not taken."
                   : "Phần tử " + member + " nhận hơn " + most + " tải sàn trong trường hợp tải " +
                         loadCaseText + "; mỗi phần tử chỉ giữ tối đa " + most +
                         " tải cho một trường hợp tải, tổng cộng " + countText + " tải sàn không được nhận.";
}

// --- the member-load line of the result file ---------------------------------------------------

// The load keys in the order they are tried: the first that occurs anywhere in the line gives the
// type, so "F1" is a point force and not the joint force "F".
struct LoadKey {
  std::string_view key;
  int type;
};
constexpr std::array<LoadKey, 29> kLoadKeys = {{
    {"TL", 25}, {"F1", 1},  {"F2", 2},  {"F3", 3},  {"M1", 4},  {"M2", 5},  {"M3", 6},  {"FX", 7},
    {"FY", 8},  {"FZ", 9},  {"MX", 10}, {"MY", 11}, {"MZ", 12}, {"QD", 13}, {"QT", 14}, {"Q1", 15},
    {"Q2", 16}, {"Q3", 17}, {"QX", 18}, {"QY", 19}, {"QZ", 20}, {"F", 21},  {"CV", 22}, {"G1", 26},
    {"G2", 27}, {"G3", 28}, {"GX", 29}, {"GY", 30}, {"GZ", 31},
}};

int LoadTypeOfLine(std::string_view line) {
  for (const LoadKey& key : kLoadKeys)
    if (line.find(key.key) != std::string_view::npos) return key.type;
  return 0;
}

// Places the values of a line, in the order the line gives them, into the load's eight reals.
void PlaceLoadValues(const std::array<double, 8>& v, TMemberLoad& load) {
  auto& r = load.Values;
  r = {};
  const int type = load.Type;
  if (type == MemberLoadType::UniformLocal || type == MemberLoadType::UniformGlobal) {
    // start, end, value along 1 (X), 2 (Y), 3 (Z)
    r[0] = v[0];
    r[2] = v[1];
    r[1] = v[2];
    r[3] = v[3];
    r[5] = v[4];
  } else if (type == MemberLoadType::SelfWeight) {
    r[1] = v[0];
    r[3] = v[1];
    r[5] = v[2];
  } else if (type >= MemberLoadType::WindLocal1) {
    r[3] = v[0];  // exposure width
    r[1] = v[1];  // aerodynamic factor
  } else {
    r = v;  // point and trapezoidal loads: (distance, value) pairs
  }
}

enum class LineRead { Load, Skip, Bad };

// One member-load line (upper case, trimmed): the member list and the load. Lines with no load key,
// or with the joint keys "F" and "CV", carry no member load and are skipped.
LineRead ParseResultLoadLine(const std::string& line, std::string& list, TMemberLoad& load) {
  const int type = LoadTypeOfLine(line);
  if (type == 0 || type == MemberLoadType::JointForces || type == MemberLoadType::ImposedDisplacements)
    return LineRead::Skip;
  list = line.substr(0, line.find(' '));
  std::array<double, 8> values{};
  const std::size_t equals = line.find('=');
  if (equals != std::string::npos) {
    std::string_view valueText = std::string_view(line).substr(equals + 1);
    valueText = valueText.substr(0, valueText.find(' '));
    const Tokens fields = SplitFields(valueText, ',');
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i)
      if (!fields[i].empty() && !ParseReal(fields[i], values[i])) return LineRead::Bad;
  }
  load.Type = static_cast<std::uint8_t>(type);
  PlaceLoadValues(values, load);
  return LineRead::Load;
}

// The member indices of a list: "TC" for every member, else member numbers joined by commas; a
// number no member has is passed over. False when an item is not a number.
bool ListedMembers(std::string_view list, const Model& model, const ElementIndex& index, std::vector<int>& members) {
  members.clear();
  if (list == "TC") {
    for (std::size_t i = 0; i < model.Members.size(); ++i) members.push_back(static_cast<int>(i));
    return true;
  }
  for (const std::string& item : SplitFields(list, ',')) {
    int number = 0;
    if (!ParseInteger(item, number)) return false;
    const int found = index.Find(number);
    if (found >= 0) members.push_back(found);
  }
  return true;
}

// 1 for "TAINUT", 2 for "TAITHANH", -1 for any other line: the result file has no other blocks.
int ResultBlockKind(std::string_view trimmed) {
  if (trimmed.starts_with("TAINUT")) return 1;
  if (trimmed.starts_with("TAITHANH")) return 2;
  return -1;
}

// The index of the first line "THTAI k" (the case number whole, so case 1 never takes the line of
// case 12), or -1.
int FindCaseLine(const std::vector<std::string>& lines, int loadCase) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string trimmed = TrimBlanks(lines[i]);
    if (!trimmed.starts_with("THTAI ")) continue;
    const std::string rest = TrimBlanks(std::string_view(trimmed).substr(6));
    int number = 0;
    if (ParseInteger(rest.substr(0, rest.find(' ')), number) && number == loadCase) return static_cast<int>(i);
  }
  return -1;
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
    for (int k = 1; k <= model.LoadCaseCount && k <= MaxLoadCases; ++k) {
      out.Line("THTAI " + std::to_string(k) + " " + model.LoadCaseNames[k].str());
      const TSlabRegionBlock& regions = model.SlabRegions[k];
      if (regions.Empty()) continue;
      out.Line("  TRUYENTAISAN");
      for (const SlabLoadRegion& region : regions) out.Line(SlabRegionLine(region));
    }
  }
  return lines;
}

bool WriteSlabExchangeFile(Model& model, const std::string& path, Reporter& reporter) {
  if (WriteTextLines(path, SlabExchangeLines(model))) return true;
  reporter.ShowMessageBox(GetText(kSaveErrorText));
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
    const int caseLine = FindCaseLine(lines, k);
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
      const int kind = ResultBlockKind(trimmed);
      if (kind > 0) {
        block = kind;
        continue;
      }
      if (block != 2) continue;
      TMemberLoad load;
      const LineRead read = ParseResultLoadLine(trimmed, list, load);
      if (read == LineRead::Skip) continue;
      if (read == LineRead::Bad || !ListedMembers(list, model, index, members)) {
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
