#pragma once
#include <functional>

namespace Ruskel {

// A level chosen on the level map (zero-based); called only when set. Carried from the button to the
// page, the map and the menu, each hop a fresh dispatch.
struct LevelButtonObserver {
    std::function<void(int level)> LevelSelected{};
};

}  // namespace Ruskel
