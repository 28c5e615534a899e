#pragma once
// The simulated host's model of the ad instances its networks hold: for each one whether it is
// loaded, a banner's geometry and visibility, and the one full-screen ad showing at a time. The
// network routes (ad_network_routes.h) translate the networks' messages into these operations and
// give each instance the callbacks that send its events back to the framework.
//
// Outcomes follow the settings (simulated_ad_settings.h): every load reports exactly one outcome, a
// fill or a no-fill, after the network's latency; every show reports exactly one close (rewarded only
// when it was watched to its end) or one failure to show. Timing runs on the engine's scheduler
// (TaskScheduler: the timers fire in RunTimers, on its clock, so a VirtualClock makes it exact);
// the fill draws numbers from an injectable source. The callbacks send from the host's worker, as
// every other asynchronous answer of the host.
//
// Main thread: every operation (the routes run in the framework's calls, the timers in the frame
// loop, the overlay in the render and input stages).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/simulated_ad_settings.h"
#include "engine/render/display.h"

namespace Engine {

// The events of one instance, in the words of its network (each sends the network's own message).
struct SimulatedAdCallbacks {
    std::function<void()> loaded;
    std::function<void(int code, const std::string& message)> failedToLoad;
    std::function<void(int code, const std::string& message)> failedToShow;
    std::function<void()> clicked;
    std::function<void(bool rewarded)> closed;
};

// A banner as the game placed it: native view pixels, top-left corner, y down.
struct SimulatedBannerView {
    SimulatedAdNetwork network = SimulatedAdNetwork::AdMob;
    std::string adId;
    int x = 0, y = 0, width = 0, height = 0;
};

// The full-screen ad on the screen.
struct SimulatedAdShow {
    SimulatedAdNetwork network = SimulatedAdNetwork::AdMob;
    SimulatedAdFormat format = SimulatedAdFormat::Interstitial;
    std::string adId;
    std::int64_t elapsedMs = 0;
    std::int64_t durationMs = 0;
    bool Finished() const { return elapsedMs >= durationMs; }
};

class SimulatedAds {
public:
    // Delivers one message to the framework (the host posts it to its worker).
    using Sender = std::function<void(std::string tag, std::string message)>;
    // Numbers in [0, 1); a load fills when the number drawn for it is below the fill rate.
    using RandomSource = std::function<double()>;

    SimulatedAds(SimulatedAdSettings settings, Sender sender);
    ~SimulatedAds();
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    SimulatedAdSettings Settings() const;
    void SetSettings(SimulatedAdSettings settings);
    void SetRandomSource(RandomSource random);

    // Runs `action` once the scheduler's clock has advanced by `ms` (at once for 0); dropped when this
    // model is gone by then.
    void After(std::int64_t ms, std::function<void()> action);
    // Sends a message to the framework after `ms` of the scheduler's clock.
    void SendAfter(std::int64_t ms, std::string tag, std::string message);

    // Instances are named by the routes (one name per network, format and ad id). Creating a name that
    // exists keeps the instance as it is. A banner needs its size.
    void Create(const std::string& name, SimulatedAdNetwork network, SimulatedAdFormat format, std::string adId,
                SimulatedAdCallbacks callbacks, PixelSize bannerSize = {});
    bool Exists(const std::string& name) const;
    // The names of a network's instances for an ad id.
    std::vector<std::string> NamesOf(SimulatedAdNetwork network, const std::string& adId) const;
    // Forgets an instance; false when it does not exist or is showing.
    bool Destroy(const std::string& name);

    bool IsLoaded(const std::string& name) const;
    // Starts a load; false (and nothing else) for an unknown name. Exactly one outcome follows: the
    // instance's loaded or failedToLoad callback, and `done` with whether it filled. An instance that
    // holds an ad already reports a fill at once.
    bool Load(const std::string& name, std::function<void(bool filled)> done = {});
    // Starts a full-screen show; false for an unknown name. When nothing is loaded or another
    // full-screen ad shows, the instance's failedToShow callback follows at once; otherwise the ad
    // shows until CloseShow.
    bool Show(const std::string& name);
    // Banner state; false for an unknown name.
    bool SetBannerVisible(const std::string& name, bool visible);
    bool SetBannerPosition(const std::string& name, int x, int y);
    bool SetBannerSize(const std::string& name, int width, int height);
    std::optional<SimulatedBannerView> Banner(const std::string& name) const;
    bool BannerVisible(const std::string& name) const;

    // What is on the screen: the full-screen ad, and the banners that are visible and loaded.
    std::optional<SimulatedAdShow> CurrentShow() const;
    std::vector<SimulatedBannerView> VisibleBanners() const;
    // The player closes the full-screen ad (rewarded when it ran to its end); false when none shows.
    bool CloseShow();
    // The player taps the full-screen ad, or a banner at a point of the view (pixels, y down).
    bool ClickShow();
    bool ClickBanner(int x, int y);

    // Shows a test ad of the network and format with no framework behind it (for looking at the
    // overlay in the running game): its events are only logged.
    void ShowDemo(SimulatedAdNetwork network, SimulatedAdFormat format);

private:
    struct Instance {
        SimulatedAdNetwork network;
        SimulatedAdFormat format;
        std::string adId;
        SimulatedAdCallbacks callbacks;
        std::uint64_t serial = 0;  // creation order
        bool loaded = false;
        bool visible = false;
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Showing {
        std::string name;
        SimulatedAdNetwork network;
        SimulatedAdFormat format;
        std::string adId;
        std::int64_t startMs = 0;
        std::int64_t durationMs = 0;
    };
    double Draw();
    void FinishLoad(const std::string& name, bool filled, SimulatedAdCallbacks callbacks,
                    std::function<void(bool)> done);

    mutable std::mutex mutex_;
    SimulatedAdSettings settings_;
    Sender sender_;
    RandomSource random_;
    std::map<std::string, Instance, std::less<>> instances_;
    std::uint64_t nextSerial_ = 0;
    std::optional<Showing> showing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // timers hold it weakly
};

}  // namespace Engine
