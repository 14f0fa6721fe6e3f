// What the frame benchmarks share: 30 x 30 cm concrete members in tonnes and metres, and the
// timed analysis of a frame.
#pragma once

#include <benchmark/benchmark.h>

#include "solver/FrameModel.h"
#include "solver/FrameSolver.h"

namespace quorvat::solver {

// Appends a member from joint index a to joint index b, numbered after the last.
inline void AddConcreteMember(FrameModel& m, int a, int b) {
  FrameMember member;
  member.number = static_cast<int>(m.members.size()) + 1;
  member.tablePosition = member.number;
  member.jointI = a;
  member.jointJ = b;
  member.E = 2.4e6;
  member.G = 1.0e6;
  member.A = 0.09;
  member.I2 = 6.75e-4;
  member.I3 = 6.75e-4;
  member.J = 1.1e-3;
  m.members.push_back(member);
}

// Analyses `model` once per iteration; its size goes into the counters.
inline void AnalyseEachIteration(benchmark::State& state, const FrameModel& model) {
  for (auto _ : state) {
    FrameResults results;
    SolverError error;
    if (!AnalyseFrame(model, results, error)) state.SkipWithError(error.english.c_str());
    benchmark::DoNotOptimize(results);
  }
  state.counters["joints"] = static_cast<double>(model.joints.size());
  state.counters["members"] = static_cast<double>(model.members.size());
}

}  // namespace quorvat::solver
