/*
 * Checks how text is cut into lines and which break ended each one, using a table of inputs with
 * the expected texts and ends side by side.
 */
#include "game/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandrel {
namespace {

// The lists lines and ends run in parallel, one element per line; an end of None marks text that
// stops without a break.
struct LineCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
  std::vector<LineEnd> ends;
};

TEST(SplitLines, BreaksAtCrLfALoneCrOrALoneLf) {
  using enum LineEnd;
  const LineCase cases[] = {
      {"empty", "", {}, {}},
      {"no break", "a", {"a"}, {None}},
      {"final CR LF starts no line", "a\r\n", {"a"}, {CrLf}},
      {"final CR", "a\r", {"a"}, {Cr}},
      {"final LF", "a\n", {"a"}, {Lf}},
      {"each kind", "a\r\nb\rc\nd", {"a", "b", "c", "d"}, {CrLf, Cr, Lf, None}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}, {Lf, Cr, None}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}, {Cr, CrLf, None}},
      {"blank lines", "\r\n\n\r", {"", "", ""}, {CrLf, Lf, Cr}},
      {"spaces and tabs stay", " a\t\r\n", {" a\t"}, {CrLf}},
      {"NUL is text", std::string("a\0b\n", 4), {std::string("a\0b", 3)}, {Lf}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Texts and ends are gathered apart, so a wrong break kind is reported separately from a wrong
    // cut.
    std::vector<std::string> lines;
    std::vector<LineEnd> ends;
    for (const TextLine& line : SplitLines(c.text)) {
      lines.emplace_back(line.text);
      ends.push_back(line.end);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(ends, c.ends);
  }
}

}  // namespace
}  // namespace zandrel
