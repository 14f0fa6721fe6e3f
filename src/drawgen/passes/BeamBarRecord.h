// A beam of the job read into the one bar record (core/BeamBarMeasure.h): the generator measures
// its bars, their rows, ends and cranks by the one rule the arrangement laid them by.
#pragma once

#include "core/BeamBarMeasure.h"
#include "drawgen/MemberRecords.h"

namespace quorvat::drawgen {

// The beam's spans, supports and placement in metres, and its bar lines as the record's rows in the
// job's order (side bars and all; the row of a line by its kind: 1 top, 2 second top, 3 second
// bottom, 4 bottom, 5 side bars). Made once and kept with the beam (dam_l_t::Record).
const BeamBarGeometry& BeamRecordOf(const dam_l_t& b);
// The same without the rows, made afresh.
BeamBarGeometry BeamSpansOf(const dam_l_t& b);

// One bar line as a bar of the record.
BeamBar BarRecordOf(const BarLine& bar);

// The beam's record with `bar` in it: the row of its own line where `bar` is one of the beam's bar
// lines, else (a line made up for a question) a bar of its own beside the rows.
struct BarInBeam {
  const BeamBarGeometry& beam;
  BeamBar own;
  const BeamBar& Bar() const { return index >= 0 ? beam.rows[static_cast<std::size_t>(index)] : own; }
  int index = -1;
};
BarInBeam BarInBeamOf(const dam_l_t& b, const BarLine& bar);

}  // namespace quorvat::drawgen
