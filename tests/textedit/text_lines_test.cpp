// The large texts' lines: the text in and out, edits across lines and their undo, the modified
// flag as the save question reads it, and places held within the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "textedit/TextLines.h"

namespace quorvat {
namespace {

TEST(TextLines, TheTextComesBackAsItWentIn) {
  for (const std::u16string text : {u"", u"one", u"one\ntwo", u"\n\nthree\n", u"L\u1ef1c \u0111\u1ea7u"}) {
    TextLines lines;
    lines.SetText(text);
    EXPECT_EQ(lines.Text(), text);
    EXPECT_EQ(lines.LineCount(), static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n')) + 1);
    EXPECT_FALSE(lines.Modified());
    EXPECT_FALSE(lines.CanUndo());
  }
}

TEST(TextLines, EditsAcrossLinesAndTheirUndo) {
  struct Case {
    const char* what;
    std::function<void(TextLines&)> edit;
    std::u16string after;
    TextPosition cursor;
  };
  const std::u16string start = u"abc\ndef\nghi";
  const Case cases[] = {
      {"typing within a line", [](TextLines& t) { t.MoveTo({1, 1}, false); t.Insert(u"XY"); }, u"abc\ndXYef\nghi", {1, 3}},
      {"a line break within a line", [](TextLines& t) { t.MoveTo({1, 1}, false); t.Insert(u"\n"); }, u"abc\nd\nef\nghi", {2, 0}},
      {"lines pasted over a selection of lines",
       [](TextLines& t) { t.MoveTo({0, 2}, false); t.MoveTo({2, 1}, true); t.Insert(u"1\n2\n3\n4"); },
       u"ab1\n2\n3\n4hi", {3, 1}},
      {"one line over a selection of lines",
       [](TextLines& t) { t.MoveTo({2, 1}, false); t.MoveTo({0, 1}, true); t.Insert(u"-"); }, u"a-hi", {0, 2}},
      {"backspace at a line's start joins it to the one before",
       [](TextLines& t) { t.MoveTo({2, 0}, false); t.DeleteBackward(); }, u"abc\ndefghi", {1, 3}},
      {"delete at a line's end joins the next",
       [](TextLines& t) { t.MoveTo({0, 3}, false); t.DeleteForward(); }, u"abcdef\nghi", {0, 3}},
      {"backspace takes the selection only",
       [](TextLines& t) { t.MoveTo({0, 1}, false); t.MoveTo({1, 2}, true); t.DeleteBackward(); }, u"af\nghi", {0, 1}},
      {"select all and type", [](TextLines& t) { t.SelectAll(); t.Insert(u"z"); }, u"z", {0, 1}},
  };
  for (const Case& c : cases) {
    TextLines lines;
    lines.SetText(start);
    c.edit(lines);
    EXPECT_EQ(lines.Text(), c.after) << c.what;
    EXPECT_EQ(lines.Cursor(), c.cursor) << c.what;
    EXPECT_TRUE(lines.Modified()) << c.what;
    while (lines.Undo()) {
    }
    EXPECT_EQ(lines.Text(), start) << c.what;
    EXPECT_FALSE(lines.Modified()) << c.what << ": undone back to the text as it was set";
  }
}

TEST(TextLines, NothingToDeleteAtTheEndsChangesNothing) {
  TextLines lines;
  lines.SetText(u"ab\ncd");
  lines.DeleteBackward();  // at the start
  lines.MoveTo(lines.End(), false);
  lines.DeleteForward();  // at the end
  EXPECT_EQ(lines.Text(), u"ab\ncd");
  EXPECT_FALSE(lines.Modified());
  EXPECT_FALSE(lines.CanUndo());
}

TEST(TextLines, ModifiedFollowsTheSavedPoint) {
  TextLines lines;
  lines.SetText(u"x");
  lines.MoveTo(lines.End(), false);
  lines.Insert(u"1");
  lines.SetModified(false);  // saved with "x1"
  lines.Insert(u"2");
  EXPECT_TRUE(lines.Modified());
  lines.Undo();
  EXPECT_FALSE(lines.Modified()) << "back at what was saved";
  lines.Undo();
  EXPECT_TRUE(lines.Modified()) << "before what was saved";
  lines.Insert(u"3");  // the saved point can no longer be reached by undo
  lines.Undo();
  EXPECT_EQ(lines.Text(), u"x");
  EXPECT_TRUE(lines.Modified());
}

TEST(TextLines, PlacesAreHeldWithinTheTextAndTheWidestLineGrows) {
  TextLines lines;
  lines.SetText(u"short\nlonger line");
  EXPECT_EQ(lines.WidestLine(), 11u);
  lines.MoveTo({9, 99}, false);
  EXPECT_EQ(lines.Cursor(), (TextPosition{1, 11}));
  lines.MoveTo({0, 99}, true);
  EXPECT_EQ(lines.SelectedText(), u"\nlonger line");
  lines.MoveTo({0, 0}, false);
  lines.Insert(u"a line longer than both\n");
  EXPECT_EQ(lines.WidestLine(), 23u);
}

}  // namespace
}  // namespace quorvat
