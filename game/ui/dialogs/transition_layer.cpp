/*
 * Fades one shared cover image in and out, and reports the end of each fade through a task.
 * StartFade is the common path: it stops the running fade, stores a new completion source in
 * pending_, and builds a tween whose last step calls Finish. At most one source is pending at a
 * time, so replacing a fade abandons its task, while Finish completes it. The instance is held by
 * a weak static reference and made again when it has gone.
 */
#include "game/ui/dialogs/transition_layer.h"

#include <stdexcept>

#include "engine/core/prefabs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

Engine::Ref<TransitionLayer> TransitionLayer::sharedInstance_;

void TransitionLayer::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &TransitionLayer::Build); }

void TransitionLayer::Build(Engine::Object& root) {
    root.AddComponent<Engine::Canvas>().SetSortOrder(kSortOrder);
    Engine::Object& cover = Engine::Ui::AddNode(root, "Cover");
    Engine::Ui::AddImage(cover, UiStyle::kCover);  // a raycast target: the cover takes every touch
    auto& layer = root.AddComponent<TransitionLayer>();
    layer.image_ = cover.GetComponent<Engine::UiImage>();
}

TransitionLayer* TransitionLayer::Existing() { return sharedInstance_.Get(); }

// The weak reference reads null once the layer is destroyed, so the next call builds a fresh one
// rather than returning a dead pointer. Registration is skipped when the template is already
// known.
TransitionLayer& TransitionLayer::Instance() {
    if (TransitionLayer* live = sharedInstance_.Get()) return *live;
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    auto* layer = Engine::Ui::Instantiate<TransitionLayer>(kTemplatePath);
    if (layer == nullptr) throw std::runtime_error("The transition layer's template has no TransitionLayer");
    layer->GetObject().DontDestroyOnLoad();
    sharedInstance_ = layer;
    return *layer;
}

void TransitionLayer::Awake() {
    if (Engine::UiImage* image = image_.Get()) {
        Engine::Color c = image->GetColor();
        image->SetColor({c.r, c.g, c.b, 0});
        image->GetObject().SetActive(false);
    }
}

void TransitionLayer::OnDestroy() {
    StopRunningFade();
    // A layer that is not the registered one leaves the reference alone, so its destruction cannot
    // unregister a live successor.
    if (sharedInstance_.Get() == nullptr || sharedInstance_.Get() == this) sharedInstance_.Reset();
}

float TransitionLayer::CoverAlpha() const {
    Engine::UiImage* image = image_.Get();
    return image != nullptr ? image->GetColor().a : 0;
}

bool TransitionLayer::IsCovering() const {
    Engine::UiImage* image = image_.Get();
    return image != nullptr && image->GetObject().ActiveSelf();
}

void TransitionLayer::StopRunningFade() {
    // Stopped without completing: its end step does not run.
    tween_.Kill(false);
    tween_ = {};
    // Dropping the source abandons the replaced fade's task: whoever awaits it is destroyed, not resumed.
    std::optional<Engine::TaskCompletionSource<>> replaced = std::move(pending_);
    pending_.reset();
}

// Ends a fade normally. The cover is switched off first, so a flow resumed by the result already
// finds it gone after a fade-out.
void TransitionLayer::Finish(bool deactivate) {
    if (deactivate)
        if (Engine::UiImage* image = image_.Get()) image->GetObject().SetActive(false);
    tween_ = {};
    // Come to rest first: the awaiting flow resumes inside SetResult and may start the next fade.
    std::optional<Engine::TaskCompletionSource<>> done = std::move(pending_);
    // A moved-from optional still counts as holding a value, hence the explicit reset.
    pending_.reset();
    if (done) done->TrySetResult();
}

Engine::Task<> TransitionLayer::FadeIn(float duration) {
    Engine::Task<> task = StartFade(1, duration, false);
    return task;
}

Engine::Task<> TransitionLayer::FadeOut(float duration) { return StartFade(0, duration, true); }

Engine::Task<> TransitionLayer::StartFade(float to, float duration, bool deactivateAtEnd) {
    Engine::TaskCompletionSource<> source;
    Engine::Task<> task = source.GetTask();
    // Must come before pending_ is assigned: it drops whatever source is stored there, which would
    // otherwise be the new one.
    StopRunningFade();
    pending_ = std::move(source);
    Engine::UiImage* image = image_.Get();
    // With no image the task completes at once, so the awaiting flow goes on instead of waiting
    // for a fade that cannot run.
    if (image == nullptr) {
        Finish(false);
        return task;
    }
    if (!deactivateAtEnd) image->GetObject().SetActive(true);  // a fade-out does not activate the cover
    Engine::Ref<Engine::UiImage> imageRef(image);
    Engine::Ref<TransitionLayer> self(this);
    // The getter supplies the cover's present alpha as the start. A fade-out that interrupts a
    // fade-in at 0.4 runs from 0.4 to 0, still over the full duration.
    auto alpha = Engine::Tween::To<float>(
                     [imageRef] { return imageRef ? imageRef->GetColor().a : 0.0f; },
                     [imageRef](float a) {
                         if (imageRef) imageRef->SetAlpha(a);
                     },
                     to, duration)
                     .SetTarget(*this);
    tween_ = Engine::Sequence::Create()
                 .Append(alpha)
                 .AppendCallback([self, deactivateAtEnd] {
                     if (TransitionLayer* layer = self.Get()) layer->Finish(deactivateAtEnd);
                 })
                 .SetTarget(*this);
    return task;
}

}  // namespace Ruskel
