#pragma once
// Animator: a small state machine that shows frames on the SpriteRenderer of its object.
//
// States are named lists of frames shown at a frame rate (looping or holding the last frame).
// Transitions go from one state (or from any state) to another when all their conditions hold:
// a bool parameter being true or false, or a trigger being set. A transition that fires consumes the
// triggers it tested. Parameters are addressed by name or by StringToHash(name); setting an unknown
// parameter creates it. Each Update (or Advance) first takes at most one transition, then moves the
// frame time on and shows the current frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace Engine {

struct AnimatorState {
    std::string name;
    std::vector<Sprite> frames;
    float fps = 12;
    bool loop = true;
};

struct AnimatorCondition {
    enum class Kind { IsTrue, IsFalse, Trigger };
    std::string parameter;
    Kind kind = Kind::IsTrue;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (except `to` itself)
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    // A clone has the states and transitions, starts in the default state and has no parameters set.
    Animator(const Animator& other);

    static int StringToHash(std::string_view name);

    // The first state added is the default state, entered at Awake and by Rebind().
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);
    bool HasState(std::string_view name) const;

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to a state at its first frame (unknown names are ignored with a warning).
    void Play(std::string_view state);
    // Back to the default state with every parameter cleared.
    void Rebind();

    const std::string& CurrentState() const;
    int CurrentFrame() const { return frame_; }
    // Seconds spent in the current state.
    float StateTime() const { return stateTime_; }

    // One step of dt seconds: transition, frame time, picture.
    void Advance(float dt);

protected:
    void Awake() override;
    void Update(float dt) override { Advance(dt); }

private:
    struct Parameter {
        bool value = false;
        bool trigger = false;
    };
    const AnimatorState* State() const;
    bool TryTransition();
    void Enter(int index);
    void ShowFrame();

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::unordered_map<int, Parameter> parameters_;
    int current_ = -1;
    int frame_ = 0;
    float stateTime_ = 0;
};

}  // namespace Engine
