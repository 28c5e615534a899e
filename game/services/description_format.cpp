/*
 * Puts one number into a text template. A single walker reads the format left to right and hands
 * its pieces to two callbacks. Checking passes callbacks that do nothing, while building passes
 * ones that append, so both accept exactly the same formats.
 */
#include "game/services/description_format.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace Ruskel {
namespace {

// Walks the format; calls `text` for literal pieces and `number` for each "{0}". Answers the problem,
// or nullopt.
template <class Text, class Number>
std::optional<std::string> Walk(std::string_view format, Text text, Number number) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{') {
            // substr shortens its result at the end of the format, so a trailing "{" compares
            // unequal and reaches the error branch without reading past the end.
            if (format.substr(i, 2) == "{{") {
                text("{");
                i += 2;
            } else if (format.substr(i, 3) == "{0}") {
                number();
                i += 3;
            } else {
                return "has a \"{\" at " + std::to_string(i) + " that is neither \"{0}\" nor \"{{\"";
            }
        } else if (c == '}') {
            if (format.substr(i, 2) != "}}") return "has a lone \"}\" at " + std::to_string(i);
            text("}");
            i += 2;
        } else {
            // The character at i is no brace here, so the end found lies beyond i and the loop
            // moves on. For "Get {0}!" the first piece is "Get ".
            const std::size_t next = format.find_first_of("{}", i);
            const std::size_t end = next == std::string_view::npos ? format.size() : next;
            text(format.substr(i, end - i));
            i = end;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string FormatNumber(double value) {
    if (value == 0) return "0";  // also -0
    // Fixed notation with the fewest digits that read back the same: 100000 rather than 1e+05.
    std::array<char, 512> buffer{};
    // Even the longest double in fixed notation takes fewer than 400 characters, so 512 are
    // enough.
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc()) return std::to_string(value);
    return std::string(buffer.data(), end);
}

std::optional<std::string> CheckDescriptionFormat(std::string_view format) {
    return Walk(format, [](std::string_view) {}, [] {});
}

std::string FormatDescription(std::string_view format, double value) {
    std::string out;
    const std::string number = FormatNumber(value);
    const auto problem =
        Walk(format, [&out](std::string_view piece) { out += piece; }, [&out, &number] { out += number; });
    // Pieces before the problem are already in `out`; throwing discards them.
    if (problem) throw std::invalid_argument("The description format \"" + std::string(format) + "\" " + *problem);
    return out;
}

}  // namespace Ruskel
