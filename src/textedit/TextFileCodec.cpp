// The text editor's files between TCVN3 with CR LF on disk and UTF-8 in the editor.
#include "textedit/TextFileCodec.h"

#include <algorithm>

#include "core/Tcvn3.h"

namespace quorvat {

std::string DecodeTextFile(std::string_view bytes) {
  std::string text = Tcvn3ToUtf8(bytes);
  // TCVN3 keeps CR and LF as themselves, so the line ends can be dropped after the decode.
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size(); ++in) {
    if (text[in] == '\r' && in + 1 < text.size() && text[in + 1] == '\n') continue;
    text[out++] = text[in];
  }
  text.resize(out);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

bool EncodeTextFile(std::string_view text, std::string& bytes, UnencodableCharacter* bad) {
  bytes.clear();
  if (text.empty()) return true;
  const auto lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  bytes.reserve(text.size() + lineCount);
  std::string encoded;
  std::size_t line = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++line;
    std::string character;
    if (!Utf8ToTcvn3(text.substr(start, end - start), encoded, &character)) {
      if (bad != nullptr) *bad = {line, character};
      return false;
    }
    bytes += encoded;
    bytes += "\r\n";
    start = end + 1;
  }
  return true;
}

}  // namespace quorvat
