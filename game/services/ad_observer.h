#pragma once
#include <functional>

namespace Ruskel {

// The game's ads events, raised by the game's ads service; a callback is called only when set. Not the
// framework's ad observer (Ovra::AdObserver), which reports the events of one ad object.
struct AdObserver {
    std::function<void()> BannerAdLoaded{};
    // The banner's new visibility.
    std::function<void(bool visible)> BannerVisibilityChanged{};
};

}  // namespace Ruskel
