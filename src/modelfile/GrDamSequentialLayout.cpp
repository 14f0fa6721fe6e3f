// The sequential layout of the GR/Dam import: nodes and members listed one by one with numbers of
// their own, supports read last from the lines after the sections.
#include <algorithm>
#include <vector>

#include "core/Language.h"
#include "modelfile/GrDamImport.h"
#include "modelfile/GrDamReader.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

bool ValidNumber(int number) { return number >= 1 && number <= MaxElementNumber; }

// `count` lines that each begin with an element number of their own (1..65535, each once); `take`
// reads the rest of a line and answers false for a bad one. A bad line is reported with `badText`.
// A number given twice is refused with its own message (`repeatedText`, the number and the line).
template <typename Take>
bool ReadNumberedLines(GrDamReader& reader, int count, int badText, int repeatedText, Take take) {
  std::vector<bool> taken(MaxElementNumber + 1, false);
  Tokens fields;
  for (int k = 0; k < count; ++k) {
    if (!reader.NextFields(fields)) return false;
    int number = 0;
    if (!GrDamReader::Integer(fields, 0, number) || !ValidNumber(number)) return reader.FailAtLine(badText);
    if (taken[static_cast<std::size_t>(number)])
      return reader.Fail(FormatText(repeatedText, {std::to_string(number), std::to_string(reader.LineNo())}));
    if (!take(number, fields)) return reader.FailAtLine(badText);
    taken[static_cast<std::size_t>(number)] = true;
  }
  return true;
}

// <number> <node i> <node j> <section>; the ends are checked once the nodes are read.
bool ReadMembers(GrDamReader& reader, int count, std::vector<int>& lineOfMember) {
  Model& model = reader.model;
  return ReadNumberedLines(reader, count, TextId::BadImportMemberLine, TextId::DuplicateMemberNumber, [&](int number, const Tokens& fields) {
    int nodeI = 0;
    int nodeJ = 0;
    int section = 0;
    if (!GrDamReader::Integer(fields, 1, nodeI) || !GrDamReader::Integer(fields, 2, nodeJ) ||
        !GrDamReader::Integer(fields, 3, section) || !ValidNumber(nodeI) || !ValidNumber(nodeJ) || nodeI == nodeJ ||
        section < 1 || section > reader.SectionCount())
      return false;
    reader.AppendMember(number, nodeI, nodeJ, section);
    lineOfMember.push_back(reader.LineNo());
    model.LastMemberNo = std::max(model.LastMemberNo, number);
    return true;
  });
}

// <number> <x> <y>, in the XY plane.
bool ReadNodes(GrDamReader& reader, int count) {
  Model& model = reader.model;
  return ReadNumberedLines(reader, count, TextId::BadImportJointLine, TextId::DuplicateJointNumber, [&](int number, const Tokens& fields) {
    double x = 0.0;
    double y = 0.0;
    if (!GrDamReader::Real(fields, 1, x) || !GrDamReader::Real(fields, 2, y)) return false;
    model.Nodes.push_back(MakeNode(x, y, 0.0));
    const int index = static_cast<int>(model.Nodes.size()) - 1;
    InitNodeRecord(model, index);
    model.Nodes.back().Number = static_cast<std::uint16_t>(number);
    model.LastNodeNo = std::max(model.LastNodeNo, number);
    return true;
  });
}

// A member whose end is no listed node is reported at its own line.
bool CheckMemberEnds(GrDamReader& reader, const std::vector<int>& lineOfMember) {
  const ElementIndex nodes = ElementIndex::Build(reader.model.Nodes);
  for (std::size_t i = 0; i < reader.model.Members.size(); ++i) {
    const TGraphLine& member = reader.model.Members[i];
    if (nodes.Find(member.NodeI) < 0 || nodes.Find(member.NodeJ) < 0)
      return reader.FailAtLine(TextId::BadImportMemberLine, lineOfMember[i]);
  }
  return true;
}

// <node> <code>, one line per supported node from line `firstLine` on.
bool ReadSupports(GrDamReader& reader, int firstLine, int count) {
  const ElementIndex nodes = ElementIndex::Build(reader.model.Nodes);
  reader.SeekLine(firstLine);
  Tokens fields;
  for (int k = 0; k < count; ++k) {
    if (!reader.NextFields(fields)) return false;
    int number = 0;
    std::string pattern;
    if (!GrDamReader::Integer(fields, 0, number) || fields.size() < 2 ||
        !GrDamReader::RestraintPattern(fields[1], pattern))
      return reader.FailAtLine(TextId::BadImportSupportLine);
    const int index = nodes.Find(number);
    if (index < 0)
      reader.NoteMissingReference(ElementKind::Joint, number);
    else if (!reader.Restrain(index, pattern))
      return false;
  }
  return true;
}

bool ReadSequential(GrDamReader& reader) {
  Tokens fields;
  if (!reader.SkipLine() || !reader.NextFields(fields)) return false;  // the title, the counts
  int nodeCount = 0;
  int memberCount = 0;
  int supported = 0;
  int loadCases = 0;
  int sections = 0;
  if (!GrDamReader::Integer(fields, 0, nodeCount) || !GrDamReader::Integer(fields, 1, memberCount) ||
      !GrDamReader::Integer(fields, 2, supported) || !GrDamReader::Integer(fields, 3, loadCases) ||
      !GrDamReader::Integer(fields, 4, sections) || nodeCount < 0 || memberCount < 0 || supported < 0)
    return reader.FailBadLine();
  if (!reader.TakeCounts(sections, loadCases) || !reader.ReadSections()) return false;
  // The support lines come here but are read last, when their nodes exist.
  const int firstSupportLine = reader.LineNo() + 1;
  for (int k = 0; k < supported; ++k)
    if (!reader.NextFields(fields)) return false;
  std::vector<int> lineOfMember;
  return reader.ReadMaterial() && ReadMembers(reader, memberCount, lineOfMember) && ReadNodes(reader, nodeCount) &&
         CheckMemberEnds(reader, lineOfMember) && reader.ReadLoadsDesignAndCombinations() &&
         ReadSupports(reader, firstSupportLine, supported);
}

}  // namespace

bool ImportFrameFileSequential(Model& model, const std::string& path, Reporter& reporter) {
  return ImportGrDamFile(model, path, reporter, ReadSequential);
}

}  // namespace quorvat
