#pragma once
// ScrollView: a viewport (its node, clipped by a RectMask) over a larger content node that the player
// drags, flicks (inertia) or scrolls with the wheel, horizontally and/or vertically. The content is
// kept inside the viewport's bounds. With paging, the content settles on whole pages of the viewport's
// size after a drag (the page in the flick's direction when it was quick) over kPageSeconds.
//
//   ScrollView& sv = viewport.AddComponent<ScrollView>();
//   sv.SetContent(&Ui::RectOf(content));   // content: anchors and pivot at the top-left
//   sv.SetVertical(true);
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class ScrollView : public Cloneable<ScrollView>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Velocity kept per second after release (Unity-like 0.135).
    static constexpr float kDecelerationRate = 0.135f;
    // Reference units per wheel step.
    static constexpr float kWheelStep = 120;
    static constexpr float kPageSeconds = 0.3f;
    // Flicks faster than this (reference units per second) turn the page.
    static constexpr float kPageFlickSpeed = 600;

    ScrollView() = default;
    ScrollView(const ScrollView& other)
        : Cloneable<ScrollView>(other), horizontal_(other.horizontal_), vertical_(other.vertical_),
          inertia_(other.inertia_), paging_(other.paging_) {}

    void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
    RectTransform* Content() const { return content_.Get(); }
    void SetHorizontal(bool on) { horizontal_ = on; }
    void SetVertical(bool on) { vertical_ = on; }
    void SetInertia(bool on) { inertia_ = on; }
    void SetPaging(bool on) { paging_ = on; }

    // The content's offset (reference units, >= 0: how far it is scrolled right / down).
    Vec2 ScrollOffset() const;
    void SetScrollOffset(Vec2 offset);
    // The largest offset the content allows.
    Vec2 MaxOffset() const;
    Vec2 Velocity() const { return velocity_; }

    // Paging: the page the content stands on, and a move to another (animated unless immediate).
    int CurrentPage() const;
    int PageCount() const;
    void GoToPage(int page, bool immediate = false);
    void AddPageListener(std::function<void(int)> listener) { pageListeners_.push_back(std::move(listener)); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Update(float dt) override;
    void OnDestroy() override { pageTween_.Kill(false); }

private:
    Vec2 LocalDelta(const PointerEvent& e) const;
    Vec2 Clamp(Vec2 offset) const;
    float PageLength() const;

    Ref<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    bool paging_ = false;
    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 dragVelocity_{};
    float lastDragTime_ = 0;
    float time_ = 0;
    Tween pageTween_;
    std::vector<std::function<void(int)>> pageListeners_;
};

}  // namespace Engine
