// Small arrangement fixtures: a straight line of joints and members, concrete settings, design
// records written as the solver writes `<base>.tkt`, and detailing members built by hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/DetailingSpanMembers.h"
#include "core/ResultFiles.h"

namespace qvtest {

struct StationSpec {
  double position = 0.0;  // along the member from end I, model units
  double area1 = 0.0;     // cm2, bottom / first side
  double area2 = 0.0;     // cm2, top / second side
  double stirrup = 15.0;  // cm
  int status = 1;
  double stirrupAxis2 = 0.0;  // cm, a column's about its second axis (0: none asked)
};

// Stations at 0, L/(c-1), ..., L with the same areas each.
inline std::vector<StationSpec> EvenStations(double length, int count, double area1, double area2, double stirrup = 15.0) {
  std::vector<StationSpec> stations;
  for (int i = 0; i < count; ++i) stations.push_back({length * i / (count - 1), area1, area2, stirrup, 1});
  return stations;
}

class ArrangementModel {
 public:
  ArrangementModel() : build_(model) {
    model.ModelBaseName = (TestHome() / "frame").string();
    AddSetting("BT1", 12, 25, 8, "KDX");
  }

  quorvat::Model model;

  // A concrete setting: main-bar diameters and stirrup diameter in mm, the column layout text, the
  // covers to the bars' centres in the model's unit.
  int AddSetting(const std::string& name, int minBar, int maxBar, int stirrup, const std::string& layout,
                 double cover = 0.0) {
    quorvat::TTKeBT setting;
    setting.Cover1 = setting.Cover2 = cover;
    setting.Name = name;
    setting.MinBarDiameter = static_cast<std::uint8_t>(minBar);
    setting.MaxBarDiameter = static_cast<std::uint8_t>(maxBar);
    setting.StirrupDiameter = static_cast<std::uint8_t>(stirrup);
    setting.BarArrangement = layout;
    model.ConcreteDesigns.Add(setting);
    return model.ConcreteDesigns.Count();
  }

  // Joints numbered from 1 along x at the given positions (model units).
  void Joints(const std::vector<double>& xs) {
    for (double x : xs) build_.Joint(++lastJoint_, x, 0.0, 0.0);
  }
  void Member(int number, int jointI, int jointJ) { build_.Member(number, jointI, jointJ); }

  // A design record of a model member with the setting of index `setting`.
  void Record(int member, int setting, const std::vector<StationSpec>& stations, int kind = quorvat::DesignKindBeam) {
    quorvat::TFrameDesignRecord record;
    record.MemberNumber = member;
    record.StationCount = static_cast<int>(stations.size());
    record.ReportedStationCount = 2;
    record.DesignSettingIndex = setting;
    record.MemberDesignKind = kind;
    record.MemberPosition = 1;
    for (std::size_t i = 0; i < stations.size(); ++i) {
      record.StationPositions[i] = stations[i].position;
      record.Stations[i].Status = stations[i].status;
      record.Stations[i].RequiredArea1 = stations[i].area1;
      record.Stations[i].RequiredArea2 = stations[i].area2;
      record.Stations[i].RequiredStirrupSpacing = stations[i].stirrup;
      record.Stations[i].RequiredStirrupSpacingAxis2 = stations[i].stirrupAxis2;
    }
    std::string error;
    ASSERT_TRUE(quorvat::EncodeFrameDesignRecord(record, bytes_, &error)) << error;
  }
  // Changes one byte of the last record written (a value the codec would not write).
  void PatchLastRecord(std::size_t offset, unsigned char value) {
    bytes_[bytes_.size() - quorvat::FrameDesignRecordSize + offset] = static_cast<char>(value);
  }
  void WriteResults() { WriteBytes(quorvat::DesignResultFileName(model.ModelBaseName), bytes_); }

  // A portal in the XZ plane, 6 m wide and 3.6 m high, designed with setting 1: columns C1 and C2
  // 30 x 50 (members 1 and 3), the roof beam B1 22 x 50 (member 2), with their detailing members;
  // sections D22X70 and C60X60 stand by for a test to change to. Design results as PortalResults.
  void Portal() {
    build_.Joint(1, 0, 0, 0);
    build_.Joint(2, 0, 0, 3.6);
    build_.Joint(3, 6, 0, 3.6);
    build_.Joint(4, 6, 0, 0);
    build_.Member(1, 1, 2);
    build_.Member(2, 2, 3);
    build_.Member(3, 4, 3);
    for (const auto& [name, b, h] : {std::tuple{"C30X50", 0.3, 0.5}, std::tuple{"D22X50", 0.22, 0.5},
                                     std::tuple{"D22X70", 0.22, 0.7}, std::tuple{"C60X60", 0.6, 0.6}}) {
      quorvat::TTDThanh section;
      section.Name = name;
      section.Values[0] = b;
      section.Values[1] = h;
      model.Sections.Add(section);
    }
    model.Members[0].SectionName = model.Members[2].SectionName = "C30X50";
    model.Members[1].SectionName = "D22X50";
    PortalResults();
    Detailing("B1", 1, {2, 3}, {{2}}, 0.22, 0.5).Supports[1].Position = 6.0;
    Detailing("C1", 0, {1, 2}, {{1}}, 0.3, 0.5).Supports[1].Position = 3.6;
    Detailing("C2", 0, {4, 3}, {{3}}, 0.3, 0.5).Supports[1].Position = 3.6;
  }

  // The portal's design results, written anew: the beam asks `bottom` cm² below and `top` above,
  // each column 4 a face.
  void PortalResults(double bottom = 3.0, double top = 5.0) {
    bytes_.clear();
    Record(1, 1, EvenStations(3.6, 3, 4.0, 4.0), quorvat::DesignKindColumn);
    Record(2, 1, EvenStations(6.0, 4, bottom, top));
    Record(3, 1, EvenStations(3.6, 3, 4.0, 4.0), quorvat::DesignKindColumn);
    WriteResults();
  }

  // A detailing member over the given supports (joint numbers) with its spans' model members.
  quorvat::TDetailingMember& Detailing(const std::string& name, int kind, const std::vector<int>& supports,
                                       const std::vector<std::vector<int>>& spanMembers, double b = 0.3,
                                       double h = 0.5, double hs = 1.0) {
    quorvat::TDetailingMember member;
    member.Name = name;
    member.Kind = static_cast<std::uint8_t>(kind);
    member.SupportCount = static_cast<std::uint8_t>(supports.size());
    // Every support bears the beam (kind 1); a test makes a free end itself.
    for (std::size_t k = 0; k < supports.size(); ++k) {
      member.Supports[k].Node = static_cast<std::uint16_t>(supports[k]);
      member.Supports[k].SupportKind = 1;
    }
    // Laid along its supports' joints as the assignment lays it, where the model has them.
    std::vector<quorvat::TPoint3> points;
    for (const int joint : supports) {
      const int index = quorvat::FindNodeIndex(model, joint);
      if (index < 0) break;
      const quorvat::TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
      points.push_back({node.X, node.Y, node.Z});
    }
    const bool laid = points.size() == supports.size() && !points.empty();
    const quorvat::LaidSupports along = quorvat::LayAlongSupports(points, kind == 0, model.EmbedDepth);
    if (laid) {
      for (std::size_t k = 0; k < supports.size(); ++k) member.Supports[k].Position = along.positions[k];
      member.StartPoint = {along.start.X, along.start.Y, along.start.Z};
      member.EndPoint = {points.back().X, points.back().Y, points.back().Z};
    }
    member.SpanCount = static_cast<std::uint8_t>(spanMembers.size());
    for (std::size_t s = 0; s < spanMembers.size(); ++s) {
      quorvat::TDetailingSpan& span = member.Spans[s];
      span.MemberCount = static_cast<std::uint8_t>(spanMembers[s].size());
      for (std::size_t k = 0; k < spanMembers[s].size(); ++k) span.SpanMembers[k] = static_cast<std::uint16_t>(spanMembers[s][k]);
      span.SectionB = b;
      span.SectionH = h;
      span.TypeHS = hs;
      if (laid && s < along.lengths.size()) {
        span.Length = along.lengths[s];
        span.Elevation = along.levels[s];
      }
    }
    EXPECT_TRUE(model.DetailingMembers.Add(member));
    return model.DetailingMembers[model.DetailingMembers.Count()];
  }

 private:
  ModelBuilder build_;
  int lastJoint_ = 0;
  std::string bytes_;
};

}  // namespace qvtest
