// The solver's binary result files and the results view's work files: one little-endian codec per file.
//
// Every file is a flat sequence of fixed-size records without a header. Integers are little-endian,
// reals are 8-byte IEEE doubles, values are in the model's units. Records are never copied as C++
// structs: each field is put and got at its byte offset, so the files are the same on every machine.
//
// Readers check every count and index they decode (station counts, member-table positions, the
// design-definition index) and skip a record that is out of range; a partial last record (a file
// cut short) is ignored. Both are reported in ResultFileStatus so that a caller can say so.
// Writers refuse a record that cannot be held in its fields, and write through the safe
// temporary-file-and-rename of core/TextFile.h, so a failed write never leaves half a file.
//
// The exchange files of a run (Quorvat.sys, Quorvat.err, Quorvat.end) are in core/SolverExchange.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LittleEndian.h"  // the field codec the records are built on
#include "core/TextFile.h"

namespace quorvat {

// ---------------------------------------------------------------------------------------------
// Sizes and capacities of the records.

inline constexpr int ResultStationCapacity = 23;      // stations per member record
inline constexpr int ResultDesignIndexLimit = 20;     // concrete design definitions (1..20)
inline constexpr int ResultNumberLimit = 65535;       // member and joint numbers are 16-bit

inline constexpr std::size_t MemberForceRecordSize = 1304;
inline constexpr std::size_t MemberEnvelopeRecordSize = 20352;
inline constexpr std::size_t JointResultRecordSize = 56;
inline constexpr std::size_t FrameDesignRecordSize = 7192;
inline constexpr std::size_t DesignStationSize = 112;
inline constexpr std::size_t DisplacementWorkRecordSize = 96;
inline constexpr std::size_t DiagramRecordSize = 2048;
inline constexpr std::size_t DiagramRecordHeaderSize = 10;  // bytes 0..9 of the solver's record

// Design kinds of a design record (byte 8).
inline constexpr int DesignKindColumn = 1;
inline constexpr int DesignKindBeam = 2;
inline constexpr int DesignKindSteelMember = 3;

// ---------------------------------------------------------------------------------------------
// File names. `baseName` is the model's base name (BaseName of core/Paths.h); k is the load case
// (1..LoadCaseCount) written in decimal without padding.

std::string MemberForceFileName(const std::string& baseName, int loadCase);      // <base>.n<k>
std::string EnvelopeFileName(const std::string& baseName, int loadCaseCount);    // <base>.n<N+1>
std::string JointDisplacementFileName(const std::string& baseName, int loadCase);  // <base>.c<k>
std::string ReactionFileName(const std::string& baseName, int loadCase);         // <base>.pl<k>
std::string DesignResultFileName(const std::string& baseName);                    // <base>.tkt
// The solver's text reports beside the model: displacements, reactions, member forces, envelope,
// beam design, column design about axes 3 and 2, steel check.
inline constexpr const char* TextReportExtensions[] = {".cvi", ".pl", ".nlt", ".tht", ".tkd", ".tkc", ".tc2", ".ktd"};

// Work files of the results view, in WorkFolder. The displacement work file is written as
// "chuyenvi.c<k>" and looked up without regard to case (FindFileIgnoringCase).
inline constexpr char DisplacementWorkFilePrefix[] = "chuyenvi.c";
inline constexpr char ForceDiagramWorkFileName[] = "Noiluc.tem";
std::string DisplacementWorkFileName(int loadCase);  // the name only: "chuyenvi.c<k>"

// ---------------------------------------------------------------------------------------------
// Records. Station arrays are indexed from 0 (station i of the files is index i - 1); only the
// first StationCount entries carry meaning.

// Member forces of one load case, `<base>.n<k>`: one record of 1,304 bytes per member.
struct TMemberForceRecord {
  int MemberNumber = 0;                     // at 0, 16-bit
  int StationCount = 0;                     // at 2, byte, 0..23
  std::array<std::uint8_t, 5> Carried{};    // at 3..7: copied unread into the diagram work file
  int MemberPosition = 0;                   // at 8, 16-bit: 1-based position in the member table
  // Forces[c][i] at 16 + 184 c + 8 i: component c = 0..5 (N, Q2, Q3, M1, M2, M3), station i.
  std::array<std::array<double, ResultStationCapacity>, 6> Forces{};
  std::array<double, ResultStationCapacity> StationPositions{};  // at 1120: distances from end I
};

// One force component of a member-force record with the record's head and stations: all a force
// diagram reads, a seventh of the record.
struct TMemberForceComponent {
  int MemberNumber = 0;
  int StationCount = 0;
  std::array<std::uint8_t, 5> Carried{};
  int MemberPosition = 0;
  std::array<double, ResultStationCapacity> Values{};            // Forces[component - 1]
  std::array<double, ResultStationCapacity> StationPositions{};
};

// Envelope of the combinations, `<base>.n<N+1>`: one record of 20,352 bytes per member.
struct TMemberEnvelopeRecord {
  int MemberNumber = 0;                     // at 0, 16-bit
  int StationCount = 0;                     // at 2, byte, 0..23
  std::array<std::uint8_t, 5> Carried{};    // at 3..7
  int MemberPosition = 0;                   // at 8, 16-bit
  std::array<double, ResultStationCapacity> StationPositions{};  // at 16
  // Bounds[i][r][j] at 200 + 576 i + 48 r + 8 j: station i, row r = 0..11, column j = 0..5 in
  // envelope-column order (Q2, M3, N, Q3, M2, M1). For column c (1..6) row 2c-1 (1-based) holds
  // the largest and row 2c the smallest value of that force in column c; the other entries are
  // the forces that go with them. Bytes 13448..20351 are written as zeros and never read.
  std::array<std::array<std::array<double, 6>, 12>, ResultStationCapacity> Bounds{};
};

// The envelope column (1..6) of a force component 1..6 (N, Q2, Q3, M1, M2, M3): 3, 1, 4, 6, 5, 2;
// 0 for any other component.
int EnvelopeColumnOfForce(int forceComponent);
// Entry [2c-1][c] and [2c][c] of a station (1-based station and column; both must be in range).
double EnvelopeLargest(const TMemberEnvelopeRecord& record, int station, int column);
double EnvelopeSmallest(const TMemberEnvelopeRecord& record, int station, int column);

// Joint displacements `<base>.c<k>` (X, Y, Z, XX, YY, ZZ) and reactions `<base>.pl<k>`
// (FX, FY, FZ, MX, MY, MZ): one record of 56 bytes per joint.
struct TJointResultRecord {
  int JointNumber = 0;                      // at 0, 16-bit
  std::array<double, 6> Values{};           // at 8
};

// One station of a design record: 112 bytes at 4616 + 112 (i - 1).
struct TDesignStation {
  int Status = 0;                           // at 2, byte: 1 when the station carries required areas
                                            // (for a column: both face areas are reported)
  double RequiredArea1 = 0;                 // at 8: cm2, beam bottom / column face 1 about axis 3
  double RequiredArea2 = 0;                 // at 16: cm2, beam top / column face 2 about axis 3
  double RequiredArea1Axis2 = 0;            // at 24: column face 1 about axis 2
  double RequiredArea2Axis2 = 0;            // at 32: column face 2 about axis 2
  double SteelRatio1 = 0;                   // at 40: ratio of area 1, a fraction
  double SteelRatio2 = 0;                   // at 48
  double SteelRatio1Axis2 = 0;              // at 56
  double SteelRatio2Axis2 = 0;              // at 64
  double RequiredStirrupSpacing = 0;        // at 72: cm
  double RequiredStirrupSpacingAxis2 = 0;   // at 80: cm
  int StressCheckPassed = 0;                // at 88, byte: steel member, stress check passed
  int SlendernessCheckPassed = 0;           // at 89, byte: steel member, slenderness check passed
  double LargestStress = 0;                 // at 96: steel member, kg/cm2
  double SmallestStress = 0;                // at 104: steel member, kg/cm2
};

// Design results `<base>.tkt`: one record of 7,192 bytes per designed member.
struct TFrameDesignRecord {
  int MemberNumber = 0;                     // at 0, 16-bit
  int StationCount = 0;                     // at 2, byte, 0..23
  int ReportedStationCount = 0;             // at 3, byte: rows of the member design report (beams)
  bool SkipFirstStation = false;            // at 4, byte: station 1 is not reported
  bool SkipLastStation = false;             // at 5, byte: the last station is not reported
  int SectionShape = 0;                     // at 6, byte
  int DesignSettingIndex = 0;               // at 7, byte: 1..20 in ConcreteDesigns; 0 for a steel member
  int MemberDesignKind = 0;                 // at 8, byte: 1 column, 2 beam, 3 steel member
  int MemberPosition = 0;                   // at 10, 16-bit
  std::array<double, ResultStationCapacity> StationPositions{};  // at 16
  // DesignForces[i][r][j] at 200 + 192 i + 48 r + 8 j: station i, row r = 0..3, column j = 0..5 in
  // envelope-column order (Q2, M3, N, Q3, M2, M1).
  std::array<std::array<std::array<double, 6>, 4>, ResultStationCapacity> DesignForces{};
  std::array<TDesignStation, ResultStationCapacity> Stations{};  // at 4616
};

// The stations (1-based) that the member design report lists: from the first reported station
// (2 when SkipFirstStation, else 1) to the last (StationCount - 1 when SkipLastStation, else
// StationCount) in steps of (last - first) div (m - 1), m being 2 for a column record and
// ReportedStationCount otherwise. Empty when that stepping is not usable (m < 2 or a step of 0).
std::vector<int> ReportedStations(const TFrameDesignRecord& record);

// Displacement work file `Chuyenvi.c<k>` (WorkFolder): one record of 96 bytes per member, in the
// order of the member array.
struct TDisplacementWorkRecord {
  std::array<double, 3> EndI{};             // at 0: x, y, z of the end-I joint
  std::array<double, 3> EndJ{};             // at 24: x, y, z of the end-J joint
  std::array<double, 3> TranslationI{};     // at 48: translations X, Y, Z of joint I
  std::array<double, 3> TranslationJ{};     // at 72: translations X, Y, Z of joint J
};

// The first ten bytes of a force-diagram work record (`Noiluc.tem`, 2,048 bytes per record): the
// bytes 0..9 of the member's solver record. The rest of the record belongs to the diagram layer.
struct TDiagramRecordHeader {
  int MemberNumber = 0;                     // at 0, 16-bit
  int StationCount = 0;                     // at 2, byte, 0..23
  std::array<std::uint8_t, 5> Carried{};    // at 3..7
  int MemberPosition = 0;                   // at 8, 16-bit
};
TDiagramRecordHeader DiagramHeaderOf(const TMemberForceRecord& record);
TDiagramRecordHeader DiagramHeaderOf(const TMemberEnvelopeRecord& record);
TDiagramRecordHeader DiagramHeaderOf(const TMemberForceComponent& record);

// ---------------------------------------------------------------------------------------------
// Record codecs. Encode appends exactly one record to `out`; it returns false (with the reason in
// `error`, and nothing appended) when a value does not fit its field: a number outside 0..65535, a
// station count outside 0..23, a member position outside 1..65535, a design-definition index
// outside 1..20 (0..20 for a steel member), a byte field outside 0..255, or a design record whose
// report stepping is not usable (see ReportedStations).
// Decode reads one record from the first bytes of `bytes` (at least the record size) and returns
// false when a count or index is out of range: a station count above 23, a member position outside
// 1..memberCount, a design-definition index outside 1..20 (0..20 for a steel member).

bool EncodeMemberForceRecord(const TMemberForceRecord& record, std::string& out, std::string* error = nullptr);
bool DecodeMemberForceRecord(std::string_view bytes, int memberCount, TMemberForceRecord& record);
// Component 1..6 (N, Q2, Q3, M1, M2, M3) of a member-force record, with its checks; false too for
// a component outside 1..6.
bool DecodeMemberForceComponent(std::string_view bytes, int memberCount, int component,
                                TMemberForceComponent& record);

bool EncodeMemberEnvelopeRecord(const TMemberEnvelopeRecord& record, std::string& out, std::string* error = nullptr);
bool DecodeMemberEnvelopeRecord(std::string_view bytes, int memberCount, TMemberEnvelopeRecord& record);

bool EncodeJointResultRecord(const TJointResultRecord& record, std::string& out, std::string* error = nullptr);
bool DecodeJointResultRecord(std::string_view bytes, TJointResultRecord& record);

bool EncodeFrameDesignRecord(const TFrameDesignRecord& record, std::string& out, std::string* error = nullptr);
bool DecodeFrameDesignRecord(std::string_view bytes, int memberCount, TFrameDesignRecord& record);

void EncodeDisplacementWorkRecord(const TDisplacementWorkRecord& record, std::string& out);
bool DecodeDisplacementWorkRecord(std::string_view bytes, TDisplacementWorkRecord& record);

// Puts the header into the first ten bytes of a diagram record (`record` must hold at least ten).
void PutDiagramRecordHeader(const TDiagramRecordHeader& header, std::string& record);
// Gets it back, with the same checks as the solver records.
bool GetDiagramRecordHeader(std::string_view record, int memberCount, TDiagramRecordHeader& header);

// ---------------------------------------------------------------------------------------------
// Whole files.

// What a reader found.
struct ResultFileStatus {
  bool Opened = false;        // false: the file is missing or cannot be read (Error says why)
  int Accepted = 0;           // records handed over
  int Rejected = 0;           // records skipped: a count or index out of range
  bool PartialTail = false;   // the file ended inside a record; that record was ignored
  bool Stopped = false;       // the visitor asked to stop before the end of the file
  std::string Error;
};

// A visitor gets each accepted record in file order; returning false stops the reading.
template <typename Record>
using ResultVisitor = std::function<bool(const Record&)>;

// Readers: `memberCount` is the number of members in the member table (for the position check).
// The Visit forms stream the file record by record (the envelope of a large model does not fit
// comfortably in memory); the Read forms collect every accepted record.
ResultFileStatus VisitMemberForceFile(const std::string& path, int memberCount,
                                      const ResultVisitor<TMemberForceRecord>& visit);
ResultFileStatus ReadMemberForceFile(const std::string& path, int memberCount,
                                     std::vector<TMemberForceRecord>& records);
// The file's records as VisitMemberForceFile takes them, each with only `component` (1..6) decoded.
ResultFileStatus VisitMemberForceComponent(const std::string& path, int memberCount, int component,
                                           const ResultVisitor<TMemberForceComponent>& visit);

ResultFileStatus VisitMemberEnvelopeFile(const std::string& path, int memberCount,
                                         const ResultVisitor<TMemberEnvelopeRecord>& visit);
ResultFileStatus ReadMemberEnvelopeFile(const std::string& path, int memberCount,
                                        std::vector<TMemberEnvelopeRecord>& records);

ResultFileStatus VisitJointResultFile(const std::string& path, const ResultVisitor<TJointResultRecord>& visit);
ResultFileStatus ReadJointResultFile(const std::string& path, std::vector<TJointResultRecord>& records);

ResultFileStatus VisitFrameDesignFile(const std::string& path, int memberCount,
                                      const ResultVisitor<TFrameDesignRecord>& visit);
ResultFileStatus ReadFrameDesignFile(const std::string& path, int memberCount,
                                     std::vector<TFrameDesignRecord>& records);

ResultFileStatus VisitDisplacementWorkFile(const std::string& path,
                                           const ResultVisitor<TDisplacementWorkRecord>& visit);
ResultFileStatus ReadDisplacementWorkFile(const std::string& path, std::vector<TDisplacementWorkRecord>& records);

// Writes one result file record by record: each record is encoded into one buffer of its size and
// goes on through a SafeFileStream (core/TextFile.h), so that no image of the whole file is held
// and nothing is zero-filled that a field writes over. The file appears, complete, at Commit; a
// writer destroyed before, or whose record does not fit its fields, leaves the old file as it was.
class ResultFileWriter {
 public:
  explicit ResultFileWriter(const std::string& path, FileSync sync = FileSync::BeforeRename);
  // False when the record does not fit its fields (see the codecs above); the writer then stays
  // failed and Commit says why. One file holds records of one kind.
  bool Append(const TMemberForceRecord& record);
  bool Append(const TMemberEnvelopeRecord& record);
  bool Append(const TJointResultRecord& record);
  bool Append(const TFrameDesignRecord& record);
  bool Append(const TDisplacementWorkRecord& record);
  bool Commit(std::string* error = nullptr);

 private:
  template <typename Record, typename PutFields>
  bool Put(const Record& record, std::size_t size, const PutFields& put);

  SafeFileStream stream_;
  std::string path_;
  std::string record_;
  std::string error_;
  bool failed_ = false;
};

// Writers: the whole file from its records, through a temporary file renamed over the target.
// False (the old file left as it was) when a record does not fit or the file cannot be written.
bool WriteMemberForceFile(const std::string& path, const std::vector<TMemberForceRecord>& records,
                          std::string* error = nullptr);
bool WriteMemberEnvelopeFile(const std::string& path, const std::vector<TMemberEnvelopeRecord>& records,
                             std::string* error = nullptr);
bool WriteJointResultFile(const std::string& path, const std::vector<TJointResultRecord>& records,
                          std::string* error = nullptr);
bool WriteFrameDesignFile(const std::string& path, const std::vector<TFrameDesignRecord>& records,
                          std::string* error = nullptr, FileSync sync = FileSync::BeforeRename);
bool WriteDisplacementWorkFile(const std::string& path, const std::vector<TDisplacementWorkRecord>& records,
                               std::string* error = nullptr);

}  // namespace quorvat
