#pragma once
// EventSystem: turns the engine's touches (and the mouse acting as one) into pointer events for the
// user interface. One per runtime (its pointers, selection and hook are the runtime's and go with it),
// installed on the runtime after Input:
//
//   Input::InstallFrameHook(runtime);
//   EventSystem::Install(runtime);   // runs at the Input stage, after Input's hook
//
// The target of a touch is the topmost raycast target under it, in reverse drawing order across the
// enabled canvases (see Canvas::Raycast). A touch that goes down on a target is claimed
// (Input::ClaimTouch), so the world's swipe detector does not see it; a touch that lands on no target
// is left to the world. Per touch: down, then drag begin/drag/end once it moves more than
// kDragThreshold pixels (when the receiver handles drags), then up and, when released over the
// receiver it went down on without a drag, click. Wheel events go to the scroll handler under the
// pointer. Inactive objects take nothing. Main thread only.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Component;
class Object;
class Runtime;

class EventSystem {
public:
    // Output pixels a touch must move before it counts as a drag.
    static constexpr float kDragThreshold = 12.0f;

    // Processes input at `runtime`'s Input stage from the next frame on (again: nothing).
    static void Install(Runtime& runtime);
    static void Uninstall();
    // Forgets every pointer, the selection and queued wheel events, and uninstalls (tests); the current
    // runtime's. A new runtime starts with none of them.
    static void Reset();
    // One pass over the current touches (what the Input-stage hook runs).
    static void Process();

    // The topmost raycast target at an output point (y down), or nullptr.
    static Object* RaycastAt(Vec2 screen);
    // The target hit by the last touch that went down (nullptr when it hit nothing), also once destroyed
    // (then read as nullptr).
    static Object* LastPressTarget();

    // The object with keyboard focus (an input field), or nullptr.
    static Component* Selected();
    static void SetSelected(Component* selectable);

    // "Canvas/Dialog/Ok": the names of the object and its ancestors, root first.
    static std::string PathOf(const Object* object);
};

}  // namespace Engine
