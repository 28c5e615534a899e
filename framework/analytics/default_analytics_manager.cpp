/*
 * Wraps another analytics service and passes calls on to it, turning event objects into plain
 * events with the parser first. Both constructors end in the same null checks, so the methods use
 * the two pointers unchecked. Parsing is complete before the first event is forwarded, so a failed
 * mapping sends nothing to the inner service.
 */
#include "framework/analytics/default_analytics_manager.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace Ovra {

// The configuration is parsed before the other constructor's body runs, so a bad text is reported
// ahead of a null inner service.
DefaultAnalyticsManager::DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> inner, std::string_view configJson)
    : DefaultAnalyticsManager(std::move(inner),
                              std::make_unique<DefaultAnalyticsParser>(AnalyticsConfig::Parse(configJson))) {}

DefaultAnalyticsManager::DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> inner,
                                                 std::unique_ptr<IAnalyticsParser> parser)
    : inner_(std::move(inner)), parser_(std::move(parser)) {
    if (!inner_) throw std::invalid_argument("DefaultAnalyticsManager needs an inner analytics service");
    if (!parser_) throw std::invalid_argument("DefaultAnalyticsManager needs a parser");
}

Engine::Task<bool> DefaultAnalyticsManager::Initialize() { return inner_->Initialize(); }

void DefaultAnalyticsManager::Destroy() { inner_->Destroy(); }

void DefaultAnalyticsManager::PushScreen(const std::string& screenName) { inner_->PushScreen(screenName); }

void DefaultAnalyticsManager::PopScreen() { inner_->PopScreen(); }

void DefaultAnalyticsManager::PopAllScreens() { inner_->PopAllScreens(); }

void DefaultAnalyticsManager::LogEvent(const std::string& name) { inner_->LogEvent(name); }

void DefaultAnalyticsManager::LogEvent(const IAnalyticsEvent& event) {
    std::vector<AnalyticsEventImpl> events;
    try {
        events = parser_->Parse(event);
    } catch (const std::exception& e) {
        // Analytics must not break the screen that logs: the event is lost, the cause is in the log.
        Engine::Log::Error("DefaultAnalyticsManager: the event \"" + event.EventName() + "\" is dropped: " + e.what());
        return;
    }
    // This loop stands outside the try: an exception from the inner service reaches the caller,
    // and the events forwarded before it are not taken back.
    for (const AnalyticsEventImpl& mapped : events) inner_->LogEvent(mapped);
}

}  // namespace Ovra
