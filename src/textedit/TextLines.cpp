// A text held as its lines, with the cursor, the selection, the edits and their undo.
#include "textedit/TextLines.h"

#include <algorithm>
#include <iterator>

namespace quorvat {

namespace {

// The place after `text` put in at `start`.
TextPosition EndOf(TextPosition start, std::u16string_view text) {
  const std::size_t lastBreak = text.rfind(u'\n');
  if (lastBreak == std::u16string_view::npos) return {start.line, start.column + text.size()};
  const std::size_t breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
  return {start.line + breaks, text.size() - lastBreak - 1};
}

}  // namespace

void TextLines::SetText(std::u16string_view text) {
  lines_.clear();
  lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n')) + 1);
  widest_ = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u'\n', start);
    const std::u16string_view line = text.substr(start, end == std::u16string_view::npos ? end : end - start);
    lines_.emplace_back(line);
    widest_ = std::max(widest_, line.size());
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  cursor_ = anchor_ = {};
  undo_.clear();
  modified_ = false;
  cleanDepth_ = 0;
}

std::u16string TextLines::Text() const {
  std::size_t size = lines_.size() - 1;
  for (const std::u16string& line : lines_) size += line.size();
  std::u16string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text.push_back(u'\n');
    text += lines_[i];
  }
  return text;
}

std::u16string TextLines::SelectedText() const { return Between(SelectionStart(), SelectionEnd()); }

TextPosition TextLines::Held(TextPosition p) const {
  p.line = std::min(p.line, lines_.size() - 1);
  p.column = std::min(p.column, lines_[p.line].size());
  return p;
}

void TextLines::MoveTo(TextPosition to, bool select) {
  cursor_ = Held(to);
  if (!select) anchor_ = cursor_;
}

void TextLines::SelectAll() {
  anchor_ = {};
  cursor_ = End();
}

std::u16string TextLines::Between(TextPosition from, TextPosition to) const {
  if (from.line == to.line) return lines_[from.line].substr(from.column, to.column - from.column);
  std::u16string text = lines_[from.line].substr(from.column);
  for (std::size_t line = from.line + 1; line < to.line; ++line) {
    text.push_back(u'\n');
    text += lines_[line];
  }
  text.push_back(u'\n');
  text += lines_[to.line].substr(0, to.column);
  return text;
}

TextPosition TextLines::Replace(TextPosition from, TextPosition to, std::u16string_view text) {
  const std::u16string tail = lines_[to.line].substr(to.column);
  std::u16string& first = lines_[from.line];
  first.erase(from.column);
  // The lines of the text put in, the first joined to what stood before it.
  std::vector<std::u16string> added;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(u'\n', start)) != std::u16string_view::npos; start = end + 1) {
    if (added.empty()) {
      first.append(text.substr(start, end - start));
      added.emplace_back();  // marks the first line as done
    } else {
      added.emplace_back(text.substr(start, end - start));
    }
  }
  const TextPosition end = EndOf(from, text);
  if (added.empty()) {
    first.append(text.substr(start));
    first += tail;
    widest_ = std::max(widest_, first.size());
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(from.line) + 1,
                 lines_.begin() + static_cast<std::ptrdiff_t>(to.line) + 1);
    return end;
  }
  widest_ = std::max(widest_, first.size());
  added.erase(added.begin());
  std::u16string last(text.substr(start));
  last += tail;
  widest_ = std::max(widest_, last.size());
  added.push_back(std::move(last));
  for (const std::u16string& line : added) widest_ = std::max(widest_, line.size());
  // The lines from.line + 1 .. to.line make way for the added ones.
  const auto keptEnd = lines_.begin() + static_cast<std::ptrdiff_t>(to.line) + 1;
  const auto removedFrom = lines_.begin() + static_cast<std::ptrdiff_t>(from.line) + 1;
  const std::size_t removed = to.line - from.line;
  const std::size_t common = std::min(removed, added.size());
  std::move(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(common), removedFrom);
  if (added.size() > removed) {
    lines_.insert(keptEnd, std::make_move_iterator(added.begin() + static_cast<std::ptrdiff_t>(common)),
                  std::make_move_iterator(added.end()));
  } else {
    lines_.erase(removedFrom + static_cast<std::ptrdiff_t>(common), keptEnd);
  }
  return end;
}

void TextLines::Apply(TextPosition from, TextPosition to, std::u16string_view text) {
  if (from == to && text.empty()) return;
  Edit edit{from, Between(from, to), std::u16string(text), cursor_, anchor_};
  cursor_ = anchor_ = Replace(from, to, text);
  if (cleanDepth_ && *cleanDepth_ > undo_.size()) cleanDepth_.reset();
  undo_.push_back(std::move(edit));
  modified_ = true;
}

void TextLines::Insert(std::u16string_view text) { Apply(SelectionStart(), SelectionEnd(), text); }

void TextLines::DeleteBackward() {
  if (HasSelection()) return Apply(SelectionStart(), SelectionEnd(), {});
  if (cursor_ == TextPosition{}) return;
  const TextPosition before = cursor_.column > 0 ? TextPosition{cursor_.line, cursor_.column - 1}
                                                 : TextPosition{cursor_.line - 1, lines_[cursor_.line - 1].size()};
  Apply(before, cursor_, {});
}

void TextLines::DeleteForward() {
  if (HasSelection()) return Apply(SelectionStart(), SelectionEnd(), {});
  if (cursor_ == End()) return;
  const TextPosition after = cursor_.column < lines_[cursor_.line].size() ? TextPosition{cursor_.line, cursor_.column + 1}
                                                                          : TextPosition{cursor_.line + 1, 0};
  Apply(cursor_, after, {});
}

bool TextLines::Undo() {
  if (undo_.empty()) return false;
  const Edit edit = std::move(undo_.back());
  undo_.pop_back();
  Replace(edit.start, EndOf(edit.start, edit.inserted), edit.removed);
  cursor_ = edit.cursorBefore;
  anchor_ = edit.anchorBefore;
  modified_ = !cleanDepth_ || *cleanDepth_ != undo_.size();
  return true;
}

void TextLines::SetModified(bool modified) {
  modified_ = modified;
  if (!modified) {
    cleanDepth_ = undo_.size();
  } else if (cleanDepth_ && *cleanDepth_ == undo_.size()) {
    cleanDepth_.reset();
  }
}

}  // namespace quorvat
