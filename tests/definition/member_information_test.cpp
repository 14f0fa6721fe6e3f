// The member information dialog's contents: caption, joints and their coordinates in fixed
// widths, the length, and the table entries its detail buttons show.
#include <gtest/gtest.h>

#include "common/ModelBuilder.h"
#include "core/Language.h"
#include "definition/MemberInformation.h"

using namespace quorvat;

namespace {

class MemberInformationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 3, 4, 0);
    build.Joint(3, -12.5, 100.25, 7);
    build.Member(12, 1, 2);
    build.Member(13, 2, 3);
    build.Member(14, 1, 9);  // joint 9 is missing
    for (const char* name : {"D30", "D40", "D30"}) Section(name);
    for (const char* name : {"B20", "THEP"}) {
      TVlThanh material;
      material.Name = material.OldName = name;
      model.Materials.Add(material);
    }
  }
  void Section(const char* name) {
    TTDThanh section;
    section.Name = section.OldName = name;
    model.Sections.Add(section);
  }
  Model model;
};

TEST_F(MemberInformationTest, GeometryIsWrittenInFixedWidths) {
  const MemberInformation info = DescribeMember(model, 12);
  EXPECT_EQ(info.Caption, GetText(9200) + "12");
  EXPECT_EQ(info.StartJoint, "1");
  EXPECT_EQ(info.EndJoint, "2");
  EXPECT_EQ(info.StartCoordinates, (std::array<std::string, 3>{"   0.000", "   0.000", "   0.000"}));
  EXPECT_EQ(info.EndCoordinates, (std::array<std::string, 3>{"   3.000", "   4.000", "   0.000"}));
  EXPECT_EQ(info.Length, " 5.000");

  // Signs and three-digit numbers fill the field; the length is the distance in space.
  const MemberInformation far = DescribeMember(model, 13);
  EXPECT_EQ(far.EndCoordinates, (std::array<std::string, 3>{" -12.500", " 100.250", "   7.000"}));
  EXPECT_EQ(far.Length, "97.741");  // sqrt(15.5² + 96.25² + 7²)
}

TEST_F(MemberInformationTest, AMissingEndJointLeavesItsCoordinatesAndTheLengthBlank) {
  const MemberInformation info = DescribeMember(model, 14);
  EXPECT_EQ(info.EndJoint, "9");
  EXPECT_EQ(info.StartCoordinates[0], "   0.000");
  EXPECT_EQ(info.EndCoordinates, (std::array<std::string, 3>{}));
  EXPECT_EQ(info.Length, "");
  // No member of that number: the caption alone.
  const MemberInformation none = DescribeMember(model, 99);
  EXPECT_EQ(none.Caption, GetText(9200) + "99");
  EXPECT_TRUE(none.StartJoint.empty());
  EXPECT_FALSE(none.SectionDetail());
}

TEST_F(MemberInformationTest, DetailButtonsShowTheLastEntryOfTheName) {
  struct Case {
    const char* section;
    const char* material;
    int sectionIndex, materialIndex;
    bool sectionDetail, materialDetail;
  };
  const Case cases[] = {
      {"D30", "THEP", 3, 2, true, true},   // two sections named D30: the later one
      {"D40", "B20", 2, 1, true, true},
      {"", "", 0, 0, false, false},        // nothing assigned
      {"d30", "X", 0, 0, false, false},    // names compare exactly; no entry bears these
  };
  for (const Case& c : cases) {
    model.Members[0].SectionName = c.section;
    model.Members[0].MaterialName = c.material;
    const MemberInformation info = DescribeMember(model, 12);
    EXPECT_EQ(info.SectionName, c.section);
    EXPECT_EQ(info.SectionIndex, c.sectionIndex) << c.section;
    EXPECT_EQ(info.MaterialIndex, c.materialIndex) << c.material;
    EXPECT_EQ(info.SectionDetail(), c.sectionDetail) << c.section;
    EXPECT_EQ(info.MaterialDetail(), c.materialDetail) << c.material;
  }
}

}  // namespace
