// The GR/Dam import, both layouts over the same bytes: each imports or refuses without harm; an
// import saves, reads back and saves alike; a refusal says why and leaves the model as it came in.
#include "ModelRoundTrip.h"
#include "modelfile/GrDamImport.h"

using namespace quorvat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.txt", data, size);
  for (auto import : {ImportFrameFileSpecial, ImportFrameFileSequential}) {
    fuzz::QuietReporter reporter;
    Model model;
    ResetModel(model);
    if (import(model, path, reporter))
      fuzz::CheckSavesAlike(model);
    else
      fuzz::CheckRefused(model, reporter);
  }
  return 0;
}
