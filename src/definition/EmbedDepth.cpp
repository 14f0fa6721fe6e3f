// The model's one embedment depth.
#include "definition/EmbedDepth.h"

namespace quorvat {

void SetEmbedDepth(ModelEdit& edit, double depth) {
  assert(depth >= 0.0);
  edit.ApplyAlways(ChangeProperties, [depth](Model& m) { m.EmbedDepth = depth; });
}

}  // namespace quorvat
