// Reading back what the drawing writers wrote: group pairs of a DXF text, the entities of its
// ENTITIES section as records, their counts per layer and type, and the outside check.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/TestHome.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace drawgentest {

struct Group {
  std::string code;   // trimmed
  std::string value;  // as written
};

// The (code, value) pairs of DXF bytes.
inline std::vector<Group> Groups(const std::string& bytes) {
  const std::vector<std::string> lines = quorvat::SplitLines(bytes);
  std::vector<Group> groups;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) groups.push_back({quorvat::TrimBlanks(lines[i]), lines[i + 1]});
  return groups;
}

// The values of one group code in the entities of one type, in order ("LINE", "10").
inline std::vector<double> ValuesOf(const std::string& bytes, const std::string& entity, const std::string& code) {
  std::vector<double> values;
  bool inside = false;
  for (const Group& g : Groups(bytes)) {
    if (g.code == "0") inside = g.value == entity;
    if (inside && g.code == code) values.push_back(std::stod(g.value));
  }
  return values;
}

struct Point {
  double x = 0;
  double y = 0;
};

// One entity as written: its type ("LINE"), layer, points in the order of their group codes
// (10/20 first, then 11/21, ...) and text (group 1).
struct Entity {
  std::string type;
  std::string layer;
  std::vector<Point> points;
  std::string text;
};

// The entities of the ENTITIES section, in the order written. A POLYLINE's VERTEX records belong
// to it: each adds its point after the polyline's own; its SEQEND is dropped.
inline std::vector<Entity> EntitiesOf(const std::string& bytes) {
  std::vector<Entity> entities;
  std::string section;
  bool sectionName = false;
  enum class Part { Entity, Vertex, SequenceEnd } part = Part::Entity;
  for (const Group& g : Groups(bytes)) {
    if (g.code == "0") {
      sectionName = g.value == "SECTION";
      if (g.value == "ENDSEC") section.clear();
      part = Part::Entity;
      if (section == "ENTITIES" && !entities.empty() && entities.back().type == "POLYLINE") {
        if (g.value == "VERTEX") {
          part = Part::Vertex;
          entities.back().points.push_back({});
          continue;
        }
        if (g.value == "SEQEND") {
          part = Part::SequenceEnd;
          continue;
        }
      }
      if (section == "ENTITIES") entities.push_back({g.value, "", {}, ""});
      continue;
    }
    if (part == Part::SequenceEnd) continue;
    if (part == Part::Vertex) {
      if (g.code == "10") entities.back().points.back().x = std::stod(g.value);
      if (g.code == "20") entities.back().points.back().y = std::stod(g.value);
      continue;
    }
    if (sectionName && g.code == "2") {
      section = g.value;
      sectionName = false;
      continue;
    }
    if (section != "ENTITIES" || entities.empty()) continue;
    Entity& e = entities.back();
    const int code = std::stoi(g.code);
    if (code == 8) e.layer = g.value;
    if (code == 1) e.text = g.value;
    if ((code >= 10 && code <= 18) || (code >= 20 && code <= 28)) {
      const size_t index = static_cast<size_t>(code % 10);
      if (e.points.size() <= index) e.points.resize(index + 1);
      (code < 20 ? e.points[index].x : e.points[index].y) = std::stod(g.value);
    }
  }
  return entities;
}

// A dimension as its DIMENSION entity gives it: the override text and the two definition points.
// The entity holds the second point and both extension lines' far ends, which lie the same
// distance beside the two points: the first point is its end less that offset.
struct Dim {
  std::string text;
  double x1, y1, x2, y2;
};

// A dimension whose text the writer moved out of a neighbour's way carries none (a single blank):
// its text is the TEXT entity written right after it.
inline std::vector<Dim> DimsOf(const std::vector<Entity>& entities) {
  std::vector<Dim> dims;
  for (std::size_t n = 0; n < entities.size(); ++n) {
    const Entity& e = entities[n];
    if (e.type != "DIMENSION") continue;
    const double ox = e.points[4].x - e.points[0].x, oy = e.points[4].y - e.points[0].y;
    std::string text = e.text;
    if (text == " " && n + 1 < entities.size() && entities[n + 1].type == "TEXT") text = entities[n + 1].text;
    dims.push_back({text, e.points[3].x - ox, e.points[3].y - oy, e.points[0].x, e.points[0].y});
  }
  return dims;
}

inline std::vector<std::string> DimTexts(const std::vector<Dim>& dims) {
  std::vector<std::string> texts;
  for (const Dim& d : dims) texts.push_back(d.text);
  return texts;
}

// How many entities of each type each layer holds: {{layer, type}, count}.
using EntityCounts = std::map<std::pair<std::string, std::string>, int>;
inline EntityCounts CountsByLayerAndType(const std::vector<Entity>& entities) {
  EntityCounts counts;
  for (const Entity& e : entities) ++counts[{e.layer, e.type}];
  return counts;
}

// The entities of one type on one layer, in order.
// Whether `text` has a line under it on its layer (an underlined title): a line whose middle lies
// under the text's point, less than 10 units below it.
inline bool Underlined(const std::vector<Entity>& entities, const Entity& text) {
  if (text.points.empty()) return false;
  for (const Entity& e : entities) {
    if (e.type != "LINE" || e.layer != text.layer || e.points.size() < 2) continue;
    const double mx = (e.points[0].x + e.points[1].x) / 2;
    const double my = (e.points[0].y + e.points[1].y) / 2;
    if (std::abs(mx - text.points[0].x) < 1e-3 && my < text.points[0].y && my > text.points[0].y - 10) return true;
  }
  return false;
}

inline std::vector<Entity> OnLayer(const std::vector<Entity>& entities, const std::string& layer,
                                   const std::string& type = "LINE") {
  std::vector<Entity> out;
  for (const Entity& e : entities) {
    if (e.layer == layer && e.type == type) out.push_back(e);
  }
  return out;
}

// A LINE as written (x with 3 decimals, y with 5) against its expected ends, within the written precision.
inline void ExpectLine(const Entity& e, double x1, double y1, double x2, double y2, const std::string& what) {
  ASSERT_EQ(e.points.size(), 2u) << what;
  EXPECT_NEAR(e.points[0].x, x1, 6e-4) << what;
  EXPECT_NEAR(e.points[0].y, y1, 6e-4) << what;
  EXPECT_NEAR(e.points[1].x, x2, 6e-4) << what;
  EXPECT_NEAR(e.points[1].y, y2, 6e-4) << what;
}

// Runs the outside DXF check (ezdxf) on a file; returns its report, empty when the file passed.
inline std::string EzdxfFaults(const std::filesystem::path& drawing) {
  const auto script = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / "dxf_check.py";
  const auto report = qvtest::TestHome() / "ezdxf-report.txt";
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + drawing.string() + "' >'" + report.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::string text = qvtest::ReadBytes(report);
  if (status != 0 && text.empty()) text = "the check did not run (status " + std::to_string(status) + ")";
  return text;
}

}  // namespace drawgentest
