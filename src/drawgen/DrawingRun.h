// The drawing generator's run: finds the model through Quorvat.sys, reads the job and writes the drawings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Reporter.h"
#include "core/TextFile.h"
#include "drawgen/DrawingData.h"
#include "drawgen/DrawingPasses.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/TextCoding.h"

namespace quorvat::drawgen {

// The path file the main program leaves in the work folder; its first line is the model's path.
inline constexpr const char* PathFileName = "Quorvat.sys";

// The files of one model, all named by the model's base name (its path less the extension).
struct DrawingFileNames {
  std::string job;            // <base>.dlt
  std::string settings;       // <base>.tso
  std::string drawing;        // <base>.dxf: beams only, columns only, or the combined drawing
  std::string beamDrawing;    // <base>_dam.dxf
  std::string columnDrawing;  // <base>_cot.dxf
  std::string base;
};
DrawingFileNames FileNamesForModel(const std::string& modelPath);

// A job of more than MaxBeams beams (MaxColumns columns) is drawn in parts of at most that many,
// in the order of the file. Part 1 of a kind keeps the drawing's usual name (<base>.dxf in a job of
// one kind, <base>_dam.dxf or <base>_cot.dxf in a job of both); part k >= 2 is <base>_dam<k>.dxf
// for beams and <base>_cot<k>.dxf for columns. The main program finds the drawings by these names.
enum class MemberKind { Beam, Column };
std::string PartDrawingName(const DrawingFileNames& names, MemberKind kind, bool jobOfBothKinds, int part);
// The number of drawings that `members` members of one kind take (0 for none).
int PartCount(int members, int perDrawing);

// The whole run in `folder` (the current folder of the program): reads the model path from the path
// file, the text coding from the folder's Qvt.ini, the job header, and writes the drawings.
// Progress goes to reporter.SetProgress (0..100), messages to reporter.ShowMessageBox. True when
// every drawing the job asks for was written, or when the job holds nothing to draw.
bool RunDrawingGenerator(const std::string& folder, const DrawingPasses& passes, Reporter& reporter);

// Chooses the drawings from the job header (already read into `data`) and writes them: beams only,
// columns only, beams and columns in separate drawings, or one combined drawing; a job beyond one
// drawing's tables in several parts. The drawings of a job are written all or none: each is made
// into a temporary file beside it as it is drawn, and only when every one of them is made are
// they put in place together, so a failed run leaves the earlier drawings as they were (and no
// temporary file). Then the model's drawings that this job did
// not write (of an earlier job of another kind or size) are removed.
bool GenerateDrawings(DrawingData& data, const JobFile& job, const DrawingPasses& passes, Reporter& reporter,
                      TextCoding coding = TextCoding::Unicode);

// A drawing made, to be written with the others of its job: its bytes, or its temporary file
// written as it was drawn (`written`, which then holds the bytes).
struct FinishedDrawing {
  std::string path;
  std::string bytes;
  std::shared_ptr<LockedTemporaryStream> written;
};
// Writes the drawings all or none, the set on disk always whole, old or new. Each drawing goes into
// a temporary file beside it (".<drawing>.XXXXXX"), flushed to disk; when all are written, a journal
// (DrawingJournalName) names each temporary file with its drawing and each drawing of the model
// that this job does not write; then the temporary files are renamed over their drawings, those
// drawings removed, and the journal removed. A run killed before the journal stands leaves the
// earlier drawings as they were (and temporary files that the next run removes); one killed after
// leaves the journal, by which the next run puts the new set in place before anything else
// (SettleEarlierDrawingRun). A failure before the journal is said with the file and leaves nothing
// of the set on disk.
bool WriteDrawingSet(const std::vector<FinishedDrawing>& drawings, const DrawingFileNames& names, Reporter& reporter);

// The journal of a set of drawings being put in place: <base>.dxj beside the model.
std::string DrawingJournalName(const DrawingFileNames& names);

// What every run does first: completes the set of an earlier run killed after its journal stood,
// and removes the temporary files of the model's drawings that no live run holds (also those an
// earlier version of the program left). False after a message when a journal cannot be carried out.
bool SettleEarlierDrawingRun(const DrawingFileNames& names, Reporter& reporter);

// Steps the progress bar from `base` by 10 per step, `steps` taken to the nearest whole number
// (a half to the even neighbour); positions above 100 show as a full bar.
void ProgressRamp(Reporter& reporter, int base, double steps);

}  // namespace quorvat::drawgen
