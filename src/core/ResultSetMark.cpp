// The mark of a whole result set.
#include "core/ResultSetMark.h"

#include <openssl/evp.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/TextFile.h"

namespace quorvat {

namespace {

// The reader accepts all four heads; WriteMark only ever writes version 4, or version 2 when it is
// given no settings.
constexpr std::string_view ResultSetMarkHead = "QUORVAT RESULT SET 4";
constexpr std::string_view LeglessResultSetMarkHead = "QUORVAT RESULT SET 3";  // design lines without the legs
constexpr std::string_view SettinglessResultSetMarkHead = "QUORVAT RESULT SET 2";  // no design lines
constexpr std::string_view EarlierResultSetMarkHead = "QUORVAT RESULT SET 1";      // no model line
constexpr std::string_view ModelLineKey = "MODEL";
constexpr std::string_view DesignLineKey = "DESIGN ";
// Seven reals and four integers come before the name; a version-3 mark has no Legs, so it is read
// with one number fewer.
constexpr std::size_t DesignNumbers = 11;  // 10 in a mark without the stirrups' legs
constexpr std::string_view ResultSetMarkEnd = "END";
// The SHA-256 digest of IdentifyModelFile is 32 bytes, written as two lowercase hex digits per
// byte.
constexpr std::size_t DigestDigits = 64;

// For a model of 1234 bytes this gives "MODEL 1234 " followed by the 64 digits.
std::string ModelLine(const ModelFileIdentity& model) {
  return std::string(ModelLineKey) + " " + std::to_string(model.Size) + " " + model.Digest;
}

// At most 18 digits keeps std::stoull within range, because 10^18 - 1 is below 2^64; an empty
// string or a sign is refused.
bool IsDecimal(const std::string& digits) {
  return !digits.empty() && digits.size() <= 18 && digits.find_first_not_of("0123456789") == std::string::npos;
}

// The size runs up to the first blank after the key, and the digest is the rest of the line.
// Uppercase hex, a second blank or a digest of the wrong length all give none.
std::optional<ModelFileIdentity> ParseModelLine(const std::string& line) {
  const std::string head = std::string(ModelLineKey) + " ";
  if (!line.starts_with(head)) return std::nullopt;
  const std::size_t blank = line.find(' ', head.size());
  if (blank == std::string::npos) return std::nullopt;
  const std::string size = line.substr(head.size(), blank - head.size());
  const std::string digest = line.substr(blank + 1);
  if (!IsDecimal(size) || digest.size() != DigestDigits ||
      digest.find_first_not_of("0123456789abcdef") != std::string::npos)
    return std::nullopt;
  return ModelFileIdentity{std::stoull(size), digest};
}

// With no format given, std::to_chars writes the shortest text that reads back to the same double,
// so ParseDesignLine restores each value exactly.
std::string Number(double value) {
  char text[40];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// Every number is followed by one blank and the name comes last. The name may therefore hold
// blanks, because the parser takes all that follows the last counted blank.
std::string DesignLine(const TDecidedMaterials& m) {
  std::string line(DesignLineKey);
  for (const double value : {m.Rb, m.Rbt, m.Rs, m.StirrupRs, m.Rsw, m.Cover, m.Cover2}) line += Number(value) + " ";
  for (const int size : {m.Stirrup, m.SmallestBar, m.LargestBar, m.Legs}) line += std::to_string(size) + " ";
  return line + m.Name;
}

// This reads `numbers` fields, each ending in a blank: the first seven into the reals and the rest
// into the integers. Each field must be consumed whole, so "1.5x" or an empty field (two blanks in
// a row) fails. With 10 numbers, Legs keeps the value of a default-constructed TDecidedMaterials.
std::optional<TDecidedMaterials> ParseDesignLine(const std::string& line, std::size_t numbers) {
  if (!line.starts_with(DesignLineKey)) return std::nullopt;
  TDecidedMaterials m;
  double* reals[] = {&m.Rb, &m.Rbt, &m.Rs, &m.StirrupRs, &m.Rsw, &m.Cover, &m.Cover2};
  int* sizes[] = {&m.Stirrup, &m.SmallestBar, &m.LargestBar, &m.Legs};
  std::size_t at = DesignLineKey.size();
  for (std::size_t k = 0; k < numbers; ++k) {
    const std::size_t blank = line.find(' ', at);
    if (blank == std::string::npos) return std::nullopt;
    const char* first = line.data() + at;
    const char* last = line.data() + blank;
    const auto read = k < std::size(reals) ? std::from_chars(first, last, *reals[k])
                                           : std::from_chars(first, last, *sizes[k - std::size(reals)]);
    if (read.ec != std::errc() || read.ptr != last) return std::nullopt;
    at = blank + 1;
  }
  m.Name = line.substr(at);
  return m;
}

// The lines of a mark that reads as one: the head, for a mark of this version its model and its
// design settings, the file lines and the end. Files are not looked at.
struct MarkLines {
  // None for a version-1 mark.
  std::optional<ModelFileIdentity> model;
  // None for versions 1 and 2; it may be an empty vector for versions 3 and 4.
  std::optional<std::vector<TDecidedMaterials>> designs;
  // Each line is "<suffix> <size>", for example ".n1 1304". The lines are checked only by
  // MarkedFiles.
  std::vector<std::string> files;
};

std::optional<MarkLines> ReadMark(const std::string& baseName) {
  std::vector<std::string> lines;
  if (baseName.empty() || !ReadTextLines(ResultSetMarkFileName(baseName), lines)) return std::nullopt;
  // Any mark that does not end in END is refused, so a mark cut short is never half-read.
  if (lines.size() < 2 || lines.back() != ResultSetMarkEnd) return std::nullopt;
  MarkLines mark;
  std::size_t first = 1;
  const bool legless = lines.front() == LeglessResultSetMarkHead;
  if (lines.front() == ResultSetMarkHead || legless || lines.front() == SettinglessResultSetMarkHead) {
    if (lines.size() < 3 || !(mark.model = ParseModelLine(lines[1]))) return std::nullopt;
    first = 2;
    if (lines.front() != SettinglessResultSetMarkHead) {
      mark.designs.emplace();
      // The condition first + 1 < lines.size() keeps the END line from being taken as a design
      // line. The loop stops at the first line that is not a design line.
      for (; first + 1 < lines.size() && lines[first].starts_with(DesignLineKey); ++first) {
        const std::optional<TDecidedMaterials> design = ParseDesignLine(lines[first], legless ? DesignNumbers - 1 : DesignNumbers);
        if (!design) return std::nullopt;
        mark.designs->push_back(*design);
      }
    }
  } else if (lines.front() != EarlierResultSetMarkHead) {
    return std::nullopt;
  }
  // What lies between the head lines and END is taken as file lines, with no check here.
  mark.files.assign(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end() - 1);
  return mark;
}

// A mark of this version, or (`designs` none) one that names no settings.
bool WriteMark(const std::string& baseName, const ModelFileIdentity& model,
               const std::optional<std::vector<TDecidedMaterials>>& designs, const std::vector<std::string>& files,
               std::string* error) {
  // An empty vector of designs still writes the version-4 head, with no DESIGN lines; only an
  // absent vector gives version 2.
  std::vector<std::string> lines = {std::string(designs ? ResultSetMarkHead : SettinglessResultSetMarkHead),
                                    ModelLine(model)};
  if (designs) {
    for (const TDecidedMaterials& design : *designs) lines.push_back(DesignLine(design));
  }
  lines.insert(lines.end(), files.begin(), files.end());
  lines.emplace_back(ResultSetMarkEnd);
  const std::string mark = ResultSetMarkFileName(baseName);
  // The mark is synced once it is written, so that it can be relied on to be there.
  return WriteTextLines(mark, lines, error) && SyncFiles({mark}, error);
}

}  // namespace

std::string ResultSetMarkFileName(const std::string& baseName) { return baseName + ".kqs"; }

// The file is read in 64 KiB blocks; its byte count becomes Size and its SHA-256 becomes Digest,
// high nibble first (byte 0xA3 gives "a3"). A read error or an OpenSSL failure gives none rather
// than a partial identity.
std::optional<ModelFileIdentity> IdentifyModelFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
  ModelFileIdentity identity;
  char buffer[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    if (EVP_DigestUpdate(context.get(), buffer, n) != 1) return std::nullopt;
    identity.Size += n;
  }
  if (std::ferror(file.get()) != 0) return std::nullopt;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return std::nullopt;
  static constexpr char Hex[] = "0123456789abcdef";
  for (unsigned int i = 0; i < length; ++i) {
    identity.Digest.push_back(Hex[digest[i] >> 4]);
    identity.Digest.push_back(Hex[digest[i] & 0x0f]);
  }
  return identity;
}

bool WriteResultSetMark(const std::string& baseName, const std::vector<std::string>& paths,
                        const ModelFileIdentity& model, const std::vector<TDecidedMaterials>& designs,
                        std::string* error) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    // Only paths that are the base name plus a suffix are recorded, and a path that is not a
    // regular file is skipped without error. For base "/m/frame", "/m/frame.n1" of 1304 bytes
    // becomes ".n1 1304".
    if (!path.starts_with(baseName) || path.size() == baseName.size()) continue;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // An error in sizing a file that exists fails the whole mark, so no mark is written.
    if (ec) {
      if (error != nullptr) *error = path + ": " + ec.message();
      return false;
    }
    files.push_back(path.substr(baseName.size()) + " " + std::to_string(size));
  }
  return WriteMark(baseName, model, designs, files, error);
}

namespace {

// The files a mark names, each there and of its size; none when one is not.
std::vector<std::string> MarkedFiles(const std::string& baseName, const MarkLines& mark) {
  // The result is all or nothing: one bad line, missing file or changed size gives an empty
  // vector. A mark that names no files also gives an empty vector, which the callers below treat
  // as no whole set.
  std::vector<std::string> paths;
  for (const std::string& line : mark.files) {
    const std::size_t blank = line.rfind(' ');
    // A suffix names a file beside the model: ".n1", never a path elsewhere.
    if (blank == std::string::npos || blank == 0 || line[0] != '.' || line.find('/') != std::string::npos) return {};
    const std::string digits = line.substr(blank + 1);
    if (!IsDecimal(digits)) return {};
    const std::uintmax_t size = std::stoull(digits);
    const std::string path = baseName + line.substr(0, blank);
    std::error_code ec;
    // The error code is tested last because both calls can set it; the size comparison runs before
    // that test.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) != size || ec) return {};
    paths.push_back(path);
  }
  return paths;
}

}  // namespace

std::vector<std::string> WholeResultSet(const std::string& baseName) {
  const std::optional<MarkLines> mark = ReadMark(baseName);
  return mark ? MarkedFiles(baseName, *mark) : std::vector<std::string>{};
}

// This is none for a version-1 mark even when its files are whole, because such a mark has no
// model line.
std::optional<ModelFileIdentity> ResultSetModel(const std::string& baseName) {
  const std::optional<MarkLines> mark = ReadMark(baseName);
  if (!mark || MarkedFiles(baseName, *mark).empty()) return std::nullopt;
  return mark->model;
}

// This is none for versions 1 and 2, which record no settings.
std::optional<std::vector<TDecidedMaterials>> ResultSetDesigns(const std::string& baseName) {
  const std::optional<MarkLines> mark = ReadMark(baseName);
  if (!mark || MarkedFiles(baseName, *mark).empty()) return std::nullopt;
  return mark->designs;
}

bool RestampResultSetMark(const std::string& baseName, const ModelFileIdentity& model, std::string* error) {
  // A mark that never named its model is not given one now: its set may be another model's.
  const std::optional<MarkLines> mark = ReadMark(baseName);
  // A version-1 mark is refused here, because mark->model is none.
  if (!mark || !mark->model || MarkedFiles(baseName, *mark).empty()) {
    if (error != nullptr) *error = ResultSetMarkFileName(baseName) + ": no whole result set";
    return false;
  }
  // When the identity already matches, nothing is written. Otherwise the mark is written again
  // with its own settings and file lines; a version-3 mark comes back as version 4, with Legs as
  // ParseDesignLine left it.
  if (mark->model == model) return true;
  return WriteMark(baseName, model, mark->designs, mark->files, error);
}

}  // namespace quorvat
