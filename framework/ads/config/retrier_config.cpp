/*
 * Turns one configuration key into a factory that is chosen once, in the constructor, and run
 * again for each retrier wanted.
 */
#include "framework/ads/config/retrier_config.h"

#include "framework/ads/config/config_reading.h"
#include "framework/ads/null_retrier.h"
#include "framework/ads/retrier.h"

namespace Ovra::Internal {

RetrierConfig::RetrierConfig(const Engine::Json& node, const std::string& key) {
    const auto found = node.find(key);
    // The end() test comes first because found cannot be dereferenced there. [5, 2] gives no
    // retry, [5, 2, 3] a Retrier.
    if (found == node.end() || !found->is_array() || found->size() <= 2) {
        creator_ = [] { return std::make_shared<NullRetrier>(); };
        return;
    }
    // The array and the key are copied into the closure, as the references may be gone when it
    // runs.
    creator_ = [values = *found, key]() -> std::shared_ptr<IRetrier> {
        return std::make_shared<Retrier>(AdsConfigReading::Number(values[0], key),
                                         AdsConfigReading::Number(values[1], key),
                                         AdsConfigReading::Number(values[2], key));
    };
}

}  // namespace Ovra::Internal
