/*
 * Checks that a function made by BindWeak calls the component's member while the component lives,
 * and does nothing once it is marked destroyed, freed, or was null from the start. The calls are
 * recorded on the component itself, so they can be read only until the frame that frees it.
 */
#include "engine/core/bind_weak.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "engine/core/object.h"

namespace Engine {
namespace {

class Base : public Component {
public:
    void Tap() { calls.push_back("tap"); }
    std::vector<std::string> calls;
};

class Listener : public Base {
public:
    void Take(int value, const std::string& text) { calls.push_back(std::to_string(value) + text); }
    int Answer() const { return 42; }
};

using BindWeakTest = Testing::RuntimeTest;

TEST_F(BindWeakTest, ForwardsToTheMemberWhileTheObjectLives) {
    Object* o = Object::Create("o");
    Listener& l = o->AddComponent<Listener>();
    std::function<void()> tap = BindWeak(&l, &Listener::Tap);  // a member of the base class
    std::function<void(int, const std::string&)> take = BindWeak(&l, &Listener::Take);
    std::function<void()> answer = BindWeak(&l, &Listener::Answer);  // the answer is dropped
    tap();
    take(3, "x");
    answer();
    EXPECT_EQ(l.calls, (std::vector<std::string>{"tap", "3x"}));
}

TEST_F(BindWeakTest, DoesNothingOnceTheObjectIsDestroyedOrFreed) {
    Object* o = Object::Create("o");
    Listener& l = o->AddComponent<Listener>();
    auto tap = BindWeak(&l, &Listener::Tap);
    auto take = BindWeak(&l, &Listener::Take);
    Object::Destroy(o);
    tap();  // marked destroyed, not freed yet: the member is not reached
    take(1, "y");
    // Read before the frame is pumped, while the component still exists. After that the test can
    // only show that the calls return.
    EXPECT_TRUE(l.calls.empty());
    runtime->PumpFrames(1);
    tap();  // freed: no access to the freed object
    take(2, "z");
}

TEST_F(BindWeakTest, ANullTargetIsNeverCalled) {
    // The cast gives the null a type, from which the template can deduce the target's class.
    auto tap = BindWeak(static_cast<Listener*>(nullptr), &Listener::Tap);
    tap();
    SUCCEED();
}

}  // namespace
}  // namespace Engine
