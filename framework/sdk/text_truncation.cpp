#include "framework/sdk/text_truncation.h"

namespace Ovra::Internal {
namespace {

struct Step {
    std::size_t bytes;  // length of the sequence
    std::size_t units;  // its UTF-16 units
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character starting at `at`: its byte length and UTF-16 units (1 byte, 1 unit when malformed).
Step Next(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 1 || at + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return {1, 1};
    const auto second = static_cast<unsigned char>(text[at + 1]);
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F)) {
        return {1, 1};
    }
    return {length, length == 4 ? 2u : 1u};
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Step step = Next(utf8, at);
        units += step.units;
        at += step.bytes;
    }
    return units;
}

std::string TruncateUtf16(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const Step step = Next(utf8, at);
        if (units + step.units > maxUnits) break;
        units += step.units;
        at += step.bytes;
    }
    return std::string(utf8.substr(0, at));
}

}  // namespace Ovra::Internal
