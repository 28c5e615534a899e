#pragma once
// TransitionLayer: the one full-screen cover of the process that wraps every change of scene:
//
//   co_await TransitionLayer::Instance().FadeIn(0.3f);    // the cover becomes opaque
//   ... load the next scene, configure its root component ...
//   co_await TransitionLayer::Instance().FadeOut(0.3f);   // transparent again, and gone
//
// Made from "Prefabs/UI/TransitionLayer" on first use and kept across scene loads: a canvas above every
// other canvas with one image stretched over the screen. Hidden (alpha 0, the image's object inactive:
// it neither draws nor takes touches) or covering (alpha 1, active); while it is active it takes every
// touch. A new fade starts from the alpha the cover has at that moment and replaces the running one.
//
// A replaced fade never completes: its task ends abandoned (cancelled), so the flow awaiting it stops
// there; its coroutine frame is destroyed (not resumed) and nothing of it is left behind. The same
// happens to a pending fade when the layer is destroyed. Main thread only.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_image.h"

namespace Ruskel {

class TransitionLayer : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/TransitionLayer";
    // Above every screen's canvases.
    static constexpr int kSortOrder = 32000;

    // The live layer, made (and marked to survive scene loads) when there is none.
    static TransitionLayer& Instance();
    // The live layer or nullptr; makes nothing.
    static TransitionLayer* Existing();

    Engine::Task<> FadeIn(float duration);
    Engine::Task<> FadeOut(float duration);

    float CoverAlpha() const;
    // The cover's object is active (it draws and takes touches).
    bool IsCovering() const;

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<> StartFade(float to, float duration, bool deactivateAtEnd);
    void StopRunningFade();
    void Finish(bool deactivate);

    Engine::Ref<Engine::UiImage> image_;
    Engine::Sequence tween_;
    std::optional<Engine::TaskCompletionSource<>> pending_;
    static Engine::Ref<TransitionLayer> sharedInstance_;
};

}  // namespace Ruskel
