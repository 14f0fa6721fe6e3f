// <base>.dnv: any bytes are read without harm; what is read is written into lines that read back
// into the same member types and axes.
#include "FuzzSupport.h"
#include "modelfile/DetailingSideFiles.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.dnv", data, size);
  fuzz::QuietReporter reporter;
  Model first;
  ResetModel(first);
  if (ReadDrawingElementFile(first, path, reporter) != SideFileStatus::Read) return 0;
  const std::vector<std::string> lines = DrawingElementLines(first);
  const std::string saved = fuzz::ScratchPath("saved.dnv");
  QUORVAT_FUZZ_CHECK(WriteTextLines(saved, lines));
  Model second;
  ResetModel(second);
  fuzz::QuietReporter again;
  QUORVAT_FUZZ_CHECK(ReadDrawingElementFile(second, saved, again) == SideFileStatus::Read);
  QUORVAT_FUZZ_CHECK(DrawingElementLines(second) == lines);
  return 0;
}
