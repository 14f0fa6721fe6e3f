// Reads the drawing job file that the main program writes: its header, beams and columns.
#include "drawgen/JobFileReader.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <iterator>
#include <memory>

#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "drawgen/JobLineRules.h"
#include "drawgen/NumberList.h"
#include "drawgen/NumberText.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

namespace {

// The keyword of the materials section after the last member.
constexpr char MaterialsKeyword[] = "VATLIEU";
// The keyword of a column's links after its ties.
constexpr char TieLinksKeyword[] = "DAIPHU";
// The keyword of a member's placement of its bars after its ties (and a column's links).
constexpr char PlacementKeyword[] = "LOPBV";

// Where the places of a beam bar line's bars in its row begin (MemberRecords.h, BarLine::Places).
constexpr int FirstBarPlaceField = 11;

// The largest magnitude of a number of a member's line.
constexpr double LargestJobNumber = 1e9;

// Beams of a beams-only job lie this far apart, columns of a columns-only job stand this far apart.
constexpr double BeamRowSpacing = 5.0;
constexpr double ColumnRowSpacing = 8.0;

// Where a blank or a tab first separates two parts of a line.
size_t FirstSeparator(std::string_view text) { return text.find_first_of(" \t"); }

// "word rest" -> the text before the first separator and the rest trimmed; false without a separator.
bool SplitFirstWord(std::string_view text, std::string& first, std::string& rest) {
  const size_t separator = FirstSeparator(text);
  if (separator == std::string_view::npos) return false;
  first = std::string(text.substr(0, separator));
  rest = TrimBlanks(text.substr(separator + 1));
  return true;
}

// Length and direction of span (segment) j of a member from its end points.
template <typename Member>
void MeasurePiece(Member& member, int j) {
  const double dx = member.EndX[j] - member.StartX[j];
  const double dy = member.EndY[j] - member.StartY[j];
  member.Length[j] = std::sqrt(dx * dx + dy * dy);
  member.Angle[j] = VectorAngle(dx, dy);
}

std::string Decimal(long long value) { return std::to_string(value); }

// Puts where a message comes from (the file, the line, the member) before it.
class PlaceReporter : public Reporter {
 public:
  PlaceReporter(Reporter& next, std::string place) : next_(next), place_(std::move(place)) {}
  void ShowMessageBox(const std::string& text) override { next_.ShowMessageBox(place_ + text); }
  bool AskYesNo(const std::string& text) override { return next_.AskYesNo(place_ + text); }

 private:
  Reporter& next_;
  std::string place_;
};

class JobReader {
 public:
  JobReader(const JobFile& job, DrawingData& data, Reporter& reporter)
      : job_(job), data_(data), reporter_(reporter) {}

  // Line 1 is skipped, line 2 read into the counts (and the mode).
  bool ReadHeader(bool setMode, int& mode) {
    // Line 2 holds at least the two counts; a file without it (empty, a title only, blank lines, or
    // another file) is no job, and drawing nothing would leave an earlier drawing as if new.
    member_ = "dòng số lượng dầm và cột";
    next_ = 1;
    std::string header;
    if (next_ < job_.lines.size()) header = TrimBlanks(job_.lines[next_]);
    next_ = 2;
    NumberList numbers;
    if (!NumbersOf(header, numbers)) return false;
    if (numbers.Size() < 2) {
      Refuse("Tệp tin " + job_.path + ", dòng 2: không có số dầm và số cột của bản vẽ; tệp tin không phải là "
             "tệp số liệu vẽ hoặc đã bị cắt. Không có bản vẽ nào được ghi.");
      return false;
    }
    const int32_t beams = RoundHalfEven(numbers[1]);
    const int32_t columns = RoundHalfEven(numbers[2]);
    mode = RoundHalfEven(numbers[3]);
    if (beams < 0 || beams > MaxJobBeams || columns < 0 || columns > MaxJobColumns) {
      Refuse("Tệp tin " + job_.path + " có " + Decimal(beams) + " dầm và " + Decimal(columns) +
             " cột; mỗi loại chỉ được từ 0 đến " + Decimal(MaxJobBeams) + ".");
      return false;
    }
    data_.BeamCount = beams;
    data_.ColumnCount = columns;
    if (setMode) data_.OutputMode = mode;
    // The records (about 100 kB each) are made as the members are read, not for the counts a
    // header claims: a short or damaged file costs what it holds.
    return true;
  }

  // The combined drawing's line: its name and the number of like drawings.
  bool ReadCombinedLine() {
    member_ = "dòng bản vẽ gộp";
    std::string line;
    if (!Next(line)) return false;
    std::string name, number;
    int value = 0;
    if (!SplitFirstWord(line, name, number) || !ParseInteger(number, value)) return OutsideFormat(line);
    if (!Printable(name, "tên bản vẽ gộp")) return false;
    data_.CombinedName = name;
    data_.CombinedNumber = value;
    return true;
  }

  // A job without the combined drawing never needs the line, but a job file may still hold it.
  bool SkipCombinedLine() {
    member_ = "dòng bản vẽ gộp";
    std::string line;
    return Next(line);
  }

  // Beam i of the file (1-based) into `beam`; `row` places a beam of a beams-only drawing, 5 m
  // below the one before it.
  bool ReadBeam(dam_l_t& beam, int i, int row, bool yFromFile) {
    beam.Record.Drop();
    member_ = "dầm thứ " + Decimal(i);
    std::string line;
    if (!NextName(line, "tên dầm")) return false;
    beam.Name = line;
    beam.Materials.clear();
    member_ = "dầm " + Tcvn3ToUtf8(beam.Name);

    if (!Next(line)) return false;
    NumberList numbers;
    if (!NumbersOf(line, numbers)) return false;
    const int32_t spans = RoundHalfEven(numbers[1]);
    if (!CountWithin(spans, MaxSpans, "số nhịp")) return false;
    beam.SpanCount = spans;
    beam.LineValue = numbers[2];
    beam.Quantity = RoundHalfEven(numbers[3]);

    for (int j = 1; j <= beam.SpanCount; ++j) {
      if (!Next(line)) return false;
      if (!NumbersOf(line, numbers)) return false;
      beam.StartX[j] = numbers[1];
      beam.EndX[j] = numbers[3];
      if (yFromFile) {
        beam.StartY[j] = numbers[2];
        beam.EndY[j] = numbers[4];
      } else {
        beam.StartY[j] = BeamRowSpacing * (row - 1);
        beam.EndY[j] = BeamRowSpacing * (row - 1);
      }
      beam.SupportWidthStart[j] = numbers[5];
      beam.SupportWidthEnd[j] = numbers[6];
      beam.LevelOffset[j] = numbers[7];
      beam.Width[j] = numbers[8];
      beam.Depth[j] = numbers[9];
      beam.SlabH[j] = numbers[10];
      beam.SlabH1[j] = numbers[11];
      beam.SlabA[j] = numbers[12];
      beam.SlabA1[j] = numbers[13];
      MeasurePiece(beam, j);
      if (!Drawable(BeamSpanFault(beam, j))) return false;
    }

    if (!ReadCountLine(beam.BarCount, MaxBarLines, "số dòng thép")) return false;
    for (int k = 1; k <= beam.BarCount; ++k) {
      if (!Next(line)) return false;
      if (!NumbersOf(line, numbers)) return false;
      BarLine& bar = beam.Bars[k];
      bar.Number = k;
      bar.JobLine = static_cast<int32_t>(next_);
      bar.Diameter = RoundHalfEven(numbers[1]);
      bar.Kind = RoundHalfEven(numbers[2]);
      bar.Count = RoundHalfEven(numbers[3]);
      bar.StartPos = numbers[4];
      bar.StartSpan = RoundHalfEven(numbers[5]);
      bar.EndPos = numbers[6];
      bar.EndSpan = RoundHalfEven(numbers[7]);
      // Newer jobs go on with the legs of a bar bent up at its ends.
      bar.StartUp = numbers.Size() >= 9 ? std::max(numbers[8], 0.0) : 0.0;
      bar.EndUp = numbers.Size() >= 9 ? std::max(numbers[9], 0.0) : 0.0;
      // Then the span whose level a bar run on past a soffit step keeps: one it lies in, else none.
      bar.LevelSpan = numbers.Size() >= 10 ? RoundHalfEven(numbers[10]) : 0;
      if (bar.LevelSpan < bar.StartSpan || bar.LevelSpan > bar.EndSpan) bar.LevelSpan = 0;
      // Then the places of its bars in its row, one whole number a bar.
      bar.Places.clear();
      for (int f = FirstBarPlaceField; f <= numbers.Size(); ++f) {
        if (numbers[f] != RoundHalfEven(numbers[f])) {
          return Drawable("dòng thép " + Decimal(k) + ": vị trí trong hàng " + GeneralNumber(numbers[f]) +
                          " không phải là một số nguyên.");
        }
        bar.Places.push_back(RoundHalfEven(numbers[f]));
      }
      if (!Drawable(BeamBarFault(beam, bar))) return false;
    }
    // Top bars (kind 1): a single bar, the first pair, and the bars added to it.
    bool firstTopBarSeen = false;
    for (int k = 1; k <= beam.BarCount; ++k) {
      BarLine& bar = beam.Bars[k];
      bar.EndCode = 0;
      if (bar.Kind != 1) continue;
      if (bar.Count == 1) {
        bar.EndCode = -2;
      } else {
        bar.EndCode = firstTopBarSeen ? -4 : -1;
        firstTopBarSeen = true;
      }
    }

    if (!ReadStirrups(beam, beam.Stirrups, beam.StirrupCount, beam.BarCount, beam.SpanCount, false)) return false;
    if (!ReadPlacement(beam.Placement, 2, beam.SpanCount + 1)) return false;
    if (!Drawable(BeamPlacementFault(beam))) return false;

    int32_t axisCount = 0;
    if (!ReadCountLine(axisCount, MaxAxes, "số trục", true)) return false;
    if (axisCount < 1) {
      // Without axis lines every support gets an axis without a label, through its middle, from
      // which the bays and faces are measured; it has no bubble, for a support that stands on no
      // grid line has no grid name. Axis a stands on support a, the last one on support
      // SpanCount + 1, the end of the last span. An axis position is its distance from the
      // support's left face.
      axisCount = beam.SpanCount + 1;
      if (!CountWithin(axisCount, MaxAxes, "số trục")) return false;
      for (int a = 1; a <= axisCount; ++a) {
        beam.Axes[a].Label.clear();
        const double width = a <= beam.SpanCount ? beam.SupportWidthStart[a] : beam.SupportWidthEnd[beam.SpanCount];
        beam.Axes[a].Position = width / 2;
        beam.Axes[a].SpanIndex = static_cast<uint8_t>(a);
      }
    } else {
      for (int a = 1; a <= axisCount; ++a) {
        if (!Next(line)) return false;
        std::string label, rest, position, index;
        double value = 0;
        int span = 0;
        if (!SplitFirstWord(line, label, rest) || !SplitFirstWord(rest, position, index) ||
            !ParseReal(position, value) || !ParseInteger(index, span) || span < 0 || span > 255) {
          return OutsideFormat(line);
        }
        if (!Printable(label, "tên trục")) return false;
        if (!Drawable(BeamAxisFault(beam, value, Tcvn3ToUtf8(label)))) return false;
        beam.Axes[a].Label = label;
        beam.Axes[a].Position = value;
        beam.Axes[a].SpanIndex = static_cast<uint8_t>(span);
      }
    }
    beam.AxisCount = axisCount;
    return true;
  }

  // Column i of the file (1-based) into `column`; `row` places a column of a columns-only
  // drawing, 8 m right of the one before it.
  bool ReadColumn(cot_l_t& column, int i, int row, bool xFromFile, bool copyDrawnLength) {
    member_ = "cột thứ " + Decimal(i);
    std::string line;
    if (!NextName(line, "tên cột")) return false;
    column.Name = line;
    column.Materials.clear();
    member_ = "cột " + Tcvn3ToUtf8(column.Name);

    if (!Next(line)) return false;
    NumberList numbers;
    if (!NumbersOf(line, numbers)) return false;
    const int32_t segments = RoundHalfEven(numbers[1]);
    if (!CountWithin(segments, MaxSegments, "số đoạn cột")) return false;
    column.SegmentCount = segments;
    column.Quantity = RoundHalfEven(numbers[2]);

    for (int j = 1; j <= column.SegmentCount; ++j) {
      if (!Next(line)) return false;
      if (!NumbersOf(line, numbers)) return false;
      if (xFromFile) {
        column.StartX[j] = numbers[1];
        column.EndX[j] = numbers[3];
      } else {
        column.StartX[j] = ColumnRowSpacing * (row - 1);
        column.EndX[j] = ColumnRowSpacing * (row - 1);
      }
      column.StartY[j] = numbers[2];
      column.EndY[j] = numbers[4];
      column.SupportValueStart[j] = numbers[5];
      column.SupportValueEnd[j] = numbers[6];
      column.Eccentricity[j] = numbers[7];
      column.Width[j] = numbers[8];
      column.Depth[j] = numbers[9];
      // A newer job gives a section turned off square to the drawing's plane its angle.
      column.Turn[j] = numbers.Size() >= 10 ? numbers[10] : 0.0;
      MeasurePiece(column, j);
      if (copyDrawnLength) column.DrawnLength[j] = column.Length[j];
      if (!Drawable(ColumnSegmentFault(column, j))) return false;
    }

    if (!ReadCountLine(column.BarCount, MaxBarLines, "số dòng thép")) return false;
    for (int k = 1; k <= column.BarCount; ++k) {
      if (!Next(line)) return false;
      if (!NumbersOf(line, numbers)) return false;
      BarLine& bar = column.Bars[k];
      bar.LineForm = RoundHalfEven(numbers[1]);
      if (bar.LineForm < 0 || bar.LineForm > 2) continue;  // an unknown form carries nothing else
      // Form 1 names the bars' position code before their count; forms 0 and 2 have none.
      const int shift = bar.LineForm == 1 ? 1 : 0;
      bar.Number = k;
      bar.JobLine = static_cast<int32_t>(next_);
      bar.Diameter = RoundHalfEven(numbers[2]);
      bar.Kind = bar.LineForm == 1 ? RoundHalfEven(numbers[3]) : 0;
      bar.Count = RoundHalfEven(numbers[3 + shift]);
      bar.StartPos = numbers[4 + shift];
      bar.StartSpan = RoundHalfEven(numbers[5 + shift]);
      bar.EndPos = numbers[6 + shift];
      bar.EndSpan = RoundHalfEven(numbers[7 + shift]);
      // Newer jobs go on with the laps and the head's bend.
      bar.LapsGiven = numbers.Size() >= 12 + shift;
      bar.LapBelow = bar.LapsGiven ? numbers[8 + shift] : 0.0;
      bar.LapAbove = bar.LapsGiven ? numbers[9 + shift] : 0.0;
      bar.HeadStop = bar.LapsGiven ? numbers[10 + shift] : 0.0;
      bar.HeadLeg = bar.LapsGiven ? numbers[11 + shift] : 0.0;
      bar.HeadBend = bar.LapsGiven ? RoundHalfEven(numbers[12 + shift]) : 0;
      if (!Drawable(ColumnBarFault(column, bar))) return false;
    }

    if (!ReadStirrups(column, column.Stirrups, column.StirrupCount, column.BarCount, column.SegmentCount, true)) return false;
    if (!ReadTieLinks(column)) return false;
    if (!ReadPlacement(column.Placement, 1)) return false;
    if (!Drawable(ColumnPlacementFault(column))) return false;

    // The axis keyword line, alone or with the number of axes after it: 0 says that the axis line
    // which follows stands for no axis, and the column gets no bubble.
    if (!Next(line)) return false;
    std::string keyword, count;
    int axes = 1;
    if (SplitFirstWord(line, keyword, count) && !ParseInteger(count, axes)) return OutsideFormat(line);
    if (!Next(line)) return false;
    std::string label, position;
    double value = 0;
    if (!SplitFirstWord(line, label, position) || !ParseReal(position, value)) return OutsideFormat(line);
    if (!Printable(label, "tên trục")) return false;
    if (!Drawable(ColumnAxisFault(column, value, Tcvn3ToUtf8(label)))) return false;
    column.AxisLabel = axes == 0 ? std::string() : label;
    column.AxisPosition = value;
    return true;
  }

  // A newer job's links after a column's ties: "DAIPHU" and the number of lines, then per line the
  // segment, the pair of faces (1 or 2), the bars on each face and the bars held (each between
  // the corners, in order). An older job goes on with its axis line, and the column has none.
  bool ReadTieLinks(cot_l_t& column) {
    column.TieLinks.clear();
    if (next_ >= job_.lines.size()) return true;
    std::string keyword, rest;
    const std::string head = TrimBlanks(job_.lines[next_]);
    if (!SplitFirstWord(head, keyword, rest) || keyword != TieLinksKeyword) return true;
    int32_t count = 0;
    if (!ReadCountLine(count, 2 * column.SegmentCount, "số dòng đai phụ")) return false;
    std::string line;
    for (int n = 0; n < count; ++n) {
      if (!Next(line)) return false;
      NumberList numbers;
      if (!NumbersOf(line, numbers)) return false;
      TieLinkLine links;
      const auto whole = [&numbers](int k, int32_t& value) {
        value = RoundHalfEven(numbers[k]);
        return numbers[k] == value;
      };
      if (numbers.Size() < 4 || !whole(1, links.Segment) || !whole(2, links.Faces) || !whole(3, links.Bars) ||
          links.Segment < 1 || links.Segment > column.SegmentCount || (links.Faces != 1 && links.Faces != 2) ||
          links.Bars < 3 || links.Bars > MaxByteValue) {
        return OutsideFormat(line);
      }
      for (int k = 4; k <= numbers.Size(); ++k) {
        int32_t bar = 0;
        const int32_t before = links.Held.empty() ? 1 : links.Held.back();
        if (!whole(k, bar) || bar <= before || bar >= links.Bars) return OutsideFormat(line);
        links.Held.push_back(bar);
      }
      column.TieLinks.push_back(std::move(links));
    }
    return true;
  }

  // A newer job's placement line after a member's ties (and a column's links): "LOPBV" and the
  // covers to the bars' centres, metres: `covers` of them (a beam's top and bottom, a column's
  // one), then in a job that gives them the least concrete over a main bar and from a face to the
  // stirrups' inside. An older job goes on with its axes, and the member keeps the fixed covers.
  bool ReadPlacement(BarPlacementLine& placement, int covers, int supports = 0) {
    placement = {};
    if (next_ >= job_.lines.size()) return true;
    std::string keyword, rest;
    const std::string head = TrimBlanks(job_.lines[next_]);
    if (!SplitFirstWord(head, keyword, rest) || keyword != PlacementKeyword) return true;
    std::string line;
    if (!Next(line)) return false;
    NumberList numbers;
    if (!NumbersOf(rest, numbers)) return false;
    const auto cover = [&numbers](int k) { return numbers.Size() >= k && std::isfinite(numbers[k]) && numbers[k] > 0; };
    // A beam's line may go on with the column cage of each of its supports, and after them, where a
    // support's column stands turned to the beam's line, each support's column: its sizes and angle.
    const bool turns = supports > 0 && numbers.Size() == covers + 2 + 4 * supports;
    const bool cages = supports > 0 && (numbers.Size() == covers + 2 + supports || turns);
    const bool least = numbers.Size() == covers + 2 || cages;
    if ((numbers.Size() != covers && !least) || !cover(1) || !cover(covers)) return OutsideFormat(line);
    if (least && !(cover(covers + 1) && cover(covers + 2))) return OutsideFormat(line);
    placement.Given = true;
    placement.TopCover = numbers[1];
    placement.BottomCover = numbers[covers];
    if (least) {
      placement.LeastOverBar = numbers[covers + 1];
      placement.LeastToStirrupInside = numbers[covers + 2];
    }
    for (int k = 1; cages && k <= supports; ++k) {
      const double cage = numbers[covers + 2 + k];
      if (!std::isfinite(cage) || cage < 0) return OutsideFormat(line);
      placement.SupportCages.push_back(cage);
    }
    for (int k = 1; turns && k <= supports; ++k) {
      const int at = covers + 2 + supports + 3 * (k - 1);
      const TurnedColumn turned{numbers[at + 1], numbers[at + 2], numbers[at + 3]};
      if (!std::isfinite(turned.along) || !std::isfinite(turned.across) || !std::isfinite(turned.angle) ||
          turned.along < 0 || turned.across < 0) {
        return OutsideFormat(line);
      }
      placement.SupportTurns.push_back(turned);
    }
    return true;
  }

  // One line of the materials section: the member's kind (1 beam, 0 column), its number among the
  // job's members of that kind, and its materials.
  struct MaterialsLine {
    int kind = 0;
    int number = 0;
    MemberMaterials materials;
  };

  // The materials section after the last member: "VATLIEU" and the number of lines, then per line
  // the kind, the member's number, the grade, Rb, Rbt, the main bars' group and Rs, the stirrups'
  // group, Rs and Rsw ("-" for a name the job does not give). A job that ends with its last member
  // (one written before the section existed, or one whose members name no design) has none; one
  // that goes on with anything else is refused (EndsHere). A section that breaks its format is
  // refused, its head line too ("VATLIEUX 1", "vatlieu 1", "VATLIEU" without its count).
  bool ReadMaterials(std::vector<MaterialsLine>& found, int beams, int columns) {
    found.clear();
    member_ = "phần vật liệu";
    while (next_ < job_.lines.size() && TrimBlanks(job_.lines[next_]).empty()) ++next_;
    if (next_ >= job_.lines.size()) return true;
    std::string keyword, rest;
    const std::string head = TrimBlanks(job_.lines[next_]);
    // A line that begins like the section's keyword in any spelling is the section, damaged when
    // it is not the keyword and its count: taking it for something else would drop the notes of
    // the drawings without a word.
    if (!UpperCaseAscii(head).starts_with(MaterialsKeyword)) return EndsHere(beams, columns);
    ++next_;
    int count = 0;
    if (!SplitFirstWord(head, keyword, rest) || keyword != MaterialsKeyword || !ParseInteger(rest, count))
      return OutsideFormat(head);
    if (!CountWithin(count, static_cast<int>(job_.lines.size() - next_), "số dòng vật liệu")) return false;
    std::string line;
    for (int n = 0; n < count; ++n) {
      if (!Next(line)) return false;
      const std::vector<std::string> words = Words(line);
      MaterialsLine entry;
      std::array<double, 5> values{};
      const int numbers[] = {3, 4, 6, 8, 9};  // the strengths among the words after the kind and number
      if (words.size() != 10 || !ParseInteger(words[0], entry.kind) || !ParseInteger(words[1], entry.number) ||
          (entry.kind != 0 && entry.kind != 1) || entry.number < 1 || entry.number > (entry.kind == 1 ? beams : columns)) {
        return OutsideFormat(line);
      }
      for (size_t k = 0; k < std::size(numbers); ++k) {
        double value = 0;
        if (!ParseReal(words[static_cast<size_t>(numbers[k])], value) || !std::isfinite(value) || value < 0) {
          return OutsideFormat(line);
        }
        values[k] = value;
      }
      for (const size_t k : {2u, 5u, 7u}) {
        if (!Printable(words[k], "tên vật liệu")) return false;
      }
      const auto name = [](const std::string& word) { return word == "-" ? std::string() : word; };
      entry.materials = {name(words[2]), values[0], values[1], name(words[5]), values[2], name(words[7]),
                         values[3], values[4]};
      found.push_back(std::move(entry));
    }
    return EndsHere(beams, columns);
  }

 private:
  // The words of a line, parted by blanks and tabs.
  static std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
      const size_t start = line.find_first_not_of(" \t", at);
      if (start == std::string_view::npos) break;
      const size_t end = std::min(line.find_first_of(" \t", start), line.size());
      words.emplace_back(line.substr(start, end - start));
      at = end;
    }
    return words;
  }

  // Nothing but blank lines (and an end line KETTHUC) may follow the last part of the job: more
  // members than the header counts (a header of 1 beam with 2 in the file) would leave the others
  // undrawn without a word.
  bool EndsHere(int beams, int columns) {
    const auto skipBlanks = [this] {
      while (next_ < job_.lines.size() && TrimBlanks(job_.lines[next_]).empty()) ++next_;
    };
    skipBlanks();
    if (next_ < job_.lines.size() && TrimBlanks(job_.lines[next_]) == "KETTHUC") {
      ++next_;
      skipBlanks();
    }
    if (next_ >= job_.lines.size()) return true;
    Refuse("Tệp tin " + job_.path + ", dòng " + Decimal(static_cast<long long>(next_ + 1)) +
           ": tệp tin còn số liệu sau " + Decimal(beams) + " dầm và " + Decimal(columns) +
           " cột mà dòng 2 ghi; số dầm hoặc số cột ở dòng 2 không khớp với tệp tin. Không có bản vẽ nào được ghi.");
    return false;
  }

  // The numbers of the line just read; a malformed line is reported with its place and gives false.
  bool NumbersOf(const std::string& line, NumberList& numbers) {
    PlaceReporter place(reporter_, "Tệp tin " + job_.path + ", dòng " + Decimal(static_cast<long long>(next_)) +
                                       ", " + member_ + ": ");
    numbers = ParseNumberList(line, place);
    read_ = numbers;
    return numbers.Valid();
  }

  // The stirrup lines of a member of `spanCount` spans (segments, `column`).
  template <typename Member>
  bool ReadStirrups(const Member& member, FixedTable<BarLine, MaxStirrupLines>& stirrups, int32_t& count,
                    int32_t barCount, int spanCount, bool column) {
    if (!ReadCountLine(count, MaxStirrupLines, "số dòng cốt đai")) return false;
    std::string line;
    for (int t = 1; t <= count; ++t) {
      if (!Next(line)) return false;
      NumberList numbers;
      if (!NumbersOf(line, numbers)) return false;
      BarLine& stirrup = stirrups[t];
      stirrup.Number = barCount + t;
      stirrup.JobLine = static_cast<int32_t>(next_);
      stirrup.Diameter = RoundHalfEven(numbers[1]);
      stirrup.Spacing = RoundHalfEven(numbers[2]);
      stirrup.StartPos = numbers[3];
      stirrup.StartSpan = RoundHalfEven(numbers[4]);
      stirrup.EndPos = numbers[5];
      stirrup.EndSpan = RoundHalfEven(numbers[6]);
      // A beam's stirrups of more than two legs give them last; older jobs draw two.
      if (!column && numbers.Size() >= 7) stirrup.Legs = RoundHalfEven(numbers[7]);
      std::string fault = StirrupFault(stirrup, t, spanCount, column);
      if (fault.empty()) fault = StirrupPlaceFault(member, stirrup, t);
      // A diameter no number of a building reaches is said as such first.
      if (!Drawable(fault) || !Drawable(StirrupDiameterFault(stirrup, t))) return false;
    }
    return true;
  }

  // A count line: a word, a blank and the count. Only the axis count may be below 0 (no axis lines).
  bool ReadCountLine(int32_t& count, int capacity, const std::string& what, bool mayBeNegative = false) {
    std::string line;
    if (!Next(line)) return false;
    std::string word, rest;
    int value = 0;
    if (!SplitFirstWord(line, word, rest) || !ParseInteger(rest, value)) return OutsideFormat(line);
    if (!(mayBeNegative && value < 0) && !CountWithin(value, capacity, what)) return false;
    count = value;
    return true;
  }

  // A line just read whose geometry no drawing can show (JobLineRules) is refused with its place,
  // and so is one that meets its rules but holds a number no field of a job holds (a count, a
  // size or a place, in metres or millimetres): taken further, it would run the drawing away.
  bool Drawable(std::string fault) {
    for (int k = 1; fault.empty() && k <= read_.Size(); ++k) {
      if (std::fabs(read_[k]) > LargestJobNumber) {
        fault = "số thứ " + Decimal(k) + " của dòng, " + GeneralNumber(read_[k]) +
                ", lớn hơn mọi số liệu của một công trình (độ lớn không quá " + GeneralNumber(LargestJobNumber) + ").";
      }
    }
    if (fault.empty()) return true;
    Refuse("Tệp tin " + job_.path + ", dòng " + Decimal(static_cast<long long>(next_)) + ", " + member_ + ", " +
           fault + " Không có bản vẽ nào được ghi.");
    return false;
  }

  bool CountWithin(long long count, int capacity, const std::string& what) {
    if (count >= 0 && count <= capacity) return true;
    Refuse("Tệp tin " + job_.path + ", dòng " + Decimal(static_cast<long long>(next_)) + ", " + member_ + ": " +
           what + " " + Decimal(count) + " không nằm trong khoảng 0 đến " + Decimal(capacity) + ".");
    return false;
  }

  // The next line, trimmed; the end of the file inside a member is reported.
  bool Next(std::string& line) {
    if (next_ >= job_.lines.size()) {
      Refuse("Tệp tin " + job_.path + " kết thúc trước khi đọc hết số liệu của " + member_ + ".");
      return false;
    }
    line = TrimBlanks(job_.lines[next_++]);
    return true;
  }

  // The next line as a name: a name goes into the drawing as text, and a NUL or another control
  // byte in it would end or break that text in a CAD program (or hide what the name says).
  bool NextName(std::string& line, const std::string& what) {
    if (next_ < job_.lines.size() && !Printable(job_.lines[next_], what, next_ + 1)) return false;
    return Next(line);
  }

  // Refuses a name with a control byte (below 32, or 127) other than the blanks and tabs around
  // it, which the reader trims; `lineNumber` 0 is the line just read.
  bool Printable(std::string_view raw, const std::string& what, size_t lineNumber = 0) {
    const std::string_view text = TrimBlanksView(raw);
    for (size_t k = 0; k < raw.size(); ++k) {
      const auto byte = static_cast<unsigned char>(raw[k]);
      const bool inside = raw.data() + k >= text.data() && raw.data() + k < text.data() + text.size();
      // Around the text only blanks, tabs and line ends are trimmed; a NUL is refused anywhere.
      const bool trimmed = !inside && (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n');
      if ((byte < 32 || byte == 127) && !trimmed) {
        Refuse("Tệp tin " + job_.path + ", dòng " + Decimal(static_cast<long long>(lineNumber ? lineNumber : next_)) +
               ", " + member_ + ": " + what + " có ký tự điều khiển (mã " + Decimal(byte) + ") ở vị trí " +
               Decimal(static_cast<long long>(k + 1)) + "; hãy sửa tên trong chương trình chính rồi xuất bản vẽ lại.");
        return false;
      }
    }
    return true;
  }

  bool OutsideFormat(const std::string& line) {
    Refuse("Tệp tin " + job_.path + ", dòng " + Decimal(static_cast<long long>(next_)) + ", " + member_ +
           ": dòng không đúng dạng: " + Tcvn3ToUtf8(line));
    return false;
  }

  void Refuse(const std::string& message) { reporter_.ShowMessageBox(message); }

  const JobFile& job_;
  DrawingData& data_;
  Reporter& reporter_;
  size_t next_ = 0;  // index of the next line to read
  std::string member_;
  NumberList read_;  // the numbers of the last line read
};

}  // namespace

bool OpenJobFile(const std::string& path, JobFile& job, Reporter& reporter) {
  job.path = path;
  job.lines.clear();
  std::string error;
  if (!ReadTextLines(path, job.lines, &error)) {
    reporter.ShowMessageBox("Không đọc được tệp tin số liệu vẽ " + path + " (" + error + ").");
    return false;
  }
  return true;
}

bool ReadJobHeader(const JobFile& job, DrawingData& data, Reporter& reporter) {
  JobReader reader(job, data, reporter);
  int mode = 0;
  return reader.ReadHeader(true, mode);
}

namespace {

// The members of the file that a drawing takes: the ones outside its part are read all the same
// (their lines are checked) into a scratch record and dropped.
struct PartReader {
  PartReader(const JobFile& job, DrawingData& data, Reporter& reporter) : reader(job, data, reporter), data(data) {}

  bool Beams(int total, const JobPart& part, bool yFromFile) {
    data.Beams.Reserve(part.beams);
    for (int i = 1; i <= total; ++i) {
      const int local = i - part.firstBeam + 1;
      const bool kept = local >= 1 && local <= part.beams;
      if (kept) data.Beams.EnsureSize(local);
      if (!kept && !scratchBeam) scratchBeam = std::make_unique<dam_l_t>();
      if (!reader.ReadBeam(kept ? data.Beams[local] : *scratchBeam, i, kept ? local : 1, yFromFile)) return false;
    }
    return true;
  }

  bool Columns(int total, const JobPart& part, bool xFromFile, bool copyDrawnLength) {
    data.Columns.Reserve(part.columns);
    for (int i = 1; i <= total; ++i) {
      const int local = i - part.firstColumn + 1;
      const bool kept = local >= 1 && local <= part.columns;
      if (kept) data.Columns.EnsureSize(local);
      if (!kept && !scratchColumn) scratchColumn = std::make_unique<cot_l_t>();
      cot_l_t& column = kept ? data.Columns[local] : *scratchColumn;
      if (!reader.ReadColumn(column, i, kept ? local : 1, xFromFile, copyDrawnLength)) return false;
    }
    return true;
  }

  // The materials section, onto the members of the part; `beams` and `columns` are the job's.
  bool Materials(const JobPart& part, int beams, int columns) {
    std::vector<JobReader::MaterialsLine> found;
    if (!reader.ReadMaterials(found, beams, columns)) return false;
    for (JobReader::MaterialsLine& line : found) {
      const int local = line.number - (line.kind == 1 ? part.firstBeam : part.firstColumn) + 1;
      if (local < 1 || local > (line.kind == 1 ? part.beams : part.columns)) continue;
      auto& materials = line.kind == 1 ? data.Beams[local].Materials : data.Columns[local].Materials;
      materials.push_back(std::move(line.materials));
    }
    return true;
  }

  JobReader reader;
  DrawingData& data;
  std::unique_ptr<dam_l_t> scratchBeam;
  std::unique_ptr<cot_l_t> scratchColumn;
};

// The part of a whole job; a job beyond one drawing's tables is refused (the run splits it).
bool WholeJob(const JobFile& job, const DrawingData& data, Reporter& reporter, JobPart& part) {
  part = {1, data.BeamCount, 1, data.ColumnCount};
  if (data.BeamCount <= MaxBeams && data.ColumnCount <= MaxColumns) return true;
  reporter.ShowMessageBox("Tệp tin " + job.path + " có " + Decimal(data.BeamCount) + " dầm và " +
                          Decimal(data.ColumnCount) + " cột; một bản vẽ chỉ chứa được " + Decimal(MaxBeams) +
                          " dầm và " + Decimal(MaxColumns) + " cột.");
  return false;
}

// A part must lie within the job's members and fit one drawing's tables.
[[maybe_unused]] bool PartFits(const JobPart& part, const DrawingData& data) {
  return part.beams >= 0 && part.beams <= MaxBeams && part.columns >= 0 && part.columns <= MaxColumns &&
         part.firstBeam >= 1 && part.firstColumn >= 1 && part.firstBeam - 1 + part.beams <= data.BeamCount &&
         part.firstColumn - 1 + part.columns <= data.ColumnCount;
}

}  // namespace

bool ReadBeams(const JobFile& job, DrawingData& data, Reporter& reporter) {
  JobReader header(job, data, reporter);
  int mode = 0;
  JobPart part;
  if (!header.ReadHeader(false, mode) || !WholeJob(job, data, reporter, part)) return false;
  return ReadBeams(job, data, reporter, part);
}

bool ReadBeams(const JobFile& job, DrawingData& data, Reporter& reporter, const JobPart& part) {
  PartReader reader(job, data, reporter);
  int mode = 0;
  if (!reader.reader.ReadHeader(false, mode)) return false;
  assert(PartFits(part, data) && "the run splits a job into parts that fit a drawing");
  if (mode == CombinedDrawing && !reader.reader.SkipCombinedLine()) return false;
  if (!reader.Beams(data.BeamCount, part, false)) return false;
  if (!reader.Materials(part, data.BeamCount, 0)) return false;
  data.BeamCount = part.beams;
  return true;
}

bool ReadColumns(const JobFile& job, DrawingData& data, Reporter& reporter) {
  JobReader header(job, data, reporter);
  int mode = 0;
  JobPart part;
  if (!header.ReadHeader(false, mode) || !WholeJob(job, data, reporter, part)) return false;
  return ReadColumns(job, data, reporter, part);
}

bool ReadColumns(const JobFile& job, DrawingData& data, Reporter& reporter, const JobPart& part) {
  PartReader reader(job, data, reporter);
  int mode = 0;
  if (!reader.reader.ReadHeader(false, mode)) return false;
  assert(PartFits(part, data) && "the run splits a job into parts that fit a drawing");
  if (mode == CombinedDrawing && !reader.reader.SkipCombinedLine()) return false;
  if (!reader.Columns(data.ColumnCount, part, false, true)) return false;
  if (!reader.Materials(part, 0, data.ColumnCount)) return false;
  data.ColumnCount = part.columns;
  return true;
}

bool ReadBeamsAndColumns(const JobFile& job, DrawingData& data, Reporter& reporter) {
  JobReader header(job, data, reporter);
  int mode = 0;
  JobPart part;
  if (!header.ReadHeader(true, mode) || !WholeJob(job, data, reporter, part)) return false;
  return ReadBeamsAndColumns(job, data, reporter, part);
}

bool ReadBeamsAndColumns(const JobFile& job, DrawingData& data, Reporter& reporter, const JobPart& part) {
  PartReader reader(job, data, reporter);
  int mode = 0;
  if (!reader.reader.ReadHeader(true, mode)) return false;
  assert(PartFits(part, data) && "the run splits a job into parts that fit a drawing");
  const bool combined = data.OutputMode == CombinedDrawing;
  if (combined && !reader.reader.ReadCombinedLine()) return false;
  if (!reader.Beams(data.BeamCount, part, true)) return false;
  if (!reader.Columns(data.ColumnCount, part, combined, !combined)) return false;
  if (!reader.Materials(part, data.BeamCount, data.ColumnCount)) return false;
  data.BeamCount = part.beams;
  data.ColumnCount = part.columns;
  return true;
}

}  // namespace quorvat::drawgen
