// The sections of a GRX98 data file other than its loads: system, nodes, members, materials,
// member sections, end releases, supports, combinations and concrete design definitions.
#pragma once

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// Each reads its section from the upper-cased text of `ctx` into the model. A line that cannot
// be read fails the import with a message naming the line; an absent optional section reads
// nothing. The frame lies in the XZ plane: the file's two coordinates are x and z.

// HE THONG (required): units (DONVI=), analysis switches (PHANTICH=), embedment depth (NGAM=).
void ReadLegacySystem(SectionReadContext& ctx);
// NUT (required): the nodes, then ModelPlane from their coordinates.
void ReadLegacyNodes(SectionReadContext& ctx);
// PHAN TU (required): the members; both end nodes must exist and lie apart.
void ReadLegacyMembers(SectionReadContext& ctx);
// VAT LIEU: materials "VL<n>", one per distinct E, unit weight and thermal coefficient.
void ReadLegacyMaterials(SectionReadContext& ctx);
// TIET DIEN: member sections "TD<n>", one per distinct shape.
void ReadLegacySections(SectionReadContext& ctx);
// LIEN KET: GT=<i>,<j>; "0" releases the bending moment M3 at that end.
void ReadLegacyEndReleases(SectionReadContext& ctx);
// DK BIEN: BIEN= restraint patterns (X, Z, rotation about Y; Y, about X and about Z restrained)
// or K= springs.
void ReadLegacySupports(SectionReadContext& ctx);
// TO HOP: the lines of the model file's combination section, read by its own reader.
void ReadLegacyCombinations(SectionReadContext& ctx);
// COT then DAM: concrete design definitions "COT<n>" and "DAM<n>", numbered through both.
void ReadLegacyDesigns(SectionReadContext& ctx);

}  // namespace quorvat
