/*
 * Tests the callbacks of Updater and the keyed timers of Scheduler, which advance through an
 * update callback on the Updater of the same object. Most tests tick that Updater directly with
 * fixed steps and count firings; the last fixture goes through a DefaultEntityManager with an
 * UpdateActivity instead. A timer scheduled while a tick is running joins at the next one, and a
 * key stays taken until its timer has fired for the last time or is unscheduled. Several tests
 * rely on a zero delay firing on the very next tick.
 */
#include "game/world/entity/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/update_activity.h"
#include "game/world/entity/updater.h"
#include "tests/game/world/entity/world_test_support.h"

namespace {

using namespace WorldSpineTest;
using Ruskel::DefaultEntityManager;
using Ruskel::Scheduler;
using Ruskel::Updater;

constexpr float kStep = DefaultEntityManager::kFixedStep;

class EntityUpdaterTest : public WorldTest {
protected:
    // Initialised after the WorldTest base, so the world that Make needs is already set up.
    Updater& updater = Make<Updater>("Updater");
};

// All five kinds of callback run newest first, so each pair appears reversed: BA, 21, yx, qp, sr.
TEST_F(EntityUpdaterTest, RunsTheLastRegisteredCallbackFirst) {
    std::string order;
    updater.OnUpdate([&](float) { order += "A"; }).OnUpdate([&](float) { order += "B"; });
    updater.OnBegin([&] { order += "1"; }).OnBegin([&] { order += "2"; });
    updater.OnEnd([&] { order += "x"; }).OnEnd([&] { order += "y"; });
    updater.OnPause([&] { order += "p"; }).OnPause([&] { order += "q"; });
    updater.OnResume([&] { order += "r"; }).OnResume([&] { order += "s"; });
    updater.ProcessUpdate(kStep);
    updater.Begin();
    updater.End();
    updater.Pause();
    updater.Resume();
    EXPECT_EQ(order, "BA21yxqpsr");
}

TEST_F(EntityUpdaterTest, CallbacksAddedDuringARunWaitForTheNext) {
    int late = 0;
    bool added = false;
    updater.OnUpdate([&](float) {
        // Stops the second run from registering yet another callback; late then counts exactly
        // one.
        if (added) return;
        added = true;
        updater.OnUpdate([&](float) { ++late; });
    });
    updater.ProcessUpdate(kStep);
    EXPECT_EQ(late, 0);
    updater.ProcessUpdate(kStep);
    EXPECT_EQ(late, 1);
}

TEST_F(EntityUpdaterTest, HandsTheDeltaOnUnscaled) {
    float seen = 0.0f;
    updater.OnUpdate([&](float d) { seen = d; });
    updater.ProcessUpdate(kStep);
    EXPECT_EQ(seen, kStep);
    EXPECT_EQ(updater.TimeMultiplier(), 1.0f);
}

// The callbacks capture state that belongs to the original, so a clone must not inherit them. It
// starts empty, and its user registers its own.
TEST_F(EntityUpdaterTest, AClonedUpdaterStartsWithoutCallbacks) {
    int calls = 0;
    updater.OnUpdate([&](float) { ++calls; });
    Updater* clone = Engine::Object::Instantiate(updater);
    ASSERT_NE(clone, nullptr);
    clone->ProcessUpdate(kStep);
    EXPECT_EQ(calls, 0);
}

class EntitySchedulerTest : public WorldTest {
protected:
    EntitySchedulerTest() {
        object = Engine::Object::Create("Timed");
        // Added before the Scheduler so that the Scheduler attaches to this Updater. Tick drives
        // the timers only because both share it.
        updater = &object->AddComponent<Updater>();
        scheduler = &object->AddComponent<Scheduler>();
    }
    void Tick(float delta = kStep) { updater->ProcessUpdate(delta); }

    Engine::Object* object;
    Updater* updater;
    Scheduler* scheduler;
};

TEST_F(EntitySchedulerTest, OneShotFiresWhenTheSinglePrecisionSumReachesTheDelay) {
    // Three steps sum to 0.050000004f; two to 0.033333335f.
    int fired = 0;
    scheduler->ScheduleOnce("activate", 0.05f, [&] { ++fired; });
    Tick();
    Tick();
    EXPECT_EQ(fired, 0);
    Tick();
    EXPECT_EQ(fired, 1);
    // Three more ticks add up to the delay once again, so a timer that had wrongly stayed
    // scheduled would fire a second time here.
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(fired, 1);
}

// A tick with no timer does nothing: the scheduler's update callback sleeps then, and is awake from the
// moment a timer is scheduled (also from within a tick) until the last one is gone.
TEST_F(EntitySchedulerTest, ItsUpdateSleepsWhileNoTimerIsScheduled) {
    EXPECT_FALSE(updater->IsAwake());
    int fired = 0;
    scheduler->ScheduleOnce("once", kStep / 2, [&] {
        ++fired;
        scheduler->ScheduleOnce("again", kStep / 2, [&] { ++fired; });
    });
    EXPECT_TRUE(updater->IsAwake());
    Tick();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(updater->IsAwake());  // "again" joins at the next tick
    Tick();
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(updater->IsAwake());

    scheduler->Schedule("loop", kStep, [&] { ++fired; });
    EXPECT_TRUE(updater->IsAwake());
    scheduler->Unschedule("loop");
    EXPECT_FALSE(updater->IsAwake());
    // Unscheduled from inside its own tick, the last timer must still let the update callback fall
    // asleep once the tick is over.
    scheduler->Schedule("loop", kStep, [&] { scheduler->Unschedule("loop"); });
    Tick();
    EXPECT_FALSE(updater->IsAwake());
}

TEST_F(EntitySchedulerTest, RepeatingTimerFiresForEveryWholeInterval) {
    // 0.005 s in steps of 0.016666668 s: 3 times (carry ~0.0017), 3 (carry ~0.0033), then 4.
    std::vector<int> perTick;
    int fired = 0;
    // The rest of each tick has to carry over. In the third tick 0.0033 + 0.0167 makes 0.02, which
    // is four whole intervals; without the carry every tick would fire three times.
    scheduler->Schedule("rotating", 0.005f, [&] { ++fired; });
    for (int i = 0; i < 3; ++i) {
        fired = 0;
        Tick();
        perTick.push_back(fired);
    }
    EXPECT_EQ(perTick, (std::vector<int>{3, 3, 4}));
}

TEST_F(EntitySchedulerTest, RepeatingTimerThatUnschedulesItselfFiresOnce) {
    int fired = 0;
    // One tick covers about 16 of these intervals, so unscheduling must stop the firings still due
    // in the same tick, not only those of later ticks.
    scheduler->Schedule("rotating", 0.001f, [&] {
        ++fired;
        scheduler->Unschedule("rotating");
    });
    Tick();
    Tick();
    EXPECT_EQ(fired, 1);
}

TEST_F(EntitySchedulerTest, AFiredKeyCanBeScheduledAgain) {
    int first = 0, second = 0;
    Engine::LogCapture log;
    scheduler->ScheduleOnce("shield", 0.0f, [&] { ++first; });
    Tick();
    scheduler->ScheduleOnce("shield", 0.0f, [&] { ++second; });
    Tick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // No warning means that the key was free again once the one-shot had fired; a key still taken
    // would have been logged and the second action dropped.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(EntitySchedulerTest, ARunningTimerCanRescheduleItsOwnKey) {
    int fired = 0;
    // Held in a named std::function so that the action can pass itself on. It is captured by
    // reference and must outlive the ticks. A one-shot's key is released before its action runs,
    // otherwise rescheduling it here would be refused as a duplicate.
    std::function<void()> again = [&] {
        ++fired;
        scheduler->ScheduleOnce("change_direction", kStep, again);
    };
    scheduler->ScheduleOnce("change_direction", kStep, again);
    Tick();
    EXPECT_EQ(fired, 1);
    // Set during the tick, it counts from the next tick on.
    Tick();
    EXPECT_EQ(fired, 2);
    Tick();
    EXPECT_EQ(fired, 3);
}

TEST_F(EntitySchedulerTest, TimerSetByATimerIsNotAdvancedInThatTick) {
    int inner = 0;
    // With a delay of 0, inner would fire at once if it joined the running tick, so the count of 0
    // after the first tick proves that it waits.
    scheduler->ScheduleOnce("outer", 0.0f, [&] { scheduler->ScheduleOnce("inner", 0.0f, [&] { ++inner; }); });
    Tick();
    EXPECT_EQ(inner, 0);
    Tick();
    EXPECT_EQ(inner, 1);
}

TEST_F(EntitySchedulerTest, UnschedulingAnUnknownKeyChangesNothing) {
    int fired = 0;
    scheduler->ScheduleOnce("activate", 0.0f, [&] { ++fired; });
    scheduler->Unschedule("nothing");
    Tick();
    EXPECT_EQ(fired, 1);
}

TEST_F(EntitySchedulerTest, UnscheduleCancelsOutsideAndInsideATick) {
    int outside = 0, pending = 0;
    scheduler->ScheduleOnce("a", 0.0f, [&] { ++outside; });
    scheduler->Unschedule("a");
    // Scheduled and cancelled by one callback: it never joins.
    scheduler->ScheduleOnce("b", 0.0f, [&] {
        scheduler->ScheduleOnce("c", 0.0f, [&] { ++pending; });
        scheduler->Unschedule("c");
    });
    Tick();
    Tick();
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(pending, 0);
}

// The first timer wins: the second call changes neither its action nor its time, and only leaves a
// message that names the key.
TEST_F(EntitySchedulerTest, SchedulingAScheduledKeyKeepsTheRunningTimerAndLogs) {
    Engine::LogCapture log;
    std::string fired;
    scheduler->ScheduleOnce("shield", 0.0f, [&] { fired += "first"; });
    scheduler->ScheduleOnce("shield", 0.0f, [&] { fired += "second"; });
    EXPECT_TRUE(log.Contains("\"shield\" is already scheduled"));
    Tick();
    EXPECT_EQ(fired, "first");
}

TEST_F(EntitySchedulerTest, ADuplicateScheduledDuringATickKeepsTheRunningTimer) {
    Engine::LogCapture log;
    int loops = 0, replacement = 0;
    // Unlike a one-shot, a repeating timer keeps its key while its action runs. The call made
    // inside is therefore a duplicate even though it comes during a tick, and the original fires
    // again in the second tick.
    scheduler->Schedule("rotating", kStep, [&] {
        ++loops;
        scheduler->Schedule("rotating", kStep, [&] { ++replacement; });
    });
    Tick();
    Tick();
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(replacement, 0);
    EXPECT_TRUE(log.Contains("\"rotating\" is already scheduled"));
}

TEST_F(EntitySchedulerTest, RepeatingTimerNeedsAPositiveInterval) {
    // NaN is listed because every ordered comparison with it is false: a test for interval <= 0
    // would let it through, while one that demands interval > 0 refuses it.
    for (float interval : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        try {
            scheduler->Schedule("rotating", interval, [] {});
            FAIL() << "accepted " << interval;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"rotating\""), std::string::npos) << e.what();
        }
    }
    // Nothing was scheduled under the key.
    int fired = 0;
    // Had a refused call claimed the key, this one would be dropped as a duplicate and nothing
    // would fire.
    scheduler->Schedule("rotating", 1.0f, [&] { ++fired; });
    Tick(1.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(EntitySchedulerTest, AFailingActionEndsTheTickCleanly) {
    int after = 0;
    scheduler->ScheduleOnce("boom", 0.0f, [] { throw std::runtime_error("boom"); });
    // The action's exception passes through the Updater to the caller. The tick must still be
    // closed on the way out, or later timers would go on waiting to join.
    EXPECT_THROW(Tick(), std::runtime_error);
    // The scheduler takes timers at once again, and the failed one-shot timer does not fire again.
    scheduler->ScheduleOnce("after", 0.0f, [&] { ++after; });
    EXPECT_NO_THROW(Tick());
    EXPECT_EQ(after, 1);
}

// A Scheduler cannot advance without an Updater, so adding one to a bare object creates the
// Updater as well and hooks into it.
TEST_F(EntitySchedulerTest, AddsAnUpdaterWhenItsObjectHasNone) {
    Engine::Object* bare = Engine::Object::Create("Bare");
    auto& own = bare->AddComponent<Scheduler>();
    Updater* added = bare->GetComponent<Updater>();
    ASSERT_NE(added, nullptr);
    int fired = 0;
    own.ScheduleOnce("activate", 0.0f, [&] { ++fired; });
    added->ProcessUpdate(kStep);
    EXPECT_EQ(fired, 1);
}

class SchedulerEntityLifeTest : public WorldTest {
protected:
    SchedulerEntityLifeTest() : view(Engine::Object::Create("View")), manager(view->GetTransform()) {
        // Links the manager's steps to the timers: this activity updates the registered Updaters,
        // and through them the Scheduler. The coin itself is left unregistered, so each test
        // decides when its life begins.
        manager.AddActivity(std::make_shared<Ruskel::UpdateActivity>(manager));
        coin = &Make<Coin>("Coin");
        coin->GetObject().AddComponent<Updater>();
        scheduler = &coin->GetObject().AddComponent<Scheduler>();
    }

    Engine::Object* view;
    DefaultEntityManager manager;
    Coin* coin;
    Scheduler* scheduler;
};

TEST_F(SchedulerEntityLifeTest, AReusedEntityComesBackWithoutTimers) {
    int fired = 0;
    manager.AddEntity(*coin);
    scheduler->ScheduleOnce("activate", 1.0f, [&] { ++fired; });
    // Killed by its own timer: a timer set in that tick waits to join; the removal drops it too.
    scheduler->ScheduleOnce("die", 0.0f, [&] {
        scheduler->ScheduleOnce("late", 0.0f, [&] { ++fired; });
        coin->Kill();
    });
    manager.ProcessUpdate(kStep);
    EXPECT_TRUE(manager.Entities().empty());

    coin->Resurrect();
    manager.AddEntity(*coin);
    // 120 steps are about 2 s, well past the 1 s of "activate", so any timer that survived the
    // removal would have fired by now.
    for (int i = 0; i < 120; ++i) manager.ProcessUpdate(kStep);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerEntityLifeTest, TimersAdvanceOnlyWithTheStep) {
    int fired = 0;
    manager.AddEntity(*coin);
    scheduler->ScheduleOnce("activate", 0.05f, [&] { ++fired; });
    manager.ProcessUpdate(0.0005f);  // no step
    runtime->PumpFrames(10);         // engine frames do not advance world timers
    EXPECT_EQ(fired, 0);
    // The 0.0005 s carried over plus three steps runs three full steps and leaves the rest
    // waiting. Their sum, 0.050000004f, just reaches the delay.
    manager.ProcessUpdate(kStep * 3);
    EXPECT_EQ(fired, 1);
}

}  // namespace
