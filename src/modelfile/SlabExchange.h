// The files shared with the slab-load tool: the exchange file <base>.tmp written for it, and its
// result <base>.ts read back into the members' slab-derived loads.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

class Reporter;

// The lines of the exchange file, without line ends: the NUT, PTTHANH and PTTAM sections as the
// model file has them (each only when the model has such elements), then, with at least one load
// case, an empty line, "TAITRONG n" and per case "THTAI k title" with its slab regions under
// "  TRUYENTAISAN"; then the end line "KETTHUC", so that the slab-load tool can tell a whole file
// from a cut one. Nothing else: no head lines, no other loads.
std::vector<std::string> SlabExchangeLines(const Model& model);

// Writes the exchange file to `path` (the slab-load command passes <base>.tmp). The file is
// written whole beside the target and then put in its place; on failure the old file stays,
// text 2900 is shown and the result is false.
bool WriteSlabExchangeFile(const Model& model, const std::string& path, Reporter& reporter);

// One region line as the load section lays it out: four blanks, "CD=" the two elevations,
// " VUNG=" X1, Y1, X2, Y2 and " QS=" the load, numbers in the general form joined by commas.
std::string SlabRegionLine(const SlabLoadRegion& region);

// What a reading of <base>.ts came to.
struct SlabTransferReadResult {
  // The file could be opened (the flag the callers test); false leaves every load as it was.
  bool Found = false;
  // False when a bad line ended the reading: it was reported and the slab-derived loads were left
  // exactly as they were before the call.
  bool Complete = false;
  // Loads beyond the 20 a member holds per load case; reported, not stored.
  int LoadsBeyondCapacity = 0;
  // The file bears the out-of-date mark: a change of the model could not carry some floor loads.
  bool OutOfDate = false;
};

// Who reads the file: the main program (Open, the view, the floor-load command) or the analysis,
// whose messages say that it runs without what was passed over.
enum class SlabReadFor { Program, Analysis };

// The word of the out-of-date mark, the first line of <base>.ts when a command could not carry the
// floor loads of some members: "LOITHOI" and their numbers.
inline constexpr char FloorLoadOutOfDateKeyword[] = "LOITHOI";

// Reads `model.ModelBaseName` + ".ts". When it can be read, the slab-derived loads of load cases
// 1..LoadCaseCount of every member are replaced by the file's loads (so a second reading gives
// the same loads, not twice as many); cases above LoadCaseCount are not touched. Case k is read
// from the first line "THTAI k" (k exactly: "THTAI 1" is not the line of case 12), up to the next
// section keyword or the end of the file, last line included; reading stops at the first case the
// file lacks. Member-load lines under "TAITHANH" are taken, "TAINUT" lines and lines before any
// block are ignored. Each line is checked as a member-load line of the model file: a member number
// the model lacks adds nothing and a trapezoid's stretch written backwards places nothing, both
// named with the file and the line in one message after the reading; a position off the member is
// a bad line. A missing file is no error and shows nothing. A bad line, loads beyond 20 per member
// and case, and the out-of-date mark are reported through `reporter` (callers that reread the file
// on every repaint pass a reporter of their own). The last reading that reported nothing is kept:
// the same bytes for the same members and case count put its loads in place again without parsing
// the file anew. While `model.FloorLoadFile.Carried`, the members' loads are ahead of the file and
// nothing is read. `model.FloorLoadFile` is set from the reading: Read when complete, NotCarried
// from the mark.
SlabTransferReadResult ReadSlabTransferResult(Model& model, Reporter& reporter,
                                              SlabReadFor reader = SlabReadFor::Program);

// The floor-load file of a base name: <base>.ts.
std::string FloorLoadPath(const std::string& base);

// The text of <base>.ts from the members' floor loads, CR LF line ends: the out-of-date mark when
// `model.FloorLoadFile.NotCarried` names members, "TAITRONG n", and per load case "THTAI k" with
// its member loads under "TAITHANH", one line per member and load in the model file's notation.
std::string FloorLoadFileText(const Model& model);

}  // namespace quorvat
