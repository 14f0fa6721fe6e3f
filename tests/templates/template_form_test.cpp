// The portal and truss dialogs' logic: the fields shown, the order of the checks, what a refusal
// leaves, and what the portal dialogs remember.
#include <gtest/gtest.h>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "templates/TemplateForm.h"

namespace quorvat {
namespace {

using Outcome = TemplateForm::Outcome;
using Reason = FieldRefusal::Reason;

// The edit door of the tests: runs the change on the model.
TemplateForm::ModelChange DoorOf(Model& model) {
  // The change is run at once on the captured model, so the model must outlive the returned door;
  // the door answers whatever the change answers.
  return [&model](const std::function<bool(Model&)>& change) { return change(model); };
}

// Field i gets texts[i]; fields beyond the list keep the text they had.
void TypeAll(TemplateForm& form, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) form.SetText(static_cast<int>(i), texts[i]);
}

// Reads fields 0 to FieldCount()-1, so comparing with an expected list checks the number of fields
// as well as their texts.
std::vector<std::string> Texts(const TemplateForm& form) {
  std::vector<std::string> texts;
  for (int i = 0; i < form.FieldCount(); ++i) texts.push_back(form.Text(i));
  return texts;
}

TEST(TemplateForm, FieldsShownAtOpening) {
  PortalFrameMemory memory;
  struct Case {
    TemplateKind kind;
    std::vector<std::string> texts;
    int countField;
  };
  // countField is the index of the bay or panel count. For PortalFrame1 it is the last of seven
  // fields, showing "1", while the dimensions show "0" from the fresh memory.
  const std::vector<Case> cases = {
      {TemplateKind::PortalFrame1, {"0", "0", "0", "0", "0", "0", "1"}, 6},
      {TemplateKind::PortalFrame2, {"0", "0", "0", "1"}, 3},
      {TemplateKind::TriangularTruss, {"12", "6", "3"}, 1},
      {TemplateKind::TrapezoidTruss1, {"16", "6", "1", "3.6"}, 1},
      {TemplateKind::TrapezoidTruss, {"16", "3", "2.2", "3.6"}, 1},
  };
  for (const Case& c : cases) {
    TemplateForm form(c.kind, memory);
    EXPECT_EQ(Texts(form), c.texts) << static_cast<int>(c.kind);
    EXPECT_EQ(form.CountField(), c.countField);
  }
}

TEST(TemplateForm, PortalDialogsRememberTheirDimensionsButNotTheBays) {
  PortalFrameMemory memory;
  Model model;
  qvtest::RecordingReporter reporter;
  {
    TemplateForm form(TemplateKind::PortalFrame2, memory);
    // Two bays are typed here, but the reopened dialog shows "1": only the dimensions go into the
    // shared memory.
    TypeAll(form, {"12", "5.5", "7", "2"});
    EXPECT_EQ(form.Accept(reporter, DoorOf(model)), Outcome::Built);
  }
  TemplateForm again(TemplateKind::PortalFrame2, memory);
  EXPECT_EQ(Texts(again), (std::vector<std::string>{"12", "5.5", "7", "1"}));
  // The truss dialogs start again from their defaults.
  TemplateForm truss(TemplateKind::TrapezoidTruss, memory);
  truss.SetText(0, "20");
  truss.SetSubdivided(true);
  // Show() puts the truss defaults back, so the "20" and the sub-divided choice set just before
  // are dropped.
  truss.Show();
  EXPECT_EQ(truss.Text(0), "16");
  EXPECT_FALSE(truss.Subdivided());
}

// A field refused keeps the dialog open (the dialog shows the reader's text); too few bays or
// panels close it with the message. Neither changes the model.
TEST(TemplateForm, OkThatBuildsNothingLeavesTheModel) {
  struct Case {
    TemplateKind kind;
    std::vector<std::string> texts;
    Outcome outcome;
    int field;     // FieldRefused only
    Reason why;    // FieldRefused only
    std::string message;  // OutOfTemplate only
  };
  const std::string outOfTemplate = GetText(17205);
  constexpr Outcome refused = Outcome::FieldRefused;
  constexpr Outcome closed = Outcome::OutOfTemplate;
  // Fields are checked in order and the first bad one is reported. In {"12", "abc", "x", "1"}
  // field 1 is named, not field 2. "1e400" overflows a double and is WrongData. A dimension of "0"
  // or a count of "2.5" is WrongData, not EmptyField.
  const std::vector<Case> cases = {
      {TemplateKind::PortalFrame1, {"18", "6", "", "5", "7", "9", "1"}, refused, 2, Reason::EmptyField, ""},
      {TemplateKind::PortalFrame1, {"18", "6", "4", "5", "7", "0", "1"}, refused, 5, Reason::WrongData, ""},
      {TemplateKind::PortalFrame2, {"12", "5", "7", "-1"}, refused, 3, Reason::WrongData, ""},
      {TemplateKind::PortalFrame2, {"12", "abc", "x", "1"}, refused, 1, Reason::WrongData, ""},
      {TemplateKind::TriangularTruss, {"12", "2.5", "3"}, refused, 1, Reason::WrongData, ""},
      {TemplateKind::TrapezoidTruss1, {"16", "6", "1", "-3.6"}, refused, 3, Reason::WrongData, ""},
      {TemplateKind::TrapezoidTruss, {"1e400", "3", "2", "3"}, refused, 0, Reason::WrongData, ""},
      {TemplateKind::PortalFrame1, {"18", "6", "4", "5", "7", "9", "0"}, closed, 0, Reason::Message, outOfTemplate},
      {TemplateKind::PortalFrame2, {"12", "5", "7", "0"}, closed, 0, Reason::Message, outOfTemplate},
      {TemplateKind::TriangularTruss, {"12", "1", "3"}, closed, 0, Reason::Message, outOfTemplate},
      {TemplateKind::TrapezoidTruss1, {"16", "0", "1", "3.6"}, closed, 0, Reason::Message, outOfTemplate},
      {TemplateKind::TrapezoidTruss, {"16", "0", "2.2", "3.6"}, closed, 0, Reason::Message, outOfTemplate},
  };
  for (const Case& c : cases) {
    PortalFrameMemory memory;
    Model model;
    // The load case count is seeded so each case can show it survives. A successful build empties
    // it, as the truss counts test shows.
    model.LoadCaseCount = 4;
    qvtest::RecordingReporter reporter;
    TemplateForm form(c.kind, memory);
    TypeAll(form, c.texts);
    // ASSERT ends the loop at the first wrong outcome, so Refusal() is never read for a case that
    // did not refuse; texts[0] labels the failing case.
    ASSERT_EQ(form.Accept(reporter, DoorOf(model)), c.outcome) << c.texts[0];
    if (c.outcome == refused) {
      EXPECT_EQ(form.Refusal().Field, c.field);
      EXPECT_EQ(form.Refusal().Why, c.why);
      EXPECT_TRUE(reporter.messages.empty());
    } else {
      EXPECT_EQ(reporter.messages, (std::vector<std::string>{c.message}));
    }
    EXPECT_EQ(model.LoadCaseCount, 4);
    EXPECT_FALSE(model.ModelModified);
  }
}

TEST(TemplateForm, OkBuildsTheChosenFrame) {
  struct Case {
    TemplateKind kind;
    std::vector<std::string> texts;
    bool subdivided;
    std::size_t joints, members;
  };
  // The counts follow the truss formulas checked in trusses_test. TrapezoidTruss1 with n = 6 gives
  // 3·6+3 = 21 joints and 6·6+3 = 39 members. Sub-divided TrapezoidTruss with n = 3 gives 7·3+2 =
  // 23 joints and 14·3+1 = 43 members.
  const std::vector<Case> cases = {
      {TemplateKind::PortalFrame1, {"18", "6", "4", "5", "7", "9", "2"}, false, 20, 19},
      {TemplateKind::PortalFrame2, {"12", "5", "7", "2"}, false, 8, 7},
      {TemplateKind::TriangularTruss, {"12", "6", "3"}, false, 18, 33},
      {TemplateKind::TrapezoidTruss1, {"16", "6", "1", "3.6"}, false, 21, 39},
      {TemplateKind::TrapezoidTruss, {"16", "3", "2.2", "3.6"}, false, 13, 23},
      {TemplateKind::TrapezoidTruss, {"16", "3", "2.2", "3.6"}, true, 23, 43},
  };
  for (const Case& c : cases) {
    PortalFrameMemory memory;
    Model model;
    qvtest::RecordingReporter reporter;
    TemplateForm form(c.kind, memory);
    TypeAll(form, c.texts);
    form.SetSubdivided(c.subdivided);
    EXPECT_EQ(form.Accept(reporter, DoorOf(model)), Outcome::Built);
    EXPECT_EQ(model.Nodes.size(), c.joints);
    EXPECT_EQ(model.Members.size(), c.members);
  }
  // A door that refuses (a locked model) leaves the model as it was.
  PortalFrameMemory memory;
  Model model;
  qvtest::RecordingReporter reporter;
  TemplateForm form(TemplateKind::TriangularTruss, memory);
  // This door answers false without running the change, so Accept reports Refused and the model
  // never reaches the generator.
  EXPECT_EQ(form.Accept(reporter, [](const std::function<bool(Model&)>&) { return false; }), Outcome::Refused);
  EXPECT_TRUE(model.Nodes.empty());
}

}  // namespace
}  // namespace quorvat
