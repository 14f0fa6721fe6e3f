// The round-trip oracle of the importers' harnesses: an imported model saves into a file that
// reads back without a word and saves into the same lines; a refused input says why and leaves the
// model as it came in.
#pragma once

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "modelfile/ModelFile.h"

namespace quorvat::fuzz {

inline void CheckSavesAlike(const Model& model) {
  const std::string saved = ScratchPath("saved.QVM");
  const std::vector<std::string> firstLines = ModelFileLines(model, saved);
  QUORVAT_FUZZ_CHECK(WriteTextLines(saved, firstLines));
  Model second;
  ResetModel(second);
  second.ModelFileName = saved;
  QuietReporter again;
  QUORVAT_FUZZ_CHECK(ReadModelFile(second, again));
  QUORVAT_FUZZ_CHECK(again.messages == 0);
  QUORVAT_FUZZ_CHECK(ModelFileLines(second, saved) == firstLines);
}

// What the emptied model of an import saves as, to compare a refused import's model with.
inline std::vector<std::string> EmptyModelLines() {
  Model empty;
  ResetModel(empty);
  return ModelFileLines(empty, ScratchPath("saved.QVM"));
}

inline void CheckRefused(const Model& model, const QuietReporter& reporter) {
  QUORVAT_FUZZ_CHECK(reporter.messages > 0);
  static const std::vector<std::string> empty = EmptyModelLines();
  QUORVAT_FUZZ_CHECK(ModelFileLines(model, ScratchPath("saved.QVM")) == empty);
}

}  // namespace quorvat::fuzz
