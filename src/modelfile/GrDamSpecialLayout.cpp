// The special (grid) layout of the GR/Dam import: nodes 10 f + g of a regular grid from spacings,
// members 100 i + j from section codes per grid line and column, then numbered in table order.
#include <utility>
#include <vector>

#include "modelfile/GrDamImport.h"
#include "modelfile/GrDamReader.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr int kLineFactor = 10;     // node number = 10 f + g
constexpr int kMemberFactor = 100;  // member number = 100 i + j
constexpr int kSectionDivisor = 10; // a member code s names section s div 10

// The grid: nY lines along X of nX nodes each; the index in Nodes of each place, -1 when left out.
struct Grid {
  int lines = 0;    // nY
  int columns = 0;  // nX
  std::vector<int> nodeIndex;

  int& At(int f, int g) { return nodeIndex[static_cast<std::size_t>((f - 1) * columns + (g - 1))]; }
  int At(int f, int g) const { return nodeIndex[static_cast<std::size_t>((f - 1) * columns + (g - 1))]; }
  static int Number(int f, int g) { return kLineFactor * f + g; }
  // The place of node `number`; false when no place of the grid has it. With at most ten nodes a
  // way, g = 10 gives the numbers 10 (f + 1), whose last digit no other place has.
  bool Locate(int number, int& f, int& g) const {
    if (number <= kLineFactor) return false;
    g = number % kLineFactor == 0 ? kLineFactor : number % kLineFactor;
    f = (number - g) / kLineFactor;
    return f >= 1 && f <= lines && g >= 1 && g <= columns;
  }
  // Index in Nodes of node `number`, -1 when it is not there (outside the grid or left out).
  int Find(int number) const {
    int f = 0;
    int g = 0;
    return Locate(number, f, g) ? At(f, g) : -1;
  }
};

// Line 3: the spacings along X, then along Y; "(n*L)" stands for n spacings L.
bool ReadSpacings(GrDamReader& reader, int countX, int countY, std::vector<double>& alongX,
                  std::vector<double>& alongY) {
  Tokens fields;
  if (!reader.NextFields(fields)) return false;
  std::vector<double> spacings;
  for (const std::string& field : fields) {
    int repeat = 1;
    double length = 0.0;
    if (field.size() > 2 && field.front() == '(' && field.back() == ')') {
      const std::string inner = field.substr(1, field.size() - 2);
      const std::size_t star = inner.find('*');
      if (star == std::string::npos ||
          !GrDamReader::Integer({inner.substr(0, star)}, 0, repeat) ||
          !GrDamReader::Real({inner.substr(star + 1)}, 0, length) || repeat < 1)
        return reader.FailBadLine();
      if (repeat > GrDamMaxSpacings)
        return reader.FailTooMany(GrDamMaxSpacings, TextId::GroupSpacingEntries);
    } else if (!GrDamReader::Real({field}, 0, length)) {
      return reader.FailBadLine();
    }
    spacings.insert(spacings.end(), static_cast<std::size_t>(repeat), length);
  }
  if (spacings.size() != static_cast<std::size_t>(countX + countY)) return reader.FailBadLine();
  alongX.assign(spacings.begin(), spacings.begin() + countX);
  alongY.assign(spacings.begin() + countX, spacings.end());
  return true;
}

// Line 6: the numbers of the left-out nodes, each a place of the grid.
bool ReadLeftOutNodes(GrDamReader& reader, int count, Grid& grid) {
  Tokens fields;
  if (!reader.NextFields(fields)) return false;
  if (fields.size() < static_cast<std::size_t>(count)) return reader.FailAtLine(TextId::BadImportJointLine);
  for (int k = 0; k < count; ++k) {
    int number = 0;
    int f = 0;
    int g = 0;
    if (!GrDamReader::Integer(fields, static_cast<std::size_t>(k), number) || !grid.Locate(number, f, g))
      return reader.FailAtLine(TextId::BadImportJointLine);
    grid.At(f, g) = -1;
  }
  return true;
}

void MakeNodes(Model& model, Grid& grid, const std::vector<double>& alongX, const std::vector<double>& alongY) {
  double y = 0.0;
  for (int f = 1; f <= grid.lines; ++f) {
    if (f > 1) y += alongY[static_cast<std::size_t>(f - 2)];
    double x = 0.0;
    for (int g = 1; g <= grid.columns; ++g) {
      if (g > 1) x += alongX[static_cast<std::size_t>(g - 2)];
      if (grid.At(f, g) < 0) continue;  // left out
      model.Nodes.push_back(MakeNode(x, y, 0.0));
      const int index = static_cast<int>(model.Nodes.size()) - 1;
      InitNodeRecord(model, index);
      model.Nodes.back().Number = static_cast<std::uint16_t>(Grid::Number(f, g));
      grid.At(f, g) = index;
    }
  }
}

// One member line: section codes "s" or "k*s" (k one digit), one per place along the line, for the
// members between place `h` and `h + 1` as `ends(h)` gives their node numbers.
template <typename Ends>
bool ReadMemberLine(GrDamReader& reader, const Grid& grid, int places, Ends ends) {
  Tokens fields;
  if (!reader.NextFields(fields)) return false;
  int h = 0;
  for (const std::string& field : fields) {
    int repeat = 1;
    int code = 0;
    const std::size_t star = field.find('*');
    if (star != std::string::npos) {
      if (!GrDamReader::Integer({field.substr(0, star)}, 0, repeat) || repeat < 1 ||
          !GrDamReader::Integer({field.substr(star + 1)}, 0, code))
        return reader.FailAtLine(TextId::BadImportMemberLine);
      if (repeat > GrDamMaxRepeat)
        return reader.FailTooMany(GrDamMaxRepeat, TextId::MemberCodeRepeatEntries);
    } else if (!GrDamReader::Integer({field}, 0, code)) {
      return reader.FailAtLine(TextId::BadImportMemberLine);
    }
    const int section = code / kSectionDivisor;
    if (code < 0 || (code != 0 && (section < 1 || section > reader.SectionCount())))
      return reader.FailAtLine(TextId::BadImportMemberLine);
    for (int k = 0; k < repeat; ++k) {
      ++h;
      if (code == 0) continue;
      if (h > places) return reader.FailAtLine(TextId::BadImportMemberLine);  // past the last node
      const auto [numberI, numberJ] = ends(h);
      if (grid.Find(numberI) < 0 || grid.Find(numberJ) < 0)
        return reader.FailAtLine(TextId::BadImportMemberLine);  // a left-out node
      reader.AppendMember(kMemberFactor * numberI + numberJ, numberI, numberJ, section);
    }
  }
  return true;
}

// "<label> <code> <node> ..." lines until the announced number of nodes was given.
bool ReadSupports(GrDamReader& reader, const Grid& grid, int count) {
  Tokens fields;
  for (int given = 0; given < count;) {
    if (!reader.NextFields(fields)) return false;
    std::string pattern;
    if (fields.size() < 2 || !GrDamReader::RestraintPattern(fields[1], pattern))
      return reader.FailAtLine(TextId::BadImportSupportLine);
    for (std::size_t k = 2; k < fields.size(); ++k) {
      int number = 0;
      if (!GrDamReader::Integer(fields, k, number)) return reader.FailAtLine(TextId::BadImportSupportLine);
      ++given;
      const int index = grid.Find(number);
      if (index < 0)
        reader.NoteMissingReference(ElementKind::Joint, number);
      else if (!reader.Restrain(index, pattern))
        return false;
    }
  }
  return true;
}

// Nodes and members take the numbers 1..N and 1..M in table order: the old -> new map of the
// nodes is made whole first and then applied once, so every member end follows its node.
void NumberInTableOrder(Model& model) {
  std::vector<std::uint16_t> newNumber(MaxElementNumber + 1, 0);
  for (std::size_t i = 0; i < model.Nodes.size(); ++i)
    newNumber[model.Nodes[i].Number] = static_cast<std::uint16_t>(i + 1);
  for (TGraphNode& node : model.Nodes) node.Number = newNumber[node.Number];
  for (std::size_t i = 0; i < model.Members.size(); ++i) {
    TGraphLine& member = model.Members[i];
    member.NodeI = newNumber[member.NodeI];
    member.NodeJ = newNumber[member.NodeJ];
    member.Number = static_cast<std::uint16_t>(i + 1);
  }
  model.LastNodeNo = static_cast<int>(model.Nodes.size());
  model.LastMemberNo = static_cast<int>(model.Members.size());
}

bool ReadSpecial(GrDamReader& reader) {
  Model& model = reader.model;
  Tokens fields;
  if (!reader.SkipLine() || !reader.NextFields(fields)) return false;  // the title, the counts
  int lines = 0;
  int columns = 0;
  int sections = 0;
  int loadCases = 0;
  int supported = 0;
  int leftOut = 0;
  if (!GrDamReader::Integer(fields, 0, lines) || !GrDamReader::Integer(fields, 1, columns) ||
      !GrDamReader::Integer(fields, 2, sections) || !GrDamReader::Integer(fields, 3, loadCases) ||
      !GrDamReader::Integer(fields, 4, supported) || (fields.size() > 6 && !GrDamReader::Integer(fields, 6, leftOut)) ||
      lines < 1 || columns < 1 || supported < 0 || leftOut < 0)
    return reader.FailBadLine();
  if (columns - 1 > GrDamMaxSpacings) return reader.FailTooMany(GrDamMaxSpacings, TextId::SpacingXEntries);
  if (lines - 1 > GrDamMaxSpacings) return reader.FailTooMany(GrDamMaxSpacings, TextId::SpacingYEntries);
  if (!reader.TakeCounts(sections, loadCases)) return false;

  std::vector<double> alongX;
  std::vector<double> alongY;
  if (!ReadSpacings(reader, columns - 1, lines - 1, alongX, alongY) || !reader.ReadSections() ||
      !reader.ReadMaterial())
    return false;
  Grid grid{lines, columns, std::vector<int>(static_cast<std::size_t>(lines * columns), 0)};
  if (leftOut > 0 && !ReadLeftOutNodes(reader, leftOut, grid)) return false;
  MakeNodes(model, grid, alongX, alongY);

  for (int f = 1; f <= lines; ++f)
    if (!ReadMemberLine(reader, grid, columns - 1, [f](int h) {
          return std::pair{Grid::Number(f, h), Grid::Number(f, h + 1)};
        }))
      return false;
  for (int g = 1; g <= columns; ++g)
    if (!ReadMemberLine(reader, grid, lines - 1, [g](int h) {
          return std::pair{Grid::Number(h, g), Grid::Number(h + 1, g)};
        }))
      return false;
  if (!ReadSupports(reader, grid, supported) || !reader.ReadLoadsDesignAndCombinations()) return false;
  NumberInTableOrder(model);
  return true;
}

}  // namespace

bool ImportFrameFileSpecial(Model& model, const std::string& path, Reporter& reporter) {
  return ImportGrDamFile(model, path, reporter, ReadSpecial);
}

}  // namespace quorvat
