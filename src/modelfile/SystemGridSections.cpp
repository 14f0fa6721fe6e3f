// Reading and writing of the HETHONG and HELUOI sections.
#include "modelfile/SystemGridSections.h"

#include <array>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextIds.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/UnitTokens.h"

namespace quorvat {

namespace {

// Switches the items of a comma list on: `names[k]` sets switches[first + k].
template <std::size_t N>
void SwitchOn(std::string_view list, const std::array<std::string_view, N>& names, std::size_t first,
              std::array<bool, 6>& switches) {
  for (const std::string& item : SplitFields(list, ','))
    for (std::size_t k = 0; k < N; ++k)
      if (item == names[k]) switches[first + k] = true;
}

constexpr std::array<std::string_view, 2> kAnalysisSwitches = {"TH", "TK"};
constexpr std::array<std::string_view, 4> kReportSwitches = {"CV", "PL", "NL", "TK"};

// One data line of HETHONG; a later line overrides an earlier one.
bool ReadSystemLine(SectionReadContext& ctx, const std::string& line) {
  Model& model = ctx.model;
  const std::string units = GetKeyValue("DONVI=", line);
  const Tokens unitTokens = SplitFirstFields(units, ',', 2);
  const UnitToken* force = FindUnitByToken(ForceUnits, unitTokens[0]);
  const UnitToken* length = FindUnitByToken(LengthUnits, unitTokens[1]);
  if (units.empty() || !force || !length) {
    ctx.Fail(BadUnitsMessage(ctx.text.LineNo()));
    return false;
  }
  model.ForceFactor = force->factor;
  model.LengthFactor = length->factor;
  model.UnitsPanelText = UnitsPanelText(*force, *length, TextId::UnitsPanelTonne, TextId::UnitsPanelMetre);

  const std::string type = GetKeyValue("BAITOAN=", line);
  model.StructureTypeText = type;
  if (type == "PHANG") model.StructureType = 1;
  if (type == "KHONGGIAN") model.StructureType = 2;
  if (type == "DAN") model.StructureType = 3;

  // Without the key the analysis does both; given with nothing after it, the next key's text
  // would be taken for the choice and the design dropped.
  if (KeyWithoutValue("PHANTICH=", line)) {
    ctx.Fail(FormatText(TextId::KeyWithoutValue, {Tcvn3ToUtf8(line), "PHANTICH="}) +
             std::to_string(ctx.text.LineNo()));
    return false;
  }
  std::string analysis = GetKeyValue("PHANTICH=", line);
  SwitchOn(analysis.empty() ? "TH,TK" : analysis, kAnalysisSwitches, 0, model.OutputSwitches);
  std::string reports = GetKeyValue("BAOCAO=", line);
  SwitchOn(reports.empty() ? "CV,PL,NL,TK" : reports, kReportSwitches, 2, model.OutputSwitches);

  const std::string depth = GetKeyValue("NGAM=", line);
  if (depth.empty()) {
    model.EmbedDepth = 0.0;
  } else if (!ParseReal(depth, model.EmbedDepth)) {
    ctx.Fail(BadEmbedDepthMessage(ctx.text.LineNo()));
    return false;
  }
  ctx.embedDepthLine = depth.empty() ? 0 : ctx.text.LineNo();
  return true;
}

// The switches that are on, as a comma list; `all` when none is.
template <std::size_t N>
std::string SwitchList(const std::array<std::string_view, N>& names, std::size_t first,
                       const std::array<bool, 6>& switches) {
  std::string list;
  for (std::size_t k = 0; k < N; ++k)
    if (switches[first + k]) {
      if (!list.empty()) list += ',';
      list += names[k];
    }
  if (list.empty())
    for (std::size_t k = 0; k < N; ++k) list += (k ? "," : "") + std::string(names[k]);
  return list;
}

constexpr std::array<char, 3> kAxisLetters = {'X', 'Y', 'Z'};
constexpr std::array<std::string_view, 3> kGridBlocks = {"LUOIX", "LUOIY", "LUOIZ"};
constexpr std::array<int, 3> kGridMessages = {TextId::BadGridXLine, TextId::BadGridYLine, TextId::BadGridZLine};

}  // namespace

std::string EmbedDepthText(const Model& model) {
  return model.EmbedDepth > 0 ? RealText(model.EmbedDepth) : std::string("0");
}

void ReadSystemSection(SectionReadContext& ctx) {
  if (!ctx.text.FindSection("HETHONG")) {
    ctx.Fail(MissingSectionMessage("HETHONG"));
    return;
  }
  bool anyLine = false;
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    anyLine = true;
    if (!ReadSystemLine(ctx, line)) return;
  }
  // Without a data line the file names no units: the model cannot be read in any unit.
  if (!anyLine) ctx.Fail(BadUnitsMessage(ctx.text.LineNo()));
}

void WriteSystemSection(SectionWriteContext& out) {
  const Model& model = out.model;
  if (!model.ProjectTitle.empty()) out.Line("// " + model.ProjectTitle);
  out.Line(Utf8ToTcvn3Lossy("// Tên tệp:") + Utf8ToTcvn3Lossy(out.path));
  out.Line("HETHONG");
  std::string line = "DONVI=";
  line += FindUnitByFactor(ForceUnits, model.ForceFactor).token;
  line += ',';
  line += FindUnitByFactor(LengthUnits, model.LengthFactor).token;
  line += " BAITOAN=";
  line += model.StructureTypeText.empty() ? "KHONGGIAN" : model.StructureTypeText;
  line += " PHANTICH=" + SwitchList(kAnalysisSwitches, 0, model.OutputSwitches);
  line += " BAOCAO=" + SwitchList(kReportSwitches, 2, model.OutputSwitches);
  line += " NGAM=" + EmbedDepthText(model);
  out.Line(line);
}

void ReadGridSection(SectionReadContext& ctx) {
  Model& model = ctx.model;
  if (!ctx.text.FindSection("HELUOI")) return;
  for (std::size_t a = 0; a < 3; ++a) {
    model.GridCount[a] = 0;
    std::string raw;
    if (!ctx.text.FindSectionLine(kGridBlocks[a], raw)) continue;
    const std::string block = TrimBlanks(raw);
    const std::size_t blank = block.find(' ');
    if (blank != std::string::npos) model.GridNames[a][0] = TrimBlanks(block.substr(blank + 1));
    std::string line;
    int readBefore = 0;
    while (ctx.text.NextSectionLine(line)) {
      const std::size_t split = line.find(' ');
      std::string spacingText = line.substr(0, split);
      std::string name = split == std::string::npos ? std::string(1, kAxisLetters[a]) + std::to_string(readBefore)
                                                    : TrimBlanks(line.substr(split + 1));
      double spacing = 0.0;
      if (!ParseReal(spacingText, spacing) ||
          !AddGridSpacing(model, static_cast<Axis>(a), spacing, name)) {
        ctx.FailAtLine(kGridMessages[a]);
        return;
      }
      ++readBefore;
    }
  }
  RebuildGridPoints(model);
}

void WriteGridSection(SectionWriteContext& out) {
  const Model& model = out.model;
  if (model.GridPoints.empty()) return;
  out.Line("");
  out.Line("HELUOI");
  for (std::size_t a = 0; a < 3; ++a) {
    if (model.GridCount[a] < 1) continue;
    out.Line(std::string(kGridBlocks[a]) + " " + model.GridNames[a][0]);
    for (int i = 1; i <= model.GridCount[a]; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      out.Line(PadLeft(RealText(model.GridSpacing[a][k]), 8) + " " + PadLeft(model.GridNames[a][k], 6));
    }
  }
}

}  // namespace quorvat
