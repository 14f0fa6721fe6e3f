// Models ready for member design (plane frames with the built-in material libraries): a beam under
// a uniform load, a column, and their analysis and design.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ModelTestSupport.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/MaterialLibrary.h"
#include "solver/Combinations.h"
#include "solver/FrameSolver.h"
#include "solver/MemberDesign.h"
#include "solver/ModelConversion.h"
#include "modelfile/ModelFile.h"

namespace quorvat::solver::test {

inline Model DesignModel(int concreteCode) {
  Model m;
  ResetModel(m);
  m.StructureType = 1;
  m.ConcreteCode = concreteCode;
  m.ConcreteLibrary = BuiltInConcreteLibrary();
  m.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  m.SteelLibrary = BuiltInSteelLibrary();
  return m;
}

// A beam 0.2 x 0.4 along X (tonnes and metres), simply supported or a cantilever fixed at its
// start, under 2 T/m downwards; designed by the definition DAM1 with `grade`.
inline Model UniformBeam(int concreteCode, const char* grade, double length, bool cantilever) {
  Model m = DesignModel(concreteCode);
  m.LoadCaseCount = 1;
  AddNode(m, 0, 0, 0);
  AddNode(m, length, 0, 0);
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, cantilever ? "111111" : "111100"));
  if (!cantilever) m.Nodes[1].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "011100"));
  AddMember(m, 1, 2);
  AddConcreteBeamProperties(m, 2.7e6, 0.0, 5);
  m.ConcreteDesigns[1].Grade = grade;
  m.Members[0].DesignName = "DAM1";
  TMemberLoad q;
  q.Type = MemberLoadType::UniformGlobal;
  q.Values = {0, 0, 1, 0, 0, -2, 0, 0};
  m.Members[0].UserLoads.Edit(1).Add(q);
  return m;
}

// A column along Z from a fixed foot to a free head (no loads yet), with the section C of `b` along
// local axis 3 and `h` along local axis 2 (or a circle of diameter `b`), designed by DAM1 as a COT.
inline Model FixedColumn(int concreteCode, const char* grade, double height, double b, double h, bool circular,
                         const char* endFixity) {
  Model m = DesignModel(concreteCode);
  m.LoadCaseCount = 1;
  AddNode(m, 0, 0, 0);
  AddNode(m, 0, 0, height);
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111111"));
  AddMember(m, 1, 2);
  AddConcreteBeamProperties(m, 2.7e6, 0.0, 3);
  TTDThanh section;
  section.Name = "C";
  section.Shape = circular ? 1 : 0;
  section.Values = {b, circular ? 0.0 : h};
  m.Sections.Add(section);
  m.Members[0].SectionName = "C";
  TTKeBT& def = m.ConcreteDesigns[1];
  def.Grade = grade;
  def.Kind = "COT";
  def.EndFixity = endFixity;
  m.Members[0].DesignName = "DAM1";
  return m;
}

// The model of a model-file text, written to `fileName` in the test home and read as the analysis
// reads it (a read that fails fails the test).
inline Model ReadModelText(const std::string& text, const char* fileName) {
  const std::string path = (qvtest::TestHome() / fileName).string();
  qvtest::WriteBytes(path, text);
  Model m;
  ResetModel(m);
  m.ModelFileName = path;
  qvtest::RecordingReporter reporter;
  EXPECT_TRUE(ReadModelFile(m, reporter, {}, ModelReader::Analysis)) << text;
  return m;
}

// The model as File > Save leaves it: written by the model file writer to `fileName` in the test
// home (joint coordinates to three decimals of the length unit) and read back as the analysis reads
// it.
inline Model SavedAndRead(Model m, const char* fileName) {
  const std::string path = (qvtest::TestHome() / fileName).string();
  qvtest::RecordingReporter reporter;
  EXPECT_TRUE(WriteModelFile(m, path, reporter));
  Model back;
  ResetModel(back);
  back.ModelFileName = path;
  EXPECT_TRUE(ReadModelFile(back, reporter, {}, ModelReader::Analysis));
  return back;
}

// Analyses the model and designs its members (a failing analysis fails the test).
inline bool AnalyseAndDesign(const Model& m, DesignOutput& out, SolverError& error) {
  FrameModel frame;
  FrameResults results;
  if (!BuildFrameModel(m, frame, error) || !AnalyseFrame(frame, results, error)) {
    ADD_FAILURE() << error.english;
    return false;
  }
  return DesignMembers(m, frame, results, BuildCombinations(m), out, error);
}

// A model whose design fails with a message that holds `message` (in English; the Vietnamese one
// not empty).
inline void ExpectDesignFails(const Model& m, const std::string& message, const char* what) {
  DesignOutput out;
  SolverError error;
  EXPECT_FALSE(AnalyseAndDesign(m, out, error)) << what;
  EXPECT_NE(error.english.find(message), std::string::npos) << what << ": " << error.english;
  EXPECT_FALSE(error.vietnamese.empty()) << what;
}

}  // namespace quorvat::solver::test
