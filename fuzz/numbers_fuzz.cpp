// The number reader and forms: any text is read or refused without harm; a value read is written
// in both forms into texts the reader takes back (the general form to the same value).
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "core/Numbers.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int integer = 0;
  if (ParseInteger(text, integer)) QUORVAT_FUZZ_CHECK(std::to_string(integer).size() <= 11);
  double value = 0;
  if (!ParseReal(text, value)) return 0;
  QUORVAT_FUZZ_CHECK(std::isfinite(value));
  double back = 0;
  const std::string general = RealText(value);
  QUORVAT_FUZZ_CHECK(ParseReal(general, back));
  QUORVAT_FUZZ_CHECK(RealText(back) == general);
  for (int decimals : {0, 3, 15}) QUORVAT_FUZZ_CHECK(ParseReal(FixedText(value, decimals), back));
  return 0;
}
