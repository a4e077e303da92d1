#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

enum class LineEnd { CrLf, Lf, Cr, None };

// One line of a level file with the break that ended it.
struct Line {
  std::string text;
  LineEnd end = LineEnd::None;
};

// Splits at CR LF, a lone CR or a lone LF, as the game does, remembering which one it was. A file
// that ends in a break has no empty last line.
inline std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", begin);
    if (stop == std::string_view::npos) {
      lines.push_back({std::string(text.substr(begin)), LineEnd::None});
      break;
    }
    Line line{std::string(text.substr(begin, stop - begin)), LineEnd::Lf};
    begin = stop + 1;
    if (text[stop] == '\r') {
      line.end = LineEnd::Cr;
      if (begin < text.size() && text[begin] == '\n') {
        line.end = LineEnd::CrLf;
        ++begin;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zandrel
