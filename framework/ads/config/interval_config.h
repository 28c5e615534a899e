#pragma once
// A cooldown of the ads configuration ("interval", "load_interval"): a Capper of the key's seconds when
// the ad object has the key, else a LockCapper (no cooldown). The value is read each time a capper is
// made, so a value that is no number fails the building of the chain, not the parse.
#include <functional>
#include <memory>
#include <string>

#include "engine/json/json.h"
#include "framework/ads/capper.h"

namespace Ovra::Internal {

class IntervalConfig {
public:
    IntervalConfig(const Engine::Json& node, const std::string& key);
    // A new capper on every call; std::invalid_argument when the value is no number.
    std::shared_ptr<ICapper> Create() const { return creator_(); }

private:
    std::function<std::shared_ptr<ICapper>()> creator_;
};

}  // namespace Ovra::Internal
