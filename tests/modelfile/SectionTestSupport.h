// Runs one section reader over a text, or one writer into lines, on a model of the test's own,
// and reads and writes whole model files for the round trips.
#pragma once

#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileSection.h"

namespace qvtest {

struct SectionRun {
  quorvat::Model model;
  RecordingReporter reporter;

  SectionRun() { quorvat::ResetModel(model); }

  // Reads `text` as the working copy holds it (in capitals); false when the read failed.
  bool Read(quorvat::SectionReader reader, const std::string& text) {
    quorvat::LineCursor cursor(quorvat::SplitLines(quorvat::UpperCaseAscii(text)));
    quorvat::SectionReadContext ctx(model, cursor, reporter);
    reader(ctx);
    return ctx.ok;
  }

  std::vector<std::string> Write(quorvat::SectionWriter writer) {
    std::vector<std::string> lines;
    const std::string path = "/m/a.QVM";
    quorvat::SectionWriteContext out{model, path, lines};
    writer(out);
    return lines;
  }

  // The one message shown: the text of `textId` followed by the line number.
  bool FailedAt(int textId, int lineNo) const {
    return reporter.messages.size() == 1 && reporter.messages[0] == quorvat::GetText(textId) + std::to_string(lineNo);
  }
};

// Joints 1..joints at x = 0, spacing, 2 spacing, ... and members 1..joints-1 joining them.
inline void AddBeamLine(quorvat::Model& model, int joints, double spacing) {
  for (int i = 0; i < joints; ++i) quorvat::AddNode(model, i * spacing, 0, 0);
  for (int i = 1; i < joints; ++i) quorvat::AddMember(model, i, i + 1);
}

// The text of a whole model file: a text without the end line KETTHUC is given it, as a saved file
// has it (the tests of a cut file write their files themselves).
inline std::string WholeModelText(const std::string& text) {
  const bool ended = text.find("KETTHUC") != std::string::npos || text.find("ketthuc") != std::string::npos;
  return ended ? text : text + "\nKETTHUC\n";
}

// Reads a whole model file from `text` (LF lines are fine; see WholeModelText).
inline bool ReadModelText(const std::string& text, quorvat::Model& model, RecordingReporter& reporter) {
  const std::string path = (TestHome() / "in.QVM").string();
  WriteBytes(path, WholeModelText(text));
  quorvat::ResetModel(model);
  model.ModelFileName = path;
  return quorvat::ReadModelFile(model, reporter);
}

// Writes `text` into `path` as it stands and reads it into a fresh `model` as `reader` does.
inline bool ReadModelFileAs(quorvat::ModelReader reader, const std::string& path, const std::string& text,
                            quorvat::Model& model, RecordingReporter& reporter) {
  WriteBytes(path, text);
  quorvat::ResetModel(model);
  model.ModelFileName = path;
  return quorvat::ReadModelFile(model, reporter, {}, reader);
}

// Writes the model and gives the file's lines after the head (from "HETHONG" on).
inline std::vector<std::string> WrittenModelLines(quorvat::Model& model, RecordingReporter& reporter,
                                                  const std::string& name = "out.QVM") {
  const std::string path = (TestHome() / name).string();
  if (!quorvat::WriteModelFile(model, path, reporter)) return {};
  std::vector<std::string> lines = quorvat::SplitLines(ReadBytes(path));
  std::size_t first = 0;
  while (first < lines.size() && lines[first] != "HETHONG") ++first;
  return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

// The lines of one section in written lines: from its keyword to the next empty line.
inline std::vector<std::string> SectionOf(const std::vector<std::string>& lines, const std::string& keyword) {
  std::vector<std::string> section;
  bool in = false;
  for (const std::string& line : lines) {
    if (line == keyword) in = true;
    if (in && line.empty()) break;
    if (in) section.push_back(line);
  }
  return section;
}

}  // namespace qvtest
