// A stand-in solver for the solver-contract tests: started without arguments, it does what
// mode.txt in its current folder says: "ok" (writes Quorvat.end, exit 0), "err" (writes
// Quorvat.err, exit 1), "status" (exit 4, no file), "crash" (abort). It also records whether it
// saw a Quorvat.err when it started.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string ReadFile(const char* name) {
  std::string text;
  FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return text;
  char buffer[256];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  return text;
}

void WriteFile(const char* name, const std::string& text) {
  FILE* file = std::fopen(name, "wb");
  if (file == nullptr) std::exit(3);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) return 2;
  WriteFile("seen.txt", ReadFile("Quorvat.err").empty() ? "clean" : "stale");
  std::string mode = ReadFile("mode.txt");
  while (!mode.empty() && (mode.back() == '\n' || mode.back() == '\r')) mode.pop_back();
  if (mode == "ok") {
    WriteFile("Quorvat.end", "");
    return 0;
  }
  if (mode == "err") {
    WriteFile("Quorvat.err", "Structure is unstable\r\nat joint 3\r\n");
    return 1;
  }
  if (mode == "status") return 4;
  if (mode == "crash") std::abort();
  return 2;
}
