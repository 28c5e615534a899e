#pragma once
// RectTransform: a user-interface node's rectangle, placed inside its parent's rectangle.
//
// Coordinates are reference units (the canvas's 1080 x 1920 design space), x to the right, y DOWN,
// measured from the parent rectangle's top-left corner. Anchors are fractions of the parent rectangle
// ((0, 0) its top-left, (1, 1) its bottom-right); the pivot is a fraction of the node's own rectangle.
//
//   size        = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point = lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
//
// so a node with both anchors at (0.5, 0.5) has a fixed size (sizeDelta) centred on its anchor plus
// anchoredPosition, and a node with anchors (0, 0)-(1, 1) and sizeDelta (0, 0) fills its parent.
// The object's Transform adds its local scale (x, y) and z rotation about the pivot, so the tween library's
// Tween::Scale and Tween::RotateZ animate nodes; its local position is not used.
//
// Rects are computed top-down by the canvas once per frame, only for nodes that changed (a setter here, a
// transform change, a parent that changed, a new parent). A change marks the node and its ancestors up to
// the canvas, so the layout walks only down to what changed; a change of the node's size, its showing or
// hiding, a new parent or a destroy also marks the layout group of its parent. Main thread only.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_affine.h"

namespace Engine {

class Canvas;

class RectTransform : public Cloneable<RectTransform> {
public:
    RectTransform() { ReceiveTransformChanges(); }
    RectTransform(const RectTransform& other);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Both anchors and the pivot at `point`, a fixed size, an offset from the anchor.
    void Place(Vec2 point, Vec2 size, Vec2 offset = {});
    // Anchors at the parent's corners with insets (left, top, right, bottom) in reference units.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // --- Computed by the last layout (see Canvas::UpdateLayout).
    // The rectangle in the parent's rectangle (x, y: top-left corner), before scale and rotation.
    Rect LocalRect() const { return localRect_; }
    Vec2 Size() const { return {localRect_.width, localRect_.height}; }
    // Node rectangle (origin at its top-left) -> output pixels.
    const UiAffine& ToScreen() const { return toScreen_; }
    // The node's rectangle in output pixels (the bounding box when turned).
    Rect ScreenRect() const;
    // The centre of the node's rectangle in output pixels.
    Vec2 ScreenCenter() const { return toScreen_.Apply({localRect_.width / 2, localRect_.height / 2}); }
    // True when the output point lies inside the node's (possibly turned) rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;
    // An output point in the node's own rectangle coordinates.
    Vec2 ScreenToLocal(Vec2 screen) const { return toScreen_.Inverse().Apply(screen); }

    // Marks the node for the next layout, and its ancestors so that the layout walks down to it.
    void MarkDirty();
    bool IsDirty() const { return dirty_; }
    // Marks this node's subtree and its ancestors for the next layout without recomputing this node's
    // rect (its layout group has work to do).
    void MarkSubtreeDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged(TransformChange change) override;

private:
    friend class Canvas;
    // Invalidates the layout group of the parent (this node's size or presence changed).
    void MarkParentGroup();
    // Computes this node's rect and its map to the screen from its parent's size and map.
    void Compute(Vec2 parentSize, const UiAffine& parentToScreen);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};

    Rect localRect_{};
    UiAffine toScreen_{};
    bool dirty_ = true;          // this node's rect needs computing
    bool subtreeDirty_ = true;   // something at or below this node was marked since the last layout
};

}  // namespace Engine
