#pragma once
// Collider2D: the shapes of one logical collider (a box, a circle, or many shapes for a tile layer).
//
// The collider is attached to the nearest Rigidbody2D on its object or up its parent chain; without one
// it gets a static body of its own at its transform. Its shapes follow its transform: offsets, scales and
// the placement of a child collider relative to its body are applied when the shapes are built, and a
// change is picked up before the next step.
//
// Enabled/disabled with its component and object: a disabled collider takes part in no contact and no
// query; its contacts end (exit events) after the next step, and enabling it again begins the contacts
// it overlaps at the next step. Disabling and enabling again before a step produces no events.
// Switching between trigger and solid rebuilds the shapes, so an overlapping pair ends one kind of
// contact and begins the other (trigger exit and collision enter, or the reverse).
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/bounds_2d.h"
#include "engine/physics/raycast_hit_2d.h"

class b2Fixture;

namespace Engine {

class ContactReceiver2D;
class Rigidbody2D;
namespace PhysicsDetail {
struct BodyLink;
struct ShapeSink;
class WorldImpl;
}  // namespace PhysicsDetail

class Collider2D : public Component, private TransformListener {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // 0..31; std::out_of_range otherwise.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Shape offset in the object's local space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // Material (defaults: density 1, friction 0.4, restitution 0).
    float Density() const { return density_; }
    void SetDensity(float density);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Restitution() const { return restitution_; }
    void SetRestitution(float restitution);

    // The world box around the current shapes at the transform's current pose, as the shapes were built:
    // without the skin of 0.01 that Box2D keeps around polygons (a 1 x 1 box reads 1 x 1).
    Bounds2D Bounds() const;

    // The Rigidbody2D this collider is attached to; nullptr for a collider with its own static body.
    Rigidbody2D* AttachedRigidbody() const;

    // Casts a ray from the collider's centre (the offset point) along `direction`, ignoring this collider's
    // own shapes; every other collider hit (its nearest hit), nearest first, is written into `results`.
    // Answers how many were written.
    int Raycast(Vec2 direction, std::span<RaycastHit2D> results, float distance = std::numeric_limits<float>::infinity(),
                int layerMask = -1) const;
    // False only when such a cast (any layer mask) cannot hit a collider attached to `target`: a cheap test
    // of the body's shape boxes against the ray, for a caller that only wants to know whether the cast
    // meets that body first.
    bool RaycastMayReach(Vec2 direction, const Rigidbody2D& target,
                         float distance = std::numeric_limits<float>::infinity()) const;

    // True while enabled on an active object (the state the contact filter reads).
    bool IsSimulated() const { return simulated_; }
    // A number unique to this collider for the process's life.
    std::uint64_t Id() const { return id_; }

protected:
    // Receives the collider's shapes in its object's local space (before the transform's scale).
    class ShapeBuilder {
    public:
        void AddBox(Vec2 center, Vec2 size, float angleDegrees = 0);
        void AddCircle(Vec2 center, float radius);
        // A convex polygon of 3 to 8 points.
        void AddPolygon(std::span<const Vec2> points);

    private:
        friend class Collider2D;
        explicit ShapeBuilder(PhysicsDetail::ShapeSink& sink) : sink_(sink) {}
        PhysicsDetail::ShapeSink& sink_;
    };

    Collider2D();
    // Copies the settings; the copy builds its own shapes when enabled.
    Collider2D(const Collider2D& other);

    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    // Subclasses call this after a change of their shape's parameters.
    void ShapeChanged();

    // Subclasses overriding these must call the base.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Rigidbody2D;
    friend class PhysicsDetail::WorldImpl;

    struct ChainPose {
        Vec2 position;
        float rotation;
        Vec2 scale;
        bool operator==(const ChainPose&) const = default;
    };

    Rigidbody2D* FindRigidbody() const;
    void Attach();
    void Detach();
    void CreateFixtures();
    void DestroyFixtures();
    void Rebuild();
    void Refilter();
    // Fills `scale` and `chain` with the values the shapes were built from.
    void ReadPlacement(Vec2& scale, std::vector<ChainPose>& chain) const;
    // Rebuilds when the transform's scale or a child's placement changed since the last build.
    void RebuildIfMoved();
    Vec2 WorldCenter() const;
    void TransformChanged() override;
    // Registers with (or leaves) its transform: needed only while the body is static.
    void ListenToTransform(bool listen);

    std::uint64_t id_;
    int layer_ = 0;
    bool trigger_ = false;
    bool simulated_ = false;
    Vec2 offset_{};
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float restitution_ = 0.0f;

    PhysicsDetail::BodyLink* link_ = nullptr;             // the body the fixtures sit on
    std::unique_ptr<PhysicsDetail::BodyLink> ownBody_;  // a static body of its own (no Rigidbody2D)
    std::vector<b2Fixture*> fixtures_;
    Vec2 builtScale_{1, 1};
    std::vector<ChainPose> builtChain_;  // transforms between this object and the body's object
    // The transform's change count when the placement above was last found current on `checkedLink_`:
    // while neither changes, nothing between this object and the body moved and no rebuild is due.
    std::uint64_t checkedChangeCount_ = 0;
    const PhysicsDetail::BodyLink* checkedLink_ = nullptr;
    bool listening_ = false;  // registered with its transform (while attached to a static body on another object)
    // The contact receivers on this object and its body's, found when the objects' components were at
    // these versions (0: not yet looked for).
    std::vector<std::pair<Ref<Component>, ContactReceiver2D*>> receivers_;
    std::uint64_t receiversVersion_ = 0;
    const Object* receiversBody_ = nullptr;
    std::uint64_t receiversBodyVersion_ = 0;
};

}  // namespace Engine
