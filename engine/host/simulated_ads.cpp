/*
 * Keeps the named ad instances and the one full-screen ad on show, and plays out loads, shows,
 * clicks and closes as the settings dictate. A load draws its result at once, waits out the
 * latency on the scheduler, then marks the instance and reports; a show uses up the loaded ad and
 * lasts until it is closed. One mutex guards the settings, the random source, the instances and
 * the current show. Callbacks are copied under that lock and called after its release, because the
 * mutex is not recursive and a callback may call back into the model.
 */
#include "engine/host/simulated_ads.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/log/log.h"
#include "engine/tasks/delay.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task_scheduler.h"

namespace Engine {
namespace {

// Takes its parameters by value because the coroutine outlives the call that starts it. The token
// is tested after the wait, as the model can be destroyed during it and the action may point into
// that model.
Task<> RunAfter(std::int64_t ms, std::weak_ptr<bool> alive, std::function<void()> action) {
    co_await Delay(ms);
    if (alive.expired()) co_return;
    action();
}

// The engine sits behind a shared_ptr so that copies of the function advance one sequence. Draw()
// calls a copy; an engine held by value would be copied too, and each draw would repeat the same
// number.
SimulatedAds::RandomSource DefaultRandom() {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

std::int64_t NowMs() { return TaskScheduler::Current().NowMs(); }

// Rounds to the nearest millisecond: 2.5 s gives 2500, and a length under half a millisecond gives
// 0, which counts as finished from the start.
std::int64_t DurationMs(const SimulatedAdBehaviour& behaviour) {
    return static_cast<std::int64_t>(std::llround(behaviour.durationSeconds * 1000.0));
}

}  // namespace

SimulatedAds::SimulatedAds(SimulatedAdSettings settings, Sender sender)
    : settings_(std::move(settings)), sender_(std::move(sender)), random_(DefaultRandom()) {}

SimulatedAds::~SimulatedAds() = default;

SimulatedAdSettings SimulatedAds::Settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

// Affects what is decided from now on. A load already waiting keeps its drawn result and latency
// but takes its failure code and message from the new settings; a running show keeps its duration.
void SimulatedAds::SetSettings(SimulatedAdSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

// An empty function brings back the default generator, so `random_` can always be called.
void SimulatedAds::SetRandomSource(RandomSource random) {
    std::lock_guard lock(mutex_);
    random_ = random ? std::move(random) : DefaultRandom();
}

// The source is copied under the lock and called outside it, so a supplied source may itself use
// the model without deadlocking.
double SimulatedAds::Draw() {
    RandomSource random;
    {
        std::lock_guard lock(mutex_);
        random = random_;
    }
    return random();
}

// For a delay of 0 or less the action runs before this returns, on the caller's stack. Callers
// must therefore not hold `mutex_`, since the action may lock it.
void SimulatedAds::After(std::int64_t ms, std::function<void()> action) {
    if (!action) return;
    if (ms <= 0) {
        action();
        return;
    }
    // The timer gets `alive_` as a weak reference; a strong one would keep the token from expiring
    // and let the action run on a destroyed model.
    Forget(RunAfter(ms, alive_, std::move(action)));
}

void SimulatedAds::SendAfter(std::int64_t ms, std::string tag, std::string message) {
    if (!sender_) return;
    // The lambda is mutable so that it can move its strings out when sending, which is enough
    // because the action runs at most once.
    After(ms, [this, tag = std::move(tag), message = std::move(message)]() mutable {
        sender_(std::move(tag), std::move(message));
    });
}

// For an existing name nothing changes, not even the callbacks, and no serial is used up. A new
// instance starts unloaded and hidden, so a banner needs both a load and SetBannerVisible before
// it appears.
void SimulatedAds::Create(const std::string& name, SimulatedAdNetwork network, SimulatedAdFormat format,
                          std::string adId, SimulatedAdCallbacks callbacks, PixelSize bannerSize) {
    std::lock_guard lock(mutex_);
    if (instances_.contains(name)) return;
    Instance instance{network, format, std::move(adId), std::move(callbacks), nextSerial_++};
    instance.width = bannerSize.width;
    instance.height = bannerSize.height;
    instances_.emplace(name, std::move(instance));
}

bool SimulatedAds::Exists(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return instances_.contains(name);
}

// Names come back in the map's sorted order; the list is empty when nothing matches.
std::vector<std::string> SimulatedAds::NamesOf(SimulatedAdNetwork network, const std::string& adId) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, instance] : instances_)
        if (instance.network == network && instance.adId == adId) names.push_back(name);
    return names;
}

bool SimulatedAds::Destroy(const std::string& name) {
    std::lock_guard lock(mutex_);
    // The showing instance has to stay, because CloseShow and ClickShow look up its callbacks by
    // name.
    if (showing_ && showing_->name == name) return false;
    return instances_.erase(name) > 0;
}

bool SimulatedAds::IsLoaded(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = instances_.find(name);
    return it != instances_.end() && it->second.loaded;
}

// The callbacks are copied out now so that the outcome can still be delivered if the instance is
// destroyed during the latency.
bool SimulatedAds::Load(const std::string& name, std::function<void(bool filled)> done) {
    SimulatedAdCallbacks callbacks;
    bool alreadyLoaded = false;
    SimulatedAdBehaviour behaviour;
    {
        std::lock_guard lock(mutex_);
        const auto it = instances_.find(name);
        if (it == instances_.end()) return false;
        callbacks = it->second.callbacks;
        alreadyLoaded = it->second.loaded;
        behaviour = settings_.Behaviour(it->second.network, it->second.format);
    }
    // No number is drawn and no latency applies, so a repeated load does not shift the random
    // sequence. The callbacks run before Load returns.
    if (alreadyLoaded) {
        FinishLoad(name, true, std::move(callbacks), std::move(done));
        return true;
    }
    // Drawn when asked, so that a test's sequence of numbers maps onto its sequence of loads.
    const bool filled = Draw() < behaviour.fillRate;
    // The result is fixed by now and only its report waits: at a fill rate of 0.9 a draw of 0.42
    // fills and 0.95 does not.
    After(behaviour.latencyMs, [this, name, filled, callbacks = std::move(callbacks), done = std::move(done)] {
        FinishLoad(name, filled, callbacks, done);
    });
    return true;
}

// Looks the instance up again by name, since time may have passed since Load. The code and message
// matter only when the load did not fill.
void SimulatedAds::FinishLoad(const std::string& name, bool filled, SimulatedAdCallbacks callbacks,
                              std::function<void(bool)> done) {
    int code = 0;
    std::string message;
    {
        std::lock_guard lock(mutex_);
        const auto it = instances_.find(name);
        if (it == instances_.end()) {
            // Destroyed meanwhile: the request still gets its one outcome.
            filled = false;
            code = 0;
            message = "The ad was destroyed";
        } else {
            const SimulatedAdBehaviour& behaviour = settings_.Behaviour(it->second.network, it->second.format);
            // Set before the callbacks run, so that a `loaded` callback can call Show at once and
            // find the ad ready.
            if (filled) it->second.loaded = true;
            code = behaviour.noFillCode;
            message = behaviour.noFillMessage;
        }
    }
    if (filled) {
        if (callbacks.loaded) callbacks.loaded();
    } else if (callbacks.failedToLoad) {
        callbacks.failedToLoad(code, message);
    }
    // Comes after the instance's own callback, so whatever that callback changed is already in
    // place when `done` runs.
    if (done) done(filled);
}

// The result says only whether the name exists: a refused show also returns true and reports its
// reason through failedToShow. The first matching reason wins, so an unloaded ad hears "Another ad
// is showing" while one is on the screen.
bool SimulatedAds::Show(const std::string& name) {
    SimulatedAdCallbacks callbacks;
    std::optional<std::pair<int, std::string>> failure;
    {
        std::lock_guard lock(mutex_);
        const auto it = instances_.find(name);
        if (it == instances_.end()) return false;
        Instance& instance = it->second;
        callbacks = instance.callbacks;
        const SimulatedAdBehaviour& behaviour = settings_.Behaviour(instance.network, instance.format);
        if (!IsFullScreen(instance.format)) {
            failure.emplace(behaviour.showFailureCode, "A banner is not shown full screen");
        } else if (showing_) {
            failure.emplace(behaviour.showFailureCode, "Another ad is showing");
        } else if (!instance.loaded) {
            failure.emplace(behaviour.showFailureCode, "The ad is not loaded");
        } else {
            // Showing uses the ad up, so the next show needs a new load. A refused show leaves the
            // flag alone, and an ad turned away by another can be shown later without reloading.
            instance.loaded = false;
            showing_ = Showing{name, instance.network, instance.format, instance.adId, NowMs(), DurationMs(behaviour)};
        }
    }
    if (failure && callbacks.failedToShow) callbacks.failedToShow(failure->first, failure->second);
    return true;
}

bool SimulatedAds::SetBannerVisible(const std::string& name, bool visible) {
    std::lock_guard lock(mutex_);
    const auto it = instances_.find(name);
    if (it == instances_.end()) return false;
    it->second.visible = visible;
    return true;
}

bool SimulatedAds::SetBannerPosition(const std::string& name, int x, int y) {
    std::lock_guard lock(mutex_);
    const auto it = instances_.find(name);
    if (it == instances_.end()) return false;
    it->second.x = x;
    it->second.y = y;
    return true;
}

bool SimulatedAds::SetBannerSize(const std::string& name, int width, int height) {
    std::lock_guard lock(mutex_);
    const auto it = instances_.find(name);
    if (it == instances_.end()) return false;
    // Negative sizes become 0, and a banner without area is neither listed by VisibleBanners nor
    // hit by a click.
    it->second.width = std::max(0, width);
    it->second.height = std::max(0, height);
    return true;
}

// Gives the stored geometry whether or not the banner is loaded or visible; VisibleBanners applies
// those conditions.
std::optional<SimulatedBannerView> SimulatedAds::Banner(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = instances_.find(name);
    if (it == instances_.end()) return std::nullopt;
    const Instance& i = it->second;
    return SimulatedBannerView{i.network, i.adId, i.x, i.y, i.width, i.height};
}

bool SimulatedAds::BannerVisible(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto it = instances_.find(name);
    return it != instances_.end() && it->second.visible;
}

std::optional<SimulatedAdShow> SimulatedAds::CurrentShow() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    return SimulatedAdShow{showing_->network, showing_->format, showing_->adId,
                           std::max<std::int64_t>(0, NowMs() - showing_->startMs), showing_->durationMs};
}

std::vector<SimulatedBannerView> SimulatedAds::VisibleBanners() const {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::uint64_t, SimulatedBannerView>> banners;
    for (const auto& [name, i] : instances_) {
        if (i.format == SimulatedAdFormat::Banner && i.visible && i.loaded && i.width > 0 && i.height > 0)
            banners.push_back({i.serial, {i.network, i.adId, i.x, i.y, i.width, i.height}});
    }
    // The map iterates by name, so the banners are sorted by creation: drawn in this order, the
    // newest ends up on top, which is also the one ClickBanner picks.
    std::sort(banners.begin(), banners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SimulatedBannerView> views;
    for (auto& [serial, view] : banners) views.push_back(std::move(view));
    return views;
}

bool SimulatedAds::CloseShow() {
    SimulatedAdCallbacks callbacks;
    bool rewarded = false;
    {
        std::lock_guard lock(mutex_);
        if (!showing_) return false;
        // The exact end counts: of 10000 ms, 9999 gives false and 10000 true. The format is not
        // consulted, so an interstitial watched through also passes true.
        rewarded = NowMs() - showing_->startMs >= showing_->durationMs;
        if (const auto it = instances_.find(showing_->name); it != instances_.end()) callbacks = it->second.callbacks;
        // Cleared before the callback runs, so that `closed` can start the next show; otherwise
        // that show would be refused because this one still counted as showing.
        showing_.reset();
    }
    if (callbacks.closed) callbacks.closed(rewarded);
    return true;
}

// A click leaves the ad on the screen and its clock running, so it can be clicked again and still
// needs CloseShow.
bool SimulatedAds::ClickShow() {
    SimulatedAdCallbacks callbacks;
    {
        std::lock_guard lock(mutex_);
        if (!showing_) return false;
        if (const auto it = instances_.find(showing_->name); it != instances_.end()) callbacks = it->second.callbacks;
    }
    if (callbacks.clicked) callbacks.clicked();
    return true;
}

bool SimulatedAds::ClickBanner(int x, int y) {
    SimulatedAdCallbacks callbacks;
    bool hit = false;
    {
        std::lock_guard lock(mutex_);
        const Instance* top = nullptr;
        for (const auto& [name, i] : instances_) {
            const bool shown = i.format == SimulatedAdFormat::Banner && i.visible && i.loaded;
            // The right and bottom edges are excluded: x 10 with width 320 covers 10 to 329, so
            // banners placed side by side share no pixel.
            const bool inside = x >= i.x && x < i.x + i.width && y >= i.y && y < i.y + i.height;
            if (shown && inside && (top == nullptr || i.serial > top->serial)) top = &i;  // the last drawn is on top
        }
        if (top != nullptr) {
            hit = true;
            // `top` points into the map and is good only while the lock is held, hence the copy.
            callbacks = top->callbacks;
        }
    }
    // The tap counts as a hit even when the banner has no `clicked` callback.
    if (hit && callbacks.clicked) callbacks.clicked();
    return hit;
}

void SimulatedAds::ShowDemo(SimulatedAdNetwork network, SimulatedAdFormat format) {
    if (!IsFullScreen(format)) {
        Log::Warning("Simulated native host: a demo ad must be a full-screen format");
        return;
    }
    // One name per network and format, so a repeated demo reuses the instance that the first one
    // created.
    const std::string name = "demo:" + std::string(SimulatedAdNetworkKey(network)) + ":" +
                             std::string(SimulatedAdFormatKey(format));
    SimulatedAdCallbacks callbacks;
    callbacks.clicked = [] { Log::Info("Simulated native host: the demo ad was clicked"); };
    callbacks.closed = [](bool rewarded) {
        Log::Info(std::string("Simulated native host: the demo ad was closed, ") +
                  (rewarded ? "watched to the end" : "before its end"));
    };
    callbacks.failedToShow = [](int, const std::string& message) {
        Log::Warning("Simulated native host: the demo ad cannot show: " + message);
    };
    Log::Info("Simulated native host: showing a demo " + std::string(SimulatedAdNetworkTitle(network)) + " " +
              std::string(SimulatedAdFormatTitle(format)) + " ad (press X to close it)");
    Create(name, network, format, "demo", callbacks);
    {
        std::lock_guard lock(mutex_);
        // Marks the ad loaded directly, so neither fill rate nor latency applies. The name is
        // present because Create has just added it or found it. The lock covers this step alone,
        // as Create and Show take it themselves.
        instances_.at(name).loaded = true;
    }
    // If another ad is on the screen, the refusal reaches the failedToShow callback above and is
    // logged.
    Show(name);
}

}  // namespace Engine
