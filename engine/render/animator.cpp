/*
 * Chooses the sprite an object shows as time passes. Advance drives each step: TryTransition tests
 * the parameters and may Enter another state, the time spent there gives a frame index, and
 * ShowFrame hands that frame to the SpriteRenderer. Play, Rebind and Awake reach Enter and
 * ShowFrame directly. Enter zeroes the frame and the time together, so an index from a long state
 * is not used in a shorter one.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, so a name
        // hashes alike on every platform.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other),
      states_(other.states_),
      transitions_(other.transitions_),
      current_(other.states_.empty() ? -1 : 0) {}

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    if (current_ < 0) {
        current_ = 0;
        frame_ = 0;
        stateTime_ = 0;
    }
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

bool Animator::HasState(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return true;
    return false;
}

void Animator::SetBool(int id, bool value) {
    parameters_[id].value = value;
}

bool Animator::GetBool(int id) const {
    auto it = parameters_.find(id);
    return it != parameters_.end() && it->second.value;
}

void Animator::SetTrigger(int id) { parameters_[id].trigger = true; }

void Animator::ResetTrigger(int id) {
    if (auto it = parameters_.find(id); it != parameters_.end()) it->second.trigger = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    auto it = parameters_.find(StringToHash(name));
    return it != parameters_.end() && it->second.trigger;
}

// The pointer leads into states_ and holds only until the next AddState, which may move the
// elements.
const AnimatorState* Animator::State() const {
    return current_ >= 0 && current_ < static_cast<int>(states_.size()) ? &states_[static_cast<std::size_t>(current_)]
                                                                          : nullptr;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    const AnimatorState* s = State();
    return s ? s->name : none;
}

void Animator::Play(std::string_view state) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state) {
            Enter(static_cast<int>(i));
            ShowFrame();
            return;
        }
    }
    Log::Warning("Animator has no state " + std::string(state));
}

void Animator::Rebind() {
    parameters_.clear();
    if (!states_.empty()) Enter(0);
    ShowFrame();
}

void Animator::Awake() {
    if (!states_.empty()) Enter(current_ < 0 ? 0 : current_);
    ShowFrame();
}

void Animator::Enter(int index) {
    current_ = index;
    frame_ = 0;
    stateTime_ = 0;
}

bool Animator::TryTransition() {
    const std::string& here = CurrentState();
    for (const AnimatorTransition& t : transitions_) {
        // A from-any transition is skipped while its target is current; otherwise it would restart
        // that state on every step its conditions hold.
        if (t.from.empty() ? t.to == here : t.from != here) continue;
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            auto it = parameters_.find(StringToHash(c.parameter));
            // A parameter that was not set reads as false with no trigger, so IsFalse holds for
            // it.
            const Parameter p = it != parameters_.end() ? it->second : Parameter{};
            switch (c.kind) {
                case AnimatorCondition::Kind::IsTrue: ok = p.value; break;
                case AnimatorCondition::Kind::IsFalse: ok = !p.value; break;
                case AnimatorCondition::Kind::Trigger: ok = p.trigger; break;
            }
            if (!ok) break;
        }
        if (!ok) continue;
        // Triggers are cleared only once all conditions hold, so a transition that fails leaves
        // them set for later ones.
        for (const AnimatorCondition& c : t.conditions)
            if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.parameter);
        for (std::size_t i = 0; i < states_.size(); ++i) {
            if (states_[i].name == t.to) {
                Enter(static_cast<int>(i));
                return true;
            }
        }
        Log::Warning("Animator transition to unknown state " + t.to);
        return false;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (dt < 0) dt = 0;
    bool moved = TryTransition();
    const AnimatorState* s = State();
    if (s == nullptr) return;
    // A step that changes state adds no time, so the new state starts on its first frame.
    if (!moved) stateTime_ += dt;
    int count = static_cast<int>(s->frames.size());
    if (count > 0 && s->fps > 0) {
        // The small addition absorbs rounding just below a frame boundary: a product of 2.99995
        // counts as frame 3. With 4 frames, f = 5 shows frame 1 when looping and holds frame 3
        // otherwise.
        int f = static_cast<int>(std::floor(stateTime_ * s->fps + 1e-4f));
        frame_ = s->loop ? f % count : std::min(f, count - 1);
    } else {
        frame_ = 0;
    }
    ShowFrame();
}

void Animator::ShowFrame() {
    const AnimatorState* s = State();
    // A state without frames leaves the renderer's sprite as it was.
    if (s == nullptr || s->frames.empty()) return;
    if (auto* r = GetComponent<SpriteRenderer>())
        r->SetSprite(s->frames[static_cast<std::size_t>(frame_)]);
}

}  // namespace Engine
