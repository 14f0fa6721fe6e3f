// Reading and writing of the DKBIEN section.
#include "modelfile/SupportSection.h"

#include <cmath>

#include "core/Language.h"
#include "core/Numbers.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr double kNoSpring = 0.00001;   // springs of at most this magnitude count as none
constexpr double kSameSpring = 0.0001;  // springs closer than this share a K= group
constexpr std::size_t kPatternLength = 6;

bool HasSpring(const SixValues& springs) {
  for (double k : springs)
    if (std::fabs(k) > kNoSpring) return true;
  return false;
}

// The six springs of a K= value; missing fields give 0. False for a field that is not a number,
// for a negative spring (a support that pushes the joint away has no meaning) or for more than
// six fields.
bool ParseSprings(std::string_view value, SixValues& springs) {
  const Tokens fields = SplitFields(value, ',');
  if (fields.size() > springs.size()) return false;
  springs = {};
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (!fields[k].empty() && (!ParseReal(fields[k], springs[k]) || springs[k] < 0)) return false;
  return true;
}

// A restraint pattern is six characters, each "0" (free) or "1" (held); anything else would be
// taken as a free direction without a word.
bool IsRestraintPattern(std::string_view pattern) {
  return pattern.size() == kPatternLength && pattern.find_first_not_of("01") == std::string_view::npos;
}

}  // namespace

void ReadSupportSection(SectionReadContext& ctx) {
  Model& model = ctx.model;
  model.RestraintPatterns.Clear();
  ReadAssignmentLines(ctx, "DKBIEN", ElementKind::Joint, TextId::BadSupportLine,
                      [&](const std::string& line, const std::vector<int>& indices) {
                        if (const std::string pattern = GetKeyValue("BIENC=", line); !pattern.empty()) {
                          if (!IsRestraintPattern(pattern)) {
                            ctx.FailAtLine(TextId::BadSupportLine);
                            return false;
                          }
                          const int index = FindOrAddRestraintPattern(model, pattern);
                          if (index < 0) {
                            FailTableFull(ctx, MaxRestraintPatterns, GetText(TextId::RestraintPatternEntries));
                            return false;
                          }
                          for (int i : indices)
                            model.Nodes[static_cast<std::size_t>(i)].Restraint = static_cast<std::uint8_t>(index);
                          return true;
                        }
                        SixValues springs{};
                        const std::string value = GetKeyValue("K=", line);
                        if (value.empty() || !ParseSprings(value, springs)) {
                          ctx.FailAtLine(TextId::BadSupportLine);
                          return false;
                        }
                        for (int i : indices) model.Nodes[static_cast<std::size_t>(i)].Springs = springs;
                        return true;
                      });
}

void WriteSupportSection(SectionWriteContext& out) {
  const Model& model = out.model;
  const int patternCount = model.RestraintPatterns.Count();
  bool any = false;
  for (const TGraphNode& node : model.Nodes)
    any = any || (node.Restraint != 0 && node.Restraint <= patternCount) || HasSpring(node.Springs);
  if (!any) return;
  out.Line("");
  out.Line("DKBIEN");

  std::vector<std::string> lists(static_cast<std::size_t>(patternCount) + 1);
  for (const TGraphNode& node : model.Nodes) {
    if (node.Restraint == 0 || node.Restraint > patternCount) continue;
    std::string& list = lists[node.Restraint];
    if (!list.empty()) list += ',';
    list += std::to_string(node.Number);
  }
  for (int j = 1; j <= patternCount; ++j)
    if (!lists[static_cast<std::size_t>(j)].empty())
      WriteListLines(out, lists[static_cast<std::size_t>(j)], "BIENC=" + model.RestraintPatterns[j].str());

  // Joints without springs are left out of the groups: a group started by them is never written,
  // and a joint with a small spring that joined it would lose its spring.
  GroupedListLines<SixValues> groups(
      out,
      [](const SixValues& a, const SixValues& b) {
        for (std::size_t k = 0; k < a.size(); ++k)
          if (!(std::fabs(a[k] - b[k]) < kSameSpring)) return false;
        return true;
      },
      [](const SixValues& springs) { return "K=" + JoinReals(springs); });
  for (const TGraphNode& node : model.Nodes)
    if (HasSpring(node.Springs)) groups.Add(node.Number, node.Springs);
  groups.Flush();
}

}  // namespace quorvat
