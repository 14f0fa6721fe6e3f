// The arrangement run and the Arrange command: members end to end from a design-result file, the
// progress and the closing message, and what the command changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "ArrangementFixture.h"
#include "common/CagedBeam.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "reinforcement/ArrangeCommand.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/BeamLapPlacing.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/ReinforcementTexts.h"
#include "shell/ProgramContext.h"

using namespace quorvat;
using qvtest::ArrangementModel;
using qvtest::EvenStations;
using qvtest::RecordingReporter;

namespace {

// A two-span beam over joints at 0, 6 and 10 m (in the model's unit), members 1 and 2; top areas
// over the supports, bottom areas in the spans.
void TwoSpanBeam(ArrangementModel& f, double unitsPerMetre) {
  f.model.LengthFactor = static_cast<int>(unitsPerMetre);
  const double u = unitsPerMetre;
  f.Joints({0.0, 6.0 * u, 10.0 * u});
  f.Member(1, 1, 2);
  f.Member(2, 2, 3);
  // Span 1: bottom 4.0 in the middle, top 7.0 at the inner support. Span 2: top 7.0 at the inner
  // support, bottom 2.0.
  f.Record(1, 1, {{0, 1.0, 1.0, 15}, {2 * u, 4.0, 0.5, 15}, {4 * u, 4.0, 0.5, 15}, {6 * u, 1.0, 7.0, 10}});
  f.Record(2, 1, {{0, 1.0, 7.0, 10}, {2 * u, 2.0, 0.5, 15}, {4 * u, 1.0, 1.0, 15}});
  f.WriteResults();
  f.Detailing("B1", 1, {1, 2, 3}, {{1}, {2}}, 0.3 * u, 0.5 * u);
}

TEST(ArrangeReinforcement, ATwoSpanBeamGetsItsMarks) {
  ArrangementModel f;
  TwoSpanBeam(f, 1.0);
  RecordingReporter reporter;
  EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 1);
  EXPECT_TRUE(reporter.messages.empty());
  const TDetailingMember& m = f.model.DetailingMembers[1];
  ASSERT_EQ(m.Arranged, 1);
  // Corner bars from the member-wide maxima: bottom 4.0 -> two 16 mm (4.022); top 7.0 -> 16 mm
  // corners with a 14 mm pair (7.090, sorted before 7.099 and 7.267). The thirds at the inner
  // support need that pair: it runs from (1, 2/3) to (2, 1/3), one mark for both thirds.
  const struct {
    int layer, placement, diameter, startSpan;
    double startFraction;
    int endSpan;
    double endFraction;
  } expected[] = {
      {1, 1, 6, 1, 0.0, 2, 1.0},              // bottom corners over the beam
      {3, 1, 6, 1, 0.0, 2, 1.0},              // top corners over the beam
      {3, 3, 5, 1, 2.0 / 3.0, 2, 1.0 / 3.0},  // the support bars
  };
  ASSERT_EQ(m.MarkCount, 3);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const TBarRun& mark = m.Marks[static_cast<std::size_t>(k)];
    EXPECT_EQ(mark.Layer, expected[k].layer);
    EXPECT_EQ(mark.Placement, expected[k].placement);
    EXPECT_EQ(mark.DiameterIndex, expected[k].diameter);
    EXPECT_EQ(mark.StartSpan, expected[k].startSpan);
    EXPECT_DOUBLE_EQ(mark.StartFraction, expected[k].startFraction);
    EXPECT_EQ(mark.EndSpan, expected[k].endSpan);
    EXPECT_DOUBLE_EQ(mark.EndFraction, expected[k].endFraction);
  }
  // Every third provides at least the area it requires.
  for (int s = 0; s < 2; ++s) {
    for (const auto* face : {&m.Spans[s].Face1, &m.Spans[s].Face2}) {
      for (const TSpanThird& third : *face) {
        double provided = 0.0;
        for (int r = 0; r < third.RunCount; ++r) provided += third.Runs[r].BarCount * BarArea(third.Runs[r].DiameterIndex);
        EXPECT_GE(provided, third.RequiredArea);
      }
    }
  }
}

TEST(ArrangeReinforcement, ACentimetreModelGetsTheBarsOfItsMetreTwin) {
  ArrangementModel metre;
  ArrangementModel centimetre;
  TwoSpanBeam(metre, 1.0);
  TwoSpanBeam(centimetre, 100.0);
  RecordingReporter reporter;
  ArrangeReinforcement(metre.model, reporter);
  ArrangeReinforcement(centimetre.model, reporter);
  const TDetailingMember& a = metre.model.DetailingMembers[1];
  const TDetailingMember& b = centimetre.model.DetailingMembers[1];
  ASSERT_EQ(a.MarkCount, b.MarkCount);
  for (int k = 0; k < a.MarkCount; ++k) {
    EXPECT_EQ(a.Marks[k].DiameterIndex, b.Marks[k].DiameterIndex);
    EXPECT_EQ(a.Marks[k].Placement, b.Marks[k].Placement);
    EXPECT_DOUBLE_EQ(a.Marks[k].EndFraction, b.Marks[k].EndFraction);
  }
}

TEST(ArrangeReinforcement, StepsTheProgressMemberByMember) {
  ArrangementModel f;
  f.Joints({0.0, 6.0});
  f.Member(1, 1, 2);
  f.Record(1, 1, EvenStations(6.0, 4, 2.0, 2.0));
  f.WriteResults();
  for (const char* name : {"A", "B", "C"}) f.Detailing(name, 1, {1, 2}, {{1}});
  RecordingReporter reporter;
  int between = 0;
  EXPECT_EQ(ArrangeReinforcement(f.model, reporter, [&between] { ++between; }), 3);
  EXPECT_EQ(reporter.progress, (std::vector<int>{0, 33, 66, 99, 0}));
  EXPECT_EQ(between, 3);
  EXPECT_EQ(reporter.statusTexts, (std::vector<std::string>{GetText(ReinforcementText::ArrangingStatus), ""}));
}

TEST(ArrangeReinforcement, WithoutResultsNothingIsArrangedAndTheMessageSaysWhy) {
  ArrangementModel f;
  f.Joints({0.0, 6.0});
  f.Member(1, 1, 2);
  TDetailingMember& first = f.Detailing("A", 1, {1, 2}, {{1}});
  // Bars and marks of an earlier arrangement do not survive.
  first.Spans[0].Face1[0].Pattern = 1;
  first.Spans[0].Face1[0].RunCount = 1;
  first.MarkCount = 3;
  f.Detailing("B", 0, {1, 2}, {{1}});
  RecordingReporter reporter;
  EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 0);
  for (int i = 1; i <= 2; ++i) {
    const TDetailingMember& m = f.model.DetailingMembers[i];
    EXPECT_EQ(m.Arranged, 0);
    EXPECT_EQ(m.MarkCount, 0);
    EXPECT_EQ(m.Spans[0].Face1[0].RunCount, 0);
  }
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string path = DesignResultFileName(f.model.ModelBaseName);
  EXPECT_NE(reporter.messages[0].find(FormatText(TextId::ArrangeNoResultFile, {"A", path})), std::string::npos);
  EXPECT_NE(reporter.messages[0].find(FormatText(TextId::ArrangeNoResultFile, {"B", path})), std::string::npos);
}

TEST(ArrangeReinforcement, TheMessageNamesEachMemberWithItsReason) {
  ArrangementModel f;
  const int odd = f.AddSetting("ODD", 12, 24, 8, "KDX");
  f.Joints({0.0, 6.0, 12.0, 18.0, 24.0});
  for (int k = 1; k <= 4; ++k) f.Member(k, k, k + 1);
  f.Record(1, 1, EvenStations(6.0, 4, 2.0, 2.0));
  f.Record(3, odd, EvenStations(6.0, 4, 2.0, 2.0));
  // 60 cm2 at the top of a 30 cm beam: no bars of 12 to 25 mm fit (two layers of five 25 mm bars,
  // the most a 30 cm web holds, give 49.1 cm2).
  f.Record(4, 1, EvenStations(6.0, 4, 2.0, 60.0));
  f.WriteResults();
  f.Detailing("GOOD", 1, {1, 2}, {{1}});
  f.Detailing("MISSING", 1, {2, 3}, {{2}});
  f.Detailing("ODD", 1, {3, 4}, {{3}});
  f.Detailing("HEAVY", 1, {4, 5}, {{4}});
  RecordingReporter reporter;
  // The heavy beam keeps the bars that fit (its bottom) for the editor, but its steel does not
  // cover its design: it does not count as arranged, and the drawings leave it out.
  EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 1);
  EXPECT_EQ(f.model.DetailingMembers[4].Arranged, MemberSteelShort);
  ASSERT_EQ(reporter.messages.size(), 1u);
  // What is arranged and what is left out, by reason and count, leads.
  const std::string counts =
      FormatText(ReinforcementText::CountNoResults, {"1"}) + "; " + FormatText(DrawingText::CountNotArranged, {"1"}) +
      "; " + FormatText(ReinforcementText::CountShortSteel, {"1"});
  const std::string expected = GetText(TextId::ArrangementIncomplete) + "\n" +
                               FormatText(ReinforcementText::ArrangedAndLeftOut, {"1", "4", "3", counts}) + "\n" +
                               FormatText(TextId::ArrangeNoRecord, {"MISSING", "2"}) + "\n" +
                               FormatText(TextId::ArrangeDiameterNotBarSize, {"ODD", "1"}) + "\n" +
                               FormatText(TextId::ArrangeTopCornerNotMet, {"HEAVY"}) + " " +
                               GetText(ReinforcementText::ShortSteelRemedy) + "\n" +
                               FormatText(TextId::ArrangeNoBarsFit, {"HEAVY", "3"}) + " " +
                               GetText(ReinforcementText::ShortSteelRemedy);
  // The check then names every place the empty top leaves short: its three thirds and both supports,
  // each with what to change: where no bars fit, more of them is no answer.
  std::string shortfalls;
  const std::string top = GetText(ReinforcementText::FaceTop);
  const std::string remedy = " " + GetText(ReinforcementText::ShortSteelRemedy);
  for (const char* t : {"1", "2", "3"}) {
    shortfalls += "\n" + FormatText(ReinforcementText::ShortThird, {"HEAVY", "1", t, top, "60.00", "0.00"}) + remedy;
  }
  for (const char* k : {"1", "2"}) {
    shortfalls += "\n" + FormatText(ReinforcementText::ShortSupport, {"HEAVY", k, top, "60.00", "0.00"}) + remedy;
  }
  EXPECT_EQ(reporter.messages[0], expected + shortfalls);
  const TDetailingMember& heavy = f.model.DetailingMembers[4];
  for (const TSpanThird& third : heavy.Spans[0].Face2) EXPECT_EQ(third.RunCount, 0);
  EXPECT_EQ(heavy.Spans[0].Face1[0].Pattern, 1);
}

TEST(ArrangeReinforcement, ASpanNoLongerWholeIsNamedAndNotLaid) {
  // The two-span beam B1 after a geometry command changed the model under it: its detailing member
  // still lists the members it was assigned with. Arranging from what is left would lay a span from
  // part of its results (a divided span without the top steel over its inner support).
  const struct {
    const char* what;
    std::function<void(ArrangementModel&)> change;
    int text;
    const char* span;
    const char* member;
  } cases[] = {
      {"member 1 divided at 2 m (its piece 4 not in the span)",
       [](ArrangementModel& f) {
         f.Joints({2.0});  // joint 4
         f.model.Members[0].NodeJ = 4;
         f.Member(4, 4, 2);
       },
       ReinforcementText::SpanNotWhole, "1", "1"},
      {"member 2 deleted", [](ArrangementModel& f) { f.model.Members.erase(f.model.Members.begin() + 1); },
       ReinforcementText::SpanMemberMissing, "2", "2"},
      {"members 1 and 2 joined into 5",
       [](ArrangementModel& f) {
         f.model.Members.erase(f.model.Members.begin(), f.model.Members.end());
         f.Member(5, 1, 3);
       },
       ReinforcementText::SpanMemberMissing, "1", "1"},
      {"member 2 moved off the far support",
       [](ArrangementModel& f) {
         f.Joints({14.0});  // joint 4
         f.model.Members[1].NodeJ = 4;
       },
       ReinforcementText::SpanNotWhole, "2", "2"},
  };
  for (const auto& c : cases) {
    ArrangementModel f;
    TwoSpanBeam(f, 1.0);
    c.change(f);
    RecordingReporter reporter;
    EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 0) << c.what;
    EXPECT_EQ(f.model.DetailingMembers[1].Arranged, 0) << c.what;
    ASSERT_EQ(reporter.messages.size(), 1u) << c.what;
    EXPECT_NE(reporter.messages[0].find(FormatText(c.text, {"B1", c.span, c.member})), std::string::npos)
        << c.what << ": " << reporter.messages[0];
  }
  // The beam as assigned arranges.
  ArrangementModel whole;
  TwoSpanBeam(whole, 1.0);
  RecordingReporter reporter;
  EXPECT_EQ(ArrangeReinforcement(whole.model, reporter), 1);
}

TEST(ArrangeReinforcement, AMemberNeedingMoreThanFiftyMarksIsNotArranged) {
  // 25 spans of 6 m: 7.0 cm2 at the bottom everywhere and at the top over every support take
  // 16 mm corners with a 14 mm pair; the pairs give one bottom mark per span and one top mark per
  // support (and at each end): 2 x 25 + 3 = 53 marks.
  ArrangementModel f;
  std::vector<double> xs;
  for (int j = 0; j <= 25; ++j) xs.push_back(6.0 * j);
  f.Joints(xs);
  std::vector<int> supports;
  std::vector<std::vector<int>> spans;
  for (int k = 1; k <= 25; ++k) {
    f.Member(k, k, k + 1);
    std::vector<qvtest::StationSpec> stations = EvenStations(6.0, 7, 7.0, 0.5);
    for (int i : {0, 1, 5, 6}) stations[static_cast<std::size_t>(i)].area2 = 7.0;
    f.Record(k, 1, stations);
    supports.push_back(k);
    spans.push_back({k});
  }
  supports.push_back(26);
  f.WriteResults();
  f.Detailing("LONG", 1, supports, spans);
  RecordingReporter reporter;
  EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 0);
  EXPECT_EQ(f.model.DetailingMembers[1].Arranged, 0);
  EXPECT_EQ(f.model.DetailingMembers[1].MarkCount, 0);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find(FormatText(TextId::ArrangeTooManyMarks, {"LONG"})), std::string::npos);
  // What to change: by hand, n spans take n bottom marks, n + 1 top marks (one per support) and the
  // two corner marks, 2 n + 3 <= 50: at most 23 spans.
  EXPECT_NE(reporter.messages[0].find(FormatText(TextId::ArrangeTooManyMarks, {"LONG"}) +
                                      FormatText(ReinforcementText::RemedyMarksBeam, {"23"})),
            std::string::npos)
      << reporter.messages[0];
  // Export names it, with the same figure, though Arrange's message is long closed.
  const std::vector<std::string> lines = LeftOutLines(f.model);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], FormatText(DrawingText::LeftOutNotArranged, {"LONG"}));
  EXPECT_EQ(lines[1], FormatText(TextId::ArrangeTooManyMarks, {"LONG"}) +
                          FormatText(ReinforcementText::RemedyMarksBeam, {"23"}));
  // And so it is: the first 23 spans fit the 50 marks, 24 do not.
  TDetailingMember shorter = f.model.DetailingMembers[1];
  shorter.SpanCount = 23;
  EXPECT_TRUE(BuildBarSchedule(shorter));
  EXPECT_LE(shorter.MarkCount, 50);
  shorter.SpanCount = 24;
  EXPECT_FALSE(BuildBarSchedule(shorter));
}

// A frame of 160 beams, each short at its top (60 cm2 where a 30 cm web holds 49 cm2 at most), in
// both languages: Arrange's message and Export's lead with the counts and name each beam once, one
// line a beam, and stay far under 400 lines; their sizes are recorded with the test.
TEST(ArrangeReinforcement, TheMessagesOfAFrameOfManyMembersLeftOutStayShortInBothLanguages) {
  const int language = CurrentLanguage();
  constexpr int Beams = 160;
  for (const int shown : {LanguageEnglish, LanguageVietnamese}) {
    SetCurrentLanguage(shown);
    ArrangementModel f;
    std::vector<double> xs;
    for (int k = 0; k <= Beams; ++k) xs.push_back(6.0 * k);
    f.Joints(xs);
    for (int k = 1; k <= Beams; ++k) {
      f.Member(k, k, k + 1);
      f.Record(k, 1, EvenStations(6.0, 4, 2.0, 60.0));
    }
    f.WriteResults();
    for (int k = 1; k <= Beams; ++k) f.Detailing("B" + std::to_string(k), 1, {k, k + 1}, {{k}});
    RecordingReporter reporter;
    EXPECT_EQ(ArrangeReinforcement(f.model, reporter), 0);
    ASSERT_EQ(reporter.messages.size(), 1u);
    const std::string& arranged = reporter.messages[0];
    const std::vector<std::string> exported = LeftOutMessageLines(f.model, {});
    const auto lines = [](const std::string& text) { return 1 + std::count(text.begin(), text.end(), '\n'); };
    std::string exportText;
    for (const std::string& line : exported) exportText += line + "\n";
    const std::string tag = shown == LanguageEnglish ? "english" : "vietnamese";
    RecordProperty(tag + "_arrange_lines", static_cast<int>(lines(arranged)));
    RecordProperty(tag + "_arrange_chars", static_cast<int>(arranged.size()));
    RecordProperty(tag + "_export_lines", static_cast<int>(exported.size()));
    RecordProperty(tag + "_export_chars", static_cast<int>(exportText.size()));
    // The heading, the counts, one line a beam; nothing more of them.
    EXPECT_EQ(lines(arranged), 2 + Beams) << arranged.substr(0, 2000);
    EXPECT_EQ(exported.size(), 1u + Beams);
    EXPECT_LT(arranged.size(), 60000u);
    EXPECT_LT(exportText.size(), 60000u);
    const std::string counted = FormatText(ReinforcementText::ArrangedAndLeftOut,
                                           {"0", std::to_string(Beams), std::to_string(Beams),
                                            FormatText(ReinforcementText::CountShortSteel, {std::to_string(Beams)})});
    EXPECT_NE(arranged.find("\n" + counted + "\n"), std::string::npos) << arranged.substr(0, 600);
    EXPECT_EQ(exported.front(), FormatText(DrawingText::DrawnAndLeftOut,
                                           {"0", std::to_string(Beams), std::to_string(Beams),
                                            FormatText(DrawingText::CountSteelShort, {std::to_string(Beams)})}));
    for (int k = 1; k <= Beams; ++k) {
      // Each beam once, by its first place, in both messages.
      const std::string first = "\nB" + std::to_string(k) + ", ";
      const std::size_t at = arranged.find(first);
      EXPECT_NE(at, std::string::npos) << k;
      EXPECT_EQ(arranged.find(first, at + 1), std::string::npos) << k;
      EXPECT_EQ(exportText.find(first.substr(1)) == std::string::npos, false) << k;
    }
  }
  SetCurrentLanguage(language);
}

// Every line that leaves a member out says where, how much and what to change, in both languages:
// a beam's third and support, a column's face, a section that needs compression steel (with the
// area asked and the section), bars that need more marks than a member holds (with the spans or
// storeys a member may have), thirds for which no bars fit.
TEST(ArrangementNoteLine, EachKindSaysWhereHowMuchAndWhatToChange) {
  const int language = CurrentLanguage();
  struct Case {
    ArrangementNote note;
    bool beam;
    BarRange range;
    const char* english;
    std::vector<const char*> vietnamese;  // what the Vietnamese line holds
  };
  // Places whose real limit is known (NoteWhatFits): the range, then the section without
  // compression steel; a 300 x 700 beam whose top holds 39.27 cm2 of 16 to 25 at most.
  const auto limited = [](int face, double required, double provided, double limit) {
    ArrangementNote note{ArrangementProblem::ShortThird, 1, 2, face, required, provided};
    note.Width = 0.3;
    note.Depth = 0.7;
    note.Most = 39.27;
    note.Limit = limit;
    return note;
  };
  ArrangementNote compression{ArrangementProblem::NeedsCompressionSteel, 1, 3, 2, 30.0, 0.0};
  compression.Width = 0.25;
  compression.Depth = 0.4;
  const Case cases[] = {
      {{ArrangementProblem::ShortThird, 2, 1, 1, 10.35, 7.6}, true, {16, 25},
       "D2-T1, span 2, third 1, bottom: 10.35 cm2 required, 7.60 cm2 provided. Lay larger bars there or more of "
       "them (its design setting allows bars of 16 to 25 mm); where they do not fit, widen that range or enlarge "
       "the section.",
       {"D2-T1, nhịp 2, đoạn 1", "cần 10.35 cm2, bố trí 7.60 cm2", "từ 16 đến 25 mm", "tăng tiết diện"}},
      {{ArrangementProblem::ShortSupport, 2, 0, 1, 10.65, 7.6}, true, {16, 22},
       "D2-T1, support 2, bottom: 10.65 cm2 required, 7.60 cm2 provided. Lay larger bars there or more of them "
       "(its design setting allows bars of 16 to 22 mm); where they do not fit, widen that range or enlarge the "
       "section.",
       {"D2-T1, gối 2", "cần 10.65 cm2, bố trí 7.60 cm2", "từ 16 đến 22 mm"}},
      {{ArrangementProblem::ShortSegment, 4, 0, 3, 15.24, 14.73}, false, {},
       "D2-T1, segment 4, side 3: 15.24 cm2 required, 14.73 cm2 provided. Lay larger bars there or more of them; "
       "where they do not fit, enlarge the section.",
       {"D2-T1, đoạn cột 4", "cần 15.24 cm2, bố trí 14.73 cm2", "tăng tiết diện"}},
      {{ArrangementProblem::ShortSegment, 4, 0, 1, 15.24, 0.0}, false, {16, 25},
       "D2-T1, segment 4, side 1: 15.24 cm2 required, 0.00 cm2 provided. Enlarge the section, or widen the "
       "main-bar diameters of its design setting, run the analysis and arrange again.",
       {"D2-T1, đoạn cột 4", "cần 15.24 cm2, bố trí 0.00 cm2", "Hãy tăng tiết diện"}},
      {limited(2, 45.0, 39.27, 49.86), true, {16, 25},
       "D2-T1, span 1, third 2, top: 45.00 cm2 required, 39.27 cm2 provided. Bars of 16 to 25 mm hold 39.27 cm2 "
       "there at most. Enlarge the section, or widen the main-bar diameters of its design setting, run the "
       "analysis and arrange again.",
       {"cần 45.00 cm2", "từ 16 đến 25 mm đặt được nhiều nhất 39.27 cm2", "tăng tiết diện"}},
      {limited(2, 55.0, 39.27, 49.86), true, {16, 25},
       "D2-T1, span 1, third 2, top: 55.00 cm2 required, 39.27 cm2 provided. Bars of 16 to 25 mm hold 39.27 cm2 "
       "there at most. Without compression steel the section carries at most 49.86 cm2 there. It asks 55.00 cm2 "
       "in the 0.3 x 0.7 section: deepen or widen the section or choose a higher concrete grade, run the "
       "analysis and arrange again (no compression steel is laid).",
       {"nhiều nhất 39.27 cm2", "nhiều nhất 49.86 cm2", "Cần 55.00 cm2 trong tiết diện 0.3 x 0.7", "tăng chiều cao hoặc bề rộng tiết diện"}},
      {limited(2, 30.0, 9.82, 29.40), true, {16, 25},
       "D2-T1, span 1, third 2, top: 30.00 cm2 required, 9.82 cm2 provided. Bars of 16 to 25 mm hold 39.27 cm2 "
       "there at most. Without compression steel the section carries at most 29.40 cm2 there. It asks 30.00 cm2 "
       "in the 0.3 x 0.7 section: deepen or widen the section or choose a higher concrete grade, run the "
       "analysis and arrange again (no compression steel is laid).",
       {"nhiều nhất 29.40 cm2", "tăng chiều cao hoặc bề rộng tiết diện"}},
      {limited(1, 20.0, 15.2, -1.0), true, {16, 25},
       "D2-T1, span 1, third 2, bottom: 20.00 cm2 required, 15.20 cm2 provided. Bars of 16 to 25 mm hold up to "
       "39.27 cm2 there: lay larger bars there or more of them.",
       {"cần 20.00 cm2", "đặt được tới 39.27 cm2", "nhiều thanh hơn"}},
      {compression, true, {16, 25},
       "D2-T1, span 1, third 3, top: the section cannot carry the moment at the depth of the bars as laid without "
       "compression steel. It asks 30.00 cm2 in the 0.25 x 0.4 section: deepen or widen the section or choose a "
       "higher concrete grade, run the analysis and arrange again (no compression steel is laid).",
       {"D2-T1, nhịp 1, đoạn 3", "Cần 30.00 cm2 trong tiết diện 0.25 x 0.4", "tăng chiều cao hoặc bề rộng tiết diện",
        "bê tông cấp cao hơn"}},
      // A 30 x 30 column face that no bar up to 40 mm serves: the section or the grade, not larger bars.
      {[] {
         ArrangementNote note{.Problem = ArrangementProblem::ColumnFaceTooSmall, .Value = 1, .Face = 3,
                              .Required = 60.0, .Provided = 14.73, .Diameter = 25, .Smallest = 16,
                              .Width = 0.3, .Depth = 0.3};
         note.Limit = 37.70;
         return note;
       }(),
       false, {16, 25},
       "D2-T1, segment 1, sides 3 and 4, each: 60.00 cm2 asked; no bars of 16 to 25 mm give that at the 50 mm "
       "clear spacing of bars cast upright in the 0.3 x 0.3 section (they hold 14.73 cm2 at most), nor would "
       "bars of any size up to 40 mm (37.70 cm2 at most). Enlarge the section or choose a higher concrete "
       "grade, and run the analysis again.",
       {"mặt 3 và 4, mỗi mặt", "đến 40 mm", "bê tông cấp cao hơn"}},
      // Faces 1 and 2 of a symmetric column short alike: one line.
      {{ArrangementProblem::ShortSegment, 2, 0, ColumnSides1And2, 12.0, 10.18}, false, {},
       "D2-T1, segment 2, sides 1 and 2, each: 12.00 cm2 required, 10.18 cm2 provided. Lay larger bars there or "
       "more of them; where they do not fit, enlarge the section.",
       {"mặt 1 và 2, mỗi mặt"}},
      // One place too close: said as one, never "1 places".
      {{ArrangementProblem::LayerTooTight, 1}, true, {},
       "D2-T1: the bars stand closer than the code's clear spacing at one place.",
       {"ở một vị trí"}},
      {{ArrangementProblem::LayerTooTight, 3}, true, {},
       "D2-T1: the bars stand closer than the code's clear spacing at 3 places.",
       {"ở 3 vị trí"}},
      {{ArrangementProblem::TooManyMarks, 8}, false, {},
       "D2-T1: the bars need more than 50 marks; the member was not arranged. A detailing member of at most 8 "
       "storeys holds its bars in the 50 marks: divide the column line into members of that many storeys and "
       "arrange again.",
       {"cần hơn 50 số hiệu thép", "nhiều nhất 8 tầng", "chia cột"}},
      {{ArrangementProblem::TooManyMarks, 23}, true, {},
       "D2-T1: the bars need more than 50 marks; the member was not arranged. A detailing member of at most 23 "
       "spans holds its bars in the 50 marks: divide the beam into members of that many spans and arrange again.",
       {"nhiều nhất 23 nhịp", "chia dầm"}},
      // Top bars held short at a support: their leg stopped on a side bar that runs on through,
      // none over a second top bar, and a leg down to the bottom row in a shallow beam.
      {[] {
         ArrangementNote note{.Problem = ArrangementProblem::TopAnchorageShort, .Value = 2, .Required = 900.0,
                              .Provided = 825.0, .Diameter = 32};
         note.Leg = 297.0;
         note.StopDiameter = 10.0;
         note.Apart = 11.0;
         note.Need = 21.0;
         return note;
       }(),
       true, {},
       "D2-T1: the top bars of 32 mm that end in support 2 turn down there in a leg of 297 mm, stopped on a bar "
       "of 10 mm that runs on through the support 11 mm from the leg across (21 mm apart to pass it), and are "
       "anchored 825 mm of the 900 mm they need; lay them on past the support or take the leg down beside that "
       "bar.",
       {"gối 2", "297 mm", "thanh 10 mm", "825 mm trong 900 mm"}},
      {[] {
         ArrangementNote note{.Problem = ArrangementProblem::TopAnchorageShort, .Value = 2, .Required = 900.0,
                              .Provided = 528.0, .Diameter = 32};
         note.StopDiameter = 22.0;
         note.Apart = 5.0;
         note.Need = 27.0;
         note.Straight = true;
         return note;
       }(),
       true, {},
       "D2-T1: the top bars of 32 mm that end in support 2 end there straight over a second top bar of 22 mm "
       "that runs on through the support 5 mm from them across (27 mm apart to pass it), and are anchored 528 mm "
       "of the 900 mm they need; lay them on past the support.",
       {"kết thúc thẳng trong gối 2", "22 mm", "528 mm trong 900 mm"}},
      {[] {
         ArrangementNote note{.Problem = ArrangementProblem::TopAnchorageShort, .Value = 1, .Required = 900.0,
                              .Provided = 542.5, .Diameter = 32};
         note.Leg = 314.5;
         return note;
       }(),
       true, {},
       "D2-T1: the top bars of 32 mm that end in support 1 turn down there in a leg of 315 mm and are anchored "
       "543 mm of the 900 mm they need; widen the support or deepen the beam.",
       {"gối 1", "315 mm", "543 mm trong 900 mm", "tăng chiều cao dầm"}},
      // Bars that find too little of a turned column where they end: short of their rule (told),
      // under the code's least concrete, and beside it (not anchored).
      {[] {
         ArrangementNote note{.Problem = ArrangementProblem::TurnedEndNarrow, .Value = 1, .Face = 2, .Required = 68.5,
                              .Provided = 65.4505, .Diameter = 25};
         note.Need = 37.5;
         note.Across = 112.5;
         note.Meets = 185.1219;
         return note;
       }(),
       true, {},
       "D2-T1: the top bars of 25 mm that end in support 1 stand 112.5 mm off the beam's line, where the turned "
       "column runs 185.1 mm along them: they keep at most 65.5 mm of concrete to their centres from its faces, "
       "where 68.5 mm are needed to stand inside the column's bars, and end where they keep the most, outside the "
       "column's bars. Turn or widen the column, or move the bars in towards the beam's line.",
       {"thép trên đường kính 25 mm", "gối 1", "112.5 mm", "185.1 mm", "65.5 mm", "68.5 mm", "xoay hoặc mở rộng cột"}},
      {[] {
         ArrangementNote note{.Problem = ArrangementProblem::TurnedEndNotHeld, .Value = 3, .Face = 1, .Required = 64.0,
                              .Provided = 27.2685, .Diameter = 16};
         note.Need = 28.0;
         note.Across = 117.0;
         note.Meets = 77.127;
         return note;
       }(),
       true, {},
       "D2-T1: the bottom bars of 16 mm that end in support 3 stand 117 mm off the beam's line, where the turned "
       "column runs 77.1 mm along them: they keep at most 27.3 mm of concrete to their centres from its faces, less "
       "than the code's least concrete over them asks (28 mm; 64 mm to stand inside the column's bars), and cannot "
       "be anchored in it; the beam is not drawn: turn or widen the column, or move the bars in towards the beam's "
       "line.",
       {"thép dưới đường kính 16 mm", "gối 3", "27.3 mm", "(28 mm; cần 64 mm", "không neo được", "dầm không được vẽ"}},
      {[] {
         ArrangementNote note{.Problem = ArrangementProblem::TurnedEndNotHeld, .Value = 1, .Face = 3, .Required = 64.0,
                              .Provided = -7.7, .Diameter = 12};
         note.Need = 28.0;
         note.Across = 117.0;
         return note;
       }(),
       true, {},
       "D2-T1: the side bars of 12 mm that end in support 1 stand 117 mm off the beam's line, where their line "
       "passes beside the turned column: they meet none of it where they need 64 mm of concrete to their centres "
       "from its faces (inside the column's bars), and cannot be anchored in it; the beam is not drawn: turn or "
       "widen the column, or move the bars in towards the beam's line.",
       {"thép cấu tạo mặt bên đường kính 12 mm", "đi ngoài cột xoay", "64 mm", "dầm không được vẽ"}},
      {{ArrangementProblem::NoBarsFit, 3}, true, {},
       "D2-T1: no bars fit 3 thirds of spans; they were left empty. Enlarge the section, or widen the main-bar "
       "diameters of its design setting, run the analysis and arrange again.",
       {"3 đoạn nhịp", "Hãy tăng tiết diện"}},
  };
  for (const Case& c : cases) {
    SwitchLanguage(LanguageEnglish);
    EXPECT_EQ(ArrangementNoteLine("D2-T1", c.note, {}, c.beam, c.range), c.english);
    SwitchLanguage(LanguageVietnamese);
    const std::string line = ArrangementNoteLine("D2-T1", c.note, {}, c.beam, c.range);
    for (const char* part : c.vietnamese) EXPECT_NE(line.find(part), std::string::npos) << part << "\n in " << line;
  }
  SwitchLanguage(language);
}

TEST(MnBotriClick, ArrangesThroughTheEditDoor) {
  ArrangementModel f;
  RecordingReporter reporter;
  ProgramContext program(f.model, reporter);
  ModelChanges announced = 0;
  program.changes().Listen([&announced](ModelChanges changes) { announced |= changes; });

  MnBotriClick(program);
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{GetText(ReinforcementText::NoDetailingMember)}));
  EXPECT_FALSE(f.model.ModelModified);

  f.Joints({0.0, 6.0});
  f.Member(1, 1, 2);
  f.Detailing("A", 1, {1, 2}, {{1}});
  f.model.ResultsLocked = true;  // detailing needs the locked results and passes the lock
  MnBotriClick(program);  // no results: nothing arranged
  EXPECT_FALSE(f.model.BarsArranged);
  EXPECT_FALSE(SteelMenuModifyEnabled(program));
  EXPECT_EQ(reporter.statusTexts.back(), FormatText(ReinforcementText::ArrangeFinished, {"0", "1"}));

  f.Record(1, 1, EvenStations(6.0, 4, 2.0, 2.0));
  f.WriteResults();
  MnBotriClick(program);
  EXPECT_TRUE(f.model.BarsArranged);
  EXPECT_TRUE(SteelMenuModifyEnabled(program));
  EXPECT_TRUE(f.model.ModelModified);
  EXPECT_NE(announced & ChangeDetailing, 0u);
  EXPECT_EQ(reporter.statusTexts.front(), GetText(ReinforcementText::ArrangeStatus));
  // It ends by saying how many detailing members got their bars.
  EXPECT_EQ(reporter.statusTexts.back(), FormatText(ReinforcementText::ArrangeFinished, {"1", "1"}));
}

}  // namespace

// The top bars that end on a support, each held by its length inside the support past the near face
// and its leg as laid, against the 900 mm a Ø32 needs (TCVN 356-2005, B20, AII: (0.7 x 2800 / 115 +
// 11) x 32 = 897.3 mm, up to 900). Two spans of 6 m, 0.3 x 0.7, on columns 0.6 wide whose cages stand
// 56 mm in, 25 mm cover, at least 20 mm over a bar and 23 mm to the stirrup's inside. By hand: a Ø32
// top corner stopped at support 2 ends 56 + 16 = 72 mm from its far face, 528 mm inside it. Over a
// Ø25 bottom corner and Ø10 side bars at mid-depth that run through, its leg stops on the side bar
// (its centre 11 mm from the leg's across, 21 apart to pass) at 345 mm: 297 mm long, 825 mm held;
// at support 1, where nothing runs through, its leg comes down to the bottom row, 614.5 mm: held.
// Over a Ø22 second top corner that runs through (5 mm from it across, 27 apart to pass) it has no
// leg: 528 mm. In a beam 0.4 deep on columns 0.3 wide the leg of 314.5 mm and 228 mm inside hold
// 542.5 mm at either end.
TEST(CheckTopBarAnchorages, AStoppedLegOrNoneIsNamedWithItsSupportAndFigures) {
  const auto line = [](int layer, double diameter, int from, int to) { return qvtest::CagedLine(layer, diameter, from, to); };
  const auto caged = [](std::vector<BeamBar> rows, double depth, double support) {
    return qvtest::CagedBeam(std::move(rows), depth, support);
  };
  const auto anchorage = [](double diameter) { return diameter == 32.0 ? 0.90 : 0.0; };
  struct Expected {
    int support;
    double held, leg, stop, apart, need;
    bool straight;
  };
  struct Case {
    const char* what;
    BeamBarGeometry beam;
    std::vector<Expected> notes;
  };
  const Case cases[] = {
      {"a leg stopped on a side bar",
       caged({line(3, 32, 1, 1), line(1, 25, 1, 2), line(5, 10, 1, 2)}, 0.7, 0.6),
       {{2, 825.0, 297.0, 10.0, 11.0, 21.0, false}}},
      {"no leg over a second top bar",
       caged({line(3, 32, 1, 1), line(4, 22, 1, 2), line(1, 25, 1, 1)}, 0.7, 0.6),
       {{2, 528.0, 0.0, 22.0, 5.0, 27.0, true}}},
      {"a full leg in a shallow beam", caged({line(3, 32, 1, 1), line(1, 25, 1, 1)}, 0.4, 0.3),
       {{1, 542.5, 314.5, 0.0, 0.0, 0.0, false}, {2, 542.5, 314.5, 0.0, 0.0, 0.0, false}}},
      {"a full leg held", caged({line(3, 32, 1, 1), line(1, 25, 1, 1)}, 0.7, 0.6), {}},
  };
  for (const Case& c : cases) {
    const std::vector<ArrangementNote> notes = CheckTopBarAnchorages(c.beam, anchorage);
    ASSERT_EQ(notes.size(), c.notes.size()) << c.what;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const ArrangementNote& note = notes[i];
      const Expected& e = c.notes[i];
      EXPECT_EQ(note.Problem, ArrangementProblem::TopAnchorageShort) << c.what;
      EXPECT_EQ(note.Value, e.support) << c.what;
      EXPECT_EQ(note.Diameter, 32) << c.what;
      EXPECT_NEAR(note.Required, 900.0, 1e-9) << c.what;
      EXPECT_NEAR(note.Provided, e.held, 1e-9) << c.what;
      EXPECT_NEAR(note.Leg, e.leg, 1e-9) << c.what;
      EXPECT_NEAR(note.StopDiameter, e.stop, 1e-9) << c.what;
      EXPECT_NEAR(note.Apart, e.apart, 1e-9) << c.what;
      EXPECT_NEAR(note.Need, e.need, 1e-9) << c.what;
      EXPECT_EQ(note.Straight, e.straight) << c.what;
    }
  }
}

// A top corner pair of Ø32 over both spans of CagedBeam, laps 2.2 m long (the middle third of a 6 m
// span holds one only at mid-span), each piece at most 8 m: no lap reaches, so each bar stops at
// support 2 from both sides. By hand, as the check above: over a Ø25 bottom corner and Ø10 side bars
// that run through, each stopped end holds 528 + 297 = 825 mm of the 900. Its two pieces then run
// on past the support, straight, each 900 mm past its own near face: 900 - 300 = 600 mm past the
// support's centre, the first to 6.6 m, the second from 5.4 m, overlapping 1.2 m across it: the first
// from 72 mm inside support 1 (-0.228 m) with its leg of 614.5 mm down to the bottom row, 6.828 +
// 0.6145 = 7.4425 m, within the 8 m (stopped it was 6.456 + 0.6145 + 0.297 = 7.3675 m). The second
// corner's bars stay stopped there: the first pair's overlap stands at the support, closer than 1.3
// laps to any other, and the check names support 2 for it. Where a full leg holds the end, within
// a stock of 7.4 m, or with the row too full for the pair beside it, every bar stays stopped.
TEST(RunOnPastShortStops, ATopBarHeldShortAtASupportRunsOnPastItWhereTheRowAndStockAllow) {
  const auto line = [](int layer, double diameter, int from, int to, int count = 2) {
    return qvtest::CagedLine(layer, diameter, from, to, count);
  };
  const auto anchorage = [](double diameter) { return diameter == 32.0 ? 0.90 : 0.0; };
  struct Case {
    const char* what;
    std::vector<BeamBar> rows;
    double stock;
    int runOn;                     // pairs of pieces run on past support 2
    std::vector<double> named;     // held (mm) at each support the check still names
  };
  const BeamBar middle = [&] {  // two more Ø32 in span 2, from 0.4 m (past the support's face) to 3 m
    BeamBar bar = line(3, 32, 2, 2);
    bar.startPos = 0.4;
    bar.endPos = 3.0;
    bar.places = {2, -2};
    return bar;
  }();
  const Case cases[] = {
      {"a leg stopped on a side bar", {line(3, 32, 1, 2), line(1, 25, 1, 2), line(5, 10, 1, 2)}, 8.0, 1, {825.0}},
      {"a full leg", {line(3, 32, 1, 2), line(1, 25, 1, 2)}, 8.0, 0, {}},
      {"a stock of 7.4 m", {line(3, 32, 1, 2), line(1, 25, 1, 2), line(5, 10, 1, 2)}, 7.4, 0, {825.0}},
      {"a full row", {line(3, 32, 1, 2), middle, line(1, 25, 1, 2), line(5, 10, 1, 2)}, 8.0, 0, {825.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BeamBarGeometry beam = qvtest::CagedBeam(c.rows);
    std::vector<FaceMark> marks;
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      if (!c.rows[r].top) continue;
      const bool lapped = r == 0;
      marks.push_back({static_cast<int>(marks.size()) + 1, c.rows[r], c.rows[r].count, 32.0, lapped ? 2.2 : 0.0,
                       c.rows[r].places, false, 0.9, lapped ? 0.9 : 0.0});
    }
    std::vector<LapProblem> problems;
    const std::vector<FaceLine> lines = PlaceFaceLaps(marks, beam, c.stock, problems, BarCover(41.0, 20.0, 23.0));
    EXPECT_TRUE(problems.empty());
    int runOn = 0, stopped = 0;
    for (const FaceLine& l : lines) {
      if (l.mark != 1) continue;
      const BeamBar& p = l.piece;
      if (p.startSpan == 1 && p.endSpan == 2 && std::fabs(p.endPos - 0.6) < 1e-9 && p.startPos == 0.0) ++runOn;
      if (p.startSpan == 1 && p.endSpan == 1 && std::fabs(p.endPos - 6.0) < 1e-9) ++stopped;
      EXPECT_LE(PieceCutLength(p, marks[0].bar, beam), c.stock + 1e-9);
    }
    EXPECT_EQ(runOn, c.runOn);
    EXPECT_EQ(runOn + stopped, 2);
    // Measured as Arrange's check measures the decided lines.
    std::erase_if(beam.rows, [](const BeamBar& row) { return row.top; });
    for (const FaceLine& l : lines) {
      BeamBar piece = l.piece;
      piece.count = l.count;
      piece.places = l.places;
      beam.rows.push_back(piece);
    }
    const std::vector<ArrangementNote> notes = CheckTopBarAnchorages(beam, anchorage);
    ASSERT_EQ(notes.size(), c.named.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(notes[i].Value, 2);
      EXPECT_NEAR(notes[i].Provided, c.named[i], 1e-9);
    }
  }
}

// The bars that end in columns turned 45 degrees at both ends of CagedBeam (support 2 square to it),
// each column as wide along the line as its chord (c sqrt 2). By hand: the side inset is the Ø25's
// 25 mm (37.5 - 12.5), so the Ø25 top corners stand 112.5 mm and the Ø16 bottom corners 117 mm off
// the line; a Ø25 keeps 56 + 12.5 = 68.5 mm by its rule and 25 + 12.5 = 37.5 by the code's least, a
// Ø16 64 and 20 + 8 = 28. A square of side c at 45 degrees leaves a line y off its centre at most
// c / 2 - y / sqrt 2 of concrete, c sqrt 2 - 2 y long:
// - 40 x 40 (120.5 and 117.3 mm) and 30 x 30 (70.5 and 67.3, just enough): nothing to say;
// - 29 x 29: the Ø25 65.5 mm over 185.1, the Ø16 62.3 over 176.1: both short of the rule, above the
//   code's least: told, the member drawn;
// - 22 x 22: 30.5 over 86.1 and 27.3 over 77.1: under the least, not anchored;
// - 15 x 15: both lines pass beside it (-4.5 and -7.7 mm).
TEST(CheckTurnedSupports, ABarThatFindsTooLittleOfATurnedColumnIsNamedWithItsFigures) {
  using qvtest::CagedLine;
  struct Expected {
    int face;
    ArrangementProblem problem;
    double across, meets, found, needed, least;
  };
  struct Case {
    double side;
    std::vector<Expected> each;  // at supports 1 and 3 alike, bottom first
  };
  const auto narrow = ArrangementProblem::TurnedEndNarrow;
  const auto notHeld = ArrangementProblem::TurnedEndNotHeld;
  const Case cases[] = {
      {0.40, {}},
      {0.30, {}},
      {0.29, {{1, narrow, 117.0, 176.1219, 62.2685, 64.0, 28.0}, {2, narrow, 112.5, 185.1219, 65.4505, 68.5, 37.5}}},
      {0.22, {{1, notHeld, 117.0, 77.1270, 27.2685, 64.0, 28.0}, {2, notHeld, 112.5, 86.1270, 30.4505, 68.5, 37.5}}},
      {0.15, {{1, notHeld, 117.0, 0.0, -7.7315, 64.0, 28.0}, {2, notHeld, 112.5, 0.0, -4.5495, 68.5, 37.5}}},
  };
  for (const Case& c : cases) {
    const TurnedColumn square{c.side, c.side, 45.0};
    BeamBarGeometry beam = qvtest::CagedBeam({CagedLine(3, 25, 1, 2), CagedLine(1, 16, 1, 2)});
    beam.supportWidths = {TurnedChord(square), 0.6, TurnedChord(square)};
    beam.supportTurns = {square, {}, square};
    const std::vector<ArrangementNote> notes = CheckTurnedSupports(beam);
    const std::string what = std::to_string(c.side);
    ASSERT_EQ(notes.size(), 2 * c.each.size()) << what;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      const ArrangementNote& note = notes[i];
      const Expected& e = c.each[i % c.each.size()];
      EXPECT_EQ(note.Value, i < c.each.size() ? 1 : 3) << what;
      EXPECT_EQ(note.Face, e.face) << what;
      EXPECT_EQ(note.Problem, e.problem) << what;
      EXPECT_EQ(note.Diameter, e.face == 2 ? 25 : 16) << what;
      EXPECT_NEAR(note.Across, e.across, 1e-6) << what;
      EXPECT_NEAR(note.Meets, e.meets, 1e-3) << what;
      EXPECT_NEAR(note.Provided, e.found, 1e-3) << what;
      EXPECT_NEAR(note.Required, e.needed, 1e-6) << what;
      EXPECT_NEAR(note.Need, e.least, 1e-6) << what;
    }
  }
}
