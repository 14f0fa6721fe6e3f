// The model file: any bytes are read without harm; what a read accepts is saved into a file that
// reads back into the same tables and saves into the same bytes. The analysis's stricter read runs
// over the same bytes.
#include <algorithm>

#include "FuzzSupport.h"
#include "modelfile/ModelFile.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.QVM", data, size);
  fuzz::QuietReporter reporter;
  Model analysed;
  ResetModel(analysed);
  analysed.ModelFileName = path;
  ReadModelFile(analysed, reporter, {}, ModelReader::Analysis);

  Model first;
  ResetModel(first);
  first.ModelFileName = path;
  if (!ReadModelFile(first, reporter)) return 0;
  const std::string saved = fuzz::ScratchPath("saved.QVM");
  const std::vector<std::string> firstLines = ModelFileLines(first, saved);
  QUORVAT_FUZZ_CHECK(WriteTextLines(saved, firstLines));

  Model second;
  ResetModel(second);
  second.ModelFileName = saved;
  fuzz::QuietReporter again;
  QUORVAT_FUZZ_CHECK(ReadModelFile(second, again));
  QUORVAT_FUZZ_CHECK(again.messages == 0);
  const std::vector<std::string> secondLines = ModelFileLines(second, saved);
  for (std::size_t i = 0; i < std::min(firstLines.size(), secondLines.size()); ++i)
    if (firstLines[i] != secondLines[i])
      std::fprintf(stderr, "line %zu (%zu and %zu bytes): \"%s\" then \"%s\"\n", i + 1, firstLines[i].size(), secondLines[i].size(), firstLines[i].c_str(), secondLines[i].c_str());
  QUORVAT_FUZZ_CHECK(secondLines == firstLines);
  return 0;
}
