// Writing the panel listing and the member loads in the notation the main program reads back.
#include "slabtool/OutputTexts.h"

#include "slabtool/SlabNumberText.h"

namespace quorvat {
namespace {

constexpr char LineEnd[] = "\r\n";

}  // namespace

std::string PanelsToText(const std::vector<LevelPanels>& panelLevels, const SlabNotes& notes, SlabProgress& progress) {
  static const std::string task = "Kết xuất số liệu ô sàn";
  std::string text = std::string("OSAN") + LineEnd;
  const int64_t levelCount = static_cast<int64_t>(panelLevels.size());
  for (size_t i = 0; i < panelLevels.size(); ++i) {
    const LevelPanels& level = panelLevels[i];
    text += "   CAO DO" + SignedNumberText(level.Z) + LineEnd;
    const int64_t panelCount = static_cast<int64_t>(level.Panels.size());
    for (size_t k = 0; k < level.Panels.size(); ++k) {
      progress.SetProgressbar(panelCount * static_cast<int64_t>(i) + static_cast<int64_t>(k) + 1,
                              levelCount * panelCount, task);
      text += "        OS" + SignedNumberText(static_cast<double>(k + 1)) + LineEnd;
      const SlabPanel& panel = level.Panels[k];
      for (size_t n = 0; n < panel.Sides.size(); ++n) {
        text += "          CANH" + TrimmedNumberText(static_cast<double>(n + 1));
        for (const SlabMember& m : panel.Sides[n].Members) text += "   " + SignedNumberText(m.Number);
        text += LineEnd;
      }
    }
  }
  if (!notes.empty()) {
    text += std::string("GHICHU") + LineEnd;
    for (const std::string& note : notes) text += note + LineEnd;
  }
  return text;
}

std::string LoadsToText(const std::vector<CaseLoads>& caseLoads, const std::vector<SlabCase>& cases,
                        SlabProgress& progress) {
  static const std::string task = "Kết xuất kết quả tải sàn";
  std::string text = "TAITRONG" + SignedNumberText(static_cast<double>(caseLoads.size())) + LineEnd;
  const int64_t caseCount = static_cast<int64_t>(caseLoads.size());
  for (size_t k = 0; k < caseLoads.size(); ++k) {
    text += "   THTAI" + SignedNumberText(static_cast<double>(k + 1)) + LineEnd;
    if (k < cases.size() && !cases[k].Regions.empty()) text += std::string("      TAITHANH") + LineEnd;
    const std::vector<BeamLoad>& loads = caseLoads[k].Loads;
    const int64_t loadCount = static_cast<int64_t>(loads.size());
    for (size_t n = 0; n < loads.size(); ++n) {
      progress.SetProgressbar(static_cast<int64_t>(n) + 1 + loadCount * static_cast<int64_t>(k), loadCount * caseCount,
                              task);
      const BeamLoad& load = loads[n];
      text += "        " + SignedNumberText(load.Member);
      if (load.Value[0] == load.Value[1] && load.Value[1] == load.Value[2] && load.Value[2] == load.Value[3]) {
        text += "  QT=0,1,0,0," + TrimmedNumberText(load.Value[0]);
      } else {
        text += "  QZ=";
        for (size_t p = 0; p < 4; ++p) {
          if (p > 0) text += ",";
          text += TrimmedNumberText(load.Pos[p], SinglePrecisionDigits) + "," + TrimmedNumberText(load.Value[p]);
        }
      }
      text += LineEnd;
    }
  }
  return text;
}

}  // namespace quorvat
