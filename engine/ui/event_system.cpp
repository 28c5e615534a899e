/*
 * Turns touches into down, drag, up and click calls on component handlers, and queued wheel steps
 * into scroll calls. Process passes each touch by its phase to Press, MoveTo or Release, which
 * share one Pointer per finger id in the runtime's State: Press creates it with its receivers,
 * MoveTo advances it, Release removes it. Receivers are looked up from the hit object towards the
 * root, and Send checks them again at delivery. Install adds the frame hook that runs Process and
 * the listener that fills the wheel queue.
 */
#include "engine/ui/event_system.h"

#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"

namespace Engine {
namespace {

// Receivers are chosen once, at the press, so drags and the up go to them wherever the pointer has
// moved since.
struct Pointer {
    Ref<Component> down;   // IPointerDownHandler / IPointerUpHandler receiver
    Ref<Component> click;  // IPointerClickHandler receiver
    Ref<Component> drag;   // IDragHandler receiver
    Vec2 pressPosition{};
    Vec2 lastPosition{};
    bool dragging = false;
    bool eligibleForClick = true;
};

// The current runtime's event system.
struct State : RuntimeExtension {
    Runtime* runtime = nullptr;
    int hookId = 0;
    int listenerId = 0;
    std::map<int, Pointer> pointers;
    std::vector<float> wheel;
    Ref<Object> lastPress;
    Ref<Component> selected;

    State() = default;
    // Not copyable: the wheel listener holds a reference to this object, and a copy's destructor
    // would remove the listener by the same id.
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // The runtime goes with its hook; the input listener is the process's and goes here.
    ~State() override { RemoveListener(); }
    void RemoveListener() {
        if (listenerId != 0) Input::RemoveEventListener(listenerId);
        listenerId = 0;
    }
    // Forgets the pointers, the selection and the queued wheel steps.
    void Forget() {
        pointers.clear();
        wheel.clear();
        lastPress = {};
        selected = {};
    }
};

State& S() { return Runtime::Current().Extension<State>(); }
State* StateIfAny() { return Runtime::HasCurrent() ? &S() : nullptr; }

// The first enabled component of type I on the object or its nearest ancestor that has one.
template <class I>
Component* FindHandler(Object* o) {
    // A null object skips the loop and gives nullptr, which the wheel path relies on when nothing
    // is hit.
    for (; o != nullptr; o = o->Parent()) {
        if (!o->ActiveInHierarchy() || o->IsDestroyed()) continue;
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c == nullptr || c->IsDestroyed() || !c->IsEnabled()) continue;
            if (dynamic_cast<I*>(c) != nullptr) return c;
        }
    }
    return nullptr;
}

template <class I, class F>
void Send(const Ref<Component>& receiver, F&& call) {
    Component* c = receiver.Get();
    if (c == nullptr || !c->IsActiveAndEnabled()) return;
    if (auto* handler = dynamic_cast<I*>(c)) {
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error(std::string("A user-interface event handler failed: ") + e.what());
        }
    }
}

Vec2 ToOutput(Vec2 windowYUp) {
    if (Display* d = Display::Current()) return d->WindowToOutput(windowYUp);
    // Flips y when there is no display: for height h, row 0 at the bottom becomes h - 1.
    return {windowYUp.x, static_cast<float>(Camera::kDefaultOutput.height) - 1.0f - windowYUp.y};
}

void Select(Component* c) {
    State& s = S();
    Component* old = s.selected.Get();
    if (old == c) return;
    // Stored before the callbacks, so OnDeselect already runs with the selection moved on.
    s.selected = Ref<Component>(c);
    if (auto* h = dynamic_cast<ISelectHandler*>(old)) h->OnDeselect();
    if (auto* h = dynamic_cast<ISelectHandler*>(c)) h->OnSelect();
}

void Press(int id, Vec2 p) {
    State& s = S();
    Object* hit = EventSystem::RaycastAt(p);
    s.lastPress = Ref<Object>(hit);
    Pointer ptr;
    ptr.pressPosition = p;
    ptr.lastPosition = p;
    if (hit != nullptr) {
        Input::ClaimTouch(id);
        ptr.down = Ref<Component>(FindHandler<IPointerDownHandler>(hit));
        // A component that handles only the up is kept as the down receiver; the down sent below
        // skips it.
        if (!ptr.down) ptr.down = Ref<Component>(FindHandler<IPointerUpHandler>(hit));
        ptr.click = Ref<Component>(FindHandler<IPointerClickHandler>(hit));
        ptr.drag = Ref<Component>(FindHandler<IDragHandler>(hit));
    }
    Select(hit != nullptr ? FindHandler<ISelectHandler>(hit) : nullptr);
    s.pointers[id] = ptr;
    PointerEvent e{id, p, {}, p, hit, 0};
    Send<IPointerDownHandler>(ptr.down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void MoveTo(int id, Vec2 p) {
    State& s = S();
    auto it = s.pointers.find(id);
    if (it == s.pointers.end()) return;
    Pointer& ptr = it->second;
    Vec2 delta = p - ptr.lastPosition;
    if (delta == Vec2{}) return;
    ptr.lastPosition = p;
    // Without a drag receiver the pointer stays eligible for a click however far it moves, as long
    // as it is released over the click receiver.
    if (!ptr.drag) return;
    PointerEvent e{id, p, delta, ptr.pressPosition, nullptr, 0};
    if (!ptr.dragging) {
        // Exactly 12 pixels is not yet a drag. After moves of 8 and 8 in one direction, the second
        // (distance 16) begins it and delivers a delta of 8; the first 8 show only in position
        // minus pressPosition.
        if (Distance(p, ptr.pressPosition) <= EventSystem::kDragThreshold) return;
        ptr.dragging = true;
        ptr.eligibleForClick = false;
        Ref<Component> drag = ptr.drag;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    Ref<Component> drag = ptr.drag;
    Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

// A canceled touch (the window was lost mid-press) lifts the pointer but clicks nothing.
void Release(int id, Vec2 p, bool canceled = false) {
    State& s = S();
    auto it = s.pointers.find(id);
    if (it == s.pointers.end()) return;
    // Delivers the last movement first, so with a drag receiver a final jump beyond the threshold
    // counts as a drag and not as a click.
    MoveTo(id, p);
    Pointer ptr = it->second;
    s.pointers.erase(it);
    Object* hit = EventSystem::RaycastAt(p);
    PointerEvent e{id, p, {}, ptr.pressPosition, hit, 0};
    Send<IPointerUpHandler>(ptr.down, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The handler is looked up afresh from the object now under the pointer, so releasing over
    // another child of the same receiver still clicks.
    if (!canceled && ptr.eligibleForClick && ptr.click && hit != nullptr &&
        FindHandler<IPointerClickHandler>(hit) == ptr.click.Get())
        Send<IPointerClickHandler>(ptr.click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (ptr.dragging) Send<IEndDragHandler>(ptr.drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace

void EventSystem::Install(Runtime& runtime) {
    State& s = runtime.Extension<State>();
    // A non-zero hookId marks the installation, so a second call adds neither hook nor listener
    // again.
    if (s.hookId != 0) return;
    s.runtime = &runtime;
    s.hookId = runtime.AddFrameHook(FrameStage::Input, [](float) { Process(); });
    s.listenerId = Input::AddEventListener([&s](const SDL_Event& e) {
        if (e.type == SDL_MOUSEWHEEL) s.wheel.push_back(static_cast<float>(e.wheel.y));
    });
}

void EventSystem::Uninstall() {
    State* s = StateIfAny();
    if (s == nullptr) return;
    if (s->hookId != 0) s->runtime->RemoveFrameHook(s->hookId);
    s->RemoveListener();
    s->runtime = nullptr;
    s->hookId = 0;
}

void EventSystem::Reset() {
    State* s = StateIfAny();
    if (s == nullptr) return;
    Uninstall();
    s->Forget();
}

void EventSystem::Process() {
    State& s = S();
    for (const Touch& t : Input::Touches()) {
        Vec2 p = ToOutput(t.position);
        switch (t.phase) {
            case TouchPhase::Began:
                Press(t.fingerId, p);
                break;
            case TouchPhase::Moved:
                MoveTo(t.fingerId, p);
                break;
            case TouchPhase::Ended:
                if (!s.pointers.contains(t.fingerId)) Press(t.fingerId, p);  // went down and up in one frame
                Release(t.fingerId, p);
                break;
            case TouchPhase::Canceled:
                Release(t.fingerId, p, true);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    // Taken out of the state first, so steps queued while handlers run wait for the next pass and
    // do not disturb this loop.
    std::vector<float> wheel = std::move(s.wheel);
    s.wheel.clear();
    for (float steps : wheel) {
        Vec2 p = ToOutput(Input::MousePosition());
        Object* hit = RaycastAt(p);
        Ref<Component> receiver(FindHandler<IScrollHandler>(hit));
        PointerEvent e{0, p, {}, p, hit, steps};
        Send<IScrollHandler>(receiver, [&](IScrollHandler& h) { h.OnScroll(e); });
    }
}

Object* EventSystem::RaycastAt(Vec2 screen) {
    std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Object* hit = (*it)->Raycast(screen)) return hit;
    return nullptr;
}

Object* EventSystem::LastPressTarget() {
    State* s = StateIfAny();
    return s != nullptr ? s->lastPress.Get() : nullptr;
}

Component* EventSystem::Selected() {
    State* s = StateIfAny();
    return s != nullptr ? s->selected.Get() : nullptr;
}
void EventSystem::SetSelected(Component* selectable) { Select(selectable); }

std::string EventSystem::PathOf(const Object* object) {
    if (object == nullptr) return "(nothing)";
    std::string path = object->Name();
    // Prepends each parent in turn: Ok, then Dialog/Ok, then Canvas/Dialog/Ok.
    for (const Object* o = object->Parent(); o != nullptr; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

}  // namespace Engine
