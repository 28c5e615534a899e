#pragma once
// Test doubles and helpers for the game services: an in-memory data service that records every write,
// a remote configuration of fixed defaults, a wall clock at a fixed instant and zone, temporary folders
// and a way to take the value of a task that has already ended.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/resources.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "framework/data_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/wall_clock.h"
#include "tests/support/temp_dir.h"

namespace Ruskel::Testing {

// The value of a task that must have ended by now (every service here starts synchronously when its
// dependencies are ready).
template <class T>
T Ready(const Engine::Task<T>& task) {
    if (!task.IsCompleted()) throw std::logic_error("the task has not ended");
    return task.Result();
}

class FakeDataManager final : public Ovra::IDataManager {
public:
    std::optional<std::string> GetText(std::string_view key) override {
        const auto found = texts.find(std::string(key));
        if (found == texts.end() || found->second.empty()) return std::nullopt;
        return found->second;
    }
    void SetText(std::string_view key, std::string_view text) override {
        texts[std::string(key)] = std::string(text);
        writes.emplace_back(std::string(key), std::string(text));
    }
    std::string KeepAside(std::string_view key) override {
        const auto found = texts.find(std::string(key));
        if (found == texts.end()) return "";
        const std::string aside = std::string(key) + ".corrupt";
        texts[aside] = found->second;
        texts.erase(std::string(key));
        return aside;
    }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    // The text under the key, "" when none.
    std::string Text(const std::string& key) const {
        const auto found = texts.find(key);
        return found == texts.end() ? "" : found->second;
    }
    std::size_t WritesTo(const std::string& key) const {
        std::size_t count = 0;
        for (const auto& write : writes) count += write.first == key ? 1 : 0;
        return count;
    }

    std::map<std::string, std::string> texts;
    std::vector<std::pair<std::string, std::string>> writes;
};

// A data service whose process "dies" at its Nth write: write N and every later one are lost, as when the
// game is killed just before it. A write is one SetText outside a transaction, or one whole transaction
// (stored together at its end, as the real store does). `stored` is what a new process would find.
class DyingDataManager final : public Ovra::IDataManager {
public:
    explicit DyingDataManager(std::map<std::string, std::string> texts = {}, std::size_t dieAtWrite = 0)
        : stored(std::move(texts)), live(stored), dieAtWrite(dieAtWrite) {}

    std::optional<std::string> GetText(std::string_view key) override {
        const auto found = live.find(std::string(key));
        if (found == live.end() || found->second.empty()) return std::nullopt;
        return found->second;
    }
    void SetText(std::string_view key, std::string_view text) override {
        live[std::string(key)] = std::string(text);
        held.emplace_back(std::string(key), std::string(text));
        if (depth == 0) Write();
    }
    std::string KeepAside(std::string_view key) override {
        const auto found = live.find(std::string(key));
        if (found == live.end()) return "";
        const std::string aside = std::string(key) + ".corrupt";
        const std::string text = found->second;
        live.erase(found);
        live[aside] = text;
        held.emplace_back(aside, text);
        held.emplace_back(std::string(key), std::nullopt);
        if (depth == 0) Write();
        return aside;
    }
    void BeginTransaction() override { ++depth; }
    void CommitTransaction() override {
        if (--depth == 0 && !held.empty()) Write();
    }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    std::map<std::string, std::string> stored;
    std::map<std::string, std::string> live;
    std::size_t dieAtWrite;  // 0: never
    std::size_t writes = 0;  // attempted, the lost ones included

private:
    void Write() {
        ++writes;
        if (dieAtWrite == 0 || writes < dieAtWrite) {
            for (const auto& [key, text] : held) {
                if (text) {
                    stored[key] = *text;
                } else {
                    stored.erase(key);
                }
            }
        }
        held.clear();
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> held;
    int depth = 0;
};

class FakeRemoteConfigManager final : public Ovra::IRemoteConfigManager {
public:
    using Value = std::variant<std::int64_t, std::string>;

    // The defaults the composition root registers: the packaged tables and "interstitial_level" 2.
    static std::map<std::string, Value> PackagedDefaults() {
        std::map<std::string, Value> defaults{{"interstitial_level", std::int64_t{2}}};
        for (const char* key : {"booster_config", "level_config", "skin_config"}) {
            const auto text = Engine::Resources::LoadText(std::string("Configs/") + key);
            if (!text) throw std::runtime_error(std::string("missing packaged Configs/") + key);
            defaults[key] = *text;
        }
        return defaults;
    }

    FakeRemoteConfigManager() : values(PackagedDefaults()) {}
    explicit FakeRemoteConfigManager(std::map<std::string, Value> defaults) : values(std::move(defaults)) {}

    std::int64_t GetLong(std::string_view key) override {
        const Value& value = Find(key);
        if (!std::holds_alternative<std::int64_t>(value)) throw std::invalid_argument("not an integer");
        return std::get<std::int64_t>(value);
    }
    std::string GetString(std::string_view key) override {
        const Value& value = Find(key);
        if (!std::holds_alternative<std::string>(value)) throw std::invalid_argument("not a text");
        return std::get<std::string>(value);
    }
    // Ready at once unless a test holds it back with `gate`.
    Engine::Task<bool> Initialize() override { return gate ? gate->GetTask() : Engine::FromResult(true); }
    void Destroy() override {}

    std::map<std::string, Value> values;
    std::optional<Engine::TaskCompletionSource<bool>> gate;

private:
    const Value& Find(std::string_view key) const {
        const auto found = values.find(std::string(key));
        if (found == values.end()) throw std::out_of_range("no value for " + std::string(key));
        return found->second;
    }
};

class FixedWallClock final : public IWallClock {
public:
    FixedWallClock(std::int64_t seconds, std::int64_t offset) : seconds(seconds), offset(offset) {}
    std::int64_t UnixSeconds() const override {
        ++reads;
        return seconds;
    }
    std::int64_t UtcOffsetSeconds(std::int64_t /*unixSeconds*/) const override { return offset; }

    std::int64_t seconds;
    std::int64_t offset;
    mutable int reads = 0;
};

// A fresh folder for one test (tests/support/temp_dir.h).
using Engine::Testing::TempDir;

// A resource root holding the given "Configs/<name>.json" texts for one test; the default root returns
// afterwards.
class ConfigRoot {
public:
    explicit ConfigRoot(const std::map<std::string, std::string>& configs) {
        std::filesystem::create_directories(dir_.Path() / "Configs");
        for (const auto& [name, text] : configs) Write(name, text);
        Engine::Resources::SetRoot(dir_.Path());
    }
    ~ConfigRoot() { Engine::Resources::SetRoot({}); }
    ConfigRoot(const ConfigRoot&) = delete;
    ConfigRoot& operator=(const ConfigRoot&) = delete;

    void Write(const std::string& name, const std::string& text) const;

private:
    TempDir dir_;
};

}  // namespace Ruskel::Testing
