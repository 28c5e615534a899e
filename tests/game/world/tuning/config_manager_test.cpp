/*
 * Checks how DefaultConfigManager turns tuning JSON into typed values and which inputs it refuses.
 * Most tests start from the JSON the game ships, change one or a few keys, dump it back to text
 * and parse it again, so everything untouched is known to be acceptable. Refusals are observed
 * through their message text: a helper catches the exception and hands back its wording, and an
 * empty string means the text was accepted. The packaged tuning test goes through the real
 * resource lookup instead, and has to move the global resource root for that and put it back.
 */
#include "game/world/tuning/default_config_manager.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/json/json.h"

namespace Ruskel {
namespace {

// A missing resource marks the test as failed but does not stop it: the fallbacks yield an empty
// object, so callers always get a Json value to work on.
Engine::Json ShippedJson() {
    const auto text = Engine::Resources::LoadText(DefaultConfigManager::kResourcePath);
    EXPECT_TRUE(text.has_value());
    return Engine::ParseJson(text.value_or("{}")).value_or(Engine::Json::object());
}

// Returns the message of the refusal, or an empty string when the text is accepted. Searching that
// empty string for a field name finds nothing, so a wrongly accepted value fails the caller's
// check. Only runtime_error is caught; another exception type escapes and fails the test. The name
// "test" is the source that messages quote.
std::string Refusal(const Engine::Json& json) {
    try {
        DefaultConfigManager::FromJson(Engine::DumpJson(json), "test");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(DefaultConfigManagerTest, TheShippedTuningLoadsAndKeepsItsValues) {
    const DefaultConfigManager config = DefaultConfigManager::Load();
    const Engine::Json json = ShippedJson();
    // Expected values are read from the shipped JSON rather than written here, so retuning the
    // game does not break these comparisons.
    EXPECT_FLOAT_EQ(config.CharacterSpeed(), json["characterSpeed"].get<float>());
    EXPECT_FLOAT_EQ(config.RotatorRotatingDuration(), json["rotatorRotatingDuration"].get<float>());
    EXPECT_EQ(Engine::EaseName(config.SpikeTrapAppearEase()), json["spikeTrapAppearEase"].get<std::string>());
    EXPECT_EQ(config.OverrideCoinSpawnRate(), json["overrideCoinSpawnRate"].get<bool>());
    // The character moves less than a third of a cell per step, so it never jumps a trigger.
    EXPECT_LT(config.CharacterSpeed() * DefaultConfigManager::kFixedStep, 0.35f);
    // The rotator test below puts one step between 0.016 and 0.017 s, so 0.35 allows a speed of
    // roughly 21. That is tighter than the limit of 30 the parser enforces, so a speed can load
    // and still fail here.
    EXPECT_LT(config.BounceSpeed() * DefaultConfigManager::kFixedStep, 0.35f);
}

TEST(DefaultConfigManagerTest, TheCoinSpawnRateIsStoredInPercent) {
    Engine::Json json = ShippedJson();
    // The file holds whole percents and the accessor a fraction: 25 becomes 0.25.
    json["coinSpawnRate"] = 25;
    const DefaultConfigManager config = DefaultConfigManager::FromJson(Engine::DumpJson(json));
    EXPECT_FLOAT_EQ(config.CoinSpawnRate(), 0.25f);
}

TEST(DefaultConfigManagerTest, EveryValueMustBePresent) {
    const Engine::Json shipped = ShippedJson();
    // Walking the shipped keys covers a newly added key without editing the test. It also fails
    // for a key the parser ignores, since erasing that one causes no refusal.
    for (const auto& [key, value] : shipped.items()) {
        Engine::Json json = shipped;
        json.erase(key);
        EXPECT_NE(Refusal(json).find(key + " is missing"), std::string::npos) << key;
    }
}

TEST(DefaultConfigManagerTest, ValuesOfTheWrongKindAreRefused) {
    // One case for each kind of mismatch: text or a boolean for a number, a number for an ease
    // name, an ease name that is unknown, a number for a boolean, and digits in quotes. Only the
    // key has to appear in the message; the rest of the wording is free.
    const struct {
        const char* key;
        Engine::Json value;
    } cases[] = {
        {"characterSpeed", "fast"},          {"gunCooldown", true},
        {"spikeTrapAppearEase", 3},          {"spikeTrapDisappearEase", "Wobbly"},
        {"overrideCoinSpawnRate", 1},        {"coinSpawnRate", "25"},
    };
    for (const auto& c : cases) {
        Engine::Json json = ShippedJson();
        json[c.key] = c.value;
        EXPECT_NE(Refusal(json).find(c.key), std::string::npos) << c.key;
    }
}

TEST(DefaultConfigManagerTest, DurationsAndSpeedsMustBePositive) {
    for (const char* key : {"characterMovementCooldown", "spikeTrapAppearDuration", "gameEndDelay", "monsterSpeed",
                            "blinkClosingDuration"}) {
        // Zero is tried as well as a negative number, because the rule is strictly positive.
        for (double bad : {0.0, -1.0}) {
            Engine::Json json = ShippedJson();
            json[key] = bad;
            EXPECT_NE(Refusal(json).find(std::string(key) + " must be positive"), std::string::npos) << key;
        }
    }
    Engine::Json json = ShippedJson();
    // One percent above a full 100.
    json["coinSpawnRate"] = 101;
    EXPECT_NE(Refusal(json).find("coinSpawnRate"), std::string::npos);
}

TEST(DefaultConfigManagerTest, ValuesBeyondTheirLimitsAreRefusedNamingTheField) {
    // Some values sit just past their limit (30.5, 31, 3601), others far beyond it. 1e30 still
    // fits a float and is stopped by the limit, while 1e39 exceeds the largest float, about
    // 3.4e38, and gets the separate range message.
    const struct {
        const char* key;
        double value;
        const char* fragment;
    } cases[] = {
        {"characterSpeed", 1e30, "characterSpeed must be at most 30"},
        {"bounceSpeed", 30.5, "bounceSpeed must be at most 30"},
        {"projectileSpeed", 1e6, "projectileSpeed must be at most 30"},
        {"monsterSpeed", 31, "monsterSpeed must be at most 30"},
        {"platformSpeed", 100, "platformSpeed must be at most 30"},
        {"rollerSpeed", 1e9, "rollerSpeed must be at most 30"},
        {"rollerRotatingSpeed", 1e30, "rollerRotatingSpeed must be at most 10800"},
        {"characterMovementCooldown", 3601, "characterMovementCooldown must be at most 3600"},
        {"blinkClosingDuration", 1e30, "blinkClosingDuration must be at most 3600"},
        {"gameEndDelay", 1e30, "gameEndDelay must be at most 3600"},
        {"gunCooldown", 1e39, "gunCooldown is out of range"},  // a number, but no float
    };
    for (const auto& c : cases) {
        Engine::Json json = ShippedJson();
        json[c.key] = c.value;
        const std::string refusal = Refusal(json);
        EXPECT_NE(refusal.find(c.fragment), std::string::npos) << c.key << ": " << refusal;
        // rfind with position 0 can only match at the start, so this demands the prefix at the
        // very beginning of the message.
        EXPECT_EQ(refusal.rfind("Invalid level tuning test: ", 0), 0u) << refusal;
    }
    // The limits themselves are accepted.
    Engine::Json json = ShippedJson();
    json["characterSpeed"] = DefaultConfigManager::kMaxSpeed;
    json["rollerRotatingSpeed"] = DefaultConfigManager::kMaxSpin;
    json["gunCooldown"] = DefaultConfigManager::kMaxDuration;
    EXPECT_EQ(Refusal(json), "");
}

TEST(DefaultConfigManagerTest, ABadPackagedTuningIsRefusedNamingTheAssetAndTheField) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("ruskel-tuning-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "Configs");
    // Read before SetRoot below, while resources still come from the normal root; the temporary
    // one holds nothing but the file written here.
    Engine::Json json = ShippedJson();
    json["characterSpeed"] = 1e30;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the file.
    std::ofstream(root / "Configs" / "level_tuning.json") << Engine::DumpJson(json);
    Engine::Resources::SetRoot(root);
    std::string refusal;
    try {
        DefaultConfigManager::Load();
    } catch (const std::runtime_error& e) {
        refusal = e.what();
    }
    Engine::Resources::SetRoot({});
    std::filesystem::remove_all(root);
    // The whole message is compared: asset path without its extension, field, limit, unit and the
    // offending value.
    EXPECT_EQ(refusal, "Invalid level tuning Configs/level_tuning: characterSpeed must be at most 30 (units per second), got 1e+30");
}

// The two rests bracket one fixed step. With a turn of 0.5 s, a rest of 0.516 s is refused and
// 0.517 s is accepted.
TEST(DefaultConfigManagerTest, TheRotatorRestsLongerThanItsTurnPlusOneStep) {
    Engine::Json json = ShippedJson();
    json["rotatorRotatingDuration"] = 0.5;
    json["rotatorRestDuration"] = 0.5 + 0.016;  // less than a step more: a turn could still run
    EXPECT_NE(Refusal(json).find("rotatorRestDuration"), std::string::npos);
    json["rotatorRestDuration"] = 0.5 + 0.017;
    EXPECT_EQ(Refusal(json), "");
}

// Covers text that does not parse, valid JSON whose top level is an array, and a resource that
// does not exist. All three must surface as runtime_error, the type Refusal catches.
TEST(DefaultConfigManagerTest, ATextThatIsNoObjectIsRefused) {
    EXPECT_THROW(DefaultConfigManager::FromJson("not json"), std::runtime_error);
    EXPECT_THROW(DefaultConfigManager::FromJson("[1, 2]"), std::runtime_error);
    EXPECT_THROW(DefaultConfigManager::Load("Configs/no_such_tuning"), std::runtime_error);
}

}  // namespace
}  // namespace Ruskel
