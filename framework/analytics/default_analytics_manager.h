#pragma once
// The registered analytics service: screens and events logged by name go straight to the inner
// service (the one over the SDK); event objects first pass the parser, which maps the library events
// with the configuration text given here (the packaged "Configs/analytics_config").
//
// An event the mapping fails on is logged as an error and dropped; LogEvent does not throw for it.
#include <memory>
#include <string>
#include <string_view>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/analytics_parser.h"

namespace Ovra {

class DefaultAnalyticsManager : public IAnalyticsManager {
public:
    // Reads the configuration now; its reading errors are thrown from here (analytics_config.h).
    DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> inner, std::string_view configJson);
    DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> inner, std::unique_ptr<IAnalyticsParser> parser);

    Engine::Task<bool> Initialize() override;
    void Destroy() override;

    void PushScreen(const std::string& screenName) override;
    void PopScreen() override;
    void PopAllScreens() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const IAnalyticsEvent& event) override;

private:
    std::shared_ptr<IAnalyticsManager> inner_;
    std::unique_ptr<IAnalyticsParser> parser_;
};

}  // namespace Ovra
