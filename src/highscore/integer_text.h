#pragma once

#include <cstdint>
#include <string_view>

namespace zandrel {

// The whole text as a decimal int32: an optional '-', digits, nothing else. Throws
// MessageError("'<text>' is not a valid integer value") otherwise.
std::int32_t IntegerFromText(std::string_view text);

}  // namespace zandrel
