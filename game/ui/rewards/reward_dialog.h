#pragma once
// RewardDialog: a confirm dialog that hands the player one reward ("Prefabs/Dialogs/reward_dialog").
//
//   RewardDialog* d = RewardDialog::Create();
//   d->SetReward({"coin", 50});
//   d->Show(canvas);
//
// The reward is credited (AddBalance) once, when the player closes the dialog by any of its buttons: at
// the start of its hiding, so a run that ends during the closing animation keeps it. Without a reward
// nothing is credited. On its first frame it pushes the analytics screen "reward_dialog" (popped when
// destroyed) and plays ClaimGift.
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "game/services/reward_item.h"
#include "game/ui/dialogs/confirm_dialog.h"
#include "game/ui/rewards/reward_layer.h"

namespace Ovra {
struct IAnalyticsManager;
}

namespace Ruskel {

struct IStoreManager;

class RewardDialog : public ConfirmDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialogs/reward_dialog";

    static RewardDialog* Create();
    void SetReward(RewardItem item) { item_ = std::move(item); }
    const std::optional<RewardItem>& Item() const { return item_; }
    bool IsCredited() const { return credited_; }

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    Engine::Ref<RewardLayer> rewardLayer_;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Credit();

    std::optional<RewardItem> item_;
    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    bool credited_ = false;
    bool screenPushed_ = false;
};

}  // namespace Ruskel
