// <base>.dam: any bytes are refused or read without harm; records that are read are written back
// byte for byte.
#include "FuzzSupport.h"
#include "modelfile/DetailingSideFiles.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.dam", data, size);
  fuzz::QuietReporter reporter;
  Model model;
  ResetModel(model);
  if (ReadBeamDrawingRecords(model, path, reporter) != SideFileStatus::Read) return 0;
  const std::string saved = fuzz::ScratchPath("saved.dam");
  QUORVAT_FUZZ_CHECK(WriteDetailingMemberFile(model, saved, reporter));
  std::string bytes;
  QUORVAT_FUZZ_CHECK(ReadFileBytes(saved, bytes));
  QUORVAT_FUZZ_CHECK(bytes == std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
