// The GRX98 import: the working copy in memory and the sections in their order.
#include "modelfile/GrxImport.h"

#include <array>
#include <utility>

#include "core/Bien.h"
#include "core/Language.h"
#include "core/ModelText.h"
#include "core/Reporter.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "modelfile/FileNamingReporter.h"
#include "modelfile/GrxLoads.h"
#include "modelfile/GrxSectionScan.h"
#include "modelfile/ImportChecks.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/GrxSections.h"
#include "modelfile/ModelFileSection.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr int kProgressAfterWorkingCopy = 10;
constexpr int kNoProgress = -1;

struct ImportStep {
  SectionReader read;
  int progress;  // shown after the step, whether it ran or not
};

constexpr std::array<ImportStep, 10> kSteps = {{
    {ReadLegacySystem, 20},
    {ReadLegacyNodes, 30},
    {ReadLegacyMembers, 40},
    {ReadLegacyMaterials, 50},
    {ReadLegacySections, 60},
    {ReadLegacyEndReleases, 70},
    {ReadLegacySupports, 80},
    {ReadLegacyLoads, 90},
    {ReadLegacyCombinations, 100},
    {ReadLegacyDesigns, kNoProgress},
}};

// A whole file holds its end line "KET THUC"; one cut anywhere has none, and its loads,
// combinations and design definitions would go missing without a word. False after the message
// naming the last line.
bool HasEndLine(SectionReadContext& ctx) {
  for (int i = ctx.text.LineCount() - 1; i >= 0; --i)
    if (TrimBlanks(ctx.text.Line(i)).starts_with("KET THUC")) return true;
  ctx.text.Rewind();
  std::string skipped;
  while (ctx.text.ReadLine(skipped)) {
  }
  ctx.Fail(FormatText(TextId::ImportWithoutEndLine, {std::to_string(ctx.text.LineCount())}));
  return false;
}

// No line of the file needs more fields (runs of blanks, tabs, commas or "=" between them): a list
// of members holds at most every member number once. A longer line is refused before its fields
// are held, so that a damaged file of one huge line is read in memory of the order of its size.
constexpr std::size_t GrxMaxFieldsPerLine = 2 * static_cast<std::size_t>(MaxElementNumber);

std::size_t FieldsOf(std::string_view line, std::size_t most) {
  std::size_t fields = 0;
  bool inField = false;
  for (const char c : line) {
    const bool separator = c == ' ' || c == '\t' || c == ',' || c == '=';
    if (!separator && !inField && ++fields > most) return fields;
    inField = !separator;
  }
  return fields;
}

// The analysis refuses a number beyond its bound on any data line (a coordinate of 1E308 would
// overflow its sums): the import refuses it at its line, and a line of more fields than any line
// of the file holds. Comment lines are no data.
bool LinesWithinBounds(SectionReadContext& ctx) {
  ctx.text.Rewind();
  std::string line;
  while (ctx.text.ReadLine(line)) {
    const std::string_view trimmed = TrimBlanksView(line);
    if (IsLegacyComment(trimmed)) continue;
    if (FieldsOf(trimmed, GrxMaxFieldsPerLine) > GrxMaxFieldsPerLine) {
      ctx.Fail(FormatText(TextId::ImportLineTooManyFields,
                          {std::to_string(ctx.text.LineNo()), std::to_string(GrxMaxFieldsPerLine)}));
      return false;
    }
    if (const std::string_view number = NumberBeyondAnalysis(trimmed); !number.empty()) {
      ctx.Fail(NumberTooLargeMessage(ctx.text.LineNo(), number));
      return false;
    }
  }
  return true;
}

// The analysis refuses a member without a section or a material: a section or material table
// that holds no line (its lines lost) is refused at its keyword's line, rather than imported as
// members without them. A file without the table at all brings the geometry alone in, as it says.
bool PropertyTablesHoldLines(SectionReadContext& ctx) {
  const struct {
    const char* keyword;
    int textId;
  } tables[] = {{"VAT LIEU", TextId::ImportMaterialTableEmpty}, {"TIET DIEN", TextId::ImportSectionTableEmpty}};
  for (const auto& table : tables) {
    if (!ctx.text.FindSection(table.keyword)) continue;
    const int keywordLine = ctx.text.LineNo();
    std::string line;
    if (NextLegacySectionLine(ctx.text, line)) continue;
    ctx.model.LineNo = keywordLine;  // the message names the keyword's line
    ctx.reporter.ShowMessageBox(FormatText(table.textId, {table.keyword, std::to_string(keywordLine)}));
    return false;
  }
  return true;
}

bool ReadDataFile(Model& model, const std::string& path, Reporter& screen) {
  model.LineNo = 0;  // no line is at fault yet: a message before the first section names the file only
  FileNamingReporter reporter(screen, path, model);
  reporter.SetStatusText(GetText(TextId::ReadingDataFile));
  reporter.SetProgress(0);

  std::string bytes;
  const bool opened = ReadFileBytes(path, bytes);
  if (!opened)
    reporter.ShowMessageBox(GetText(TextId::CannotOpenImportFile));
  else
    bytes = UpperCaseAscii(bytes);
  reporter.SetProgress(kProgressAfterWorkingCopy);

  // A refused file leaves the model as it came in: a half import never passes for a model.
  Model before = model;

  // The design definitions the file names are Mác grades of the first concrete codes; a code the
  // previous model left (3 and 4 name strength classes, 0 drops the definitions on writing)
  // would not hold them.
  if (model.ConcreteCode != 1 && model.ConcreteCode != 2) model.ConcreteCode = 1;

  LineCursor text = LineCursor::FromBytes(std::move(bytes));
  SectionReadContext ctx(model, text, reporter);
  ctx.ok = opened && HasEndLine(ctx) && LinesWithinBounds(ctx);
  for (const ImportStep& step : kSteps) {
    if (ctx.ok) step.read(ctx);
    if (step.progress != kNoProgress) reporter.SetProgress(step.progress);
  }
  if (ctx.ok) ctx.ok = PropertyTablesHoldLines(ctx);
  // Lines on joints or members the file does not define, each named with its file and line.
  if (ctx.ok && !ctx.leftOut.empty()) {
    model.LineNo = 0;
    reporter.ShowMessageBox(ctx.LeftOutMessage(TextId::ElementLinesLeftOutAtImport,
                                             [&path](int lineNo, const std::string&) {
                                               return path + ":" + std::to_string(lineNo);
                                             }));
  }

  if (!ctx.ok) {
    const int failedLine = model.LineNo;
    model = std::move(before);
    model.LineNo = failedLine;
  }
  reporter.SetStatusText("");
  reporter.SetProgress(0);
  return ctx.ok;
}

}  // namespace

bool ImportLegacyDataFile(Model& model, const std::string& path, Reporter& reporter) {
  const Model before = model;
  return GuardedImport(path, reporter, [&] { return ReadDataFile(model, path, reporter); },
                       [&] {
                         model = before;
                         reporter.SetStatusText("");
                         reporter.SetProgress(0);
                       });
}

}  // namespace quorvat
