// Reading the slab exchange file that the main program writes beside the model.
#include "slabtool/ExchangeFileReader.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/Bien.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace quorvat {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsComment(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  return line.compare(i, 2, "//") == 0;
}

// A data section ends at the first line that begins with a letter (a keyword line).
bool IsSectionEnd(const std::string& line) {
  if (line.empty() || IsComment(line)) return false;
  const char c = line[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int CountDigits(const std::string& line) {
  int count = 0;
  for (char c : line) count += (c >= '0' && c <= '9') ? 1 : 0;
  return count;
}

std::vector<std::string_view> BlankFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// The writer's fixed columns, the last taking the rest of the line.
std::vector<std::string_view> ColumnFields(std::string_view line, std::initializer_list<size_t> widths) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t width : widths) {
    if (start >= line.size()) return {};
    fields.push_back(line.substr(start, width));
    start += width;
  }
  if (start >= line.size()) return {};
  fields.push_back(line.substr(start));
  return fields;
}

bool ReadWholeNumber(std::string_view text, int& value) {
  double real = 0;
  if (!ParseReal(text, real) || real != std::floor(real)) return false;
  if (real < std::numeric_limits<int>::min() || real > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(real);
  return true;
}

bool ParseNodeFields(const std::vector<std::string_view>& fields, SlabNode& node) {
  if (fields.size() != 4) return false;
  SlabNode read;
  if (!ReadWholeNumber(fields[0], read.Number) || !ParseReal(fields[1], read.X) ||
      !ParseReal(fields[2], read.Y) || !ParseReal(fields[3], read.Z)) {
    return false;
  }
  node = read;
  return true;
}

bool ParseMemberFields(const std::vector<std::string_view>& fields, int& number, int& nodeI, int& nodeJ) {
  if (fields.size() != 3) return false;
  int n = 0, i = 0, j = 0;
  if (!ReadWholeNumber(fields[0], n) || !ReadWholeNumber(fields[1], i) || !ReadWholeNumber(fields[2], j)) {
    return false;
  }
  number = n, nodeI = i, nodeJ = j;
  return true;
}

SlabReadError ErrorAt(const std::vector<std::string>& lines, size_t index, std::string reason = {}) {
  return SlabReadError{static_cast<int>(index) + 1, lines[index], std::move(reason)};
}

// The error of a file that ends too early: it names the last line (or line 0 of an empty file).
SlabReadError ErrorAtEnd(const std::vector<std::string>& lines, std::string reason) {
  if (lines.empty()) return SlabReadError{0, {}, std::move(reason)};
  return ErrorAt(lines, lines.size() - 1, std::move(reason));
}

bool WithinLargest(double value) { return std::fabs(value) <= LargestSlabValue; }

const char* const TooLargeReason = "số quá lớn / a number too large";

// "*CD*=*": the lines that keep a region block open.
bool LooksLikeRegionLine(const std::string& upper) {
  const size_t cd = upper.find("CD");
  return cd != std::string::npos && upper.find('=', cd + 2) != std::string::npos;
}

// "*CD*=*,*VUNG=*,*,*,*QS=*", matched on the line as written.
bool IsRegionDataLine(const std::string& line) {
  size_t at = 0;
  for (std::string_view piece : {"CD", "=", ",", "VUNG=", ",", ",", ",", "QS="}) {
    at = line.find(piece, at);
    if (at == std::string::npos) return false;
    at += piece.size();
  }
  return true;
}

bool IsRegionBlockLine(const std::string& line) {
  const auto fields = BlankFields(line);
  return fields.size() == 1 && UpperCaseAscii(fields[0]) == "TRUYENTAISAN";
}

bool IsCaseHeader(const std::string& line) {
  if (IsComment(line)) return false;
  const std::string upper = UpperCaseAscii(TrimBlanks(line));
  if (upper.compare(0, 5, "THTAI") != 0) return false;
  for (size_t i = 5; i < upper.size(); ++i) {
    if (upper[i] >= '0' && upper[i] <= '9') return true;
  }
  return false;
}

// Reads the region lines after a "TRUYENTAISAN" line, from `index` on. The block ends before the
// first line that is neither a comment nor a region line, or that heads the next load case; that
// line is left for the caller, so that the next case keeps its own header and regions.
bool ReadRegionBlock(const std::vector<std::string>& lines, size_t& index, std::vector<RegionBox>& regions,
                     SlabReadError& error) {
  for (; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (IsComment(line)) continue;
    if (IsCaseHeader(line) || !LooksLikeRegionLine(UpperCaseAscii(line))) return true;
    // A line that begins like a region but is not a whole one (a file cut inside it) is refused,
    // not passed over: the region's load would be lost without a word.
    RegionBox region;
    if (!IsRegionDataLine(line) || !ParseRegionLine(line, region)) {
      error = ErrorAt(lines, index);
      return false;
    }
    if (!WithinLargest(region.X1) || !WithinLargest(region.X2) || !WithinLargest(region.Y1) ||
        !WithinLargest(region.Y2) || !WithinLargest(region.Z1) || !WithinLargest(region.Z2) ||
        !WithinLargest(region.Q)) {
      error = ErrorAt(lines, index, TooLargeReason);
      return false;
    }
    regions.push_back(region);
  }
  return true;
}

// The keyword lines the main program writes before the loads: the element sections.
bool IsElementSectionLine(const std::string& line) {
  const std::string upper = UpperCaseAscii(TrimBlanks(line));
  return upper == "NUT" || upper == "PTTHANH" || upper == "PTTAM";
}

bool IsEndLine(const std::string& line) { return UpperCaseAscii(TrimBlanks(line)) == "KETTHUC"; }

const char* const NotWrittenReason = "dòng này không do chương trình chính ghi / a line the main program never writes";

// The main program writes this file itself, just before the run: a keyword line before the loads
// that is not one of its element sections is damage (a misspelt section would drop its data).
bool CheckElementSectionKeywords(const std::vector<std::string>& lines, size_t end, SlabReadError& error) {
  for (size_t i = 0; i < end; ++i) {
    const std::string& line = lines[i];
    if (IsComment(line) || !IsSectionEnd(line) || IsElementSectionLine(line)) continue;
    error = ErrorAt(lines, i, NotWrittenReason);
    return false;
  }
  return true;
}

bool InBox(const RegionBox& box, double x, double y, double z) {
  return box.Z1 <= z && z <= box.Z2 && box.X1 <= x && x <= box.X2 && box.Y1 <= y && y <= box.Y2;
}

}  // namespace

bool ParseNodeLine(const std::string& line, SlabNode& node) {
  return ParseNodeFields(BlankFields(line), node) || ParseNodeFields(ColumnFields(line, {8, 12, 12}), node);
}

bool ParseMemberLine(const std::string& line, int& number, int& nodeI, int& nodeJ) {
  return ParseMemberFields(BlankFields(line), number, nodeI, nodeJ) ||
         ParseMemberFields(ColumnFields(line, {8, 10}), number, nodeI, nodeJ);
}

bool ParseRegionLine(const std::string& line, RegionBox& region) {
  const std::string upper = UpperCaseAscii(line);
  const size_t cd = upper.find("CD");
  if (cd == std::string::npos) return false;
  const size_t eq = upper.find('=', cd + 2);
  if (eq == std::string::npos) return false;
  const size_t comma = upper.find(',', eq + 1);
  if (comma == std::string::npos) return false;
  const size_t vung = upper.find("VUNG=", comma + 1);
  if (vung == std::string::npos) return false;
  const size_t c1 = upper.find(',', vung + 5);
  const size_t c2 = c1 == std::string::npos ? c1 : upper.find(',', c1 + 1);
  const size_t c3 = c2 == std::string::npos ? c2 : upper.find(',', c2 + 1);
  if (c3 == std::string::npos) return false;
  const size_t qs = upper.find("QS=", c3 + 1);
  if (qs == std::string::npos) return false;
  auto between = [&](size_t from, size_t to) { return std::string_view(upper).substr(from, to - from); };
  RegionBox read;
  if (!ParseReal(between(eq + 1, comma), read.Z1) || !ParseReal(between(comma + 1, vung), read.Z2) ||
      !ParseReal(between(vung + 5, c1), read.X1) || !ParseReal(between(c1 + 1, c2), read.Y1) ||
      !ParseReal(between(c2 + 1, c3), read.X2) || !ParseReal(between(c3 + 1, qs), read.Y2) ||
      !ParseReal(std::string_view(upper).substr(qs + 3), read.Q)) {
    return false;
  }
  if (read.X1 > read.X2) std::swap(read.X1, read.X2);
  if (read.Y1 > read.Y2) std::swap(read.Y1, read.Y2);
  if (read.Z1 > read.Z2) std::swap(read.Z1, read.Z2);
  region = read;
  return true;
}

bool ReadNodes(const std::vector<std::string>& lines, SlabNodeTable& nodes, SlabReadError& error) {
  std::unordered_map<int, size_t> lineOfNode;
  size_t i = 0;
  while (i < lines.size()) {
    if (lines[i].compare(0, 3, "NUT") != 0) {
      ++i;
      continue;
    }
    for (++i; i < lines.size() && !IsSectionEnd(lines[i]); ++i) {
      if (IsComment(lines[i]) || CountDigits(lines[i]) < 4) continue;
      SlabNode node;
      if (!ParseNodeLine(lines[i], node)) {
        error = ErrorAt(lines, i);
        return false;
      }
      if (!WithinLargest(node.X) || !WithinLargest(node.Y) || !WithinLargest(node.Z)) {
        error = ErrorAt(lines, i, TooLargeReason);
        return false;
      }
      if (const auto [first, added] = lineOfNode.emplace(node.Number, i); !added) {
        const std::string firstLine = std::to_string(first->second + 1);
        error = ErrorAt(lines, i, "nút " + std::to_string(node.Number) + " đã có ở dòng " + firstLine + " / joint " +
                                      std::to_string(node.Number) + " given twice, first at line " + firstLine);
        return false;
      }
      nodes[node.Number] = node;
    }
  }
  return true;
}

bool ReadMembers(const std::vector<std::string>& lines, const SlabNodeTable& nodes,
                 std::vector<SlabMember>& members, SlabNotes& /*notes*/, SlabReadError& error) {
  // The main program writes the file from a model whose members all stand on its joints, each
  // once: a member on a missing joint or given twice is damage, and leaving it out would put its
  // slab loads on the other members.
  std::unordered_map<int, size_t> lineOfMember;
  size_t i = 0;
  while (i < lines.size() && lines[i].compare(0, 7, "PTTHANH") != 0) ++i;
  for (++i; i < lines.size() && !IsSectionEnd(lines[i]); ++i) {
    if (IsComment(lines[i]) || CountDigits(lines[i]) < 3) continue;
    int number = 0, nodeI = 0, nodeJ = 0;
    if (!ParseMemberLine(lines[i], number, nodeI, nodeJ)) {
      error = ErrorAt(lines, i);
      return false;
    }
    const auto endI = nodes.find(nodeI);
    const auto endJ = nodes.find(nodeJ);
    if (endI == nodes.end() || endJ == nodes.end()) {
      const std::string missing = std::to_string(endI == nodes.end() ? nodeI : nodeJ);
      error = ErrorAt(lines, i, "thanh " + std::to_string(number) + " nối vào nút " + missing + " không có trong tệp tin / member " +
                                    std::to_string(number) + " names joint " + missing + ", which the file does not have");
      return false;
    }
    // A member from a joint to the same joint has no length: no slab panel has it for an edge.
    if (nodeI == nodeJ) {
      error = ErrorAt(lines, i, "thanh " + std::to_string(number) + " có hai đầu cùng ở nút " + std::to_string(nodeI) +
                                    " / member " + std::to_string(number) + " has both ends on joint " +
                                    std::to_string(nodeI));
      return false;
    }
    if (const auto [first, added] = lineOfMember.emplace(number, i); !added) {
      const std::string firstLine = std::to_string(first->second + 1);
      error = ErrorAt(lines, i, "thanh " + std::to_string(number) + " đã có ở dòng " + firstLine + " / member " +
                                    std::to_string(number) + " given twice, first at line " + firstLine);
      return false;
    }
    SlabMember member;
    member.Number = number;
    member.Xi = endI->second.X, member.Yi = endI->second.Y, member.Zi = endI->second.Z;
    member.Xj = endJ->second.X, member.Yj = endJ->second.Y, member.Zj = endJ->second.Z;
    members.push_back(member);
  }
  return true;
}

bool ReadAllRegions(const std::vector<std::string>& lines, std::vector<RegionBox>& regions, SlabReadError& error) {
  size_t i = 0;
  while (i < lines.size()) {
    if (!IsComment(lines[i]) && IsRegionBlockLine(lines[i])) {
      ++i;
      if (!ReadRegionBlock(lines, i, regions, error)) return false;
    } else {
      ++i;
    }
  }
  return true;
}

bool ReadLoadCases(const std::vector<std::string>& lines, std::vector<SlabCase>& cases, SlabReadError& error) {
  cases.clear();
  size_t i = 0;
  while (i < lines.size() &&
         (IsComment(lines[i]) || UpperCaseAscii(TrimBlanks(lines[i])).find("TAITRONG") == std::string::npos)) {
    ++i;
  }
  if (i == lines.size()) {
    error = ErrorAtEnd(lines, "không có dòng TAITRONG / no TAITRONG line");
    return false;
  }
  if (!CheckElementSectionKeywords(lines, i, error)) return false;
  {
    const std::string upper = UpperCaseAscii(TrimBlanks(lines[i]));
    const std::string count = upper.substr(upper.find("TAITRONG") + 8);
    int n = 0;
    if (!ReadWholeNumber(count, n) || n < 0 || n > MaxLoadCases) {
      error = ErrorAt(lines, i);
      return false;
    }
    cases.assign(static_cast<size_t>(n), SlabCase{});
  }
  int current = -1;
  bool ended = false;
  for (++i; i < lines.size();) {
    const std::string& line = lines[i];
    if (IsComment(line) || TrimBlanks(line).empty()) {
      ++i;
    } else if (ended) {
      // Nothing follows the end line.
      error = ErrorAt(lines, i, NotWrittenReason);
      return false;
    } else if (IsEndLine(line)) {
      ended = true;
      ++i;
    } else if (IsCaseHeader(line)) {
      const auto words = BlankFields(line);
      int k = 0;
      if (words.size() < 2 || UpperCaseAscii(words[0]) != "THTAI" || !ReadWholeNumber(words[1], k) || k < 1 ||
          k > static_cast<int>(cases.size())) {
        error = ErrorAt(lines, i);
        return false;
      }
      current = k - 1;
      cases[current].Number = k;
      ++i;
    } else if (current >= 0 && IsRegionBlockLine(line)) {
      ++i;
      if (!ReadRegionBlock(lines, i, cases[current].Regions, error)) return false;
    } else {
      // A misspelt block keyword or region key, or a region outside its block: its load would be
      // lost without a word.
      error = ErrorAt(lines, i, NotWrittenReason);
      return false;
    }
  }
  // Every declared case has its header in a whole file; a missing one means the file was cut.
  for (const SlabCase& slabCase : cases) {
    if (slabCase.Number != 0) continue;
    const std::string k = std::to_string(&slabCase - cases.data() + 1);
    error = ErrorAtEnd(lines, "tệp kết thúc trước THTAI " + k + " / the file ends before THTAI " + k);
    return false;
  }
  // The end line is written last: a file cut inside the last case (even between its regions) has none.
  if (!ended) {
    error = ErrorAtEnd(lines, "tệp không có dòng KETTHUC, có thể đã bị cắt / no end line KETTHUC: the file may have been cut");
    return false;
  }
  return true;
}

bool ReadBeamsByLevel(const std::vector<std::string>& lines, std::vector<LevelMembers>& levels,
                      std::vector<SlabMember>& allMembers, SlabNotes& notes, SlabProgress& progress,
                      SlabReadError& error) {
  levels.clear();
  allMembers.clear();
  std::vector<RegionBox> regions;
  SlabNodeTable nodes;
  if (!ReadAllRegions(lines, regions, error) || !ReadNodes(lines, nodes, error) ||
      !ReadMembers(lines, nodes, allMembers, notes, error)) {
    return false;
  }

  std::unordered_map<double, size_t> levelOfZ;
  for (SlabMember& member : allMembers) {
    member.Taken = 0;
    if (member.Zi != member.Zj) continue;
    for (const RegionBox& box : regions) {
      if (InBox(box, member.Xi, member.Yi, member.Zi) || InBox(box, member.Xj, member.Yj, member.Zj)) {
        member.Taken = -1;
        break;
      }
    }
    if (member.Taken == -1 && levelOfZ.emplace(member.Zi, levels.size()).second) {
      levels.push_back(LevelMembers{member.Zi, {}});
    }
  }

  const int64_t count = static_cast<int64_t>(allMembers.size());
  const int64_t total = count * static_cast<int64_t>(levels.size());
  static const std::string task = "Tách các dầm theo từng cao độ";
  for (size_t k = 0; k < allMembers.size(); ++k) {
    const SlabMember& member = allMembers[k];
    if (member.Zi != member.Zj) continue;
    const auto level = levelOfZ.find(member.Zi);
    if (level == levelOfZ.end()) continue;
    levels[level->second].Members.push_back(member);
    progress.SetProgressbar(static_cast<int64_t>(k) + 1 + count * static_cast<int64_t>(level->second), total, task);
  }
  return true;
}

}  // namespace quorvat
