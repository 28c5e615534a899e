/*
 * Turns the data lists of the three hint components into looping sequences of callbacks, waits and
 * value tweens. Each StartAction builds its sequence once and keeps it in the tween_ of the base
 * class, which kills it on destruction. The list values are copied into the lambdas during the
 * build, so editing a list afterwards does not change a running loop. What a pass changes outlasts
 * it, which is why each sequence opens with a callback that puts back its starting rotation,
 * active flag or colour.
 */
#include "game/ui/tutorial/tutorial_action.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Ruskel {
void TutorialMove::StartAction() {
    auto* rect = GetObject().GetComponent<Engine::RectTransform>();
    // Without a RectTransform no sequence is built, so the rotation and the active flag stay
    // untouched too.
    if (rect == nullptr) return;
    Engine::Ref<Engine::RectTransform> actor(rect);
    Engine::Ref<Engine::Object> object(&GetObject());
    // Taken before the loop runs, because the last element may leave the object inactive and the
    // next pass must bring back the first state.
    const bool active = GetObject().ActiveSelf();
    const float init = initRotation;
    auto turn = [actor](float degrees) {
        if (Engine::RectTransform* r = actor.Get()) r->GetTransform().SetLocalRotationZ(degrees);
    };
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.AppendCallback([turn, object, init, active] {
        turn(init);
        if (Engine::Object* o = object.Get()) o->SetActive(active);
    });
    sequence.AppendInterval(delayStart);
    // Carries the end of one element to the start of the next during the build, so no tween reads
    // the live position. A node at (0, 0) with ends (100, 0) and (100, 50) moves (0, 0) to (100,
    // 0), then (100, 0) to (100, 50), and the next pass starts from (0, 0) again.
    Engine::Vec2 from = rect->AnchoredPosition();
    for (const MoveElement& e : movePaths) {
        const MoveElement element = e;
        sequence.AppendCallback([turn, element] { turn(element.startRotation); });
        sequence.Append(Engine::Tween::Value<float>(0.0f, 1.0f, element.moveTime, [actor, from, element](float k) {
            if (Engine::RectTransform* r = actor.Get())
                r->SetAnchoredPosition(from + (element.endPosition - from) * k);
        }));
        sequence.AppendCallback([turn, object, element] {
            if (Engine::Object* o = object.Get()) o->SetActive(element.activeOnDone);
            turn(element.endRotation);
        });
        from = element.endPosition;
    }
    sequence.AppendInterval(delayEnd);
    tween_ = sequence.SetLoops(-1).SetTarget(*this);
}

void TutorialScale::StartAction() {
    Engine::Ref<Engine::Object> object(&GetObject());
    const bool visible = visibleOnStart;
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.AppendCallback([object, visible] {
        if (Engine::Object* o = object.Get()) o->SetActive(visible);
    });
    sequence.AppendInterval(delayStart);
    for (const ScaleElement& e : scaleLists) {
        const ScaleElement element = e;
        sequence.AppendCallback([object, element] {
            if (Engine::Object* o = object.Get()) {
                // The scale comes before the flag, so an object switched on here appears at
                // startScale and not at the scale left by the previous element.
                o->GetTransform().SetLocalScale(element.startScale);
                o->SetActive(element.activeOnStart);
            }
        });
        // Each element brings its own startScale, so nothing is carried over as in TutorialMove.
        // From 1 to 1.25, k = 0.4 gives 1.1.
        sequence.Append(Engine::Tween::Value<float>(0.0f, 1.0f, element.time, [object, element](float k) {
            if (Engine::Object* o = object.Get())
                o->GetTransform().SetLocalScale(element.startScale + (element.endScale - element.startScale) * k);
        }));
        sequence.AppendCallback([object, element] {
            if (Engine::Object* o = object.Get()) o->SetActive(element.activeOnDone);
        });
    }
    sequence.AppendInterval(delayEnd);
    tween_ = sequence.SetLoops(-1).SetTarget(*this);
}

void TutorialColor::StartAction() {
    auto* image = GetObject().GetComponent<Engine::UiImage>();
    if (image == nullptr) return;
    Engine::Ref<Engine::UiImage> actor(image);
    const Engine::Color start = image->GetColor();
    Engine::Sequence sequence = Engine::Sequence::Create();
    sequence.AppendCallback([actor, start] {
        if (Engine::UiImage* i = actor.Get()) i->SetColor(start);
    });
    sequence.AppendInterval(delayStart);
    Engine::Color from = start;
    for (const ColorElemenet& e : elements) {
        const Engine::Color to = e.endColor;
        // From white to a colour with green 0.35, k = 0.5 gives green 0.675.
        sequence.Append(Engine::Tween::Value<float>(0.0f, 1.0f, e.time, [actor, from, to](float k) {
            if (Engine::UiImage* i = actor.Get()) i->SetColor(Engine::Lerp(from, to, k));
        }));
        from = to;
    }
    sequence.AppendInterval(delayEnd);
    tween_ = sequence.SetLoops(-1).SetTarget(*this);
}

}  // namespace Ruskel
