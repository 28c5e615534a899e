#pragma once
// IActivity: one piece of level logic, run by the entity manager in every fixed step, in the order the
// activities were registered (the level registers character, balloons, guns, rotators, then the
// per-entity update callbacks).
namespace Ruskel {

class IActivity {
public:
    virtual ~IActivity() = default;
    // `delta`: the length of the step in seconds.
    virtual void ProcessUpdate(float delta) = 0;
};

}  // namespace Ruskel
