// From the model to the solver's description of the structure.
#include "solver/ModelConversion.h"

#include <algorithm>
#include <cmath>

#include "core/CommonPlane.h"
#include "core/MemberLoadDecoding.h"
#include "core/Tcvn3.h"
#include "core/SectionProperties.h"
#include "solver/PlateConversion.h"
#include "solver/SolverMessages.h"

namespace quorvat::solver {
namespace {

constexpr int DefaultStations = 3;
constexpr int MostStations = 23;
// Two coordinates closer than this lie in one plane.
constexpr double PlaneCoordinateTolerance = CoincidenceTolerance;

// The coordinate plane that holds every joint, preferring the vertical planes of plane frames.
FramePlane CommonPlane(const Model& model) {
  switch (CommonPlaneNormal(model)) {
    case 1: return FramePlane::XZ;
    case 0: return FramePlane::YZ;
    case 2: return FramePlane::XY;
    default: return FramePlane::None;
  }
}

// The plane a plane frame is meant to lie in when its joints do not all agree: the one whose
// coordinate most joints share with the first, so that the message names a stray joint.
FramePlane LikelyPlane(const Model& model) {
  const TGraphNode& first = model.Nodes.front();
  int x = 0, y = 0, z = 0;
  for (const TGraphNode& n : model.Nodes) {
    x += std::fabs(n.X - first.X) <= PlaneCoordinateTolerance;
    y += std::fabs(n.Y - first.Y) <= PlaneCoordinateTolerance;
    z += std::fabs(n.Z - first.Z) <= PlaneCoordinateTolerance;
  }
  if (y >= x && y >= z) return FramePlane::XZ;
  return x >= z ? FramePlane::YZ : FramePlane::XY;
}

template <typename Table>
int FindByName(const Table& table, const std::string& name) {
  for (int i = 1; i <= table.Count(); ++i)
    if (table[i].Name == name) return i;
  return 0;
}

// The pieces of one load of member `member` (table position) as the frame's loads, in the order the
// load holds them.
bool AddMemberLoad(const Model& model, const TGraphLine& line, int member, int loadCase, const TMemberLoad& load,
                   double zI, double zJ, double weightPerLength, const MemberWindData& wind, FrameLoadCase& out,
                   SolverError& error) {
  DecodedMemberLoad decoded;
  if (!DecodeMemberLoad(model, wind, zI, zJ, weightPerLength, load, decoded)) {
    error = NoWindDataError(line.Number, loadCase);
    return false;
  }
  const auto axes = [](bool global) { return global ? LoadAxes::Global : LoadAxes::Local; };
  for (int k = 0; k < decoded.pointCount; ++k) {
    const DecodedPointLoad& p = decoded.points[static_cast<std::size_t>(k)];
    out.pointLoads.push_back({member, p.moment, axes(p.global), p.direction, p.at, p.value});
  }
  for (int k = 0; k < decoded.lineCount; ++k) {
    const DecodedLinearLoad& q = decoded.lines[static_cast<std::size_t>(k)];
    out.linearLoads.push_back({member, axes(q.global), q.direction, q.from, q.to, q.valueFrom, q.valueTo});
  }
  return true;
}

// Plane frame, space frame or truss, and the coordinate plane of a plane structure.
void SetStructureKind(const Model& model, FrameModel& frame) {
  switch (model.StructureType) {
    case 1:
      frame.kind = FrameKind::PlaneFrame;
      frame.plane = CommonPlane(model);
      if (frame.plane == FramePlane::None && !model.Nodes.empty()) frame.plane = LikelyPlane(model);
      break;
    case 3:
      frame.kind = FrameKind::Truss;
      frame.plane = CommonPlane(model);
      break;
    default:
      frame.kind = FrameKind::SpaceFrame;
      break;
  }
}

void AddJoints(const Model& model, FrameModel& frame) {
  frame.joints.reserve(model.Nodes.size());
  for (const TGraphNode& node : model.Nodes) {
    FrameJoint joint;
    joint.number = node.Number;
    joint.position = Vector3(node.X, node.Y, node.Z);
    if (node.Restraint >= 1 && node.Restraint <= model.RestraintPatterns.Count()) {
      const std::string_view pattern = model.RestraintPatterns[node.Restraint].view();
      for (std::size_t d = 0; d < 6 && d < pattern.size(); ++d) joint.restrained[d] = pattern[d] == '1';
    }
    for (std::size_t d = 0; d < 6; ++d) joint.springs[d] = std::max(0.0, node.Springs[d]);
    frame.joints.push_back(joint);
  }
}

// The stiffness data of a member from its material and section, and its weight per unit length.
bool SetMemberProperties(const Model& model, const TGraphLine& line, FrameMember& member, double& weightPerLength,
                         SolverError& error) {
  if (line.MaterialName.empty()) {
    error = NoMaterialError(line.Number);
    return false;
  }
  if (line.SectionName.empty()) {
    error = NoSectionError(line.Number);
    return false;
  }
  const int materialIndex = FindByName(model.Materials, line.MaterialName);
  if (materialIndex == 0) {
    error = UnknownMaterialError(line.Number, Tcvn3ToUtf8(line.MaterialName));
    return false;
  }
  const int sectionIndex = FindByName(model.Sections, line.SectionName);
  if (sectionIndex == 0) {
    error = UnknownSectionError(line.Number, Tcvn3ToUtf8(line.SectionName));
    return false;
  }
  const TVlThanh& material = model.Materials[materialIndex];
  SectionProperties properties;
  if (!SectionUsableForAnalysis(model.Sections[sectionIndex], model.LengthFactor) ||
      !SectionPropertiesInModelUnits(model.Sections[sectionIndex], model.LengthFactor, properties)) {
    error = BadSectionError(line.Number, Tcvn3ToUtf8(line.SectionName));
    return false;
  }
  if (!(material.E > 0.0)) {
    error = BadMaterialError(line.Number, Tcvn3ToUtf8(line.MaterialName));
    return false;
  }
  member.E = material.E;
  member.G = material.E / (2.0 * (1.0 + material.Poisson));
  member.A = properties.AX;
  member.I2 = properties.AAY;
  member.I3 = properties.AAZ;
  member.J = properties.AAX;
  weightPerLength = material.UnitWeight * properties.AX;
  return true;
}

// End codes: "2", "3" or "4" at end I make a truss, tension-only or compression-only member, and
// then end I has no release code of its own; otherwise "0" releases that force at that end. Every
// member of a truss structure is a truss member, keeping its end codes.
void SetEndCodes(const TGraphLine& line, bool trussStructure, FrameMember& member) {
  const std::string_view codeI = line.EndCodeI.view();
  const std::string_view codeJ = line.EndCodeJ.view();
  if (codeI == "2") member.behaviour = MemberBehaviour::Truss;
  else if (codeI == "3") member.behaviour = MemberBehaviour::TensionOnly;
  else if (codeI == "4") member.behaviour = MemberBehaviour::CompressionOnly;
  else
    for (std::size_t d = 0; d < 6 && d < codeI.size(); ++d) member.releasedI[d] = codeI[d] == '0';
  for (std::size_t d = 0; d < 6 && d < codeJ.size(); ++d) member.releasedJ[d] = codeJ[d] == '0';
  if (trussStructure && member.behaviour == MemberBehaviour::Frame) member.behaviour = MemberBehaviour::Truss;
}

void SetMemberLayout(const TGraphLine& line, FrameMember& member) {
  member.axisMode = line.AxisMode;
  member.axisData = line.AxisData;
  member.offsetI = Vector3(line.EndOffsets[0], line.EndOffsets[1], line.EndOffsets[2]);
  member.offsetJ = Vector3(line.EndOffsets[3], line.EndOffsets[4], line.EndOffsets[5]);
  member.rigidZoneI = line.RigidZoneI;
  member.rigidZoneJ = line.RigidZoneJ;
  member.rigidZoneFactor = line.RigidZoneFactor;
  member.stations = OutputStationCount(line.OutputStations);
}

// The members in table order; `weightPerLength` gets each one's weight per unit length for its
// self-weight loads.
bool AddMembers(const Model& model, FrameModel& frame, std::vector<double>& weightPerLength, SolverError& error) {
  const ElementIndex nodeIndex = ElementIndex::Build(model.Nodes);
  const bool trussStructure = frame.kind == FrameKind::Truss;
  weightPerLength.assign(model.Members.size(), 0.0);
  frame.members.reserve(model.Members.size());
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    const TGraphLine& line = model.Members[m];
    FrameMember member;
    member.number = line.Number;
    member.tablePosition = static_cast<int>(m) + 1;
    member.jointI = nodeIndex.Find(line.NodeI);
    member.jointJ = nodeIndex.Find(line.NodeJ);
    if (member.jointI < 0 || member.jointJ < 0) {
      error = MissingJointError(line.Number, member.jointI < 0 ? line.NodeI : line.NodeJ);
      return false;
    }
    if (!SetMemberProperties(model, line, member, weightPerLength[m], error)) return false;
    SetEndCodes(line, trussStructure, member);
    SetMemberLayout(line, member);
    frame.members.push_back(member);
  }
  return true;
}

bool AnyNonZero(const SixValues& values) {
  return std::any_of(values.begin(), values.end(), [](double v) { return v != 0.0; });
}

void AddJointLoads(const Model& model, int loadCase, FrameLoadCase& out) {
  for (std::size_t j = 0; j < model.Nodes.size(); ++j) {
    const TGraphNode& node = model.Nodes[j];
    const SixValues& loads = node.JointLoads.Get(loadCase);
    if (AnyNonZero(loads)) out.jointLoads.push_back({static_cast<int>(j), loads});
    const SixValues& imposed = node.ImposedDisplacements.Get(loadCase);
    if (AnyNonZero(imposed)) out.imposedDisplacements.push_back({static_cast<int>(j), imposed});
  }
}

// Load cases 1..LoadCaseCount: joint loads, then each member's own loads and its slab-derived ones.
bool AddLoadCases(const Model& model, const std::vector<double>& weightPerLength, FrameModel& frame,
                  SolverError& error) {
  const MemberWindData wind = MemberWindDataOf(model);
  frame.cases.resize(static_cast<std::size_t>(model.LoadCaseCount));
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    FrameLoadCase& out = frame.cases[static_cast<std::size_t>(k - 1)];
    AddJointLoads(model, k, out);
    for (std::size_t m = 0; m < model.Members.size(); ++m) {
      const TGraphLine& line = model.Members[m];
      // The heights of its joints, for wind.
      const double zI = model.Nodes[static_cast<std::size_t>(frame.members[m].jointI)].Z;
      const double zJ = model.Nodes[static_cast<std::size_t>(frame.members[m].jointJ)].Z;
      for (const TMemberLoadBlock* block : {&line.UserLoads.Get(k), &line.SlabLoads.Get(k)}) {
        for (const TMemberLoad& load : block->Loads) {
          if (!AddMemberLoad(model, line, static_cast<int>(m), k, load, zI, zJ, weightPerLength[m], wind, out, error))
            return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

int OutputStationCount(int matcat) {
  if (matcat <= 0) return DefaultStations;
  return std::min(matcat, MostStations);
}

bool BuildFrameModel(const Model& model, FrameModel& frame, SolverError& error) {
  frame = FrameModel{};
  if (model.LoadCaseCount < 1) {
    error = NoLoadCaseError();
    return false;
  }
  SetStructureKind(model, frame);
  AddJoints(model, frame);
  std::vector<double> weightPerLength;
  return AddMembers(model, frame, weightPerLength, error) && AddLoadCases(model, weightPerLength, frame, error) &&
         ConvertPlates(model, frame, error);
}

}  // namespace quorvat::solver
