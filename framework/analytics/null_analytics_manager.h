#pragma once
// The analytics service when there is none: screens and events go nowhere.
#include <string>

#include "engine/tasks/completed_task.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/null_service.h"

namespace Ovra {

class NullAnalyticsManager : public IAnalyticsManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    void PushScreen(const std::string& /*screenName*/) override {}
    void PopScreen() override {}
    void PopAllScreens() override {}
    void LogEvent(const std::string& /*name*/) override {}
    void LogEvent(const IAnalyticsEvent& /*event*/) override {}
};

template <>
struct NullServiceOf<IAnalyticsManager> {
    using type = NullAnalyticsManager;
};

}  // namespace Ovra
