#pragma once
// The analytics SDK's limits count UTF-16 code units; our texts are UTF-8. These measure and cut a
// UTF-8 text by UTF-16 units and never split a character: a character outside the Basic Multilingual
// Plane counts 2 units and is dropped whole when only 1 unit is left. A byte that does not start a
// well-formed sequence counts as one unit (as its replacement character would) and is kept as it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace Ovra::Internal {

std::size_t Utf16Length(std::string_view utf8);
// The longest prefix of at most maxUnits UTF-16 units, ending on a character boundary.
std::string TruncateUtf16(std::string_view utf8, std::size_t maxUnits);

}  // namespace Ovra::Internal
