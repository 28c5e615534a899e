#pragma once
// Renderer: the base of every component that draws (sprites, tile layers, particles, trails, text).
//
// Enabled renderers on active objects are drawn each frame by the open Display: first those in world
// space, seen through Camera::Main(), then those in screen space (output pixels, y down, drawn over the
// world). Within each group the order is: sorting layer (lower first), then order in layer (lower
// first), then world z (larger z is farther away and drawn first), then the order in which the
// renderers were enabled.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace Engine {

class RenderContext;

class Renderer : public Component {
public:
    ~Renderer() override;

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Screen-space renderers read their transform's x and y as output pixels from the top-left.
    bool ScreenSpace() const { return screenSpace_; }
    void SetScreenSpace(bool screenSpace) { screenSpace_ = screenSpace; }

    // Draws this renderer's picture into the frame.
    virtual void Render(const RenderContext& context) = 0;

    // The enabled renderers of one group (world or screen space) in drawing order.
    static std::vector<Renderer*> InDrawingOrder(bool screenSpace);

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

    // Renderers join the drawing list while enabled; these hooks are for derived classes.
    void OnEnable() final;
    void OnDisable() final;
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    void Unlist();

    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool screenSpace_ = false;
    bool listed_ = false;
    std::size_t listIndex_ = 0;  // the position in the drawing list while listed
    std::uint64_t enableSequence_ = 0;
};

}  // namespace Engine
