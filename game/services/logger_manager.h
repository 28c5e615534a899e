#pragma once
// The local game-event bus: screens report what happened, by name and amount, and every observer hears
// it. Nothing is stored and nothing leaves the device (this is not analytics).
#include <string_view>

#include "framework/observer_manager.h"
#include "framework/service.h"
#include "game/services/logger_observer.h"

namespace Ruskel {

struct ILoggerManager : virtual Ovra::IService, virtual Ovra::IObserverManager<LoggerObserver> {
    static constexpr std::string_view ServiceName = "ILoggerManager";

    // Tells every observer, at once. The names are those of LogEvent.
    virtual void Log(std::string_view name, int value) = 0;
};

}  // namespace Ruskel
