// Little-endian codecs of the solver's result files and of the results view's work files.
#include "core/ResultFiles.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/TextFile.h"

namespace quorvat {

namespace {

// Byte offsets of the records.
constexpr std::size_t NumberOffset = 0;
constexpr std::size_t StationCountOffset = 2;
constexpr std::size_t CarriedOffset = 3;
constexpr std::size_t ForcePositionOffset = 8;   // member position in .n and envelope records
constexpr std::size_t ForcesOffset = 16;
constexpr std::size_t ForceComponentStride = 8 * ResultStationCapacity;  // 184
constexpr std::size_t ForceStationPositionsOffset = 1120;

constexpr std::size_t EnvelopeStationPositionsOffset = 16;
constexpr std::size_t EnvelopeBlocksOffset = 200;
constexpr std::size_t EnvelopeBlockSize = 576;
constexpr std::size_t EnvelopeRowSize = 48;
constexpr int EnvelopeRows = 12;

constexpr std::size_t JointValuesOffset = 8;

constexpr std::size_t DesignReportedCountOffset = 3;
constexpr std::size_t DesignSkipFirstOffset = 4;
constexpr std::size_t DesignSkipLastOffset = 5;
constexpr std::size_t DesignShapeOffset = 6;
constexpr std::size_t DesignIndexOffset = 7;
constexpr std::size_t DesignKindOffset = 8;
constexpr std::size_t DesignPositionOffset = 10;
constexpr std::size_t DesignStationPositionsOffset = 16;
constexpr std::size_t DesignForcesOffset = 200;
constexpr std::size_t DesignForceBlockSize = 192;
constexpr int DesignForceRows = 4;
constexpr std::size_t DesignStationsOffset = 4616;

// Offsets within a design station block.
constexpr std::size_t StationStatusOffset = 2;
constexpr std::size_t StationArea1Offset = 8;
constexpr std::size_t StationArea2Offset = 16;
constexpr std::size_t StationArea1Axis2Offset = 24;
constexpr std::size_t StationArea2Axis2Offset = 32;
constexpr std::size_t StationRatio1Offset = 40;
constexpr std::size_t StationRatio2Offset = 48;
constexpr std::size_t StationRatio1Axis2Offset = 56;
constexpr std::size_t StationRatio2Axis2Offset = 64;
constexpr std::size_t StationStirrupOffset = 72;
constexpr std::size_t StationStirrupAxis2Offset = 80;
constexpr std::size_t StationStressCheckOffset = 88;
constexpr std::size_t StationSlendernessCheckOffset = 89;
constexpr std::size_t StationLargestStressOffset = 96;
constexpr std::size_t StationSmallestStressOffset = 104;

static_assert(ForcesOffset + 6 * ForceComponentStride == ForceStationPositionsOffset);
static_assert(ForceStationPositionsOffset + 8 * ResultStationCapacity == MemberForceRecordSize);
static_assert(EnvelopeBlockSize == EnvelopeRows * EnvelopeRowSize);
static_assert(EnvelopeBlocksOffset + ResultStationCapacity * EnvelopeBlockSize == 13448);
static_assert(DesignForceBlockSize == DesignForceRows * EnvelopeRowSize);
static_assert(DesignForcesOffset + ResultStationCapacity * DesignForceBlockSize == DesignStationsOffset);
static_assert(DesignStationsOffset + ResultStationCapacity * DesignStationSize == FrameDesignRecordSize);

bool Fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return false;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The fields every member record starts with (bytes 0..9 of the force, envelope and diagram records).
struct MemberHead {
  int number = 0;
  int stationCount = 0;
  std::array<std::uint8_t, 5> carried{};
  int position = 0;
};

bool CheckMemberHead(const MemberHead& head, std::string* error) {
  if (!InRange(head.number, 0, ResultNumberLimit))
    return Fail(error, "member number " + std::to_string(head.number) + " does not fit 16 bits");
  if (!InRange(head.stationCount, 0, ResultStationCapacity))
    return Fail(error, "member " + std::to_string(head.number) + ": " + std::to_string(head.stationCount) +
                           " stations (at most 23)");
  if (!InRange(head.position, 1, ResultNumberLimit))
    return Fail(error, "member " + std::to_string(head.number) + ": table position " +
                           std::to_string(head.position) + " out of range");
  return true;
}

void PutMemberHead(const MemberHead& head, std::string& record) {
  le::PutUInt16(record, NumberOffset, static_cast<unsigned>(head.number));
  le::PutUInt8(record, StationCountOffset, static_cast<unsigned>(head.stationCount));
  for (std::size_t b = 0; b < head.carried.size(); ++b) le::PutUInt8(record, CarriedOffset + b, head.carried[b]);
  le::PutUInt16(record, ForcePositionOffset, static_cast<unsigned>(head.position));
}

bool GetMemberHead(std::string_view record, int memberCount, MemberHead& head) {
  head.number = static_cast<int>(le::GetUInt16(record, NumberOffset));
  head.stationCount = static_cast<int>(le::GetUInt8(record, StationCountOffset));
  for (std::size_t b = 0; b < head.carried.size(); ++b)
    head.carried[b] = static_cast<std::uint8_t>(le::GetUInt8(record, CarriedOffset + b));
  head.position = static_cast<int>(le::GetUInt16(record, ForcePositionOffset));
  return head.stationCount <= ResultStationCapacity && InRange(head.position, 1, memberCount);
}

template <typename Record>
MemberHead HeadOf(const Record& record) {
  return {record.MemberNumber, record.StationCount, record.Carried, record.MemberPosition};
}

template <typename Record>
void SetHead(const MemberHead& head, Record& record) {
  record.MemberNumber = head.number;
  record.StationCount = head.stationCount;
  record.Carried = head.carried;
  record.MemberPosition = head.position;
}

// A run of doubles: on a little-endian machine the field bytes are those of the values in memory,
// and the run is one copy (field by field, the envelope's encoding was a fifth of a run's work).
void PutDoubles(std::string& record, std::size_t offset, const double* values, std::size_t count) {
  assert(offset + 8 * count <= record.size());
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(record.data() + offset, values, 8 * count);
  } else {
    for (std::size_t i = 0; i < count; ++i) le::PutDouble(record, offset + 8 * i, values[i]);
  }
}

void GetDoubles(std::string_view record, std::size_t offset, double* values, std::size_t count) {
  assert(offset + 8 * count <= record.size());
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(values, record.data() + offset, 8 * count);
  } else {
    for (std::size_t i = 0; i < count; ++i) values[i] = le::GetDouble(record, offset + 8 * i);
  }
}

template <std::size_t N>
void PutArray(std::string& record, std::size_t offset, const std::array<double, N>& values) {
  PutDoubles(record, offset, values.data(), N);
}

template <std::size_t N>
void GetArray(std::string_view record, std::size_t offset, std::array<double, N>& values) {
  GetDoubles(record, offset, values.data(), N);
}

bool DesignIndexFits(int kind, int index) {
  const int low = (kind == DesignKindColumn || kind == DesignKindBeam) ? 1 : 0;
  return InRange(index, low, ResultDesignIndexLimit);
}

// Bytes read at a time: whole records, about a quarter of a megabyte (one read per record made
// the reading of a large file a third of the work of its readers).
constexpr std::size_t ReadBlockBytes = 256 * 1024;

// Streams a file of fixed-size records through a decoder, a block of records at a time.
template <typename Record, typename Decode>
ResultFileStatus VisitRecords(const std::string& path, std::size_t recordSize, const Decode& decode,
                              const ResultVisitor<Record>& visit) {
  ResultFileStatus status;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    status.Error = path + ": cannot be opened";
    return status;
  }
  status.Opened = true;
  std::string buffer(std::max<std::size_t>(1, ReadBlockBytes / recordSize) * recordSize, '\0');
  Record record;
  bool more = true;
  while (more) {
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<std::size_t>(file.gcount());
    more = got == buffer.size();
    const std::string_view block(buffer.data(), got);
    std::size_t offset = 0;
    for (; offset + recordSize <= got; offset += recordSize) {
      record = Record{};
      if (!decode(block.substr(offset, recordSize), record)) {
        ++status.Rejected;
        continue;
      }
      ++status.Accepted;
      if (visit && !visit(record)) {
        status.Stopped = true;
        return status;
      }
    }
    if (!more) {
      if (offset < got) status.PartialTail = true;
      if (file.bad()) {
        status.Opened = false;
        status.Error = path + ": read error";
      }
    }
  }
  return status;
}

template <typename Record, typename Decode>
ResultFileStatus CollectRecords(const std::string& path, std::size_t recordSize, const Decode& decode,
                                std::vector<Record>& records) {
  records.clear();
  // Room for every record at once: a large file grown into record by record was copied over and over.
  std::error_code unknown;
  const std::uintmax_t bytes = std::filesystem::file_size(path, unknown);
  if (!unknown) records.reserve(static_cast<std::size_t>(bytes / recordSize));
  return VisitRecords<Record>(path, recordSize, decode, [&records](const Record& record) {
    records.push_back(record);
    return true;
  });
}

std::string Numbered(const std::string& baseName, const char* extension, int number) {
  return baseName + extension + std::to_string(number);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// File names.

std::string MemberForceFileName(const std::string& baseName, int loadCase) {
  return Numbered(baseName, ".n", loadCase);
}
std::string EnvelopeFileName(const std::string& baseName, int loadCaseCount) {
  return Numbered(baseName, ".n", loadCaseCount + 1);
}
std::string JointDisplacementFileName(const std::string& baseName, int loadCase) {
  return Numbered(baseName, ".c", loadCase);
}
std::string ReactionFileName(const std::string& baseName, int loadCase) {
  return Numbered(baseName, ".pl", loadCase);
}
std::string DesignResultFileName(const std::string& baseName) { return baseName + ".tkt"; }
std::string DisplacementWorkFileName(int loadCase) {
  return DisplacementWorkFilePrefix + std::to_string(loadCase);
}

// ---------------------------------------------------------------------------------------------
// Helpers on records.

int EnvelopeColumnOfForce(int forceComponent) {
  static constexpr int Columns[] = {3, 1, 4, 6, 5, 2};
  return InRange(forceComponent, 1, 6) ? Columns[forceComponent - 1] : 0;
}

double EnvelopeLargest(const TMemberEnvelopeRecord& record, int station, int column) {
  assert(InRange(station, 1, ResultStationCapacity) && InRange(column, 1, 6));
  return record.Bounds[station - 1][2 * column - 2][column - 1];
}

double EnvelopeSmallest(const TMemberEnvelopeRecord& record, int station, int column) {
  assert(InRange(station, 1, ResultStationCapacity) && InRange(column, 1, 6));
  return record.Bounds[station - 1][2 * column - 1][column - 1];
}

std::vector<int> ReportedStations(const TFrameDesignRecord& record) {
  const int first = record.SkipFirstStation ? 2 : 1;
  const int last = record.SkipLastStation ? record.StationCount - 1 : record.StationCount;
  const int rows = record.MemberDesignKind == DesignKindColumn ? 2 : record.ReportedStationCount;
  std::vector<int> stations;
  if (rows < 2 || last - first < rows - 1) return stations;
  const int step = (last - first) / (rows - 1);
  for (int station = first; station <= last; station += step) stations.push_back(station);
  return stations;
}

TDiagramRecordHeader DiagramHeaderOf(const TMemberForceRecord& record) {
  return {record.MemberNumber, record.StationCount, record.Carried, record.MemberPosition};
}

TDiagramRecordHeader DiagramHeaderOf(const TMemberEnvelopeRecord& record) {
  return {record.MemberNumber, record.StationCount, record.Carried, record.MemberPosition};
}

TDiagramRecordHeader DiagramHeaderOf(const TMemberForceComponent& record) {
  return {record.MemberNumber, record.StationCount, record.Carried, record.MemberPosition};
}

// ---------------------------------------------------------------------------------------------
// Member forces.

namespace {

// The Put forms write every field of a record into `bytes` (of the record's size) and leave the
// bytes that no field covers as they are: zero in a fresh record, and still zero when a writer
// reuses one buffer for all the records of a file.
bool PutMemberForceRecord(const TMemberForceRecord& record, std::string& bytes, std::string* error) {
  const MemberHead head = HeadOf(record);
  if (!CheckMemberHead(head, error)) return false;
  PutMemberHead(head, bytes);
  for (std::size_t c = 0; c < record.Forces.size(); ++c)
    PutArray(bytes, ForcesOffset + ForceComponentStride * c, record.Forces[c]);
  PutArray(bytes, ForceStationPositionsOffset, record.StationPositions);
  return true;
}

// Encodes through a Put form into a fresh zero record appended to `out`.
template <typename Record, typename PutFields>
bool AppendRecord(const Record& record, std::size_t size, const PutFields& put, std::string& out, std::string* error) {
  std::string bytes(size, '\0');
  if (!put(record, bytes, error)) return false;
  out += bytes;
  return true;
}

}  // namespace

bool EncodeMemberForceRecord(const TMemberForceRecord& record, std::string& out, std::string* error) {
  return AppendRecord(record, MemberForceRecordSize, PutMemberForceRecord, out, error);
}

bool DecodeMemberForceRecord(std::string_view bytes, int memberCount, TMemberForceRecord& record) {
  if (bytes.size() < MemberForceRecordSize) return false;
  MemberHead head;
  if (!GetMemberHead(bytes, memberCount, head)) return false;
  SetHead(head, record);
  for (std::size_t c = 0; c < record.Forces.size(); ++c)
    GetArray(bytes, ForcesOffset + ForceComponentStride * c, record.Forces[c]);
  GetArray(bytes, ForceStationPositionsOffset, record.StationPositions);
  return true;
}

bool DecodeMemberForceComponent(std::string_view bytes, int memberCount, int component,
                                TMemberForceComponent& record) {
  if (bytes.size() < MemberForceRecordSize || !InRange(component, 1, 6)) return false;
  MemberHead head;
  if (!GetMemberHead(bytes, memberCount, head)) return false;
  SetHead(head, record);
  GetArray(bytes, ForcesOffset + ForceComponentStride * static_cast<std::size_t>(component - 1), record.Values);
  GetArray(bytes, ForceStationPositionsOffset, record.StationPositions);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Envelope.

namespace {

bool PutMemberEnvelopeRecord(const TMemberEnvelopeRecord& record, std::string& bytes, std::string* error) {
  const MemberHead head = HeadOf(record);
  if (!CheckMemberHead(head, error)) return false;
  PutMemberHead(head, bytes);
  PutArray(bytes, EnvelopeStationPositionsOffset, record.StationPositions);
  for (std::size_t i = 0; i < record.Bounds.size(); ++i)
    for (std::size_t r = 0; r < record.Bounds[i].size(); ++r)
      PutArray(bytes, EnvelopeBlocksOffset + EnvelopeBlockSize * i + EnvelopeRowSize * r, record.Bounds[i][r]);
  return true;
}

}  // namespace

bool EncodeMemberEnvelopeRecord(const TMemberEnvelopeRecord& record, std::string& out, std::string* error) {
  return AppendRecord(record, MemberEnvelopeRecordSize, PutMemberEnvelopeRecord, out, error);
}

bool DecodeMemberEnvelopeRecord(std::string_view bytes, int memberCount, TMemberEnvelopeRecord& record) {
  if (bytes.size() < MemberEnvelopeRecordSize) return false;
  MemberHead head;
  if (!GetMemberHead(bytes, memberCount, head)) return false;
  SetHead(head, record);
  GetArray(bytes, EnvelopeStationPositionsOffset, record.StationPositions);
  for (std::size_t i = 0; i < record.Bounds.size(); ++i)
    for (std::size_t r = 0; r < record.Bounds[i].size(); ++r)
      GetArray(bytes, EnvelopeBlocksOffset + EnvelopeBlockSize * i + EnvelopeRowSize * r, record.Bounds[i][r]);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Joint displacements and reactions.

namespace {

bool PutJointResultRecord(const TJointResultRecord& record, std::string& bytes, std::string* error) {
  if (!InRange(record.JointNumber, 0, ResultNumberLimit))
    return Fail(error, "joint number " + std::to_string(record.JointNumber) + " does not fit 16 bits");
  le::PutUInt16(bytes, NumberOffset, static_cast<unsigned>(record.JointNumber));
  PutArray(bytes, JointValuesOffset, record.Values);
  return true;
}

}  // namespace

bool EncodeJointResultRecord(const TJointResultRecord& record, std::string& out, std::string* error) {
  return AppendRecord(record, JointResultRecordSize, PutJointResultRecord, out, error);
}

bool DecodeJointResultRecord(std::string_view bytes, TJointResultRecord& record) {
  if (bytes.size() < JointResultRecordSize) return false;
  record.JointNumber = static_cast<int>(le::GetUInt16(bytes, NumberOffset));
  GetArray(bytes, JointValuesOffset, record.Values);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Design results.

namespace {

bool PutFrameDesignRecord(const TFrameDesignRecord& record, std::string& bytes, std::string* error) {
  const std::string who = "design record of member " + std::to_string(record.MemberNumber);
  if (!InRange(record.MemberNumber, 0, ResultNumberLimit))
    return Fail(error, who + ": the number does not fit 16 bits");
  if (!InRange(record.StationCount, 0, ResultStationCapacity))
    return Fail(error, who + ": " + std::to_string(record.StationCount) + " stations (at most 23)");
  if (!InRange(record.MemberPosition, 1, ResultNumberLimit))
    return Fail(error, who + ": table position " + std::to_string(record.MemberPosition) + " out of range");
  if (!InRange(record.ReportedStationCount, 0, 255) || !InRange(record.SectionShape, 0, 255) ||
      !InRange(record.MemberDesignKind, 0, 255))
    return Fail(error, who + ": a byte field is outside 0..255");
  if (!DesignIndexFits(record.MemberDesignKind, record.DesignSettingIndex))
    return Fail(error, who + ": design definition index " + std::to_string(record.DesignSettingIndex) +
                           " out of range");
  if (ReportedStations(record).empty())
    return Fail(error, who + ": the reported stations have no usable step");
  for (const TDesignStation& station : record.Stations) {
    if (!InRange(station.Status, 0, 255) || !InRange(station.StressCheckPassed, 0, 255) ||
        !InRange(station.SlendernessCheckPassed, 0, 255))
      return Fail(error, who + ": a station byte is outside 0..255");
  }

  le::PutUInt16(bytes, NumberOffset, static_cast<unsigned>(record.MemberNumber));
  le::PutUInt8(bytes, StationCountOffset, static_cast<unsigned>(record.StationCount));
  le::PutUInt8(bytes, DesignReportedCountOffset, static_cast<unsigned>(record.ReportedStationCount));
  le::PutUInt8(bytes, DesignSkipFirstOffset, record.SkipFirstStation ? 1 : 0);
  le::PutUInt8(bytes, DesignSkipLastOffset, record.SkipLastStation ? 1 : 0);
  le::PutUInt8(bytes, DesignShapeOffset, static_cast<unsigned>(record.SectionShape));
  le::PutUInt8(bytes, DesignIndexOffset, static_cast<unsigned>(record.DesignSettingIndex));
  le::PutUInt8(bytes, DesignKindOffset, static_cast<unsigned>(record.MemberDesignKind));
  le::PutUInt16(bytes, DesignPositionOffset, static_cast<unsigned>(record.MemberPosition));
  PutArray(bytes, DesignStationPositionsOffset, record.StationPositions);
  for (std::size_t i = 0; i < record.DesignForces.size(); ++i)
    for (std::size_t r = 0; r < record.DesignForces[i].size(); ++r)
      PutArray(bytes, DesignForcesOffset + DesignForceBlockSize * i + EnvelopeRowSize * r, record.DesignForces[i][r]);
  for (std::size_t i = 0; i < record.Stations.size(); ++i) {
    const TDesignStation& s = record.Stations[i];
    const std::size_t at = DesignStationsOffset + DesignStationSize * i;
    le::PutUInt8(bytes, at + StationStatusOffset, static_cast<unsigned>(s.Status));
    le::PutDouble(bytes, at + StationArea1Offset, s.RequiredArea1);
    le::PutDouble(bytes, at + StationArea2Offset, s.RequiredArea2);
    le::PutDouble(bytes, at + StationArea1Axis2Offset, s.RequiredArea1Axis2);
    le::PutDouble(bytes, at + StationArea2Axis2Offset, s.RequiredArea2Axis2);
    le::PutDouble(bytes, at + StationRatio1Offset, s.SteelRatio1);
    le::PutDouble(bytes, at + StationRatio2Offset, s.SteelRatio2);
    le::PutDouble(bytes, at + StationRatio1Axis2Offset, s.SteelRatio1Axis2);
    le::PutDouble(bytes, at + StationRatio2Axis2Offset, s.SteelRatio2Axis2);
    le::PutDouble(bytes, at + StationStirrupOffset, s.RequiredStirrupSpacing);
    le::PutDouble(bytes, at + StationStirrupAxis2Offset, s.RequiredStirrupSpacingAxis2);
    le::PutUInt8(bytes, at + StationStressCheckOffset, static_cast<unsigned>(s.StressCheckPassed));
    le::PutUInt8(bytes, at + StationSlendernessCheckOffset, static_cast<unsigned>(s.SlendernessCheckPassed));
    le::PutDouble(bytes, at + StationLargestStressOffset, s.LargestStress);
    le::PutDouble(bytes, at + StationSmallestStressOffset, s.SmallestStress);
  }
  return true;
}

}  // namespace

bool EncodeFrameDesignRecord(const TFrameDesignRecord& record, std::string& out, std::string* error) {
  return AppendRecord(record, FrameDesignRecordSize, PutFrameDesignRecord, out, error);
}

bool DecodeFrameDesignRecord(std::string_view bytes, int memberCount, TFrameDesignRecord& record) {
  if (bytes.size() < FrameDesignRecordSize) return false;
  record.MemberNumber = static_cast<int>(le::GetUInt16(bytes, NumberOffset));
  record.StationCount = static_cast<int>(le::GetUInt8(bytes, StationCountOffset));
  record.ReportedStationCount = static_cast<int>(le::GetUInt8(bytes, DesignReportedCountOffset));
  record.SkipFirstStation = le::GetUInt8(bytes, DesignSkipFirstOffset) != 0;
  record.SkipLastStation = le::GetUInt8(bytes, DesignSkipLastOffset) != 0;
  record.SectionShape = static_cast<int>(le::GetUInt8(bytes, DesignShapeOffset));
  record.DesignSettingIndex = static_cast<int>(le::GetUInt8(bytes, DesignIndexOffset));
  record.MemberDesignKind = static_cast<int>(le::GetUInt8(bytes, DesignKindOffset));
  record.MemberPosition = static_cast<int>(le::GetUInt16(bytes, DesignPositionOffset));
  if (record.StationCount > ResultStationCapacity || !InRange(record.MemberPosition, 1, memberCount) ||
      !DesignIndexFits(record.MemberDesignKind, record.DesignSettingIndex))
    return false;
  GetArray(bytes, DesignStationPositionsOffset, record.StationPositions);
  for (std::size_t i = 0; i < record.DesignForces.size(); ++i)
    for (std::size_t r = 0; r < record.DesignForces[i].size(); ++r)
      GetArray(bytes, DesignForcesOffset + DesignForceBlockSize * i + EnvelopeRowSize * r, record.DesignForces[i][r]);
  for (std::size_t i = 0; i < record.Stations.size(); ++i) {
    TDesignStation& s = record.Stations[i];
    const std::size_t at = DesignStationsOffset + DesignStationSize * i;
    s.Status = static_cast<int>(le::GetUInt8(bytes, at + StationStatusOffset));
    s.RequiredArea1 = le::GetDouble(bytes, at + StationArea1Offset);
    s.RequiredArea2 = le::GetDouble(bytes, at + StationArea2Offset);
    s.RequiredArea1Axis2 = le::GetDouble(bytes, at + StationArea1Axis2Offset);
    s.RequiredArea2Axis2 = le::GetDouble(bytes, at + StationArea2Axis2Offset);
    s.SteelRatio1 = le::GetDouble(bytes, at + StationRatio1Offset);
    s.SteelRatio2 = le::GetDouble(bytes, at + StationRatio2Offset);
    s.SteelRatio1Axis2 = le::GetDouble(bytes, at + StationRatio1Axis2Offset);
    s.SteelRatio2Axis2 = le::GetDouble(bytes, at + StationRatio2Axis2Offset);
    s.RequiredStirrupSpacing = le::GetDouble(bytes, at + StationStirrupOffset);
    s.RequiredStirrupSpacingAxis2 = le::GetDouble(bytes, at + StationStirrupAxis2Offset);
    s.StressCheckPassed = static_cast<int>(le::GetUInt8(bytes, at + StationStressCheckOffset));
    s.SlendernessCheckPassed = static_cast<int>(le::GetUInt8(bytes, at + StationSlendernessCheckOffset));
    s.LargestStress = le::GetDouble(bytes, at + StationLargestStressOffset);
    s.SmallestStress = le::GetDouble(bytes, at + StationSmallestStressOffset);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Displacement work file.

namespace {

bool PutDisplacementWorkRecord(const TDisplacementWorkRecord& record, std::string& bytes, std::string*) {
  PutArray(bytes, 0, record.EndI);
  PutArray(bytes, 24, record.EndJ);
  PutArray(bytes, 48, record.TranslationI);
  PutArray(bytes, 72, record.TranslationJ);
  return true;
}

}  // namespace

void EncodeDisplacementWorkRecord(const TDisplacementWorkRecord& record, std::string& out) {
  AppendRecord(record, DisplacementWorkRecordSize, PutDisplacementWorkRecord, out, nullptr);
}

bool DecodeDisplacementWorkRecord(std::string_view bytes, TDisplacementWorkRecord& record) {
  if (bytes.size() < DisplacementWorkRecordSize) return false;
  GetArray(bytes, 0, record.EndI);
  GetArray(bytes, 24, record.EndJ);
  GetArray(bytes, 48, record.TranslationI);
  GetArray(bytes, 72, record.TranslationJ);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Force-diagram work record header.

void PutDiagramRecordHeader(const TDiagramRecordHeader& header, std::string& record) {
  assert(record.size() >= DiagramRecordHeaderSize);
  const MemberHead head{header.MemberNumber, header.StationCount, header.Carried, header.MemberPosition};
  assert(CheckMemberHead(head, nullptr));
  PutMemberHead(head, record);
}

bool GetDiagramRecordHeader(std::string_view record, int memberCount, TDiagramRecordHeader& header) {
  if (record.size() < DiagramRecordHeaderSize) return false;
  MemberHead head;
  if (!GetMemberHead(record, memberCount, head)) return false;
  header = {head.number, head.stationCount, head.carried, head.position};
  return true;
}

// ---------------------------------------------------------------------------------------------
// Whole files.

ResultFileStatus VisitMemberForceFile(const std::string& path, int memberCount,
                                      const ResultVisitor<TMemberForceRecord>& visit) {
  return VisitRecords<TMemberForceRecord>(
      path, MemberForceRecordSize,
      [memberCount](std::string_view b, TMemberForceRecord& r) { return DecodeMemberForceRecord(b, memberCount, r); },
      visit);
}

ResultFileStatus ReadMemberForceFile(const std::string& path, int memberCount,
                                     std::vector<TMemberForceRecord>& records) {
  return CollectRecords(
      path, MemberForceRecordSize,
      [memberCount](std::string_view b, TMemberForceRecord& r) { return DecodeMemberForceRecord(b, memberCount, r); },
      records);
}

ResultFileStatus VisitMemberForceComponent(const std::string& path, int memberCount, int component,
                                           const ResultVisitor<TMemberForceComponent>& visit) {
  return VisitRecords<TMemberForceComponent>(
      path, MemberForceRecordSize,
      [memberCount, component](std::string_view b, TMemberForceComponent& r) {
        return DecodeMemberForceComponent(b, memberCount, component, r);
      },
      visit);
}

ResultFileStatus VisitMemberEnvelopeFile(const std::string& path, int memberCount,
                                         const ResultVisitor<TMemberEnvelopeRecord>& visit) {
  return VisitRecords<TMemberEnvelopeRecord>(
      path, MemberEnvelopeRecordSize,
      [memberCount](std::string_view b, TMemberEnvelopeRecord& r) {
        return DecodeMemberEnvelopeRecord(b, memberCount, r);
      },
      visit);
}

ResultFileStatus ReadMemberEnvelopeFile(const std::string& path, int memberCount,
                                        std::vector<TMemberEnvelopeRecord>& records) {
  return CollectRecords(
      path, MemberEnvelopeRecordSize,
      [memberCount](std::string_view b, TMemberEnvelopeRecord& r) {
        return DecodeMemberEnvelopeRecord(b, memberCount, r);
      },
      records);
}

ResultFileStatus VisitJointResultFile(const std::string& path, const ResultVisitor<TJointResultRecord>& visit) {
  return VisitRecords<TJointResultRecord>(path, JointResultRecordSize, DecodeJointResultRecord, visit);
}

ResultFileStatus ReadJointResultFile(const std::string& path, std::vector<TJointResultRecord>& records) {
  return CollectRecords(path, JointResultRecordSize, DecodeJointResultRecord, records);
}

ResultFileStatus VisitFrameDesignFile(const std::string& path, int memberCount,
                                      const ResultVisitor<TFrameDesignRecord>& visit) {
  return VisitRecords<TFrameDesignRecord>(
      path, FrameDesignRecordSize,
      [memberCount](std::string_view b, TFrameDesignRecord& r) { return DecodeFrameDesignRecord(b, memberCount, r); },
      visit);
}

ResultFileStatus ReadFrameDesignFile(const std::string& path, int memberCount,
                                     std::vector<TFrameDesignRecord>& records) {
  return CollectRecords(
      path, FrameDesignRecordSize,
      [memberCount](std::string_view b, TFrameDesignRecord& r) { return DecodeFrameDesignRecord(b, memberCount, r); },
      records);
}

ResultFileStatus VisitDisplacementWorkFile(const std::string& path,
                                           const ResultVisitor<TDisplacementWorkRecord>& visit) {
  return VisitRecords<TDisplacementWorkRecord>(path, DisplacementWorkRecordSize, DecodeDisplacementWorkRecord,
                                               visit);
}

ResultFileStatus ReadDisplacementWorkFile(const std::string& path, std::vector<TDisplacementWorkRecord>& records) {
  return CollectRecords(path, DisplacementWorkRecordSize, DecodeDisplacementWorkRecord, records);
}

// ---------------------------------------------------------------------------------------------
// Writers.

ResultFileWriter::ResultFileWriter(const std::string& path, FileSync sync) : stream_(path, sync), path_(path) {}

template <typename Record, typename PutFields>
bool ResultFileWriter::Put(const Record& record, std::size_t size, const PutFields& put) {
  if (failed_) return false;
  if (record_.size() != size) record_.assign(size, '\0');
  std::string why;
  if (!put(record, record_, &why)) {
    failed_ = true;
    error_ = path_ + ": " + why;
    return false;
  }
  stream_.Write(record_);
  return true;
}

bool ResultFileWriter::Append(const TMemberForceRecord& record) {
  return Put(record, MemberForceRecordSize, PutMemberForceRecord);
}
bool ResultFileWriter::Append(const TMemberEnvelopeRecord& record) {
  return Put(record, MemberEnvelopeRecordSize, PutMemberEnvelopeRecord);
}
bool ResultFileWriter::Append(const TJointResultRecord& record) {
  return Put(record, JointResultRecordSize, PutJointResultRecord);
}
bool ResultFileWriter::Append(const TFrameDesignRecord& record) {
  return Put(record, FrameDesignRecordSize, PutFrameDesignRecord);
}
bool ResultFileWriter::Append(const TDisplacementWorkRecord& record) {
  return Put(record, DisplacementWorkRecordSize, PutDisplacementWorkRecord);
}

bool ResultFileWriter::Commit(std::string* error) {
  if (failed_) {
    if (error != nullptr) *error = error_;
    return false;
  }
  return stream_.Commit(error);
}

namespace {

template <typename Record>
bool WriteRecords(const std::string& path, const std::vector<Record>& records, std::string* error,
                  FileSync sync = FileSync::BeforeRename) {
  ResultFileWriter writer(path, sync);
  for (const Record& record : records) writer.Append(record);
  return writer.Commit(error);
}

}  // namespace

bool WriteMemberForceFile(const std::string& path, const std::vector<TMemberForceRecord>& records,
                          std::string* error) {
  return WriteRecords(path, records, error);
}

bool WriteMemberEnvelopeFile(const std::string& path, const std::vector<TMemberEnvelopeRecord>& records,
                             std::string* error) {
  return WriteRecords(path, records, error);
}

bool WriteJointResultFile(const std::string& path, const std::vector<TJointResultRecord>& records,
                          std::string* error) {
  return WriteRecords(path, records, error);
}

bool WriteFrameDesignFile(const std::string& path, const std::vector<TFrameDesignRecord>& records,
                          std::string* error, FileSync sync) {
  return WriteRecords(path, records, error, sync);
}

bool WriteDisplacementWorkFile(const std::string& path, const std::vector<TDisplacementWorkRecord>& records,
                               std::string* error) {
  return WriteRecords(path, records, error);
}

}  // namespace quorvat
