/*
 * Turns a tuning text into a checked set of values. Load fetches the text and hands it to
 * FromJson, which fills a Values by walking two tables of keys and members. The constructor then
 * runs Validate over the same tables, so values built in code meet the same rules as values read
 * from a text. Presence and type are checked while reading, ranges and the rule between the
 * rotator's two durations afterwards.
 */
#include "game/world/tuning/default_config_manager.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/resources.h"
#include "engine/json/json_read.h"
#include "engine/util/text_file.h"

namespace Ruskel {
namespace {

using Values = DefaultConfigManager::Values;

// Seconds, world units per second, or degrees per second: each positive and at most its kind's limit.
enum class Kind { Duration, Speed, Spin };

// Ties a JSON key to the member it fills and to the kind that picks its limit and unit, so one
// loop can serve all the rows.
struct FloatField {
    const char* key;
    float Values::*member;
    Kind kind;
};

// A float without a row here is neither read nor checked by the loops and would keep its default
// of 0. The row order decides which offending value is reported first. coinSpawnRate has no row
// because it may be 0 and has its own range.
constexpr FloatField kFloatFields[] = {
    {"characterSpeed", &Values::characterSpeed, Kind::Speed},
    {"characterMovementCooldown", &Values::characterMovementCooldown, Kind::Duration},
    {"gunCooldown", &Values::gunCooldown, Kind::Duration},
    {"projectileSpeed", &Values::projectileSpeed, Kind::Speed},
    {"monsterTurningDuration", &Values::monsterTurningDuration, Kind::Duration},
    {"monsterSpeed", &Values::monsterSpeed, Kind::Speed},
    {"platformTurningDuration", &Values::platformTurningDuration, Kind::Duration},
    {"platformSpeed", &Values::platformSpeed, Kind::Speed},
    {"spikeTrapActivationDuration", &Values::spikeTrapActivationDuration, Kind::Duration},
    {"spikeTrapEffectiveDuration", &Values::spikeTrapEffectiveDuration, Kind::Duration},
    {"spikeTrapAppearDuration", &Values::spikeTrapAppearDuration, Kind::Duration},
    {"spikeTrapDisappearDuration", &Values::spikeTrapDisappearDuration, Kind::Duration},
    {"bounceSpeed", &Values::bounceSpeed, Kind::Speed},
    {"balloonCooldown", &Values::balloonCooldown, Kind::Duration},
    {"balloonEffectiveDuration", &Values::balloonEffectiveDuration, Kind::Duration},
    {"rollerSpeed", &Values::rollerSpeed, Kind::Speed},
    {"rollerRotatingSpeed", &Values::rollerRotatingSpeed, Kind::Spin},
    {"blinkClosingDuration", &Values::blinkClosingDuration, Kind::Duration},
    {"rotatorRestDuration", &Values::rotatorRestDuration, Kind::Duration},
    {"rotatorRotatingDuration", &Values::rotatorRotatingDuration, Kind::Duration},
    {"gameEndDelay", &Values::gameEndDelay, Kind::Duration},
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Duration: return "seconds";
        case Kind::Speed: return "units per second";
        case Kind::Spin: return "degrees per second";
    }
    return "";
}

float Limit(Kind kind) {
    switch (kind) {
        case Kind::Duration: return DefaultConfigManager::kMaxDuration;
        case Kind::Speed: return DefaultConfigManager::kMaxSpeed;
        case Kind::Spin: return DefaultConfigManager::kMaxSpin;
    }
    // Reached only for a value outside the enumerators; a limit of 0 then refuses any positive
    // number.
    return 0;
}

struct EaseField {
    const char* key;
    EaseCurve Values::*member;
};

constexpr EaseField kEaseFields[] = {
    {"spikeTrapAppearEase", &Values::spikeTrapAppearEase},
    {"spikeTrapDisappearEase", &Values::spikeTrapDisappearEase},
};

// Never returns, so callers can use the checked value on the next line without an else branch.
[[noreturn]] void Refuse(std::string_view source, const std::string& what) {
    throw std::runtime_error("Invalid level tuning " + std::string(source) + ": " + what);
}

// Stream formatting keeps messages short: 0.5 prints as 0.5, where std::to_string would give
// 0.500000.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void Validate(const Values& values, std::string_view source) {
    for (const FloatField& field : kFloatFields) {
        const float value = values.*field.member;
        // NaN compares false with everything, so the test against 0 alone would let it pass.
        if (!std::isfinite(value) || value <= 0) {
            Refuse(source, std::string(field.key) + " must be positive (" + KindName(field.kind) + "), got " + Number(value));
        }
        if (value > Limit(field.kind)) {
            Refuse(source, std::string(field.key) + " must be at most " + Number(Limit(field.kind)) + " (" +
                               KindName(field.kind) + "), got " + Number(value));
        }
    }
    for (const EaseField& field : kEaseFields) {
        // Catches an enum value without a name, which can come from values set in code; the text
        // path has already parsed a name.
        if (Engine::EaseName(values.*field.member).empty()) Refuse(source, std::string(field.key) + " is no easing");
    }
    // Both ends are allowed, and the range is checked even when overrideCoinSpawnRate is false.
    if (!std::isfinite(values.coinSpawnRate) || values.coinSpawnRate < 0 || values.coinSpawnRate > 100) {
        Refuse(source, "coinSpawnRate must be a percentage within 0..100, got " + Number(values.coinSpawnRate));
    }
    // The comparison is strict. With a step of 0.02 and a turn of 0.5, for example, a rest of 0.6
    // passes and one of 0.51 is refused.
    if (!(values.rotatorRestDuration > values.rotatorRotatingDuration + DefaultConfigManager::kFixedStep)) {
        Refuse(source, "rotatorRestDuration (" + Number(values.rotatorRestDuration) +
                           ") must be longer than rotatorRotatingDuration (" + Number(values.rotatorRotatingDuration) +
                           ") plus one fixed step");
    }
}

}  // namespace

// A throw from Validate ends the construction, so no object ever holds refused values.
DefaultConfigManager::DefaultConfigManager(const Values& values, std::string_view source) : values_(values) {
    Validate(values_, source);
}

DefaultConfigManager DefaultConfigManager::FromJson(std::string_view text, std::string_view source) {
    Engine::Json json;
    try {
        json = Engine::ParseJsonText(text);
    } catch (const Engine::JsonTextError& error) {
        // Parse errors are turned into the same exception type as the other refusals, with the
        // source named.
        Refuse(source, error.what());
    }
    if (!json.is_object()) Refuse(source, "not a JSON object");

    Values values;
    for (const FloatField& field : kFloatFields) {
        if (!Engine::FindField(json, field.key)) Refuse(source, std::string(field.key) + " is missing");
        if (!Engine::ReadField(json, field.key, values.*field.member)) {
            // The lookup above succeeded, so value is not null here. Its type tells the two
            // failures apart: a text is not a number, while a number that could not be read is out
            // of range.
            const Engine::Json* value = Engine::FindField(json, field.key);
            Refuse(source, std::string(field.key) + (value->is_number() ? " is out of range" : " is not a number"));
        }
    }
    for (const EaseField& field : kEaseFields) {
        std::string name;
        if (!Engine::FindField(json, field.key)) Refuse(source, std::string(field.key) + " is missing");
        if (!Engine::ReadField(json, field.key, name)) Refuse(source, std::string(field.key) + " is not a text");
        // A text can be well formed and still name no easing, so this is a third check after
        // presence and type.
        const std::optional<Engine::Ease> ease = Engine::ParseEase(name);
        if (!ease) Refuse(source, std::string(field.key) + " names no easing: \"" + name + "\"");
        values.*field.member = *ease;
    }
    if (!Engine::FindField(json, "overrideCoinSpawnRate")) Refuse(source, "overrideCoinSpawnRate is missing");
    if (!Engine::ReadField(json, "overrideCoinSpawnRate", values.overrideCoinSpawnRate)) {
        Refuse(source, "overrideCoinSpawnRate is not a bool");
    }
    if (!Engine::FindField(json, "coinSpawnRate")) Refuse(source, "coinSpawnRate is missing");
    if (!Engine::ReadField(json, "coinSpawnRate", values.coinSpawnRate)) Refuse(source, "coinSpawnRate is not a number");
    // Ranges have not been checked up to this point; the constructor does it.
    return DefaultConfigManager(values, source);
}

DefaultConfigManager DefaultConfigManager::Load(std::string_view path) {
    std::optional<std::string> text;
    try {
        text = Engine::Resources::ReadText(path);
    } catch (const Engine::TextFileError& error) {
        Refuse(path, error.what());
    }
    // An empty optional means there is no asset; an asset with empty text goes on to the parser
    // instead.
    if (!text) Refuse(path, "the asset is missing");
    return FromJson(*text, path);
}

}  // namespace Ruskel
