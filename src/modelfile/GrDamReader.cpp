// The reading both GR/Dam layouts share, and the parts of the model both build alike.
#include "modelfile/GrDamReader.h"

#include <algorithm>
#include <span>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/GrDamImport.h"
#include "modelfile/FileNamingReporter.h"
#include "modelfile/GrDamMessages.h"
#include "modelfile/ImportChecks.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr int kValuesPerSection = 6;
constexpr double kPoissonRatio = 0.2;
constexpr int kMemberLoadKindTaken = 2;  // uniform load across the plane
constexpr int kJointLoadKindTaken = 3;   // force across the plane
constexpr const char* kMaterialName = "VL1";
constexpr const char* kDesignName = "TKD1";

// The strength thresholds of the design line (kG/cm2): grades of concrete and groups of steel.
constexpr double kGrade150Below = 90.0;
constexpr double kGrade200UpTo = 110.0;
constexpr double kGrade250UpTo = 130.0;
constexpr double kGroupAIBelow = 2500.0;
constexpr double kGroupAIIUpTo = 3000.0;

// The fields of a line: runs of blanks or tabs separate them. False when it holds more than `most`.
bool SplitOnBlanks(std::string_view line, std::size_t most, Tokens& fields) {
  fields.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at == start) continue;
    if (fields.size() == most) return false;
    fields.emplace_back(line.substr(start, at - start));
  }
  return true;
}

// A field that stands for repeated values ("k*x"); the load lines hold none.
bool IsRepeatField(const std::string& field) { return field.find('*') != std::string::npos; }

}  // namespace

std::string_view GrDamConcreteGrade(double concreteStrength) {
  if (concreteStrength < kGrade150Below) return "150";
  if (concreteStrength <= kGrade200UpTo) return "200";
  if (concreteStrength <= kGrade250UpTo) return "250";
  return "300";
}

std::string_view GrDamSteelGroup(double steelStrength) {
  if (steelStrength < kGroupAIBelow) return "AI";
  if (steelStrength <= kGroupAIIUpTo) return "AII";
  return "AIII";
}

bool ImportGrDamFile(Model& model, const std::string& path, Reporter& screen,
                     const std::function<bool(GrDamReader&)>& read) {
  model.LineNo = 0;
  FileNamingReporter reporter(screen, path, model);
  const Model before = model;
  return GuardedImport(
      path, screen,
      [&] {
        std::string bytes;
        if (!ReadFileBytes(path, bytes)) {
          reporter.ShowMessageBox(GetText(TextId::CannotOpenImportFile));
          return false;
        }
        GrDamReader reader(model, reporter, std::move(bytes), path);
        if (read(reader) && reader.ok()) {
          reader.Finish();
          return true;
        }
        const int failedLine = reader.LineNo();
        model = before;
        model.LineNo = failedLine;
        return false;
      },
      [&] { model = before; });
}

GrDamReader::GrDamReader(Model& model, Reporter& reporter, std::string bytes, std::string path)
    : model(model), reporter_(reporter), bytes_(std::move(bytes)), path_(std::move(path)) {}

void GrDamReader::NoteMissingReference(ElementKind kind, int number) {
  ++missingReferences_;
  if (lastNotedLine_ == next_) return;
  lastNotedLine_ = next_;
  missingNotes_.push_back(FormatText(kind == ElementKind::Joint ? TextId::MissingJointsLeftOut : TextId::MissingMembersLeftOut,
                                     {path_ + ":" + std::to_string(next_), std::to_string(number)}));
}

bool GrDamReader::LineStart(int index, std::size_t& start) {
  // Lines are found once, in order, as far as they are read.
  while (lineStart_.size() <= static_cast<std::size_t>(index)) {
    const std::size_t previous = lineStart_.back();
    if (previous >= bytes_.size()) return false;
    const std::size_t end = bytes_.find('\n', previous);
    lineStart_.push_back(end == std::string::npos ? bytes_.size() : end + 1);
  }
  start = lineStart_[static_cast<std::size_t>(index)];
  return start < bytes_.size();
}

int GrDamReader::LineCount() const {
  const auto ends = std::count(bytes_.begin(), bytes_.end(), '\n');
  return static_cast<int>(ends) + (!bytes_.empty() && bytes_.back() != '\n' ? 1 : 0);
}

bool GrDamReader::TakeLine(std::string_view& line) {
  if (!ok_) return false;
  std::size_t start = 0;
  if (!LineStart(next_, start)) return Fail(GrDamCutShortMessage(LineCount()));
  std::size_t end = bytes_.find('\n', start);
  if (end == std::string::npos) end = bytes_.size();
  line = std::string_view(bytes_).substr(start, end - start);
  if (line.ends_with('\r')) line.remove_suffix(1);
  ++next_;
  return true;
}

bool GrDamReader::SkipLine() {
  std::string_view line;
  return TakeLine(line);
}

bool GrDamReader::NextFields(Tokens& fields) {
  std::string_view line;
  if (!TakeLine(line)) return false;
  if (!SplitOnBlanks(line, GrDamMaxFieldsPerLine, fields)) {
    fields.clear();
    return Fail(FormatText(TextId::ImportLineTooManyFields,
                           {std::to_string(next_), std::to_string(GrDamMaxFieldsPerLine)}));
  }
  // The analysis refuses a number beyond its bound wherever it stands; a spacing "(n*L)" holds one.
  for (const std::string& field : fields)
    if (const std::string_view number = NumberBeyondAnalysis(field, "(*)"); !number.empty()) {
      const std::string shown(number);
      fields.clear();
      return Fail(NumberTooLargeMessage(next_, shown));
    }
  return true;
}

bool GrDamReader::OnlyBlankLinesLeft() {
  std::size_t start = 0;
  return !LineStart(next_, start) || bytes_.find_first_not_of(" \t\r\n", start) == std::string::npos;
}

bool GrDamReader::Fail(const std::string& message) {
  if (!ok_) return false;  // the first failure is the one shown
  model.LineNo = next_;
  reporter_.ShowMessageBox(message);
  ok_ = false;
  return false;
}

bool GrDamReader::FailAtLine(int textId) { return FailAtLine(textId, next_); }

bool GrDamReader::FailAtLine(int textId, int lineNo) {
  if (!ok_) return false;
  next_ = lineNo;  // the line at fault is the one the model names as read last
  return Fail(GetText(textId) + std::to_string(lineNo));
}

bool GrDamReader::FailBadLine() { return Fail(GrDamBadLineMessage(next_)); }

bool GrDamReader::FailTooMany(int capacity, int entriesTextId) {
  return Fail(GrDamTooManyMessage(capacity, entriesTextId, next_));
}

bool GrDamReader::Integer(const Tokens& fields, std::size_t i, int& value) {
  return i < fields.size() && ParseInteger(fields[i], value);
}

bool GrDamReader::Real(const Tokens& fields, std::size_t i, double& value) {
  return i < fields.size() && ParseReal(fields[i], value);
}

bool GrDamReader::TakeCounts(int sections, int loadCases) {
  if (sections < 0 || loadCases < 0) return FailBadLine();
  if (sections > MaxSections) return FailTooMany(MaxSections, TextId::SectionEntries);
  if (loadCases > MaxLoadCases) return FailTooMany(MaxLoadCases, TextId::LoadCasesEntries);
  sectionCount_ = sections;
  model.LoadCaseCount = loadCases;
  return true;
}

bool GrDamReader::ReadSections() {
  Tokens fields;
  if (!NextFields(fields)) return false;
  for (int s = 1; s <= sectionCount_; ++s) {
    std::array<double, kValuesPerSection> v{};
    for (int k = 0; k < kValuesPerSection; ++k)
      if (!Real(fields, static_cast<std::size_t>((s - 1) * kValuesPerSection + k), v[static_cast<std::size_t>(k)]))
        return FailBadLine();
    TTDThanh section;
    section.Name = "TD" + std::to_string(s);
    section.OldName = section.Name;
    if (v[2] == 0.0 && v[3] == 0.0 && v[4] == 0.0 && v[5] == 0.0) {
      section.Shape = 0;  // "CN": width, height
      section.Values[0] = v[0];
      section.Values[1] = v[1];
    } else if (v[2] == 0.0 && v[3] == 0.0 && v[4] != 0.0 && v[5] != 0.0) {
      section.Shape = 2;  // "CT": flange width, web, flange thickness, height
      section.Values[0] = v[4];
      section.Values[1] = v[0];
      section.Values[2] = v[5];
      section.Values[3] = v[1];
    } else {
      return Fail(GrDamSectionKindMessage(s, next_));
    }
    const std::array<double, 4> given = {section.Values[0], section.Values[1], section.Values[2], section.Values[3]};
    const std::size_t givenCount = section.Shape == 0 ? 2 : 4;
    if (!ImportedSectionUsable(section, std::span(given.data(), givenCount), 1))
      return Fail(ImportedSectionRefusal(section.Name, next_));
    model.Sections.Add(section);  // the count was checked against the table
  }
  return true;
}

bool GrDamReader::ReadMaterial() {
  Tokens fields;
  if (!NextFields(fields)) return false;
  TVlThanh material;
  material.Name = kMaterialName;
  material.OldName = material.Name;
  if (!Real(fields, 0, material.E)) return FailBadLine();
  // The analysis takes no material whose E is not above 0: the import does not bring one in.
  if (!(material.E > 0.0))
    return Fail(FormatText(TextId::ImportMaterialNotPositive, {fields[0], std::to_string(next_)}));
  material.Poisson = kPoissonRatio;
  model.Materials.Add(material);
  return true;
}

int GrDamReader::AppendMember(int number, int nodeI, int nodeJ, int section) {
  assert(section >= 1 && section <= sectionCount_);
  model.Members.emplace_back();
  const int index = static_cast<int>(model.Members.size()) - 1;
  InitMemberRecord(model, index);
  TGraphLine& member = model.Members.back();
  member.Number = static_cast<std::uint16_t>(number);
  member.NodeI = static_cast<std::uint16_t>(nodeI);
  member.NodeJ = static_cast<std::uint16_t>(nodeJ);
  member.MaterialName = kMaterialName;
  member.SectionName = "TD" + std::to_string(section);
  member.DesignName = kDesignName;
  return index;
}

bool GrDamReader::RestraintPattern(std::string_view code, std::string& pattern) {
  if (code.size() != 3) return false;
  for (char c : code)
    if (c != '0' && c != '1') return false;
  pattern = "11" + std::string(code) + "0";
  return true;
}

bool GrDamReader::Restrain(int nodeIndex, const std::string& pattern) {
  const int index = FindOrAddRestraintPattern(model, pattern);
  if (index < 0) return FailTooMany(MaxRestraintPatterns, TextId::RestraintPatternEntries);
  model.Nodes[static_cast<std::size_t>(nodeIndex)].Restraint = static_cast<std::uint8_t>(index);
  return true;
}

bool GrDamReader::ReadLoadsDesignAndCombinations() {
  const ElementIndex members = ElementIndex::Build(model.Members);
  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  for (int k = 1; k <= model.LoadCaseCount; ++k)
    if (!ReadLoadCase(k, members, nodes)) return false;
  return ReadDesignLine() && ReadCombinations();
}

bool GrDamReader::ReadLoadCase(int loadCase, const ElementIndex& members, const ElementIndex& nodes) {
  Tokens fields;
  if (!NextFields(fields)) return false;
  int memberLoads = 0;
  int jointLoads = 0;
  if (!Integer(fields, 0, memberLoads) || !Integer(fields, 1, jointLoads) || memberLoads < 0 || jointLoads < 0)
    return FailAtLine(TextId::BadImportLoadLine);
  for (int read = 0; read < memberLoads;)
    if (!ReadMemberLoadLine(loadCase, members, read)) return false;
  for (int read = 0; read < jointLoads;)
    if (!ReadJointLoadLine(loadCase, nodes, read)) return false;
  return true;
}

bool GrDamReader::ReadLoadLine(int valuesPerLoad, int kindTaken, const ElementIndex& elements, ElementKind elementKind,
                               std::map<int, int>& droppedKinds, int& loads, const TakeLoad& take) {
  Tokens fields;
  if (!NextFields(fields)) return false;
  const std::size_t width = 1 + static_cast<std::size_t>(valuesPerLoad);
  int number = 0;
  int count = 0;
  if (!Integer(fields, 0, number) || !Integer(fields, 1, count) || count < 0 ||
      fields.size() < 2 + width * static_cast<std::size_t>(count))
    return FailAtLine(TextId::BadImportLoadLine);
  const int index = elements.Find(number);
  for (int n = 0; n < count; ++n) {
    const std::size_t at = 2 + width * static_cast<std::size_t>(n);
    int kind = 0;
    std::array<double, 2> values{};
    bool read = Integer(fields, at, kind) && !IsRepeatField(fields[at]);
    for (std::size_t v = 0; v + 1 < width; ++v)
      read = read && !IsRepeatField(fields[at + 1 + v]) && Real(fields, at + 1 + v, values[v]);
    if (!read) return FailAtLine(TextId::BadImportLoadLine);
    ++loads;
    if (kind != kindTaken)
      ++droppedKinds[kind];
    else if (index < 0)
      NoteMissingReference(elementKind, number);
    else if (!take(index, values))
      return false;
  }
  return true;
}

// <member> <n> then n triples <kind> <a> <q>: kind 2 is a uniform load q across the plane.
bool GrDamReader::ReadMemberLoadLine(int loadCase, const ElementIndex& members, int& loads) {
  return ReadLoadLine(2, kMemberLoadKindTaken, members, ElementKind::Member, droppedMemberKinds_, loads,
                      [&](int index, const std::array<double, 2>& values) {
                        TMemberLoad load;
                        load.Type = MemberLoadType::UniformLocal;
                        load.Values = {0.0, 0.0, 1.0, -values[1], 0.0, 0.0, 0.0, 0.0};
                        if (model.Members[static_cast<std::size_t>(index)].UserLoads.Edit(loadCase).Add(load))
                          return true;
                        return FailTooMany(MaxLoadsPerBlock, TextId::LoadsOnMemberInCaseEntries);
                      });
}

// <node> <n> then n pairs <kind> <P>: kind 3 is a force P acting downwards.
bool GrDamReader::ReadJointLoadLine(int loadCase, const ElementIndex& nodes, int& loads) {
  return ReadLoadLine(1, kJointLoadKindTaken, nodes, ElementKind::Joint, droppedJointKinds_, loads,
                      [&](int index, const std::array<double, 2>& values) {
                        model.Nodes[static_cast<std::size_t>(index)].JointLoads.Edit(loadCase)[2] -= values[0];
                        return true;
                      });
}

// <steel strength> <concrete strength>: the one beam design definition of every member.
bool GrDamReader::ReadDesignLine() {
  Tokens fields;
  if (!NextFields(fields)) return false;
  double steel = 0.0;
  double concrete = 0.0;
  if (!Real(fields, 0, steel) || !Real(fields, 1, concrete)) return FailBadLine();
  TTKeBT design;
  design.Name = kDesignName;
  design.OldName = design.Name;
  design.Kind = "DAM";
  design.Grade = std::string(GrDamConcreteGrade(concrete));
  design.MainBarGroup = GrDamSteelGroup(steel);
  design.MinBarDiameter = 20;
  design.MaxBarDiameter = 28;
  design.StirrupGroup = "AI";
  design.StirrupLegs = 2;  // CD= gives the legs, then the diameter
  design.StirrupDiameter = 6;
  design.Cover1 = 0.04;
  design.Cover2 = 0.04;
  design.MinSteelRatio = 0.05;
  design.BarArrangement = "DX";
  // In the order LD= holds them; a beam definition does not write them.
  design.CompressionSlenderness = 400;
  design.TensionSlenderness = 120;
  model.ConcreteDesigns.Add(design);
  return true;
}

// <count> then pairs <load case> <factor>; then one line per combination: <terms> <load case>...
bool GrDamReader::ReadCombinations() {
  model.CombinationKind = 3;
  model.LongTermLoadCase = 1;
  model.LoadCaseFactorCount = model.LoadCaseCount;
  if (OnlyBlankLinesLeft()) return true;  // a file without combinations
  Tokens fields;
  if (!NextFields(fields)) return false;
  int count = 0;
  if (!Integer(fields, 0, count) || count < 0 || fields.size() % 2 == 0) return FailBadLine();
  if (count > MaxCombinations) return FailTooMany(MaxCombinations, TextId::CombinationEntries);
  std::map<int, double> factors;
  for (std::size_t at = 1; at + 1 < fields.size(); at += 2) {
    int loadCase = 0;
    double factor = 0.0;
    if (!Integer(fields, at, loadCase) || !Real(fields, at + 1, factor) || loadCase < 1 ||
        loadCase > model.LoadCaseCount)
      return FailBadLine();
    factors.emplace(loadCase, factor);  // the first pairing of a case holds
  }
  for (int c = 0; c < count; ++c) {
    if (!NextFields(fields)) return false;
    int terms = 0;
    if (!Integer(fields, 0, terms) || terms < 0 || fields.size() < 1 + static_cast<std::size_t>(terms))
      return FailBadLine();
    if (terms > MaxCombinationTerms)
      return FailTooMany(MaxCombinationTerms, TextId::CombinationTermEntries);
    Knhomtai combination;
    for (int t = 1; t <= terms; ++t) {
      int loadCase = 0;
      if (!Integer(fields, static_cast<std::size_t>(t), loadCase)) return FailBadLine();
      const auto factor = factors.find(loadCase);
      if (factor == factors.end()) return FailBadLine();  // out of range or without a factor
      TCombinationTerm term;
      term.LoadCase = static_cast<std::uint8_t>(loadCase);
      term.Factor = factor->second;
      term.Algebraic = 1;
      combination.Terms.Add(term);
    }
    model.Combinations.Add(combination);
  }
  return true;
}

void GrDamReader::Finish() {
  model.LengthFactor = 1;
  model.ForceFactor = 1;
  model.UnitsPanelText = GetText(TextId::ImportUnitsForce) + GetText(TextId::ImportUnitsLength);
  // Beams loaded across their plane need the space frame; the grades are Mác grades.
  model.StructureType = 2;
  model.StructureTypeText = "KHONGGIAN";
  if (model.ConcreteCode != 1 && model.ConcreteCode != 2) model.ConcreteCode = 1;
  std::string leftOut = GrDamLeftOutMessage(droppedMemberKinds_, droppedJointKinds_, missingReferences_);
  for (const std::string& note : missingNotes_) leftOut += "\n" + note;
  model.LineNo = 0;  // each note names its line
  if (!leftOut.empty()) reporter_.ShowMessageBox(leftOut);
}

}  // namespace quorvat
