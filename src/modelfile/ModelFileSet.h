// The model file and its detailing side files (`<base>.dnv`, `<base>.dam`) saved as one set: a
// save killed on the way or stopped by a full disk leaves the old three or the new three, never a
// new model beside old detailing. The files are replaced through a journal, `<base>.qvj`
// (core/FileSet.h), which the next Open or Save carries out when a save was killed after it stood.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

class Reporter;

std::string SaveJournalPath(const std::string& base);

// Before the files of `base` are read (Open) or written (Save): a save killed after its journal
// stood is completed, so that the saved set stands (said with a message when `tell`), and what a
// save killed before left is removed. False when a journal stands that cannot be carried out, or
// a file of its name is no journal of ours (said): the model file and its side files may then not
// belong together, and nothing of them may be read or written.
bool SettleSavedSet(const std::string& base, const std::string& modelPath, Reporter& reporter, bool tell);

// Save: the model file at `path` (the old one first copied to `<base>.luu`, members without output
// stations given the default ones) and the side files of its base name, as one set. Side files
// on disk that were refused as cut or damaged are written over only after asking; on "No" the
// model file alone is written and the answer is false; the question names `replacedWithThem` too
// (the drawing job the caller writes after the set). A failure is reported with the file and the
// reason, and leaves every file of the set as it was.
bool WriteModelFileSet(Model& model, const std::string& path, Reporter& reporter,
                       const std::vector<std::string>& replacedWithThem = {});

// The side files alone (the drawing mode's save), as one set of two: what WriteDetailingSideFiles
// does.
bool WriteSideFileSet(const Model& model, const std::string& base, Reporter& reporter);

}  // namespace quorvat
