// The GRX98 import: any bytes are imported or refused without harm; an import saves, reads back
// and saves alike; a refusal says why and leaves the model as it came in.
#include "ModelRoundTrip.h"
#include "modelfile/GrxImport.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.grx", data, size);
  fuzz::QuietReporter reporter;
  Model model;
  ResetModel(model);
  if (ImportLegacyDataFile(model, path, reporter))
    fuzz::CheckSavesAlike(model);
  else
    fuzz::CheckRefused(model, reporter);
  return 0;
}
