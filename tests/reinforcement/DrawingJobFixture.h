// Detailing members built by hand for the drawing job tests: a one-span beam and a two-segment
// column with every field the job writes set to a value of its own.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/TextFile.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawingJob.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BeamBarList.h"

namespace qvtest {

// Bars by their index in the diameter table (BarDiameter), named by their diameter in mm.
namespace bar_index {
inline constexpr int D14 = 5, D16 = 6, D18 = 7, D20 = 8, D22 = 9, D25 = 10;
}  // namespace bar_index

inline quorvat::TBarRun BarRunOf(int layer, int placement, int diameter, int startSpan, double startFraction, int endSpan,
                            double endFraction, int count = 0) {
  quorvat::TBarRun run;
  run.Layer = static_cast<std::uint8_t>(layer);
  run.Placement = static_cast<std::uint8_t>(placement);
  run.BarCount = static_cast<std::uint8_t>(count);
  run.DiameterIndex = static_cast<std::uint8_t>(diameter);
  run.StartSpan = static_cast<std::uint8_t>(startSpan);
  run.StartFraction = startFraction;
  run.EndSpan = static_cast<std::uint8_t>(endSpan);
  run.EndFraction = endFraction;
  return run;
}

inline void AddMark(quorvat::TDetailingMember& member, const quorvat::TBarRun& mark) {
  member.Marks[member.MarkCount++] = mark;
}

// A beam of one 5 m span, 22 x 50 cm at elevation 3.6, on supports 30 cm wide; the far support
// carries axis "B" at 5.0. One bottom corner pair of 16 mm runs the whole span; stirrups of 6 mm at
// 10, 20 and 10 cm.
inline quorvat::TDetailingMember OneSpanBeam(const std::string& name = "B1") {
  quorvat::TDetailingMember beam;
  beam.Arranged = 1;
  beam.Name = name;
  beam.Kind = 1;
  beam.SupportCount = 2;
  beam.SpanCount = 1;
  beam.Supports[0].Position = 0.0;
  beam.Supports[0].Width = 0.3;
  beam.Supports[1].Position = 5.0;
  beam.Supports[1].Width = 0.3;
  beam.Supports[1].AxisLabel = "B";
  beam.Supports[1].AxisPosition = 5.0;
  quorvat::TDetailingSpan& span = beam.Spans[0];
  span.Elevation = 3.6;
  span.SectionB = 0.22;
  span.SectionH = 0.5;
  span.TypeH = 0.1;
  span.Length = 5.0;
  const double spacings[3] = {10.0, 20.0, 10.0};
  for (int t = 0; t < 3; ++t) span.Stirrups[t] = {6, spacings[t]};
  AddMark(beam, BarRunOf(1, 1, 6, 1, 0.0, 1, 1.0));
  return beam;
}

// A column of two 3 m segments, 30 x 40 cm then 30 x 30 cm aligned on one face (code 0); a corner
// pair of 16 mm with one middle bar over both segments, the second face's pair (counted with the
// first's) and a middle pair that ends at the first storey; 8 mm ties at 15 cm.
inline quorvat::TDetailingMember TwoSegmentColumn(const std::string& name = "C1") {
  quorvat::TDetailingMember column;
  column.Arranged = 1;
  column.Name = name;
  column.Kind = 0;
  column.SupportCount = 3;
  column.SpanCount = 2;
  const double positions[3] = {0.0, 3.0, 6.0};
  const double widths[3] = {0.0, 0.5, 0.4};
  for (int k = 0; k < 3; ++k) {
    column.Supports[k].Position = positions[k];
    column.Supports[k].Width = widths[k];
  }
  const double depths[2] = {0.4, 0.3};
  for (int j = 0; j < 2; ++j) {
    quorvat::TDetailingSpan& span = column.Spans[j];
    span.SectionB = 0.3;
    span.SectionH = depths[j];
    span.Length = 3.0;
    span.Elevation = positions[j];
    for (int t = 0; t < 3; ++t) span.Stirrups[t] = {8, 15.0};
  }
  column.Spans[1].TypeH = 0.0;
  AddMark(column, BarRunOf(1, 1, 6, 1, 0.0, 2, 1.0));
  AddMark(column, BarRunOf(1, 2, 6, 1, 0.0, 2, 1.0));
  AddMark(column, BarRunOf(3, 1, 6, 1, 0.0, 2, 1.0));
  AddMark(column, BarRunOf(1, 3, 6, 1, 0.0, 1, 1.0));
  return column;
}

// A beam "D-T1" on supports at `positions` (m) `widths` wide, its spans `sections` (b, h) with flush
// tops, every span designed with `design`, with `marks`; the model in units of `unitsPerMetre` to
// the metre (the lengths given in metres).
inline quorvat::Model BeamOnSupports(const quorvat::TTKeBT& design, const std::vector<double>& positions,
                                     const std::vector<double>& widths,
                                     const std::vector<std::pair<double, double>>& sections,
                                     const std::vector<quorvat::TBarRun>& marks, int unitsPerMetre = 1) {
  using namespace quorvat;
  const double u = unitsPerMetre;
  Model model;
  model.LengthFactor = unitsPerMetre;
  model.ConcreteDesigns.Add(design);
  TDetailingMember beam;
  beam.Name = "D-T1";
  beam.Kind = 1;
  beam.SupportCount = static_cast<std::uint8_t>(positions.size());
  beam.SpanCount = static_cast<std::uint8_t>(sections.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    beam.Supports[k].Position = positions[k] * u;
    beam.Supports[k].Width = widths[k] * u;
    beam.Supports[k].SupportKind = 1;
  }
  for (std::size_t j = 0; j < sections.size(); ++j) {
    TDetailingSpan& span = beam.Spans[j];
    span.Length = (positions[j + 1] - positions[j]) * u;
    span.SectionB = sections[j].first * u;
    span.SectionH = sections[j].second * u;
    span.MemberCount = 1;
    span.SpanMembers[0] = static_cast<std::uint16_t>(13 + j);
    for (TStirrups& stirrups : span.Stirrups) stirrups = {8, 15.0};
    TGraphLine member;
    member.Number = static_cast<int>(13 + j);
    member.DesignName = design.Name;
    model.Members.push_back(member);
  }
  beam.Arranged = 1;
  for (const TBarRun& mark : marks) AddMark(beam, mark);
  model.DetailingMembers.Add(beam);
  return model;
}

// What Arrange decides of how each arranged member is drawn, for members built by hand.
// Their laps for `stock` metres of stock.
inline void DecideDrawings(quorvat::Model& model, double stock = quorvat::DefaultStockLength) {
  const quorvat::StanceIndex index(model);
  for (quorvat::TDetailingMember& member : model.DetailingMembers) {
    if (member.Arranged == 0) continue;
    member.Decisions = quorvat::DecideDrawing(model, member, index, stock);
    // What it is arranged from as the model stands (no design results read).
    member.Decisions->Inputs = quorvat::ArrangedFrom(model, member, quorvat::DesignResultIndex{});
  }
}

// The model with its members' drawings decided as they stand.
inline quorvat::Model Decided(const quorvat::Model& model, double stock = quorvat::DefaultStockLength) {
  quorvat::Model decided = model;
  DecideDrawings(decided, stock);
  return decided;
}

// The job of a model whose members were built by hand as its lines, without their CR LF: each
// member drawn as Arrange would decide for it as it stands.
inline std::vector<std::string> JobLines(const quorvat::Model& model) {
  std::ostringstream out;
  quorvat::WriteDrawingJob(Decided(model), out);
  return quorvat::SplitLines(out.str());
}

// The job of `decided` (its drawings decided) written with `stock` metres of stock and read back by
// the generator's own reader, with its beams' bar lists built.
inline quorvat::drawgen::DrawingData ReadDecidedJobBack(const quorvat::Model& decided, double stock) {
  std::ostringstream job;
  quorvat::WriteDrawingJob(decided, job, stock);
  const std::filesystem::path path = TestHome() / "readback.dlt";
  WriteBytes(path, job.str());
  RecordingReporter reporter;
  quorvat::drawgen::JobFile file;
  quorvat::drawgen::DrawingData data;
  EXPECT_TRUE(quorvat::drawgen::OpenJobFile(path.string(), file, reporter));
  EXPECT_TRUE(quorvat::drawgen::ReadJobHeader(file, data, reporter));
  EXPECT_TRUE(quorvat::drawgen::ReadBeamsAndColumns(file, data, reporter));
  EXPECT_TRUE(reporter.messages.empty()) << reporter.messages[0];
  for (int i = 1; i <= data.BeamCount; ++i) quorvat::drawgen::BuildBeamBarList(data, i);
  return data;
}
// The same of `model` with its drawings decided as it stands.
inline quorvat::drawgen::DrawingData ReadJobBack(const quorvat::Model& model, double stock) {
  return ReadDecidedJobBack(Decided(model, stock), stock);
}

}  // namespace qvtest
