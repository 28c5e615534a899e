/*
 * Scrolls a content node by writing its anchored position, clamped to the overflow beyond the
 * viewport. Drags, the wheel, inertia and page moves all end in SetScrollOffset, which keeps the
 * bounds in one place. A drag gathers a smoothed velocity, and its release hands that either to
 * Update as inertia or to the choice of a page. Sizes come from the last layout, so bounds and
 * page counts follow a resize only after the next one.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace Engine {

// The offset is the negated anchored position: content moved to y = -300 is scrolled down by 300.
Vec2 ScrollView::ScrollOffset() const {
    RectTransform* c = content_.Get();
    return c != nullptr ? -c->AnchoredPosition() : Vec2{};
}

// Content 1000 tall in a viewport of 600 can scroll by 400. Smaller content and a disabled axis
// give 0, so Clamp always gets a valid range.
Vec2 ScrollView::MaxOffset() const {
    RectTransform* c = content_.Get();
    auto* view = GetComponent<RectTransform>();
    if (c == nullptr || view == nullptr) return {};
    Vec2 content = c->Size(), viewport = view->Size();
    return {horizontal_ ? std::max(0.0f, content.x - viewport.x) : 0, vertical_ ? std::max(0.0f, content.y - viewport.y) : 0};
}

Vec2 ScrollView::Clamp(Vec2 offset) const {
    Vec2 max = MaxOffset();
    return {std::clamp(offset.x, 0.0f, max.x), std::clamp(offset.y, 0.0f, max.y)};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
    RectTransform* c = content_.Get();
    if (c == nullptr) return;
    Vec2 current = -c->AnchoredPosition();
    Vec2 next = Clamp({horizontal_ ? offset.x : current.x, vertical_ ? offset.y : current.y});
    c->SetAnchoredPosition(-next);
}

Vec2 ScrollView::LocalDelta(const PointerEvent& e) const {
    auto* view = GetComponent<RectTransform>();
    if (view == nullptr) return {};
    // Mapping both ends of the step and subtracting cancels the translation, which leaves the
    // movement in viewport units even when the view is scaled or turned.
    return view->ScreenToLocal(e.position) - view->ScreenToLocal(e.position - e.delta);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
    dragVelocity_ = {};
    lastDragTime_ = time_;
    // A page tween left running would go on writing the offset during the drag.
    pageTween_.Kill(false);
}

void ScrollView::OnDrag(const PointerEvent& e) {
    Vec2 d = LocalDelta(e);
    SetScrollOffset(ScrollOffset() - d);
    // time_ advances only in Update, so two drag events in one frame see no time pass; the floor
    // keeps the division finite.
    float dt = std::max(1e-3f, time_ - lastDragTime_);
    lastDragTime_ = time_;
    // A smoothed velocity of the drag (reference units per second), in offset terms.
    dragVelocity_ = Lerp(dragVelocity_, -d / dt, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (paging_) {
        float length = PageLength();
        int page = CurrentPage();
        if (length > 0) {
            float along = horizontal_ ? ScrollOffset().x : ScrollOffset().y;
            float speed = horizontal_ ? dragVelocity_.x : dragVelocity_.y;
            float exact = along / length;
            // With pages of 1000 and an offset of 1300, a quick flick forward gives page 2 and a
            // quick flick back gives page 1; a slow release rounds 1.3 to page 1. GoToPage clamps
            // a result past either end.
            if (std::fabs(speed) > kPageFlickSpeed)
                page = speed > 0 ? static_cast<int>(std::floor(exact)) + 1 : static_cast<int>(std::ceil(exact)) - 1;
            else
                page = static_cast<int>(std::lround(exact));
        }
        GoToPage(page);
        return;
    }
    velocity_ = inertia_ ? dragVelocity_ : Vec2{};
}

void ScrollView::OnScroll(const PointerEvent& e) {
    Vec2 offset = ScrollOffset();
    if (vertical_)
        offset.y -= e.scroll * kWheelStep;
    else
        offset.x -= e.scroll * kWheelStep;
    SetScrollOffset(offset);
}

void ScrollView::Update(float dt) {
    // The clock has to run before the early return, because OnDrag measures its time steps with
    // it.
    time_ += dt;
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    Vec2 before = ScrollOffset();
    SetScrollOffset(before + velocity_ * dt);
    // Raising the rate to dt makes the decay independent of the frame rate: 1000 falls to about
    // 135 after one second, however many frames that took.
    velocity_ *= std::pow(kDecelerationRate, dt);
    Vec2 after = ScrollOffset();
    if (after.x == before.x) velocity_.x = 0;  // stopped at a bound
    if (after.y == before.y) velocity_.y = 0;
    if (Length(velocity_) < 1) velocity_ = {};
}

float ScrollView::PageLength() const {
    auto* view = GetComponent<RectTransform>();
    if (view == nullptr) return 0;
    return horizontal_ ? view->Size().x : view->Size().y;
}

int ScrollView::PageCount() const {
    float length = PageLength();
    if (length <= 0) return 1;
    float max = horizontal_ ? MaxOffset().x : MaxOffset().y;
    // A maximum offset of 1000 with pages of 500 gives 3 pages. The small subtraction keeps a
    // rounding error such as 2.0001 from adding another one.
    return static_cast<int>(std::ceil(max / length - 1e-3f)) + 1;
}

int ScrollView::CurrentPage() const {
    float length = PageLength();
    if (length <= 0) return 0;
    float along = horizontal_ ? ScrollOffset().x : ScrollOffset().y;
    return static_cast<int>(std::lround(along / length));
}

void ScrollView::GoToPage(int page, bool immediate) {
    page = std::clamp(page, 0, PageCount() - 1);
    float target = page * PageLength();
    Vec2 to = horizontal_ ? Vec2{target, ScrollOffset().y} : Vec2{ScrollOffset().x, target};
    to = Clamp(to);
    pageTween_.Kill(false);
    velocity_ = {};
    // The tween's callbacks may run later, so they hold a Ref and check it rather than keep a bare
    // pointer.
    Ref<ScrollView> self(this);
    auto notify = [self, page] {
        ScrollView* s = self.Get();
        if (s == nullptr) return;
        // Iterating a copy keeps the loop valid when a listener adds another listener or destroys
        // the view.
        auto listeners = s->pageListeners_;
        for (const auto& l : listeners)
            if (l) l(page);
    };
    if (immediate) {
        SetScrollOffset(to);
        notify();
        return;
    }
    pageTween_ = Tween::To<Vec2>([self] { return self ? self->ScrollOffset() : Vec2{}; },
                                 [self](Vec2 v) {
                                     if (ScrollView* s = self.Get()) s->SetScrollOffset(v);
                                 },
                                 to, kPageSeconds)
                     .SetTarget(*this)
                     .OnComplete(notify);
}

}  // namespace Engine
