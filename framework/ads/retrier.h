#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/task.h"
#include "framework/ads/random_source.h"

namespace Ovra::Internal {

// Repeats an asynchronous attempt until it succeeds. Main thread only.
class IRetrier {
public:
    // One attempt: true when it succeeded.
    using Processor = std::function<Engine::Task<bool>()>;

    virtual ~IRetrier() = default;
    // Runs a retry loop with the processor; completes when the loop ends (at once when a loop is
    // running already, or when this retrier never retries).
    virtual Engine::Task<> Process(Processor processor) = 0;
    // Asks the running loop to end at its next wake-up.
    virtual void Stop() = 0;
};

// Retries with growing pauses: the first pause is the base delay, each failed attempt multiplies it,
// up to the limit; every pause adds a random fraction of a second (0 to 1). One loop at a time; the
// pauses run on the engine clock. Negative or NaN parameters count as 0. A pause that comes to 0 ms
// still waits for the next frame, so a loop never spins within one frame.
//
// Stop() ends only the loop that was running when it was asked, at that loop's next wake-up; a loop
// started later is not affected. A loop whose processor fails (throws) ends with that fault. Destroying
// the retrier ends its loop at the next wake-up.
class Retrier : public IRetrier {
public:
    Retrier(float baseDelay, float multiplier, float limit, std::shared_ptr<IRandomSource> random = nullptr);
    ~Retrier() override;
    Retrier(const Retrier&) = delete;
    Retrier& operator=(const Retrier&) = delete;

    Engine::Task<> Process(Processor processor) override;
    void Stop() override;

    bool IsProcessing() const { return state_->processing; }

    struct State {
        bool alive = true;
        bool processing = false;
        std::uint64_t loop = 0;         // the number of the running (or last) loop
        std::uint64_t stopLoop = 0;     // the loop asked to stop; 0 for none
    };
    struct Parameters {
        double baseDelay;
        double multiplier;
        double limit;
    };
    const Parameters& GetParameters() const { return parameters_; }

private:
    Parameters parameters_;
    std::shared_ptr<IRandomSource> random_;
    std::shared_ptr<State> state_;
};

}  // namespace Ovra::Internal
