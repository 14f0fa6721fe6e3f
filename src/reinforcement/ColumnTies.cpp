// The ties of a column face: which of its bars a tie holds in a bend besides the corner bars.
#include "reinforcement/ColumnTies.h"

#include <algorithm>
#include <cmath>

#include "reinforcement/BarDiameterTable.h"

namespace quorvat {

namespace {

// Sizes this close (mm) to a limit are at it: 400 mm entered in metres must stay 400.
constexpr double SizeRoundOff = 1e-6;

}  // namespace

std::vector<int> BarsHeldByLinks(double face, int bars, double pitch) {
  std::vector<int> held;
  if (bars <= 2) return held;
  if (face <= WidestFaceOfOneTie + SizeRoundOff && bars <= FewestBarsHeldByOneTie) return held;
  // Every other bar where two pitches stay within the reach of a bend, else every bar; the far
  // corner then has at most one bar before it unheld, as every held bar has.
  const int step = 2 * pitch <= FarthestHeldBars + SizeRoundOff ? 2 : 1;
  for (int bar = 1 + step; bar < bars; bar += step) held.push_back(bar);
  return held;
}

int LargestBarOfSegment(const TDetailingMember& column, int s) {
  int largest = 0;
  for (int m = 0; m < column.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = column.Marks[static_cast<std::size_t>(m)];
    if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount || mark.BarCount == 0) continue;
    const double from = mark.StartSpan - 1 + mark.StartFraction, to = mark.EndSpan - 1 + mark.EndFraction;
    if (!(from < s && to > s - 1)) continue;
    largest = std::max(largest, static_cast<int>(std::lround(10.0 * BarDiameter(mark.DiameterIndex))));
  }
  return largest;
}

int LeastTieFor(int largestBar) {
  if (largestBar <= 0) return 0;
  for (int k = 1; k <= BarDiameterCount; ++k) {
    const int size = static_cast<int>(std::lround(10.0 * BarDiameter(k)));
    if (4 * size >= largestBar) return size;
  }
  return static_cast<int>(std::lround(10.0 * BarDiameter(BarDiameterCount)));
}

void RaiseColumnTies(TDetailingMember& column, std::vector<ArrangementNote>& notes) {
  for (int s = 1; s <= column.SpanCount && s <= MaxDetailingSpans; ++s) {
    const int largest = LargestBarOfSegment(column, s);
    const int least = LeastTieFor(largest);
    bool raised = false;
    int before = 0;
    for (TStirrups& third : column.Spans[static_cast<std::size_t>(s - 1)].Stirrups) {
      if (third.StirrupDiameter >= least) continue;
      before = std::max<int>(before, third.StirrupDiameter);
      third.StirrupDiameter = static_cast<std::uint8_t>(least);
      raised = true;
    }
    if (!raised) continue;
    ArrangementNote note{ArrangementProblem::TiesThickened, s};
    note.Diameter = least;
    note.Smallest = before;
    note.Required = largest;
    notes.push_back(note);
  }
}

}  // namespace quorvat
