/*
 * Feeds JSON rules and library events through the analytics configuration and compares the events
 * that come out, or the errors. Parse checks the structure and the token syntax up front, while
 * Map matches an event against the rules in order and fills in the tokens from its name and
 * parameters. Faults that depend on the event, such as an absent parameter or an unknown mapper,
 * therefore appear only in Map. The error tables check both the exception type and a piece of the
 * message, so rewording a message can break them. The last test repeats the main token paths with
 * input of about a megabyte.
 */
#include "framework/analytics/analytics_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Ovra::AnalyticsConfig;
using Ovra::AnalyticsEventImpl;
using Ovra::AnalyticsParameters;

struct Logged {
    std::string name;
    AnalyticsParameters parameters;
};

// Parses and maps in one step, so an exception from either stage reaches the caller; the megabyte
// test relies on that for its mapping error.
std::vector<Logged> Map(const std::string& config, const std::string& name, AnalyticsParameters parameters) {
    const AnalyticsEventImpl event(name, std::move(parameters));
    std::vector<Logged> out;
    // The parsed configuration is a temporary that, before C++23, is gone when the loop body runs.
    // The mapped events must therefore hold their own text and not point into it.
    for (const auto& mapped : AnalyticsConfig::Parse(config).Map(event)) {
        out.push_back({mapped.EventName(), mapped.ParameterMap()});
    }
    return out;
}

// The rule says "ad" where the event is called "ovra_ad": a name in "from" is compared without the
// library prefix, whereas {event.name} yields the full name. With the parameters below, the two
// tokens give "ad_rewarded_completed".
const char* kAdRule = R"({"events":[{"from":{"name":"ad"},
    "to":{"name":"ad_{event.parameters.format}_{event.parameters.result}"}}]})";

const AnalyticsParameters kRewardedCompleted{{"format", std::string("rewarded")}, {"result", std::string("completed")}};

TEST(AnalyticsMapping, Table) {
    struct Case {
        const char* what;
        std::string config;
        std::string event;
        // The value's type matters when matching: the integer 5 does not satisfy a required "5",
        // but the text does. In the output everything becomes text: 12 turns into "12", true into
        // "true" and a parameter without a value into "".
        AnalyticsParameters parameters;
        std::vector<Logged> expected;
    };
    // In "a{}b}{x{y}}{" the first token cannot be empty, so it runs on to the second closing brace
    // and holds "}b". The next holds "x{y", and the rest is literal, which gives "a}bx{y}{". In
    // the mapper row the key ends at the first ] after event.name and the trailing "]x" is
    // ignored. "parameters." is eleven characters long, the same as "abcdefghijk", so both
    // prefixes lead to the parameter "format".
    const std::vector<Case> cases{
        {"an empty configuration drops library events", "{}", "ovra_ad", kRewardedCompleted, {}},
        {"a rule names its event", kAdRule, "ovra_ad", kRewardedCompleted, {{"ad_rewarded_completed", {}}}},
        {"another library event does not match the name", kAdRule, "ovra_other", kRewardedCompleted, {}},
        {"an empty from matches every library event",
         R"({"events":[{"from":{},"to":{"name":"seen_{event.name}"}}]})", "ovra_x", {}, {{"seen_ovra_x", {}}}},
        {"a mapper looks up a parameter's text",
         R"({"mappers":{"net":{"admob":"am"}},"events":[{"from":{},"to":{"name":"n",
             "parameters":{"network":"{mappers.net[event.parameters.network]}"}}}]})",
         "ovra_ad", AnalyticsParameters{{"network", std::string("admob")}}, {{"n", {{"network", std::string("am")}}}}},
        {"a name without tokens stays", R"({"events":[{"from":{},"to":{"name":"plain"}}]})", "ovra_ad", {},
         {{"plain", {}}}},
        {"a token of neither kind is its inner text", R"({"events":[{"from":{},"to":{"name":"x{abc}y"}}]})",
         "ovra_ad", {}, {{"xabcy", {}}}},
        {"a required text does not match an integer",
         R"({"events":[{"from":{"parameters":{"level":"5"}},"to":{"name":"n"}}]})", "ovra_ad",
         AnalyticsParameters{{"level", 5}}, {}},
        {"a required text matches the same text",
         R"({"events":[{"from":{"parameters":{"level":"5"}},"to":{"name":"n"}}]})", "ovra_ad",
         AnalyticsParameters{{"level", std::string("5")}}, {{"n", {}}}},
        {"a required parameter that is absent does not match",
         R"({"events":[{"from":{"parameters":{"level":"5"}},"to":{"name":"n"}}]})", "ovra_ad", {}, {}},
        {"two matching rules log two events in rule order",
         R"({"events":[{"from":{},"to":{"name":"first"}},{"from":{"name":"ad"},"to":{"name":"second"}}]})",
         "ovra_ad", {}, {{"first", {}}, {"second", {}}}},
        {"parameters keep their configuration order and are texts",
         R"({"events":[{"from":{},"to":{"name":"n","parameters":{"z":"{event.parameters.level}","a":"{event.parameters.ok}","m":"{event.parameters.none}"}}}]})",
         "ovra_ad",
         AnalyticsParameters{{"ok", true}, {"level", std::int64_t{12}}, {"none", std::monostate{}}},
         {{"n", {{"z", std::string("12")}, {"a", std::string("true")}, {"m", std::string("")}}}}},
        {"a name token gives the event's name", R"({"events":[{"from":{},"to":{"name":"{event.name}!"}}]})",
         "ovra_ad", {}, {{"ovra_ad!", {}}}},
        {"the eleven characters after event. are skipped unread",
         R"({"events":[{"from":{},"to":{"name":"{event.abcdefghijkformat}"}}]})", "ovra_ad", kRewardedCompleted,
         {{"rewarded", {}}}},
        {"a token is the shortest brace pair with a non-empty inside; the rest is text",
         R"({"events":[{"from":{},"to":{"name":"a{}b}{x{y}}{"}}]})", "ovra_ad", {}, {{"a}bx{y}{", {}}}},
        {"a mapper token takes the first [ and the first ] that leaves a key",
         R"({"mappers":{"m":{"ovra_ad":"hit"}},"events":[{"from":{},"to":{"name":"{mappers.m[event.name]]x}"}}]})",
         "ovra_ad", {}, {{"hit", {}}}},
        {"decimals are written with their shortest digits",
         R"({"events":[{"from":{},"to":{"name":"{event.parameters.d}"}}]})", "ovra_ad",
         AnalyticsParameters{{"d", 0.25}}, {{"0.25", {}}}},
    };
    for (const Case& c : cases) {
        const auto logged = Map(c.config, c.event, c.parameters);
        // Stops the test on a count mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(logged.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < logged.size(); ++i) {
            EXPECT_EQ(logged[i].name, c.expected[i].name) << c.what;
            EXPECT_EQ(logged[i].parameters, c.expected[i].parameters) << c.what;
        }
    }
}

TEST(AnalyticsMapping, ConstructionErrors) {
    struct Case {
        std::string config;
        // A value of the wrong type or a malformed expression is an argument error; a missing
        // required member or an event path that is too short is a range error.
        const char* kind;  // "argument" (std::invalid_argument) or "range" (std::out_of_range)
        const char* fragment;
    };
    // Messages carry the path of the faulty member, with array indexes, so that a long
    // configuration can be corrected. For "not json" the column is 2 because the first letter
    // could still begin null. "{event.params}" is refused while parsing, as "params" is shorter
    // than the eleven characters to be skipped.
    const std::vector<Case> cases{
        {"not json", "argument", "the text is not valid JSON (line 1, column 2)"},
        {"[]", "argument", "the configuration must be an object"},
        {R"({"mappers":[]})", "argument", "\"mappers\" must be an object"},
        {R"({"mappers":{"net":"x"}})", "argument", "mappers.net must be an object"},
        {R"({"mappers":{"net":{"a":1}}})", "argument", "mappers.net.a must be a text"},
        {R"({"events":{}})", "argument", "\"events\" must be an array"},
        {R"({"events":[1]})", "argument", "events[0] must be an object"},
        {R"({"events":[{"to":{"name":"n"}}]})", "range", "events[0].from is missing"},
        {R"({"events":[{"from":{}}]})", "range", "events[0].to is missing"},
        {R"({"events":[{"from":{},"to":{}}]})", "range", "events[0].to.name is missing"},
        {R"({"events":[{"from":[],"to":{"name":"n"}}]})", "argument", "events[0].from must be an object"},
        {R"({"events":[{"from":{"name":1},"to":{"name":"n"}}]})", "argument", "events[0].from.name must be a text"},
        {R"({"events":[{"from":{"parameters":{"a":1}},"to":{"name":"n"}}]})", "argument",
         "events[0].from.parameters.a must be a text"},
        {R"({"events":[{"from":{},"to":{"name":"n","parameters":{"a":2}}}]})", "argument",
         "events[0].to.parameters.a must be a text"},
        {R"({"events":[{"from":{},"to":{"name":"{event.params}"}}]})", "range", "the event path \"params\""},
        {R"({"events":[{"from":{},"to":{"name":"ok","parameters":{"k":"{event.x}"}}}]})", "range",
         "events[0].to.parameters.k"},
        {R"({"events":[{"from":{},"to":{"name":"{mappers.net[abc]}"}}]})", "argument", "must be an event expression"},
    };
    for (const Case& c : cases) {
        try {
            AnalyticsConfig::Parse(c.config);
            ADD_FAILURE() << "no error for " << c.config;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(c.kind, "range") << c.config << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(c.kind, "argument") << c.config << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(AnalyticsMapping, MappingErrorsLeaveNoPartialList) {
    // The first rule succeeds for each case, so an event is already mapped when a later rule
    // throws. The exception replaces the whole result, and the caller does not receive that first
    // event.
    const std::string config = R"({"mappers":{"net":{"admob":"am"}},"events":[
        {"from":{},"to":{"name":"first"}},
        {"from":{},"to":{"name":"{mappers.net[event.parameters.network]}"}},
        {"from":{},"to":{"name":"{mappers.other[event.parameters.network]}"}}]})";
    struct Case {
        AnalyticsParameters parameters;
        const char* kind;
        const char* fragment;
    };
    // The first four cases fail in the second rule. The last one passes it, since its key is
    // found, and fails in the third on the unknown mapper. A mapper key is stricter than a plain
    // token: an integer or a parameter without a value is an error here, not text.
    const std::vector<Case> cases{
        {{}, "range", "has no parameter \"network\""},
        {{{"network", std::string("unity")}}, "range", "the mapper \"net\" has no key \"unity\""},
        {{{"network", 3}}, "argument", "must be a text"},
        {{{"network", std::monostate{}}}, "argument", "has no value"},
        {{{"network", std::string("admob")}}, "range", "there is no mapper \"other\""},
    };
    // Parsed once and used for each case, so a failed Map must leave the configuration usable.
    // Parsing also accepts the unknown mapper name, which is looked up only while mapping.
    const AnalyticsConfig parsed = AnalyticsConfig::Parse(config);
    for (const Case& c : cases) {
        const AnalyticsEventImpl event("ovra_ad", c.parameters);
        try {
            parsed.Map(event);
            ADD_FAILURE() << "no error for " << c.fragment;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(c.kind, "range") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(c.kind, "argument") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

// A configuration whose one format is a single token of about a megabyte.
std::string WithNameFormat(const std::string& format) {
    // The format is pasted in without escaping, so it must not contain quotes or backslashes.
    return R"({"events":[{"from":{},"to":{"name":")" + format + R"("}}]})";
}

TEST(AnalyticsMapping, AMegabyteTokenParsesOrFailsWithoutCrashing) {
    // 1 << 20 is 1048576 characters. At this length, token matching that recursed once per
    // character could exhaust the stack. As an event path, it leaves a parameter name of 1048565
    // characters after the eleven skipped ones, which the event does not have.
    const std::string filler(1 << 20, 'x');
    // A raw token: its inside is the text.
    const auto raw = Map(WithNameFormat("{" + filler + "}"), "ovra_ad", {});
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].name, filler);
    // An unclosed brace: literal text.
    const auto open = Map(WithNameFormat("{" + filler), "ovra_ad", {});
    ASSERT_EQ(open.size(), 1u);
    // The one extra character is the opening brace, kept because no token was formed.
    EXPECT_EQ(open[0].name.size(), filler.size() + 1);
    // An event path that is too long for the event: a mapping error.
    EXPECT_THROW(Map(WithNameFormat("{event." + filler + "}"), "ovra_ad", {}), std::out_of_range);
    // A mapper whose key is not an event expression: a construction error.
    EXPECT_THROW(AnalyticsConfig::Parse(WithNameFormat("{mappers.m[" + filler + "]}")), std::invalid_argument);
}

}  // namespace
