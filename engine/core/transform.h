#pragma once
// Transform: an Object's placement relative to its parent.
//
// Local values are the truth: position (Vec3), Euler angles in degrees (Vec3; z turns about the view axis,
// x and y are kept but do not enter the 2D maths) and scale (Vec3). World values are computed on demand
// with a 2D affine per level (scale, then rotate about z, then translate); z positions add up.
// Degrees are stored as given (no round trip through radians), so -90 reads back as exactly -90.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Object;
struct TransformAffine;

// Told whenever a transform it listens to (or one of that transform's ancestors) changes, as the change
// happens: lets a system keep what follows a transform without looking at every transform every frame.
class TransformListener {
public:
    virtual void TransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

enum class Space { Self, World };

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *owner_; }
    // The parent's transform, or nullptr for a root object.
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    float LocalRotationZ() const { return localEuler_.z; }
    // Sets the local z rotation, keeping x and y.
    void SetLocalRotationZ(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    // World position; SetPosition keeps the parent and changes the local position to match.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    // World rotation about z: the sum of the local z rotations up the chain (degrees, not wrapped).
    float RotationZ() const;
    void SetRotationZ(float degrees);
    // World scale as the product of the local scales (exact without rotation; "lossy" under a rotated,
    // non-uniformly scaled parent, where the world shape is skewed).
    Vec3 LossyScale() const;

    // Local point -> world point (scale, rotation, translation), and back.
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    // Local direction -> world direction, rotation only (length kept), and back.
    Vec3 TransformDirection(Vec3 localDirection) const;
    Vec3 InverseTransformDirection(Vec3 worldDirection) const;
    // Local vector -> world vector, rotation and scale, no translation.
    Vec3 TransformVector(Vec3 localVector) const;

    // The object's axes in world space (unit length).
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }

    // Moves by `delta`: along the object's own (rotated) axes for Space::Self, along the world axes for
    // Space::World. Scale does not stretch the step.
    void Translate(Vec3 delta, Space relativeTo = Space::Self);

    // Set whenever this transform or one of its ancestors changes (also initially); cleared by its reader.
    bool HasChanged() const { return changed_; }
    void SetHasChanged(bool changed) { changed_ = changed; }
    // Grows by at least one whenever this transform or one of its ancestors changes (set, even to the same
    // value, or re-parented); never goes back and is not reset by readers. A reader that keeps the count it
    // last saw knows, without recomputing anything, that the world pose is still the one it read then.
    std::uint64_t ChangeCount() const { return changeCount_; }

    // `listener` is told of every later change until removed (listeners must remove themselves before
    // they or this transform go). Adding one twice tells it twice; removing an absent one does nothing.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);

private:
    friend class Object;
    explicit Transform(Object& owner) : owner_(&owner) {}
    void MarkChanged();
    // The world matrix of `t` (identity for nullptr).
    static TransformAffine WorldMatrix(const Transform* t);

    Object* owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    bool changed_ = true;
    std::uint64_t changeCount_ = 1;
    // The first listener is held inline (a static body's transform has one, and a level has thousands).
    TransformListener* listener_ = nullptr;
    std::vector<TransformListener*> moreListeners_;
    // The world matrix (a, b, c, d, tx, ty) as last computed, valid while changeCount_ is still
    // worldChangeCount_: a moving body's pose is written back under the same parents every step.
    mutable std::array<double, 6> world_{};
    mutable std::uint64_t worldChangeCount_ = 0;
};

}  // namespace Engine
