// A frame of 20 x 20 bays of 6 x 5 m and 20 storeys of 3.6 m (9,261 joints, 25,620 members) with
// the design results of the members it details and 200 detailing members made by the assignment's
// own OK: 100 columns of 10 storeys (50 column lines, each in two) and 100 beams of 10 spans (50
// rows of beams along x on floors 1 to 3, each in two),
// columns 40 x 40 and beams 25 x 55 (22 x 45 along y), all of one beam and one column setting.
// For the benchmarks of Arrange and of the drawings of what it arranged.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ResultFiles.h"
#include "detailing/DetailingAssignment.h"

namespace quorvat::bench {

// Keeps the last message, for the error of a benchmark that did not do its work.
class QuietReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string& text) override { last = text; }
  bool AskYesNo(const std::string&) override { return false; }
  std::string last;
};

struct DetailedFrame {
  static constexpr int Bays = 20;
  static constexpr int Storeys = 20;
  static constexpr double BayX = 6.0;
  static constexpr double BayY = 5.0;
  static constexpr double Storey = 3.6;
  static constexpr int ColumnLines = 100;
  static constexpr int BeamLines = 100;

  // The joint at grid line (i, j) of floor k (k = 0 at the foot).
  static int JointAt(int i, int j, int k) { return 1 + i + (Bays + 1) * (j + (Bays + 1) * k); }

  explicit DetailedFrame(const std::string& tag) {
    folder = std::filesystem::temp_directory_path() / ("quorvat_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    model.ModelBaseName = (folder / "frame").string();
    model.ModelFileName = model.ModelBaseName + ".qvm";
    model.WorkFolder = folder.string();

    for (const auto& [name, b, h] : {std::tuple{"C40", 0.4, 0.4}, std::tuple{"DX", 0.25, 0.55}, std::tuple{"DY", 0.22, 0.45}}) {
      TTDThanh section;
      section.Name = name;
      section.Values[0] = b;
      section.Values[1] = h;
      model.Sections.Add(section);
    }
    const int beamSetting = AddSetting("D1", "DAM", 14, 25);
    const int columnSetting = AddSetting("C1", "COT", 16, 32);
    for (const auto& [name, kind, ap] : {std::tuple{"C1", 0, 0.0}, std::tuple{"D1", 1, 0.1}}) {
      TCKien type;
      type.Name = name;
      type.Kind = static_cast<std::uint8_t>(kind);
      type.HS = 1.0;
      type.AP = type.AT = ap;
      model.MemberTypes.Add(type);
    }

    for (int k = 0; k <= Storeys; ++k) {
      for (int j = 0; j <= Bays; ++j) {
        for (int i = 0; i <= Bays; ++i) AddNode(model, BayX * i, BayY * j, Storey * k);
      }
    }
    const auto add = [this](int a, int b, const char* section, const char* design) {
      const int index = AddMember(model, a, b);
      TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
      member.SectionName = section;
      member.DesignName = design;
      return index;
    };
    // Columns storey by storey, then each floor's beams along x and along y.
    std::vector<std::vector<int>> columnLines((Bays + 1) * (Bays + 1));
    for (int k = 0; k < Storeys; ++k) {
      for (int j = 0; j <= Bays; ++j) {
        for (int i = 0; i <= Bays; ++i) {
          columnLines[static_cast<std::size_t>(i + (Bays + 1) * j)].push_back(
              add(JointAt(i, j, k), JointAt(i, j, k + 1), "C40", "C1"));
        }
      }
    }
    std::vector<std::vector<int>> beamLines;
    for (int k = 1; k <= Storeys; ++k) {
      for (int j = 0; j <= Bays; ++j) {
        beamLines.emplace_back();
        for (int i = 0; i < Bays; ++i) beamLines.back().push_back(add(JointAt(i, j, k), JointAt(i + 1, j, k), "DX", "D1"));
      }
      for (int i = 0; i <= Bays; ++i) {
        for (int j = 0; j < Bays; ++j) add(JointAt(i, j, k), JointAt(i, j + 1, k), "DY", "D1");
      }
    }

    // The design results of the members detailed, as the analysis writes them.
    ResultFileWriter writer(DesignResultFileName(model.ModelBaseName), FileSync::Later);
    const auto record = [&](int index, int setting, int kind, double length, int station) {
      TFrameDesignRecord r;
      r.MemberNumber = model.Members[static_cast<std::size_t>(index)].Number;
      r.StationCount = 7;
      r.ReportedStationCount = 2;
      r.DesignSettingIndex = setting;
      r.MemberDesignKind = kind;
      r.MemberPosition = index + 1;
      for (int s = 0; s < 7; ++s) {
        r.StationPositions[static_cast<std::size_t>(s)] = length * s / 6.0;
        TDesignStation& at = r.Stations[static_cast<std::size_t>(s)];
        at.Status = 1;
        if (kind == DesignKindColumn) {
          at.RequiredArea1 = at.RequiredArea2 = 6.0 + 2.0 * (station % 4);
          at.RequiredStirrupSpacing = at.RequiredStirrupSpacingAxis2 = 20.0;
        } else {
          // Sagging in the middle, hogging at the supports, more of both towards the ends.
          at.RequiredArea1 = s == 0 || s == 6 ? 2.0 : 4.0 + (station % 3) + (s == 3 ? 2.0 : 0.0);
          at.RequiredArea2 = s == 0 || s == 6 ? 7.0 + 2.0 * (station % 3) : s == 1 || s == 5 ? 3.0 : 1.0;
          at.RequiredStirrupSpacing = s == 0 || s == 6 ? 10.0 : 20.0;
        }
      }
      writer.Append(r);
    };
    std::vector<std::pair<std::string, std::vector<int>>> columns, beams;
    // A detailing column holds ten storeys at most: each plan place's line in two, below and above.
    for (int c = 0; c < ColumnLines; ++c) {
      const std::vector<int>& whole = columnLines[static_cast<std::size_t>(c / 2)];
      const std::vector<int> line(whole.begin() + (c % 2) * Storeys / 2, whole.begin() + (c % 2 + 1) * Storeys / 2);
      for (std::size_t s = 0; s < line.size(); ++s) record(line[s], columnSetting, DesignKindColumn, Storey, static_cast<int>(s));
      columns.emplace_back("C" + std::to_string(c + 1), line);
    }
    // And a beam of ten spans: each row of beams in two, the first half and the second.
    for (int d = 0; d < BeamLines; ++d) {
      const std::vector<int>& whole = beamLines[static_cast<std::size_t>(d / 2)];
      const std::vector<int> line(whole.begin() + (d % 2) * Bays / 2, whole.begin() + (d % 2 + 1) * Bays / 2);
      for (std::size_t s = 0; s < line.size(); ++s) record(line[s], beamSetting, DesignKindBeam, BayX, static_cast<int>(s));
      beams.emplace_back("D" + std::to_string(d + 1), line);
    }
    writer.Commit();

    // The assignment's OK, one line at a time, as the dialog makes them.
    for (const auto& [lines, type] : {std::pair{&beams, "D1"}, std::pair{&columns, "C1"}}) {
      for (const auto& [name, members] : *lines) {
        for (TGraphLine& member : model.Members) member.Selected = 0;
        for (const int index : members) model.Members[static_cast<std::size_t>(index)].Selected = 1;
        std::string refusal;
        const std::optional<DetailingAssignment> plan = PlanDetailingAssignment(model, name, type, refusal);
        if (!plan) throw std::runtime_error("the frame's " + name + " was refused: " + refusal);
        ApplyDetailingAssignment(model, *plan);
      }
    }
  }
  ~DetailedFrame() { std::filesystem::remove_all(folder); }

  int AddSetting(const char* name, const char* kind, int minBar, int maxBar) {
    TTKeBT setting;
    setting.Name = name;
    setting.Kind = kind;
    setting.Grade = "B20";
    setting.MainBarGroup = "AII";
    setting.StirrupGroup = "AI";
    setting.MinBarDiameter = static_cast<std::uint8_t>(minBar);
    setting.MaxBarDiameter = static_cast<std::uint8_t>(maxBar);
    setting.StirrupDiameter = 8;
    setting.StirrupLegs = 2;
    setting.Cover1 = setting.Cover2 = 0.04;
    setting.BarArrangement = "DX";
    model.ConcreteDesigns.Add(setting);
    return model.ConcreteDesigns.Count();
  }

  std::filesystem::path folder;
  Model model;
};

}  // namespace quorvat::bench
