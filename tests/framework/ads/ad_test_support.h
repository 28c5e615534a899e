#pragma once
// Stand-ins for the ad tests: ads whose loads and shows the test settles, a platform whose connection
// test the test answers, a random source that draws what the test says, and a fixture on the
// scheduler's virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/clock.h"
#include "engine/tasks/completed_task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/task_scheduler.h"
#include "framework/ads/banner_ad.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/random_source.h"
#include "framework/native/platform.h"

namespace OvraTest {

using Ovra::AdObserver;
using Ovra::AdResult;
using Ovra::FloatPair;

// Ints and units in the order given; 0 once a list runs out.
class ScriptedRandom : public Ovra::IRandomSource {
public:
    int NextInt(int min, int) override {
        ++intDraws;
        if (ints.empty()) return min;
        const int value = ints.front();
        ints.pop_front();
        return value;
    }
    double NextUnit() override {
        ++unitDraws;
        if (units.empty()) return 0.0;
        const double value = units.front();
        units.pop_front();
        return value;
    }
    std::deque<int> ints;
    std::deque<double> units;
    int intDraws = 0;
    int unitDraws = 0;
};

// A full-screen ad whose loads and shows stay pending until the test settles them (or, with `autoLoad`
// / `autoShow` set, end at once). A settled load sets IsLoaded; a settled show clears it.
class FakeFullScreenAd : public Ovra::ObserverManager<AdObserver>, public Ovra::IFullScreenAd {
public:
    bool IsLoaded() const override { return loaded; }
    Engine::Task<bool> Load() override {
        ++loads;
        if (throwOnLoad) throw std::runtime_error("load exploded");
        if (autoLoad) {
            loaded = *autoLoad;
            return Engine::FromResult(*autoLoad);
        }
        pendingLoads.emplace_back();
        return pendingLoads.back().GetTask();
    }
    Engine::Task<AdResult> Show() override {
        ++shows;
        if (throwOnShow) throw std::runtime_error("show exploded");
        if (autoShow) {
            loaded = false;
            return Engine::FromResult(*autoShow);
        }
        pendingShows.emplace_back();
        return pendingShows.back().GetTask();
    }
    void FinishLoad(bool ok) {
        ASSERT_FALSE(pendingLoads.empty());
        auto source = pendingLoads.front();
        pendingLoads.pop_front();
        loaded = ok;
        source.SetResult(ok);
    }
    void FinishShow(AdResult result) {
        ASSERT_FALSE(pendingShows.empty());
        auto source = pendingShows.front();
        pendingShows.pop_front();
        loaded = false;
        source.SetResult(result);
    }
    void FailShow() {
        ASSERT_FALSE(pendingShows.empty());
        auto source = pendingShows.front();
        pendingShows.pop_front();
        source.SetException(std::make_exception_ptr(std::runtime_error("show broke")));
    }
    void RaiseLoaded() {
        DispatchEvent([](const AdObserver& o) {
            if (o.OnLoaded) o.OnLoaded();
        });
    }
    void RaiseLoadResult(const Ovra::AdLoadResult& result) {
        DispatchEvent([&](const AdObserver& o) {
            if (o.OnLoadResult) o.OnLoadResult(result);
        });
    }
    void RaiseClicked() {
        DispatchEvent([](const AdObserver& o) {
            if (o.OnClicked) o.OnClicked();
        });
    }

    bool loaded = false;
    int loads = 0;
    int shows = 0;
    bool throwOnLoad = false;
    bool throwOnShow = false;
    std::optional<bool> autoLoad;
    std::optional<AdResult> autoShow;
    std::deque<Engine::TaskCompletionSource<bool>> pendingLoads;
    std::deque<Engine::TaskCompletionSource<AdResult>> pendingShows;
};

// A banner that writes every call into a journal shared by the test ("A visible true", "A load", ...).
class FakeBannerAd : public Ovra::ObserverManager<AdObserver>, public Ovra::IBannerAd {
public:
    FakeBannerAd(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}

    bool IsVisible() const override { return visible; }
    void SetVisible(bool value) override {
        visible = value;
        Note(std::string("visible ") + (value ? "true" : "false"));
    }
    void SetAnchor(FloatPair a) override { Note("anchor " + Pair(a)); }
    void SetPosition(FloatPair p) override { Note("position " + Pair(p)); }
    FloatPair Size() const override { return size; }
    void SetSize(FloatPair s) override {
        size = s;
        Note("size " + Pair(s));
    }
    bool IsLoaded() const override { return loaded; }
    Engine::Task<bool> Load() override {
        Note("load");
        pendingLoads.emplace_back();
        return pendingLoads.back().GetTask();
    }
    void FinishLoad(bool ok) {
        ASSERT_FALSE(pendingLoads.empty());
        auto source = pendingLoads.front();
        pendingLoads.pop_front();
        loaded = ok;
        source.SetResult(ok);
    }
    void RaiseLoaded() {
        DispatchEvent([](const AdObserver& o) {
            if (o.OnLoaded) o.OnLoaded();
        });
    }
    static std::string Pair(FloatPair p) {
        auto text = [](float v) {
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        return text(p.first) + " " + text(p.second);
    }

    bool visible = false;
    bool loaded = false;
    FloatPair size{0.0f, 0.0f};
    std::deque<Engine::TaskCompletionSource<bool>> pendingLoads;

private:
    void Note(const std::string& what) { journal_->push_back(name_ + " " + what); }
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

// View 1080 x 1920; the connection test answers `connected` at once, or stays pending while
// `holdConnection` is set (the caller's time-out then decides).
class FakePlatform : public Ovra::Internal::IPlatformImpl {
public:
    std::string GetVersionName() override { return "1.0"; }
    std::string GetVersionCode() override { return "1"; }
    Ovra::ViewSize GetViewSize() override { return {1080, 1920}; }
    Engine::Task<bool> TestConnection(std::string hostName, float timeOut) override {
        tests.push_back({std::move(hostName), timeOut});
        if (failConnection) return Engine::FromException<bool>(std::make_exception_ptr(std::runtime_error("no bridge")));
        return Engine::FromResult(connected);
    }
    Engine::Task<Ovra::AuthorizationStatus> RequestTrackingAuthorization() override {
        return Engine::FromResult(Ovra::AuthorizationStatus::Other);
    }
    struct Test {
        std::string host;
        float timeOut;
    };
    bool connected = true;
    bool failConnection = false;
    std::vector<Test> tests;
};

// The scheduler on a virtual clock, reset afterwards.
class AdClockTest : public ::testing::Test {
protected:
    AdClockTest() {
        scheduler.SetMainThread();
        scheduler.Reset();
        scheduler.SetClock(&clock);
        Ovra::Platform::SetImpl(platform);
    }
    ~AdClockTest() override {
        scheduler.Reset();
        Ovra::Platform::SetImpl(nullptr);
    }
    // Moves virtual time on millisecond by millisecond, running the scheduler after each.
    void Advance(std::int64_t ms) {
        for (std::int64_t i = 0; i < ms; ++i) {
            clock.AdvanceMs(1);
            scheduler.RunOnce();
        }
    }
    void RunFrame() { scheduler.RunOnce(); }
    std::int64_t Now() const { return clock.NowMs(); }

    Engine::TaskScheduler& scheduler = Engine::TaskScheduler::Current();
    Engine::VirtualClock clock;
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
};

// An analytics service that keeps each event as one line: the name, then " key=value" per parameter.
class RecordingAnalytics : public Ovra::IAnalyticsManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    void PushScreen(const std::string&) override {}
    void PopScreen() override {}
    void PopAllScreens() override {}
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogEvent(const Ovra::IAnalyticsEvent& event) override {
        std::string line = event.EventName();
        for (const auto& [key, value] : event.Parameters()) line += " " + key + "=" + Ovra::AnalyticsValueToText(value);
        events.push_back(line);
    }
    std::vector<std::string> events;
};

}  // namespace OvraTest
