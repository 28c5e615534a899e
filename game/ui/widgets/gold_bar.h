#pragma once
// GoldBar: the player's coin balance ("Prefabs/UI/GoldBar"), animated towards each new "coin" balance.
//
// It looks up the audio and store services itself (once), so a layout can carry it without code of
// the screen. A change of the coin balance restarts a 1 s count (integer steps, the tween library's
// default ease) from the number shown at that moment; other items are ignored. Destroying the bar ends
// its registration on the store and its count. The plus button plays Tap and runs PlusPressedCallback.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_text.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_handle.h"
#include "game/services/store_manager.h"

namespace Ruskel {

class GoldBar : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/GoldBar";
    static constexpr float kCountSeconds = 1.0f;

    std::function<void()> PlusPressedCallback = [] {};

    int Amount() const { return amount_; }
    void SetAmount(int amount);
    void OnPlusButtonPressed();

    // A count is running.
    bool IsAnimating() const { return tween_.IsActive(); }

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void OnItemBalanceChanged(const std::string& itemId, int balance);
    void Refresh();

    Engine::Ref<Engine::UiText> amountText_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    Ovra::ObserverHandle handle_;
    bool initialized_ = false;
    int amount_ = 0;
    Engine::Tween tween_;
};

}  // namespace Ruskel
