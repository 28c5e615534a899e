#pragma once
// The rating dialog: five stars to choose from, "later" and "rate". Five stars open the game's store
// page; fewer open the feedback dialog on the same canvas. Nothing in the game opens it yet.
//
//   RateDialog* d = RateDialog::Create();
//   d->Show(canvas);
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "game/ui/dialogs/dialog.h"

namespace Engine {
class Object;
class UiImage;
}  // namespace Engine

namespace Ruskel {

class RateDialog : public Dialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/rate_dialog";

    static RateDialog* Create();

    // Each star's button passes its own image.
    void OnRateStarPressed(Engine::UiImage* sender);
    void OnLaterPressed();
    void OnRatePressed();
    int Rate() const { return rate_; }

    // Layout.
    Engine::Sprite yellowStar;
    Engine::Sprite blackStar;
    std::vector<Engine::UiImage*> rateStars;

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateStars();
    void Initialize();

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    int rate_ = -1;
    bool screenPushed_ = false;
};

}  // namespace Ruskel
