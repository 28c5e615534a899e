// The registered templates of the world's content: every entity class comes out of its pool with the
// body and colliders its mechanics need.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefabs.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/guns/bullet.h"
#include "game/world/guns/gun.h"
#include "game/world/pickups/blink.h"
#include "game/world/pickups/coin.h"
#include "game/world/pickups/door.h"
#include "game/world/pickups/dot.h"
#include "game/world/pickups/exit.h"
#include "game/world/pickups/spring.h"
#include "game/world/pickups/star.h"
#include "game/world/pickups/start.h"
#include "game/world/pickups/teleporter.h"
#include "game/world/traps/balloon.h"
#include "game/world/traps/spike.h"
#include "game/world/traps/spike_trap.h"
#include "game/world/traps/spike_trap_base.h"
#include "tests/game/world/pickups/content_rig.h"

namespace {

using namespace ContentTest;
namespace Layers = Ruskel::PhysicsLayers;
using Ruskel::EntityClassInfo;

// One row of the table below. The class is held as a function pointer that the test body calls, so
// its EntityClassInfo is looked up when the case runs and not while the table is built.
struct TemplateCase {
    std::string_view path;
    const EntityClassInfo& (*kind)();
    // The body type, or -1 for no body.
    int body;
    // The first collider of the root: its layer (-1: none) and whether it is a trigger.
    int layer;
    // Read only when layer is 0 or more; in rows with layer -1 the false is a filler that no check
    // looks at.
    bool trigger;
};

// Gives each entity class a plain function of one common signature, so that &KindOf<T> fits
// TemplateCase::kind whatever T is.
template <class T>
const EntityClassInfo& KindOf() {
    return EntityClassInfo::Of<T>();
}

// Cast to int so that a row can hold either an enumerator or -1. The test takes any negative value
// as "no body", so no enumerator used here may be negative.
constexpr int kStatic = static_cast<int>(Engine::RigidbodyType2D::Static);
constexpr int kDynamic = static_cast<int>(Engine::RigidbodyType2D::Dynamic);

// WithParamInterface supplies only GetParam(); the gtest Test base that TEST_P needs has to come
// through ContentRig.
class ContentTemplateTest : public ContentRig, public ::testing::WithParamInterface<TemplateCase> {};

// Pointers are checked with ASSERT before they are dereferenced, while plain values use EXPECT, so
// one run of a case reports a wrong layer and a wrong trigger flag together.
TEST_P(ContentTemplateTest, ComesOutOfItsPoolReadyForItsMechanics) {
    const TemplateCase& c = GetParam();
    // The pool is asked by class, not by path, so this is the one check that the path itself is
    // registered; elsewhere it only labels failures.
    ASSERT_TRUE(Engine::Prefabs::Has(c.path)) << c.path;
    Ruskel::Entity* entity = pools.Create(c.kind());
    ASSERT_NE(entity, nullptr) << c.path;
    Engine::Object& object = entity->GetObject();
    const auto* body = object.GetComponent<Engine::Rigidbody2D>();
    // Absence is checked as strictly as presence: the Start row (-1, -1) fails if a body turns up,
    // while the Spike row (kStatic, -1) needs a body and must have no collider.
    if (c.body < 0) {
        EXPECT_EQ(body, nullptr) << c.path;
    } else {
        ASSERT_NE(body, nullptr) << c.path;
        EXPECT_EQ(static_cast<int>(body->BodyType()), c.body) << c.path;
    }
    // Asking for the base class finds a collider of whatever shape the template uses.
    const auto* collider = object.GetComponent<Engine::Collider2D>();
    if (c.layer < 0) {
        EXPECT_EQ(collider, nullptr) << c.path;
    } else {
        ASSERT_NE(collider, nullptr) << c.path;
        EXPECT_EQ(collider->Layer(), c.layer) << c.path;
        EXPECT_EQ(collider->IsTrigger(), c.trigger) << c.path;
    }
}

// No name generator is given, so gtest names the cases by position, from /0 for kSpring to /14 for
// kBullet; a row inserted in the middle renumbers those after it. Path and class are paired by
// hand in each row.
INSTANTIATE_TEST_SUITE_P(
    Templates, ContentTemplateTest,
    ::testing::Values(TemplateCase{Ruskel::PickupTemplates::kSpring, &KindOf<Ruskel::Spring>, kStatic, Layers::Trigger, true},
                      TemplateCase{Ruskel::PickupTemplates::kTeleporter, &KindOf<Ruskel::Teleporter>, kStatic, Layers::Trigger, true},
                      TemplateCase{Ruskel::PickupTemplates::kDoor, &KindOf<Ruskel::Door>, kStatic, Layers::Solid, true},
                      TemplateCase{Ruskel::PickupTemplates::kBlink, &KindOf<Ruskel::Blink>, kStatic, Layers::Solid, true},
                      TemplateCase{Ruskel::PickupTemplates::kExit, &KindOf<Ruskel::Exit>, kStatic, Layers::Trigger, true},
                      TemplateCase{Ruskel::PickupTemplates::kStart, &KindOf<Ruskel::Start>, -1, -1, false},
                      TemplateCase{Ruskel::PickupTemplates::kCoin, &KindOf<Ruskel::Coin>, kStatic, Layers::Trigger, true},
                      TemplateCase{Ruskel::PickupTemplates::kDot, &KindOf<Ruskel::Dot>, kStatic, Layers::Trigger, true},
                      TemplateCase{Ruskel::PickupTemplates::kStar, &KindOf<Ruskel::Star>, kStatic, Layers::Trigger, true},
                      TemplateCase{Ruskel::TrapTemplates::kSpike, &KindOf<Ruskel::Spike>, kStatic, -1, false},
                      TemplateCase{Ruskel::TrapTemplates::kSpikeTrapBase, &KindOf<Ruskel::SpikeTrapBase>, kStatic, -1, false},
                      TemplateCase{Ruskel::TrapTemplates::kSpikeTrap, &KindOf<Ruskel::SpikeTrap>, kStatic, Layers::Hazard, true},
                      TemplateCase{Ruskel::TrapTemplates::kBalloon, &KindOf<Ruskel::Balloon>, kStatic, Layers::Solid, false},
                      TemplateCase{Ruskel::GunTemplates::kGun, &KindOf<Ruskel::Gun>, kStatic, Layers::Solid, false},
                      TemplateCase{Ruskel::GunTemplates::kBullet, &KindOf<Ruskel::Bullet>, kDynamic, Layers::Bullet, true}));

// The collision matrix is global state, so the test starts from reset settings, applies the game's
// configuration and resets again at the end.
TEST(PhysicsLayerMatrixTest, OnlyTheCharacterSensesTriggersAndHazards) {
    Engine::Physics2D::ResetSettings();
    Ruskel::PhysicsLayers::Configure();
    for (int layer : {Layers::Trigger, Layers::Hazard}) {
        EXPECT_TRUE(Engine::Physics2D::GetLayerCollision(layer, Layers::Character));
        // The list includes both outer layers, so Trigger against Hazard is asked in both orders
        // and each is also asked against itself.
        for (int other : {Layers::Solid, Layers::Spike, Layers::Trigger, Layers::Hazard, Layers::Enemy, Layers::Bullet})
            EXPECT_FALSE(Engine::Physics2D::GetLayerCollision(layer, other)) << layer << " " << other;
    }
    // Bullets burst on the character, solid pieces, spikes and enemies, never on one another.
    for (int other : {Layers::Character, Layers::Solid, Layers::Spike, Layers::Enemy})
        EXPECT_TRUE(Engine::Physics2D::GetLayerCollision(Layers::Bullet, other)) << other;
    EXPECT_FALSE(Engine::Physics2D::GetLayerCollision(Layers::Bullet, Layers::Bullet));
    EXPECT_FALSE(Engine::Physics2D::GetLayerCollision(Layers::Character, Layers::Character));
    EXPECT_EQ(Engine::Physics2D::LayerToName(Layers::Hazard), "Hazard");
    // The checks above are all EXPECT, which let the test go on after a failure; an ASSERT could
    // return before this reset and leave the game's matrix to later tests.
    Engine::Physics2D::ResetSettings();
}

}  // namespace
