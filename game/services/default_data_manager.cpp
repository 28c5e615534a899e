#include "game/services/default_data_manager.h"

#include <exception>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/completed_task.h"

namespace Ruskel {

DefaultDataManager::DefaultDataManager() : DefaultDataManager(Engine::DefaultPreferencePath(GameFolder).string()) {}

DefaultDataManager::DefaultDataManager(std::string path) : store_(std::move(path)) {}

std::optional<std::string> DefaultDataManager::GetText(std::string_view key) {
    std::optional<std::string> text = store_.Get(key);
    if (text && text->empty()) return std::nullopt;
    return text;
}

void DefaultDataManager::SetText(std::string_view key, std::string_view text) {
    try {
        store_.Set(key, text);
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not store \"" + std::string(key) + "\": " + error.what());
    }
}

std::string DefaultDataManager::KeepAside(std::string_view key) {
    try {
        return store_.MoveAside(key);
    } catch (const std::exception& error) {
        Engine::Log::Error("Could not keep \"" + std::string(key) + "\" aside: " + error.what());
        return "";
    }
}

Engine::Task<bool> DefaultDataManager::Initialize() { return Engine::FromResult(true); }

}  // namespace Ruskel
