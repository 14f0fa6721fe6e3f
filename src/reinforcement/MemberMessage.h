// A message about many detailing members in one summarised form, as Arrange and Export to DXF give
// it: the counts by reason first, then the members by name with their first places, short enough
// to read however many members there are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvat {

class MemberMessage {
 public:
  // While at most this many members are named, each is named with its lines and its first
  // MostPlacesNamed places; past it, one line a member.
  static constexpr std::size_t FewMembers = 10;
  static constexpr std::size_t MostPlacesNamed = 5;
  // The most members named one line each; the rest are counted.
  static constexpr std::size_t MostMembersNamed = 200;

  // Counts member `name` under `reason` (a text id whose one "%s" is the count of members), once
  // however often it is added. The reasons are counted in the order they first came.
  void Count(int reason, const std::string& name);
  // A line that names member `name` and why (a member's heads lead its lines), and a place of
  // it (a line that names the member, the place and its figures). Each line counts once.
  void Head(const std::string& name, std::string line);
  void Place(const std::string& name, std::string line);

  // How many members were counted under `reason`, and how many members the message names.
  int Counted(int reason) const;
  std::size_t Members() const { return members_.size(); }
  bool Empty() const { return members_.empty(); }

  // The counts by reason, "n <reason>; m <reason>" in the current language; empty when none.
  std::string Counts() const;
  // The members in the order they first came: while at most FewMembers, each with its heads, its
  // first MostPlacesNamed places and how many more; past it, one line a member (its first place,
  // else its first head) up to `mostMembers`, then how many more members.
  std::vector<std::string> Lines(std::size_t mostMembers = MostMembersNamed) const;

 private:
  struct Member {
    std::string name;
    std::vector<std::string> heads;
    std::vector<std::string> places;
  };
  struct Reason {
    int text = 0;
    std::vector<std::string> names;
  };
  Member& Of(const std::string& name);
  std::vector<Member> members_;
  std::vector<Reason> reasons_;
};

// "… and n more places" (one place: its own words), after the first places of a member.
std::string MorePlacesLine(std::size_t more);
// "… and n more", after the first lines of a long list of remarks.
std::string MoreLinesLine(std::size_t more);

}  // namespace quorvat
