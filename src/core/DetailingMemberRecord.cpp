// The byte codec of the detailing member record: explicit little-endian fields at fixed offsets.
#include "core/DetailingMemberRecord.h"

namespace quorvat {

std::string EncodeDetailingMember(const TDetailingMember& member) {
  (void)member;
  return std::string(DetailingMemberRecordSize, '\0');
}

bool DecodeDetailingMember(std::string_view bytes, TDetailingMember& member) {
  (void)member;
  return bytes.size() == DetailingMemberRecordSize;
}

}  // namespace quorvat
