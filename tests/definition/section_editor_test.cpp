// The member-section editor on the working copy: what it shows, refuses and stores.
#include <gtest/gtest.h>

#include "core/Language.h"
#include "definition/SectionEditorLogic.h"
#include "definition/SectionSketch.h"
#include "EditorStates.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {
namespace {

using Reason = SectionEditorRefusal::Reason;
constexpr std::array<double, 8> Marked{1, 2, 3, 4, 5, 6, 7, 8};

class SectionEditorTest : public ::testing::Test {
 protected:
  CountedTable<TTDThanh, MaxSections> work;
  CountedTable<TTDTam, MaxShellSections> plates;

  int AddEntry(const std::string& name, int shape, std::array<double, 8> values) {
    TTDThanh entry;
    entry.Name = entry.OldName = name;
    entry.Shape = static_cast<std::uint8_t>(shape);
    entry.Values = values;
    EXPECT_TRUE(work.Add(entry));
    return work.Count();
  }
};

TEST_F(SectionEditorTest, AddStoresTheShapeAndOnlyTheValuesItUses) {
  struct Case {
    SectionEditorState state;
    int code;
    std::array<double, 8> values;
  };
  const Case cases[] = {
      {Parametric("D30", RectanglePosition, {"0.3", "0.5"}), 0, {0.3, 0.5}},
      {Parametric("C", CirclePosition, {"0.4", "0"}), 1, {0.4, 0}},
      {Parametric("G", GeneralPosition, {"0.1", "0", "0", "0", "2e-3", "1e-3"}), 5, {0.1, 0, 0, 0, 2e-3, 1e-3}},
      {Rolled("I", RolledSectionTable::IBeam, 4), 6, {4}},
      {Rolled("U", RolledSectionTable::Channel, 3), 7, {3, 1}},
      {Rolled("UU", RolledSectionTable::Channel, 3, 2, 12, 2), 7, {3, 2, 12, 2}},
      {Rolled("L", RolledSectionTable::EqualAngle, 7, 2, 8), 8, {7, 2, 8}},
      {Rolled("LK", RolledSectionTable::UnequalAngle, 5, 2, 10, 2), 9, {5, 2, 10, 2}},
  };
  for (const Case& c : cases) {
    SectionEditorLogic editor(work, plates, true, 0);
    ASSERT_FALSE(editor.Accept(c.state)) << c.state.Name;
    const TTDThanh& stored = work[work.Count()];
    EXPECT_EQ(stored.Name, c.state.Name);
    EXPECT_EQ(stored.OldName, c.state.Name);
    EXPECT_EQ(stored.Shape, c.code) << c.state.Name;
    EXPECT_EQ(stored.Values, c.values) << c.state.Name;
  }
}

TEST_F(SectionEditorTest, ModifyWritesOnlyTheSlotsOfTheNewShape) {
  // An I switched to a rectangle keeps values 3 to 8; a single channel keeps 3 and 4.
  const int i = AddEntry("I1", IPosition, Marked);
  SectionEditorLogic toRectangle(work, plates, false, i);
  const SectionEditorState shown = toRectangle.InitialState();
  EXPECT_EQ(shown.Fields[5], "6");
  SectionEditorState state = shown;
  state.Name = "R1";
  state.ShapePosition = RectanglePosition;
  state.Fields[0] = "0.25";
  state.Fields[1] = "0.6";
  ASSERT_FALSE(toRectangle.Accept(state));
  EXPECT_EQ(work[i].Name, "R1");
  EXPECT_EQ(work[i].OldName, "I1");  // the command carries the rename to the members
  EXPECT_EQ(work[i].Shape, 0);
  EXPECT_EQ(work[i].Values, (std::array<double, 8>{0.25, 0.6, 3, 4, 5, 6, 7, 8}));

  SectionEditorLogic toChannel(work, plates, false, i);
  ASSERT_FALSE(toChannel.Accept(Rolled("R1", RolledSectionTable::Channel, 3)));
  EXPECT_EQ(work[i].Shape, 7);
  EXPECT_EQ(work[i].Values, (std::array<double, 8>{3, 1, 3, 4, 5, 6, 7, 8}));
}

TEST_F(SectionEditorTest, ModifyShowsTheEntry) {
  const int pair = AddEntry("LK", 9, {5, 2, 10, 2});
  const int channel = AddEntry("UU", 7, {22, 2, 20, 2});
  const int single = AddEntry("U", 7, {3, 1, 15, 2});  // a single bar: the stale gap is not shown
  const int damaged = AddEntry("X", 8, {99, 2, 0, 0});  // row and gap outside their lists
  const int tube = AddEntry("T", 1, {0.1, 0.08});

  const SectionEditorState p = SectionEditorLogic(work, plates, false, pair).InitialState();
  EXPECT_EQ(p.Name, "LK");
  EXPECT_EQ(p.ShapePosition, SteelTablePosition);
  EXPECT_EQ(p.Table, RolledSectionTable::UnequalAngle);
  EXPECT_EQ(p.Row, 5);
  EXPECT_EQ(p.Bars, 2);
  EXPECT_EQ(p.GapMm, 10);
  EXPECT_EQ(p.Legs, 2);
  EXPECT_EQ(p.Fields[0], "");

  const SectionEditorState c = SectionEditorLogic(work, plates, false, channel).InitialState();
  EXPECT_EQ(c.Table, RolledSectionTable::Channel);
  EXPECT_EQ(c.Row, 22);
  EXPECT_EQ(c.GapMm, 20);
  EXPECT_EQ(c.Arrangement, 2);

  const SectionEditorState s = SectionEditorLogic(work, plates, false, single).InitialState();
  EXPECT_EQ(s.Bars, 1);
  EXPECT_EQ(s.GapMm, 1);

  const SectionEditorState d = SectionEditorLogic(work, plates, false, damaged).InitialState();
  EXPECT_EQ(d.Row, 1);
  EXPECT_EQ(d.GapMm, 1);

  const SectionEditorState t = SectionEditorLogic(work, plates, false, tube).InitialState();
  EXPECT_EQ(t.ShapePosition, CirclePosition);
  EXPECT_EQ(t.Fields[0], "0.1");
  EXPECT_EQ(t.Fields[1], "0.08");
  EXPECT_EQ(t.Fields[2], "0");

  // No entry of that name (the information dialog asks for index 0): nothing to show.
  SectionEditorLogic none(work, plates, false, 0);
  EXPECT_FALSE(none.HasEntry());
  EXPECT_EQ(none.InitialState().Name, "");
}

TEST_F(SectionEditorTest, NamesAreRefusedBeforeAnythingIsStored) {
  AddEntry("D30", 0, Marked);
  const int other = AddEntry("D40", 0, Marked);
  TTDTam plate;
  plate.Name = "S1";
  plates.Add(plate);
  struct Case {
    bool add;
    std::string name;
    int text;
  };
  const Case cases[] = {{true, "", 7010}, {true, "D30", 7011}, {true, "S1", 7012},
                        {false, "", 7010}, {false, "D30", 7011}, {false, "S1", 7012}};
  for (const Case& c : cases) {
    SectionEditorLogic editor(work, plates, c.add, other);
    const auto refusal = editor.Accept(Parametric(c.name, RectanglePosition, {"0.2", "0.3"}));
    ASSERT_TRUE(refusal) << c.name;
    EXPECT_EQ(refusal->Field, SectionEditorRefusal::NameField);
    EXPECT_EQ(refusal->Message, GetText(c.text)) << c.name;
    EXPECT_EQ(work.Count(), 2);
    EXPECT_EQ(work[other].Name, "D40");
    EXPECT_EQ(work[other].Values, Marked);
  }
  // Modify may keep its own name; names compare exactly ("d40" is not "D40").
  EXPECT_FALSE(SectionEditorLogic(work, plates, false, other).Accept(Parametric("D40", 0, {"0.2", "0.3"})));
  EXPECT_FALSE(SectionEditorLogic(work, plates, true, 0).Accept(Parametric("s1", 0, {"0.2", "0.3"})));
}

TEST_F(SectionEditorTest, AFullTableTakesNoMoreSections) {
  for (int i = 0; i < MaxSections; ++i) AddEntry("S" + std::to_string(i), 0, Marked);
  const auto refusal = SectionEditorLogic(work, plates, true, 0).Accept(Parametric("NEW", 0, {"1", "1"}));
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Message, FormatText(TextId::SectionTableFull, {"20"}));
  EXPECT_EQ(work.Count(), MaxSections);
}

TEST_F(SectionEditorTest, OkRefusesDimensionsThatMakeNoSection) {
  struct Case {
    int position;
    std::vector<std::string> fields;
    int field;
    Reason why;
    int text = 0;
  };
  const Case cases[] = {
      {RectanglePosition, {"0", "0.5"}, 0, Reason::WrongData},
      {RectanglePosition, {"-0.3", "0.5"}, 0, Reason::WrongData},
      {RectanglePosition, {"0.3", ""}, 1, Reason::EmptyField},
      {RectanglePosition, {"0.3", "1,5"}, 1, Reason::WrongData},
      {CirclePosition, {"0.4", "-0.1"}, 1, Reason::WrongData},
      {CirclePosition, {"0.4", "0.4"}, 1, Reason::Message, TextId::SectionInnerDiameterTooLarge},
      {TeePosition, {"0.3", "0.1", "0.5", "0.5"}, 3, Reason::Message, TextId::SectionNoClearHeight},
      {IPosition, {"0.01", "0.4", "0.2", "0.2", "0.2", "0.2"}, 1, Reason::Message, TextId::SectionNoClearHeight},
      {IPosition, {"0.01", "0.4", "0.2", "0.2", "0.02", "0"}, 5, Reason::WrongData},
      {BoxPosition, {"0.2", "0.2", "0.02", "0.4"}, 1, Reason::Message, TextId::SectionClearWidthTooLarge},
      {BoxPosition, {"0.2", "0.16", "0.2", "0.4"}, 3, Reason::Message, TextId::SectionNoClearHeight},
      {GeneralPosition, {"0", "0", "0", "0", "1", "1"}, 0, Reason::WrongData},
      {GeneralPosition, {"1", "-1", "0", "0", "1", "1"}, 1, Reason::WrongData},
      {GeneralPosition, {"1", "0", "0", "-1", "1", "1"}, 3, Reason::WrongData},
      {GeneralPosition, {"1", "0", "0", "0", "1", "0"}, 5, Reason::WrongData},
  };
  const int entry = AddEntry("E", IPosition, Marked);
  for (const Case& c : cases) {
    for (const bool add : {true, false}) {
      SectionEditorLogic editor(work, plates, add, entry);
      const auto refusal = editor.Accept(Parametric("NEW", c.position, c.fields));
      ASSERT_TRUE(refusal) << c.position << " " << c.fields[static_cast<std::size_t>(c.field)];
      EXPECT_EQ(refusal->Field, c.field) << c.position;
      EXPECT_EQ(refusal->Why, c.why) << c.position;
      if (c.text != 0) {
        EXPECT_EQ(refusal->Message, GetText(c.text));
      }
      // A failed OK leaves the working copy as it was: no entry added, no name or code changed.
      EXPECT_EQ(work.Count(), 1);
      EXPECT_EQ(work[entry].Name, "E");
      EXPECT_EQ(work[entry].Shape, IPosition);
      EXPECT_EQ(work[entry].Values, Marked);
    }
  }
}

TEST_F(SectionEditorTest, PropertiesChecksOnlyThatTheDimensionsArePositive) {
  SectionEditorLogic editor(work, plates, true, 0);
  EXPECT_EQ(editor.CheckForProperties(Parametric("", RectanglePosition, {"-0.3", "0.5"}))->Why, Reason::WrongData);
  EXPECT_EQ(editor.CheckForProperties(Parametric("", RectanglePosition, {"0.3", "0"}))->Field, 1);
  EXPECT_FALSE(editor.CheckForProperties(Parametric("", CirclePosition, {"10", "0"})));
  // The calculator shows whatever the formulas give for a tube without a wall.
  EXPECT_FALSE(editor.CheckForProperties(Parametric("", CirclePosition, {"10", "12"})));
  EXPECT_FALSE(editor.CheckForProperties(Parametric("", GeneralPosition, {})));
  EXPECT_FALSE(editor.CheckForProperties(Rolled("", RolledSectionTable::IBeam, 1)));
  EXPECT_FALSE(SectionEditorLogic::PropertiesOpensCalculator(GeneralPosition));
}

TEST(SectionEditorControls, NameFieldAndListsAndPanel) {
  EXPECT_EQ(SectionNameFieldText("d 30"), "D30");
  EXPECT_EQ(SectionNameFieldText(" c1a2 "), "C1A2");

  const std::pair<RolledSectionTable, std::string> firsts[] = {{RolledSectionTable::IBeam, "I 10"},
                                                               {RolledSectionTable::Channel, "U 5"},
                                                               {RolledSectionTable::EqualAngle, "LDC 20x3"},
                                                               {RolledSectionTable::UnequalAngle, "LKD 25x16x3"}};
  for (const auto& [table, first] : firsts) {
    const auto items = RolledTableListItems(table);
    EXPECT_EQ(static_cast<int>(items.size()), SectionRowCount(table));
    EXPECT_EQ(items.front(), first);
  }

  struct Case {
    RolledSectionTable table;
    int bars;
    RolledPanelState panel;
  };
  const Case cases[] = {
      {RolledSectionTable::IBeam, 1, {false, false, true, false, false}},
      {RolledSectionTable::Channel, 1, {true, false, true, false, false}},
      {RolledSectionTable::Channel, 2, {true, true, true, true, false}},
      {RolledSectionTable::EqualAngle, 2, {true, true, true, false, false}},
      {RolledSectionTable::UnequalAngle, 1, {true, false, false, false, false}},
      {RolledSectionTable::UnequalAngle, 2, {true, true, false, false, true}},
  };
  for (const Case& c : cases) {
    const RolledPanelState p = RolledPanelFor(c.table, c.bars);
    EXPECT_EQ(p.BarsEnabled, c.panel.BarsEnabled);
    EXPECT_EQ(p.GapEnabled, c.panel.GapEnabled);
    EXPECT_EQ(p.ArrangementShown, c.panel.ArrangementShown);
    EXPECT_EQ(p.ArrangementEnabled, c.panel.ArrangementEnabled);
    EXPECT_EQ(p.LegsEnabled, c.panel.LegsEnabled) << static_cast<int>(c.table) << " " << c.bars;
  }
}

TEST(SectionSketches, EachDimensionLetterOfTheFieldsIsDrawnOnce) {
  for (int position = RectanglePosition; position <= BoxPosition; ++position) {
    const SectionSketch sketch = SketchOfShape(position);
    ASSERT_EQ(static_cast<int>(sketch.Dimensions.size()), UsedValueFields(position)) << position;
    for (int field = 0; field < UsedValueFields(position); ++field) {
      // The label "h1  =" names the letter h1.
      std::string letter(ValueFieldLabel(position, field));
      letter = letter.substr(0, letter.find(' '));
      EXPECT_EQ(sketch.Dimensions[static_cast<std::size_t>(field)].Letter, letter) << position;
    }
    for (const auto& outline : sketch.Outlines)
      for (const SketchPoint& p : outline) EXPECT_TRUE(p.X > 0 && p.X < 1 && p.Y > 0 && p.Y < 1);
  }
  EXPECT_TRUE(SketchOfShape(GeneralPosition).Dimensions.empty());
}

}  // namespace
}  // namespace quorvat
