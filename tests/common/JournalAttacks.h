// Journals that no writer of the program leaves: each file a journal of a set of files may find in
// its place, for the tests of the model's set and of the drawing set. Each is refused before any
// file is touched; what it says names the file at fault, never what another file holds.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/TestHome.h"

namespace qvtest {

// What a folder holds: each entry's name, kind and bytes (a link's target, nothing of a pipe).
inline std::vector<std::string> FolderSnapshot(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::file_status status = entry.symlink_status();
    std::string line = entry.path().filename().string() + " ";
    if (fs::is_symlink(status)) line += "link " + fs::read_symlink(entry.path()).string();
    else if (fs::is_regular_file(status)) line += "file " + ReadBytes(entry.path());
    else if (fs::is_directory(status)) line += "folder";
    else line += "other";
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// What a journal of this version records of a file: "<device>:<inode>:<size>:<modified, ns>", or
// "-" where none is.
inline std::string RecordedState(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) return "-";
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
         std::to_string(info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec);
}
// A step "R" of a journal of this version in `folder`, for `target`'s temporary file ".<target>.abc123"
// as it stands (or, given, as `recordedAs` is) and the target as it stands.
inline std::string RecordedStep(const std::filesystem::path& folder, const std::string& target,
                                const std::filesystem::path& recordedAs = {}) {
  const std::string temporary = "." + target + ".abc123";
  return "R\t" + temporary + "\t" + target + "\t" +
         RecordedState(recordedAs.empty() ? folder / temporary : recordedAs) + "\t" + RecordedState(folder / target);
}

struct JournalAttack {
  const char* what;
  // Places the journal and what it names in `folder`; `outside` is a folder beside it.
  std::function<void(const std::filesystem::path& folder, const std::filesystem::path& outside)> place;
  bool foreign;        // refused as no journal of the set (else: a journal of the set that cannot be carried out)
  std::string names;   // a part of the reason: the file it names
};

// The secret line of a file outside the model's folder: no message may quote it.
inline constexpr char OutsideSecret[] = "root:x:0:0:secret outside the model's folder";

// The attacks on the journal `journal` of a set whose files include `own` and `ownToo`, written
// under the head line `head`; `foreign` is a file of another model beside them.
inline std::vector<JournalAttack> JournalAttacks(const std::string& head, const std::string& journal,
                                                 const std::string& own, const std::string& ownToo,
                                                 const std::string& foreign) {
  namespace fs = std::filesystem;
  const std::string temporary = "." + own + ".abc123";
  const auto journalOf = [head](const std::vector<std::string>& steps) {
    std::string text = head + "\r\n";
    for (const std::string& step : steps) text += step + "\r\n";
    return text + "END\r\n";
  };
  const auto step = [](const std::string& target) { return "R\t." + target + ".abc123\t" + target; };
  const auto write = [journal](const fs::path& folder, const std::string& text) { WriteBytes(folder / journal, text); };
  return {
      {"a file outside the folder",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, journalOf({"R\t" + temporary + "\t../outside/victim"}));
       },
       true, journal},
      {"a path through ..",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, journalOf({"R\t" + temporary + "\t" + own + "/../../outside/victim"}));
       },
       true, journal},
      {"a temporary file that is a link out of the folder",
       [=](const fs::path& f, const fs::path&) {
         fs::create_symlink("../outside/victim", f / temporary);
         write(f, journalOf({step(own)}));
       },
       true, temporary},
      {"a temporary file that is a link, second of two",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / ("." + ownToo + ".abc123"), "new");
         fs::create_symlink("../outside/victim", f / temporary);
         write(f, journalOf({step(ownToo), step(own)}));
       },
       true, temporary},
      {"a temporary file that is a folder",
       [=](const fs::path& f, const fs::path&) {
         fs::create_directory(f / temporary);
         write(f, journalOf({step(own)}));
       },
       true, temporary},
      {"another model's file",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / foreign, "of the other model");
         WriteBytes(f / ("." + foreign + ".abc123"), "new");
         write(f, journalOf({step(foreign)}));
       },
       true, foreign},
      {"a temporary file of another pattern",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / ("." + own + ".abc1234"), "new");
         write(f, journalOf({"R\t." + own + ".abc1234\t" + own}));
       },
       true, journal},
      {"one file named twice",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, journalOf({step(own), step(own)}));
       },
       true, journal},
      {"no step", [=](const fs::path& f, const fs::path&) { write(f, journalOf({})); }, true, journal},
      {"no end line",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, head + "\r\n" + step(own) + "\r\n");
       },
       true, journal},
      {"longer than any journal of the set",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         std::string text = head + "\r\n";
         while (text.size() < 1 << 20) text += step(own) + "\r\n";
         write(f, text + "END\r\n");
       },
       true, journal},
      {"binary bytes",
       [=](const fs::path& f, const fs::path&) { write(f, std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 14)); },
       true, journal},
      {"a folder", [=](const fs::path& f, const fs::path&) { fs::create_directory(f / journal); }, true, journal},
      {"a pipe", [=](const fs::path& f, const fs::path&) { ::mkfifo((f / journal).c_str(), 0644); }, true, journal},
      {"a link to a journal outside",
       [=](const fs::path& f, const fs::path& outside) {
         WriteBytes(outside / temporary, "new");
         WriteBytes(outside / "journal", journalOf({step(own)}));
         fs::create_symlink("../outside/journal", f / journal);
       },
       true, journal},
      {"a file of the set that is a link",
       [=](const fs::path& f, const fs::path& outside) {
         fs::rename(f / own, outside / "real");
         fs::create_symlink("../outside/real", f / own);
         WriteBytes(f / temporary, "new");
         write(f, journalOf({step(own)}));
       },
       false, own},
      {"a temporary file gone and its file not the one saved",
       [=](const fs::path& f, const fs::path&) { write(f, journalOf({step(own) + "\t1"})); }, false, temporary},
      // A temporary file is carried out only when it is the very file the journal recorded.
      {"a temporary file that is a hard link of a file outside",
       [=](const fs::path& f, const fs::path& outside) {
         fs::create_hard_link(outside / "victim", f / temporary);
         write(f, journalOf({step(own)}));
       },
       true, temporary},
      {"a hard link of a file outside, recorded as it is",
       [=](const fs::path& f, const fs::path& outside) {
         fs::create_hard_link(outside / "victim", f / temporary);
         write(f, journalOf({RecordedStep(f, own)}));
       },
       true, temporary},
      {"a temporary file that is not the one recorded",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, journalOf({RecordedStep(f, own, f / ownToo)}));
       },
       true, temporary},
      {"a temporary file of an earlier version's journal that is not the inode it gives",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         struct stat other {};
         ::lstat((f / ownToo).c_str(), &other);
         write(f, journalOf({step(own) + "\t" + std::to_string(other.st_ino)}));
       },
       true, temporary},
      // A journal whose files changed since it was written is not carried out over them.
      {"a file changed since the journal was written",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, journalOf({RecordedStep(f, own)}));
         WriteBytes(f / own, "saved later by another program");
       },
       false, own},
      {"a file removed since the journal was written",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, journalOf({RecordedStep(f, own)}));
         fs::remove(f / own);
       },
       false, own},
      {"a file newer than an earlier version's journal",
       [=](const fs::path& f, const fs::path&) {
         WriteBytes(f / temporary, "new");
         write(f, journalOf({step(own)}));
         const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
         fs::last_write_time(f / journal, hourAgo);
         fs::last_write_time(f / temporary, hourAgo);
       },
       false, own},
  };
}

}  // namespace qvtest
