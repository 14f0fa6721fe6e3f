// Detailing member types: the type dialog's logic, the list's policy and the command's commit,
// with the side-file line of what the dialog lets through.
#include <gtest/gtest.h>

#include <string>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "definition/NameListLogic.h"
#include "detailing/MemberTypeEditor.h"
#include "detailing/MemberTypeList.h"
#include "modelfile/DetailingSideFiles.h"

using namespace quorvat;

// The model with the dialog's working copy beside it: the dialog logic edits the copy, and the
// test puts it into the model where the dialog's OK would.
struct ModelWithWorkingCopy : Model {
  // The dialog's working copy of the member types, with the same capacity as the model's table;
  // the editor writes only here, and a test copies it into model.MemberTypes where the dialog's OK
  // would.
  CountedTable<TCKien, MaxMemberTypes> WorkMemberTypes;
};

namespace {

using Reason = DesignRefusal::Reason;

// Builds editor state on the column page, with the factor as text and the alignment as an integer;
// the tests below show the alignment coming back as the stored H (alignment 1 gives H 1, alignment
// 2 gives H 2).
MemberTypeState Column(const std::string& name, const std::string& factor, int alignment) {
  MemberTypeState state;
  state.Name = name;
  state.Page = MemberTypeColumnPage;
  state.ColumnFactor = factor;
  state.Alignment = alignment;
  return state;
}

// Opened with 1, 0 the editor adds a new entry, as the Count checks in these tests show; the new
// entry is the last one, and the table counts from 1.
TCKien Added(ModelWithWorkingCopy& model, const MemberTypeState& state) {
  MemberTypeEditor editor(model.WorkMemberTypes, 1, 0);
  // Accept returns a refusal only when a field is bad, so an empty result means the type was
  // stored.
  EXPECT_FALSE(editor.Accept(state).has_value());
  return model.WorkMemberTypes[model.WorkMemberTypes.Count()];
}

// Type lines are the side-file lines indented by two spaces; the first one is returned, or an
// empty string when the model yields none.
std::string TypeLineOf(const Model& model) {
  for (const std::string& line : DrawingElementLines(model))
    if (line.starts_with("  ")) return line;
  return {};
}

}  // namespace

TEST(MemberTypeEditor, CentreColumnStoresItsAlignmentAsH) {
  ModelWithWorkingCopy model;
  const TCKien type = Added(model, Column("C1", "1", 1));
  EXPECT_EQ(type.Name, "C1");
  EXPECT_EQ(type.OldName, "C1");
  EXPECT_EQ(type.Kind, 0);
  EXPECT_EQ(type.HS, 1.0);
  EXPECT_EQ(type.H, 1.0);
  EXPECT_EQ(type.H1 + type.AP + type.AT, 0.0);
  // Stands in for the dialog's OK, so the side-file line is built from the committed types.
  model.MemberTypes = model.WorkMemberTypes;
  EXPECT_EQ(TypeLineOf(model), "  C1 KIEU=0 HS=1 H1=0 H=1 AP=0 AT=0");
}

TEST(MemberTypeEditor, NewBeamKeepsItsSlabDefaults) {
  ModelWithWorkingCopy model;
  MemberTypeEditor editor(model.WorkMemberTypes, 1, 0);
  // A new type starts on the column page with alignment 0, whatever page it is later switched to.
  MemberTypeState state = editor.InitialState();
  EXPECT_EQ(state.Page, MemberTypeColumnPage);
  EXPECT_EQ(state.Alignment, 0);
  state.Name = "D1";
  state.Page = MemberTypeBeamPage;
  ASSERT_FALSE(editor.Accept(state).has_value());
  // Switching to the beam page without typing values stores Kind 1 with HS 1, H and H1 0, and AT
  // and AP 0.1.
  const TCKien& type = model.WorkMemberTypes[1];
  EXPECT_EQ(type.Kind, 1);
  EXPECT_EQ(type.HS, 1.0);
  EXPECT_EQ(type.H, 0.0);
  EXPECT_EQ(type.H1, 0.0);
  EXPECT_EQ(type.AT, 0.1);
  EXPECT_EQ(type.AP, 0.1);
}

// Modify shows a column type's own factor and alignment, so OK without changes keeps them.
TEST(MemberTypeEditor, ModifyShowsAndKeepsStoredColumnValues) {
  ModelWithWorkingCopy model;
  Added(model, Column("C2", "1.5", 2));
  // Opened with 0, 1 the editor works on the existing entry 1 instead of adding one.
  MemberTypeEditor editor(model.WorkMemberTypes, 0, 1);
  MemberTypeState state = editor.InitialState();
  EXPECT_EQ(state.Page, MemberTypeColumnPage);
  EXPECT_EQ(state.ColumnFactor, "1.5");
  EXPECT_EQ(state.Alignment, 2);
  state.Name = "C3";
  ASSERT_FALSE(editor.Accept(state).has_value());
  const TCKien& type = model.WorkMemberTypes[1];
  EXPECT_EQ(type.HS, 1.5);
  EXPECT_EQ(type.H, 2.0);
  EXPECT_EQ(type.Name, "C3");
  // Name takes the edit while OldName keeps the name the entry had before it.
  EXPECT_EQ(type.OldName, "C2");
}

TEST(MemberTypeEditor, ModifyShowsABeamTypesValues) {
  ModelWithWorkingCopy model;
  // The braces run Name, OldName, Kind, HS, H1, H, AP, AT, so here H is 0.12 and H1 is 0.05, as
  // the state's texts below read back.
  TCKien beam{"D", "D", 1, 2.0, 0.05, 0.12, 0.08, 0.1};
  model.WorkMemberTypes.Add(beam);
  const MemberTypeState state = MemberTypeEditor(model.WorkMemberTypes, 0, 1).InitialState();
  EXPECT_EQ(state.Page, MemberTypeBeamPage);
  // A whole factor of 2.0 is shown as "2", with no decimal point.
  EXPECT_EQ(state.BeamFactor, "2");
  EXPECT_EQ(state.H, "0.12");
  EXPECT_EQ(state.H1, "0.05");
  EXPECT_EQ(state.AT, "0.1");
  EXPECT_EQ(state.AP, "0.08");
}

TEST(MemberTypeEditor, TwoTypesMayShareAName) {
  ModelWithWorkingCopy model;
  Added(model, Column("K", "1", 0));
  Added(model, Column("K", "2", 1));
  // Accept does not compare names, so both entries are kept.
  EXPECT_EQ(model.WorkMemberTypes.Count(), 2);
}

TEST(MemberTypeEditor, RefusesTheFirstBadFieldAndStoresNothing) {
  struct Case {
    const char* what;
    MemberTypeState state;
    int field;
    Reason why;
  };
  MemberTypeState beam;
  beam.Name = "B";
  beam.Page = MemberTypeBeamPage;
  // Copies the state and overwrites one of its text fields, named by a pointer to member, so each
  // case changes only what it tests.
  auto with = [](MemberTypeState s, std::string MemberTypeState::*field, const char* text) {
    s.*field = text;
    return s;
  };
  const Case cases[] = {
      {"empty name", with(beam, &MemberTypeState::Name, ""), DesignRefusal::NameField, Reason::Message},
      {"axis keyword", with(beam, &MemberTypeState::Name, "TRUCKT1"), DesignRefusal::NameField, Reason::Message},
      {"section keyword", with(beam, &MemberTypeState::Name, "KETTHUC"), DesignRefusal::NameField, Reason::Message},
      {"comment", with(beam, &MemberTypeState::Name, "//X"), DesignRefusal::NameField, Reason::Message},
      {"blank in name", with(beam, &MemberTypeState::Name, "A B"), DesignRefusal::NameField, Reason::Message},
      {"empty factor", with(beam, &MemberTypeState::BeamFactor, ""), TypeBeamFactor, Reason::EmptyField},
      {"negative h", with(beam, &MemberTypeState::H, "-0.1"), TypeH, Reason::WrongData},
      {"h1 not a number", with(with(beam, &MemberTypeState::H1, "1,5"), &MemberTypeState::AP, "x"), TypeH1,
       Reason::WrongData},
      {"a1 last", with(beam, &MemberTypeState::AP, "nan"), TypeAP, Reason::WrongData},
      {"column factor", Column("C", "-1", 0), TypeColumnFactor, Reason::WrongData},
  };
  // Each case gets a fresh model, so a failure can't leave entries behind for the next case.
  for (const Case& c : cases) {
    ModelWithWorkingCopy model;
    MemberTypeEditor editor(model.WorkMemberTypes, 1, 0);
    const auto refusal = editor.Accept(c.state);
    ASSERT_TRUE(refusal.has_value()) << c.what;
    EXPECT_EQ(refusal->Field, c.field) << c.what;
    EXPECT_EQ(refusal->Why, c.why) << c.what;
    // A refused Accept stores nothing in the working copy.
    EXPECT_EQ(model.WorkMemberTypes.Count(), 0) << c.what;
  }
  ModelWithWorkingCopy model;
  const auto empty = MemberTypeEditor(model.WorkMemberTypes, 1, 0).Accept(with(beam, &MemberTypeState::Name, ""));
  // The empty-name refusal carries the language text number 5210 as its message.
  EXPECT_EQ(empty->Message, GetText(5210));
}

TEST(MemberTypeEditor, LowerCaseReachingTheLogicIsHeldInCapitals) {
  ModelWithWorkingCopy model;
  // The name is stored in capitals even when lower case reaches the editor.
  EXPECT_EQ(Added(model, Column("c1a", "1", 0)).Name, "C1A");
}

TEST(MemberTypeList, FiftyFirstTypeIsRefusedByListAndDialog) {
  ModelWithWorkingCopy model;
  // Fills the working copy to exactly MaxMemberTypes entries, all accepted.
  for (int i = 0; i < MaxMemberTypes; ++i) Added(model, Column("T" + std::to_string(i), "1", 0));
  MemberTypeListPolicy policy(model.WorkMemberTypes);
  const auto refusal = policy.AddRefusal();
  ASSERT_TRUE(refusal.has_value());
  // The list's refusal text names the limit of 50.
  EXPECT_NE(refusal->find("50"), std::string::npos);
  MemberTypeEditor editor(model.WorkMemberTypes, 1, 0);
  // The editor refuses on its own as well, so a full table stays full even if the list's check is
  // bypassed.
  EXPECT_TRUE(editor.Accept(Column("X", "1", 0)).has_value());
  EXPECT_EQ(model.WorkMemberTypes.Count(), MaxMemberTypes);
}

TEST(MemberTypeList, EraseIsAlwaysEnabledAndErasingTheLastHighlightsTheNewLast) {
  ModelWithWorkingCopy model;
  for (const char* name : {"A", "B", "C"}) Added(model, Column(name, "1", 0));
  MemberTypeListPolicy policy(model.WorkMemberTypes);
  NameListLogic list(policy);
  list.Activate();
  // Erase is enabled as soon as the list is active, before anything is clicked.
  EXPECT_TRUE(list.EraseEnabled());
  list.Click(2);
  // Erasing the highlighted last name (index 2) moves the highlight to the new last, index 1;
  // erasing index 0 below keeps the highlight at 0.
  list.Erase();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(list.Highlighted(), 1);
  list.Click(0);
  list.Erase();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(list.Highlighted(), 0);
}

// A rename reaches no detailing member: they hold copies; the old name is only brought up to date.
TEST(MemberTypeList, CommitTakesTheListsCopyAndForgetsFormerNames) {
  Model model;
  model.MemberTypes.Add(TCKien{"OLD", "OLD", 1, 1, 0, 0, 0.1, 0.1});
  TDetailingMember made;
  made.Name = "DAM1";
  made.Spans[0].TypeHS = 1.0;
  model.DetailingMembers.Add(made);
  // The list's copy is edited, and only the commit brings the change into the model.
  CountedTable<TCKien, MaxMemberTypes> types = model.MemberTypes;
  types[1].Name = "NEW";
  CommitMemberTypes(model, types);
  EXPECT_EQ(model.MemberTypes[1].Name, "NEW");
  // After the commit OldName equals Name, so the earlier name is no longer held.
  EXPECT_EQ(model.MemberTypes[1].OldName, "NEW");
  // The detailing member keeps its own name and span values, because it holds copies and is not
  // renamed with the type.
  EXPECT_EQ(model.DetailingMembers[1].Name.str(), "DAM1");
}

// What the dialog lets through comes back from <base>.dnv as it was.
TEST(MemberTypeList, AcceptedNamesRoundTripThroughTheSideFile) {
  ModelWithWorkingCopy model;
  // A name with '=' and ',' and a column alignment of 2, which is stored as H 2.
  Added(model, Column("A=B,C", "1", 2));
  TCKien beam = Added(model, [] {
    MemberTypeState s;
    s.Name = "D-1";
    s.Page = MemberTypeBeamPage;
    s.H = "0.125";
    s.AP = "1E-6";
    return s;
  }());
  model.MemberTypes = model.WorkMemberTypes;
  const std::string path = (qvtest::TestHome() / "m.dnv").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(WriteDrawingElementFile(model, path, reporter));
  Model read;
  // The reporter stays empty, so reading gives no warnings even for names with '=', ',' or '-'.
  ASSERT_EQ(ReadDrawingElementFile(read, path, reporter), SideFileStatus::Read);
  EXPECT_TRUE(reporter.messages.empty());
  ASSERT_EQ(read.MemberTypes.Count(), 2);
  EXPECT_EQ(read.MemberTypes[1].Name, "A=B,C");
  EXPECT_EQ(read.MemberTypes[1].H, 2.0);
  EXPECT_EQ(read.MemberTypes[2].Name, "D-1");
  // Beam values 0.125 and 1E-6 come back equal to what was accepted, not only close to it.
  EXPECT_EQ(read.MemberTypes[2].H, beam.H);
  EXPECT_EQ(read.MemberTypes[2].AP, beam.AP);
}
