/*
 * Turns anchors, pivot, offset and size into a rectangle and a map to output pixels, and tracks
 * which nodes need that work. The setters store a value and mark the node, and the marks climb
 * through its ancestors towards the canvas. Layout later calls Compute with the parent's size and
 * map, so a parent has to be computed before its children. Until then the screen queries answer
 * from the previous layout.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace Engine {

// Copies the layout inputs only. The rect and screen map start at their defaults and both dirty
// flags start true, so a copy is computed afresh.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_) {}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    MarkDirty();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    MarkDirty();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    MarkDirty();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    MarkDirty();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    // An unchanged size returns here, so writing the same size again does not invalidate the
    // parent's group.
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    MarkDirty();
    MarkParentGroup();
}

void RectTransform::MarkDirty() {
    dirty_ = true;
    MarkSubtreeDirty();
}

void RectTransform::MarkSubtreeDirty() {
    subtreeDirty_ = true;
    if (!IsAttached()) return;
    // Up to the canvas that lays this node out; a node without a rect is not laid out, nor is anything under it.
    for (Object* o = &GetObject(); o->GetComponent<Canvas>() == nullptr;) {
        o = o->Parent();
        auto* rt = o != nullptr ? o->GetComponent<RectTransform>() : nullptr;
        if (rt == nullptr) return;
        rt->subtreeDirty_ = true;
    }
}

void RectTransform::MarkParentGroup() {
    if (!IsAttached()) return;
    if (Object* parent = GetObject().Parent())
        if (auto* group = parent->GetComponent<LayoutGroup>()) group->Invalidate();
}

void RectTransform::OnEnable() {
    MarkDirty();
    MarkParentGroup();
    if (auto* group = GetComponent<LayoutGroup>()) group->Invalidate();
}

void RectTransform::OnDisable() { MarkParentGroup(); }

void RectTransform::OnTransformChanged(TransformChange change) {
    MarkDirty();
    if (change == TransformChange::Hierarchy) MarkParentGroup();
}

void RectTransform::Place(Vec2 point, Vec2 size, Vec2 offset) {
    SetAnchors(point, point);
    SetPivot(point);
    SetSizeDelta(size);
    SetAnchoredPosition(offset);
}

// With left 10 and right 30 in a parent 200 wide, sizeDelta.x is -40 (width 160) and the offset is
// -10, so the rect runs from 10 to 170.
void RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    SetSizeDelta({-(left + right), -(top + bottom)});
    SetAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
}

void RectTransform::Compute(Vec2 parentSize, const UiAffine& parentToScreen) {
    Vec2 aMin = Scale(anchorMin_, parentSize);
    Vec2 aMax = Scale(anchorMax_, parentSize);
    Vec2 size = aMax - aMin + sizeDelta_;
    Vec2 pivotPoint = aMin + Scale(aMax - aMin, pivot_) + anchoredPosition_;
    Vec2 pivotInRect = Scale(size, pivot_);
    localRect_ = {pivotPoint.x - pivotInRect.x, pivotPoint.y - pivotInRect.y, size.x, size.y};

    const Transform& t = GetTransform();
    Vec3 s = t.LocalScale();
    // Read right to left: the pivot moves to the origin, scale and rotation act about it, then it
    // moves to its place in the parent. Another order would turn the node about a different point.
    UiAffine local = UiAffine::Translate(pivotPoint) * UiAffine::Rotate(t.LocalRotationZ()) *
                     UiAffine::Scale({s.x, s.y}) * UiAffine::Translate(-pivotInRect);
    toScreen_ = parentToScreen * local;
    dirty_ = false;
}

Rect RectTransform::ScreenRect() const {
    Vec2 corners[4] = {toScreen_.Apply({0, 0}), toScreen_.Apply({localRect_.width, 0}),
                       toScreen_.Apply({0, localRect_.height}), toScreen_.Apply({localRect_.width, localRect_.height})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    // Inverse returns the identity for a degenerate map, so without this test a raw screen
    // position would be compared with the local size.
    if (toScreen_.Determinant() == 0) return false;
    Vec2 p = ScreenToLocal(screen);
    // The right and bottom edges are excluded, so two nodes that share an edge do not both contain
    // a point on it.
    return p.x >= 0 && p.y >= 0 && p.x < localRect_.width && p.y < localRect_.height;
}

}  // namespace Engine
