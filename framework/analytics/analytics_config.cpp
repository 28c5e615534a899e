/*
 * Compiles a JSON rule set once and then translates analytics events with it. Parse checks the
 * shape of the document and turns each output name and parameter into a Format of literals and
 * tokens, so syntax errors in a token surface there. Map tests an event against the rules in order
 * and evaluates the formats of those that match, reading the event's name or parameters directly
 * or through a mapper table. The rules are held as const after Parse. Lookups that depend on the
 * event, such as a missing parameter or mapper key, throw only in Map.
 */
#include "framework/analytics/analytics_config.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/json/json.h"
#include "framework/analytics/analytics_utils.h"

namespace Ovra {
namespace {

using Engine::Json;

// The number of characters skipped after "event." in a parameter path ("parameters.").
constexpr std::size_t kParameterPathSkip = 11;

// Reads the event's name when useName is set, otherwise the parameter called parameter.
struct EventEvaluator {
    bool useName = false;
    std::string parameter;
};
// A token that is neither a mapper nor an event expression. It evaluates to its own text without
// the braces, so {abc} gives abc.
struct RawEvaluator {
    std::string token;
};
// Translates a text through a table: key is evaluated against the event first, and the result is
// then looked up in the table called mapper.
struct MapperEvaluator {
    std::string mapper;
    EventEvaluator key;
    std::string token;  // for messages
};
using TokenEvaluator = std::variant<RawEvaluator, EventEvaluator, MapperEvaluator>;

// A compiled format: literal text and tokens, in order.
struct Format {
    std::vector<std::variant<std::string, TokenEvaluator>> pieces;
};

// The condition of a rule. Without a name it accepts any event name; all listed parameters must
// match.
struct FromEvent {
    std::optional<std::string> name;                           // with the prefix
    std::vector<std::pair<std::string, std::string>> parameters;  // required texts
};

struct ToEvent {
    Format name;
    std::vector<std::pair<std::string, Format>> parameters;
};

using Mappers = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

// Throws invalid_argument, whereas Missing throws out_of_range. The path tells where the problem
// is, for example events[0].from.
[[noreturn]] void WrongKind(const std::string& path, const char* kind) {
    throw std::invalid_argument("Analytics config: " + path + " must be " + kind);
}

[[noreturn]] void Missing(const std::string& path) { throw std::out_of_range("Analytics config: " + path + " is missing"); }

// The Require helpers return references into the parsed document, which must outlive them.
const Json& RequireObject(const Json& value, const std::string& path) {
    if (!value.is_object()) WrongKind(path, "an object");
    return value;
}

const std::string& RequireText(const Json& value, const std::string& path) {
    if (!value.is_string()) WrongKind(path, "a text");
    return value.get_ref<const std::string&>();
}

const Json& RequireMember(const Json& object, const char* key, const std::string& path) {
    const auto it = object.find(key);
    if (it == object.end()) Missing(path + "." + key);
    return *it;
}

// The expressions are found by plain scans, each linear in the text: a backtracking pattern matcher
// recurses per character and overflows the stack on a long token.

// The text after the first "event.", when at least one character follows it.
std::optional<std::string> FindEventPath(const std::string& inner) {
    constexpr std::string_view kEvent = "event.";
    // For event.name the match is at 0 and the text from index 6, name, is returned. A bare
    // "event." gives nothing and so can end up as raw text.
    const std::size_t at = inner.find(kEvent);
    if (at == std::string::npos || at + kEvent.size() >= inner.size()) return std::nullopt;
    return inner.substr(at + kEvent.size());
}

struct MapperMatch {
    std::string mapper;  // between "mappers." and the first "[" after it (at least one character)
    std::string key;     // from there to the first "]" that leaves the key at least one character
};

std::optional<MapperMatch> FindMapper(const std::string& inner) {
    constexpr std::string_view kMappers = "mappers.";
    const std::size_t at = inner.find(kMappers);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t name = at + kMappers.size();
    // A later "mappers." cannot do better: its "[" and "]" would lie at or after these.
    const std::size_t open = inner.find('[', name + 1);
    if (open == std::string::npos) return std::nullopt;
    // In mappers.ads[event.name] the name starts at 8, the bracket opens at 11 and closes at 22,
    // which gives ads and event.name. Starting this search two past the opening bracket keeps the
    // key from being empty.
    const std::size_t close = inner.find(']', open + 2);
    if (close == std::string::npos) return std::nullopt;
    return MapperMatch{inner.substr(name, open - name), inner.substr(open + 1, close - open - 1)};
}

// Gives nothing when inner holds no event expression and leaves the decision to the caller:
// CompileToken keeps such a token as raw text but rejects such a mapper key.
std::optional<EventEvaluator> CompileEventExpression(const std::string& inner, const std::string& place) {
    const std::optional<std::string> found = FindEventPath(inner);
    if (!found) return std::nullopt;
    const std::string& path = *found;
    if (path == "name") return EventEvaluator{true, {}};
    // A shorter path cannot be cut at index 11, so it is refused with a message that names the
    // place. The path parameters.level has 16 characters and leaves level.
    if (path.size() < kParameterPathSkip) {
        throw std::out_of_range("Analytics config: the event path \"" + path + "\" in " + place +
                                " is neither \"name\" nor \"parameters.<key>\"");
    }
    return EventEvaluator{false, path.substr(kParameterPathSkip)};
}

TokenEvaluator CompileToken(const std::string& inner, const std::string& place) {
    // Mappers must be tried first, because their key contains an event expression too. Taken as an
    // event, mappers.ads[event.name] would give the path "name]", which is too short and throws.
    if (const std::optional<MapperMatch> match = FindMapper(inner)) {
        const std::string& key = match->key;
        auto keyEvaluator = CompileEventExpression(key, place);
        if (!keyEvaluator) {
            throw std::invalid_argument("Analytics config: the key \"" + key + "\" of the mapper token {" + inner +
                                        "} in " + place + " must be an event expression");
        }
        return MapperEvaluator{match->mapper, *keyEvaluator, "{" + inner + "}"};
    }
    if (auto event = CompileEventExpression(inner, place)) return *event;
    return RawEvaluator{inner};
}

Format CompileFormat(const std::string& text, const std::string& path) {
    Format format;
    const std::string place = path + " (\"" + text + "\")";
    std::size_t done = 0;
    // A token: "{", at least one character, then the first "}" after them. Without such a "}" after
    // one "{", none follows a later "{" either, and the rest is literal text.
    for (;;) {
        const std::size_t start = text.find('{', done);
        if (start == std::string::npos) break;
        // In lvl_{event.name} the brace opens at 4 and closes at 15, so the pieces are the literal
        // lvl_ and the token event.name. The search starts at start + 2, so {} alone is no token
        // and stays literal.
        const std::size_t end = text.find('}', start + 2);
        if (end == std::string::npos) break;
        if (start > done) format.pieces.emplace_back(text.substr(done, start - done));
        format.pieces.emplace_back(CompileToken(text.substr(start + 1, end - start - 1), place));
        done = end + 1;
    }
    if (done < text.size()) format.pieces.emplace_back(text.substr(done));
    return format;
}

AnalyticsValue EvaluateEvent(const EventEvaluator& evaluator, const std::string& name,
                             const AnalyticsParameters& parameters) {
    if (evaluator.useName) return name;
    const AnalyticsValue* value = parameters.Find(evaluator.parameter);
    // A rule may ask for a parameter that this event lacks. That throws instead of putting an
    // empty text into the output.
    if (value == nullptr) {
        throw std::out_of_range("Analytics mapping: the event \"" + name + "\" has no parameter \"" +
                                evaluator.parameter + "\"");
    }
    return *value;
}

}  // namespace

// The compiled form that Parse fills and Map reads. Defining it here keeps the token types above
// out of the header.
struct AnalyticsConfig::Rules {
    Mappers mappers;
    std::vector<std::pair<FromEvent, ToEvent>> events;

    // There is no fallback value: an unknown mapper and an unknown key both throw, with different
    // messages.
    std::string Find(const std::string& mapper, const std::string& key) const {
        const auto table = mappers.find(mapper);
        if (table == mappers.end()) throw std::out_of_range("Analytics mapping: there is no mapper \"" + mapper + "\"");
        const auto it = table->second.find(key);
        if (it == table->second.end()) {
            throw std::out_of_range("Analytics mapping: the mapper \"" + mapper + "\" has no key \"" + key + "\"");
        }
        return it->second;
    }

    AnalyticsValue Evaluate(const TokenEvaluator& token, const std::string& name,
                            const AnalyticsParameters& parameters) const {
        if (const auto* raw = std::get_if<RawEvaluator>(&token)) return raw->token;
        if (const auto* event = std::get_if<EventEvaluator>(&token)) return EvaluateEvent(*event, name, parameters);
        const auto& mapper = std::get<MapperEvaluator>(token);
        const AnalyticsValue key = EvaluateEvent(mapper.key, name, parameters);
        // Table keys are texts. A key with no value or of another type is refused rather than
        // converted, so a number never finds an entry that merely looks like it.
        if (std::holds_alternative<std::monostate>(key)) {
            throw std::invalid_argument("Analytics mapping: the key of " + mapper.token + " has no value");
        }
        const auto* text = std::get_if<std::string>(&key);
        if (text == nullptr) {
            throw std::invalid_argument("Analytics mapping: the key of " + mapper.token + " must be a text, not " +
                                        AnalyticsValueToText(key));
        }
        return Find(mapper.mapper, *text);
    }

    // Joins the pieces in order, so lvl_{event.name} for an event named start gives lvl_start. An
    // empty format gives an empty text.
    std::string Evaluate(const Format& format, const std::string& name, const AnalyticsParameters& parameters) const {
        std::string out;
        for (const auto& piece : format.pieces) {
            if (const auto* literal = std::get_if<std::string>(&piece)) {
                out += *literal;
            } else {
                out += AnalyticsValueToText(Evaluate(std::get<TokenEvaluator>(piece), name, parameters));
            }
        }
        return out;
    }
};

namespace {

bool IsMatched(const FromEvent& from, const std::string& name, const AnalyticsParameters& parameters) {
    if (from.name && *from.name != name) return false;
    for (const auto& [key, text] : from.parameters) {
        const AnalyticsValue* value = parameters.Find(key);
        if (value == nullptr) return false;
        const auto* actual = std::get_if<std::string>(value);
        // The types must agree as well: a parameter that is not a text fails the match, even if it
        // would print the same.
        if (actual == nullptr || *actual != text) return false;
    }
    return true;
}

}  // namespace

AnalyticsConfig::AnalyticsConfig(std::shared_ptr<const Rules> rules) : rules_(std::move(rules)) {}

// Both sections are optional. An empty object gives no rules, and Map then returns an empty list
// for every event.
AnalyticsConfig AnalyticsConfig::Parse(std::string_view text) {
    Json parsed;
    try {
        parsed = Engine::ParseJsonText(text);
    } catch (const Engine::JsonTextError& error) {
        // Converted so that callers see malformed JSON as the same exception type as a member of
        // the wrong kind.
        throw std::invalid_argument("Analytics config: the text is " + std::string(error.what()));
    }
    const Json& root = RequireObject(parsed, "the configuration");
    auto rules = std::make_shared<Rules>();

    if (const auto mappers = root.find("mappers"); mappers != root.end()) {
        RequireObject(*mappers, "\"mappers\"");
        for (const auto& [mapperName, table] : mappers->items()) {
            const std::string path = "mappers." + mapperName;
            RequireObject(table, path);
            // Creates the table before reading its entries, so an empty table still exists and a
            // lookup in it reports a missing key, not a missing mapper.
            auto& entries = rules->mappers[mapperName];
            for (const auto& [key, value] : table.items()) entries[key] = RequireText(value, path + "." + key);
        }
    }

    if (const auto events = root.find("events"); events != root.end()) {
        if (!events->is_array()) WrongKind("\"events\"", "an array");
        for (std::size_t i = 0; i < events->size(); ++i) {
            const std::string path = "events[" + std::to_string(i) + "]";
            const Json& rule = RequireObject((*events)[i], path);

            FromEvent from;
            // The member is required but may be an empty object, which makes the rule match every
            // event.
            const Json& fromJson = RequireObject(RequireMember(rule, "from", path), path + ".from");
            if (const auto name = fromJson.find("name"); name != fromJson.end()) {
                // IsMatched compares whole names, so the prefix is added here once and not for
                // each event.
                from.name = AnalyticsUtils::MakeLibraryEvent(RequireText(*name, path + ".from.name"));
            }
            if (const auto parameters = fromJson.find("parameters"); parameters != fromJson.end()) {
                RequireObject(*parameters, path + ".from.parameters");
                for (const auto& [key, value] : parameters->items()) {
                    from.parameters.emplace_back(key, RequireText(value, path + ".from.parameters." + key));
                }
            }

            ToEvent to;
            const Json& toJson = RequireObject(RequireMember(rule, "to", path), path + ".to");
            // The path goes along into the compiler so that a bad token is reported with its
            // place, such as events[0].to.name.
            to.name = CompileFormat(RequireText(RequireMember(toJson, "name", path + ".to"), path + ".to.name"),
                                    path + ".to.name");
            if (const auto parameters = toJson.find("parameters"); parameters != toJson.end()) {
                RequireObject(*parameters, path + ".to.parameters");
                for (const auto& [key, value] : parameters->items()) {
                    const std::string place = path + ".to.parameters." + key;
                    to.parameters.emplace_back(key, CompileFormat(RequireText(value, place), place));
                }
            }
            rules->events.emplace_back(std::move(from), std::move(to));
        }
    }
    return AnalyticsConfig(std::move(rules));
}

// Gives one event for each matching rule, in rule order, so one input can yield none or several.
std::vector<AnalyticsEventImpl> AnalyticsConfig::Map(const IAnalyticsEvent& event) const {
    const std::string name = event.EventName();
    const AnalyticsParameters parameters = event.Parameters();
    std::vector<AnalyticsEventImpl> out;
    for (const auto& [from, to] : rules_->events) {
        if (!IsMatched(from, name, parameters)) continue;
        AnalyticsParameters mapped;
        // A format evaluates to a string, so mapped parameters are texts even when a single token
        // read another type. If an evaluation throws, the events already built in this call are
        // lost with it.
        for (const auto& [key, format] : to.parameters) mapped.Set(key, rules_->Evaluate(format, name, parameters));
        out.emplace_back(rules_->Evaluate(to.name, name, parameters), std::move(mapped));
    }
    return out;
}

std::size_t AnalyticsConfig::RuleCount() const { return rules_->events.size(); }

}  // namespace Ovra
