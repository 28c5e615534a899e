#pragma once
// The retry of failed loads ("reload_params": [base delay, multiplier, limit]): a Retrier when the ad
// object holds an array of more than two elements (those after the third ignored), else a NullRetrier
// (no retry). The elements are read each time a retrier is made, so one that is no number fails the
// building of the chain, not the parse.
#include <functional>
#include <memory>
#include <string>

#include "engine/json/json.h"
#include "framework/ads/retrier.h"

namespace Ovra::Internal {

class RetrierConfig {
public:
    RetrierConfig(const Engine::Json& node, const std::string& key);
    // A new retrier on every call; std::invalid_argument when an element is no number.
    std::shared_ptr<IRetrier> Create() const { return creator_(); }

private:
    std::function<std::shared_ptr<IRetrier>()> creator_;
};

}  // namespace Ovra::Internal
