// What a result layer's pictures were built from.
#include "view/ResultSources.h"

#include <sys/stat.h>

namespace quorvat {

FileIdentity FileIdentityOf(const std::string& path) {
  FileIdentity identity;
  identity.path = path;
  struct stat status {};
  if (!path.empty() && ::stat(path.c_str(), &status) == 0) {
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.node = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::int64_t>(status.st_size);
    identity.time = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  }
  return identity;
}

}  // namespace quorvat
