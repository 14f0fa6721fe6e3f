// Running the qvtdxf program in batch mode on a job in the test home, as the main program starts it.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawgenTestSupport.h"
#include "DxfReading.h"
#include "common/TestHome.h"
#include "core/Paths.h"

namespace drawgentest {

// Runs qvtdxf with the test home as its current folder; returns its exit status.
inline int RunProgram(const std::filesystem::path& errors) {
  const std::string program = quorvat::JoinPath(quorvat::ResolveProgramFolder(), "qvtdxf");
  const std::string command =
      "cd '" + qvtest::TestHome().string() + "' && QUORVAT_BATCH=1 '" + program + "' 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::filesystem::path ModelFolder() { return qvtest::TestHome() / "work"; }

struct ProgramRun {
  int status = -1;
  std::string errors;  // standard error
};

// Leaves the job as <work>/frame.dlt, names frame.qvm in the work folder's Quorvat.sys and runs the program.
inline ProgramRun RunOnJob(const std::string& job) {
  qvtest::WriteBytes(ModelFolder() / "frame.dlt", job);
  qvtest::WriteBytes(qvtest::TestHome() / "Quorvat.sys", (ModelFolder() / "frame.qvm").string() + "\r\n");
  ProgramRun run;
  run.status = RunProgram(qvtest::TestHome() / "errors.txt");
  run.errors = qvtest::ReadBytes(qvtest::TestHome() / "errors.txt");
  return run;
}

inline std::vector<Entity> DrawingEntities(const std::string& name) {
  return EntitiesOf(qvtest::ReadBytes(ModelFolder() / name));
}

}  // namespace drawgentest
