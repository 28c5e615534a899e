#include "framework/sdk/text_truncation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ovra::Internal::TruncateUtf16;
using Ovra::Internal::Utf16Length;

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

const std::string kE = "\xC3\xA9";              // é: 2 bytes, 1 unit
const std::string kEuro = "\xE2\x82\xAC";       // €: 3 bytes, 1 unit
const std::string kSmile = "\xF0\x9F\x98\x80";  // U+1F600: 4 bytes, 2 units

TEST(TextTruncation, CountsUtf16Units) {
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {"", 0},   {"abc", 3}, {kE, 1}, {kEuro, 1}, {kSmile, 2}, {"a" + kSmile + "b", 4},
        {"\xFF", 1},             // a stray byte
        {"\xE2\x82", 2},         // a cut sequence: two stray bytes
        {"\xC0\xAF", 2},         // an overlong form
        {"\xED\xA0\x80", 3},     // a surrogate written in UTF-8
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(Utf16Length(text), units) << text;
}

TEST(TextTruncation, CutsAtTheLimitWithoutSplittingACharacter) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"", 40, ""},
        {Repeat("a", 40), 40, Repeat("a", 40)},
        {Repeat("a", 45), 40, Repeat("a", 40)},
        {Repeat("a", 150), 100, Repeat("a", 100)},
        {Repeat(kE, 41), 40, Repeat(kE, 40)},
        {Repeat(kEuro, 41), 40, Repeat(kEuro, 40)},
        {Repeat(kSmile, 21), 40, Repeat(kSmile, 20)},
        {Repeat("a", 39) + kSmile, 40, Repeat("a", 39)},  // the pair does not fit in the last unit
        {Repeat("a", 38) + kSmile + "b", 40, Repeat("a", 38) + kSmile},
        {"ab\xFF" "cd", 3, "ab\xFF"},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncateUtf16(c.text, c.limit), c.expected) << c.text;
}

}  // namespace
