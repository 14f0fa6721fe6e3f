// The texts of the tool's two output files: the panel file and the member-load file.
#pragma once

#include <string>
#include <vector>

#include "slabtool/SlabProgress.h"
#include "slabtool/SlabRecords.h"

namespace quorvat {

// "OSAN", then per level its elevation, its panels and their sides with the members of each;
// then, when there are any, "GHICHU" and the notes. Every line ends with CR LF.
std::string PanelsToText(const std::vector<LevelPanels>& panelLevels, const SlabNotes& notes, SlabProgress& progress);

// "TAITRONG" and the number of cases, then per case "THTAI" k, "TAITHANH" when the case has
// regions, and one member-load line per load: "QZ=" with the four position/value pairs, or
// "QT=0,1,0,0," and the value when all four values are equal. Every line ends with CR LF.
std::string LoadsToText(const std::vector<CaseLoads>& caseLoads, const std::vector<SlabCase>& cases,
                        SlabProgress& progress);

}  // namespace quorvat
