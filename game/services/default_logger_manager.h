/*
 * Joins the game-event log interface with an observer list: events enter through Log and reach
 * whoever registered through the ObserverManager base.
 */
#pragma once
#include <string_view>

#include "framework/observer_manager.h"
#include "game/services/logger_manager.h"

namespace Ruskel {

class DefaultLoggerManager final : public ILoggerManager, public Ovra::ObserverManager<LoggerObserver> {
public:
    void Log(std::string_view name, int value) override;

    // Ready at once.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}
};

}  // namespace Ruskel
