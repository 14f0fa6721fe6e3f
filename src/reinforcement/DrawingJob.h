// The drawing job file <base>.dlt: the detailed beams and columns handed to the drawing generator.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ColumnStance.h"
#include "core/DrawingDecisions.h"
#include "core/Reporter.h"
#include "reinforcement/ArrangedInputs.h"
#include "reinforcement/StockLengthSetting.h"

namespace quorvat {

// The line that opens every job.
inline constexpr char DrawingJobTitle[] = "Tep tin so lieu ve";
// The keyword of the materials section that closes a job: "VATLIEU" and the number of lines, then
// one line for each concrete design definition that a member's spans use (in span order, each
// once), members in the order of the job: the kind (1 beam, 0 column), the member's number among
// the job's members of its kind, the concrete grade, its Rb and Rbt, the main bars' steel group and
// its Rs, the stirrups' group, its Rs and Rsw (kG/cm² as the material libraries hold them; 0 for a
// grade or group the libraries lack, "-" for a name that is empty or not one plain word). The
// generator writes them into the drawings' notes; a job without the section (no member names a
// design definition, or a job written before) still draws.
inline constexpr char DrawingJobMaterialsKeyword[] = "VATLIEU";
// The keyword of a column's links, between its ties ("TD") and its axis ("TRUCKT"): "DAIPHU" and
// the number of lines, then per line a segment, the pair of faces (1 at the elevation's sides, 2
// across the drawing's plane), the bars on each of those faces and the bars the links hold
// (ColumnTies.h). A column whose ties hold every bar has none, as have jobs written before.
inline constexpr char DrawingJobTieLinksKeyword[] = "DAIPHU";
// The keyword of a member's placement of its bars, after its ties (and a column's links), before
// its axes: "LOPBV" and, in metres, the covers to the bars' centres of its design: a beam's top
// and bottom, a column's one (the larger of its two); then the least concrete the code asks over a
// main bar and from a face to its stirrups' inside (MemberCovers). Every drawing of the member
// places its bars by them as Arrange laid them (BarPlacement.h). A member whose design gives no
// cover has none, as have jobs written before; their drawings keep the fixed covers. A job written
// before the least covers were given has the covers alone: its bars keep a diameter of concrete.
inline constexpr char DrawingJobPlacementKeyword[] = "LOPBV";
// The bar lines of a beam: diameter, row code, count, start and end (position, span); a line of a
// row (top, second top, second bottom, bottom) goes on after its ends with
// the legs it is bent up into at its start and end (metres), the span whose level it keeps past a
// soffit step (0 for none) and then the places of its bars in the row, one signed number a bar
// (MarkPlaces, BarPlacement.h: 1, 2, ... from the row's left end, -1, -2, ... from its right end,
// 0 the middle), so that every section draws each bar where Arrange laid it. The pieces of a
// lapped bar keep its place; two lines at one place where they overlap are a lap's two pieces.
// Jobs written before give no places; their drawings spread a row's bars as they always did.

// The job file's extension, after the model's base name.
inline constexpr char DrawingJobExtension[] = ".dlt";

// Writes the whole job (CR LF line ends, names as their stored TCVN3 bytes): the header, every beam,
// then every column of `DetailingMembers` that the drawings show (WhyLeftOut, DrawableMembers.h:
// a member never arranged, whose steel does not cover its design, or without the arrangement's
// decisions of how it is drawn is left out). It writes what the arrangement decided (the member's
// `Decisions`, DecidedDrawing.h) and decides nothing anew from the model. Nothing at all
// when the table is empty. Every length is written in metres, whatever the model's unit
// (`LengthFactor`), and bar ends lie on a tenth of a metre; the generator draws metres. A beam bar
// whose cut length exceeds `stockLength` metres is written as lapped pieces (BarLaps.h).
//
// A column is drawn as it stands: each segment's depth is its section's size along the drawing's
// horizontal direction (the beam meeting it most nearly along global X), taken across its local
// axes. Its bar lines: bars round a circle (form 0); corner bars with the middle bars of the two
// faces at the elevation's sides (form 1, outer and inner rows); the middle bars of the two faces
// across the plane (form 2, new). Each line carries after its ends the lap below, the lap above
// (the tension lap of the larger bar lapped, core/BarCodeLengths.h), and at the column line's head
// the cover below its top where the bars stop, the leg they are bent into and the side it turns to (-1
// left, 1 right, 0 each face towards the other, 2 across the drawing's plane): into the beam that
// holds them, else in the column's head (ColumnPlacement.h). A segment's line gives the depths of
// the beams in the drawing's plane at its top, left and right. The column is labelled with the
// defined axes it stands on (StanceOf), whatever beams were detailed: the stance as the
// arrangement took it, and the links it decided (ColumnTieLinks).
//
// A beam's bottom bars stop in each support where its soffit steps, each end there anchored, as
// the arrangement laid them (LayBeamBars, BeamBarEnds.h). Bars longer than the stock are lapped
// with the laps of neighbouring bars staggered (BeamLapPlacing.h). What could not be kept (a lap
// outside the places laps belong, a bar the stock cannot carry) is said in `notes`, one line each,
// when given; so are the bars at a column's head that no beam holds, anchored in the column's
// head, and a beam whose bars stand
// closer than the code allows at the covers of its design (TightPlaces): it is drawn as it
// stands, never arranged again unasked.
//
// A member whose lines the drawing generator cannot hold (more bar or stirrup lines, counting a
// column's link pieces with its stirrups, than its bar list and section cuts take: 100 and 100, 150
// together) is left out and named in `overCapacity`, one line each; the others are written.
// The members are compared with the model as it stands (`compared`, CompareWithModel, taken here
// when not given): one whose inputs changed since Arrange, or whose bars no longer cover its design
// results, is left out. `stockLength` is what the stock is now; the laps are those decided at
// Arrange (decisions saved by an earlier version lap for it). Answers the number of members written.
int WriteDrawingJob(const Model& model, std::ostream& out, double stockLength = DefaultStockLength,
                    std::vector<std::string>* notes = nullptr, std::vector<std::string>* overCapacity = nullptr,
                    const std::vector<SinceArrange>* compared = nullptr);



// Writes the job to `path` through a safe write (the old file stays until the new one is complete),
// with the stock length of the model's work folder's Qvt.ini.
// A file that cannot be written shows text 2700 followed by the path, and gives false.
// With `empty` given, a job that would hold no member is not written: `empty` is set and the
// answer is false, with nothing shown.
bool WriteDrawingJobFile(const Model& model, const std::string& path, Reporter& reporter,
                         std::vector<std::string>* notes = nullptr, std::vector<std::string>* overCapacity = nullptr,
                         bool* empty = nullptr, const std::vector<SinceArrange>* compared = nullptr);

}  // namespace quorvat
