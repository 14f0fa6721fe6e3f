// What a section of the model file plugs into: the read and write contexts, the section table
// entry, and the helpers every section reader and writer shares (element lists, list lines).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/ModelText.h"

namespace quorvat {

class Reporter;

enum class ElementKind { Joint, Member, Plate };

// The indices of the elements an element list names: "TC" for all `count` elements, else element
// numbers separated by commas, looked up in `index`; a number that no element has is passed over
// (and added to `missing` when given). Returns false when an item is not an integer (the caller
// reports its own message).
bool ElementsOfList(std::string_view list, std::size_t count, const ElementIndex& index, std::vector<int>& indices,
                    std::vector<int>* missing = nullptr);

// One read of a model file: the model being filled, the upper-cased text held in memory, and the
// status of the read (true until the first failure).
class SectionReadContext {
 public:
  SectionReadContext(Model& model, LineCursor& text, Reporter& reporter)
      : model(model), text(text), reporter(reporter) {}

  Model& model;
  LineCursor& text;
  Reporter& reporter;
  bool ok = true;
  int embedDepthLine = 0;  // the HETHONG line whose NGAM= gave the embedment depth (0: none)
  bool forAnalysis = false;  // read for the analysis, which refuses what it cannot compute with

  // Shows the text of `textId` followed directly by the number of the line last read, and fails
  // the read.
  void FailAtLine(int textId);
  // Shows `message` (UTF-8) as it stands, and fails the read.
  void Fail(const std::string& message);

  // ElementsOfList for the elements of `kind` in the model. Lookups go through an index built once
  // per read, so long lists on large models stay fast.
  bool ListedElements(std::string_view list, ElementKind kind, std::vector<int>& indices,
                      std::vector<int>* missing = nullptr);

  // A line that names elements the model does not have: what it gives is left out for them, and
  // the line is named once the read is done (LeftOutMessage), never passed over without a word.
  struct LeftOut {
    int lineNo;
    std::string section;  // the section's keyword
    ElementKind kind;
    std::string numbers;  // "9" or "9, 12"
  };
  std::vector<LeftOut> leftOut;
  // Notes the elements `missing` of the line last read, of section `section`.
  void NoteMissing(std::string_view section, ElementKind kind, const std::vector<int>& missing);
  // The message naming the lines noted, after the text `introTextId`; each line's place is given
  // by `where(lineNo, section)`. Empty when none was noted.
  template <typename Where>
  std::string LeftOutMessage(int introTextId, Where where) const;

 private:
  std::optional<ElementIndex> nodeIndex_, memberIndex_, shellIndex_;
};

// The note of one line that names missing elements (`where` says where the line is).
std::string LeftOutNote(const SectionReadContext::LeftOut& line, const std::string& where);
// The intro text `introTextId` and the notes, one a line.
std::string JoinLeftOutNotes(int introTextId, const std::vector<std::string>& notes);

template <typename Where>
std::string SectionReadContext::LeftOutMessage(int introTextId, Where where) const {
  std::vector<std::string> notes;
  for (const LeftOut& line : leftOut) notes.push_back(LeftOutNote(line, where(line.lineNo, line.section)));
  return JoinLeftOutNotes(introTextId, notes);
}

// One write of a model file: the model and the lines being produced (CR LF is added on saving).
struct SectionWriteContext {
  const Model& model;
  const std::string& path;    // the file being written (for the head line)
  std::vector<std::string>& lines;

  void Line(std::string text) { lines.push_back(std::move(text)); }
};

using SectionReader = void (*)(SectionReadContext&);
using SectionWriter = void (*)(SectionWriteContext&);

// One section of the model file. `readStep` is its step in the reading order (2 to 20; the
// working copy is step 1); sections of one step are read in table order.
struct ModelFileSection {
  std::string_view keyword;
  int readStep;
  SectionReader read;   // nullptr: not read (yet)
  SectionWriter write;  // nullptr: not written (yet)
};

// The sections in the fixed writing order (the table lives in ModelFileSectionTable.cpp).
const std::vector<ModelFileSection>& ModelFileSections();

// The progress shown after a reading step (1 to 19), -1 for a step that sets none.
int ProgressAfterReadStep(int step);

// --- helpers for writers -------------------------------------------------------------------

// `text` right-justified in `width` characters; a longer text is kept whole.
std::string PadLeft(std::string_view text, std::size_t width);

// A field after another on a line: PadLeft, but with at least one blank before the text, so that
// a value that fills its width is never glued to the field before it.
std::string PadField(std::string_view text, std::size_t width);

// Cuts a comma list into pieces of at most `width` characters, each ending before a comma.
std::vector<std::string> SplitListForLines(std::string_view list, std::size_t width = 60);

// Writes a list as list lines: two blanks, a piece of the list, one blank and `keyAndValue`
// (such as "VL=BT"), repeated on every line when the list is cut.
void WriteListLines(SectionWriteContext& out, std::string_view list, std::string_view keyAndValue);

// Gathers elements with equal values into at most 20 groups and writes each as list lines;
// when a 21st group is needed the 20 held are written first (in the order they were started).
template <typename Values>
class GroupedListLines {
 public:
  using Equal = std::function<bool(const Values&, const Values&)>;
  using Format = std::function<std::string(const Values&)>;  // "KEY=value" of a group

  GroupedListLines(SectionWriteContext& out, Equal equal, Format format)
      : out_(out), equal_(std::move(equal)), format_(std::move(format)) {}

  void Add(int number, const Values& values) {
    for (auto& group : groups_)
      if (equal_(group.values, values)) {
        group.list += ',';
        group.list += std::to_string(number);
        return;
      }
    if (groups_.size() >= kMaxGroups) Flush();
    groups_.push_back(Group{std::to_string(number), values});
  }
  // Writes the groups still held; call once after the last element.
  void Flush() {
    for (const auto& group : groups_) WriteListLines(out_, group.list, format_(group.values));
    groups_.clear();
  }

 private:
  static constexpr std::size_t kMaxGroups = 20;
  struct Group {
    std::string list;
    Values values;
  };
  SectionWriteContext& out_;
  Equal equal_;
  Format format_;
  std::vector<Group> groups_;
};

}  // namespace quorvat
