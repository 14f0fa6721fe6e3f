// The member information dialog's contents (`TfrmInformation`): one member's end joints with their
// coordinates, its length, and its section and material names with the entries that bear them.
#pragma once

#include <array>
#include <string>

#include "core/Bien.h"

namespace quorvat {

struct MemberInformation {
  std::string Caption;       // text 9200 followed by the member's number (UTF-8)
  std::string SectionName;   // TCVN3 bytes, as the member holds them
  std::string MaterialName;
  // The last entry whose name equals the member's exactly (1-based; 0 when none bears it).
  int SectionIndex = 0;
  int MaterialIndex = 0;
  std::string StartJoint;  // the end joints' numbers in decimal
  std::string EndJoint;
  // x, y, z with three decimals right-aligned in eight characters; blank when the joint is missing.
  std::array<std::string, 3> StartCoordinates;
  std::array<std::string, 3> EndCoordinates;
  std::string Length;  // three decimals right-aligned in six characters; blank without both joints

  // A detail button shows its entry only when the member names one that exists.
  bool SectionDetail() const { return !SectionName.empty() && SectionIndex > 0; }
  bool MaterialDetail() const { return !MaterialName.empty() && MaterialIndex > 0; }
};

// The contents for member `number`; a number no member bears gives only the caption.
MemberInformation DescribeMember(const Model& model, int number);

}  // namespace quorvat
