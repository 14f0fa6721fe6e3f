// The model's one embedment depth: the level from which wind heights are measured. The field
// starts from the text the model file writes for it (EmbedDepthText).
#pragma once

#include "core/Bien.h"
#include "modelfile/SystemGridSections.h"
#include "shell/ModelEdit.h"

namespace quorvat {

// Sets a depth of 0 or more (the reader has refused the others); the model counts as modified.
void SetEmbedDepth(ModelEdit& edit, double depth);

}  // namespace quorvat
