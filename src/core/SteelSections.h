// Built-in structural steel catalogues: steel grades, hot-rolled I-beams, channels and angles,
// and the properties of two identical profiles set side by side.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace quorvat {

// One steel grade of the design settings' grade list (T/m²). Not a material-library record.
struct KThep {
  std::string_view Name;
  double Strength = 0;        // design strength in tension and compression
  double Strength2 = 0;       // a second strength, equal to Strength in every row; nothing reads it
  double ShearStrength = 0;   // design shear strength
  double ElasticModulus = 0;  // modulus of elasticity
  double YieldLimit = 0;      // yield limit
};

inline constexpr int SteelGradeCapacity = 20;  // rows of the grade table
inline constexpr int SteelGradeCount = 13;     // rows 1..13 are filled; 14..20 are empty (name "", values 0)

// Units of every row: dimensions in mm, areas in cm², moments of inertia in cm⁴, section moduli
// and static moments in cm³, radii of gyration and centroid distances in cm, mass in kg/m.

// One rolled I-beam.
struct ktdtIdh {
  std::string_view Name;  // the size number ("10", "18a", ...)
  double Mass, h, b, s, t, R, r;
  double A, Ix, Wx, ix, Sx, Iy, Wy, iy;
};

// One rolled channel.
struct ktdtC {
  std::string_view Name;
  double Weight;  // ten times the mass in kg/m, as the catalogue of this table holds it
  double h, b, s, t, R, r;
  double A, Ix, Wx, ix, Sx, Iy, Wy, iy;
  double z0;  // back of the web to the centroid
};

// One equal angle.
struct ktdtL {
  std::string_view Name;  // leg x thickness ("56x3.5")
  double Mass, b, t, R, r;
  double A, Ix, ix, Ix0, ix0, Iy0, iy0, Ix1;
  double z0;  // back of a leg to the centroid
};

// One unequal angle.
struct ktdtL1 {
  std::string_view Name;  // long leg x short leg x thickness ("25x16x3")
  double Mass, B, b, t, R, r;
  double A;
  double Ix;     // about the centroidal axis parallel to the short leg
  double Wx;     // Ix / y0
  double WxMin;  // least section modulus about that axis
  double ix;
  double Iy;  // about the centroidal axis parallel to the long leg
  double iy;
  double x0;  // back of the long leg to the centroid
  double y0;  // back of the short leg to the centroid
  double Iu, iu;
};

inline constexpr int IBeamRowCount = 23;
inline constexpr int ChannelRowCount = 22;
inline constexpr int EqualAngleRowCount = 84;
inline constexpr int UnequalAngleRowCount = 53;

// The tables are constant data, full from program start; index 0 is row 1.
const std::array<KThep, SteelGradeCapacity>& SteelGrades();
const std::array<ktdtIdh, IBeamRowCount>& IBeamTable();
const std::array<ktdtC, ChannelRowCount>& ChannelTable();
const std::array<ktdtL, EqualAngleRowCount>& EqualAngleTable();
const std::array<ktdtL1, UnequalAngleRowCount>& UnequalAngleTable();

// Rows by their 1-based number; the row must lie within the table (1..row count).
const KThep& SteelGrade(int row);
const ktdtIdh& IBeamRow(int row);
const ktdtC& ChannelRow(int row);
const ktdtL& EqualAngleRow(int row);
const ktdtL1& UnequalAngleRow(int row);

// The four section tables, for the routines that treat them alike (model file, section dialog).
enum class RolledSectionTable { IBeam, Channel, EqualAngle, UnequalAngle };

// Member-section shape codes of the rolled kinds: 6 IDH, 7 U/2U, 8 LDC/2LDC, 9 LKD/2LKD.
inline constexpr int IBeamShapeCode = 6;
inline constexpr int ChannelShapeCode = 7;
inline constexpr int EqualAngleShapeCode = 8;
inline constexpr int UnequalAngleShapeCode = 9;

// The table of a rolled shape code; false for any other code.
bool RolledTableOfShapeCode(int shapeCode, RolledSectionTable& table);

int SectionRowCount(RolledSectionTable table);
bool IsValidSectionRow(RolledSectionTable table, int row);
// The row's name as the table spells it ("18a", "56x3.5"); "" for a row outside the table.
std::string_view SectionRowName(RolledSectionTable table, int row);

// The 1-based number of the first row whose upper-cased name equals the upper-cased `name`
// ("18A" and "18a" find "18a"; "20" never finds "20a"); 0 when no row matches.
int FindSectionRow(RolledSectionTable table, std::string_view name);

// Area (cm²) and moments of inertia (cm⁴) of a pair of identical profiles with a clear gap between
// them. PairInertia2 is about the pair's axis of symmetry (through the middle of the gap, parallel
// to the webs or legs facing each other), PairInertia3 about the centroidal axis across it.
struct PairProperties {
  double PairArea = 0;
  double PairInertia2 = 0;
  double PairInertia3 = 0;
};

// Two channels of `row` (1..22). Arrangement 1: the backs of the webs face each other across the
// gap; 2: the flange tips do. Any other arrangement gives the area but both inertias 0.
// `gap` is in cm (a member section holds it in mm). A row outside the table gives all zeros.
PairProperties DoubleChannelProperties(int row, int arrangement, double gap);
// Two equal angles of `row` (1..84) back to back, gap in cm.
PairProperties DoubleEqualAngleProperties(int row, double gap);
// Two unequal angles of `row` (1..53). Arrangement 1: the long legs face each other back to back;
// 2: the short legs do; any other arrangement gives the area but both inertias 0.
PairProperties DoubleUnequalAngleProperties(int row, int arrangement, double gap);

}  // namespace quorvat
