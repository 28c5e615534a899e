/*
 * Moves a hand picture along a straight line in an endless loop. Awake records the resting
 * position, the first enabling builds the sequence, and later ones rewind that same sequence. The
 * tween callbacks look their target up through a reference on every call, so a step does nothing
 * once its target is gone.
 */
#include "game/ui/tutorial/swipe_hand_tutorial.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Ruskel {

Engine::Vec2 SwipeHandTutorial::SwipeVector() const {
    switch (direction) {
        case SwipeDirection::Left: return {-swipeDistance, 0};
        case SwipeDirection::Right: return {swipeDistance, 0};
        case SwipeDirection::Up: return {0, -swipeDistance};
        case SwipeDirection::Down: return {0, swipeDistance};
    }
    return {};
}

void SwipeHandTutorial::Awake() {
    // Read once, before a swipe has moved the node. Reading it at each enabling could take a
    // position in mid-swipe as the origin, and the hand would drift.
    if (auto* rect = GetObject().GetComponent<Engine::RectTransform>()) originPosition_ = rect->AnchoredPosition();
}

void SwipeHandTutorial::SetTrail(bool on) {
    if (Engine::TrailRenderer* trail = trailRenderer.Get()) {
        trail->SetEmitting(on);
        // The trail's whole object is switched, so it has to be a separate child. On the hand
        // itself this would deactivate the hand, and OnDisable would pause the loop.
        trail->GetObject().SetActive(on);
    }
}

void SwipeHandTutorial::OnEnable() {
    auto* rect = GetObject().GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return;
    rect->SetAnchoredPosition(originPosition_);
    // A valid sequence is replayed, not rebuilt. Distance, direction and duration were captured
    // when it was built, so later changes to them do not reach it.
    if (action_.IsValid()) {
        action_.Restart();
        action_.Play();
        return;
    }
    SetTrail(true);
    const Engine::Vec2 origin = originPosition_, end = originPosition_ + SwipeVector();
    Engine::Ref<Engine::RectTransform> actor(rect);
    Engine::Ref<SwipeHandTutorial> self(this);
    auto move = [actor](Engine::Vec2 from, Engine::Vec2 to, float seconds) {
        return Engine::Tween::Value<float>(0.0f, 1.0f, seconds, [actor, from, to](float k) {
                   // From (-200, 0) to (200, 0), k = 0.25 gives (-100, 0).
                   if (Engine::RectTransform* r = actor.Get()) r->SetAnchoredPosition(from + (to - from) * k);
               })
            .SetEase(Engine::Ease::Linear);
    };
    Engine::Ref<Engine::UiImage> image(GetObject().GetComponent<Engine::UiImage>());
    auto fade = [image](float from, float to, float seconds) {
        return Engine::Tween::Value<float>(from, to, seconds, [image](float a) {
            if (Engine::UiImage* i = image.Get()) i->SetAlpha(a);
        });
    };
    // The return move stands between the two fades so that the jump back happens at alpha 0.
    action_ = Engine::Sequence::Create()
                  .Append(move(origin, end, swipeDuration))
                  .AppendCallback([self] {
                      if (SwipeHandTutorial* s = self.Get()) s->SetTrail(false);
                  })
                  .Append(fade(1, 0, kFadeSeconds))
                  .Append(move(end, origin, kReturnSeconds))
                  .Append(fade(0, 1, kFadeSeconds))
                  .AppendCallback([self] {
                      if (SwipeHandTutorial* s = self.Get()) s->SetTrail(true);
                  })
                  .AppendInterval(kWaitSeconds)
                  .SetLoops(-1)
                  .SetTarget(*this);
}

// Paused and not killed, because OnEnable restarts this same sequence.
void SwipeHandTutorial::OnDisable() { action_.Pause(); }

void SwipeHandTutorial::OnDestroy() { action_.Kill(false); }

}  // namespace Ruskel
