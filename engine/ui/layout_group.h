#pragma once
// Layout groups: place the active children of their node in a row, a column or a grid.
//
// Children are placed by their sizeDelta (their anchors and pivot are set to the top-left corner), with
// padding inside the node, spacing between children and an alignment of the whole block inside the
// node. With fitContent the node's own size follows the block (a scroll view's content). The canvas
// calls Arrange during layout; it places the children again only when the node's size changed or the
// group was marked: by a setter here, or by a child whose size changed, that was shown, hidden, added,
// moved among its siblings or destroyed (see RectTransform).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class RectTransform;

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Where the block of children sits inside the node, per axis: 0 start (left/top), 0.5 centre, 1 end.
struct ChildAlignment {
    float x = 0, y = 0;
};

class LayoutGroup : public Component {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; Invalidate(); }
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; Invalidate(); }
    ChildAlignment Alignment() const { return alignment_; }
    void SetAlignment(ChildAlignment a) { alignment_ = a; Invalidate(); }
    // The node's own size follows its children along the layout's axis (both for a grid).
    void SetFitContent(bool fit) { fitContent_ = fit; Invalidate(); }
    bool FitContent() const { return fitContent_; }

    // Marks the group to place its children at the next layout.
    void Invalidate();
    // Places the children when something changed; answers whether it did. (Called by the canvas.)
    bool Arrange(RectTransform& self, Vec2 selfSize);

protected:
    void OnEnable() override { Invalidate(); }
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    // Positions (top-left corners, reference units, inside the padding) for the sizes (which it may
    // change: a grid gives every child its cell), and the block size.
    virtual Vec2 Place(std::vector<Vec2>& sizes, Vec2 innerSize, std::vector<Vec2>& positions) const = 0;
    // Which axes fitContent resizes: x, y.
    virtual std::pair<bool, bool> FitAxes() const = 0;

private:
    Padding padding_{};
    float spacing_ = 0;
    ChildAlignment alignment_{};
    bool fitContent_ = false;
    friend class Canvas;
    bool needsArrange_ = true;
    Vec2 arrangedFor_{-1, -1};  // the node size of the last arrangement (-1 on an axis the group fits)
};

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
protected:
    Vec2 Place(std::vector<Vec2>& sizes, Vec2 innerSize, std::vector<Vec2>& positions) const override;
    std::pair<bool, bool> FitAxes() const override { return {true, false}; }
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
protected:
    Vec2 Place(std::vector<Vec2>& sizes, Vec2 innerSize, std::vector<Vec2>& positions) const override;
    std::pair<bool, bool> FitAxes() const override { return {false, true}; }
};

// Fixed cells, filled row by row; `columns` cells per row (0: as many as fit the node's width).
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    Vec2 CellSize() const { return cell_; }
    void SetCellSize(Vec2 cell) { cell_ = cell; Invalidate(); }
    int Columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns; Invalidate(); }

protected:
    Vec2 Place(std::vector<Vec2>& sizes, Vec2 innerSize, std::vector<Vec2>& positions) const override;
    std::pair<bool, bool> FitAxes() const override { return {false, true}; }

private:
    Vec2 cell_{100, 100};
    int columns_ = 0;
};

}  // namespace Engine
