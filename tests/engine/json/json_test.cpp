/*
 * Checks the text layer: DumpJson writes compact text that reads back as the same value, ParseJson
 * answers nullopt for bad text, and ParseJsonText throws a JsonTextError saying what is wrong.
 * DumpJson throws std::invalid_argument for what JSON cannot hold instead of writing a substitute.
 * JsonTextPlace turns a count of characters into the line and column used in messages.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

struct NumberCase {
    double value;
    const char* text;
};

// A whole double keeps a ".0", or it would read back as an integer. The other texts are as long as
// needed to get the same bits: 0.1 + 0.2 is not 0.3, and 0.4f widened to double is not 0.4.
TEST(DumpJson, WritesNumbersSoTheyReadBackAsTheSameDouble) {
    const NumberCase cases[] = {
        {1.0, "1.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {100.0, "100.0"},
        {0.4, "0.4"},
        {2.5, "2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e16, "1e+16"},
        {1e20, "1e+20"},
        {1e-7, "1e-07"},
        {-1.5e300, "-1.5e+300"},
        {5e-324, "5e-324"},
        {static_cast<double>(0.4f), "0.4000000059604645"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = DumpJson(Json(c.value));
        EXPECT_EQ(text, c.text);
        const auto back = ParseJson(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(back->is_number_float());
        EXPECT_EQ(back->get<double>(), c.value);
        // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived.
        EXPECT_EQ(std::signbit(back->get<double>()), std::signbit(c.value));
    }
}

TEST(DumpJson, IntegersStayIntegers) {
    EXPECT_EQ(DumpJson(Json(42)), "42");
    EXPECT_EQ(DumpJson(Json(-7)), "-7");
    // 2^64 - 1 would be rounded if it passed through a double.
    EXPECT_EQ(DumpJson(Json(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
}

TEST(DumpJson, IsCompactAndKeepsInsertionOrder) {
    Json record = Json::object();
    record["zeta"] = 1;
    record["alpha"] = Json::array({true, nullptr, "x"});
    record["mid"] = Json::object({{"b", 2.0}, {"a", 1}});
    EXPECT_EQ(DumpJson(record), R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2.0,"a":1}})");
}

TEST(DumpJson, RejectsNonFiniteNumbersAnywhere) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    // The bad number is also hidden in an inner array and an inner object: checking just the top
    // level would miss it.
    for (double value : bad) {
        EXPECT_THROW(DumpJson(Json(value)), std::invalid_argument);
        EXPECT_THROW(DumpJson(Json::array({1, Json::array({2, value})})), std::invalid_argument);
        Json record = Json::object();
        record["ok"] = 1.0;
        record["deep"]["er"] = value;
        EXPECT_THROW(DumpJson(record), std::invalid_argument);
    }
}

TEST(DumpJson, RejectsInvalidUtf8Strings) {
    // The byte 0xff never occurs in UTF-8. The two-byte character in the next check is valid and
    // is written as it is, not as an escape.
    EXPECT_THROW(DumpJson(Json(std::string("ab\xff"))), std::invalid_argument);
    EXPECT_EQ(DumpJson(Json(std::string("caf\xc3\xa9"))), "\"caf\xc3\xa9\"");
}

TEST(ParseJson, AnswersNulloptForInvalidText) {
    // 1e400 is well formed but too large for a double; it is refused, not read as infinity.
    const char* bad[] = {"", "   ", "{", "[1,]", "{\"a\":1} trailing", "// comment\n1", "NaN", "1e400", "'x'",
                         "{\"a\" 1}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseJson(text).has_value());
    }
}

TEST(ParseJson, ReadsValidTextAndKeepsKeyOrder) {
    const auto value = ParseJson(R"( {"b": 1, "a": [2.0, "x"], "c": null} )");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(DumpJson(*value), R"({"b":1,"a":[2.0,"x"],"c":null})");
    // A string_view that is not NUL-terminated: only the viewed characters are parsed.
    const std::string buffer = "[1,2]garbage";
    const auto prefix = ParseJson(std::string_view(buffer).substr(0, 5));
    ASSERT_TRUE(prefix.has_value());
    EXPECT_EQ(prefix->size(), 2u);
}

TEST(ParseJsonText, NamesTheLineAndColumnOfWhatIsWrong) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The place is where parsing stopped, not where the faulty word begins: in {"a": tru} the t is
    // in column 7, but the closing brace in column 10 breaks the word. A number that is too large
    // gives a message without a place.
    const Case cases[] = {
        {"", "not valid JSON (line 1, column 1)"},
        {"{\"a\": tru}", "not valid JSON (line 1, column 10)"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "not valid JSON (line 3, column 7)"},
        {"{\"a\": 1}\n\nx", "not valid JSON (line 3, column 1)"},
        {"[1e400]", "not valid JSON: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        try {
            ParseJsonText(c.text);
            // Reached only if nothing was thrown; without it a text wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const JsonTextError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
    EXPECT_EQ(ParseJsonText("{\"a\": [1, 2]}").at("a").size(), 2u);
}

TEST(JsonTextPlace, CountsLinesAndColumnsFromOne) {
    EXPECT_EQ(JsonTextPlace("abc", 0), "line 1, column 1");
    EXPECT_EQ(JsonTextPlace("abc", 3), "line 1, column 3");
    EXPECT_EQ(JsonTextPlace("a\nbc", 4), "line 2, column 2");
    EXPECT_EQ(JsonTextPlace("a\n", 3), "line 2, column 1");
    EXPECT_EQ(JsonTextPlace("ab", 99), "line 1, column 3");
}

}  // namespace
}  // namespace Engine
