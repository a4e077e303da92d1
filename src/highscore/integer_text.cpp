#include "integer_text.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace zandrel {

std::int32_t IntegerFromText(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // from_chars already refuses blanks and a '+' sign; demand that it used the whole text.
  if (text.empty() || error != std::errc() || ptr != end) {
    throw std::runtime_error("'" + std::string(text) + "' is not a valid integer value");
  }
  return value;
}

}  // namespace zandrel
