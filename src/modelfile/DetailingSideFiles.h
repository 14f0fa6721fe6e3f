// The detailing side files beside a model: <base>.dnv (member types and architectural axes, text)
// and <base>.dam (the detailing members, fixed records), written on save and read back on opening.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/DrawingDecisionsFit.h"

namespace quorvat {

class Reporter;

// What a side-file reader came to.
enum class SideFileStatus {
  Read,     // the file was read whole
  Missing,  // there is no such file: nothing was changed and nothing shown
  Faulty,   // the file could not be read or holds a bad line or record: reported
};

// --- <base>.dnv ---------------------------------------------------------------------------------

// The lines of <base>.dnv without line ends: the count line, the drawing decisions of the members
// (ReadDrawingElementFile), with member types, an empty line, "DNCAUKIEN" and per
// type "  NAME KIEU=k HS=.. H1=.. H=.. AP=.. AT=.."; with axes, "TRUCKT" and per axis five blanks,
// the member text, the offset and the label; then an empty line and "KETTHUC". Reals are in the
// general number form; names and labels are the TCVN3 bytes as they stand.
std::vector<std::string> DrawingElementLines(const Model& model);

// Writes <base>.dnv whole; on failure the old file stays, text 3100 followed by the path is shown
// and the result is false.
bool WriteDrawingElementFile(const Model& model, const std::string& path, Reporter& reporter);

// Reads <base>.dnv. `MemberTypes` is emptied and refilled from the DNCAUKIEN block (names in
// capitals, absent keys 0); `ArchAxes` is replaced only when the file has a TRUCKT block (labels
// keep their case; an axis without a label reads back with an empty one). A bad value shows text
// 1922 (types) or 1923 (axes) followed by the line number and ends the reading, the entries before
// it kept; more than 50 types or axes are reported and those beyond are not read.
// The writer puts the number of records of <base>.dam first ("TEPDAM n") and ends the file with
// "KETTHUC"; a file without its end line (cut, or not a side file) is refused with text
// SideFileWithoutEndLine, and a refused file leaves both tables as they were. The count goes to
// `detailingMemberCount` when given (-1 for a file without the count line).
//
// Between the count line and the blocks stand the arrangement's decisions of how each member is
// drawn (`TDetailingMember::Decisions`), keyed by the member's record number in <base>.dam: lines
// whose first word begins with "BT", which readers of the blocks pass over. They go to `decisions`
// when given, one entry per record (none for a record without). A decision line that cannot be read
// is reported with its line number (text BadDrawingDecisionLine) and the file is refused.
SideFileStatus ReadDrawingElementFile(Model& model, const std::string& path, Reporter& reporter,
                                      int* detailingMemberCount = nullptr,
                                      std::vector<std::optional<TDrawingDecisions>>* decisions = nullptr);

// The key of the count line.
inline constexpr const char* DetailingMemberCountKey = "TEPDAM";

// True when a member type name reads back from <base>.dnv as it stands: not empty, no blank or
// control byte, no lower-case ASCII letter, not beginning with "//" or "TRUCKT", and not making
// its line a section keyword. The type dialog refuses any other name.
bool MemberTypeNameReadsBack(std::string_view name);

// True when an axis reads back from <base>.dnv unchanged: its member text is a whole number
// without blanks, its label has no control byte and no blank at either end (it may be empty),
// and its offset is finite. The axis dialog refuses any other entry.
bool ArchAxisReadsBack(const TTrucKT& axis);

// --- <base>.dam ---------------------------------------------------------------------------------

// Writes the records of `DetailingMembers` one after another, 140,936 bytes each, no header; an
// empty table gives an empty file. On failure the old file stays, text 3100 followed by the path
// is shown and the result is false.
bool WriteDetailingMemberFile(const Model& model, const std::string& path, Reporter& reporter);
// The bytes that file holds.
std::string DetailingMemberFileBytes(const Model& model);

// Reads <base>.dam into `DetailingMembers`, replacing them. The whole file is checked before
// anything is taken: its size must be a whole number of records, at most 200 of them, and in every
// record the supports (at most 51), spans (50), members of each span (50), bar runs of each third
// (10) and bar marks (50) within bounds. A bad file is reported and the table keeps what it held.
// With `expectedCount` >= 0 (the count line of `countedBy`, the .dnv written with it) the file must
// hold that many records: one cut at a record boundary, emptied or gone is refused.
SideFileStatus ReadBeamDrawingRecords(Model& model, const std::string& path, Reporter& reporter,
                                      int expectedCount = -1, const std::string& countedBy = {});

// --- the calls of the file and mode commands -----------------------------------------------------

// The drawing-results command: <base>.dnv and <base>.dam as one set (modelfile/ModelFileSet.h;
// Save and Save As write them in one set with the model file). True only when both were written;
// a failure leaves both as they were.
// When the side files on disk are cut or damaged (refused when the model was opened, so the model
// does not hold what they hold), the engineer is asked first; on "No" nothing is written.
bool WriteDetailingSideFiles(const Model& model, const std::string& base, Reporter& reporter);

// Opening a model (after its model file was read into an emptied model): <base>.dnv, then
// <base>.dam, so that a later save never writes empty side files over the engineer's detailing.
// Each record takes the drawing decisions the .dnv keeps for it (none for a .dnv of an earlier
// version: such a member is drawn only once arranged again).
// Missing files are no error. False when either file was faulty (already reported); the tables
// then hold what they held before (the .dam is not read after a faulty .dnv).
bool ReadDetailingSideFiles(Model& model, const std::string& base, Reporter& reporter);

// Whether reading the side files of `base` as they stand would refuse one of them.
bool DetailingSideFilesOnDiskAreFaulty(const std::string& base);

// What does not fit in a member's decisions (DecisionMisfitOf), in the current language, as Open
// says it after the file and line: `record` the member's record number (from 1).
std::string DecisionMisfitText(const DecisionMisfit& misfit, const TDetailingMember& member, int record);

// Entering drawing mode reads nothing: the tables hold what the side files held when the model was
// opened, with every change since, and reading the files again would throw unsaved changes away.
// Answers whether there are detailing members, for which the arrangement counts as done.
bool HasDetailingOnEnteringDrawingMode(const Model& model);

}  // namespace quorvat
