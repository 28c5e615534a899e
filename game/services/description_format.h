#pragma once
// Description texts with one number in them: "{0}" stands for the number, "{{" and "}}" for braces.
// The number is written in its shortest form that reads back the same (2, 1.5, 0.1).
#include <optional>
#include <string>
#include <string_view>

namespace Ruskel {

// Why the format cannot be used (a brace that opens no "{0}", another placeholder, ...), or nullopt.
std::optional<std::string> CheckDescriptionFormat(std::string_view format);

// The format with every "{0}" replaced by the number. Throws std::invalid_argument for a format that
// CheckDescriptionFormat refuses.
std::string FormatDescription(std::string_view format, double value);

// The number as FormatDescription writes it.
std::string FormatNumber(double value);

}  // namespace Ruskel
