// The GR/Dam import's own messages in both languages.
#include "modelfile/GrDamMessages.h"

#include "core/Language.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

std::string KindCounts(const std::map<int, int>& kinds) {
  std::string text;
  for (const auto& [kind, count] : kinds) {
    if (!text.empty()) text += ", ";
    text += FormatText(TextId::ImportLoadKindCount, {std::to_string(kind), std::to_string(count)});
  }
  return text;
}

}  // namespace

std::string GrDamCutShortMessage(int lastLineNo) {
  return FormatText(TextId::DataFileCutShort, {std::to_string(lastLineNo)});
}

std::string GrDamBadLineMessage(int lineNo) { return FormatText(TextId::InvalidDataLine, {std::to_string(lineNo)}); }

std::string GrDamTooManyMessage(int capacity, int entriesTextId, int lineNo) {
  return FormatText(TextId::TableFull, {std::to_string(capacity), GetText(entriesTextId), std::to_string(lineNo)});
}

std::string GrDamSectionKindMessage(int section, int lineNo) {
  return FormatText(TextId::ImportSectionNotRectangleOrTee, {"TD" + std::to_string(section), std::to_string(lineNo)});
}

std::string GrDamLeftOutMessage(const std::map<int, int>& memberLoadKinds, const std::map<int, int>& jointLoadKinds,
                                int missingReferences) {
  std::string text;
  if (!memberLoadKinds.empty()) text += FormatText(TextId::MemberLoadsNotImported, {KindCounts(memberLoadKinds)}) + "\n";
  if (!jointLoadKinds.empty()) text += FormatText(TextId::JointLoadsNotImported, {KindCounts(jointLoadKinds)}) + "\n";
  if (missingReferences > 0)
    text += FormatText(TextId::MissingReferencesLeftOut, {std::to_string(missingReferences)}) + "\n";
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace quorvat
