// The geometry commands on members of detailing members, run as their menus run them: the spans
// the detailing members keep afterwards, what the command says, and the side files saved and read
// back holding the same spans.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/CoreTexts.h"
#include "core/DetailingSpanMembers.h"
#include "core/Language.h"
#include "detailing/DetailingAssignment.h"
#include "geometry/GeometryCommands.h"
#include "geometry/IntersectionBreaking.h"
#include "geometry/MemberDivision.h"
#include "modelfile/DetailingSideFiles.h"
#include "shell/ElementDeletion.h"

namespace quorvat {
namespace {

// A two-span beam at z 3 over joints 1, 2, 3 (x 0, 6, 12; members 1 and 2) on three columns
// (members 11, 12, 13 from feet 11, 12, 13), detailed as beam DK1 (spans [1] and [2]) and the
// middle column as C1 (one segment [12]).
struct Frame {
  // Each case builds a fresh Frame, so a command's changes to the model and the recorded messages
  // never carry into the next case.
  Model model;
  qvtest::RecordingReporter reporter;

  Frame() {
    qvtest::ModelBuilder build(model);
    // Joints 1 to 3 stand at z 3 and feet 11 to 13 at z 0. Column 11 + k runs from its foot up to
    // joint 1 + k, so the columns are numbered 11 to 13 and the beam members 1 and 2.
    for (int k = 0; k < 3; ++k) {
      build.Joint(1 + k, 6.0 * k, 0, 3);
      build.Joint(11 + k, 6.0 * k, 0, 0);
      build.Member(11 + k, 11 + k, 1 + k);
    }
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    model.MemberTypes.Add(TCKien{"DAM", "DAM", 1, 1, 0, 0, 0.1, 0.1});
    model.MemberTypes.Add(TCKien{"COT", "COT", 0, 1, 0, 0, 0.1, 0.1});
    Assign("DK1", "DAM", {1, 2});
    Assign("C1", "COT", {12});
  }
  // The plan is given no member list; it takes the members from the model's selection, so Select
  // must run first. A refused plan fails the test with the refusal text.
  void Assign(const std::string& name, const std::string& type, const std::vector<int>& members) {
    Select(members);
    std::string refusal;
    const auto plan = PlanDetailingAssignment(model, name, type, refusal);
    ASSERT_TRUE(plan) << refusal;
    ApplyDetailingAssignment(model, *plan);
  }
  void Select(const std::vector<int>& members) {
    // Every flag is cleared first, so the selection holds exactly the listed members and nothing
    // left over from an earlier call.
    for (TGraphLine& m : model.Members) m.Selected = 0;
    for (const int n : members) model.Members[static_cast<std::size_t>(FindMemberIndex(model, n))].Selected = 1;
  }
};

// Each detailing member as "name: [span members] [..]".
std::vector<std::string> SpansOf(const Model& model) {
  // Walks the detailing members in their stored order and lists each span's members in span order,
  // ending with the support count. For example, the beam gives "DK1: [1] [2] supports 3" before
  // any command runs.
  std::vector<std::string> all;
  for (const TDetailingMember& d : model.DetailingMembers) {
    std::string text = d.Name.str() + ":";
    for (int s = 0; s < d.SpanCount; ++s) {
      text += " [";
      for (int k = 0; k < d.Spans[static_cast<std::size_t>(s)].MemberCount; ++k)
        text += (k ? " " : "") + std::to_string(d.Spans[static_cast<std::size_t>(s)].SpanMembers[static_cast<std::size_t>(k)]);
      text += "]";
    }
    all.push_back(text + " supports " + std::to_string(d.SupportCount));
  }
  return all;
}

// Selects only the given member and asks for that many segments. It returns true only when the
// outcome is Changed. The cases expect the new pieces to take the next free numbers: dividing
// member 1 in 3 gives 1, 14 and 15.
bool Divide(Frame& f, int member, int pieces) {
  f.Select({member});
  DivisionRequest request;
  request.segments = pieces;
  return DivideMembers(f.model, request, f.reporter) == GeometryOutcome::Changed;
}

TEST(DetailingSpans, GeometryCommandsKeepTheDetailingMembersWhole) {
  // Fixes the language, so the expected lines built by GetText and FormatText and the messages the
  // commands write come from the same texts.
  SetCurrentLanguage(LanguageEnglish);
  const struct {
    const char* what;
    std::function<bool(Frame&)> command;
    std::vector<std::string> after;
    std::vector<std::string> said;  // the message's lines, in order; none when nothing is said
  } cases[] = {
      {"member 1 divided in 3: its pieces in its place, in order from support 1",
       [](Frame& f) { return Divide(f, 1, 3); },
       {"DK1: [1 14 15] [2] supports 3", "C1: [12] supports 2"},
       {}},
      {"members 1 and a cross beam broken at their meeting point (x 4)",
       [](Frame& f) {
         qvtest::ModelBuilder build(f.model);
         build.Joint(21, 4, -2, 3);
         build.Joint(22, 4, 2, 3);
         build.Member(21, 21, 22);
         f.Select({1, 21});
         return BreakAtIntersections(f.model, f.reporter);
       },
       {"DK1: [1 22] [2] supports 3", "C1: [12] supports 2"},
       {}},
      {"pieces of a divided member joined again: the joined member takes their place",
       [](Frame& f) {
         Divide(f, 1, 3);
         f.Select({14, 1, 15});
         return JoinSelectedMembers(f.model, f.reporter);
       },
       {"DK1: [16] [2] supports 3", "C1: [12] supports 2"},
       {}},
      {"two of three pieces joined: the rest stays in order",
       [](Frame& f) {
         Divide(f, 2, 3);
         f.Select({14, 15});
         return JoinSelectedMembers(f.model, f.reporter);
       },
       {"DK1: [1] [2 16] supports 3", "C1: [12] supports 2"},
       {}},
      {"members of two spans joined: DK1 keeps them and is named",
       [](Frame& f) {
         f.Select({1, 2});
         return JoinSelectedMembers(f.model, f.reporter);
       },
       {"DK1: [1] [2] supports 3", "C1: [12] supports 2"},
       {GetText(TextId::NotWholeHeading), FormatText(TextId::NotWholeSpanMissing, {"DK1", "1", "1"})}},
      {"member 2 deleted: its span goes with the last support",
       [](Frame& f) {
         f.Select({2});
         return DeleteFrameElements(f.model, f.reporter);
       },
       {"DK1: [1] supports 2", "C1: [12] supports 2"},
       {FormatText(TextId::DetailingSpanRemoved, {"DK1", "2", "2"})}},
      {"member 1 deleted: its span goes with the first support",
       [](Frame& f) {
         f.Select({1});
         return DeleteFrameElements(f.model, f.reporter);
       },
       {"DK1: [2] supports 2", "C1: [12] supports 2"},
       {FormatText(TextId::DetailingSpanRemoved, {"DK1", "1", "1"})}},
      {"column 12 deleted: C1 has nothing left and goes",
       [](Frame& f) {
         f.Select({12});
         return DeleteFrameElements(f.model, f.reporter);
       },
       {"DK1: [1] [2] supports 3"},
       {FormatText(TextId::DetailingSegmentRemoved, {"C1", "1", "12"}), FormatText(TextId::DetailingMemberRemoved, {"C1"})}},
      {"both beam members deleted: DK1 goes",
       [](Frame& f) {
         f.Select({1, 2});
         return DeleteFrameElements(f.model, f.reporter);
       },
       {"C1: [12] supports 2"},
       {FormatText(TextId::DetailingSpanRemoved, {"DK1", "1", "1"}), FormatText(TextId::DetailingSpanRemoved, {"DK1", "2", "2"}),
        FormatText(TextId::DetailingMemberRemoved, {"DK1"})}},
      {"a piece deleted from inside a span: the span stops short of its support and is named",
       [](Frame& f) {
         Divide(f, 1, 2);
         f.Select({14});
         return DeleteFrameElements(f.model, f.reporter);
       },
       {"DK1: [1] [2] supports 3", "C1: [12] supports 2"},
       {GetText(TextId::NotWholeHeading), FormatText(TextId::NotWholeSpanGap, {"DK1", "1", "1"})}},
  };
  // A command that reports no change stops this case at once, since nothing after it would have a
  // new model to check.
  for (const auto& c : cases) {
    Frame f;
    ASSERT_TRUE(c.command(f)) << c.what;
    EXPECT_EQ(SpansOf(f.model), c.after) << c.what;
    std::vector<std::string> said;
    // Each message is split at its newlines, and whatever follows the last newline is kept too. So
    // "A\nB" gives the lines "A" and "B", and a message with no newline gives one line.
    for (const std::string& message : f.reporter.messages) {
      std::size_t from = 0;
      for (std::size_t at; (at = message.find('\n', from)) != std::string::npos; from = at + 1)
        said.push_back(message.substr(from, at - from));
      said.push_back(message.substr(from));
    }
    EXPECT_EQ(said, c.said) << c.what;
    // What Open says of the model saved now: the same members named, nothing else.
    const bool whole = c.said.empty() || c.said.front() != GetText(TextId::NotWholeHeading);
    EXPECT_EQ(DetailingMembersNotWhole(f.model).empty(), whole) << c.what;

    // Saved and read back: the same spans.
    const std::string base = (qvtest::TestHome() / "F1").string();
    ASSERT_TRUE(WriteDetailingSideFiles(f.model, base, f.reporter)) << c.what;
    Model read;
    // Only members and nodes are copied into the new model. Its detailing members can then come
    // only from the side files, and matching c.after shows the spans survive the round trip.
    read.Members = f.model.Members;
    read.Nodes = f.model.Nodes;
    ASSERT_TRUE(ReadDetailingSideFiles(read, base, f.reporter)) << c.what;
    EXPECT_EQ(SpansOf(read), c.after) << c.what;
  }
}

// Member 11 is a column that no detailing member lists, so deleting it must leave the reporter
// empty.
TEST(DetailingSpans, DeletingWithoutDetailingMembersSaysNothing) {
  // A member no detailing member lists, and the same through the command without a reporter.
  Frame f;
  f.Select({11});
  ASSERT_TRUE(DeleteFrameElements(f.model, f.reporter));
  EXPECT_TRUE(f.reporter.messages.empty());
  f.Select({12});
  // XoaPTThanh takes no reporter. Deleting column 12 through it still removes C1 as a whole,
  // leaving only DK1 with both spans and three supports.
  ASSERT_TRUE(XoaPTThanh(f.model));
  EXPECT_EQ(SpansOf(f.model), (std::vector<std::string>{"DK1: [1] [2] supports 3"}));
}

}  // namespace
}  // namespace quorvat
