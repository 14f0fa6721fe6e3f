// The model-file frame: the in-memory working copy, the section steps of a read, the section
// order of a write, the backup and the safe write.
#include "modelfile/ModelFile.h"

#include <algorithm>
#include <filesystem>

#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/ModelFileSection.h"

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

}  // namespace

void SectionReadContext::FailAtLine(int textId) {
  Fail(GetText(textId) + std::to_string(text.LineNo()));
}

void SectionReadContext::Fail(const std::string& message) {
  model.LineNo = text.LineNo();
  reporter.ShowMessageBox(message);
  ok = false;
}

bool ElementsOfList(std::string_view list, std::size_t count, const ElementIndex& index, std::vector<int>& indices) {
  indices.clear();
  if (list == "TC") {
    for (std::size_t i = 0; i < count; ++i) indices.push_back(static_cast<int>(i));
    return true;
  }
  for (const std::string& item : SplitFields(list, ',')) {
    int number = 0;
    if (!ParseInteger(item, number)) return false;
    const int position = index.Find(number);
    if (position >= 0) indices.push_back(position);
  }
  return true;
}

bool SectionReadContext::ListedElements(std::string_view list, ElementKind kind, std::vector<int>& indices) {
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
  return ElementsOfList(list, count, *index, indices);
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out += text;
  return out;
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

bool ReadModelFile(Model& model, Reporter& reporter, const std::string& sourcePath) {
  reporter.SetStatusText(GetText(TextId::ReadingModel));
  reporter.SetProgress(0);

  // Step 1: the working copy, in memory: the whole text in capitals (ASCII letters only).
  std::string bytes;
  bool ok = ReadFileBytes(sourcePath.empty() ? model.ModelFileName : sourcePath, bytes);
  if (!ok) {
    reporter.ShowMessageBox(GetText(TextId::CannotOpenDataFile));
  } else {
    model.ProjectTitle = ProjectTitleOf(bytes);
    bytes = UpperCaseAscii(bytes);
  }
  reporter.SetProgress(ProgressAfterReadStep(1));

  LineCursor text = LineCursor::FromBytes(std::move(bytes));
  SectionReadContext ctx(model, text, reporter);
  ctx.ok = ok;
  const auto& sections = ModelFileSections();
  for (int step = 2; step <= kLastReadStep; ++step) {
    for (const ModelFileSection& section : sections)
      if (section.readStep == step && section.read && ctx.ok) section.read(ctx);
    if (int progress = ProgressAfterReadStep(step); progress >= 0) reporter.SetProgress(progress);
  }

  reporter.SetStatusText("");
  reporter.SetProgress(0);
  return ctx.ok;
}

std::vector<std::string> ModelFileLines(Model& model, const std::string& path) {
  std::vector<std::string> lines;
  SectionWriteContext out{model, path, lines};
  for (const ModelFileSection& section : ModelFileSections())
    if (section.write) section.write(out);
  out.Line("");
  out.Line("KETTHUC");
  return lines;
}

bool BackupModelFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  return WriteFileAtomically(BaseName(path) + ".luu", bytes);
}

bool WriteModelFile(Model& model, const std::string& path, Reporter& reporter) {
  BackupModelFile(path);
  const std::vector<std::string> lines = ModelFileLines(model, path);
  if (!WriteTextLines(path, lines)) {
    reporter.ShowMessageBox(GetText(TextId::CannotSave) + "\n" + path);
    return false;
  }
  return true;
}

}  // namespace quorvat
