// The two portal-frame templates: plane frames in the XZ plane, replacing the whole model.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// A gable frame with a lower side bay on each side, repeated `Bays` times along X: spans L (main)
// and L1 (side bays), heights A (outer columns), B (side-bay rafters on the main columns), C
// (eaves), D (ridge).
struct PortalFrame1Dimensions {
  int Bays = 1;
  double L = 0.0, L1 = 0.0, A = 0.0, B = 0.0, C = 0.0, D = 0.0;
};

// A row of `Bays` plain gable spans: span L, eave height A, ridge height B.
struct PortalFrame2Dimensions {
  int Bays = 1;
  double L = 0.0, A = 0.0, B = 0.0;
};

// 2 + 9n joints and 1 + 9n members (the outer column shared between bays); 2 + 3n and 1 + 3n.
long long PortalFrame1JointCount(int bays);
long long PortalFrame1MemberCount(int bays);
long long PortalFrame2JointCount(int bays);
long long PortalFrame2MemberCount(int bays);

// Empty the model and build the frame, joints and members numbered from 1, the column feet (the
// joints at z = 0) fixed with restraint pattern 1 "111111". The dimensions are checked by the
// dialog (positive, at least one bay); a frame whose numbers would pass 65535 is refused with a
// message before anything changes.
bool GeneratePortalFrame1(Model& model, const PortalFrame1Dimensions& frame, Reporter& reporter);
bool GeneratePortalFrame2(Model& model, const PortalFrame2Dimensions& frame, Reporter& reporter);

}  // namespace quorvat
