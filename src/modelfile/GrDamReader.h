// What the two GR/Dam layouts share: the file's lines read by position with their numbers, fields
// split on runs of blanks and read as strict numbers, and the parts both layouts hold (sections,
// material, load cases, design line, combinations, the fixed model settings).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/ModelText.h"
#include "modelfile/ModelFileSection.h"

namespace quorvat {

class Reporter;

// The numbering of the special layout (10 f + g) and the repeat digit of a member code hold no more.
inline constexpr int GrDamMaxSpacings = 9;
inline constexpr int GrDamMaxRepeat = 9;
// No line of either layout needs more fields: the longest, the section line, holds 6 for each of
// at most 20 sections, a load line 2 or 3 for each load of a member or joint. A longer line is
// refused before its fields are held, so that a damaged file of one huge line is read in memory
// of the order of its size.
inline constexpr std::size_t GrDamMaxFieldsPerLine = 10000;

class GrDamReader {
 public:
  // `bytes` is the whole file; its lines are found as they are read (LF ends a line, a CR before
  // it is dropped, a last line without an end is kept).
  GrDamReader(Model& model, Reporter& reporter, std::string bytes, std::string path = {});

  Model& model;

  bool ok() const { return ok_; }
  // The number of the line last read (1 is the title).
  int LineNo() const { return next_; }
  // The next line, split into its fields. At the end of the file the cut is reported and the read
  // fails: a count never waits for lines that are not there. A line of more than
  // GrDamMaxFieldsPerLine fields is refused.
  bool NextFields(Tokens& fields);
  // Passes over the next line unread (the title); false at the end of the file, as NextFields.
  bool SkipLine();
  // The next read gives line `lineNo` (1-based).
  void SeekLine(int lineNo) { next_ = lineNo - 1; }
  // True when only blank lines (or none) remain.
  bool OnlyBlankLinesLeft();

  // Report and fail; each returns false so that a caller can `return Fail...`.
  bool Fail(const std::string& message);
  bool FailAtLine(int textId);  // the numbered text followed by the line number
  bool FailAtLine(int textId, int lineNo);  // the same for a line read earlier
  bool FailBadLine();           // a line no numbered text covers
  bool FailTooMany(int capacity, int entriesTextId);

  // Field `i` as a strict integer or real; false when absent or not a number.
  static bool Integer(const Tokens& fields, std::size_t i, int& value);
  static bool Real(const Tokens& fields, std::size_t i, double& value);

  // Refuses more sections or load cases than the tables hold (at the counts line) and records them.
  bool TakeCounts(int sections, int loadCases);
  int SectionCount() const { return sectionCount_; }

  // The section line: six values per section. A group whose third to sixth values are 0 is the
  // rectangle "CN", one whose third and fourth are 0 and fifth and sixth are not is the tee "CT";
  // any other group is refused.
  bool ReadSections();
  // The material line: "VL1" with E from its first field and Poisson's ratio 0.2.
  bool ReadMaterial();
  // Appends a member of section `section` (1..SectionCount, checked by the caller) with the fixed
  // material and design definition, and answers its index.
  int AppendMember(int number, int nodeI, int nodeJ, int section);
  // The load cases, the design line and the combination lines, which close both layouts. Members
  // and nodes are looked up by the numbers they have now.
  bool ReadLoadsDesignAndCombinations();
  // A support's three-character restraint code as the six-character pattern "11" + code + "0";
  // false when the code is not three "0"/"1" characters.
  static bool RestraintPattern(std::string_view code, std::string& pattern);
  // Gives node `index` the pattern's number, adding the pattern when it is new.
  bool Restrain(int nodeIndex, const std::string& pattern);
  // A load or support named a member or joint that does not exist: it is left out, counted, and
  // its line named in the closing note (once a line).
  void NoteMissingReference(ElementKind kind, int number);

  // Units, structure type and design code every import sets, and the closing note of what was
  // left out. Called once the file was read whole.
  void Finish();

 private:
  bool ReadLoadCase(int loadCase, const ElementIndex& members, const ElementIndex& nodes);
  // One load line: <element> <n>, then n loads of a kind and `valuesPerLoad` (1 or 2) reals; a
  // load of `kindTaken` on an existing element goes to `take`, other kinds are counted.
  using TakeLoad = std::function<bool(int index, const std::array<double, 2>& values)>;
  bool ReadLoadLine(int valuesPerLoad, int kindTaken, const ElementIndex& elements, ElementKind kind,
                    std::map<int, int>& droppedKinds, int& loads, const TakeLoad& take);
  bool ReadMemberLoadLine(int loadCase, const ElementIndex& members, int& loads);
  bool ReadJointLoadLine(int loadCase, const ElementIndex& nodes, int& loads);
  bool ReadDesignLine();
  bool ReadCombinations();

  // Where line `index` (0-based) begins; false when the file has no such line.
  bool LineStart(int index, std::size_t& start);
  // The next line as held (without its end), counted as read; at the end of the file the cut is
  // reported and the read fails.
  bool TakeLine(std::string_view& line);
  int LineCount() const;

  Reporter& reporter_;
  std::string bytes_;
  std::vector<std::size_t> lineStart_{0};  // where each line found so far begins
  int next_ = 0;  // index of the next line; also the number of the line last read
  bool ok_ = true;
  int sectionCount_ = 0;
  std::map<int, int> droppedMemberKinds_;
  std::map<int, int> droppedJointKinds_;
  int missingReferences_ = 0;
  std::string path_;
  std::vector<std::string> missingNotes_;  // "<file>:<line>: there is no joint 9; ..."
  int lastNotedLine_ = 0;
};

// Runs `read` on a reader of the file at `path` and leaves the model as it came in when the read
// fails. Every message names the file (and the line at fault); a file that cannot be read is
// reported with text 2100.
bool ImportGrDamFile(Model& model, const std::string& path, Reporter& reporter,
                     const std::function<bool(GrDamReader&)>& read);

}  // namespace quorvat
