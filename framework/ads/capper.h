#pragma once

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

}  // namespace Ovra::Internal
