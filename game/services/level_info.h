#pragma once
// A read-only view of one level's progress.
namespace Ruskel {

class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual int Level() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual int Stars() const = 0;
    virtual bool IsRewarded() const = 0;
};

}  // namespace Ruskel
