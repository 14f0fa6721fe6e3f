// The least steel area that suffices, by bisection, for the section designs whose capacity only
// grows with the steel.
#pragma once

namespace quorvat::solver {

// The least area in [0, most] for which `suffices(area)` holds, to `precision` of `most` in at most
// `steps` halvings; 0 when no steel is needed and 2 most when even `most` does not suffice.
template <typename Suffices>
double LeastSufficientArea(const Suffices& suffices, double most, int steps, double precision) {
  if (suffices(0.0)) return 0.0;
  if (!suffices(most)) return 2.0 * most;
  double lo = 0.0, hi = most;
  for (int i = 0; i < steps && hi - lo > precision * most; ++i) {
    const double mid = 0.5 * (lo + hi);
    (suffices(mid) ? hi : lo) = mid;
  }
  return hi;
}

}  // namespace quorvat::solver
