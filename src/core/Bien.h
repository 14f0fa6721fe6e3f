// The structural model: element and property tables, combination data and program state, in one Model.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/DetailingMemberRecord.h"
#include "core/MaterialLibrary.h"
#include "core/ShortText.h"

namespace quorvat {

// ---------------------------------------------------------------------------------------------
// Capacities. They are rules checked where data enters (an Add returns failure at capacity),
// not array sizes.
inline constexpr int MaxLoadCases = 20;
inline constexpr int MaxLoadsPerBlock = 20;
inline constexpr int MaxMaterials = 20;
inline constexpr int MaxSections = 20;
inline constexpr int MaxShellSections = 20;
inline constexpr int MaxConcreteDesigns = 20;
inline constexpr int MaxSteelDesigns = 20;
inline constexpr int MaxArchAxes = 50;
inline constexpr int MaxMemberTypes = 50;
inline constexpr int MaxRestraintPatterns = 200;
inline constexpr int MaxSlabRegions = 200;
inline constexpr int MaxGridSpacings = 200;
inline constexpr int MaxDetailingMembers = 200;
inline constexpr int MaxCombinations = 50;
inline constexpr int MaxCombinationTerms = 20;
inline constexpr int MaxLoadGroupEntries = 20;
inline constexpr int MaxExclusiveGroupSets = 20;
inline constexpr int MaxSrssGroups = 10;
inline constexpr int MaxSrssCodes = 20;
inline constexpr int MaxDimensions = 20;
inline constexpr int MaxPickedPoints = 4;
inline constexpr int MaxElementNumber = 65535;  // joint, member and plate numbers are words
inline constexpr int LoadCaseTitleLength = 20;

// Two points coincide when each coordinate differs by less than this.
inline constexpr double CoincidenceTolerance = 1e-5;

// ---------------------------------------------------------------------------------------------
// Small containers.

// A table of at most Capacity entries, numbered from 1 (entries 1..Count() are in use).
template <typename T, int Capacity>
class CountedTable {
 public:
  static constexpr int capacity = Capacity;

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  bool Full() const { return Count() >= Capacity; }
  // Appends; false (and nothing changed) at capacity.
  bool Add(const T& item) {
    if (Full()) return false;
    items_.push_back(item);
    return true;
  }
  // Appends a value-initialised entry in place and answers it; nullptr (nothing changed) at
  // capacity. For entries too large to build elsewhere and copy in.
  T* AddNew() {
    if (Full()) return nullptr;
    return &items_.emplace_back();
  }
  // Room for n entries (at most the capacity), so that adding up to n moves none.
  void Reserve(int n) { items_.reserve(static_cast<std::size_t>(std::clamp(n, 0, Capacity))); }
  // Entry i, 1-based.
  T& operator[](int i) {
    assert(i >= 1 && i <= Count());
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= Count());
    return items_[static_cast<std::size_t>(i - 1)];
  }
  // Removes entry i (1-based); later entries move up.
  void Erase(int i) {
    assert(i >= 1 && i <= Count());
    items_.erase(items_.begin() + (i - 1));
  }
  // Keeps the first n entries (n <= Count()).
  void Truncate(int n) {
    if (n < Count()) items_.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
  }
  void Clear() { items_.clear(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }

 private:
  std::vector<T> items_;
};

// A fixed array numbered from 1 to N.
template <typename T, int N>
struct OneBasedArray {
  std::array<T, N> items{};
  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};

// Per-load-case data held only for the cases that carry some: a model of many elements with a
// few loads stays small. Get answers an empty value for a case without data.
template <typename Value>
class PerLoadCase {
 public:
  const Value& Get(int loadCase) const {
    assert(loadCase >= 1 && loadCase <= MaxLoadCases);
    for (const auto& entry : entries_)
      if (entry.first == loadCase) return entry.second;
    return Empty();
  }
  // The value of the case, created empty when absent.
  Value& Edit(int loadCase) {
    assert(loadCase >= 1 && loadCase <= MaxLoadCases);
    for (auto& entry : entries_)
      if (entry.first == loadCase) return entry.second;
    entries_.emplace_back(loadCase, Value{});
    return entries_.back().second;
  }
  bool Has(int loadCase) const {
    for (const auto& entry : entries_)
      if (entry.first == loadCase) return true;
    return false;
  }
  void Clear(int loadCase) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == loadCase) {
        entries_.erase(it);
        return;
      }
  }
  void ClearAll() { entries_.clear(); }
  bool IsEmpty() const { return entries_.empty(); }
  // The cases held, in the order they were first edited (not sorted).
  const std::vector<std::pair<int, Value>>& Entries() const { return entries_; }
  std::vector<std::pair<int, Value>>& Entries() { return entries_; }

 private:
  static const Value& Empty() {
    static const Value empty{};
    return empty;
  }
  std::vector<std::pair<int, Value>> entries_;
};

// ---------------------------------------------------------------------------------------------
// Element records.

// Six components: Fx, Fy, Fz, Mx, My, Mz (or three translations and three rotations).
using SixValues = std::array<double, 6>;

// A point in model coordinates.
struct TPoint3 {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
};

// One joint. Coordinates are doubles (the model file keeps three decimals).
struct TGraphNode {
  std::uint16_t Number = 0;
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  std::array<std::uint8_t, 2> Visible{1, 1};  // per view; 1 shown
  std::uint8_t Selected = 0;
  std::uint8_t Restraint = 0;  // index into RestraintPatterns (1..200), 0 free
  SixValues Springs{};         // along X, Y, Z and about X, Y, Z (key K=)
  PerLoadCase<SixValues> JointLoads;             // member-load code 21
  PerLoadCase<SixValues> ImposedDisplacements;   // member-load code 22
};

// `MemberLoadType` codes.
namespace MemberLoadType {
inline constexpr int PointForceLocal1 = 1;
inline constexpr int PointMomentLocal1 = 4;
inline constexpr int PointForceX = 7;
inline constexpr int PointMomentX = 10;
inline constexpr int UniformLocal = 13;
inline constexpr int UniformGlobal = 14;
inline constexpr int TrapezoidalLocal1 = 15;
inline constexpr int TrapezoidalX = 18;
inline constexpr int JointForces = 21;
inline constexpr int ImposedDisplacements = 22;
inline constexpr int SelfWeight = 25;
inline constexpr int WindLocal1 = 26;
inline constexpr int WindX = 29;
}  // namespace MemberLoadType

struct TMemberLoad {
  std::uint8_t Type = 0;  // a MemberLoadType code
  std::array<double, 8> Values{};
};

// Plate load types: 1 self weight "TL", 2 "QD", 3 "QT", 4 "QX", 5 "QY".
struct TShellLoad {
  std::uint8_t Type = 0;
  std::array<double, 3> Values{};
};

// The loads of one element in one load case, at most 20.
template <typename Load>
struct LoadBlock {
  std::vector<Load> Loads;
  int Count() const { return static_cast<int>(Loads.size()); }
  // False (nothing added) when the block already holds 20 loads.
  bool Add(const Load& load) {
    if (Count() >= MaxLoadsPerBlock) return false;
    Loads.push_back(load);
    return true;
  }
  void Clear() { Loads.clear(); }
};
using TMemberLoadBlock = LoadBlock<TMemberLoad>;
using TShellLoadBlock = LoadBlock<TShellLoad>;

// One member.
struct TGraphLine {
  std::uint16_t Number = 0;
  std::uint16_t NodeI = 0;
  std::uint16_t NodeJ = 0;
  std::array<std::uint8_t, 2> Visible{1, 1};
  std::uint8_t Selected = 0;
  std::uint8_t AxisMode = 0;            // 0 angle (BETA=), 1 reference point (DP=)
  std::array<double, 3> AxisData{};     // mode 0: angle, -, -; mode 1: point x, y, z
  std::string MaterialName;             // TCVN3; empty = none
  std::string SectionName;
  std::string DesignName;
  PerLoadCase<TMemberLoadBlock> UserLoads;
  PerLoadCase<TMemberLoadBlock> SlabLoads;  // from the slab-load tool; never in the model file
  ShortText<6> EndCodeI{"111111"};  // "1"/"0" over N,Q2,Q3,M1,M2,M3, or "2" truss, "3", "4"
  ShortText<6> EndCodeJ{"111111"};
  std::uint8_t OutputStations = 0;      // MATCAT=
  double RigidZoneI = 0.0;              // LKC=
  double RigidZoneJ = 0.0;
  double RigidZoneFactor = 0.0;
  std::array<double, 6> EndOffsets{};   // xI, yI, zI, xJ, yJ, zJ (DAU=, CUOI=)
};

// One plate.
struct TGraphShell {
  std::uint16_t Number = 0;
  std::array<std::uint16_t, 4> Corners{};
  std::array<std::uint8_t, 2> Visible{1, 1};
  std::uint8_t Selected = 0;
  std::string MaterialName;
  std::string SectionName;  // a TTDTam name
  PerLoadCase<TShellLoadBlock> Loads;
};

// ---------------------------------------------------------------------------------------------
// Property records. Each keeps the name it had when its list dialog opened (`OldName`), so that a
// rename can be carried over to the elements that use it. Names are TCVN3 bytes, compared exactly.

struct TVlThanh {  // material
  std::string Name;
  std::string OldName;
  double E = 0.0;            // E=
  double Poisson = 0.0;      // P=
  double Mass = 0.0;         // mass per unit volume (not in the model file)
  double UnitWeight = 0.0;   // TLR=
  double Expansion = 0.0;    // ALP=
};

// Shape codes of TTDThanh: 0 "CN", 1 "TR", 2 "CT", 3 "CI", 4 "HP", 5 "BK", 6 "IDH", 7 "U"/"2U",
// 8 "LDC"/"2LDC", 9 "LKD"/"2LKD". Codes 6..9 hold a rolled-section row number in Values[0].
struct TTDThanh {  // member section
  std::string Name;
  std::string OldName;
  std::uint8_t Shape = 0;
  std::array<double, 8> Values{};
};

struct TTDTam {  // plate section
  std::string Name;
  std::string OldName;
  std::uint8_t Behaviour = 0;  // 0 "VO", 1 "TAMUON", 2 "MANG"
  double BendingThickness = 0.0;
  double MembraneThickness = 0.0;
};

struct TTKeBT {  // concrete design definition
  std::string Name;
  std::string OldName;
  std::string Grade;                  // BT=
  std::uint8_t MinBarDiameter = 0;    // CT=
  std::uint8_t MaxBarDiameter = 0;
  std::uint8_t StirrupDiameter = 0;   // CD= (legs written first)
  std::uint8_t StirrupLegs = 0;
  double Cover1 = 0.0;                // ABV=
  double Cover2 = 0.0;
  double MinSteelRatio = 0.0;         // MUY=
  double TensionSlenderness = 0.0;    // LD= second value
  double CompressionSlenderness = 0.0;  // LD= first value
  ShortText<4> Kind;                  // KIEU=: "COT", "DAM", "DAN"
  ShortText<4> MainBarGroup;          // CT=
  ShortText<4> StirrupGroup;          // CD=
  ShortText<4> EndFixity;             // LK=
  ShortText<4> BarArrangement;        // KDT=
};

struct TTKeThep {  // steel design definition
  std::string Name;
  std::string OldName;
  double WorkingFactor = 0.0;           // GM=
  double LengthFactorInPlane = 0.0;     // MUY= first
  double LengthFactorOutOfPlane = 0.0;  // MUY= second
  double DesignStrength = 0.0;          // R=
  double ShearStrength = 0.0;           // RC=
  double PoissonRatio = 0.0;            // PX=
  double YieldLimit = 0.0;              // FY=
  double ElasticModulus = 0.0;          // E=
  double NetAreaLoss = 0.0;             // AGY=
  double TensionSlenderness = 0.0;      // LDG= first
  double CompressionSlenderness = 0.0;  // LDG= second
  ShortText<7> Kind;                    // KIEU=
};

struct TTrucKT {  // architectural axis
  std::string MemberText;  // the number of a member lying on the axis, as entered
  std::string Label;
  double LeftOffset = 0.0;
};

struct TCKien {  // detailing member type
  std::string Name;
  std::string OldName;
  std::uint8_t Kind = 0;  // 1 beam, 0 column
  double HS = 0.0;
  double H1 = 0.0;
  double H = 0.0;
  double AP = 0.0;
  double AT = 0.0;
};

struct KieulopVe {  // drawing layer
  std::string LayerName;
  std::string LineType;
  std::uint32_t Color = 0;  // Windows colour value (blue, green, red bytes)
};

// ---------------------------------------------------------------------------------------------
// Load cases, slab regions, combinations.

struct SlabLoadRegion {
  double ElevationFrom = 0.0;  // CD=
  double ElevationTo = 0.0;
  double X1 = 0.0;             // VUNG=
  double Y1 = 0.0;
  double X2 = 0.0;
  double Y2 = 0.0;
  double Load = 0.0;           // QS=
};
using TSlabRegionBlock = CountedTable<SlabLoadRegion, MaxSlabRegions>;
using TSlabRegions = OneBasedArray<TSlabRegionBlock, MaxLoadCases>;

using LoadCaseTitle = ShortText<LoadCaseTitleLength>;
using TLoadCaseNames = OneBasedArray<LoadCaseTitle, MaxLoadCases>;

// `LoadCaseKind`: 0 none, 1 "TT", 2 "HT1", 3 "HT2", 4..7 "GX1","GX2","GY1","GY2",
// 8..11 "DDX1","DDX2","DDY1","DDY2", 12 vertical earthquake.
struct TLoadCaseFactors {
  std::uint8_t Kind = 0;
  std::array<double, 4> Factors{};  // basic main, basic supplementary, special main, special suppl.
};
using TLoadCaseFactorRows = OneBasedArray<TLoadCaseFactors, MaxLoadCases>;

struct TLoadGroupEntry {
  std::uint8_t LoadCase = 0;
  std::array<double, 4> Factors{};
};
using TLoadGroup = CountedTable<TLoadGroupEntry, MaxLoadGroupEntries>;

struct TExclusiveGroupSet {
  int Count = 0;                       // 2..5
  std::array<std::uint8_t, 5> Groups{};  // group codes
};

// Group codes: 1 "TT", 2 "HTDL", 3 "HTXK", 4 "HTDT", 5 "HTDB".
struct TLoadGroups {
  std::array<TLoadGroup, 5> Groups;  // Groups[code - 1]
  std::uint8_t SpecialCombination = 0;
  CountedTable<TExclusiveGroupSet, MaxExclusiveGroupSets> ExclusiveSets;
  TLoadGroup& Group(int code) {
    assert(code >= 1 && code <= 5);
    return Groups[static_cast<std::size_t>(code - 1)];
  }
  const TLoadGroup& Group(int code) const {
    assert(code >= 1 && code <= 5);
    return Groups[static_cast<std::size_t>(code - 1)];
  }
};

struct TCombinationTerm {
  std::uint8_t LoadCase = 0;
  double Factor = 0.0;
  std::uint8_t Algebraic = 0;
  std::uint8_t Srss = 0;
};

struct Knhomtai {  // one directly entered combination
  CountedTable<TCombinationTerm, MaxCombinationTerms> Terms;
  double SrssFactor = 0.0;
};

struct TSrssGroup {
  CountedTable<std::uint8_t, MaxSrssCodes> Codes;
  double Factor = 0.0;
};
using TSrssGroups = CountedTable<TSrssGroup, MaxSrssGroups>;

// ---------------------------------------------------------------------------------------------
// Program state.

struct TDrawScales {
  int DetailScale = 0;
  int SectionScale = 0;
  double TextHeight = 0.0;  // 0 until the drawing options set their defaults
};

// The display switches of the model view, in their order (defaults as after ResetModel).
struct TDisplayFlags {
  bool ShowJoints = true;
  bool ShowJointLabels = false;
  bool ShowMemberLabels = false;
  bool ShowPlateLabels = false;  // nothing turns it on
  bool ShowSections = false;
  bool ShowRestraints = true;
  bool ShowGrid = true;
  bool ShowMemberLoads = true;
  bool ShowJointLoads = true;
  bool ShowLocalAxes = false;
  bool ShowToolbar = true;
  bool ShowMaterials = false;
  bool ShowDesigns = false;
  bool FullDetail = true;
  bool ShowColumnSections = false;
  bool ShowComponentNames = false;  // continuous beams
  bool ShowTruss = false;
  bool ShowTensionOnly = false;
  bool ShowCompressionOnly = false;
  bool ShowRigidZones = false;
  bool ShowReleases = false;
};

struct TDisplayScales {
  double ForceDiagram = 0.0;     // BDT
  double PointLoad = 0.0;        // TAITT
  double DistributedLoad = 0.0;  // TAIPB
  double Displacement = 0.0;     // CHVI
  double Printing = 0.0;         // INAN
  int TextSize = 0;              // HCHU
};

struct TScreenPoint {
  int X = 0;
  int Y = 0;
};

struct TDimension {
  std::uint16_t NodeA = 0;
  std::uint16_t NodeB = 0;
};

enum class Axis { X = 0, Y = 1, Z = 2 };

// The document: the tables that the model file and its detailing side files hold. A dialog's
// working copy, a snapshot or a comparison copies this part only.
// How the members' floor loads stand against the file they come from, `<base>.ts`.
struct FloorLoadFileState {
  // The loads are those of a complete reading of the file: a command that changes the members may
  // carry them with their members.
  bool Read = false;
  // A command carried them since: the next save writes the file from them, and until then no
  // reading of the file replaces them.
  bool Carried = false;
  // The members whose floor loads a command could not carry (numbered as they were then): the
  // floor loads are out of date until they are made again, and the file says so.
  std::vector<int> NotCarried;
};

struct ModelDocument {
  // --- elements -----------------------------------------------------------------------------
  std::vector<TGraphNode> Nodes;    // in the order read or created; not number order
  std::vector<TGraphLine> Members;
  std::vector<TGraphShell> Shells;
  int LastNodeNo = 0;    // highest number in use; a new element takes the one above
  int LastMemberNo = 0;
  int LastShellNo = 0;

  // --- properties (count = table.Count()) ----------------------------------------------------
  CountedTable<TVlThanh, MaxMaterials> Materials;
  CountedTable<TTDThanh, MaxSections> Sections;
  CountedTable<TTDTam, MaxShellSections> ShellSections;
  CountedTable<TTKeBT, MaxConcreteDesigns> ConcreteDesigns;
  CountedTable<TTKeThep, MaxSteelDesigns> SteelDesigns;
  CountedTable<TTrucKT, MaxArchAxes> ArchAxes;
  CountedTable<TCKien, MaxMemberTypes> MemberTypes;
  // Six-character "1"/"0" patterns for UX..RZ; "000000" is never stored (index 0 is free).
  CountedTable<ShortText<6>, MaxRestraintPatterns> RestraintPatterns;

  // --- load cases ---------------------------------------------------------------------------
  int LoadCaseCount = 0;
  TLoadCaseNames LoadCaseNames;
  TSlabRegions SlabRegions;
  // How the members' floor loads (SlabLoads) stand against <base>.ts.
  FloorLoadFileState FloorLoadFile;

  // --- wind ---------------------------------------------------------------------------------
  std::string WindZone;  // "II,B"
  int WindTerrain = 0;   // 1 A, 2 B, 3 C; 0 none
  double WindFactor = 0.0;

  // --- combinations -------------------------------------------------------------------------
  int CombinationKind = 0;  // 0 none, 1 kinds and factors, 2 load groups, 3 direct
  TLoadCaseFactorRows LoadCaseFactors;
  int LoadCaseFactorCount = 0;  // rows in use (also called the combination case count)
  TLoadGroups LoadGroups;
  CountedTable<Knhomtai, MaxCombinations> Combinations;  // CombinationCount = Combinations.Count()
  int LongTermLoadCase = 0;
  TSrssGroups SrssWindGroups;
  TSrssGroups SrssQuakeGroups;

  // --- grid ---------------------------------------------------------------------------------
  std::array<int, 3> GridCount{};  // spacings per axis X, Y, Z (at most 200)
  std::array<std::array<double, MaxGridSpacings + 1>, 3> GridSpacing{};  // entries 1..count
  std::array<std::array<std::string, MaxGridSpacings + 1>, 3> GridNames;  // lines 0..count
  std::vector<TPoint3> GridPoints;  // Z outermost, then Y, then X; rebuilt by RebuildGridPoints

  // --- design and detailing -----------------------------------------------------------------
  int ConcreteCode = 0;  // 1..4; 0 before any code was set
  int SteelCode = 0;     // 1..4
  CountedTable<TDetailingMember, MaxDetailingMembers> DetailingMembers;
  CountedTable<TDetailingMember, MaxDetailingMembers> EditedDetailingMembers;
  bool BarsArranged = false;

  // --- units, codes, project ----------------------------------------------------------------
  int LengthFactor = 1;   // units per metre: 1 M, 100 CM, 1000 MM
  int ForceFactor = 1;    // units per tonne-force: 1 T, 10 KN, 1000 KG, 10000 N, 1000000 G
  int StructureType = 0;  // 1 plane frame, 2 space frame, 3 truss
  std::string StructureTypeText;  // "PHANG", "KHONGGIAN", "DAN" (as written in the file)
  std::string ProjectTitle;       // TCVN3
  double EmbedDepth = 0.0;        // NGAM=
  // Analysis switches (combinations, design), then report switches (displacements, reactions,
  // forces, design).
  std::array<bool, 6> OutputSwitches{};
  // The units panel of the main window ("Ton / Met"), UTF-8, set when a model file is read.
  std::string UnitsPanelText;
  std::string ModelPlane;      // "XY", "XZ", "YZ" or "" (3D)
};

// The interaction and view state that goes with the document: selection and picks, files and run
// state, display, the views, the material libraries.
struct ModelSession {
  int CurrentLoadCase = 0;  // LoadCaseCount + 1 selects the combination envelope
  // The material and section the engineer last assigned to members: a member added by mouse
  // takes them (or, when they are gone from the tables, the first defined).
  std::string LastAssignedMaterial;
  std::string LastAssignedSection;

  // --- interaction lists --------------------------------------------------------------------
  std::vector<std::uint16_t> SelectionList;
  int SelectionKind = 0;  // 1 joints, 2 members, 3 plates
  CountedTable<TDimension, MaxDimensions> Dimensions;  // DimensionCount = Dimensions.Count()
  int PickCount = 0;
  std::array<TPoint3, MaxPickedPoints> PickedPoints{};  // PickedPoints[0] is point 1
  std::array<int, MaxPickedPoints> PickedNodeNumbers{};
  std::array<double, 4> SlabRegionPicks{};  // X1, Y1, X2, Y2

  // --- drawing options and the material libraries ---------------------------------------------
  TDrawScales DrawScales;
  std::array<KieulopVe, 8> DrawLayers{};  // DrawLayers[0] is layer 1
  // The material libraries, read at start-up; no reset touches them.
  std::vector<KVatLieuBT> ConcreteLibrary;
  std::vector<KVatLieuBT> ConcreteLibrary356;
  std::vector<KVatLieuThep> SteelLibrary;

  // --- files and run state ------------------------------------------------------------------
  std::string ModelFileName;   // path with extension; empty for an unnamed model
  std::string ModelBaseName;   // the path less the extension of its last component
  std::string WorkingCopyName;
  std::string ProgramFolder;
  std::string WorkFolder;
  int LineNo = 0;              // line last read, for read-error messages
  bool ResultsLocked = false;
  bool ModelModified = false;

  // --- display ------------------------------------------------------------------------------
  TDisplayFlags DisplayFlags;
  bool ShowLoadValues = false;
  bool ShowForceDiagram = false;
  bool ShowLoadDiagram = false;
  bool ShowDisplacement = false;
  bool ShowDesignResults = false;
  bool ShowReactions = false;
  int ForceComponent = 1;  // 1..6: N, Q2, Q3, M1, M2, M3
  int DesignResultKind = 0;
  int QueriedElement = 0;  // member or joint whose details the result dialogs show
  bool Animate = false;
  int AnimationPeriod = 1000;  // milliseconds
  int AnimationSteps = 0;
  int AnimationStep = 0;
  TDisplayScales DisplayScales;
  std::array<std::uint32_t, 7> ViewColours{};  // LUOI, NUT, THANH, DKB, TENNUT, TENTHANH, BGR
  std::uint32_t ViewBackground = 0;
  int ViewPlane = 0;  // 0 none, 1 XY, 2 XZ, 3 YZ
  std::array<std::string, 3> ViewRange;

  // --- view interaction ---------------------------------------------------------------------
  int ActiveView = 1;
  int LastMouseView = 1;
  int TrackState = 0;  // 0 idle, 1 picking, 2 zoom window, 3 selection window, 4 points
  TScreenPoint RubberBandStart;
  TScreenPoint RubberBandEnd;
};

// The whole model and the program state that goes with it, one object with every field where code
// reaches it (`model.TrackState`). The main program owns exactly one; routines take the parts they
// touch by reference, so that tests build small models of their own.
struct Model : ModelDocument, ModelSession {};

// ---------------------------------------------------------------------------------------------
// Routines.

// A point as a node-shaped record: only X, Y, Z carry meaning.
TGraphNode MakeNode(double x, double y, double z);

// Defaults of the joint at `index` of Nodes: visible in both views, not selected, free, no
// springs, no joint loads or imposed displacements. Number and coordinates are left alone.
void InitNodeRecord(Model& model, int index);

// Defaults of the member at `index` of Members: visible, not selected, axis mode 0 with zero
// data, end codes "111111", no stations, no rigid zones, no names, no user loads. Number, joints,
// slab-derived loads and end offsets are left alone.
void InitMemberRecord(Model& model, int index);

// Defaults of the plate at `index` of Shells: visible, not selected, no names, no loads.
void InitShellRecord(Model& model, int index);

// Appends a new element numbered one above the last number of its kind, with its defaults, and
// raises that number. Returns its index, or -1 when the next number would exceed 65535.
int AddNode(Model& model, double x, double y, double z);
int AddMember(Model& model, int nodeI, int nodeJ);
int AddShell(Model& model, const std::array<int, 4>& corners);

// Index of the first element with that number in table order, or -1 when none has it.
int FindNodeIndex(const Model& model, int number);
int FindMemberIndex(const Model& model, int number);
int FindShellIndex(const Model& model, int number);

// The active view's place in the per-view flags of joints, members and plates (`Visible`): 1 for
// the second view, 0 for any other.
inline std::size_t ActiveViewSlot(const Model& model) { return model.ActiveView == 2 ? 1 : 0; }

// Number -> index of the first element with that number, built once for a batch of lookups
// (element lists of a large model). Answers as the Find routines do while the table it was built
// from is unchanged.
class ElementIndex {
 public:
  template <typename Record>
  static ElementIndex Build(const std::vector<Record>& records) {
    ElementIndex index;
    for (std::size_t i = 0; i < records.size(); ++i) index.Insert(records[i].Number, static_cast<int>(i));
    return index;
  }
  int Find(int number) const {
    if (number < 0 || number >= static_cast<int>(slots_.size())) return -1;
    return slots_[static_cast<std::size_t>(number)];
  }

 private:
  void Insert(int number, int position);
  std::vector<int> slots_;
};

// The restraint pattern's index (1-based): an equal stored pattern, else a new one. "000000"
// gives 0 (free). -1 when the table is full.
int FindOrAddRestraintPattern(Model& model, const std::string& pattern);

// Appends a grid spacing and the name of the line it ends to an axis; false at 200 spacings.
bool AddGridSpacing(Model& model, Axis axis, double spacing, const std::string& name);

// Rebuilds GridPoints: a point at every crossing, Z line outermost, then Y, then X, with
// coordinates the running sums of the spacings from 0. No spacing at all gives the origin alone.
void RebuildGridPoints(Model& model);

// Memory the model's tables take (element records, their loads and texts), in bytes; an estimate
// of the heap in use, for the memory measurements of large models.
std::size_t ApproximateModelBytes(const Model& model);

// Empties the model before a new one is built, opened or imported. Units, structure type, design
// codes, drawing options, folders and file names are left for the file commands to set.
void ResetModel(Model& model);

}  // namespace quorvat
