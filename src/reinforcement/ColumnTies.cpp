// The ties of a column face: which of its bars a tie holds in a bend besides the corner bars.
#include "reinforcement/ColumnTies.h"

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

}  // namespace quorvat
