// <base>.ts, the slab loads read back by the main program and the analysis: any bytes are read or
// refused without harm, on a small model of two members and two load cases; a second reading gives
// the same loads as the first.
#include "FuzzSupport.h"
#include "modelfile/SlabExchange.h"

using namespace quorvat;

namespace {

void SmallModel(Model& model) {
  ResetModel(model);
  AddNode(model, 0, 0, 3);
  AddNode(model, 5, 0, 3);
  AddNode(model, 5, 4, 3);
  AddMember(model, 1, 2);
  AddMember(model, 2, 3);
  model.LoadCaseCount = 2;
  model.ModelBaseName = fuzz::ScratchPath("model");
}

int SlabLoadCount(const Model& model) {
  int count = 0;
  for (const TGraphLine& member : model.Members)
    for (int k = 1; k <= 2; ++k) count += member.SlabLoads.Get(k).Count();
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Model model;
  SmallModel(model);
  fuzz::PlaceInput("model.ts", data, size);
  fuzz::QuietReporter reporter;
  const SlabTransferReadResult first = ReadSlabTransferResult(model, reporter);
  if (!first.Complete) return 0;
  const int loads = SlabLoadCount(model);
  QUORVAT_FUZZ_CHECK(ReadSlabTransferResult(model, reporter).Complete);
  QUORVAT_FUZZ_CHECK(SlabLoadCount(model) == loads);
  return 0;
}
