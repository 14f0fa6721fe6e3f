// The stances of every column line of a frame of 20 x 20 bays and 20 storeys (9,261 joints,
// 25,620 members, 42 defined axes), as Arrange takes them from the model: 400 column lines of 20
// segments each, one index of the model built for the run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/Bien.h"
#include "reinforcement/ColumnPlacement.h"

using namespace quorvat;

namespace {

constexpr int Bays = 20;
constexpr int Storeys = 20;
constexpr double Bay = 6.0;
constexpr double Storey = 3.6;

// The joint number at grid line (i, j) and floor k (k = 0 at the foot).
int JointAt(int i, int j, int k) { return 1 + i + (Bays + 1) * (j + (Bays + 1) * k); }

struct Frame {
  Frame() {
    for (int k = 0; k <= Storeys; ++k) {
      for (int j = 0; j <= Bays; ++j) {
        for (int i = 0; i <= Bays; ++i) AddNode(model, Bay * i, Bay * j, Storey * k);
      }
    }
    TTDThanh column;
    column.Name = "C40X40";
    column.Values[0] = 0.4;
    column.Values[1] = 0.4;
    model.Sections.Add(column);
    TTDThanh beam;
    beam.Name = "D30X60";
    beam.Values[0] = 0.3;
    beam.Values[1] = 0.6;
    model.Sections.Add(beam);
    const auto add = [this](int a, int b, const char* section) {
      const int index = AddMember(model, a, b);
      model.Members[static_cast<std::size_t>(index)].SectionName = section;
      return model.Members[static_cast<std::size_t>(index)].Number;
    };
    // Columns first, storey by storey, so that a column line's members are known by floor.
    std::vector<int> columnMember(static_cast<std::size_t>((Bays + 1) * (Bays + 1) * Storeys));
    for (int k = 0; k < Storeys; ++k) {
      for (int j = 0; j <= Bays; ++j) {
        for (int i = 0; i <= Bays; ++i) {
          columnMember[static_cast<std::size_t>(i + (Bays + 1) * (j + (Bays + 1) * k))] =
              add(JointAt(i, j, k), JointAt(i, j, k + 1), "C40X40");
        }
      }
    }
    for (int k = 1; k <= Storeys; ++k) {
      for (int j = 0; j <= Bays; ++j) {
        for (int i = 0; i < Bays; ++i) {
          const int x = add(JointAt(i, j, k), JointAt(i + 1, j, k), "D30X60");
          const int y = add(JointAt(j, i, k), JointAt(j, i + 1, k), "D30X60");
          // The axes are defined by the first floor's beams, as engineers define them.
          if (k == 1 && i == 0) {
            model.ArchAxes.Add({std::to_string(y), std::to_string(j + 1), 0.0});
            model.ArchAxes.Add({std::to_string(x), std::string(1, static_cast<char>('A' + j % 26)), 0.0});
          }
        }
      }
    }
    // 400 column lines: every grid point but those of the last row and column.
    for (int j = 0; j < Bays; ++j) {
      for (int i = 0; i < Bays; ++i) {
        TDetailingMember line;
        line.Kind = 0;
        line.Name = "C" + std::to_string(i + 1) + "-" + std::to_string(j + 1);
        line.SupportCount = Storeys + 1;
        line.SpanCount = Storeys;
        for (int k = 0; k <= Storeys; ++k) {
          TDetailingSupport& support = line.Supports[static_cast<std::size_t>(k)];
          support.Node = static_cast<std::uint16_t>(JointAt(i, j, k));
          support.Position = Storey * k;
        }
        for (int k = 0; k < Storeys; ++k) {
          TDetailingSpan& span = line.Spans[static_cast<std::size_t>(k)];
          span.MemberCount = 1;
          span.SpanMembers[0] =
              static_cast<std::uint16_t>(columnMember[static_cast<std::size_t>(i + (Bays + 1) * (j + (Bays + 1) * k))]);
          span.SectionB = 0.4;
          span.SectionH = 0.4;
          span.Length = Storey;
        }
        columns.push_back(line);
      }
    }
  }

  Model model;
  std::vector<TDetailingMember> columns;
};

Frame& Shared() {
  static Frame frame;
  return frame;
}

}  // namespace

static void BM_StancesOfFourHundredColumnLines(benchmark::State& state) {
  Frame& f = Shared();
  std::size_t labelled = 0;
  for (auto _ : state) {
    labelled = 0;
    const StanceIndex index(f.model);
    for (const TDetailingMember& column : f.columns) {
      const ColumnStance stance = StanceOf(f.model, column, index);
      labelled += stance.axisLabel.empty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(labelled);
  }
  state.counters["labelled"] = static_cast<double>(labelled);
}
BENCHMARK(BM_StancesOfFourHundredColumnLines)->Unit(benchmark::kMillisecond);

QUORVAT_BENCHMARK_MAIN()
