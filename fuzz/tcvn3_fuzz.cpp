// The TCVN3 codec: any bytes decode to UTF-8 that encodes back to the same bytes, and UTF-8 that
// the encoder takes decodes back to the same text.
#include <string>

#include "FuzzSupport.h"
#include "core/Tcvn3.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string encoded;
  QUORVAT_FUZZ_CHECK(Utf8ToTcvn3(Tcvn3ToUtf8(bytes), encoded));
  QUORVAT_FUZZ_CHECK(encoded == bytes);
  std::string bad;
  if (Utf8ToTcvn3(bytes, encoded, &bad)) QUORVAT_FUZZ_CHECK(Tcvn3ToUtf8(encoded) == bytes);
  Utf8ToTcvn3Lossy(bytes);
  return 0;
}
