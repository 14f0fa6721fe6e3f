// The built program on exchange files, as the main program starts it: one argument, "/" and the
// path; batch mode, so that it shows no window and writes its messages to standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Paths.h"
#include "modelfile/SlabExchange.h"
#include "ExchangeFixture.h"
#include "TransferResultReader.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status = -1;
  std::string errors;
};

ProgramRun RunQvtsan(const std::string& argument) {
  const std::string program = quorvat::JoinPath(quorvat::ResolveProgramFolder(), "qvtsan");
  const fs::path errors = qvtest::TestHome() / "stderr.txt";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("QUORVAT_BATCH", "1", 1);
    if (std::freopen(errors.c_str(), "w", stderr) == nullptr) ::_exit(126);
    ::chdir(qvtest::TestHome().c_str());
    ::execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ProgramRun run;
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.errors = qvtest::ReadBytes(errors);
  return run;
}

TEST(QvtsanProgram, TurnsTheRegionsOfAnExchangeFileIntoBeamLoads) {
  slabtest::ExchangeFile file;
  slabtest::AddFloorGrid(file, 3, 2, 5, 4, 3.3);
  slabtest::AddFloorGrid(file, 3, 2, 5, 4, 6.6);
  // A column between the levels is no beam.
  file.Member(file.Node(0, 0, 3.3), file.Node(0, 0, 6.6));
  file.AddCase({"TINH TAI", {{3.3, 6.6, 0, 0, 15, 8, -0.4}}});
  file.AddCase({"HOAT TAI", {{6.6, 6.6, 0, 0, 10, 8, -0.2}}});
  const fs::path tmp = qvtest::TestHome() / "Nha 2.tmp";
  qvtest::WriteBytes(tmp, file.Text());

  const ProgramRun run = RunQvtsan("/" + tmp.string());
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "QVTSAN " + (qvtest::TestHome() / "Nha 2.osa").string() +
                            ": GHICHU / notes\n"
                            "   THTAI 1: TAI DA DON -96, Q x DIEN TICH VUNG -96, CHENH LECH 0\n"
                            "   THTAI 2: TAI DA DON -16, Q x DIEN TICH VUNG -16, CHENH LECH 0\n");
  const auto loads = slabtest::ReadTransferResult(qvtest::ReadBytes(qvtest::TestHome() / "Nha 2.ts"), 2);
  ASSERT_EQ(loads.size(), 2u);
  double totals[2] = {0, 0};
  for (int k = 1; k <= 2; ++k) {
    for (const auto& load : loads.at(k)) {
      const auto a = file.EndI(load.member), b = file.EndJ(load.member);
      totals[k - 1] += slabtest::LoadTotal(load, std::hypot(a.x - b.x, a.y - b.y));
    }
  }
  EXPECT_NEAR(totals[0], -0.4 * 15 * 8 * 2, 1e-3);
  EXPECT_NEAR(totals[1], -0.2 * 10 * 8, 1e-3);
  EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "Nha 2.osa").rfind("OSAN\r\n   CAO DO 3.3\r\n        OS 1\r\n", 0), 0u);
}

// The main program's own writer of the exchange file and reader of the result, around the program.
TEST(QvtsanProgram, RoundTripThroughTheMainProgramsExchangeFiles) {
  quorvat::Model model;
  // A floor of 2 x 2 panels of 5 x 4 with a plate, which the tool passes over.
  std::map<std::pair<int, int>, int> joint;
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 2; ++j) {
      joint[{i, j}] = model.Nodes[static_cast<size_t>(quorvat::AddNode(model, 5.0 * i, 4.0 * j, 3.3))].Number;
    }
  }
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      quorvat::AddMember(model, joint[{i, j}], joint[{i, j + 1}]);
      quorvat::AddMember(model, joint[{j, i}], joint[{j + 1, i}]);
    }
  }
  quorvat::AddShell(model, {joint[{0, 0}], joint[{1, 0}], joint[{1, 1}], joint[{0, 1}]});
  model.LoadCaseCount = 2;
  model.SlabRegions[1].Add({3.3, 3.3, 0, 0, 10, 8, -0.4});
  model.SlabRegions[2].Add({0, 5, 0, 0, 5, 4, -0.25});
  model.ModelBaseName = (qvtest::TestHome() / "Nha.v1" / "Nha").string();
  std::filesystem::create_directories(qvtest::TestHome() / "Nha.v1");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(quorvat::WriteSlabExchangeFile(model, model.ModelBaseName + ".tmp", reporter));

  const ProgramRun run = RunQvtsan("/" + model.ModelBaseName + ".tmp");
  ASSERT_EQ(run.status, 0) << run.errors;
  const quorvat::SlabTransferReadResult read = quorvat::ReadSlabTransferResult(model, reporter);
  EXPECT_TRUE(read.Found);
  EXPECT_TRUE(read.Complete);
  EXPECT_TRUE(reporter.messages.empty());

  double totals[2] = {0, 0};
  for (const quorvat::TGraphLine& member : model.Members) {
    const auto& a = model.Nodes[static_cast<size_t>(quorvat::FindNodeIndex(model, member.NodeI))];
    const auto& b = model.Nodes[static_cast<size_t>(quorvat::FindNodeIndex(model, member.NodeJ))];
    const double length = std::hypot(a.X - b.X, a.Y - b.Y);
    for (int k = 1; k <= 2; ++k) {
      for (const quorvat::TMemberLoad& load : member.SlabLoads.Get(k).Loads) {
        if (load.Type == quorvat::MemberLoadType::UniformGlobal) {
          totals[k - 1] += load.Values[5] * (load.Values[2] - load.Values[0]) * length;
          continue;
        }
        ASSERT_EQ(load.Type, 20);  // trapezoidal along Z: four (position, value) pairs
        for (size_t p = 0; p + 1 < 4; ++p) {
          totals[k - 1] += (load.Values[2 * p + 2] - load.Values[2 * p]) *
                           (load.Values[2 * p + 1] + load.Values[2 * p + 3]) / 2 * length;
        }
      }
    }
  }
  EXPECT_NEAR(totals[0], -0.4 * 10 * 8, 1e-3);
  EXPECT_NEAR(totals[1], -0.25 * 5 * 4, 1e-3);
}

// Panels the tool cannot share are named with their beams, level and the load not placed, and each
// case sets the load placed beside q x the regions' area, on standard error and in the panel file;
// the run still succeeds.
TEST(QvtsanProgram, PanelsPassedOverAreNamedAndTheLoadNotPlacedIsGiven) {
  slabtest::ExchangeFile file;
  // At 3.5 two 6 x 4 panels, the left one split by a diagonal beam into two triangles.
  slabtest::AddFloorGrid(file, 2, 1, 6, 4, 3.5);
  file.Beam(0, 0, 6, 4, 3.5);
  // At 7 a parallelogram of four beams with equal opposite sides, 6 x 4 m in area.
  const int first = file.Beam(0, 0, 6, 0, 7);
  file.Beam(6, 0, 7, 4, 7);
  file.Beam(7, 4, 1, 4, 7);
  const int last = file.Beam(1, 4, 0, 0, 7);
  file.AddCase({"A", {{3.5, 3.5, 0, 0, 12, 4, -0.5}}});
  file.AddCase({"B", {{7, 7, 0, 0, 7, 4, -1}}});
  const fs::path tmp = qvtest::TestHome() / "P.tmp";
  qvtest::WriteBytes(tmp, file.Text());

  const ProgramRun run = RunQvtsan("/" + tmp.string());
  EXPECT_EQ(run.status, 0) << run.errors;
  std::string beams;
  for (int m = first + 1; m <= last; ++m) beams += " " + std::to_string(m);
  const std::vector<std::string> expected = {
      // The right panel's 6 x 4 x 0.5 = 12 is placed, the triangles' 12 nowhere.
      "   THTAI 1: TAI DA DON -12, Q x DIEN TICH VUNG -24, CHENH LECH 12",
      "   THTAI 2 VUNG 1 CAO DO 7 OS 1: DAM" + beams + " " + std::to_string(first) +
          ": KHONG PHAI HINH CHU NHAT, KHONG DON TAI -24",
      "   THTAI 2: TAI DA DON 0, Q x DIEN TICH VUNG -28, CHENH LECH 28",
  };
  const std::string osa = qvtest::ReadBytes(qvtest::TestHome() / "P.osa");
  for (const std::string& line : expected) {
    EXPECT_NE(run.errors.find("\n" + line + "\n"), std::string::npos) << line << "\n" << run.errors;
    EXPECT_NE(osa.find("\r\n" + line + "\r\n"), std::string::npos) << line;
  }
}

TEST(QvtsanProgram, FailuresEndWithAMessageAndANonZeroStatus) {
  const ProgramRun missing = RunQvtsan("/" + (qvtest::TestHome() / "none.tmp").string());
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.errors.find("không tồn tại, hãy kiểm tra lại!"), std::string::npos) << missing.errors;

  const ProgramRun noSlash = RunQvtsan("M.tmp");
  EXPECT_NE(noSlash.status, 0);
  EXPECT_EQ(noSlash.errors, "Tên tệp không xác định, hãy kiểm tra lại!\n");
}

// Damaged exchange files end with a message naming the file and the line, a non-zero status and no
// <base>.ts (an earlier one included), so that the main program never reads an empty or stale one;
// the exchange file itself is left as it was. Among them a misspelt block keyword and a file cut
// inside its last case.
TEST(QvtsanProgram, DamagedExchangeFilesFailWithTheirLineAndLeaveNoResult) {
  slabtest::ExchangeFile file;
  slabtest::AddFloorGrid(file, 1, 1, 6, 4, 3.5);
  file.AddCase({"TINH TAI", {{3.5, 3.5, 0, 0, 6, 4, 5}}});
  const std::string good = file.Text();
  std::string overflowing = good;
  overflowing.replace(overflowing.find("QS=5"), 4, "QS=1E300");
  std::string twice = good;
  twice.insert(twice.find("\r\n", twice.find("NUT")) + 2, "       1     100.000     100.000       3.500\r\n");
  std::string typo = good;
  typo.replace(typo.find("TRUYENTAISAN"), 12, "TRUYENTAISAM");
  struct Case {
    const char* what;
    std::string text;
    const char* fragment;
  };
  const Case cases[] = {
      {"empty", "", "dòng 0"},
      {"CR only", "\r\r\r", "TAITRONG"},
      {"junk", "\x7f" "ELF\x02\x01\x01\x00junk", "TAITRONG"},
      {"cut before the loads", good.substr(0, good.find("TAITRONG")), "TAITRONG"},
      {"cut inside a region line", good.substr(0, good.rfind(",")), "dòng "},
      {"overflowing load", overflowing, "1E300"},
      {"joint given twice", twice, "given twice"},
      {"misspelt block keyword", typo, "never writes"},
      {"cut inside the last case", good.substr(0, good.find("KETTHUC")), "KETTHUC"},
  };
  const fs::path tmp = qvtest::TestHome() / "M.tmp";
  for (const Case& c : cases) {
    qvtest::WriteBytes(qvtest::TestHome() / "M.ts", "TAITRONG 1\r\n   THTAI 1\r\n");
    qvtest::WriteBytes(tmp, c.text);
    const ProgramRun run = RunQvtsan("/" + tmp.string());
    EXPECT_NE(run.status, 0) << c.what;
    EXPECT_NE(run.errors.find(tmp.string()), std::string::npos) << c.what << ": " << run.errors;
    EXPECT_NE(run.errors.find(c.fragment), std::string::npos) << c.what << ": " << run.errors;
    EXPECT_FALSE(fs::exists(qvtest::TestHome() / "M.ts")) << c.what;
    EXPECT_EQ(qvtest::ReadBytes(tmp), c.text) << c.what;
  }
}

}  // namespace
