/*
 * Checks how entities are made, handed out, taken back and reused, in three layers that build on
 * each other. A ComponentPool keeps active and resting instances of one component and asks a
 * creator for a new one when none rests. DefaultEntityCreator clones registered templates and
 * numbers the clones, and DefaultPoolManager puts pools by entity class on top of it. The last
 * tests add a DefaultEntityManager, so that a killed entity finds its own way back to its pool.
 * Prefab registrations are global, so the fixtures clear them when they go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefabs.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/updater.h"
#include "game/world/pool/component_pool.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/pool/default_pool_manager.h"
#include "tests/game/world/entity/world_test_support.h"

namespace {

using namespace WorldSpineTest;
using Ruskel::ComponentPool;
using Ruskel::ComponentPoolIndexer;
using Ruskel::DefaultEntityCreator;
using Ruskel::DefaultEntityManager;
using Ruskel::DefaultPoolManager;
using Ruskel::Entity;
using Ruskel::IObjectCreator;

// Counts the instances it makes.
class CountingCreator final : public IObjectCreator<Coin> {
public:
    // Keeps a reference to the caller's counter, which must therefore outlive the creator and the
    // pool that owns it.
    explicit CountingCreator(int& made) : made_(made) {}
    Coin* Create() override {
        ++made_;
        Engine::Object* object = Engine::Object::Create("Coin " + std::to_string(made_));
        // The instance is handed over inactive, so when the tests find it active after
        // pool.Create(), it was the pool that switched it on.
        object->SetActive(false);
        return &object->AddComponent<Coin>();
    }

private:
    // A reference, because the creator itself disappears into the pool: the test can still read
    // the count from its own variable.
    int& made_;
};

class ComponentPoolTest : public WorldTest {
protected:
    // TemplateAndPathForms registers a prefab path; clearing the registry keeps it from reaching
    // later tests.
    ~ComponentPoolTest() override { Engine::Prefabs::Clear(); }
    // Declared before pool, whose initialiser binds a reference to it; members are built in this
    // order and destroyed in reverse, so the counter also outlives the pool.
    int made = 0;
    ComponentPool<Coin> pool{std::make_unique<CountingCreator>(made)};
};

TEST_F(ComponentPoolTest, ReusesTheReturnedInstance) {
    Coin* first = pool.Create();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetObject().ActiveSelf());
    EXPECT_TRUE(pool.Destroy(first));
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    Coin* second = pool.Create();
    EXPECT_EQ(second, first);
    // Still one: the second Create took the resting instance and did not go to the creator.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(second->GetObject().ActiveSelf());
}

// The resting instances work as a stack: a and then b go in, so b comes out before a, and the
// creator is not asked a third time.
TEST_F(ComponentPoolTest, HandsOutTheLastReturnedFirst) {
    Coin* a = pool.Create();
    Coin* b = pool.Create();
    pool.Destroy(a);
    pool.Destroy(b);
    EXPECT_EQ(pool.Create(), b);
    EXPECT_EQ(pool.Create(), a);
    EXPECT_EQ(made, 2);
}

// Removal from the active list fills the gap with the last entry instead of shifting the rest.
// From [a, b, c], destroying a at index 0 moves c there and gives [c, b], so the order of active
// instances is not kept and c's stored index has to change with it.
TEST_F(ComponentPoolTest, DestroyingTheFirstMovesTheLastIntoItsPlace) {
    Coin* a = pool.Create();
    Coin* b = pool.Create();
    Coin* c = pool.Create();
    ASSERT_TRUE(pool.Destroy(a));
    auto* indexerOfC = c->GetComponent<ComponentPoolIndexer>();
    EXPECT_EQ(indexerOfC->Index, 0);
    EXPECT_EQ(pool.ActiveInstances(),
              (std::vector<ComponentPoolIndexer*>{indexerOfC, b->GetComponent<ComponentPoolIndexer>()}));
    // A resting instance holds -1, since it has no place in the active list.
    EXPECT_EQ(a->GetComponent<ComponentPoolIndexer>()->Index, -1);
}

// Destroy answers false and changes nothing for an instance the pool did not make, one already
// resting, and one that belongs to another pool.
TEST_F(ComponentPoolTest, RefusesForeignAndRestingInstances) {
    Coin* mine = pool.Create();
    Coin& foreign = Make<Coin>("Foreign");
    EXPECT_FALSE(pool.Destroy(&foreign));
    EXPECT_TRUE(foreign.GetObject().ActiveSelf());
    ASSERT_TRUE(pool.Destroy(mine));
    EXPECT_FALSE(pool.Destroy(mine));
    // A second entry for the same coin would let two later Create calls hand out one instance
    // twice.
    EXPECT_EQ(pool.InactiveInstances().size(), 1u);

    // One made by another pool has an indexer that is not ours.
    int otherMade = 0;
    ComponentPool<Coin> other{std::make_unique<CountingCreator>(otherMade)};
    Coin* theirs = other.Create();
    EXPECT_FALSE(pool.Destroy(theirs));
    EXPECT_TRUE(theirs->GetObject().ActiveSelf());
}

// The pool can also be built from a template component, which it clones, or from a prefab path,
// which it instantiates; reuse works as with a custom creator.
TEST_F(ComponentPoolTest, TemplateAndPathForms) {
    Engine::Object* templateObject = Engine::Object::Create("CoinTemplate");
    Coin& templateCoin = templateObject->AddComponent<Coin>();
    templateObject->SetActive(false);
    ComponentPool<Coin> fromTemplate(templateCoin);
    Coin* clone = fromTemplate.Create();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, &templateCoin);
    EXPECT_TRUE(clone->GetObject().ActiveSelf());

    Engine::Prefabs::Register("Prefabs/Coin", [](Engine::Object& o) { o.AddComponent<Coin>(); });
    ComponentPool<Coin> fromPath(std::string("Prefabs/Coin"));
    Coin* loaded = fromPath.Create();
    ASSERT_NE(loaded, nullptr);
    // The object is named after the last part of the path "Prefabs/Coin".
    EXPECT_EQ(loaded->GetObject().Name(), "Coin");
    EXPECT_TRUE(fromPath.Destroy(loaded));
    EXPECT_EQ(fromPath.Create(), loaded);
}

class DefaultEntityCreatorTest : public WorldTest {
protected:
    ~DefaultEntityCreatorTest() override { Engine::Prefabs::Clear(); }

    // Makes an inactive object carrying T to serve as a template. Its name matters, as the clones'
    // names start with it.
    template <class T>
    T& Template(const std::string& name) {
        Engine::Object* object = Engine::Object::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    DefaultEntityCreator creator;
};

// One counter serves all classes, so the numbers run 0, 1, 2 over Coin, Gun, Coin and do not
// restart for each class.
TEST_F(DefaultEntityCreatorTest, NumbersClonesInCreationOrderAcrossClasses) {
    creator.AddTemplate(Template<Coin>("Coin"));
    creator.AddTemplate(Template<Gun>("Gun"));
    Coin* coin = creator.Create<Coin>();
    Gun* gun = creator.Create<Gun>();
    Coin* again = creator.Create<Coin>();
    ASSERT_TRUE(coin && gun && again);
    EXPECT_EQ(coin->GetObject().Name(), "Coin $0");
    EXPECT_EQ(gun->GetObject().Name(), "Gun $1");
    EXPECT_EQ(again->GetObject().Name(), "Coin $2");
    // Templates stay inactive; clones come out active and are new objects.
    EXPECT_TRUE(coin->GetObject().ActiveSelf());
    // The creator keeps no instances for reuse; that is the pools' part.
    EXPECT_NE(coin, again);
}

// Templates are tried in the order they were added. For Enemy, Coin does not match and Balloon,
// which derives from Enemy, does, so it wins over the Enemy template added after it.
TEST_F(DefaultEntityCreatorTest, TakesTheFirstTemplateOfTheClassOrADerivedOne) {
    creator.AddTemplate(Template<Coin>("Coin"));
    creator.AddTemplate(Template<Balloon>("Balloon"));
    creator.AddTemplate(Template<Enemy>("Enemy"));
    Enemy* enemy = creator.Create<Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(&enemy->GetEntityClass(), &Ruskel::EntityClassInfo::Of<Balloon>());
    EXPECT_EQ(creator.Create<Gun>(), nullptr);
    // Only the balloon took a number; the failed request for a Gun used none.
    EXPECT_EQ(creator.NextInstanceId(), 1);
}

TEST_F(DefaultEntityCreatorTest, MakesTemplatesRegisteredByPath) {
    Engine::Prefabs::Register("Prefabs/Entities/Gun", [](Engine::Object& o) { o.AddComponent<Gun>(); });
    creator.AddTemplate<Gun>("Prefabs/Entities/Gun");
    Gun* gun = creator.Create<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GetObject().Name(), "Gun $0");
}

// The templates are added in the constructor body, after pools has been built, so the manager has
// to look them up when an instance is asked for.
class DefaultPoolManagerTest : public DefaultEntityCreatorTest {
protected:
    DefaultPoolManagerTest() {
        creator.AddTemplate(Template<Coin>("Coin"));
        creator.AddTemplate(Template<Balloon>("Balloon"));
    }
    // Refers to the creator of the base fixture, which is constructed earlier and destroyed later
    // than this member.
    DefaultPoolManager pools{creator};
};

TEST_F(DefaultPoolManagerTest, CreateDestroyCreateAnswersTheSameInstance) {
    Coin* first = pools.Create<Coin>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(pools.Destroy(*first));
    EXPECT_EQ(pools.Create<Coin>(), first);
    // One clone was made in all; the second Create was served from the pool.
    EXPECT_EQ(creator.NextInstanceId(), 1);
}

// Kill deactivates the entity and returns it through the manager to its pool, with no call to
// pools.Destroy here. The next Create must undo the kill as well as activate the object.
TEST_F(DefaultPoolManagerTest, HandsOutKilledInstancesAlive) {
    Engine::Object* view = Engine::Object::Create("View");
    DefaultEntityManager manager(view->GetTransform());
    manager.SetPoolManager(&pools);
    Coin* coin = pools.Create<Coin>();
    manager.AddEntity(*coin);
    ASSERT_TRUE(coin->Kill());
    EXPECT_FALSE(coin->GetObject().ActiveSelf());
    Coin* again = pools.Create<Coin>();
    EXPECT_EQ(again, coin);
    EXPECT_TRUE(again->IsAlive());
    EXPECT_TRUE(again->GetObject().ActiveSelf());
}

// Having a Coin template is not enough for the stray coin to be accepted: it was not made by the
// pool.
TEST_F(DefaultPoolManagerTest, DestroyGoesToThePoolOfTheExactClass) {
    Coin& stray = Make<Coin>("Stray");
    EXPECT_FALSE(pools.Destroy(stray));
    Balloon* balloon = pools.Create<Balloon>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(pools.Destroy(*balloon));
    EXPECT_FALSE(pools.Destroy(*balloon));
    // No Gun template: nothing can be made.
    EXPECT_EQ(pools.Create<Gun>(), nullptr);
}

// The Updater is added once, to the object itself, and stays on it while it rests. Each AddEntity
// begins the entity again, so the one callback counts 2.
TEST_F(DefaultPoolManagerTest, CallbacksSetAtCreationSurviveReuse) {
    Engine::Object* view = Engine::Object::Create("View");
    DefaultEntityManager manager(view->GetTransform());
    manager.SetPoolManager(&pools);
    Coin* coin = pools.Create<Coin>();
    int begins = 0;
    coin->GetObject().AddComponent<Ruskel::Updater>().OnBegin([&] { ++begins; });
    manager.AddEntity(*coin);
    coin->Kill();
    Coin* again = pools.Create<Coin>();
    manager.AddEntity(*again);
    EXPECT_EQ(begins, 2);
    // The kill took the coin off the manager's list, so adding it again leaves a single entry.
    EXPECT_EQ(manager.Entities(), (std::vector<Entity*>{again}));
}

}  // namespace
