// The summarised form of a message about many members: counts by reason, then the members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Language.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberMessage.h"

namespace {

using namespace quorvat;

// `members` members each with a line of why and `places` places.
MemberMessage Members(int members, int places) {
  MemberMessage message;
  for (int m = 1; m <= members; ++m) {
    const std::string name = "B" + std::to_string(m);
    message.Count(DrawingText::CountSteelShort, name);
    message.Head(name, name + " is short");
    for (int p = 1; p <= places; ++p) message.Place(name, name + " place " + std::to_string(p));
  }
  return message;
}

TEST(MemberMessage, FewMembersAreNamedWithTheirFirstFivePlacesManyOneLineEach) {
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  struct Case {
    int members, places;
    std::vector<std::string> first;  // the lines it opens with
    std::string last;
    std::size_t lines;
  };
  const Case cases[] = {
      // Few: the head, five places, then how many more (one in its own words).
      {1, 6, {"B1 is short", "B1 place 1", "B1 place 2"}, "   ... and 1 more place.", 7},
      {2, 8, {"B1 is short", "B1 place 1"}, "   ... and 3 more places.", 14},
      {10, 5, {"B1 is short", "B1 place 1"}, "B10 place 5", 60},
      // A member without places: its head alone.
      {3, 0, {"B1 is short", "B2 is short", "B3 is short"}, "B3 is short", 3},
      // Past ten: one line a member, its first place; past the most named, how many more.
      {11, 7, {"B1 place 1", "B2 place 1"}, "B11 place 1", 11},
      {11, 0, {"B1 is short"}, "B11 is short", 11},
      {201, 2, {"B1 place 1"}, "   ... and 1 more member.", 201},
      {450, 9, {"B1 place 1"}, "   ... and 250 more members.", 201},
  };
  for (const Case& c : cases) {
    const MemberMessage message = Members(c.members, c.places);
    const std::vector<std::string> lines = message.Lines();
    const std::string what = std::to_string(c.members) + " members of " + std::to_string(c.places) + " places";
    ASSERT_EQ(lines.size(), c.lines) << what;
    for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_EQ(lines[k], c.first[k]) << what;
    EXPECT_EQ(lines.back(), c.last) << what;
    EXPECT_EQ(message.Counts(), std::to_string(c.members) + " whose steel does not cover their design or cannot be anchored")
        << what;
  }
  SetCurrentLanguage(language);
}

TEST(MemberMessage, AMemberCountsOnceUnderEachOfItsReasonsAndEachLineIsSaidOnce) {
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  MemberMessage message;
  message.Count(DrawingText::CountNotArranged, "C1");
  message.Count(DrawingText::CountSteelShort, "B1");
  message.Count(DrawingText::CountSteelShort, "B1");
  message.Count(DrawingText::CountSteelShort, "B2");
  message.Count(DrawingText::CountNotArranged, "B1");
  message.Place("B1", "B1 support 1");
  message.Place("B1", "B1 support 1");
  message.Head("B1", "B1 is short");
  // The reasons in the order they came, each member once under each.
  EXPECT_EQ(message.Counts(), "2 whose steel is not arranged; 2 whose steel does not cover their design or cannot be "
                              "anchored");
  EXPECT_EQ(message.Counted(DrawingText::CountSteelShort), 2);
  EXPECT_EQ(message.Counted(DrawingText::CountBarsTooClose), 0);
  // Members only counted say nothing; the heads lead a member's places.
  EXPECT_EQ(message.Lines(), (std::vector<std::string>{"B1 is short", "B1 support 1"}));
  EXPECT_EQ(message.Members(), 3u);
  SetCurrentLanguage(language);
}

}  // namespace
