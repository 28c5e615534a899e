#pragma once
// Where the ad system's randomness comes from (the simulated ads' outcomes, the retry pauses' jitter),
// so that tests can script every draw.
#include <memory>
#include <mutex>
#include <random>

namespace Ovra {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A whole number from min (inclusive) to max (exclusive); min when the range is empty.
    virtual int NextInt(int min, int max) = 0;
    // A number from 0 (inclusive) to 1 (exclusive).
    virtual double NextUnit() = 0;
};

// A uniform generator seeded from the device's entropy. Thread-safe.
class DefaultRandomSource : public IRandomSource {
public:
    DefaultRandomSource();
    int NextInt(int min, int max) override;
    double NextUnit() override;

    // The process-wide instance the ad objects use when they are given none.
    static std::shared_ptr<IRandomSource> Shared();

private:
    std::mutex mutex_;
    std::mt19937_64 engine_;
};

}  // namespace Ovra
