#include "framework/ads/config/interval_config.h"

#include "framework/ads/capper.h"
#include "framework/ads/config/config_reading.h"
#include "framework/ads/lock_capper.h"

namespace Ovra::Internal {

IntervalConfig::IntervalConfig(const Engine::Json& node, const std::string& key) {
    const auto found = node.find(key);
    if (found == node.end()) {
        creator_ = [] { return std::make_shared<LockCapper>(); };
        return;
    }
    creator_ = [value = *found, key]() -> std::shared_ptr<ICapper> {
        return std::make_shared<Capper>(AdsConfigReading::Number(value, key));
    };
}

}  // namespace Ovra::Internal
