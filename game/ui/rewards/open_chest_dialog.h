#pragma once
// OpenChestDialog: a chest that jumps in, pulses, opens on a tap and hands over the chest's reward
// ("Prefabs/Dialogs/open_chest_dialog", a member of the Dialog family).
//
//   OpenChestDialog* d = OpenChestDialog::Create();
//   d->SetChest(chest);          // asks the chest service for the reward at once
//   d->Show(canvas);
//
// First tap: the chest pulses four times, plays ClaimGift and gives way to the reward; second tap: the
// OK button appears; later taps are ignored. OK (or the frame's close button) hides the dialog; the
// reward is credited once when the player closes it, at the start of the hiding, unless the caller has
// credited it already with CreditNow (a chest whose taking is stored at once: the free chest). A chest
// without a reward credits nothing. Analytics screen "open_chest_dialog" from its first frame until
// destroyed.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_image.h"
#include "game/services/chest_config.h"
#include "game/services/reward_item.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/rewards/reward_layer.h"

namespace Ovra {
struct IAnalyticsManager;
struct IAudioManager;
}  // namespace Ovra

namespace Ruskel {

struct IChestManager;
struct IStoreManager;

class OpenChestDialog : public Dialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/open_chest_dialog";

    static OpenChestDialog* Create();
    void SetChest(const Chest& chest);
    // "Images/Icon/" + the name in lower case with blanks as "_".
    static std::string ChestSpritePath(const std::string& name);

    const std::optional<RewardItem>& Item() const { return item_; }
    int Step() const { return step_; }
    bool IsCredited() const { return credited_; }

    void OnTap();
    void OnOkPressed();
    // Credits the reward now (once; closing then credits nothing): for a caller that stores the taking
    // of the chest and its reward together, so a game ended while the chest is shown loses neither.
    void CreditNow() { Credit(); }

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    Engine::Ref<Engine::UiImage> chestImage;
    Engine::Ref<RewardLayer> rewardLayer_;
    Engine::Ref<Engine::Object> rewardContainer;
    Engine::Ref<Engine::Object> okButton;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void StartIdle();
    void OpenChest();
    void Credit();

    std::optional<RewardItem> item_;
    int step_ = 0;
    // False until the dialog's first frame has passed: the press that opened it is not a tap on the chest.
    bool takesTaps_ = false;
    Engine::Sequence idleTween_;
    Engine::Sequence openTween_;
    Engine::Tween jumpTween_;
    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    bool credited_ = false;
    bool screenPushed_ = false;
};

}  // namespace Ruskel
