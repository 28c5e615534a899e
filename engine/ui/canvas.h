#pragma once
// Canvas: a screen-space root of user-interface nodes, drawn by the render layer.
//
//   Object* root = Object::Create("Canvas");
//   root->AddComponent<RectTransform>();
//   root->AddComponent<Canvas>().SetSortOrder(10);
//   ... children with RectTransform and UiImage / UiText / Button ...
//
// Its rectangle is the reference rectangle (1080 x 1920 units), fitted to the output by a CanvasScaler
// and re-laid out when the output's size changes. Canvases draw after the world, in sort order (lower
// first; equal orders in the order they were enabled), above every other screen-space renderer and
// below anything drawn after the display's frame (an ad overlay). Within a canvas, a node draws its
// graphic and then its children in order; inactive objects and disabled graphics are skipped. A Canvas
// further down a canvas's subtree is a canvas of its own (its own sort order, the reference rectangle).
//
// Layout: UpdateLayout computes the rects of the nodes that changed, top-down, and runs the layout
// groups; Render calls it first, and the event system calls it before it looks for a touch's target.
// A changed node (a RectTransform setter, a transform set, a node shown, hidden, re-parented or
// destroyed) marks its ancestors up to the canvas, and the layout walks only into marked subtrees: a
// frame in which nothing changed computes and visits nothing below the canvas (see Stats). Each runtime
// keeps its own list of canvases. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_affine.h"

namespace Engine {

class Object;
class Graphic;

class Canvas : public Cloneable<Canvas, Renderer> {
public:
    // Canvases draw on this sorting layer, above every other screen-space renderer.
    static constexpr int kSortingLayer = 1000;

    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    int SortOrder() const { return SortingOrder(); }
    void SetSortOrder(int order) { SetSortingOrder(order); }

    // The scaler of the last layout (output pixels per reference unit, letterbox offset).
    const CanvasScaler& Scaler() const { return scaler_; }
    float ScaleFactor() const { return scaler_.scale; }

    // Lays out for the open display's output (540 x 960 without a display).
    void UpdateLayout();
    void UpdateLayout(PixelSize output);

    // The topmost raycast target under the output point (reverse drawing order), or nullptr.
    Object* Raycast(Vec2 screen);

    void Render(const RenderContext& context) override;

    // The current runtime's enabled canvases in drawing order (sort order, then enabling order); none
    // without a runtime.
    static std::vector<Canvas*> InDrawingOrder();
    // The output size canvases lay out for: the open display's, else 540 x 960.
    static PixelSize CurrentOutput();

    // Work counters since the process started (benchmarks, tests).
    struct Stats {
        std::uint64_t layoutPasses = 0;  // UpdateLayout calls that computed at least one node
        std::uint64_t nodesComputed = 0;
        std::uint64_t groupsArranged = 0;
        std::uint64_t graphicsDrawn = 0;
    };
    static Stats& Counters();

protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    void Layout(Object& node, Vec2 parentSize, const UiAffine& parentToScreen, bool parentChanged, bool& any);
    struct Clips;
    void DrawNode(Object& node, const RenderContext& context, float alpha, Clips& clips);
    Object* RaycastNode(Object& node, Vec2 screen, bool& blocked);

    CanvasScaler scaler_{};
    PixelSize laidOutFor_{};
    std::uint64_t enableSequence_ = 0;
    bool listed_ = false;
};

}  // namespace Engine
