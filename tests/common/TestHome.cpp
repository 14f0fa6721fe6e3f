// Per-test home folders: tests never see each other's settings or work files.
#include "common/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

#include "core/TextFile.h"

namespace qvtest {
namespace {

std::filesystem::path g_home;

class FreshHomeListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvat-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    g_home = pattern;
    ::setenv("QUORVAT_HOME", g_home.c_str(), 1);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::error_code ec;
    std::filesystem::remove_all(g_home, ec);
    g_home.clear();
  }
};

}  // namespace

void InstallFreshHomeListener() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHomeListener);
}

std::filesystem::path TestHome() { return g_home; }

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool LeaveKilledWritersTemporary(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::string made = (path.parent_path() / ".made.XXXXXX").string();
  const int fd = quorvat::CreateLockedTemporary(made);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ::close(fd);
  return written && ::rename(made.c_str(), path.c_str()) == 0;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qvtest
