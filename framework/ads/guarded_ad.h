#pragma once
// The state keeper every network plugin puts around each network-level ad it makes: it remembers
// whether its ad is loaded, loading or showing and refuses what does not fit (a load while one runs or
// while the ad shows yields false; a show of an ad that is not ready yields Failed), never with an
// error. A plugin hands out the same guard for the same ad id, so every chain naming that id shares
// one guard and one state.
//
// IsLoaded is the guard's own flag, set only by its own Load: the network ad may report a fresh ad
// (OnLoaded, forwarded) without it changing. The busy flags are released on every path, also when the
// network ad's load or show fails with an error (which then passes to the caller).
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/ad.h"
#include "framework/observer_handle.h"

namespace Ovra::Internal {

class GuardedAd : public ObserverManager<AdObserver>, public virtual IAd {
public:
    bool IsLoaded() const override { return state_->loaded; }
    bool IsLoading() const { return state_->loading; }
    // True at once when loaded; false at once while loading or displaying (a pending load is not
    // joined); else the network ad's load, whose result becomes IsLoaded.
    Engine::Task<bool> Load() override;
    virtual bool IsDisplaying() const = 0;

    struct State {
        bool loading = false;
        bool loaded = false;
        bool displaying = false;
    };

protected:
    explicit GuardedAd(std::shared_ptr<IAd> ad);
    const std::shared_ptr<State>& GuardState() const { return state_; }

private:
    std::shared_ptr<IAd> ad_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    ObserverHandle handle_;
};

}  // namespace Ovra::Internal
