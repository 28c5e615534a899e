#pragma once
// The simulated ads: stand-ins for an ad that no network provides. They send nothing anywhere, never
// raise an event, and answer each load and show after one second (on the engine clock) with a random
// outcome. A plain NullAd (neither banner nor full-screen) is what the ads configuration yields for a
// format or network it does not configure: consumers treat it as no ad.
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/ad.h"
#include "framework/ads/random_source.h"

namespace Ovra {

class NullAd : public ObserverManager<AdObserver>, public virtual IAd {
public:
    // Without a source the process-wide DefaultRandomSource draws.
    explicit NullAd(std::shared_ptr<IRandomSource> random = nullptr);

    // Always false, also after a load that yielded true.
    bool IsLoaded() const override { return false; }
    // After 1000 ms: true or false with even chances. Every call is independent.
    Engine::Task<bool> Load() override;

    static constexpr int kDelayMs = 1000;

protected:
    const std::shared_ptr<IRandomSource>& Random() const { return random_; }

private:
    std::shared_ptr<IRandomSource> random_;
};

}  // namespace Ovra
