/*
 * Drives a DefaultEntityManager with hand-picked frame times and compares what its activities and
 * callbacks observe with worked-out results. ProcessUpdate cuts a frame into steps; a step moves
 * the physics world first and then runs the activities in the order they were added. Entities
 * enter through AddEntity and leave through Kill or RemoveEntity, and the manager keeps one list
 * of all entities plus lists by class and by component. Additions and removals asked for inside an
 * activity wait until that activity returns, so many tests record list sizes both during and after
 * it. The remaining tests cover class chains, Updater callbacks, exceptions and observers.
 */
#include "game/world/entity/default_entity_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/update_activity.h"
#include "game/world/entity/updater.h"
#include "tests/game/world/entity/world_test_support.h"

namespace {

using namespace WorldSpineTest;
using Ruskel::DefaultEntityManager;
using Ruskel::Entity;
using Ruskel::EntityClassInfo;
using Ruskel::Rollbacker;
using Ruskel::Updater;

constexpr float kStep = DefaultEntityManager::kFixedStep;

// A class that skips EntityClass<>: its chain cannot be known.
class StrayCoin : public Coin {};

class DefaultEntityManagerTest : public WorldTest {
protected:
    // The manager is built from the view's transform, so view has to stay declared above manager:
    // members are initialised in declaration order, not in the order written here.
    DefaultEntityManagerTest() : view(Engine::Object::Create("View")), manager(view->GetTransform()) {}

    // Creates an entity under the view without registering it. Tests call AddEntity themselves,
    // which lets them inspect or alter the entity beforehand.
    template <class T>
    T& Spawn(const std::string& name) {
        T& entity = Make<T>(name);
        entity.GetObject().SetParent(view, false);
        return entity;
    }

    Engine::Object* view;
    DefaultEntityManager manager;
};

// Depth counts the steps down from Entity: Entity is 0, Enemy and Coin are 1, Balloon is 2.
// ChainAt(Depth()) is therefore the class itself, and the chain links are compared by address
// because Of<T>() hands out one info object per class. IsA holds only from the derived class
// towards its base.
TEST(EntityClassInfoTest, ChainsAndShortNames) {
    const EntityClassInfo& balloon = EntityClassInfo::Of<Balloon>();
    EXPECT_EQ(balloon.Name(), "Balloon");
    EXPECT_EQ(balloon.Depth(), 2);
    EXPECT_EQ(&balloon.ChainAt(1), &EntityClassInfo::Of<Enemy>());
    EXPECT_EQ(&balloon.ChainAt(2), &balloon);
    EXPECT_TRUE(balloon.IsA(EntityClassInfo::Of<Enemy>()));
    EXPECT_FALSE(EntityClassInfo::Of<Enemy>().IsA(balloon));
    EXPECT_EQ(EntityClassInfo::Of<Coin>().Depth(), 1);
    EXPECT_EQ(EntityClassInfo::Of<Entity>().Depth(), 0);
}

// One row of the step table. steps[i] belongs to frames[i], so both vectors need the same length;
// an empty inner vector means that the frame runs no step. The remainder is checked once, after
// the last frame.
struct FrameCase {
    const char* name;
    std::vector<float> frames;
    // Step lengths run by each frame.
    std::vector<std::vector<float>> steps;
    float remainder;
};

class FixedStepLengthTest : public DefaultEntityManagerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FixedStepLengthTest, RunsFullStepsThenOneShortStep) {
    const FrameCase& c = GetParam();
    std::vector<float> seen;
    // The activity runs once per step, so the deltas it collects are exactly the steps the frame
    // was cut into.
    manager.AddActivity(Activity([&](float d) { seen.push_back(d); }));
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        seen.clear();
        manager.ProcessUpdate(c.frames[i]);
        // Has to be an ASSERT: the loop below indexes the expected steps by the observed count and
        // would read past their end if more steps ran than expected.
        ASSERT_EQ(seen.size(), c.steps[i].size()) << "frame " << i;
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], c.steps[i][k], 1e-6f) << "frame " << i;
    }
    EXPECT_NEAR(manager.AccumulatedTime(), c.remainder, 1e-6f);
}

// Full steps run while a whole kStep is left; a rest of at least 0.001 then runs as one short
// step, and a smaller rest is carried over. So 0.02 gives 0.016667 and 0.003333 with nothing left,
// while 0.034 gives two full steps and keeps 0.000667. Two frames of 0.0009 wait once, then run
// together as 0.0018. The lambda turns each row's name into the test name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepLengthTest,
    ::testing::Values(
        FrameCase{"OneFullAndOneShort", {0.02f}, {{kStep, 0.02f - kStep}}, 0.0f},
        FrameCase{"TwoFullRemainderKept", {0.034f}, {{kStep, kStep}}, 0.034f - kStep - kStep},
        FrameCase{"TinyFrameCarriesOver", {0.0005f, 0.0163f}, {{}, {kStep}}, 0.0005f + 0.0163f - kStep},
        FrameCase{"ExactlyOneStep", {kStep}, {{kStep}}, 0.0f},
        FrameCase{"ShortStepAtThreshold", {0.001f}, {{0.001f}}, 0.0f},
        FrameCase{"BelowThresholdWaits", {0.0009f, 0.0009f}, {{}, {0.0018f}}, 0.0f},
        FrameCase{"ManyStepsNoCap", {0.09f}, {{kStep, kStep, kStep, kStep, kStep, 0.09f - 5 * kStep}}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefaultEntityManagerTest, FullStepsUseTheSinglePrecisionConstant) {
    std::vector<float> seen;
    manager.AddActivity(Activity([&](float d) { seen.push_back(d); }));
    manager.ProcessUpdate(0.034f);
    ASSERT_EQ(seen.size(), 2u);
    // Compared exactly, unlike the table above: timers add up these steps in single precision, so
    // a constant that differs in its last bit could move a firing to another tick.
    EXPECT_EQ(seen[0], 0.016666668f);
    // 0.034 - 2 steps is about 0.00067: below the short-step threshold, it waits for the next frame.
    EXPECT_GT(manager.AccumulatedTime(), 0.0006f);
    EXPECT_LT(manager.AccumulatedTime(), 0.0007f);
}

TEST_F(DefaultEntityManagerTest, PhysicsStepsBeforeTheActivities) {
    Engine::Object* ball = Engine::Object::Create("Ball");
    auto& body = ball->AddComponent<Engine::Rigidbody2D>();
    body.SetVelocity({60.0f, 0.0f});
    // Starts at a value the ball never reaches, so an activity that did not run cannot pass. At 60
    // units per second, one step of 1/60 s moves the ball to x = 1; an activity run before physics
    // would still read 0.
    float seenX = -1.0f;
    manager.AddActivity(Activity([&](float) { seenX = ball->GetTransform().Position().x; }));
    manager.ProcessUpdate(kStep);
    EXPECT_NEAR(seenX, 1.0f, 1e-3f);
}

TEST_F(DefaultEntityManagerTest, StepsTheGivenPhysicsWorld) {
    Engine::PhysicsWorld2D level;  // the current world now
    Engine::Object* ball = Engine::Object::Create("Ball");
    ball->AddComponent<Engine::Rigidbody2D>().SetVelocity({60.0f, 0.0f});
    // The ball's body was created while level was current and so belongs to it. Switching the
    // current world back proves that the manager steps the world it was given: stepping the
    // current one would leave the ball at 0.
    Engine::PhysicsWorld2D::SetCurrent(physics.get());
    manager.SetPhysicsWorld(&level);
    manager.ProcessUpdate(kStep);
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 1e-3f);
}

TEST_F(DefaultEntityManagerTest, ActivitiesRunInRegistrationOrder) {
    std::string order;
    manager.AddActivity(Activity([&](float) { order += "a"; }));
    manager.AddActivity(Activity([&](float) { order += "b"; }));
    manager.AddActivity(Activity([&](float) { order += "c"; }));
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(order, "abc");
}

TEST_F(DefaultEntityManagerTest, AddingRegistersAndActivates) {
    Balloon& balloon = Spawn<Balloon>("Balloon");
    // Switched off first, so that the active state checked below can only come from AddEntity.
    balloon.GetObject().SetActive(false);
    manager.AddEntity(balloon);
    EXPECT_TRUE(balloon.GetObject().ActiveSelf());
    EXPECT_EQ(balloon.EntityManager(), &manager);
    ASSERT_EQ(manager.Entities().size(), 1u);
    EXPECT_EQ(manager.Entities()[0], &balloon);
    // A Balloon is listed under every class of its chain, so the query for its base Enemy finds it
    // as well.
    ASSERT_EQ(manager.FindEntities<Enemy>().size(), 1u);
    EXPECT_EQ(manager.FindEntities<Enemy>()[0], &balloon);
    ASSERT_EQ(manager.FindEntities<Balloon>().size(), 1u);
    EXPECT_EQ(manager.FindEntities<Balloon>()[0], &balloon);
}

TEST_F(DefaultEntityManagerTest, LiveListIsTheSameObjectFromTheFirstRequest) {
    // Asked for before any Gun exists. The list is created empty and later changed in place, so
    // callers may fetch the reference once and keep it across additions and removals.
    const auto& guns = manager.FindEntities<Gun>();
    EXPECT_TRUE(guns.empty());
    Gun& gun = Spawn<Gun>("Gun");
    manager.AddEntity(gun);
    EXPECT_EQ(&manager.FindEntities<Gun>(), &guns);
    ASSERT_EQ(guns.size(), 1u);
    EXPECT_EQ(guns[0], &gun);
    gun.Kill();
    EXPECT_TRUE(guns.empty());
}

TEST_F(DefaultEntityManagerTest, AddingTwiceChangesNothingButActivates) {
    Coin& coin = Spawn<Coin>("Coin");
    manager.AddEntity(coin);
    // The second AddEntity must reactivate the object although the entity is already listed, yet
    // add no second entry to any list.
    coin.GetObject().SetActive(false);
    manager.AddEntity(coin);
    EXPECT_EQ(manager.Entities().size(), 1u);
    EXPECT_EQ(manager.FindEntities<Coin>().size(), 1u);
    EXPECT_TRUE(coin.GetObject().ActiveSelf());
}

// Removal moves the last entry into the freed slot, so lists do not keep registration order.
// Killing a turns [a, b, c, d] into [d, b, c], and killing d then gives [c, b]. Each list does
// this on its own: Balloon goes from [a, b, d] to [d, b] and then to [b].
TEST_F(DefaultEntityManagerTest, RemovingSwapsTheLastIntoTheGap) {
    Balloon& a = Spawn<Balloon>("A");
    Balloon& b = Spawn<Balloon>("B");
    Enemy& c = Spawn<Enemy>("C");
    Balloon& d = Spawn<Balloon>("D");
    for (Entity* e : std::vector<Entity*>{&a, &b, &c, &d}) manager.AddEntity(*e);

    a.Kill();
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&d, &b, &c}));
    EXPECT_EQ(manager.FindEntities<Enemy>(), (std::vector<Enemy*>{&d, &b, &c}));
    EXPECT_EQ(manager.FindEntities<Balloon>(), (std::vector<Balloon*>{&d, &b}));
    EXPECT_FALSE(a.GetObject().ActiveSelf());
    EXPECT_EQ(a.EntityManager(), nullptr);

    // The moved entries know their new places: removing them again keeps every list right.
    d.Kill();
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&c, &b}));
    EXPECT_EQ(manager.FindEntities<Enemy>(), (std::vector<Enemy*>{&c, &b}));
    EXPECT_EQ(manager.FindEntities<Balloon>(), (std::vector<Balloon*>{&b}));
    b.Kill();
    c.Kill();
    EXPECT_TRUE(manager.Entities().empty());
    EXPECT_TRUE(manager.FindEntities<Enemy>().empty());
}

TEST_F(DefaultEntityManagerTest, AReusedEntityRegistersAgain) {
    Coin& coin = Spawn<Coin>("Coin");
    manager.AddEntity(coin);
    coin.Kill();
    // A killed entity has to be resurrected before it is added again; it must then appear exactly
    // once, with no entry left over from its first life.
    EXPECT_TRUE(coin.Resurrect());
    manager.AddEntity(coin);
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&coin}));
    EXPECT_EQ(manager.FindEntities<Coin>().size(), 1u);
}

TEST_F(DefaultEntityManagerTest, KillTwiceAnswersFalse) {
    Coin& coin = Spawn<Coin>("Coin");
    manager.AddEntity(coin);
    EXPECT_TRUE(coin.Kill());
    EXPECT_FALSE(coin.Kill());
    EXPECT_FALSE(coin.IsAlive());
}

// Deactivation belongs to the manager's removal, not to Kill itself. With no manager to notify,
// the entity is dead but its object stays active.
TEST_F(DefaultEntityManagerTest, KillingAnUnregisteredEntityOnlyMarksItDead) {
    Coin& coin = Spawn<Coin>("Coin");
    EXPECT_TRUE(coin.Kill());
    EXPECT_FALSE(coin.IsAlive());
    EXPECT_TRUE(coin.GetObject().ActiveSelf());
    EXPECT_TRUE(manager.Entities().empty());
}

// An entity that is not listed has no slot to free, so its removal must leave the other entries
// alone. Its object is switched off all the same.
TEST_F(DefaultEntityManagerTest, RemovingAnUnregisteredEntityOnlyDeactivates) {
    Coin& listed = Spawn<Coin>("Listed");
    Coin& stray = Spawn<Coin>("Stray");
    manager.AddEntity(listed);
    manager.RemoveEntity(stray);
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&listed}));
    EXPECT_FALSE(stray.GetObject().ActiveSelf());
}

TEST_F(DefaultEntityManagerTest, EntityKilledInAnActivityStaysListedUntilItReturns) {
    Coin& coin = Spawn<Coin>("Coin");
    manager.AddEntity(coin);
    std::vector<std::size_t> seenDuring, seenAfter;
    bool aliveDuring = true;
    // Kill takes effect on the entity at once, so IsAlive is already false here, but both lists
    // still hold it. That keeps a list stable for an activity that is looping over it. The removal
    // is applied before the second activity starts.
    manager.AddActivity(Activity([&](float) {
        coin.Kill();
        seenDuring = {manager.Entities().size(), manager.FindEntities<Coin>().size()};
        aliveDuring = coin.IsAlive();
    }));
    manager.AddActivity(Activity([&](float) {
        seenAfter = {manager.Entities().size(), manager.FindEntities<Coin>().size()};
    }));
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(seenDuring, (std::vector<std::size_t>{1, 1}));
    EXPECT_FALSE(aliveDuring);
    EXPECT_EQ(seenAfter, (std::vector<std::size_t>{0, 0}));
}

TEST_F(DefaultEntityManagerTest, EntityAddedInAnActivityIsListedBeforeTheNextOne) {
    Coin& coin = Spawn<Coin>("Coin");
    // 99 is a count neither activity can produce, so a callback that never ran shows up as a
    // failure.
    std::size_t during = 99, after = 99;
    manager.AddActivity(Activity([&](float) {
        manager.AddEntity(coin);
        during = manager.Entities().size();
    }));
    manager.AddActivity(Activity([&](float) { after = manager.Entities().size(); }));
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(during, 0u);
    EXPECT_EQ(after, 1u);
}

// The bullet is killed while its addition is still queued, so no list holds it yet. Kill still
// answers true, and once the activity has returned the bullet must be gone from the lists,
// inactive and without a manager, rather than left behind as a dead but listed entity.
TEST_F(DefaultEntityManagerTest, KillBeforeADeferredAdditionRemovesItAfterwards) {
    Bullet& bullet = Spawn<Bullet>("Bullet");
    manager.AddActivity(Activity([&](float) {
        manager.AddEntity(bullet);
        EXPECT_TRUE(bullet.Kill());
    }));
    manager.ProcessUpdate(kStep);
    EXPECT_TRUE(manager.Entities().empty());
    EXPECT_TRUE(manager.FindEntities<Bullet>().empty());
    EXPECT_FALSE(bullet.GetObject().ActiveSelf());
    EXPECT_EQ(bullet.EntityManager(), nullptr);
}

TEST_F(DefaultEntityManagerTest, RemovalCascadesRunInTheSameCall) {
    Gun& gun = Spawn<Gun>("Gun");
    Bullet& first = Spawn<Bullet>("First");
    Bullet& second = Spawn<Bullet>("Second");
    // Runs in the middle of the gun's removal and asks for two more. These are finished before the
    // outer Kill returns, which is why the lists can be checked right after it. The gun is
    // registered between the bullets, so entries on both sides of it are affected.
    gun.GetObject().AddComponent<Updater>().OnEnd([&] {
        first.Kill();
        second.Kill();
    });
    manager.AddEntity(first);
    manager.AddEntity(gun);
    manager.AddEntity(second);

    EXPECT_TRUE(gun.Kill());
    EXPECT_TRUE(manager.Entities().empty());
    EXPECT_TRUE(manager.FindEntities<Bullet>().empty());
    EXPECT_FALSE(first.GetObject().ActiveSelf());
    EXPECT_FALSE(second.GetObject().ActiveSelf());
}

// Pins down how far registration and removal have got when the callbacks run. At begin the coin is
// already in its class list but not yet in Entities(). At end it has left Entities(), while the
// class and component lists still hold it and EntityManager() still answers, so an end callback
// can still reach the manager.
TEST_F(DefaultEntityManagerTest, UpdaterBeginsBeforeListingAndEndsWhileListed) {
    Coin& coin = Spawn<Coin>("Coin");
    auto& updater = coin.GetObject().AddComponent<Updater>();
    std::vector<std::size_t> atBegin, atEnd;
    bool managerAtEnd = false;
    updater.OnBegin([&] { atBegin = {manager.Entities().size(), manager.FindEntities<Coin>().size()}; });
    updater.OnEnd([&] {
        atEnd = {manager.Entities().size(), manager.FindEntities<Coin>().size(),
                 manager.FindComponents<Updater>().size()};
        managerAtEnd = coin.EntityManager() == &manager;
    });
    manager.AddEntity(coin);
    EXPECT_EQ(atBegin, (std::vector<std::size_t>{0, 1}));
    coin.Kill();
    EXPECT_EQ(atEnd, (std::vector<std::size_t>{0, 1, 1}));
    EXPECT_TRUE(managerAtEnd);
}

// Removal ends the object's Updater as it stands then: the one listed at registration, or (when it has
// gone, or there was none) the first one the object holds.
TEST_F(DefaultEntityManagerTest, RemovalEndsTheObjectsCurrentUpdater) {
    // listed holds two Updaters, and only the first is ended, so "second " never appears. late
    // gets its Updater after registration, and replaced loses the registered one and receives
    // another. "gone " must not appear either, as a destroyed Updater is not called.
    std::string ended;
    Coin& listed = Spawn<Coin>("Listed");
    listed.GetObject().AddComponent<Updater>().OnEnd([&] { ended += "listed "; });
    listed.GetObject().AddComponent<Updater>().OnEnd([&] { ended += "second "; });
    Coin& late = Spawn<Coin>("Late");
    Coin& replaced = Spawn<Coin>("Replaced");
    auto& gone = replaced.GetObject().AddComponent<Updater>();
    gone.OnEnd([&] { ended += "gone "; });
    for (Coin* coin : {&listed, &late, &replaced}) manager.AddEntity(*coin);
    late.GetObject().AddComponent<Updater>().OnEnd([&] { ended += "late "; });
    Engine::Object::Destroy(&gone);
    replaced.GetObject().AddComponent<Updater>().OnEnd([&] { ended += "replacement "; });

    for (Coin* coin : {&listed, &late, &replaced}) coin->Kill();
    EXPECT_EQ(ended, "listed late replacement ");
}

TEST_F(DefaultEntityManagerTest, IndexesUpdatersAndRollbackersOnly) {
    Coin& a = Spawn<Coin>("A");
    Coin& b = Spawn<Coin>("B");
    Coin& c = Spawn<Coin>("C");
    for (Coin* coin : {&a, &b, &c}) coin->GetObject().AddComponent<Updater>();
    auto& rollbacker = b.GetObject().AddComponent<Rollbacker>();
    for (Coin* coin : {&a, &b, &c}) manager.AddEntity(*coin);

    const auto& updaters = manager.FindComponents<Updater>();
    ASSERT_EQ(updaters.size(), 3u);
    EXPECT_EQ(manager.FindComponents<Rollbacker>(), (std::vector<Rollbacker*>{&rollbacker}));
    EXPECT_TRUE(manager.FindComponents<Engine::Rigidbody2D>().empty());

    // Fetched up front because the kills reorder the list: [a, b, c] becomes [c, b] after a and
    // [c] after b. The updaters reference follows each change without a new query.
    Updater* last = c.GetComponent<Updater>();
    a.Kill();
    EXPECT_EQ(updaters, (std::vector<Updater*>{last, b.GetComponent<Updater>()}));
    b.Kill();
    EXPECT_TRUE(manager.FindComponents<Rollbacker>().empty());
    EXPECT_EQ(updaters, (std::vector<Updater*>{last}));
}

// UpdateActivity walks the Updater list from its end, so entities registered as a, b, c are
// updated as c, b, a.
TEST_F(DefaultEntityManagerTest, UpdateActivityRunsTheLastUpdaterFirst) {
    std::string order;
    for (const char* name : {"a", "b", "c"}) {
        Coin& coin = Spawn<Coin>(name);
        coin.GetObject().AddComponent<Updater>().OnUpdate([&order, name](float) { order += name; });
        manager.AddEntity(coin);
    }
    manager.AddActivity(std::make_shared<Ruskel::UpdateActivity>(manager));
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(order, "cba");
}

// Indexes passed to SetUpdateAwake count callbacks in registration order, while running goes from
// last to first, both across Updaters and within one. For "c" that makes index 0 append "c" and
// index 1 append "c2", with "c2" coming first. An Updater counts as awake while at least one of
// its callbacks is.
TEST_F(DefaultEntityManagerTest, SleepingUpdateCallbacksAreNotRunAndWakeInTheirPlace) {
    std::string order;
    std::vector<Updater*> updaters;
    for (const char* name : {"a", "b", "c"}) {
        Coin& coin = Spawn<Coin>(name);
        auto& updater = coin.GetObject().AddComponent<Updater>();
        updater.OnUpdate([&order, name](float) { order += name; });
        updater.OnUpdate([&order, name](float) { order += std::string(name) + "2"; });
        updaters.push_back(&updater);
        manager.AddEntity(coin);
    }
    manager.AddActivity(std::make_shared<Ruskel::UpdateActivity>(manager));
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(order, "c2cb2ba2a");

    order.clear();
    updaters[1]->SetUpdateAwake(0, false);
    updaters[1]->SetUpdateAwake(1, false);
    updaters[2]->SetUpdateAwake(1, false);
    updaters[2]->SetUpdateAwake(1, false);  // twice: still one callback asleep
    EXPECT_FALSE(updaters[1]->IsAwake());
    EXPECT_TRUE(updaters[2]->IsAwake());
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(order, "ca2a");

    order.clear();
    updaters[1]->SetUpdateAwake(1, true);
    updaters[2]->SetUpdateAwake(1, true);
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(order, "c2cb2a2a");

    // A callback woken by one that runs before it in the same step runs in that step.
    order.clear();
    // This third callback of "c" is its newest and so runs before everything else in the step. "b"
    // comes later and is woken in time, and "a" is put to sleep before its turn, which gives c2 c,
    // b2 b, a2.
    updaters[2]->OnUpdate([&](float) { updaters[0]->SetUpdateAwake(0, false); updaters[1]->SetUpdateAwake(0, true); });
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(order, "c2cb2ba2");
}

TEST_F(DefaultEntityManagerTest, AnActivityThatThrowsLeavesTheManagerUnlocked) {
    Coin& killed = Spawn<Coin>("Killed");
    Coin& later = Spawn<Coin>("Later");
    manager.AddEntity(killed);
    // Lets the same activity fail in the first update and do nothing in the second, since
    // activities stay registered.
    bool fail = true;
    manager.AddActivity(Activity([&](float) {
        if (!fail) return;
        killed.Kill();
        throw std::runtime_error("broken activity");
    }));
    EXPECT_THROW(manager.ProcessUpdate(kStep), std::runtime_error);

    // Unlocked: an addition outside the step applies at once, and the kill left queued goes with it.
    manager.AddEntity(later);
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&later}));
    fail = false;
    manager.ProcessUpdate(kStep);
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&later}));
}

// An exception from a callback reaches the caller, but only after the list work is complete. Begin
// callbacks run before the coin enters Entities(), so its presence there shows that registration
// went on past the throw; likewise a throwing end callback must not leave the coin in any list.
TEST_F(DefaultEntityManagerTest, ACallbackThatThrowsLeavesTheListsConsistent) {
    Coin& coin = Spawn<Coin>("Coin");
    auto& updater = coin.GetObject().AddComponent<Updater>();
    updater.OnBegin([] { throw std::runtime_error("begin"); });
    updater.OnEnd([] { throw std::runtime_error("end"); });
    EXPECT_THROW(manager.AddEntity(coin), std::runtime_error);
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&coin}));
    EXPECT_EQ(manager.FindComponents<Updater>().size(), 1u);

    EXPECT_THROW(coin.Kill(), std::runtime_error);
    EXPECT_TRUE(manager.Entities().empty());
    EXPECT_TRUE(manager.FindEntities<Coin>().empty());
    EXPECT_TRUE(manager.FindComponents<Updater>().empty());

    // And it is unlocked afterwards.
    Coin& other = Spawn<Coin>("Other");
    manager.AddEntity(other);
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{&other}));
}

TEST_F(DefaultEntityManagerTest, AClassWithoutItsOwnChainIsRefused) {
    // StrayCoin would otherwise pass as a plain Coin. The refusal has to come before any list is
    // touched, hence the check that the Coin list is empty too.
    StrayCoin& stray = Spawn<StrayCoin>("Stray");
    EXPECT_THROW(manager.AddEntity(stray), std::logic_error);
    EXPECT_TRUE(manager.Entities().empty());
    EXPECT_TRUE(manager.FindEntities<Coin>().empty());
}

TEST_F(DefaultEntityManagerTest, PickupsReportThroughTheObservers) {
    int coins = 0;
    Ruskel::EntityObserver observer;
    observer.CoinCollected = [&] { ++coins; };
    manager.AddObserver(observer);
    // The function is handed an observer and picks the callback itself. Observers may leave
    // callbacks unset, so it tests before calling.
    manager.DispatchEvent([](const Ruskel::EntityObserver& o) {
        if (o.CoinCollected) o.CoinCollected();
    });
    EXPECT_EQ(coins, 1);
}

TEST_F(DefaultEntityManagerTest, EntityComponentFindsItsEntity) {
    Coin& coin = Spawn<Coin>("Coin");
    auto& updater = coin.GetObject().AddComponent<Updater>();
    // The entity is found through the shared object, so it is known before registration. The
    // manager comes from the entity and stays null until AddEntity; an Updater on an object
    // without an entity answers null to both.
    EXPECT_EQ(updater.GetEntity(), &coin);
    EXPECT_EQ(updater.EntityManager(), nullptr);
    manager.AddEntity(coin);
    EXPECT_EQ(updater.EntityManager(), &manager);

    auto& lone = Make<Updater>("Lone");
    EXPECT_EQ(lone.GetEntity(), nullptr);
    EXPECT_EQ(lone.EntityManager(), nullptr);
}

}  // namespace
