// Dividing the selected members into N segments, equal or of given lengths.
#pragma once

#include <array>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "geometry/GeometryOutcome.h"

namespace quorvat {

enum class DivisionMode { Automatic, UserDefined };

// The division dialog's choice: N segments; in the user-defined mode the lengths of the first
// N - 1 segments (the others unused), in model length units.
struct DivisionRequest {
  DivisionMode mode = DivisionMode::Automatic;
  int segments = 0;
  std::array<double, 4> lengths{};
};

// The most segments the user-defined mode has length fields for, plus one.
inline constexpr int MaxUserSegments = 5;

// The lengths must leave the last segment longer than this.
inline constexpr double LastSegmentMinimum = 1e-5;

// Divides every selected member (table order, members present at the start) into the requested
// segments through SplitMember. A division point within the coincidence tolerance of a joint uses
// that joint (the latest in the table), otherwise a new joint is appended. Refused, with nothing
// changed: N below 2 (N = 1 says so), the user-defined mode with N above 5, lengths that do not
// leave every selected member's last segment longer than LastSegmentMinimum (checked over all
// selected members before any is cut), and a division that would pass 65535 joints or members.
// No selected member: Unchanged.
GeometryOutcome DivideMembers(Model& model, const DivisionRequest& request, Reporter& reporter);

// The length fields of the dialog as N is typed: how many are enabled and the message the typed
// N deserves (0 none). Automatic enables none; user-defined reads N as a whole number: 1 or less
// gives 4011, 6 or more 4012, each with no field enabled; text that is not a number enables none
// in silence.
struct SegmentFieldState {
  int enabledFields = 0;
  int messageId = 0;
};
SegmentFieldState SegmentFields(DivisionMode mode, const std::string& segmentsText);

// Reads a segment length: a real above 0. Answers 0 and sets `length`, or the message id: 4009
// for an empty field, 4010 for one that is not a number or not above 0.
int ReadSegmentLength(const std::string& text, double& length);

}  // namespace quorvat
