// A text held as its lines, for the editor's view of large texts: nothing is laid out beyond the
// lines on the screen, so a report of half a million lines opens as fast as it is read. The
// cursor and the selection, the edits, their undo and the modified flag are kept here; the
// widget only draws the lines it shows and turns keys and the mouse into these calls.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvat {

// A place in the text: line and column, both from 0; the column counts UTF-16 units.
struct TextPosition {
  std::size_t line = 0;
  std::size_t column = 0;
  auto operator<=>(const TextPosition&) const = default;
};

class TextLines {
 public:
  TextLines() : lines_(1) {}

  // The text, "\n" between lines; the cursor goes to the start, the undo steps go and the text
  // counts as unchanged.
  void SetText(std::u16string_view text);
  // The text, "\n" between lines.
  std::u16string Text() const;

  std::size_t LineCount() const { return lines_.size(); }
  const std::u16string& Line(std::size_t line) const { return lines_[line]; }
  // The length of the longest line there has been since the text was set (in UTF-16 units): the
  // width the view scrolls over.
  std::size_t WidestLine() const { return widest_; }

  TextPosition Cursor() const { return cursor_; }
  TextPosition Anchor() const { return anchor_; }
  bool HasSelection() const { return cursor_ != anchor_; }
  // The selection's first and last place.
  TextPosition SelectionStart() const { return std::min(cursor_, anchor_); }
  TextPosition SelectionEnd() const { return std::max(cursor_, anchor_); }
  std::u16string SelectedText() const;

  // Places the cursor (held within the text); the selection runs from the anchor to it when
  // `select`, otherwise there is none.
  void MoveTo(TextPosition to, bool select);
  void SelectAll();
  // The place at the end of the text.
  TextPosition End() const { return {lines_.size() - 1, lines_.back().size()}; }

  // Typing and pasting: `text` in place of the selection ("\n" starts a new line).
  void Insert(std::u16string_view text);
  // The selection, or else the character before (Backspace) or after (Delete) the cursor; at a
  // line's start or end the lines are joined.
  void DeleteBackward();
  void DeleteForward();
  // Takes back the last edit; false when there is none.
  bool Undo();
  bool CanUndo() const { return !undo_.empty(); }

  // Changed since the text was set or last marked unchanged; an undo back to that point makes it
  // unchanged again.
  bool Modified() const { return modified_; }
  void SetModified(bool modified);

 private:
  struct Edit {
    TextPosition start;
    std::u16string removed;
    std::u16string inserted;
    TextPosition cursorBefore;
    TextPosition anchorBefore;
  };
  TextPosition Held(TextPosition p) const;
  std::u16string Between(TextPosition from, TextPosition to) const;
  // Replaces the text between two places; answers the end of what was put in.
  TextPosition Replace(TextPosition from, TextPosition to, std::u16string_view text);
  void Apply(TextPosition from, TextPosition to, std::u16string_view text);

  std::vector<std::u16string> lines_;
  TextPosition cursor_;
  TextPosition anchor_;
  std::size_t widest_ = 0;
  std::vector<Edit> undo_;
  bool modified_ = false;
  // The undo depth at which the text was unchanged; none once that point has been undone past.
  std::optional<std::size_t> cleanDepth_ = 0;
};

}  // namespace quorvat
