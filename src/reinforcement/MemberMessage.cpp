// A message about many detailing members in one summarised form.
#include "reinforcement/MemberMessage.h"

#include <algorithm>

#include "core/Language.h"
#include "reinforcement/DrawingTexts.h"

namespace quorvat {

namespace {

// Keeps the first-come order and drops empty lines and repeats, so a line added twice for a member
// appears once.
void AddOnce(std::vector<std::string>& lines, std::string line) {
  if (line.empty() || std::find(lines.begin(), lines.end(), line) != lines.end()) return;
  lines.push_back(std::move(line));
}

}  // namespace

std::string MorePlacesLine(std::size_t more) {
  return more == 1 ? GetText(DrawingText::OneMorePlace) : FormatText(DrawingText::MorePlaces, {std::to_string(more)});
}

std::string MoreLinesLine(std::size_t more) { return FormatText(DrawingText::MoreLines, {std::to_string(more)}); }

// Finds the member by name or appends it. The returned reference is only good until the next
// append, since `members_` may reallocate.
MemberMessage::Member& MemberMessage::Of(const std::string& name) {
  const auto found = std::find_if(members_.begin(), members_.end(), [&name](const Member& m) { return m.name == name; });
  if (found != members_.end()) return *found;
  members_.push_back({name, {}, {}});
  return members_.back();
}

// Registers the member even when it gets no heads or places, so `Members()` and `Lines` see it.
// Reasons are matched by their text id.
void MemberMessage::Count(int reason, const std::string& name) {
  Of(name);
  auto found = std::find_if(reasons_.begin(), reasons_.end(), [reason](const Reason& r) { return r.text == reason; });
  if (found == reasons_.end()) {
    reasons_.push_back({reason, {}});
    // Points at the reason just appended.
    found = reasons_.end() - 1;
  }
  AddOnce(found->names, name);
}

void MemberMessage::Head(const std::string& name, std::string line) { AddOnce(Of(name).heads, std::move(line)); }

void MemberMessage::Place(const std::string& name, std::string line) { AddOnce(Of(name).places, std::move(line)); }

// Gives the number of distinct names under the reason, or 0 for a reason never counted.
int MemberMessage::Counted(int reason) const {
  const auto found = std::find_if(reasons_.begin(), reasons_.end(), [reason](const Reason& r) { return r.text == reason; });
  return found == reasons_.end() ? 0 : static_cast<int>(found->names.size());
}

std::string MemberMessage::Counts() const {
  std::string counts;
  for (const Reason& reason : reasons_) {
    // Two reasons with 3 and 1 names give "<first with 3>; <second with 1>".
    counts += (counts.empty() ? "" : "; ") + FormatText(reason.text, {std::to_string(reason.names.size())});
  }
  return counts;
}

std::vector<std::string> MemberMessage::Lines(std::size_t mostMembers) const {
  std::vector<std::string> lines;
  // Ten members still get the full form; an eleventh switches to one line a member.
  if (members_.size() <= FewMembers) {
    for (const Member& member : members_) {
      lines.insert(lines.end(), member.heads.begin(), member.heads.end());
      // With 7 places, 5 are named, followed by `MorePlacesLine(2)`.
      const std::size_t named = std::min(member.places.size(), MostPlacesNamed);
      lines.insert(lines.end(), member.places.begin(), member.places.begin() + static_cast<std::ptrdiff_t>(named));
      if (member.places.size() > named) lines.push_back(MorePlacesLine(member.places.size() - named));
    }
    return lines;
  }
  // Many members: the counts say why; each member's first place says where.
  std::size_t named = 0, more = 0;
  for (const Member& member : members_) {
    const std::vector<std::string>& first = member.places.empty() ? member.heads : member.places;
    // A member that was only counted has no line here and is not counted among the "more" either.
    if (first.empty()) continue;
    // After `mostMembers` lines, the remaining members are only counted; with 0, every member is.
    if (named == mostMembers) {
      ++more;
      continue;
    }
    lines.push_back(first.front());
    ++named;
  }
  if (more == 1) lines.push_back(GetText(DrawingText::OneMoreMember));
  else if (more > 1) lines.push_back(FormatText(DrawingText::MoreMembers, {std::to_string(more)}));
  return lines;
}

}  // namespace quorvat
