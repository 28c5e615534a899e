// The layer's colliders: one body, one box per cell of a colliding tile, rebuilt by Refresh.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_layer_collider_2d.h"
#include "engine/tilemap/tile_sets.h"

namespace Engine {
namespace {

// These ids also serve as whole cell words: with brush 0 and no flags, a word equals its tile id,
// so tests pass them straight to SetCell.
constexpr std::uint32_t kPlain = 0;    // no collider
constexpr std::uint32_t kWall = 1;     // solid box
constexpr std::uint32_t kSpikes = 2;   // trigger box
constexpr float kStep = 1.0f / 60;

using Coords = std::vector<TileCoord>;

// Counts the contacts its object's body reports.
class Probe : public Component, public ContactReceiver2D {
public:
    // The collider in the collision is the other side's, which lets tests compare it with the
    // layer's collider. lastOther is shared with the trigger callback, so the two counters tell
    // which of them came.
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisions;
        lastNormal = c.normal;
        lastOther = c.collider;
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        ++triggers;
        lastOther = &other;
    }
    int collisions = 0, triggers = 0;
    Vec2 lastNormal{};
    Collider2D* lastOther = nullptr;
};

class TileLayerColliderTest : public ::testing::Test {
protected:
    // Tile sets and physics settings outlive a single test, so they are reset here as well as in
    // TearDown. kPlain is left out of the definition and so gets no collider.
    void SetUp() override {
        TileSets::Clear();
        Physics2D::ResetSettings();
        runtime_ = std::make_unique<Runtime>();
        world_ = std::make_unique<PhysicsWorld2D>();
        TileSetDef def;
        def.SetCollider(kWall, TileColliderKind::Box);
        def.SetCollider(kSpikes, TileColliderKind::Trigger);
        TileSets::Register("walls", def);
    }
    // The runtime is released while the world still exists. Left to the destructor, the members
    // would go in reverse order of declaration, with the world first.
    void TearDown() override {
        runtime_.reset();
        world_.reset();
        PhysicsWorld2D::SetCurrent(nullptr);
        Physics2D::ResetSettings();
        TileSets::Clear();
    }

    TileLayer& NewLayer(Object* parent = nullptr) {
        return Object::Create("Layer", parent)->AddComponent<TileLayer>("walls");
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world_->Step(kStep);
    }
    // A dynamic circle, a little under half a cell, moving along +x.
    Rigidbody2D& Ball(Vec2 at, Vec2 velocity) {
        Object* o = Object::Create("Ball");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto& body = o->AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
        // With rotation fixed and friction at zero, a contact acts on the ball along its normal
        // and neither spins it nor drags it sideways.
        body.SetFixedRotation(true);
        auto& circle = o->AddComponent<CircleCollider2D>(0.45f);
        circle.SetFriction(0);
        o->AddComponent<Probe>();
        body.SetVelocity(velocity);
        return body;
    }

    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<PhysicsWorld2D> world_;
};

TEST_F(TileLayerColliderTest, OneBodyWithABoxPerCollidingCell) {
    auto& layer = NewLayer();
    layer.SetCell(2, 0, kWall);
    layer.SetCell(-1, 3, kWall);
    layer.SetCell(0, 0, kPlain);
    layer.SetCell(4, 1, kSpikes);
    layer.SetCell(-3, 0, TileCell::Make(kWall, 0, TileCell::QuarterTurnFlags(1)));  // flags do not matter
    layer.SetCell(5, 5, TileCell::Make(kSpikes, 0, TileCell::kFlagFlipVertical));
    // The cells become boxes here, so all of them are written first.
    layer.Refresh();

    TileLayerCollider2D* solid = layer.Collider(TileColliderKind::Box);
    TileLayerCollider2D* trigger = layer.Collider(TileColliderKind::Trigger);
    ASSERT_NE(solid, nullptr);
    ASSERT_NE(trigger, nullptr);
    // Cells are listed row by row from the lowest y and by rising x within a row, whatever order
    // they were written in.
    EXPECT_EQ(solid->Cells(), (Coords{{-3, 0}, {2, 0}, {-1, 3}}));
    EXPECT_EQ(trigger->Cells(), (Coords{{4, 1}, {5, 5}}));
    EXPECT_FALSE(solid->IsTrigger());
    EXPECT_TRUE(trigger->IsTrigger());

    auto* body = layer.GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(solid->AttachedRigidbody(), body);
    EXPECT_EQ(trigger->AttachedRigidbody(), body);
    // Both colliders share the one static body, so solid and trigger cells together cost a single
    // body.
    EXPECT_EQ(world_->BodyCount(), 1);
    EXPECT_EQ(body->GetAttachedColliders().size(), 2u);
}

// The body is made on demand: a refresh that finds neither solid nor trigger cells adds no
// colliders and no body.
TEST_F(TileLayerColliderTest, ALayerWithoutCollidingCellsMakesNoBody) {
    auto& layer = NewLayer();
    layer.SetCell(0, 0, kPlain);
    layer.SetCell(7, 7, 300);  // an id the set does not list
    layer.Refresh();
    EXPECT_EQ(layer.Collider(TileColliderKind::Box), nullptr);
    EXPECT_EQ(layer.Collider(TileColliderKind::Trigger), nullptr);
    EXPECT_EQ(layer.GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(world_->BodyCount(), 0);
}

TEST_F(TileLayerColliderTest, RaysMeetTheCellEdges) {
    Object* o = Object::Create("Map");
    o->GetTransform().SetPosition({10, 0, 0});  // layer cells are local to the layer's object
    auto& layer = o->AddComponent<TileLayer>("walls");
    layer.SetCell(2, 0, kWall);
    layer.SetCell(-4, 1, kWall);
    layer.Refresh();
    Steps(1);

    RaycastHit2D right = Physics2D::Raycast({9, 0}, {1, 0});
    ASSERT_TRUE(right);
    EXPECT_EQ(right.collider, layer.Collider(TileColliderKind::Box));
    // Cell 2 is centred at 10 + 2 = 12 and is one unit wide, so its left edge is at 11.5.
    EXPECT_NEAR(right.point.x, 11.5f, 0.02f);
    EXPECT_NEAR(right.normal.x, -1.0f, 1e-4f);

    // This ray runs along y = 1 to meet the cell in row 1; the wall of the first ray is in row 0.
    RaycastHit2D left = Physics2D::Raycast({10, 1}, {-1, 0});
    ASSERT_TRUE(left);
    EXPECT_NEAR(left.point.x, 6.5f, 0.02f);  // cell -4 spans 5.5 .. 6.5 in the world

    // The cell in row 0 ends at y = 0.5, and the one in row 1 lies to the left, behind the ray.
    EXPECT_FALSE(Physics2D::Raycast({10, 0.55f}, {1, 0}));  // just above the cell's top edge
}

TEST_F(TileLayerColliderTest, ASolidCellStopsADynamicCircle) {
    auto& layer = NewLayer();
    layer.SetCell(3, 0, kWall);
    layer.SetCell(3, 1, kWall);
    layer.Refresh();
    Rigidbody2D& ball = Ball({0, 0}, {6, 0});
    // 90 steps are 1.5 seconds, enough for 9 units at speed 6, so without the wall the ball would
    // end far beyond it.
    Steps(90);
    // The wall's left edge is at 2.5, so the ball's centre stops near 2.05; 0.02 is slack for the
    // solver. The lower limit of 1.5 shows that it was not thrown back.
    EXPECT_LT(ball.Position().x, 3 - 0.5f - 0.45f + 0.02f);
    EXPECT_GT(ball.Position().x, 1.5f);
    auto* probe = ball.GetComponent<Probe>();
    // One enter is reported for the layer's collider, although it holds two boxes.
    EXPECT_EQ(probe->collisions, 1);
    EXPECT_EQ(probe->lastOther, layer.Collider(TileColliderKind::Box));
    EXPECT_NEAR(probe->lastNormal.x, -1.0f, 1e-3f);  // from the wall towards the ball
}

TEST_F(TileLayerColliderTest, ATriggerCellIsPassedThroughAndReported) {
    auto& layer = NewLayer();
    layer.SetCell(3, 0, kSpikes);
    layer.Refresh();
    Rigidbody2D& ball = Ball({0, 0}, {6, 0});
    Steps(90);
    // The trigger covers x from 2.5 to 3.5, so a ball beyond 5 has left it again, with a single
    // enter reported.
    EXPECT_GT(ball.Position().x, 5.0f);
    auto* probe = ball.GetComponent<Probe>();
    EXPECT_EQ(probe->collisions, 0);
    EXPECT_EQ(probe->triggers, 1);
    EXPECT_EQ(probe->lastOther, layer.Collider(TileColliderKind::Trigger));
}

TEST_F(TileLayerColliderTest, RefreshAfterChangesDropsStaleBoxes) {
    auto& layer = NewLayer();
    layer.SetCell(2, 0, kWall);
    layer.Refresh();
    Steps(1);
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}));

    // Writing cells alone leaves the colliders as they were.
    layer.ClearCell(2, 0);
    layer.SetCell(5, 0, kWall);
    Steps(1);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).point.x, 1.5f, 0.02f);

    layer.Refresh();
    Steps(1);
    // The left edge moves from 2 - 0.5 = 1.5 to 5 - 0.5 = 4.5 once the refresh has read the
    // changed cells.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).point.x, 4.5f, 0.02f);

    // A wall turned into spikes moves to the trigger collider.
    layer.SetCell(5, 0, kSpikes);
    layer.Refresh();
    Steps(1);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    // Raycasts with default arguments hit triggers too, which is what lets the test see the
    // spikes.
    EXPECT_EQ(hit.collider, layer.Collider(TileColliderKind::Trigger));
    // The solid collider stays on the layer with an empty list of cells; code that holds a pointer
    // to it must expect this.
    EXPECT_TRUE(layer.Collider(TileColliderKind::Box)->Cells().empty());

    layer.Clear();
    layer.Refresh();
    Steps(1);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(world_->BodyCount(), 1);  // the layer keeps its one body
}

// With a body on the parent the layer makes none of its own: both colliders join the parent's, so
// moving that body moves the boxes.
TEST_F(TileLayerColliderTest, AttachesToTheBodyOfAParentAndMovesWithIt) {
    Object* root = Object::Create("Wall");
    auto& body = root->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto& layer = NewLayer(root);
    layer.SetCell(0, 0, kWall);
    layer.SetCell(1, 0, kSpikes);
    layer.Refresh();
    EXPECT_EQ(layer.GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(layer.Collider(TileColliderKind::Box)->AttachedRigidbody(), &body);
    EXPECT_EQ(layer.Collider(TileColliderKind::Trigger)->AttachedRigidbody(), &body);
    EXPECT_EQ(world_->BodyCount(), 1);

    body.SetPosition({0, 5});
    // A quarter turn takes (1, 0) to (0, 1), and the body's position adds (0, 5). The spikes are
    // then centred at (0, 6), on the second ray, and the wall at (0, 5) has its left edge at -0.5.
    body.SetRotation(90);  // cell (1, 0) now stands above the pivot
    Steps(1);
    RaycastHit2D hit = Physics2D::Raycast({-3, 5}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, layer.Collider(TileColliderKind::Box));
    EXPECT_NEAR(hit.point.x, -0.5f, 0.02f);
    RaycastHit2D above = Physics2D::Raycast({-3, 6}, {1, 0});
    ASSERT_TRUE(above);
    EXPECT_EQ(above.collider, layer.Collider(TileColliderKind::Trigger));
}

TEST_F(TileLayerColliderTest, PhysicsLayerAppliesToBothColliders) {
    auto& layer = NewLayer();
    layer.SetPhysicsLayer(3);
    layer.SetCell(2, 0, kWall);
    layer.SetCell(2, 1, kSpikes);
    layer.Refresh();
    EXPECT_EQ(layer.Collider(TileColliderKind::Box)->Layer(), 3);
    EXPECT_EQ(layer.Collider(TileColliderKind::Trigger)->Layer(), 3);
    Steps(1);
    // The mask has one bit per physics layer: ~(1 << 3) leaves out just layer 3, so the ray passes
    // both colliders, while 1 << 3 finds the wall.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, ~(1 << 3)));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, 1 << 3));

    layer.SetPhysicsLayer(5);  // at once, no refresh needed
    EXPECT_EQ(layer.Collider(TileColliderKind::Box)->Layer(), 5);
    EXPECT_EQ(layer.Collider(TileColliderKind::Trigger)->Layer(), 5);
    // Layers run from 0 to 31, one for each bit of the mask. A refused value leaves the earlier
    // layer in place.
    EXPECT_THROW(layer.SetPhysicsLayer(32), std::out_of_range);
    EXPECT_THROW(layer.SetPhysicsLayer(-1), std::out_of_range);
    EXPECT_EQ(layer.PhysicsLayer(), 5);
}

// A refresh that can't find its tile set logs this and empties the colliders; it does not keep the
// boxes built from the old set.
TEST_F(TileLayerColliderTest, AnUnknownTileSetDropsTheBoxes) {
    auto& layer = NewLayer();
    layer.SetCell(2, 0, kWall);
    layer.Refresh();
    layer.SetTileSetName("gone");
    // Opened just before the refresh, so the message must come from Refresh and not from setting
    // the name.
    LogCapture log;
    layer.Refresh();
    Steps(1);
    EXPECT_TRUE(log.Contains("tile set \"gone\" is not registered"));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

TEST_F(TileLayerColliderTest, ACopyOfARefreshedLayerCollidesOnItsOwn) {
    auto& layer = NewLayer();
    layer.SetCell(2, 0, kWall);
    layer.Refresh();
    Object* copy = Object::Instantiate(layer.GetObject());
    copy->GetTransform().SetPosition({0, 4, 0});
    auto* copied = copy->GetComponent<TileLayer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetCell(2, 0), kWall);
    // The copy receives the collider and the body along with the cells. One of each shows that
    // they were not added a second time, and no refresh is called on the copy.
    EXPECT_EQ(copy->GetComponents<TileLayerCollider2D>().size(), 1u);
    EXPECT_EQ(copy->GetComponents<Rigidbody2D>().size(), 1u);
    EXPECT_EQ(world_->BodyCount(), 2);
    Steps(1);
    // The copy stands 4 units higher, so each ray can meet the wall of just one of the two layers.
    EXPECT_TRUE(Physics2D::Raycast({0, 4}, {1, 0}));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}));
}

TEST_F(TileLayerColliderTest, DestroyingTheLayerObjectRemovesItsBody) {
    auto& layer = NewLayer();
    layer.SetCell(2, 0, kWall);
    layer.Refresh();
    Steps(1);
    Object::Destroy(&layer.GetObject());
    // A frame is run before the check, which gives a destruction put off to the frame's end time
    // to take place.
    runtime_->RunFrame(kStep);
    Steps(1);
    EXPECT_EQ(world_->BodyCount(), 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

}  // namespace
}  // namespace Engine
