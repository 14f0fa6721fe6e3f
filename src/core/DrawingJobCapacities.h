// What one drawing job may hold: the capacities of the job's format, shared by the program that
// writes the job and the drawing generator that reads it.
#pragma once

namespace quorvat {

// The members of one job: more than one drawing holds are drawn into several drawings.
inline constexpr int MaxJobBeams = 10000;
inline constexpr int MaxJobColumns = 10000;
// What a member of the job may hold.
inline constexpr int MaxSpans = 200;
inline constexpr int MaxSegments = 300;
inline constexpr int MaxBarLines = 150;
inline constexpr int MaxStirrupLines = 150;
inline constexpr int MaxAxes = 200;
// What the drawing of one member takes: the bar entries and stirrup zones of a section cut, and
// the rows of its bar list (bar and stirrup lines together).
inline constexpr int MaxBarLinesDrawn = 100;
inline constexpr int MaxStirrupLinesDrawn = 100;
inline constexpr int MaxBarListRows = 150;
// The most legs a beam's stirrups are drawn with: the closed stirrup and an inner one.
inline constexpr int MostDrawnStirrupLegs = 4;

}  // namespace quorvat
