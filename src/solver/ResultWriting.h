// The solver's result files, each written record by record through the shared little-endian codecs.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Bien.h"
#include "core/ResultSetMark.h"
#include "solver/Combinations.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

// The result files below are written with FileSync::Later (core/TextFile.h): each is renamed in
// place when complete, and ResultSetFlush flushes it to disk, before the run marks the set complete.

// Writes <base>.c<k> (displacements), <base>.pl<k> (reactions) of every joint in table order
// and <base>.n<k> (internal forces at the stations) of every member in table order.
bool WriteCaseResults(const std::string& baseName, int loadCase, const FrameModel& frame,
                      const CaseResults& results, std::string* error);

// Writes the envelope of the member forces over the combinations, <base>.n<N+1>, and its report
// <base>.tht when the report switches ask for the member forces, member by member; `note`, when
// given, is a line of the report's head.
bool WriteEnvelopeFiles(const Model& model, const FrameModel& frame, const FrameResults& results,
                        const std::vector<LoadCombination>& combinations, std::string* error,
                        const std::string& note = {});

// Deletes every result file that a run of the model writes: the set's mark first, then per load
// case .n, .c and .pl, the envelope .n<N+1>, the design results .tkt and the text reports, with
// the temporary files a killed run left of any of them.
void DeleteResultFiles(const std::string& baseName, int loadCaseCount);

// Deletes the result files of an earlier run while this one reads and solves its model: the set's
// mark at once, so that what is left is never taken for a whole set, the other files and the
// temporaries of a killed run on a thread of its own (deleting a large file takes the file system
// a while). Wait() before the first result file is written, and before the run ends: the
// temporaries looked for are the names the run's own files take as they are written.
class ResultSetClearing {
 public:
  ResultSetClearing(const std::string& baseName, int loadCaseCount);
  ~ResultSetClearing();  // waits
  ResultSetClearing(const ResultSetClearing&) = delete;
  ResultSetClearing& operator=(const ResultSetClearing&) = delete;
  void Wait();

 private:
  std::thread worker_;
};

// Writes the mark of the whole set (core/ResultSetMark.h) naming those of the files that exist, the
// model file they were computed from and the design settings (`designs`, with the libraries'
// strengths) its design was computed with: the last write of a run, after ResultSetFlush::Finish.
bool MarkResultSetWhole(const std::string& baseName, int loadCaseCount, const ModelFileIdentity& model,
                        const std::vector<TDecidedMaterials>& designs, std::string* error);

// The names of those files.
std::vector<std::string> ResultFileNames(const std::string& baseName, int loadCaseCount);

// Flushes the files of a result set to disk as they are completed, on a thread of its own, so that
// the disk takes each while the run goes on to the next.
class ResultSetFlush {
 public:
  ResultSetFlush();
  // Waits for the file being flushed; the others given are left.
  ~ResultSetFlush();
  ResultSetFlush(const ResultSetFlush&) = delete;
  ResultSetFlush& operator=(const ResultSetFlush&) = delete;

  // Files complete in their places, to be flushed.
  void Add(std::vector<std::string> paths);
  // Waits for the files given, then flushes those of `paths` that exist and were not flushed, and
  // the folders of `paths` (their renames); false with the first reason when a file or folder
  // cannot be flushed. Call once.
  bool Finish(const std::vector<std::string>& paths, std::string* error);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quorvat::solver
