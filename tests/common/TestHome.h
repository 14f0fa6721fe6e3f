// Gives every test a fresh, empty QUORVAT_HOME and a way to reach its folder.
#pragma once
#include <filesystem>
#include <string>

namespace qvtest {

// Registers the listener that creates and removes the per-test home folder.
void InstallFreshHomeListener();

// The current test's QUORVAT_HOME.
std::filesystem::path TestHome();

// Writes bytes to a file (creating folders), for fixtures made inside a test.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// Leaves at `path` what a writer killed before its rename leaves: a temporary file the program
// made (carrying its mark, see core/TextFile.h) that nobody holds. False where it cannot be made.
bool LeaveKilledWritersTemporary(const std::filesystem::path& path, const std::string& bytes);

// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace qvtest
