// Reading and writing of the GPLKTHANH, DBTHANH, DPTHANH, LKTHANH and LTTHANH sections.
#include "modelfile/MemberEndSections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/Numbers.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr double kNoValue = 0.00001;  // values of at most this magnitude count as none

constexpr std::array<std::string_view, 6> kForceWords = {"N", "Q2", "Q3", "M1", "M2", "M3"};

struct SpecialKind {
  std::string_view word;
  std::string_view code;
};
constexpr std::array<SpecialKind, 3> kSpecialKinds = {{{"DAN", "2"}, {"KEO", "3"}, {"NEN", "4"}}};

TGraphLine& MemberAt(Model& model, int index) { return model.Members[static_cast<std::size_t>(index)]; }

// Exactly `count` reals separated by commas.
template <std::size_t N>
bool ParseRealList(std::string_view value, std::array<double, N>& values) {
  const Tokens fields = SplitFields(value, ',');
  if (fields.size() != N) return false;
  for (std::size_t k = 0; k < N; ++k)
    if (!ParseReal(fields[k], values[k])) return false;
  return true;
}

bool HasRelease(std::string_view code) { return code.find('0') != std::string_view::npos; }

// True when every comma-separated word of a release value is one of the six force words.
bool IsReleaseList(std::string_view value) {
  for (const std::string& word : SplitFields(value, ','))
    if (std::find(kForceWords.begin(), kForceWords.end(), word) == kForceWords.end()) return false;
  return true;
}

}  // namespace

std::string ReleaseCode(std::string_view value) {
  std::string code;
  for (std::string_view word : kForceWords) code += value.find(word) != std::string_view::npos ? '0' : '1';
  return code;
}

std::string ReleaseWords(std::string_view code) {
  std::string words;
  for (std::size_t k = 0; k < kForceWords.size() && k < code.size(); ++k) {
    if (code[k] != '0') continue;
    if (!words.empty()) words += ',';
    words += kForceWords[k];
  }
  return words;
}

// --- GPLKTHANH ---------------------------------------------------------------------------------

// GPLKTHANH and DBTHANH have no bad-line message of their own: they use the members' one.
void ReadReleaseSection(SectionReadContext& ctx) {
  ReadAssignmentLines(ctx, "GPLKTHANH", ElementKind::Member, TextId::BadMemberLine,
                      [&ctx](const std::string& line, const std::vector<int>& indices) {
                        const std::string startValue = GetKeyValue("DAU=", line);
                        const bool atStart = !startValue.empty();
                        const std::string value = atStart ? startValue : GetKeyValue("CUOI=", line);
                        if (!IsReleaseList(value)) {
                          ctx.FailAtLine(TextId::BadMemberLine);
                          return false;
                        }
                        const std::string code = ReleaseCode(value);
                        for (int index : indices) {
                          TGraphLine& member = MemberAt(ctx.model, index);
                          (atStart ? member.EndCodeI : member.EndCodeJ) = code;
                        }
                        return true;
                      });
}

void WriteReleaseSection(SectionWriteContext& out) {
  // A special member's end-I code holds no "0", so it is never taken for a release; its end J
  // is written like any other, so that a released end J of a truss member survives a save.
  bool any = false;
  for (const TGraphLine& member : out.model.Members)
    any = any || HasRelease(member.EndCodeI) || HasRelease(member.EndCodeJ);
  if (!any) return;
  out.Line("");
  out.Line("GPLKTHANH");
  for (const bool atStart : {true, false}) {
    const std::string key = atStart ? "DAU=" : "CUOI=";
    GroupedListLines<std::string> groups(
        out, [](const std::string& a, const std::string& b) { return a == b; },
        [&key](const std::string& code) { return key + ReleaseWords(code); });
    for (const TGraphLine& member : out.model.Members) {
      const std::string& code = atStart ? member.EndCodeI.str() : member.EndCodeJ.str();
      if (HasRelease(code)) groups.Add(member.Number, code);
    }
    groups.Flush();
  }
}

// --- DBTHANH -----------------------------------------------------------------------------------

void ReadSpecialMemberSection(SectionReadContext& ctx) {
  ReadAssignmentLines(ctx, "DBTHANH", ElementKind::Member, TextId::BadMemberLine,
                      [&ctx](const std::string& line, const std::vector<int>& indices) {
                        const std::string word = GetKeyValue("DB=", line);
                        if (word.empty()) return true;  // no kind: the members stay as they are
                        for (const SpecialKind& kind : kSpecialKinds)
                          if (word == kind.word) {
                            for (int index : indices) MemberAt(ctx.model, index).EndCodeI = kind.code;
                            return true;
                          }
                        // An unknown kind would leave the member an ordinary one without a word.
                        ctx.FailAtLine(TextId::BadMemberLine);
                        return false;
                      });
}

void WriteSpecialMemberSection(SectionWriteContext& out) {
  std::array<std::string, kSpecialKinds.size()> lists;
  for (const TGraphLine& member : out.model.Members)
    for (std::size_t k = 0; k < kSpecialKinds.size(); ++k)
      if (member.EndCodeI == kSpecialKinds[k].code) {
        if (!lists[k].empty()) lists[k] += ',';
        lists[k] += std::to_string(member.Number);
      }
  bool any = false;
  for (const std::string& list : lists) any = any || !list.empty();
  if (!any) return;
  out.Line("");
  out.Line("DBTHANH");
  for (std::size_t k = 0; k < kSpecialKinds.size(); ++k)
    if (!lists[k].empty()) WriteListLines(out, lists[k], "DB=" + std::string(kSpecialKinds[k].word));
}

// --- DPTHANH -----------------------------------------------------------------------------------

void ReadLocalAxisSection(SectionReadContext& ctx) {
  ReadAssignmentLines(ctx, "DPTHANH", ElementKind::Member, TextId::BadLocalAxisLine,
                      [&ctx](const std::string& line, const std::vector<int>& indices) {
                        const std::string angleText = GetKeyValue("BETA=", line);
                        const std::string pointText = GetKeyValue("DP=", line);
                        double angle = 0.0;
                        std::array<double, 3> point{};
                        if ((!angleText.empty() && !ParseReal(angleText, angle)) ||
                            (!pointText.empty() && !ParseRealList(pointText, point))) {
                          ctx.FailAtLine(TextId::BadLocalAxisLine);
                          return false;
                        }
                        for (int index : indices) {
                          TGraphLine& member = MemberAt(ctx.model, index);
                          if (!angleText.empty()) {
                            member.AxisMode = 0;
                            member.AxisData[0] = angle;
                          }
                          if (!pointText.empty()) {
                            member.AxisMode = 1;
                            member.AxisData = point;
                          }
                        }
                        return true;
                      });
}

namespace {

struct LocalAxis {
  std::uint8_t mode = 0;
  std::array<double, 3> data{};
};

bool WritesLocalAxis(const TGraphLine& member) {
  return member.AxisMode == 1 || (member.AxisMode == 0 && std::fabs(member.AxisData[0]) > kNoValue);
}

}  // namespace

void WriteLocalAxisSection(SectionWriteContext& out) {
  bool any = false;
  for (const TGraphLine& member : out.model.Members) any = any || WritesLocalAxis(member);
  if (!any) return;
  out.Line("");
  out.Line("DPTHANH");
  GroupedListLines<LocalAxis> groups(
      out,
      [](const LocalAxis& a, const LocalAxis& b) {
        if (a.mode != b.mode) return false;
        if (a.mode == 0) return a.data[0] == b.data[0];
        for (std::size_t k = 0; k < 3; ++k)
          if (!(std::fabs(a.data[k] - b.data[k]) <= kNoValue)) return false;
        return true;
      },
      [](const LocalAxis& axis) {
        return axis.mode == 0 ? "BETA=" + RealText(axis.data[0]) : " DP=" + JoinReals(axis.data);
      });
  for (const TGraphLine& member : out.model.Members)
    if (WritesLocalAxis(member)) groups.Add(member.Number, LocalAxis{member.AxisMode, member.AxisData});
  groups.Flush();
}

// --- LKTHANH -----------------------------------------------------------------------------------

void ReadRigidZoneSection(SectionReadContext& ctx) {
  const Model& model = ctx.model;
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  auto lengthOf = [&](const TGraphLine& member) {
    const int i = joints.Find(member.NodeI);
    const int j = joints.Find(member.NodeJ);
    if (i < 0 || j < 0) return 0.0;
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
  };
  ReadAssignmentLines(ctx, "LKTHANH", ElementKind::Member, TextId::BadRigidZoneLine,
                      [&](const std::string& line, const std::vector<int>& indices) {
                        const std::string value = GetKeyValue("LKC=", line);
                        if (value.empty()) return true;  // LKM= alone, or no key: nothing changes
                        const Tokens fields = SplitFields(value, ',');
                        double zoneI = 0.0, zoneJ = 0.0, factor = 1.0;
                        bool good = fields.size() >= 2 && ParseReal(fields[0], zoneI) && ParseReal(fields[1], zoneJ) &&
                                    (fields.size() != 3 || ParseReal(fields[2], factor));
                        // Zones that together reach past the member's far end leave no member between them.
                        for (std::size_t k = 0; good && k < indices.size(); ++k)
                          good = zoneI + zoneJ <= lengthOf(MemberAt(ctx.model, indices[k])) + CoincidenceTolerance;
                        if (!good) {
                          ctx.FailAtLine(TextId::BadRigidZoneLine);
                          return false;
                        }
                        for (int index : indices) {
                          TGraphLine& member = MemberAt(ctx.model, index);
                          member.RigidZoneI = zoneI;
                          member.RigidZoneJ = zoneJ;
                          member.RigidZoneFactor = factor;
                        }
                        return true;
                      });
}

void WriteRigidZoneSection(SectionWriteContext& out) {
  using Zones = std::array<double, 3>;  // end I, end J, factor
  auto hasZone = [](const TGraphLine& member) { return member.RigidZoneI > 0 || member.RigidZoneJ > 0; };
  bool any = false;
  for (const TGraphLine& member : out.model.Members) any = any || hasZone(member);
  if (!any) return;
  out.Line("");
  out.Line("LKTHANH");
  GroupedListLines<Zones> groups(
      out, [](const Zones& a, const Zones& b) { return a == b; },
      [](const Zones& zones) { return "LKC=" + JoinReals(zones); });
  for (const TGraphLine& member : out.model.Members)
    if (hasZone(member)) groups.Add(member.Number, Zones{member.RigidZoneI, member.RigidZoneJ, member.RigidZoneFactor});
  groups.Flush();
}

// --- LTTHANH -----------------------------------------------------------------------------------

void ReadEndOffsetSection(SectionReadContext& ctx) {
  ReadAssignmentLines(ctx, "LTTHANH", ElementKind::Member, TextId::BadEndOffsetLine,
                      [&ctx](const std::string& line, const std::vector<int>& indices) {
                        std::string value = GetKeyValue("DAU=", line);
                        std::size_t first = 0;
                        if (value.empty()) {
                          value = GetKeyValue("CUOI=", line);
                          first = 3;
                          if (value.empty()) return true;
                        }
                        std::array<double, 3> offset{};
                        if (!ParseRealList(value, offset)) {
                          ctx.FailAtLine(TextId::BadEndOffsetLine);
                          return false;
                        }
                        for (int index : indices)
                          for (std::size_t k = 0; k < 3; ++k)
                            MemberAt(ctx.model, index).EndOffsets[first + k] = offset[k];
                        return true;
                      });
}

namespace {

bool HasOffset(const TGraphLine& member, std::size_t first) {
  for (std::size_t k = first; k < first + 3; ++k)
    if (std::fabs(member.EndOffsets[k]) > kNoValue) return true;
  return false;
}

}  // namespace

void WriteEndOffsetSection(SectionWriteContext& out) {
  bool any = false;
  for (const TGraphLine& member : out.model.Members) any = any || HasOffset(member, 0) || HasOffset(member, 3);
  if (!any) return;
  out.Line("");
  out.Line("LTTHANH");
  for (const std::size_t first : {std::size_t{0}, std::size_t{3}})
    for (const TGraphLine& member : out.model.Members)
      if (HasOffset(member, first))
        out.Line("  " + std::to_string(member.Number) + (first == 0 ? " DAU=" : " CUOI=") +
                 JoinReals(std::span(member.EndOffsets).subspan(first, 3)));
}

}  // namespace quorvat
