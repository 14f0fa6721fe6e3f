// <base>.dam: any bytes are refused or read without harm; what is read is written back field by
// field. Filler bytes, which no field of the record covers (the alignment gaps of its layout), carry
// nothing: a save writes them as zero, so they are not compared. A short text's bytes past its
// length are outside its field as well.
#include <vector>

#include "FuzzSupport.h"
#include "core/DetailingMemberRecord.h"
#include "modelfile/DetailingSideFiles.h"

using namespace quorvat;

namespace {

// The bytes some field of a record covers: a record read from bytes all 0xFF comes back with every
// field at its widest (counts and text lengths at their capacity), so that its encoding is non-zero
// exactly where a field lies.
const std::vector<bool>& FieldBytes() {
  static const std::vector<bool> mask = [] {
    TDetailingMember widest;
    DecodeDetailingMember(std::string(DetailingMemberRecordSize, '\xFF'), widest);
    const std::string bytes = EncodeDetailingMember(widest);
    std::vector<bool> covered(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) covered[i] = bytes[i] != '\0';
    return covered;
  }();
  return mask;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("in.dam", data, size);
  fuzz::QuietReporter reporter;
  Model model;
  ResetModel(model);
  if (ReadBeamDrawingRecords(model, path, reporter) != SideFileStatus::Read) return 0;
  const std::string saved = fuzz::ScratchPath("saved.dam");
  QUORVAT_FUZZ_CHECK(WriteDetailingMemberFile(model, saved, reporter));
  std::string bytes;
  QUORVAT_FUZZ_CHECK(ReadFileBytes(saved, bytes));
  QUORVAT_FUZZ_CHECK(bytes.size() == size);

  // The save reads back to the same fields, record by record, and saves to the same bytes.
  Model back;
  ResetModel(back);
  QUORVAT_FUZZ_CHECK(ReadBeamDrawingRecords(back, saved, reporter) == SideFileStatus::Read);
  QUORVAT_FUZZ_CHECK(back.DetailingMembers.Count() == model.DetailingMembers.Count());
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<bool>& fields = FieldBytes();
  for (std::size_t r = 0; r * DetailingMemberRecordSize < size; ++r) {
    const std::size_t at = r * DetailingMemberRecordSize;
    TDetailingMember read, reread;
    QUORVAT_FUZZ_CHECK(DecodeDetailingMember(input.substr(at, DetailingMemberRecordSize), read));
    QUORVAT_FUZZ_CHECK(DecodeDetailingMember(std::string_view(bytes).substr(at, DetailingMemberRecordSize), reread));
    QUORVAT_FUZZ_CHECK(EncodeDetailingMember(read) == EncodeDetailingMember(reread));
    // Filler is written as zero.
    for (std::size_t i = 0; i < DetailingMemberRecordSize; ++i)
      QUORVAT_FUZZ_CHECK(fields[i] || bytes[at + i] == '\0');
  }
  std::string again;
  const std::string savedAgain = fuzz::ScratchPath("again.dam");
  QUORVAT_FUZZ_CHECK(WriteDetailingMemberFile(back, savedAgain, reporter));
  QUORVAT_FUZZ_CHECK(ReadFileBytes(savedAgain, again));
  QUORVAT_FUZZ_CHECK(again == bytes);
  return 0;
}
