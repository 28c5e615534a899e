/*
 * Passes each logged game event on to the registered observers; there is nothing to load first, so
 * Initialize answers an already completed task.
 */
#include "game/services/default_logger_manager.h"

#include <string>

#include "engine/tasks/completed_task.h"

namespace Ruskel {

void DefaultLoggerManager::Log(std::string_view name, int value) {
    const std::string event(name);
    DispatchEvent([&event, value](const LoggerObserver& observer) {
        if (observer.OnLogged) observer.OnLogged(event, value);
    });
}

Engine::Task<bool> DefaultLoggerManager::Initialize() { return Engine::FromResult(true); }

}  // namespace Ruskel
