// Design of concrete beams and columns and the check of steel members.
#include "solver/MemberDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/MaterialLibrary.h"
#include "core/Numbers.h"
#include "core/SteelSections.h"
#include "core/Tcvn3.h"
#include "definition/SectionProperties.h"
#include "solver/ConcreteDesign.h"
#include "solver/SolverMessages.h"
#include "solver/TextReports.h"

namespace quorvat::solver {
namespace {

constexpr double KgPerTonne = 1000.0;
constexpr double CmPerMetre = 100.0;

std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}
std::string Num(double v, int decimals, std::size_t width = 11) { return Right(FixedText(v, decimals), width); }
std::string Text(const std::string& utf8) { return Utf8ToTcvn3Lossy(utf8); }

// Forces of every combination at one station, in component order N, Q2, Q3, M1, M2, M3.
std::vector<SixDofs> StationCombinations(const FrameResults& results, std::size_t member, std::size_t station,
                                         const std::vector<LoadCombination>& combinations) {
  std::vector<const SixDofs*> caseForces(results.cases.size());
  for (std::size_t c = 0; c < results.cases.size(); ++c) caseForces[c] = &results.cases[c].members[member].forces[station];
  std::vector<SixDofs> out;
  out.reserve(combinations.size());
  for (const LoadCombination& k : combinations) out.push_back(CombineForces(k, caseForces));
  return out;
}

std::array<double, 6> InColumnOrder(const SixDofs& f) {
  std::array<double, 6> o{};
  for (int c = 0; c < 6; ++c) o[static_cast<std::size_t>(EnvelopeColumn(c))] = f[static_cast<std::size_t>(c)];
  return o;
}

template <typename Table>
int FindByName(const Table& table, const std::string& name) {
  for (int i = 1; i <= table.Count(); ++i)
    if (table[i].Name == name) return i;
  return 0;
}

void Heads(const Model& model, DesignOutput& out) {
  const std::string units = Text("Đơn vị (units): ") + ForceUnitName(model.ForceFactor) + ", " +
                            LengthUnitName(model.LengthFactor) + Text("; diện tích thép (steel areas) cm2, bước đai (stirrups) cm");
  out.beamReport = {Text("Thiết kế dầm bê tông cốt thép (concrete beam design)"), units, "",
                    Right(Text("Thanh"), 7) + Right("X", 9) + Right("M3 max", 11) + Right("M3 min", 11) +
                        Right("|Q2| max", 11) + Right(Text("As dưới"), 11) + Right(Text("As trên"), 11) +
                        Right("mu %", 9) + Right(Text("s đai"), 9)};
  const auto columnHead = [&](const std::string& title, const char* moment) {
    return std::vector<std::string>{Text(title), units, "",
                                    Right(Text("Thanh"), 7) + Right("X", 9) + Right("N", 11) + Right(moment, 11) +
                                        Right("As=As'", 11) + Right("mu %", 9) + Right(Text("s đai"), 9)};
  };
  out.columnReport33 = columnHead("Thiết kế cột N-M33 (column design N-M33)", "M3");
  out.columnReport22 = columnHead("Thiết kế cột N-M22 (column design N-M22)", "M2");
  out.steelReport = {Text("Kiểm tra thanh thép (steel member check)"),
                     Text("Đơn vị (units): ứng suất (stress) kG/cm2"), "",
                     Right(Text("Thanh"), 7) + Right("X", 9) + Right("N max", 11) + Right("N min", 11) +
                         Right("sigma max", 11) + Right("sigma min", 11) + Right("[sigma]", 11) + Right("lambda", 9) +
                         Right(Text("Kết luận"), 10)};
}

struct ConcreteMember {
  double b = 0.0, h = 0.0;  // cm: along local axis 3, along local axis 2
  ConcreteStrengths strengths;
};

bool ConcreteData(const Model& model, const TGraphLine& line, const TTKeBT& def, ConcreteMember& data, SolverError& error) {
  const std::vector<KVatLieuBT>& library =
      ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  const KVatLieuBT* grade = FindConcreteGrade(library, def.Grade);
  if (grade == nullptr) {
    error = ConcreteGradeError(line.Number, Tcvn3ToUtf8(def.Grade));
    return false;
  }
  const KVatLieuThep* main = FindSteelGroup(model.SteelLibrary, def.MainBarGroup.view());
  if (main == nullptr) {
    error = SteelGroupError(line.Number, Tcvn3ToUtf8(def.MainBarGroup.str()));
    return false;
  }
  const KVatLieuThep* stirrup = FindSteelGroup(model.SteelLibrary, def.StirrupGroup.view());
  if (stirrup == nullptr) {
    error = SteelGroupError(line.Number, Tcvn3ToUtf8(def.StirrupGroup.str()));
    return false;
  }
  const int s = FindByName(model.Sections, line.SectionName);
  const double toCm = CmPerMetre / model.LengthFactor;
  if (s == 0 || model.Sections[s].Shape > 1) {
    error = DesignSectionError(line.Number, Tcvn3ToUtf8(line.SectionName));
    return false;
  }
  const TTDThanh& section = model.Sections[s];
  if (section.Shape == 0) {
    data.b = section.Values[0] * toCm;
    data.h = section.Values[1] * toCm;
  } else {
    // A circle as the square of the same area.
    data.b = data.h = std::sqrt(std::numbers::pi / 4.0) * section.Values[0] * toCm;
  }
  data.strengths = {grade->CompressiveStrength, grade->TensileStrength, main->CompressiveStrength, stirrup->ShearStrength};
  return true;
}

int ReportedStations(int stations) { return std::max(2, stations); }

void DesignBeam(const Model& model, std::size_t m, const FrameResults& results, const std::vector<LoadCombination>& combos,
                const TTKeBT& def, const ConcreteMember& c, TFrameDesignRecord& record, DesignOutput& out) {
  const double fk = KgPerTonne / model.ForceFactor;            // model force -> kG
  const double lc = CmPerMetre / model.LengthFactor;           // model length -> cm
  const double aTop = def.Cover1 * lc, aBottom = def.Cover2 * lc;
  const double minimum = def.MinSteelRatio / 100.0;
  record.MemberDesignKind = DesignKindBeam;
  record.ReportedStationCount = record.StationCount;
  for (int i = 0; i < record.StationCount; ++i) {
    const std::size_t st = static_cast<std::size_t>(i);
    const std::vector<SixDofs> forces = StationCombinations(results, m, st, combos);
    std::size_t high = 0, low = 0;
    double shear = 0.0;
    for (std::size_t k = 0; k < forces.size(); ++k) {
      if (forces[k][5] > forces[high][5]) high = k;
      if (forces[k][5] < forces[low][5]) low = k;
      shear = std::max(shear, std::fabs(forces[k][1]));
    }
    const double mTop = std::max(0.0, forces.empty() ? 0.0 : forces[high][5]) * fk * lc;   // tension on top (+2)
    const double mBottom = std::max(0.0, forces.empty() ? 0.0 : -forces[low][5]) * fk * lc;
    double compressionTop = 0.0, compressionBottom = 0.0;
    double bottom = BendingSteel(mBottom, c.b, c.h, aBottom, aTop, c.strengths, compressionTop);
    double top = BendingSteel(mTop, c.b, c.h, aTop, aBottom, c.strengths, compressionBottom);
    bottom = std::max(bottom, compressionBottom);
    top = std::max(top, compressionTop);
    const double h0Bottom = c.h - aBottom, h0Top = c.h - aTop;
    if (bottom > 0.0) bottom = std::max(bottom, minimum * c.b * h0Bottom);
    if (top > 0.0) top = std::max(top, minimum * c.b * h0Top);
    const double spacing = StirrupSpacing(shear * fk, c.b, c.h, std::min(h0Bottom, h0Top), def.StirrupLegs,
                                          def.StirrupDiameter, c.strengths);
    if (!forces.empty()) {
      record.DesignForces[st][0] = InColumnOrder(forces[high]);
      record.DesignForces[st][1] = InColumnOrder(forces[low]);
    }
    TDesignStation& d = record.Stations[st];
    d.Status = 1;
    d.RequiredArea1 = bottom;
    d.RequiredArea2 = top;
    d.SteelRatio1 = h0Bottom > 0 ? bottom / (c.b * h0Bottom) : 0.0;
    d.SteelRatio2 = h0Top > 0 ? top / (c.b * h0Top) : 0.0;
    d.RequiredStirrupSpacing = spacing;
    out.beamReport.push_back((i == 0 ? Right(std::to_string(record.MemberNumber), 7) : std::string(7, ' ')) +
                             Num(record.StationPositions[st], 3, 9) + Num(forces.empty() ? 0 : forces[high][5], 3) +
                             Num(forces.empty() ? 0 : forces[low][5], 3) + Num(shear, 3) + Num(bottom, 2) + Num(top, 2) +
                             Num(100.0 * std::max(d.SteelRatio1, d.SteelRatio2), 2, 9) + Num(spacing, 1, 9));
  }
}

void DesignColumn(const Model& model, std::size_t m, const FrameResults& results, const std::vector<LoadCombination>& combos,
                  const TTKeBT& def, const ConcreteMember& c, TFrameDesignRecord& record, DesignOutput& out) {
  const double fk = KgPerTonne / model.ForceFactor;
  const double lc = CmPerMetre / model.LengthFactor;
  const double a = std::max(def.Cover1, def.Cover2) * lc;
  const double minimum = def.MinSteelRatio / 100.0;
  record.MemberDesignKind = DesignKindColumn;
  record.ReportedStationCount = 2;
  for (int i = 0; i < record.StationCount; ++i) {
    const std::size_t st = static_cast<std::size_t>(i);
    const std::vector<SixDofs> forces = StationCombinations(results, m, st, combos);
    double area3 = 0.0, area2 = 0.0, shear3 = 0.0, shear2 = 0.0;
    std::size_t gov3 = 0, gov2 = 0;
    for (std::size_t k = 0; k < forces.size(); ++k) {
      const double compression = -forces[k][0] * fk;  // N is positive in tension
      // About axis 3 (M3): depth h along axis 2; about axis 2 (M2): depth b along axis 3.
      const double a3 = SymmetricColumnSteel(compression, forces[k][5] * fk * lc, c.b, c.h, a, c.strengths);
      const double a2 = SymmetricColumnSteel(compression, forces[k][4] * fk * lc, c.h, c.b, a, c.strengths);
      if (k == 0 || a3 > area3) {
        area3 = a3;
        gov3 = k;
      }
      if (k == 0 || a2 > area2) {
        area2 = a2;
        gov2 = k;
      }
      shear3 = std::max(shear3, std::fabs(forces[k][1]));
      shear2 = std::max(shear2, std::fabs(forces[k][2]));
    }
    area3 = std::max(area3, minimum * c.b * (c.h - a));
    area2 = std::max(area2, minimum * c.h * (c.b - a));
    if (!forces.empty()) {
      record.DesignForces[st][0] = InColumnOrder(forces[gov3]);
      record.DesignForces[st][2] = InColumnOrder(forces[gov2]);
    }
    TDesignStation& d = record.Stations[st];
    d.Status = 1;
    d.RequiredArea1 = d.RequiredArea2 = area3;
    d.RequiredArea1Axis2 = d.RequiredArea2Axis2 = area2;
    d.SteelRatio1 = d.SteelRatio2 = area3 / (c.b * (c.h - a));
    d.SteelRatio1Axis2 = d.SteelRatio2Axis2 = area2 / (c.h * (c.b - a));
    d.RequiredStirrupSpacing = StirrupSpacing(shear3 * fk, c.b, c.h, c.h - a, def.StirrupLegs, def.StirrupDiameter, c.strengths);
    d.RequiredStirrupSpacingAxis2 = StirrupSpacing(shear2 * fk, c.h, c.b, c.b - a, def.StirrupLegs, def.StirrupDiameter, c.strengths);
    const std::string head = (i == 0 ? Right(std::to_string(record.MemberNumber), 7) : std::string(7, ' ')) +
                             Num(record.StationPositions[st], 3, 9);
    const SixDofs none{};
    const SixDofs& f3 = forces.empty() ? none : forces[gov3];
    const SixDofs& f2 = forces.empty() ? none : forces[gov2];
    out.columnReport33.push_back(head + Num(f3[0], 3) + Num(f3[5], 3) + Num(area3, 2) + Num(100 * d.SteelRatio1, 2, 9) +
                                 Num(d.RequiredStirrupSpacing, 1, 9));
    out.columnReport22.push_back(head + Num(f2[0], 3) + Num(f2[4], 3) + Num(area2, 2) + Num(100 * d.SteelRatio1Axis2, 2, 9) +
                                 Num(d.RequiredStirrupSpacingAxis2, 1, 9));
  }
}

// Stability factor phi of a compressed member from its reduced slenderness (TCVN 338-2005).
double BucklingFactor(double lambda, double strength, double modulus) {
  const double ratio = strength / modulus;
  const double reduced = lambda * std::sqrt(ratio);
  double phi = 1.0;
  if (reduced <= 2.5) phi = 1.0 - (0.073 - 5.53 * ratio) * reduced * std::sqrt(reduced);
  else if (reduced <= 4.5) phi = 1.47 - 13.0 * ratio - (0.371 - 27.3 * ratio) * reduced + (0.0275 - 5.53 * ratio) * reduced * reduced;
  else phi = 332.0 / (reduced * reduced * (51.0 - reduced));
  return std::clamp(phi, 0.0, 1.0);
}

// Distances from the centroid to the extreme fibres along local axes 2 and 3 (model units).
void ExtremeFibres(const TTDThanh& s, int lengthFactor, double& c2, double& c3) {
  const auto& v = s.Values;
  const double mmToModel = lengthFactor / 1000.0;
  switch (s.Shape) {
    case 0: c2 = v[1] / 2; c3 = v[0] / 2; break;
    case 1: c2 = c3 = v[0] / 2; break;
    case 2: c2 = v[3] / 2; c3 = v[0] / 2; break;
    case 3: c2 = v[1] / 2; c3 = std::max(v[2], v[3]) / 2; break;
    case 4: c2 = v[3] / 2; c3 = v[0] / 2; break;
    case 6: {
      const int row = static_cast<int>(std::lround(v[0]));
      c2 = IBeamRow(row).h / 2 * mmToModel;
      c3 = IBeamRow(row).b / 2 * mmToModel;
      break;
    }
    case 7: {
      const int row = static_cast<int>(std::lround(v[0]));
      c2 = ChannelRow(row).h / 2 * mmToModel;
      c3 = ChannelRow(row).b * mmToModel;
      break;
    }
    case 8: c2 = c3 = EqualAngleRow(static_cast<int>(std::lround(v[0]))).b * mmToModel; break;
    case 9: c2 = c3 = UnequalAngleRow(static_cast<int>(std::lround(v[0]))).B * mmToModel; break;
    default: c2 = c3 = 0.0; break;  // general section: axial stress only
  }
}

void CheckSteel(const Model& model, std::size_t m, const FrameModel& frame, const FrameResults& results,
                const std::vector<LoadCombination>& combos, const TTKeThep& def, TFrameDesignRecord& record,
                DesignOutput& out) {
  const FrameMember& member = frame.members[m];
  const TGraphLine& line = model.Members[m];
  const int s = FindByName(model.Sections, line.SectionName);
  double c2 = 0.0, c3 = 0.0;
  if (s > 0) ExtremeFibres(model.Sections[s], model.LengthFactor, c2, c3);
  // Model stress (force / length^2) to kG/cm2.
  const double toKgCm2 = (KgPerTonne / model.ForceFactor) / ((CmPerMetre / model.LengthFactor) * (CmPerMetre / model.LengthFactor));
  // The definition's strengths are in T/m2 like the steel grade table: 1 T/m2 = 0.1 kG/cm2.
  const double allowed = def.WorkingFactor * def.DesignStrength * 0.1;
  const double modulus = def.ElasticModulus > 0.0 ? def.ElasticModulus : 2.1e7;
  const double length = results.cases.front().members[m].positions.back();
  const double i3 = std::sqrt(member.I3 / member.A), i2 = std::sqrt(member.I2 / member.A);
  const double lambda3 = i3 > 0 ? std::max(1.0, def.LengthFactorInPlane) * length / i3 : 0.0;
  const double lambda2 = i2 > 0 ? std::max(1.0, def.LengthFactorOutOfPlane) * length / i2 : 0.0;
  const double lambda = std::max(lambda3, lambda2);
  const double phi = BucklingFactor(lambda, def.DesignStrength, modulus);
  record.MemberDesignKind = DesignKindSteelMember;
  record.DesignSettingIndex = 0;
  record.ReportedStationCount = record.StationCount;
  for (int i = 0; i < record.StationCount; ++i) {
    const std::size_t st = static_cast<std::size_t>(i);
    const std::vector<SixDofs> forces = StationCombinations(results, m, st, combos);
    std::size_t high = 0, low = 0;
    double largest = -1e300, smallest = 1e300;
    bool stressOk = true;
    for (std::size_t k = 0; k < forces.size(); ++k) {
      const SixDofs& f = forces[k];
      if (f[0] > forces[high][0]) high = k;
      if (f[0] < forces[low][0]) low = k;
      const double axial = f[0] / member.A;
      const double bending = (member.I3 > 0 ? std::fabs(f[5]) * c2 / member.I3 : 0.0) +
                             (member.I2 > 0 ? std::fabs(f[4]) * c3 / member.I2 : 0.0);
      largest = std::max(largest, (axial + bending) * toKgCm2);
      smallest = std::min(smallest, (axial - bending) * toKgCm2);
      if (f[0] < 0.0 && phi > 0.0 && std::fabs(f[0] / member.A * toKgCm2) / phi > allowed) stressOk = false;
    }
    if (forces.empty()) largest = smallest = 0.0;
    stressOk = stressOk && std::max(std::fabs(largest), std::fabs(smallest)) <= allowed;
    const bool compressed = !forces.empty() && forces[low][0] < 0.0;
    const double limit = compressed ? def.CompressionSlenderness : def.TensionSlenderness;
    const bool slenderOk = limit <= 0.0 || lambda <= limit;
    if (!forces.empty()) {
      record.DesignForces[st][0] = InColumnOrder(forces[high]);
      record.DesignForces[st][1] = InColumnOrder(forces[low]);
    }
    TDesignStation& d = record.Stations[st];
    d.Status = 1;
    d.StressCheckPassed = stressOk ? 1 : 0;
    d.SlendernessCheckPassed = slenderOk ? 1 : 0;
    d.LargestStress = largest;
    d.SmallestStress = smallest;
    out.steelReport.push_back((i == 0 ? Right(std::to_string(record.MemberNumber), 7) : std::string(7, ' ')) +
                              Num(record.StationPositions[st], 3, 9) + Num(forces.empty() ? 0 : forces[high][0], 3) +
                              Num(forces.empty() ? 0 : forces[low][0], 3) + Num(largest, 1) + Num(smallest, 1) +
                              Num(allowed, 1) + Num(lambda, 1, 9) +
                              Right(stressOk && slenderOk ? Text("Đạt") : Text("Không đạt"), 10));
  }
}

}  // namespace

bool DesignMembers(const Model& model, const FrameModel& frame, const FrameResults& results,
                   const std::vector<LoadCombination>& combinations, DesignOutput& out, SolverError& error) {
  out = DesignOutput{};
  Heads(model, out);
  if (results.cases.empty()) return true;
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    const TGraphLine& line = model.Members[m];
    if (line.DesignName.empty()) continue;
    const int concrete = FindByName(model.ConcreteDesigns, line.DesignName);
    const int steel = concrete == 0 ? FindByName(model.SteelDesigns, line.DesignName) : 0;
    if (concrete == 0 && steel == 0) {
      error = UnknownDesignError(line.Number, Tcvn3ToUtf8(line.DesignName));
      return false;
    }
    const MemberForces& forces = results.cases.front().members[m];
    TFrameDesignRecord record;
    record.MemberNumber = line.Number;
    record.MemberPosition = static_cast<int>(m) + 1;
    record.StationCount = static_cast<int>(std::min<std::size_t>(forces.positions.size(), ResultStationCapacity));
    // The report steps through the stations: a record needs two of them.
    if (record.StationCount < 2) continue;
    for (int i = 0; i < record.StationCount; ++i) record.StationPositions[static_cast<std::size_t>(i)] = forces.positions[static_cast<std::size_t>(i)];
    const int s = FindByName(model.Sections, line.SectionName);
    record.SectionShape = s > 0 ? model.Sections[s].Shape : 0;
    if (concrete > 0) {
      const TTKeBT& def = model.ConcreteDesigns[concrete];
      ConcreteMember data;
      if (!ConcreteData(model, line, def, data, error)) return false;
      record.DesignSettingIndex = concrete;
      if (def.Kind == "DAM") DesignBeam(model, m, results, combinations, def, data, record, out);
      else DesignColumn(model, m, results, combinations, def, data, record, out);
    } else {
      CheckSteel(model, m, frame, results, combinations, model.SteelDesigns[steel], record, out);
    }
    record.ReportedStationCount = std::min(record.ReportedStationCount, ReportedStations(record.StationCount));
    out.records.push_back(record);
  }
  return true;
}

}  // namespace quorvat::solver
