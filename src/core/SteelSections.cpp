// Row lookups in the rolled-section tables and the properties of doubled profiles.
#include "core/SteelSections.h"

#include <cassert>

#include "core/Text.h"

namespace quorvat {
namespace {

template <class Table>
const typename Table::value_type& RowOf(const Table& table, int row) {
  assert(row >= 1 && row <= static_cast<int>(table.size()));
  return table[static_cast<size_t>(row - 1)];
}

template <class Table>
int FindRowByName(const Table& table, std::string_view name) {
  const std::string sought = UpperCaseAscii(name);
  for (size_t i = 0; i < table.size(); ++i) {
    if (UpperCaseAscii(table[i].Name) == sought) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Two profiles, each of `area`, with its own inertia `acrossInertia` about the axis across the
// pair (on which both centroids lie) and `ownInertia` about its centroidal axis parallel to the
// pair's axis of symmetry; `centroidFromFace` is the centroid's distance from the face that looks
// onto the gap, so each profile moves out by that plus half the gap.
PairProperties Pair(double area, double acrossInertia, double ownInertia, double centroidFromFace, double gap) {
  const double distance = centroidFromFace + gap / 2;
  return {2 * area, 2 * ownInertia + 2 * area * distance * distance, 2 * acrossInertia};
}

// An arrangement the computations do not know: the area, and no inertia.
PairProperties AreaOnly(double area) { return {2 * area, 0, 0}; }

}  // namespace

const KThep& SteelGrade(int row) { return RowOf(SteelGrades(), row); }
const ktdtIdh& IBeamRow(int row) { return RowOf(IBeamTable(), row); }
const ktdtC& ChannelRow(int row) { return RowOf(ChannelTable(), row); }
const ktdtL& EqualAngleRow(int row) { return RowOf(EqualAngleTable(), row); }
const ktdtL1& UnequalAngleRow(int row) { return RowOf(UnequalAngleTable(), row); }

bool RolledTableOfShapeCode(int shapeCode, RolledSectionTable& table) {
  switch (shapeCode) {
    case IBeamShapeCode: table = RolledSectionTable::IBeam; return true;
    case ChannelShapeCode: table = RolledSectionTable::Channel; return true;
    case EqualAngleShapeCode: table = RolledSectionTable::EqualAngle; return true;
    case UnequalAngleShapeCode: table = RolledSectionTable::UnequalAngle; return true;
    default: return false;
  }
}

int SectionRowCount(RolledSectionTable table) {
  switch (table) {
    case RolledSectionTable::IBeam: return IBeamRowCount;
    case RolledSectionTable::Channel: return ChannelRowCount;
    case RolledSectionTable::EqualAngle: return EqualAngleRowCount;
    case RolledSectionTable::UnequalAngle: return UnequalAngleRowCount;
  }
  return 0;
}

bool IsValidSectionRow(RolledSectionTable table, int row) { return row >= 1 && row <= SectionRowCount(table); }

std::string_view SectionRowName(RolledSectionTable table, int row) {
  if (!IsValidSectionRow(table, row)) return {};
  switch (table) {
    case RolledSectionTable::IBeam: return IBeamRow(row).Name;
    case RolledSectionTable::Channel: return ChannelRow(row).Name;
    case RolledSectionTable::EqualAngle: return EqualAngleRow(row).Name;
    case RolledSectionTable::UnequalAngle: return UnequalAngleRow(row).Name;
  }
  return {};
}

int FindSectionRow(RolledSectionTable table, std::string_view name) {
  switch (table) {
    case RolledSectionTable::IBeam: return FindRowByName(IBeamTable(), name);
    case RolledSectionTable::Channel: return FindRowByName(ChannelTable(), name);
    case RolledSectionTable::EqualAngle: return FindRowByName(EqualAngleTable(), name);
    case RolledSectionTable::UnequalAngle: return FindRowByName(UnequalAngleTable(), name);
  }
  return 0;
}

PairProperties DoubleChannelProperties(int row, int arrangement, double gap) {
  if (!IsValidSectionRow(RolledSectionTable::Channel, row)) return {};
  const ktdtC& c = ChannelRow(row);
  switch (arrangement) {
    case 1: return Pair(c.A, c.Ix, c.Iy, c.z0, gap);
    // The flange tips face the gap: the centroid lies b - z0 from them (b is held in mm).
    case 2: return Pair(c.A, c.Ix, c.Iy, c.b / 10 - c.z0, gap);
    default: return AreaOnly(c.A);
  }
}

PairProperties DoubleEqualAngleProperties(int row, double gap) {
  if (!IsValidSectionRow(RolledSectionTable::EqualAngle, row)) return {};
  const ktdtL& l = EqualAngleRow(row);
  return Pair(l.A, l.Ix, l.Ix, l.z0, gap);
}

PairProperties DoubleUnequalAngleProperties(int row, int arrangement, double gap) {
  if (!IsValidSectionRow(RolledSectionTable::UnequalAngle, row)) return {};
  const ktdtL1& l = UnequalAngleRow(row);
  switch (arrangement) {
    case 1: return Pair(l.A, l.Ix, l.Iy, l.x0, gap);
    case 2: return Pair(l.A, l.Iy, l.Ix, l.y0, gap);
    default: return AreaOnly(l.A);
  }
}

}  // namespace quorvat
