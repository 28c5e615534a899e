#pragma once
#include "framework/ads/capper.h"

namespace Ovra::Internal {

// Capped only while locked; Cap() and Unlock() clear the lock. The ads configuration uses it where a
// format has no cooldown.
class LockCapper : public ICapper {
public:
    bool IsCapped() const override { return locked_; }
    void Cap() override { locked_ = false; }
    void Lock() override { locked_ = true; }
    void Unlock() override { locked_ = false; }

private:
    bool locked_ = false;
};

}  // namespace Ovra::Internal
