// The shared list form's logic on the design-setting tables: highlighting after Add, Modify and
// Erase, the Erase rule by the old name, the full table and the codes without a setting dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Language.h"
#include "core/TextIds.h"
#include "definition/DefinitionTexts.h"
#include "definition/DesignSettingLists.h"

using namespace quorvat;

namespace {

class DesignListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.ConcreteCode = 1;
    model.SteelCode = 1;
    for (const char* name : {"A", "B", "C"}) {
      TTKeBT s;
      s.Name = s.OldName = name;
      work.ConcreteDesigns.Add(s);
    }
  }
  void UseDesign(const std::string& name) {
    TGraphLine member;
    member.DesignName = name;
    model.Members.push_back(member);
  }
  Model model;
  // The working copy the lists edit.
  PropertyTableCopy work;
};

TEST_F(DesignListTest, ActivationHighlightsTheFirstAndEraseFollowsTheHighlight) {
  auto policy = ConcreteDesignList(model, work);
  NameListLogic list(policy);
  list.Activate();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(list.Highlighted(), 0);

  list.Click(1);
  list.Erase();  // the second of three: the former third is highlighted in its place
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(list.Highlighted(), 1);
  list.Erase();  // the last: the new last
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(list.Highlighted(), 0);
  list.Erase();
  EXPECT_TRUE(list.Names().empty());
  EXPECT_EQ(list.Highlighted(), -1);
  list.Erase();  // nothing left: nothing happens
  EXPECT_EQ(list.BeginModify(), NameListLogic::Step::Nothing);
}

TEST_F(DesignListTest, ASettingMembersUseUnderItsOldNameCannotBeErased) {
  UseDesign("B");
  work.ConcreteDesigns[2].Name = "B2";  // renamed while the list is open
  work.ConcreteDesigns[3].OldName = "Z";
  work.ConcreteDesigns[3].Name = "B";  // now named like the member's, but was another
  auto policy = ConcreteDesignList(model, work);
  NameListLogic list(policy);
  list.Activate();
  EXPECT_TRUE(list.EraseEnabled());
  list.Click(1);
  EXPECT_FALSE(list.EraseEnabled());
  list.Erase();  // refused even when called
  EXPECT_EQ(work.ConcreteDesigns.Count(), 3);
  list.Click(2);
  EXPECT_TRUE(list.EraseEnabled());
}

TEST_F(DesignListTest, AddAndModifyHighlightTheLastAndTheSameLine) {
  auto policy = ConcreteDesignList(model, work);
  NameListLogic list(policy);
  list.Activate();
  std::string refusal;
  ASSERT_EQ(list.BeginAdd(refusal), NameListLogic::Step::OpenEditor);
  EXPECT_EQ(list.AddMode(), 1);
  TTKeBT added;
  added.Name = added.OldName = "D";
  work.ConcreteDesigns.Add(added);  // what the setting dialog's OK does
  list.FinishAdd();
  EXPECT_EQ(list.Highlighted(), 3);

  list.Click(1);
  ASSERT_EQ(list.BeginModify(), NameListLogic::Step::OpenEditor);
  EXPECT_EQ(list.AddMode(), 0);
  EXPECT_EQ(list.SelectedIndex(), 2);
  work.ConcreteDesigns[2].Name = "BB";
  list.FinishModify();
  EXPECT_EQ(list.Highlighted(), 1);
  EXPECT_EQ(list.Names()[1], "BB");
}

TEST_F(DesignListTest, TheTwentyFirstSettingIsRefusedBeforeTheDialogOpens) {
  while (!work.ConcreteDesigns.Full()) work.ConcreteDesigns.Add(TTKeBT{});
  for (int i = 0; i < MaxSteelDesigns; ++i) work.SteelDesigns.Add(TTKeThep{});
  auto concrete = ConcreteDesignList(model, work);
  auto steel = SteelDesignList(model, work);
  for (NameListPolicy* policy : {static_cast<NameListPolicy*>(&concrete), static_cast<NameListPolicy*>(&steel)}) {
    NameListLogic list(*policy);
    list.Activate();
    std::string refusal;
    EXPECT_EQ(list.BeginAdd(refusal), NameListLogic::Step::Refused);
    EXPECT_NE(refusal.find("20"), std::string::npos) << refusal;
    EXPECT_EQ(policy->Count(), 20);
  }
  EXPECT_EQ(TableFullMessage(20, TextId::SteelDesignEntries),
            FormatText(TextId::ListFull, {"20", GetText(TextId::SteelDesignEntries)}));
}

TEST_F(DesignListTest, CodesWithoutASettingDialogOpenNothingButTheListStillWorks) {
  struct Case {
    int steelCode;
    NameListLogic::Step step;
  };
  const Case cases[] = {{1, NameListLogic::Step::OpenEditor},
                        {2, NameListLogic::Step::Nothing},
                        {3, NameListLogic::Step::Nothing},
                        {4, NameListLogic::Step::OpenEditor}};
  TTKeThep s;
  s.Name = s.OldName = "S";
  work.SteelDesigns.Add(s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steelCode);
    model.SteelCode = c.steelCode;
    auto policy = SteelDesignList(model, work);
    NameListLogic list(policy);
    list.Activate();
    std::string refusal;
    EXPECT_EQ(list.BeginAdd(refusal), c.step);
    EXPECT_EQ(list.BeginModify(), c.step);
  }
  auto policy = SteelDesignList(model, work);  // under code 4 still; erasing needs no dialog
  NameListLogic list(policy);
  list.Activate();
  list.Erase();
  EXPECT_EQ(work.SteelDesigns.Count(), 0);
}

}  // namespace
