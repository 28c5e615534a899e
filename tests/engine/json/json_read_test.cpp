/*
 * Checks the strict JSON readers: TryGet for single values, ReadField, ReadList and ReadMap for
 * members of an object, and the variants that go through a table of enum names. TryGet either
 * accepts a value whole or returns false and leaves the destination alone; the readers of members
 * keep to the same rule, but lists and maps drop just their bad elements. Settings and Profile are
 * sample records whose from_json builds on these readers, so one bad field costs only itself.
 */
#include "engine/json/json_read.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Each case: a JSON text and what a getter of the destination type reads from it (nullopt = refused).
template <class T>
struct GetCase {
    const char* text;
    std::optional<T> expected;
};

// Each case starts from the sentinel, so a refused read must both return false and leave it in
// place. The sentinel should differ from the accepted values, or a getter that returns true
// without writing would pass. The fatal assertion leaves only this helper, skipping its remaining
// cases.
template <class T>
void CheckGetter(const std::vector<GetCase<T>>& cases, T sentinel) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = ParseJson(c.text);
        ASSERT_TRUE(value.has_value());
        T out = sentinel;
        EXPECT_EQ(TryGet(*value, out), c.expected.has_value());
        EXPECT_EQ(out, c.expected.value_or(sentinel));
    }
}

// What counts is the value, not the spelling: 2.0 and 1e3 are whole and fit, 1.5 is not whole.
// 2147483648 is one past the largest int, and 4294967296 = 2^32 would turn into 0 if it were cut
// to 32 bits. Booleans and numeric strings are not converted.
TEST(TryGet, IntIsStrict) {
    CheckGetter<int>({{"0", 0},
                      {"-1", -1},
                      {"2147483647", 2147483647},
                      {"-2147483648", std::numeric_limits<int>::min()},
                      {"2147483648", std::nullopt},
                      {"-2147483649", std::nullopt},
                      {"4294967296", std::nullopt},
                      {"2.0", 2},
                      {"-0.0", 0},
                      {"1e3", 1000},
                      {"1.5", std::nullopt},
                      {"2147483648.0", std::nullopt},
                      {"true", std::nullopt},
                      {"false", std::nullopt},
                      {"\"1\"", std::nullopt},
                      {"null", std::nullopt},
                      {"[1]", std::nullopt},
                      {"{}", std::nullopt}},
                     77);
}

// The sign alone does not decide: -0.0 equals 0 and is taken, while -1 and -1.0 would wrap around
// to 4294967295.
TEST(TryGet, UnsignedRefusesNegativesAndWideValues) {
    CheckGetter<std::uint32_t>({{"0", 0u},
                                {"4294967295", 4294967295u},
                                {"4294967296", std::nullopt},
                                {"-1", std::nullopt},
                                {"-0.0", 0u},
                                {"-1.0", std::nullopt},
                                {"3.0", 3u},
                                {"0.5", std::nullopt},
                                {"true", std::nullopt},
                                {"\"1\"", std::nullopt}},
                               77u);
}

// The ends of the range behave differently as doubles. -2^63 is exactly the smallest int64 and is
// accepted; 2^63 is refused, and a range check against the largest int64 converted to double would
// miss it, since that rounds up to 2^63.
TEST(TryGet, Int64CoversItsRangeExactly) {
    CheckGetter<std::int64_t>({{"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                               {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                               {"9223372036854775808", std::nullopt},
                               {"18446744073709551615", std::nullopt},
                               // 2^63 as a double is one past the largest int64.
                               {"9223372036854775808.0", std::nullopt},
                               {"-9223372036854775808.0", std::numeric_limits<std::int64_t>::min()},
                               {"4294967296", 4294967296},
                               {"1e19", std::nullopt},
                               {"true", std::nullopt}},
                              77);
}

// Every integer is accepted, even one a double cannot hold exactly: 18446744073709551615 is 2^64 -
// 1 and is read as 2^64.
TEST(TryGet, DoubleAcceptsIntegersButNotOtherTypes) {
    CheckGetter<double>({{"1.5", 1.5},
                         {"1", 1.0},
                         {"-3", -3.0},
                         {"18446744073709551615", 18446744073709551615.0},
                         {"true", std::nullopt},
                         {"\"1.5\"", std::nullopt},
                         {"null", std::nullopt}},
                        -99.0);
    // JSON text has no way to write NaN or infinity, so these values are built directly. They are
    // refused like any other bad value.
    double out = -99.0;
    EXPECT_FALSE(TryGet(Json(std::numeric_limits<double>::quiet_NaN()), out));
    EXPECT_FALSE(TryGet(Json(std::numeric_limits<double>::infinity()), out));
    EXPECT_EQ(out, -99.0);
}

TEST(TryGet, FloatRefusesValuesBeyondItsRange) {
    // The largest float is about 3.4e38, so 1e39 would become infinity if it were simply narrowed.
    CheckGetter<float>({{"0.5", 0.5f}, {"3", 3.0f}, {"1e39", std::nullopt}, {"-1e39", std::nullopt}, {"false", std::nullopt}},
                       -99.0f);
}

TEST(TryGet, BoolAndStringTakeOnlyTheirOwnType) {
    // The sentinel equals one of the two values, so for "true" only the returned flag tells that
    // the read worked. For the refused "0" it shows that no false was written.
    CheckGetter<bool>({{"true", true}, {"false", false}, {"1", std::nullopt}, {"0", std::nullopt}, {"\"true\"", std::nullopt},
                       {"null", std::nullopt}},
                      true);
    CheckGetter<std::string>({{"\"x\"", "x"}, {"\"\"", ""}, {"1", std::nullopt}, {"null", std::nullopt}, {"[\"x\"]", std::nullopt}},
                             "default");
}

// The one-byte underlying type sets the range TryGet accepts: 256 would wrap to 0, which is
// Bronze, if it were just cast.
enum class Medal : std::uint8_t { Bronze = 0, Silver = 1, Gold = 2 };
// The order of this table is also the order in which EnumKeyedObject writes its keys.
constexpr EnumName<Medal> kMedalNames[] = {{Medal::Bronze, "Bronze"}, {Medal::Silver, "Silver"}, {Medal::Gold, "Gold"}};

TEST(TryGet, EnumReadsItsUnderlyingNumber) {
    Medal out = Medal::Silver;
    EXPECT_TRUE(TryGet(Json(2), out));
    EXPECT_EQ(out, Medal::Gold);
    out = Medal::Silver;
    EXPECT_FALSE(TryGet(Json(256), out));  // beyond uint8
    EXPECT_FALSE(TryGet(Json(-1), out));
    EXPECT_FALSE(TryGet(Json(1.5), out));
    EXPECT_FALSE(TryGet(Json("Gold"), out));
    EXPECT_EQ(out, Medal::Silver);
    // With a name table only named members are accepted.
    EXPECT_TRUE(TryGet(Json(200), out));
    // The read without names has just stored 200, a number no Medal has, so the start value is set
    // again before the strict read.
    out = Medal::Silver;
    EXPECT_FALSE(TryGet(Json(200), out, kMedalNames));
    EXPECT_EQ(out, Medal::Silver);
    EXPECT_TRUE(TryGet(Json(0), out, kMedalNames));
    EXPECT_EQ(out, Medal::Bronze);
}

TEST(TryGet, EnumsAreWrittenAsNumbers) { EXPECT_EQ(DumpJson(Json(Medal::Gold)), "2"); }

// A record written and read by hand, in declaration order, the way services do it.
struct Settings {
    // These initial values double as the defaults for loading: a field that is missing or bad in
    // the text keeps what stands here.
    int volume = 5;
    double speed = 1.0;
    bool muted = false;
    std::string name = "player";
    std::vector<int> scores;
    std::map<Medal, int> medals;
};

// The order of the assignments is the order in the text, because Json keeps insertion order.
// Moving a line changes the written output.
void to_json(Json& j, const Settings& s) {
    j = Json::object();
    j["volume"] = s.volume;
    j["speed"] = s.speed;
    j["muted"] = s.muted;
    j["name"] = s.name;
    j["scores"] = s.scores;
    j["medals"] = EnumKeyedObject(s.medals, kMedalNames);
}

// The answers of the readers are ignored on purpose: a field that fails keeps its present value
// and the next one is still read. The keys must match those in to_json, or a field would silently
// fall back to its default after a round trip.
void from_json(const Json& j, Settings& s) {
    ReadField(j, "volume", s.volume);
    ReadField(j, "speed", s.speed);
    ReadField(j, "muted", s.muted);
    ReadField(j, "name", s.name);
    ReadList(j, "scores", s.scores);
    ReadEnumKeyed(j, "medals", kMedalNames, s.medals);
}

struct Profile {
    Settings settings;
    std::vector<Settings> history;
};

// Both members are read through from_json of Settings, so the tolerance for bad fields carries
// down to each nested record.
void from_json(const Json& j, Profile& p) {
    ReadField(j, "settings", p.settings);
    ReadList(j, "history", p.history);
}

// Checked at compile time: a struct with its own from_json counts as a record, while a vector or a
// string does not, although both can be read from JSON too.
static_assert(JsonRecord<Settings>);
static_assert(!JsonRecord<std::vector<int>>);
static_assert(!JsonRecord<std::string>);

TEST(ReadField, RoundTripsARecordInDeclarationOrder) {
    Settings s;
    s.volume = 9;
    s.speed = 2.0;
    s.muted = true;
    s.name = "ann";
    s.scores = {3, 1, 2};
    // Given with Gold first but expected with Bronze first, as in the name table. The whole speed
    // 2.0 must keep its ".0" in the text as well.
    s.medals = {{Medal::Gold, 4}, {Medal::Bronze, 1}};
    const std::string text = DumpJson(Json(s));
    EXPECT_EQ(text,
              R"({"volume":9,"speed":2.0,"muted":true,"name":"ann","scores":[3,1,2],"medals":{"Bronze":1,"Gold":4}})");
    const Settings back = ParseJson(text)->get<Settings>();
    EXPECT_EQ(back.volume, 9);
    EXPECT_EQ(back.speed, 2.0);
    EXPECT_TRUE(back.muted);
    EXPECT_EQ(back.name, "ann");
    EXPECT_EQ(back.scores, s.scores);
    EXPECT_EQ(back.medals, s.medals);
}

TEST(ReadField, BadFieldsKeepTheirDefaultsAndTheRestLoads) {
    // Every field but the name has a wrong type, and the name stands in the middle, so reading has
    // to go on past the failures before it.
    const auto value = ParseJson(R"({"volume":true,"speed":"fast","muted":1,"name":"bob","scores":{"a":1},"medals":7})");
    ASSERT_TRUE(value.has_value());
    const Settings s = value->get<Settings>();
    const Settings defaults;
    EXPECT_EQ(s.volume, defaults.volume);
    EXPECT_EQ(s.speed, defaults.speed);
    EXPECT_EQ(s.muted, defaults.muted);
    EXPECT_EQ(s.name, "bob");
    EXPECT_TRUE(s.scores.empty());
    EXPECT_TRUE(s.medals.empty());
}

TEST(ReadField, AnswersFalseForMissingKeyOrNonObject) {
    int out = 3;
    EXPECT_FALSE(ReadField(*ParseJson("{}"), "volume", out));
    EXPECT_FALSE(ReadField(*ParseJson("[1,2]"), "volume", out));
    EXPECT_FALSE(ReadField(*ParseJson("null"), "volume", out));
    // The key is there, but 1.5 is no int; the answer is the same false as for a missing key.
    EXPECT_FALSE(ReadField(*ParseJson(R"({"volume":1.5})"), "volume", out));
    EXPECT_EQ(out, 3);
    EXPECT_TRUE(ReadField(*ParseJson(R"({"volume":4})"), "volume", out));
    EXPECT_EQ(out, 4);
}

TEST(ReadField, NestedRecordsMustBeObjects) {
    Profile p;
    // Set to 1, not the default 5, and read with from_json directly: the check below can then tell
    // a member left alone from one replaced by a fresh Settings.
    p.settings.volume = 1;
    const auto value = ParseJson(R"({"settings":[1],"history":[{"volume":2},3,{"volume":"x"}]})");
    ASSERT_TRUE(value.has_value());
    from_json(*value, p);
    EXPECT_EQ(p.settings.volume, 1);
    ASSERT_EQ(p.history.size(), 2u);  // 3 is not a record and is skipped
    EXPECT_EQ(p.history[0].volume, 2);
    EXPECT_EQ(p.history[1].volume, Settings{}.volume);  // a record with a bad field keeps its default
}

TEST(ReadList, SkipsBadElementsAndReportsIt) {
    std::vector<int> out{9};
    // The old content is replaced by the good elements in their order. The answer is false because
    // "2", 3.5 and true were skipped, so false does not mean that nothing was read.
    EXPECT_FALSE(ReadList(*ParseJson(R"({"l":[1,"2",3.5,4,true,5]})"), "l", out));
    EXPECT_EQ(out, (std::vector<int>{1, 4, 5}));
    EXPECT_TRUE(ReadList(*ParseJson(R"({"l":[]})"), "l", out));
    EXPECT_TRUE(out.empty());
    out = {9};
    // This is the other kind of false: the member is no array, or missing, and the destination
    // keeps its old content instead of being cleared.
    EXPECT_FALSE(ReadList(*ParseJson(R"({"l":"1,2"})"), "l", out));
    EXPECT_FALSE(ReadList(*ParseJson(R"({})"), "l", out));
    EXPECT_EQ(out, std::vector<int>{9});
    std::vector<Medal> medals;
    // 9 is within the one-byte range but has no name in the table, so it is dropped like an
    // element of a wrong type.
    EXPECT_FALSE(ReadList(*ParseJson(R"({"l":[2,9,0]})"), "l", medals, kMedalNames));
    EXPECT_EQ(medals, (std::vector<Medal>{Medal::Gold, Medal::Bronze}));
}

TEST(ReadMap, ReadsStringKeyedMapsSkippingBadValues) {
    const Json j = *ParseJson(R"({"m":{"z":1,"a":"x","m":3}})");
    std::map<std::string, int> sorted{{"old", 1}};
    // As with lists, the old entry goes, "a" is skipped for its bad value and the answer is false.
    EXPECT_FALSE(ReadMap(j, "m", sorted));
    EXPECT_EQ(sorted, (std::map<std::string, int>{{"z", 1}, {"m", 3}}));

    std::unordered_map<std::string, int> hashed;
    EXPECT_FALSE(ReadMap(j, "m", hashed));
    EXPECT_EQ(hashed.size(), 2u);

    // A vector of pairs keeps the order of the text, z before m, where std::map would sort m
    // first. Writing it back therefore gives the same order.
    std::vector<std::pair<std::string, int>> ordered;
    EXPECT_FALSE(ReadMap(j, "m", ordered));
    EXPECT_EQ(ordered, (std::vector<std::pair<std::string, int>>{{"z", 1}, {"m", 3}}));
    EXPECT_EQ(DumpJson(StringKeyedObject(ordered)), R"({"z":1,"m":3})");

    std::map<std::string, int> untouched{{"old", 1}};
    EXPECT_FALSE(ReadMap(*ParseJson(R"({"m":[1]})"), "m", untouched));
    EXPECT_EQ(untouched, (std::map<std::string, int>{{"old", 1}}));
}

TEST(EnumKeyed, WritesInTableOrderAndSkipsUnknownNamesOnRead) {
    // The unordered map has no order of its own to rely on; going through the name table makes the
    // text the same each time.
    std::unordered_map<Medal, int> medals{{Medal::Gold, 1}, {Medal::Silver, 2}, {Medal::Bronze, 3}};
    EXPECT_EQ(DumpJson(EnumKeyedObject(medals, kMedalNames)), R"({"Bronze":3,"Silver":2,"Gold":1})");

    std::map<Medal, int> read;
    // Two entries fail for different reasons, an unknown name and a bad value. Bronze comes after
    // both and is still read.
    EXPECT_FALSE(ReadEnumKeyed(*ParseJson(R"({"m":{"Gold":1,"Platinum":2,"Silver":"x","Bronze":3}})"), "m",
                               kMedalNames, read));
    EXPECT_EQ(read, (std::map<Medal, int>{{Medal::Gold, 1}, {Medal::Bronze, 3}}));
}

TEST(EnumKeyed, RefusesToDropAnUnnamedKey) {
    // The value 7 has no name to be written under. Throwing keeps the entry from vanishing
    // silently from the saved text.
    std::map<Medal, int> medals{{static_cast<Medal>(7), 1}};
    EXPECT_THROW(EnumKeyedObject(medals, kMedalNames), std::invalid_argument);
}

// Lookup is exact, including upper and lower case, and a miss in either direction is nullopt, not
// an exception.
TEST(EnumNames, LookUpBothWays) {
    EXPECT_EQ(EnumToName(Medal::Silver, kMedalNames), "Silver");
    EXPECT_EQ(EnumToName(static_cast<Medal>(9), kMedalNames), std::nullopt);
    EXPECT_EQ(EnumFromName<Medal>("Gold", kMedalNames), Medal::Gold);
    EXPECT_EQ(EnumFromName<Medal>("gold", kMedalNames), std::nullopt);
}

}  // namespace
}  // namespace Engine
