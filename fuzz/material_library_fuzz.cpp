// The material libraries: any bytes are read without harm; what a reader takes is written into a
// file that reads back into the same entries.
#include "FuzzSupport.h"
#include "core/MaterialLibrary.h"

using namespace quorvat;

namespace {

template <typename Entry>
void RoundTrip(const std::string& path, LibraryReadResult (*read)(const std::string&, std::vector<Entry>&, Reporter&),
               bool (*write)(const std::string&, const std::vector<Entry>&, std::string*)) {
  fuzz::QuietReporter reporter;
  std::vector<Entry> first;
  if (read(path, first, reporter) != LibraryReadResult::FromFile) return;
  const std::string saved = fuzz::ScratchPath("saved.lib");
  QUORVAT_FUZZ_CHECK(write(saved, first, nullptr));
  std::vector<Entry> second;
  QUORVAT_FUZZ_CHECK(read(saved, second, reporter) == LibraryReadResult::FromFile);
  const std::string resaved = fuzz::ScratchPath("resaved.lib");
  QUORVAT_FUZZ_CHECK(write(resaved, second, nullptr));
  std::string a, b;
  QUORVAT_FUZZ_CHECK(ReadFileBytes(saved, a) && ReadFileBytes(resaved, b) && a == b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.lib", data, size);
  RoundTrip<KVatLieuThep>(path, ReadSteelLibrary, WriteSteelLibrary);
  RoundTrip<KVatLieuBT>(path, ReadConcreteLibrary, WriteConcreteLibrary);
  RoundTrip<KVatLieuBT>(path, ReadConcreteClassLibrary, WriteConcreteClassLibrary);
  return 0;
}
