/*
 * Checks how swipes are read from text and written back, and how a level's JSON yields its stored
 * solutions. Good input is compared as parsed values. Bad input must throw SwipeError or
 * SolutionError, and parts of the message are compared too, so rewording an error can break a test
 * here. The tables feed parameterised suites: a new case is a new row, and the test body stays as
 * it is.
 */
#include <gtest/gtest.h>

#include "game/world/replay/level_solutions.h"
#include "game/world/replay/swipe.h"

namespace Ruskel::Replay {
namespace {

constexpr auto L = MoveDirection::Left;
constexpr auto R = MoveDirection::Right;
constexpr auto U = MoveDirection::Up;
constexpr auto D = MoveDirection::Down;

struct ParseCase {
    const char* text;
    std::vector<Swipe> swipes;
};

class SwipeParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SwipeParsing, ReadsTheWrittenForm) { EXPECT_EQ(ParseSwipes(GetParam().text), GetParam().swipes); }

// Empty braces stand for a swipe written without a number after "@". Letters may run together or
// be split by spaces or commas, and lower case is accepted. In "D@0U@2" no separator is needed,
// because the number ends where the next letter begins.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeParsing,
    ::testing::Values(ParseCase{"", {}}, ParseCase{"RURD", {{R, {}}, {U, {}}, {R, {}}, {D, {}}}},
                      ParseCase{"l r u d", {{L, {}}, {R, {}}, {U, {}}, {D, {}}}},
                      ParseCase{"R,U@1.5, L", {{R, {}}, {U, 1.5}, {L, {}}}},
                      ParseCase{"D@0U@2", {{D, 0.0}, {U, 2.0}}}, ParseCase{"  R\n", {{R, {}}}}));

class SwipeErrors : public ::testing::TestWithParam<const char*> {};

TEST_P(SwipeErrors, NameTheOffendingSwipe) {
    try {
        ParseSwipes(GetParam());
        FAIL() << "accepted " << GetParam();
    } catch (const SwipeError& e) {
        EXPECT_NE(std::string(e.what()).find("swipe "), std::string::npos) << e.what();
    }
}

// The last row holds an exponent, which is refused although 1e3 is a usual way to write a number;
// FormatSwipes therefore has to write plain decimals.
INSTANTIATE_TEST_SUITE_P(Cases, SwipeErrors, ::testing::Values("RX", "R@", "R@x", "R@-1", "R@1.2.3", "@1", "RU D@1e3"));

TEST(SwipeErrors, CountFromOne) {
    try {
        ParseSwipes("R U X");
        FAIL();
    } catch (const SwipeError& e) {
        EXPECT_NE(std::string(e.what()).find("swipe 3"), std::string::npos) << e.what();
    }
    // ParseSwipe wants exactly one swipe, so the empty text that ParseSwipes reads as an empty
    // list is an error here.
    EXPECT_THROW(ParseSwipe("RU"), SwipeError);
    EXPECT_THROW(ParseSwipe(""), SwipeError);
}

TEST(SwipeFormat, ReadsBackAsTheSameSwipes) {
    // The small value would tempt a formatter into an exponent, and 1.0 / 3.0 reads back equal
    // only if enough digits are written.
    const std::vector<Swipe> swipes{{L, {}}, {U, 2.5}, {D, 0.0001}, {R, 120.0}, {R, 1.0 / 3.0}};
    const std::string text = FormatSwipes(swipes);
    EXPECT_EQ(text.substr(0, 13), "L U@2.5 D@0.0");
    EXPECT_EQ(ParseSwipes(text), swipes);
}

// ---- solutions ----

TEST(LevelSolutions, AreReadFromTheLevelFile) {
    const LevelSolutions solutions = ReadSolutions(R"({"layers": [],
        "solutions": {"finish": {"swipes": ["R", "U@1.5"], "stars": 1, "coins": 2},
                      "all_stars": {"swipes": ["L"], "stars": 3, "coins": 0}}})",
                                                   "Level001.json");
    ASSERT_TRUE(solutions.finish);
    EXPECT_EQ(solutions.finish->swipes, (std::vector<Swipe>{{R, {}}, {U, 1.5}}));
    EXPECT_EQ(solutions.finish->stars, 1);
    EXPECT_EQ(solutions.finish->coins, 2);
    ASSERT_TRUE(solutions.allStars);
    EXPECT_EQ(solutions.allStars->swipes, (std::vector<Swipe>{{L, {}}}));
    EXPECT_EQ(solutions.allStars->stars, 3);
}

TEST(LevelSolutions, AFileWithoutThemHasNone) {
    const LevelSolutions solutions = ReadSolutions(R"({"layers": []})", "Level001.json");
    EXPECT_FALSE(solutions.finish);
    EXPECT_FALSE(solutions.allStars);
}

struct BadSolution {
    const char* solutions;
    const char* fragment;
};

class LevelSolutionErrors : public ::testing::TestWithParam<BadSolution> {};

TEST_P(LevelSolutionErrors, NameTheFileAndTheFault) {
    // The row's text becomes the value of "solutions", so a row can hold any JSON value, such as
    // the array in the first one.
    const std::string text = std::string(R"({"layers": [], "solutions": )") + GetParam().solutions + "}";
    try {
        ReadSolutions(text, "Level007.json");
        FAIL() << "accepted " << GetParam().solutions;
    } catch (const SolutionError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Level007.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().fragment), std::string::npos) << message;
    }
}

// Elements are counted from one: in ["R", 3] the number is reported as swipe 2, just like the
// unreadable "Q". The row with "fast" has a well-formed body, so only the name can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSolutionErrors,
    ::testing::Values(BadSolution{R"(["R"])", "\"solutions\" must be an object"},
                      BadSolution{R"({"fast": {"swipes": [], "stars": 0, "coins": 0}})", "unknown solution \"fast\""},
                      BadSolution{R"({"finish": ["R"]})", "solution \"finish\": must be an object"},
                      BadSolution{R"({"finish": {"swipes": ["R"], "coins": 0}})", "\"stars\" is missing"},
                      BadSolution{R"({"finish": {"swipes": ["R"], "stars": 1.5, "coins": 0}})", "\"stars\" must be"},
                      BadSolution{R"({"finish": {"swipes": ["R"], "stars": 1, "coins": -1}})", "\"coins\" must be"},
                      BadSolution{R"({"finish": {"swipes": "RU", "stars": 1, "coins": 0}})", "\"swipes\" must be a list"},
                      BadSolution{R"({"finish": {"swipes": ["R", "Q"], "stars": 1, "coins": 0}})", "swipe 2"},
                      BadSolution{R"({"finish": {"swipes": ["R", 3], "stars": 1, "coins": 0}})", "swipe 2"},
                      BadSolution{R"({"finish": {"swipes": [], "stars": 1, "coins": 0, "time": 3}})", "unknown member \"time\""}));

// The first text is broken JSON and the second is sound JSON with the wrong root; both must
// surface as SolutionError, not as an exception of the JSON reader.
TEST(LevelSolutions, TextThatIsNoJsonObjectIsAnError) {
    EXPECT_THROW(ReadSolutions("{", "Level001.json"), SolutionError);
    EXPECT_THROW(ReadSolutions("[1]", "Level001.json"), SolutionError);
}

}  // namespace
}  // namespace Ruskel::Replay
