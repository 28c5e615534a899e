#pragma once
// LivenessToken: what tells a Ref, and the runtime's own lists, whether an Object or a Component lives.
//
// An object's token and its components' tokens sit side by side in one shared allocation made with the
// object (sized for the components a clone is known to get, with spare slots for those added later);
// components added past them get slots in one more allocation, sized for as many again. A component
// asked for its token before it is attached gets one of its own. A level clones its templates by the
// thousand and frees them all at once: one allocation per object instead of one per object and per
// component.
//
// A Ref watches the `alive` flag through a weak handle on the shared allocation, so the flag stays
// readable while any Ref holds it, even after its owner and its neighbours are freed. The allocation is
// an ordinary std::shared_ptr one: a handle may be released on any thread.
#include <memory>

namespace Engine {

struct LivenessToken {
    bool alive = true;   // what Refs read: false once the owner is marked destroyed
    bool freed = false;  // the owner was freed (the allocation may live on, held by its neighbours)
};

// A weak watch on a token, for lists that hold raw pointers: Freed() once the owner was freed.
class LivenessWatch {
public:
    LivenessWatch() = default;
    explicit LivenessWatch(const std::shared_ptr<LivenessToken>& token) : token_(token.get()), weak_(token) {}

    // Until the watched allocation expires its flags can be read through the raw pointer (every owner
    // lives on the main thread, where this is asked).
    bool Freed() const { return weak_.expired() || token_->freed; }

private:
    const LivenessToken* token_ = nullptr;
    std::weak_ptr<const LivenessToken> weak_;
};

// The weak handle Refs keep: the token's `alive` flag, sharing the token's allocation.
inline std::weak_ptr<const bool> AliveFlag(const std::shared_ptr<LivenessToken>& token) {
    return std::shared_ptr<const bool>(token, &token->alive);
}

}  // namespace Engine
