#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/board.h"

namespace zandrel {

// The small text forms the replay file is made of.

// Sixteen lower-case hex digits.
std::string HexWord(std::uint64_t value);
// Exactly sixteen hex digits, either case.
std::optional<std::uint64_t> ParseHexWord(std::string_view text);
// A decimal number from 0 to max, digits only.
std::optional<std::int64_t> ParseCount(std::string_view text, std::int64_t max);

// A text value as the file holds it: printable ASCII stays, a backslash doubles, every other
// byte (and a blank at the end, which editors drop) becomes \xHH. The file itself is therefore
// plain ASCII whatever a player typed as a name.
std::string EscapeValue(std::string_view raw);
std::optional<std::string> UnescapeValue(std::string_view text);
// For printing a text from a file on a terminal: control characters and bytes past ASCII as \xHH.
std::string EscapeForTerminal(std::string_view raw);

// One cell as one letter: its picture a … t in picture order, upper case when the cell is shown.
char CellCode(const Cell& cell);
std::optional<Cell> CellFromCode(char code);

// The keys of play as one letter each in the input; any other key is written #code.
char KeyLetter(int key);         // 0 for a key without a letter
int KeyFromLetter(char letter);  // 0 for no key

}  // namespace zandrel
