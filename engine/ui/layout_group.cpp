/*
 * Positions a node's active children as one block and can resize the node to that block. Arrange
 * gathers the children and their sizes, lets the subclass's Place compute positions and the block
 * size, then pads, aligns and writes the results back. Invalidate sets the flag that forces this;
 * otherwise Arrange returns early while the node's size on the unfitted axes is unchanged.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutGroup::Invalidate() {
    needsArrange_ = true;
    if (!IsAttached()) return;
    if (auto* rt = GetComponent<RectTransform>()) rt->MarkSubtreeDirty();
}

bool LayoutGroup::Arrange(RectTransform& self, Vec2 selfSize) {
    auto [fitX, fitY] = FitAxes();
    bool fitx = fitContent_ && fitX, fity = fitContent_ && fitY;
    // A fitted axis is recorded as -1, so the group's own resizing does not trigger another
    // arrangement: fitting y at 300 x 400 records (300, -1).
    Vec2 arrangedFor{fitx ? -1.0f : selfSize.x, fity ? -1.0f : selfSize.y};
    if (!needsArrange_ && arrangedFor == arrangedFor_) return false;

    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < GetObject().ChildCount(); ++i) {
        Object* child = GetObject().GetChild(i);
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
    }
    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    for (RectTransform* rt : children) sizes.push_back(rt->SizeDelta());

    Vec2 inner{selfSize.x - padding_.left - padding_.right, selfSize.y - padding_.top - padding_.bottom};
    std::vector<Vec2> positions(children.size());
    Vec2 block = Place(sizes, inner, positions);
    // With inner width 300, block width 200 and alignment 0.5, the block starts 50 past the left
    // padding; a fitted axis has no slack to share.
    Vec2 origin{padding_.left + (fitx ? 0 : (inner.x - block.x) * alignment_.x),
                padding_.top + (fity ? 0 : (inner.y - block.y) * alignment_.y)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* rt = children[i];
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(sizes[i]);
        rt->SetAnchoredPosition(origin + positions[i]);
    }
    if (fitx || fity) {
        Vec2 want{fitx ? block.x + padding_.left + padding_.right : selfSize.x,
                  fity ? block.y + padding_.top + padding_.bottom : selfSize.y};
        // Applied as a difference: at height 400, a block of 500 with padding 10 + 10 wants 520,
        // so SizeDelta grows by 120.
        self.SetSizeDelta(self.SizeDelta() + (want - selfSize));
        // The next layout sees the new size; the fitted axes do not count as a change of it.
    }
    // Placing the children marked the group again: what it placed is what it was marked for.
    needsArrange_ = false;
    arrangedFor_ = arrangedFor;
    return true;
}

Vec2 HorizontalLayoutGroup::Place(std::vector<Vec2>& sizes, Vec2 inner, std::vector<Vec2>& positions) const {
    float x = 0, height = 0;
    for (const Vec2& s : sizes) height = std::max(height, s.y);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) x += Spacing();
        // Shorter children align within the tallest one's height; Arrange aligns the row as a
        // whole.
        positions[i] = {x, (height - sizes[i].y) * Alignment().y};
        x += sizes[i].x;
    }
    (void)inner;
    return {x, height};
}

Vec2 VerticalLayoutGroup::Place(std::vector<Vec2>& sizes, Vec2 inner, std::vector<Vec2>& positions) const {
    float y = 0, width = 0;
    for (const Vec2& s : sizes) width = std::max(width, s.x);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) y += Spacing();
        positions[i] = {(width - sizes[i].x) * Alignment().x, y};
        y += sizes[i].y;
    }
    (void)inner;
    return {width, y};
}

Vec2 GridLayoutGroup::Place(std::vector<Vec2>& sizes, Vec2 inner, std::vector<Vec2>& positions) const {
    int columns = columns_;
    // The last column needs no gap after it, hence the added spacing: inner width 320, cells of
    // 100 and spacing 10 give 330 / 110 = 3 columns. At least 1 keeps the divisions below valid.
    if (columns <= 0) columns = std::max(1, static_cast<int>(std::floor((inner.x + Spacing()) / (cell_.x + Spacing()))));
    int n = static_cast<int>(sizes.size());
    for (Vec2& s : sizes) s = cell_;
    for (int i = 0; i < n; ++i) {
        int row = i / columns, col = i % columns;
        positions[static_cast<std::size_t>(i)] = {col * (cell_.x + Spacing()), row * (cell_.y + Spacing())};
    }
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    int usedColumns = std::min(n, columns);
    return {usedColumns * cell_.x + std::max(0, usedColumns - 1) * Spacing(),
            rows * cell_.y + std::max(0, rows - 1) * Spacing()};
}

}  // namespace Engine
