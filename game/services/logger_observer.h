#pragma once
#include <functional>
#include <string>

namespace Ruskel {

// A callback is called only when set.
struct LoggerObserver {
    // A game event happened `amount` times.
    std::function<void(const std::string& name, int amount)> OnLogged;
};

}  // namespace Ruskel
