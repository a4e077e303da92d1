#include "integer_text.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "game/message.h"

namespace zandrel {

std::int32_t IntegerFromText(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars already refuses blanks and a '+' sign; demand that it used the whole text.
  if (text.empty() || error != std::errc() || ptr != end) {
    throw MessageError(MessageId::NotAnInteger, {std::string(text)});
  }
  return value;
}

}  // namespace zandrel
