// Slab exchange files for the tests, laid out as the main program writes them: node lines with
// the number in 8 characters and each coordinate with 3 decimals in 12, member lines with the
// number in 8 and each joint in 10, then "TAITRONG", the case headers and their region blocks, and
// the end line.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/Numbers.h"

namespace slabtest {

struct Region {
  double z1, z2, x1, y1, x2, y2, q;
};

struct Case {
  std::string title;
  std::vector<Region> regions;
};

class ExchangeFile {
 public:
  // Adds a joint (or finds the one at the point) and returns its number.
  int Node(double x, double y, double z) {
    const auto found = index_.find({x, y, z});
    if (found != index_.end()) return found->second;
    const int number = static_cast<int>(nodes_.size()) + 1;
    nodes_[number] = {x, y, z};
    index_[{x, y, z}] = number;
    return number;
  }
  // Adds a member from joint i to joint j and returns its number.
  int Member(int i, int j) {
    members_.push_back({i, j});
    return static_cast<int>(members_.size());
  }
  int Beam(double x1, double y1, double x2, double y2, double z) { return Member(Node(x1, y1, z), Node(x2, y2, z)); }
  void AddCase(Case c) { cases_.push_back(std::move(c)); }

  std::string Text() const {
    std::string text;
    char buffer[128];
    if (!nodes_.empty()) {
      text += "\r\nNUT\r\n";
      for (const auto& [number, p] : nodes_) {
        std::snprintf(buffer, sizeof buffer, "%8d%12s%12s%12s\r\n", number, quorvat::FixedText(p.x, 3).c_str(),
                      quorvat::FixedText(p.y, 3).c_str(), quorvat::FixedText(p.z, 3).c_str());
        text += buffer;
      }
    }
    if (!members_.empty()) {
      text += "\r\nPTTHANH\r\n";
      for (size_t n = 0; n < members_.size(); ++n) {
        std::snprintf(buffer, sizeof buffer, "%8zu%10d%10d\r\n", n + 1, members_[n].i, members_[n].j);
        text += buffer;
      }
    }
    if (!cases_.empty()) {
      text += "\r\nTAITRONG " + std::to_string(cases_.size()) + "\r\n";
      for (size_t k = 0; k < cases_.size(); ++k) {
        text += "THTAI " + std::to_string(k + 1) + " " + cases_[k].title + "\r\n";
        if (cases_[k].regions.empty()) continue;
        text += "  TRUYENTAISAN\r\n";
        for (const Region& r : cases_[k].regions) {
          using quorvat::RealText;
          text += "    CD=" + RealText(r.z1) + "," + RealText(r.z2) + " VUNG=" + RealText(r.x1) + "," + RealText(r.y1) +
                  "," + RealText(r.x2) + "," + RealText(r.y2) + " QS=" + RealText(r.q) + "\r\n";
        }
      }
    }
    return text + "KETTHUC\r\n";
  }

  struct Point {
    double x, y, z;
  };
  const Point& NodeAt(int number) const { return nodes_.at(number); }
  Point EndI(int member) const { return nodes_.at(members_.at(static_cast<size_t>(member - 1)).i); }
  Point EndJ(int member) const { return nodes_.at(members_.at(static_cast<size_t>(member - 1)).j); }

 private:
  struct Ends {
    int i, j;
  };
  std::map<int, Point> nodes_;
  std::map<std::tuple<double, double, double>, int> index_;
  std::vector<Ends> members_;
  std::vector<Case> cases_;
};

// A rectangular floor grid of nx by ny panels of size dx by dy at elevation z: every beam runs
// between neighbouring grid points.
inline void AddFloorGrid(ExchangeFile& file, int nx, int ny, double dx, double dy, double z) {
  for (int j = 0; j <= ny; ++j) {
    for (int i = 0; i < nx; ++i) file.Beam(i * dx, j * dy, (i + 1) * dx, j * dy, z);
  }
  for (int i = 0; i <= nx; ++i) {
    for (int j = 0; j < ny; ++j) file.Beam(i * dx, j * dy, i * dx, (j + 1) * dy, z);
  }
}

}  // namespace slabtest
