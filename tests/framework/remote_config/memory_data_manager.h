/*
 * Keeps texts in memory by key, so tests can read back what was saved and choose whether the
 * service's start succeeds.
 */
#pragma once
// An IDataManager over a map of texts, for tests.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/completed_task.h"
#include "framework/data_manager.h"

namespace OvraTest {

class MemoryDataManager : public Ovra::IDataManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(initializeAnswer); }
    void Destroy() override {}
    std::optional<std::string> GetText(std::string_view key) override {
        const auto it = texts.find(key);
        // An empty text counts as absent: after SetText with "" GetText answers nullopt.
        if (it == texts.end() || it->second.empty()) return std::nullopt;
        return it->second;
    }
    void SetText(std::string_view key, std::string_view text) override { texts[std::string(key)] = std::string(text); }
    // Moves a text to a second key and answers that key, so "config" becomes "config.corrupt". An
    // earlier copy there is overwritten, and an unknown key gives an empty string.
    std::string KeepAside(std::string_view key) override {
        const auto it = texts.find(key);
        if (it == texts.end()) return {};
        const std::string aside = std::string(key) + ".corrupt";
        texts[aside] = it->second;
        texts.erase(it);
        return aside;
    }

    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::string, std::less<>> texts;
    bool initializeAnswer = true;
};

}  // namespace OvraTest
