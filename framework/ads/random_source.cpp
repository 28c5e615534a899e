/*
 * Draws uniform numbers from one engine, whose state each draw changes and the mutex therefore
 * guards.
 */
#include "framework/ads/random_source.h"

namespace Ovra {

DefaultRandomSource::DefaultRandomSource() : engine_(std::random_device{}()) {}

int DefaultRandomSource::NextInt(int min, int max) {
    // The distribution below requires min <= max - 1, so an empty range must return before it.
    if (max <= min) return min;
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

double DefaultRandomSource::NextUnit() {
    std::lock_guard lock(mutex_);
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

std::shared_ptr<IRandomSource> DefaultRandomSource::Shared() {
    static const std::shared_ptr<IRandomSource> shared = std::make_shared<DefaultRandomSource>();
    return shared;
}

}  // namespace Ovra
