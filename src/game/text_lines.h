#pragma once

#include <string_view>
#include <vector>

namespace zandrel {

enum class LineEnd { CrLf, Lf, Cr, None };

// One line of a text with the break that ended it. The text is a view into the split text.
struct TextLine {
  std::string_view text;
  LineEnd end = LineEnd::None;
};

// Lines end at CR LF, a lone CR or a lone LF, so that a file saved by any editor reads the same.
// A final line break starts no further line. The level files, the high-score file and the level
// checker all read their lines through here.
inline std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", start);
    if (stop == std::string_view::npos) {
      lines.push_back({text.substr(start), LineEnd::None});
      break;
    }
    TextLine line{text.substr(start, stop - start), LineEnd::Lf};
    start = stop + 1;
    if (text[stop] == '\r') {
      line.end = LineEnd::Cr;
      if (start < text.size() && text[start] == '\n') {
        line.end = LineEnd::CrLf;
        ++start;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zandrel
