// Deleting the solver's results, the results view's work files and the files a run leaves behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ShellTexts.h"

namespace quorvat {

// The solver's result files of the model: for each load case k the member forces `<base>.n<k>`,
// the joint displacements `<base>.c<k>` and the reactions `<base>.pl<k>`, then the envelope
// `<base>.n<N+1>` and the design results `<base>.tkt`. Empty for a model without a base name.
std::vector<std::string> ResultFilePaths(const Model& model);
std::vector<std::string> ResultFilePaths(const std::string& baseName, int loadCaseCount);

// The text reports a run writes beside the model (`<base>.cvi .pl .nlt .tht .tkd .tkc .tc2 .ktd`).
// Empty for a model without a base name.
std::vector<std::string> TextReportPaths(const Model& model);
std::vector<std::string> TextReportPaths(const std::string& baseName);

// Marks the detailing arrangement of the model as not done, in `<base>.dam` and in memory, once
// the results it came from are gone. False (with the reason) when the file could not be rewritten.
bool MarkArrangementUndone(Model& model, std::string* error = nullptr);

// Deletes the results view's work files in the work folder: "chuyenvi.c<k>" for k = 1..caseCount
// (found without regard to case) and "Noiluc.tem". Missing files are no error.
void DeleteResultsViewWorkFiles(const std::string& workFolder, int caseCount);

// Clears the "arranged" flag of every record of a detailing member file `<base>.dam` and writes
// it back safely; the grouping, spans and edits of the members stay. A missing file is no error.
// False (with the reason) when the file could not be read or written.
bool ClearDetailingArrangementFile(const std::string& damPath, std::string* error = nullptr);

// Unlocking (`DeleteResultFiles`): asks `TextId::DeleteResultsQuestion`; on "no" nothing is deleted and false
// is returned. On "yes": the result files, the work files of every load case and "Noiluc.tem", and
// the drawing job `<base>.dlt` are deleted. The detailing members in `<base>.dam` are the user's
// work and stay, but their arrangement is marked as not done (in the file and in the model), since
// the results it came from are gone; `BarsArranged` is cleared. The text reports go too: they
// would describe a run of a model that can now change.
bool DeleteResultFiles(Model& model, Reporter& reporter);
// The question it asks: `TextId::DeleteResultsQuestion`, and when detailing members were arranged
// (steel laid, whether it covers the design or not) one line before its last that says the arranged
// bars and the edits made to them by hand go too.
std::string DeleteResultsQuestionFor(const Model& model);
// What DeleteResultFiles deletes on "yes", without asking; false (with the reason) when the
// arrangement could not be marked undone in `<base>.dam`.
bool RemoveResultFiles(Model& model, std::string* error = nullptr);

// What a cancelled run wrote beside the model: the result files, the text reports and the mark the
// solver had written by then, and the temporary files it was writing (".<name>.XXXXXX"). A set a
// locked model still has whole (the solver never came to remove it) stays, but for the temporary
// files. Gives how many files went and their bytes.
struct RemovedFiles {
  int files = 0;
  std::uintmax_t bytes = 0;
};
RemovedFiles RemoveCancelledRunFiles(const Model& model);

// The files a finished session must not leave behind: the solver's exchange files "Quorvat.err",
// "Quorvat.end" and "Quorvat.sys", "Noiluc.tem" and all twenty "chuyenvi.c<k>" of the work folder.
void DeleteSessionFiles(const std::string& workFolder);

}  // namespace quorvat
