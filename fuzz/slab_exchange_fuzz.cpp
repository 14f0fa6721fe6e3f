// The slab-load tool's exchange file: any bytes are read by its readers without harm, and a read
// that succeeds declares a header for every load case.
#include "FuzzSupport.h"
#include "core/TextFile.h"
#include "slabtool/ExchangeFileReader.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<SlabCase> cases;
  SlabReadError error;
  if (ReadLoadCases(lines, cases, error))
    for (const SlabCase& slabCase : cases) QUORVAT_FUZZ_CHECK(slabCase.Number != 0);
  std::vector<LevelMembers> levels;
  std::vector<SlabMember> members;
  SlabNotes notes;
  NullSlabProgress progress;
  ReadBeamsByLevel(lines, levels, members, notes, progress, error);
  return 0;
}
