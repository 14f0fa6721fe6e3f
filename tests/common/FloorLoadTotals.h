// The floor loads of a load case added up as a checking engineer does: q x length over every
// stretch, the point forces as they stand (downward loads are negative).
#pragma once

#include <gtest/gtest.h>

#include "core/Bien.h"
#include "core/MemberAxes.h"
#include "core/MemberLoadDecoding.h"

namespace qvtest {

inline double FloorLoadTotal(const quorvat::Model& model, const quorvat::TGraphLine& member, int loadCase) {
  double total = 0;
  for (const quorvat::TMemberLoad& load : member.SlabLoads.Get(loadCase).Loads) {
    quorvat::DecodedMemberLoad decoded;
    EXPECT_TRUE(quorvat::DecodeMemberLoad(model, quorvat::MemberWindDataOf(model), 0, 0, 0, load, decoded));
    for (int k = 0; k < decoded.pointCount; ++k) total += decoded.points[static_cast<std::size_t>(k)].value;
    for (int k = 0; k < decoded.lineCount; ++k) {
      const quorvat::DecodedLinearLoad& q = decoded.lines[static_cast<std::size_t>(k)];
      total += (q.to - q.from) * (q.valueFrom + q.valueTo) / 2 * quorvat::MemberLength(model, member);
    }
  }
  return total;
}

inline double FloorLoadTotal(const quorvat::Model& model, int loadCase) {
  double total = 0;
  for (const quorvat::TGraphLine& member : model.Members) total += FloorLoadTotal(model, member, loadCase);
  return total;
}

}  // namespace qvtest
