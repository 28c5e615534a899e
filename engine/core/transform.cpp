/*
 * Turns local position, rotation and scale into world values and back along the parent chain. A
 * local setter stores its value, then MarkChanged raises the change counts of the transform and
 * its whole subtree and calls the listeners, and then RuntimeWorld is notified. World positions
 * and points go through WorldMatrix, which multiplies again only where a change count has moved
 * since the last read. World setters convert their value to a local one and end in the local
 * setters, so both kinds send the same signals. The z position and the rotation angle are plain
 * sums up the chain, read without the matrix.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime_world.h"

namespace Engine {

// x' = a x + c y + tx ; y' = b x + d y + ty (double, so deep chains do not pile up float error).
struct TransformAffine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The product applies `l` first and this map second, so the parent's matrix stands on the left
    // and the child's on the right.
    TransformAffine operator*(const TransformAffine& l) const {
        return {a * l.a + c * l.b, b * l.a + d * l.b, a * l.c + c * l.d, b * l.c + d * l.d,
                a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
    }
    Vec2 Apply(Vec2 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
    }
    Vec2 ApplyLinear(Vec2 p) const {
        return {static_cast<float>(a * p.x + c * p.y), static_cast<float>(b * p.x + d * p.y)};
    }
    // The inverse map; false when the matrix is singular (a zero scale somewhere up the chain).
    bool InverseApply(Vec2 p, Vec2& out) const {
        double det = a * d - b * c;
        // `out` stays untouched on failure, so callers put their fallback value in it beforehand.
        if (std::abs(det) < 1e-18) return false;
        double x = p.x - tx, y = p.y - ty;
        out = {static_cast<float>((d * x - c * y) / det), static_cast<float>((-b * x + a * y) / det)};
        return true;
    }
};

namespace {

using Affine = TransformAffine;

Affine LocalMatrix(Vec3 position, float rotationZ, Vec3 scale) {
    float s, c;
    SinCosDeg(rotationZ, s, c);
    // Scale comes first, then rotation, then translation. With position (5, 0), 90 degrees and
    // scale (2, 1), the point (1, 0) is stretched to (2, 0), turned to (0, 2) and moved to (5, 2).
    return {double(c) * scale.x, double(s) * scale.x, -double(s) * scale.y, double(c) * scale.y, position.x,
            position.y};
}

}  // namespace

// The product up the chain; each transform keeps its own, so a chain that did not change since is not
// multiplied out again (the same products in the same order: the same values).
Affine Transform::WorldMatrix(const Transform* t) {
    if (!t) return {};
    // The counts start at 1 and 0, so the first read computes. Comparing this transform's own
    // count is enough because MarkChanged also raises the counts of all descendants; a new parent
    // has to go through MarkChanged too, or the old product would be served. The cache is written
    // from const reads, so two threads must not read one transform unguarded.
    if (t->worldChangeCount_ != t->changeCount_) {
        const Affine m =
            WorldMatrix(t->Parent()) * LocalMatrix(t->localPosition_, t->localEuler_.z, t->localScale_);
        t->world_ = {m.a, m.b, m.c, m.d, m.tx, m.ty};
        t->worldChangeCount_ = t->changeCount_;
    }
    const auto& w = t->world_;
    return {w[0], w[1], w[2], w[3], w[4], w[5]};
}

namespace {

float WorldZ(const Transform* t) {
    double z = 0;
    // Parent scale and rotation do not touch z: a child at z 2 under a parent at z 1 is at 3
    // whatever their scales.
    for (; t; t = t->Parent()) z += t->LocalPosition().z;
    return static_cast<float>(z);
}

// Under a zero parent scale no local value can give the wanted world value, so the caller's
// fallback is used instead of an infinity.
float Divide(float world, float parent, float fallback) { return parent != 0 ? world / parent : fallback; }

}  // namespace

Transform* Transform::Parent() const {
    Object* p = owner_->Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::MarkChanged() {
    changed_ = true;
    // The count rises before the listeners run, so one that reads this transform's world pose gets
    // the new one; the children are marked only afterwards. A listener must not add or remove
    // listeners here during the call, as the loop below is walking the vector.
    ++changeCount_;
    if (listener_) listener_->TransformChanged();
    for (TransformListener* listener : moreListeners_) listener->TransformChanged();
    for (const auto& child : owner_->children_) child->transform_.MarkChanged();
}

void Transform::AddListener(TransformListener& listener) {
    if (!listener_) {
        listener_ = &listener;
    } else {
        moreListeners_.push_back(&listener);
    }
}

void Transform::RemoveListener(TransformListener& listener) {
    if (listener_ == &listener) {
        listener_ = nullptr;
        // Refilling the inline slot keeps the rule that moreListeners_ is empty whenever listener_
        // is null.
        if (!moreListeners_.empty()) {
            listener_ = moreListeners_.back();
            moreListeners_.pop_back();
        }
        return;
    }
    // One call drops one registration. The last entry fills the gap, so listeners are not told in
    // a fixed order.
    if (auto it = std::find(moreListeners_.begin(), moreListeners_.end(), &listener); it != moreListeners_.end()) {
        *it = moreListeners_.back();
        moreListeners_.pop_back();
    }
}

void Transform::SetLocalPosition(Vec3 position) {
    // The value is stored before MarkChanged: a listener reading the world matrix earlier would
    // cache the old pose under the new count, and it would stay there until the next change. The
    // other local setters keep the same order.
    localPosition_ = position;
    MarkChanged();
    RuntimeWorld::NotifyTransformChanged(*owner_, TransformChange::Local);
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    MarkChanged();
    RuntimeWorld::NotifyTransformChanged(*owner_, TransformChange::Local);
}

void Transform::SetLocalRotationZ(float degrees) {
    localEuler_.z = degrees;
    MarkChanged();
    RuntimeWorld::NotifyTransformChanged(*owner_, TransformChange::Local);
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkChanged();
    RuntimeWorld::NotifyTransformChanged(*owner_, TransformChange::Local);
}

Vec3 Transform::Position() const {
    // The parent's matrix maps the local position, so this transform's own rotation and scale play
    // no part.
    Vec2 xy = WorldMatrix(Parent()).Apply(localPosition_.XY());
    return {xy.x, xy.y, WorldZ(this)};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    Vec2 local = localPosition_.XY();
    // Under a parent at (10, 0) with scale 2, the world x 14 becomes the local x 2. If the
    // parent's matrix is singular, `local` keeps the present x and y and only z changes.
    WorldMatrix(parent).InverseApply(position.XY(), local);
    SetLocalPosition({local.x, local.y, position.z - WorldZ(parent)});
}

float Transform::RotationZ() const {
    double sum = 0;
    for (const Transform* t = this; t; t = t->Parent()) sum += t->localEuler_.z;
    return static_cast<float>(sum);
}

void Transform::SetRotationZ(float degrees) {
    const Transform* parent = Parent();
    // Angles are not wrapped: asking for 10 under a parent at 350 stores -340.
    SetLocalRotationZ(parent ? degrees - parent->RotationZ() : degrees);
}

Vec3 Transform::LossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Transform* t = this; t; t = t->Parent()) s = Scale(s, t->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    Vec2 xy = WorldMatrix(this).Apply(localPoint.XY());
    return {xy.x, xy.y, WorldZ(this) + localPoint.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    Vec2 xy{};
    // With a singular matrix the result keeps x and y at 0.
    WorldMatrix(this).InverseApply(worldPoint.XY(), xy);
    return {xy.x, xy.y, worldPoint.z - WorldZ(this)};
}

Vec3 Transform::TransformDirection(Vec3 localDirection) const {
    // Only the summed angle is used, so a negative scale up the chain does not mirror the
    // direction.
    Vec2 xy = Rotate(localDirection.XY(), RotationZ());
    return {xy.x, xy.y, localDirection.z};
}

Vec3 Transform::InverseTransformDirection(Vec3 worldDirection) const {
    Vec2 xy = Rotate(worldDirection.XY(), -RotationZ());
    return {xy.x, xy.y, worldDirection.z};
}

Vec3 Transform::TransformVector(Vec3 localVector) const {
    Vec2 xy = WorldMatrix(this).ApplyLinear(localVector.XY());
    return {xy.x, xy.y, localVector.z};
}

void Transform::Translate(Vec3 delta, Space relativeTo) {
    Vec3 step = relativeTo == Space::Self ? TransformDirection(delta) : delta;
    if (!Parent()) {
        SetLocalPosition(localPosition_ + step);  // exact for roots, no round trip
        return;
    }
    // The step is added in world space and converted back by SetPosition, so a scaled parent does
    // not stretch it.
    SetPosition(Position() + step);
}

// Used by Object::SetParent to keep world values under a new parent.
void KeepWorldValues(Transform& t, Vec3 worldPosition, float worldRotation, Vec3 worldScale) {
    // The values are fitted to the parent `t` has now, so the new parent must be in place before
    // the call.
    const Transform* parent = t.Parent();
    if (!parent) {
        t.SetLocalPosition(worldPosition);
        t.SetLocalRotationZ(worldRotation);
        t.SetLocalScale(worldScale);
        return;
    }
    Vec3 ps = parent->LossyScale();
    Vec3 ls = t.LocalScale();
    // A world scale of 6 under a parent scale of 2 gives 3; an axis where the parent's scale is 0
    // keeps its local scale.
    t.SetLocalScale({Divide(worldScale.x, ps.x, ls.x), Divide(worldScale.y, ps.y, ls.y),
                     Divide(worldScale.z, ps.z, ls.z)});
    t.SetLocalRotationZ(worldRotation - parent->RotationZ());
    t.SetPosition(worldPosition);
}

}  // namespace Engine
