/*
 * Turns hashes, counts, text values, cells, keys and ends into short ASCII forms and back. Nothing
 * is shared but constant tables, which serve both directions of a lookup so that the two stay in
 * step. Parsers report bad input through an empty optional, the key lookups through 0, so a caller
 * must test the result before using it.
 */
#include "replay_text.h"

#include <array>
#include <charconv>

#include "game/keys.h"
#include "replay.h"

namespace zandrel {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Takes an unsigned byte because a negative char would index outside kHexDigits; a newline, 0x0a,
// gives \x0a.
std::string ByteEscape(unsigned char byte) {
  return std::string{'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct KeyLetterPair {
  int key;
  char letter;
};
// Letters here must be neither digits nor '#', which the input uses for tick counts and for keys
// without a letter.
constexpr std::array<KeyLetterPair, 6> kKeyLetters = {{
    {Key::Left, 'L'},
    {Key::Up, 'U'},
    {Key::Right, 'R'},
    {Key::Down, 'D'},
    {Key::Space, 'F'},  // fire
    {Key::P, 'P'},
}};

}  // namespace

std::string HexWord(std::uint64_t value) {
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = kHexDigits[value & 0xf];
  return text;
}

std::optional<std::uint64_t> ParseHexWord(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = HexValue(c);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint64_t>(digit);
  }
  return value;
}

std::optional<std::int64_t> ParseCount(std::string_view text, std::int64_t max) {
  // Eighteen digits stay below the int64 limit of about 9.2e18.
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end test catches 12x; the
  // '-' test also refuses -0, which would parse as 0.
  if (error != std::errc{} || end != text.data() + text.size() || text[0] == '-' || value > max) {
    return std::nullopt;
  }
  return value;
}

std::string EscapeValue(std::string_view raw) {
  std::string text;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const auto byte = static_cast<unsigned char>(raw[i]);
    // Of two blanks at the end the last alone is escaped, since the one before it no longer ends
    // the line.
    const bool lastBlank = byte == ' ' && i + 1 == raw.size();
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte < 0x20 || byte > 0x7e || lastBlank) {
      text += ByteEscape(byte);
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

std::optional<std::string> UnescapeValue(std::string_view text) {
  std::string raw;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      raw += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      raw += '\\';
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexValue(text[i + 2]) >= 0 &&
               HexValue(text[i + 3]) >= 0) {
      raw += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      // Moves to the last digit, and the loop then steps past it; \x1b gives 1 * 16 + 11 = 27.
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return raw;
}

// Works one way: a backslash stays single, so the result must not go to UnescapeValue.
std::string EscapeForTerminal(std::string_view raw) {
  std::string text;
  for (const char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      text += ByteEscape(byte);
    } else {
      text += c;
    }
  }
  return text;
}

// A shown cell with picture 2 gives 'C', a hidden one 'c'. The scheme has room for at most 26
// pictures.
char CellCode(const Cell& cell) {
  const char base = cell.shown ? 'A' : 'a';
  return static_cast<char>(base + static_cast<int>(cell.picture));
}

std::optional<Cell> CellFromCode(char code) {
  if (code >= 'a' && code < 'a' + kPictureCount)
    return Cell{false, static_cast<Picture>(code - 'a')};
  if (code >= 'A' && code < 'A' + kPictureCount)
    return Cell{true, static_cast<Picture>(code - 'A')};
  return std::nullopt;
}

char KeyLetter(int key) {
  for (const KeyLetterPair& pair : kKeyLetters) {
    if (pair.key == key) return pair.letter;
  }
  return 0;
}

int KeyFromLetter(char letter) {
  for (const KeyLetterPair& pair : kKeyLetters) {
    if (pair.letter == letter) return pair.key;
  }
  return 0;
}

}  // namespace zandrel

namespace zandrel {

namespace {

struct EndNamePair {
  ReplayEnd end;
  std::string_view name;
};
constexpr std::array<EndNamePair, 6> kEndNames = {{
    {ReplayEnd::Lost, "lost"},
    {ReplayEnd::Cleared, "cleared"},
    {ReplayEnd::Restarted, "restarted"},
    {ReplayEnd::Quit, "quit"},
    {ReplayEnd::Closed, "closed"},
    {ReplayEnd::Signal, "signal"},
}};

}  // namespace

std::string_view EndName(ReplayEnd end) {
  for (const EndNamePair& pair : kEndNames) {
    if (pair.end == end) return pair.name;
  }
  // Reached for a value without a table entry, so a new end needs its own entry to be told apart
  // from a loss.
  return "lost";
}

std::optional<ReplayEnd> EndFromName(std::string_view name) {
  for (const EndNamePair& pair : kEndNames) {
    if (pair.name == name) return pair.end;
  }
  return std::nullopt;
}

}  // namespace zandrel
