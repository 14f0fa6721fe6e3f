// The model-file frame: the in-memory working copy, the section steps of a read, the section
// order of a write, the backup and the safe write.
#include "modelfile/ModelFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/TextIds.h"
#include "modelfile/DesignSections.h"
#include "modelfile/FileNamingReporter.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/ModelFileSection.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/PropertySections.h"

namespace quorvat {

namespace {

constexpr int kLastReadStep = 20;

// The project title is the first line of a file when it is a comment other than the file-name
// line; the reader keeps it so that a save does not drop it.
std::string ProjectTitleOf(std::string_view bytes) {
  std::string_view first = bytes.substr(0, bytes.find('\n'));
  if (first.ends_with('\r')) first.remove_suffix(1);
  static const std::string fileNameLine = Utf8ToTcvn3Lossy("// Tên tệp:");
  if (!first.starts_with("// ") || first.starts_with(fileNameLine)) return {};
  return std::string(first.substr(3));
}

// The last line that carries anything (not empty, not a "//" comment), as its index; -1 for none.
int LastContentLine(const LineCursor& text) {
  for (int i = text.LineCount() - 1; i >= 0; --i) {
    const std::string_view line = TrimBlanksView(text.Line(i));
    if (!line.empty() && !line.starts_with("//")) return i;
  }
  return -1;
}

// True when the file holds its end line. A save writes it last, so a saved file cut anywhere has
// none; sections a hand edit put after it are still read, as sections are found from the top.
bool HasEndLine(const LineCursor& text) {
  for (int i = text.LineCount() - 1; i >= 0; --i)
    if (IsSectionKeyword(text.Line(i)) && LineStartsWith("KETTHUC", text.Line(i))) return true;
  return false;
}

// A plate is analysed in its mean plane; a corner further off that plane than this share of the
// plate's longer diagonal would be moved so far that the plate no longer meets its neighbours
// (a corner 1 cm off a plate of 1 m diagonal is the most taken).
constexpr double kLargestPlateWarp = 0.01;

struct Point {
  double x, y, z;
};
Point Minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point CrossProduct(const Point& a, const Point& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// How far the plate's corners lie off its mean plane (through their centre, normal to the cross
// product of the diagonals), as a share of the longer diagonal; 0 for a plate whose corners are
// missing or have no plane (the analysis refuses those by itself).
double PlateWarp(const Model& model, const ElementIndex& nodes, const TGraphShell& plate) {
  std::array<Point, 4> corners{};
  for (std::size_t k = 0; k < 4; ++k) {
    const int index = nodes.Find(plate.Corners[k]);
    if (index < 0) return 0.0;
    const TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
    corners[k] = {node.X, node.Y, node.Z};
  }
  const Point d13 = Minus(corners[2], corners[0]);
  const Point d24 = Minus(corners[3], corners[1]);
  const Point normal = CrossProduct(d13, d24);
  const double normalLength = std::sqrt(Dot(normal, normal));
  const double diagonal = std::sqrt(std::max(Dot(d13, d13), Dot(d24, d24)));
  if (!(normalLength > 0.0) || !(diagonal > 0.0)) return 0.0;
  const Point centre = {(corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4,
                        (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4,
                        (corners[0].z + corners[1].z + corners[2].z + corners[3].z) / 4};
  double off = 0.0;
  for (const Point& corner : corners) off = std::max(off, std::fabs(Dot(Minus(corner, centre), normal)) / normalLength);
  return off / diagonal;
}

// The line of the element section `keyword` whose first word is `number`; 0 when there is none.
int LineOfElement(LineCursor& text, std::string_view keyword, int number) {
  std::string line;
  if (!text.FindSection(keyword)) return 0;
  while (text.NextSectionLine(line)) {
    int read = 0;
    if (ParseInteger(std::string_view(line).substr(0, line.find(' ')), read) && read == number) return text.LineNo();
  }
  return 0;
}

// Exclusive: at a Poisson ratio of -1 an isotropic material has no shear modulus (G = E / 2(1 + P)).
constexpr double kLowestPoisson = -1.0;

// The analysis refuses what it cannot compute with, by line: a number beyond the largest magnitude
// on any data line, a plate warped beyond the largest warp and a material whose Poisson ratio is -1
// or less; and a model without members or plates. The main program reads both
// (a save writes them back as they are), so that the engineer can open the model and mend it.
bool CheckValuesForAnalysis(LineCursor& text, Model& model, Reporter& reporter) {
  if (model.Members.empty() && model.Shells.empty()) {
    // Joints alone have no stiffness: the run would "succeed" with nothing computed. The main
    // program opens such a model, which is a model still being built.
    model.LineNo = 0;
    reporter.ShowMessageBox(GetText(TextId::ModelWithoutMembers));
    return false;
  }
  for (int i = 0; i < text.LineCount(); ++i) {
    const std::string_view line = TrimBlanksView(text.Line(i));
    if (line.starts_with("//")) continue;
    if (const std::string_view number = NumberBeyondAnalysis(line); !number.empty()) {
      model.LineNo = i + 1;
      reporter.ShowMessageBox(NumberTooLargeMessage(i + 1, number));
      return false;
    }
  }
  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  for (const TGraphShell& plate : model.Shells) {
    const double warp = PlateWarp(model, nodes, plate);
    if (!(warp > kLargestPlateWarp)) continue;
    model.LineNo = LineOfElement(text, "PTTAM", plate.Number);
    reporter.ShowMessageBox(FormatText(TextId::WarpedPlate, {std::to_string(plate.Number), FixedText(100 * warp, 1),
                                                             FixedText(100 * kLargestPlateWarp, 0)}));
    return false;
  }
  for (const TVlThanh& material : model.Materials) {
    if (material.Poisson > kLowestPoisson) continue;
    int lineNo = 0;
    std::string line;
    if (text.FindSection("DNVATLIEU"))
      while (text.NextSectionLine(line))
        if (line.substr(0, line.find(' ')) == material.Name) {
          lineNo = text.LineNo();
          break;
        }
    model.LineNo = lineNo;
    reporter.ShowMessageBox(BadPoissonMessage(lineNo, material.Name, material.Poisson));
    return false;
  }
  return true;
}

// The texts of a model file are TCVN3; one saved as UTF-8 by an editor is read byte by byte as
// TCVN3 and its Vietnamese letters come out wrong in the views and the exports. Said once, at the
// first such line; the file is read as it is.
void SayTextNotTcvn3(const LineCursor& text, Model& model, Reporter& reporter) {
  for (int i = 0; i < text.LineCount(); ++i) {
    if (!LooksLikeUtf8(text.Line(i))) continue;
    model.LineNo = i + 1;
    reporter.ShowMessageBox(FormatText(TextId::TextNotTcvn3, {std::to_string(i + 1)}));
    model.LineNo = 0;
    return;
  }
}

void ReportPossiblyCut(const LineCursor& text, const std::string& path, Reporter& reporter) {
  const int last = LastContentLine(text);
  reporter.ShowMessageBox(
      PossiblyCutMessage(path, last + 1, last >= 0 ? TrimBlanksView(text.Line(last)) : std::string_view()));
}

}  // namespace

void SectionReadContext::FailAtLine(int textId) {
  Fail(GetText(textId) + std::to_string(text.LineNo()));
}

void SectionReadContext::Fail(const std::string& message) {
  model.LineNo = text.LineNo();
  reporter.ShowMessageBox(message);
  ok = false;
}

void SectionReadContext::NoteMissing(std::string_view section, ElementKind kind, const std::vector<int>& missing) {
  if (missing.empty()) return;
  std::string numbers;
  for (const int number : missing) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
  leftOut.push_back({text.LineNo(), std::string(section), kind, std::move(numbers)});
}

std::string LeftOutNote(const SectionReadContext::LeftOut& line, const std::string& where) {
  const int textId = line.kind == ElementKind::Joint    ? TextId::MissingJointsLeftOut
                     : line.kind == ElementKind::Member ? TextId::MissingMembersLeftOut
                                                        : TextId::MissingPlatesLeftOut;
  return FormatText(textId, {where, line.numbers});
}

std::string JoinLeftOutNotes(int introTextId, const std::vector<std::string>& notes) {
  if (notes.empty()) return {};
  std::string message = GetText(introTextId);
  for (const std::string& note : notes) message += "\n" + note;
  return message;
}

bool ElementsOfList(std::string_view list, std::size_t count, const ElementIndex& index, std::vector<int>& indices,
                    std::vector<int>* missing) {
  indices.clear();
  if (missing != nullptr) missing->clear();
  if (list == "TC") {
    for (std::size_t i = 0; i < count; ++i) indices.push_back(static_cast<int>(i));
    return true;
  }
  // The items between commas, each without its blanks, read where they stand: a list of thousands
  // of elements makes no copies. A comma at the very end closes the list.
  std::string_view rest = TrimBlanksView(list);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    int number = 0;
    if (!ParseInteger(TrimBlanksView(rest.substr(0, comma)), number)) return false;
    const int position = index.Find(number);
    if (position >= 0) indices.push_back(position);
    else if (missing != nullptr) missing->push_back(number);
    if (comma == std::string_view::npos) break;
    rest = TrimBlanksView(rest.substr(comma + 1));
  }
  return true;
}

bool SectionReadContext::ListedElements(std::string_view list, ElementKind kind, std::vector<int>& indices,
                                        std::vector<int>* missing) {
  const std::size_t count = kind == ElementKind::Joint    ? model.Nodes.size()
                            : kind == ElementKind::Member ? model.Members.size()
                                                          : model.Shells.size();
  std::optional<ElementIndex>& index =
      kind == ElementKind::Joint ? nodeIndex_ : kind == ElementKind::Member ? memberIndex_ : shellIndex_;
  if (!index) {
    index = kind == ElementKind::Joint    ? ElementIndex::Build(model.Nodes)
            : kind == ElementKind::Member ? ElementIndex::Build(model.Members)
                                          : ElementIndex::Build(model.Shells);
  }
  return ElementsOfList(list, count, *index, indices, missing);
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out += text;
  return out;
}

std::string PadField(std::string_view text, std::size_t width) {
  std::string padded = PadLeft(text, width);
  return padded.starts_with(' ') ? padded : " " + padded;
}

std::vector<std::string> SplitListForLines(std::string_view list, std::size_t width) {
  std::vector<std::string> pieces;
  while (list.size() > width) {
    std::size_t comma = list.substr(0, width).rfind(',');
    if (comma == std::string_view::npos) comma = list.find(',', width);  // an item longer than a line
    if (comma == std::string_view::npos) break;
    pieces.emplace_back(list.substr(0, comma));
    list.remove_prefix(comma + 1);
  }
  pieces.emplace_back(list);
  return pieces;
}

void WriteListLines(SectionWriteContext& out, std::string_view list, std::string_view keyAndValue) {
  for (const std::string& piece : SplitListForLines(list)) {
    std::string line = "  ";
    line += piece;
    line += ' ';
    line += keyAndValue;
    out.Line(std::move(line));
  }
}

std::string_view NumberBeyondAnalysis(std::string_view line, std::string_view separators) {
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = std::min(line.find_first_of(separators, start), line.size());
    double value = 0.0;
    if (end > start && ParseReal(line.substr(start, end - start), value) && std::fabs(value) > LargestNumber)
      return line.substr(start, end - start);
    start = end + 1;
  }
  return {};
}

bool ReadModelFile(Model& model, Reporter& screen, const std::string& sourcePath, ModelReader reader) {
  screen.SetStatusText(GetText(TextId::ReadingModel));
  screen.SetProgress(0);

  // Step 1: the working copy, in memory: the whole text in capitals (ASCII letters only).
  const std::string& path = sourcePath.empty() ? model.ModelFileName : sourcePath;
  model.LineNo = 0;  // no line is at fault yet: a message before the first section names the file only
  FileNamingReporter reporter(screen, path, model);
  std::string bytes;
  bool ok = ReadFileBytes(path, bytes);
  if (!ok) {
    reporter.ShowMessageBox(GetText(TextId::CannotOpenDataFile));
  } else {
    // A UTF-8 byte-order mark that an editor put before the first line is no part of the text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    model.ProjectTitle = ProjectTitleOf(bytes);
    // In place: the text of a large model is megabytes.
    for (char& c : bytes)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  reporter.SetProgress(ProgressAfterReadStep(1));

  // No model file holds a zero byte: one that does (a file saved as UTF-16, a binary file) is not
  // read as if it were a cut model.
  const bool textFile = !ok || bytes.find('\0') == std::string::npos;
  LineCursor text = LineCursor::FromBytes(std::move(bytes));
  if (!textFile) {
    reporter.ShowMessageBox(GetText(TextId::NotAModelTextFile));
    ok = false;
  } else if (ok && !HasEndLine(text)) {
    // What was read would pass for the model, and a save would make the loss permanent.
    ReportPossiblyCut(text, path, screen);  // names the file and the line itself
    ok = false;
  }
  if (ok && reader == ModelReader::Program) SayTextNotTcvn3(text, model, reporter);
  SectionReadContext ctx(model, text, reporter);
  ctx.ok = ok;
  ctx.forAnalysis = reader == ModelReader::Analysis;
  const auto& sections = ModelFileSections();
  for (int step = 2; step <= kLastReadStep; ++step) {
    for (const ModelFileSection& section : sections)
      if (section.readStep == step && section.read && ctx.ok) section.read(ctx);
    if (int progress = ProgressAfterReadStep(step); progress >= 0) reporter.SetProgress(progress);
  }
  // Lines on elements the model does not have, named once whether the read goes on or not.
  if (ctx.ok && !ctx.leftOut.empty()) {
    model.LineNo = 0;  // each note names its line
    reporter.ShowMessageBox(ctx.LeftOutMessage(
        ctx.forAnalysis ? TextId::ElementLinesLeftOutForAnalysis : TextId::ElementLinesLeftOutAtOpen,
        [](int lineNo, const std::string& section) {
          return FormatText(TextId::ElementLineWhere, {std::to_string(lineNo), section});
        }));
  }
  if (ctx.ok && reader == ModelReader::Analysis) ctx.ok = CheckValuesForAnalysis(text, model, reporter);
  // Steel definitions out of range are named on opening too; only the analysis refuses them.
  if (ctx.ok && !CheckSteelDesignRanges(text, model, reporter) && reader == ModelReader::Analysis) ctx.ok = false;

  reporter.SetStatusText("");
  reporter.SetProgress(0);
  return ctx.ok;
}

std::vector<std::string> ModelFileLines(const Model& model, const std::string& path) {
  std::vector<std::string> lines;
  SectionWriteContext out{model, path, lines};
  for (const ModelFileSection& section : ModelFileSections())
    if (section.write) section.write(out);
  out.Line("");
  out.Line("KETTHUC");
  return lines;
}

bool BackupModelFile(const std::string& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return true;  // nothing to copy
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  return WriteFileAtomically(BaseName(path) + ".luu", bytes, error);
}

bool WriteModelFile(Model& model, const std::string& path, Reporter& reporter) {
  GiveDefaultOutputStations(model);
  BackupModelFile(path);
  const std::vector<std::string> lines = ModelFileLines(model, path);
  if (!WriteTextLines(path, lines)) {
    reporter.ShowMessageBox(GetText(TextId::CannotSave) + "\n" + path);
    return false;
  }
  return true;
}

}  // namespace quorvat
