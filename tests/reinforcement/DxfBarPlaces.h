#pragma once
// The bar dots and the section outlines' top edges of a drawing as an outside reader (ezdxf, through
// tests/drawgen/dxf_bar_places.py) finds them, in drawing units.
#include <gtest/gtest.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
#include "common/TestHome.h"

namespace qvtest {

struct DxfBarPlaces {
  std::vector<std::array<double, 3>> dots;   // x, y, diameter
  std::vector<std::array<double, 3>> edges;  // left x, right x, y
};

inline DxfBarPlaces ReadDxfBarPlaces(const std::filesystem::path& dxf) {
  const std::filesystem::path script = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_bar_places.py";
  const std::filesystem::path report = TestHome() / "places.txt";
  EXPECT_EQ(std::system(("/usr/bin/python3 '" + script.string() + "' '" + dxf.string() + "' >'" + report.string() +
                         "' 2>&1").c_str()),
            0);
  std::istringstream in(ReadBytes(report));
  DxfBarPlaces places;
  std::string kind;
  while (in >> kind) {
    std::array<double, 3> v{};
    in >> v[0] >> v[1] >> v[2];
    if (kind == "DOT") places.dots.push_back(v);
    if (kind == "EDGE") places.edges.push_back(v);
  }
  return places;
}

}  // namespace qvtest
