#pragma once
// Pointer events of the user interface and the handler interfaces a component implements to receive
// them (a component may implement several). The event system delivers each event to the first
// component on the target node, or on its nearest ancestor, that implements the matching interface and
// is enabled on an active object.
#include "engine/core/math.h"

namespace Engine {

class Object;

struct PointerEvent {
    int pointerId = 0;        // the touch's finger id (the mouse: 0)
    Vec2 position{};          // output pixels from the top-left, y down
    Vec2 delta{};             // movement since the previous event of this pointer (output pixels)
    Vec2 pressPosition{};     // where it went down
    Object* target = nullptr; // the raycast target that was hit (may be a child of the receiver)
    float scroll = 0;         // wheel steps (scroll events; positive: away from the user)
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    // Sent to the receiver of the down, wherever the pointer was released.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    // Released over the receiver it went down on, without a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};
// Keyboard focus: a press on a selectable receiver selects it, a press anywhere else deselects it.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine
