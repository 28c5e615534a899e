#pragma once
#include <cstdint>

namespace Ovra::Internal {

// Says whether an action (a load, a show) is blocked for now: by a cooldown that Cap() starts, or by
// a lock. Main thread only.
class ICapper {
public:
    virtual ~ICapper() = default;
    virtual bool IsCapped() const = 0;
    virtual void Cap() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

// Capped for a fixed time after each Cap(), and while locked (the lock and the cooldown are
// independent). The cooldown is a deadline on the engine clock: each Cap() moves it to now + interval
// when that is later, so an earlier Cap() never ends a later cooldown early. An interval that is 0,
// negative or NaN (or below a millisecond) never caps.
class Capper : public ICapper {
public:
    explicit Capper(float interval);

    bool IsCapped() const override;
    std::int64_t IntervalMs() const { return intervalMs_; }
    void Cap() override;
    void Lock() override { locked_ = true; }
    void Unlock() override { locked_ = false; }

private:
    std::int64_t intervalMs_;
    std::int64_t deadlineMs_ = 0;
    bool capped_ = false;  // a Cap() has set a deadline (the clock may start anywhere)
    bool locked_ = false;
};

}  // namespace Ovra::Internal
