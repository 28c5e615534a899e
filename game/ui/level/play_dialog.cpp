/*
 * Builds and runs the dialog from which a level is started, with or without a shield. Creation
 * computes the shield time from the booster and skin services, while Refresh redraws the title and
 * stars whenever the level changes. Both start paths meet in StartLevel, which hands over to
 * SceneChange: play goes there directly, shield only from the reward callback of RewardedAdStep.
 * Closing carries no result, unlike a start, which leaves the dialog open.
 */
#include "game/ui/level/play_dialog.h"

#include <cmath>
#include <string>

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "framework/utils.h"
#include "game/services/ads_manager.h"
#include "game/services/booster_manager.h"
#include "game/services/level_manager.h"
#include "game/services/skin_manager.h"
#include "game/ui/dialogs/rewarded_ad_step.h"
#include "game/ui/level_scene/scene_change.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{900, 1000};
constexpr Engine::Vec2 kButtonSize{560, 150};
constexpr Engine::Vec2 kStarsOffset{0, 170};
constexpr Engine::Vec2 kShieldBoxSize{760, 200};

}  // namespace

void PlayDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &PlayDialog::Build); }

void PlayDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<PlayDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& layer = Engine::Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kFrameSize);
    DialogBackground& frame = DialogBackground::Build(layer, "LEVEL 1");

    // The star widget is a template of its own and must be registered before Instantiate, because
    // the returned pointer is used straight away on the next line.
    if (!Engine::Prefabs::Has(StarLayer::kTemplatePath)) StarLayer::RegisterTemplate();
    StarLayer* stars = Engine::Ui::Instantiate<StarLayer>(StarLayer::kTemplatePath, &layer);
    // Keeps the size the star template came with and changes only its anchor and offset within the
    // layer.
    Engine::Ui::RectOf(stars->GetObject()).Place({0.5f, 0}, Engine::Ui::RectOf(stars->GetObject()).SizeDelta(),
                                                 kStarsOffset);

    // The shield time is a field of its own, shown whether or not the optional reward area is.
    Engine::Object& shieldBox = Engine::Ui::AddNode(layer, "ShieldBox", {0.5f, 0.42f}, kShieldBoxSize);
    UiStyle::AddBarBack(shieldBox);
    Engine::Ui::AddImage(Engine::Ui::AddNode(shieldBox, "Icon", {0.12f, 0.5f}, {130, 130}),
                         UiStyle::IconSprite("icon_shield"));
    auto& shieldText = Engine::Ui::AddText(Engine::Ui::AddStretched(shieldBox, "ShieldText", 190, 20, 20, 20),
                                           "Protect you for 0s", UiStyle::kSmallSize, UiStyle::kLight);
    // The optional reward area: nothing in this game fills it; the level map switches it off.
    Engine::Object& reward = Engine::Ui::AddNode(layer, "RewardLayer", {0.5f, 0.42f}, kShieldBoxSize);

    Engine::Object& shield = Engine::Ui::AddNode(layer, "Shield", {0.5f, 0.66f}, kButtonSize);
    UiStyle::AddLabelButton(shield, UiStyle::ButtonColour::Blue, "Shield")
        .AddListener(Engine::BindWeak(&dialog, &PlayDialog::OnShieldButtonPressed));
    Engine::Object& play = Engine::Ui::AddNode(layer, "Play", {0.5f, 0.84f}, kButtonSize);
    UiStyle::AddLabelButton(play, UiStyle::ButtonColour::Green, "Play")
        .AddListener(Engine::BindWeak(&dialog, &PlayDialog::OnPlayButtonPressed));

    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<Engine::RectTransform>();
    dialog.starLayer_ = stars;
    dialog.rewardLayer_ = &reward;
    dialog.shieldText_ = &shieldText;
}

PlayDialog* PlayDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    PlayDialog* dialog = ShowTemplate<PlayDialog>(canvas, kTemplatePath);
    // Assigned once the instance exists; OnShieldButtonPressed needs it to run the ad step and
    // does nothing beyond the tap and the log without it.
    if (dialog != nullptr) dialog->canvas_ = &canvas;
    return dialog;
}

void PlayDialog::InitializeServices() {
    adsManager_ = Ovra::ServiceOrNull<IAdsManager>();
    boosterManager_ = Ovra::ServiceOrNull<IBoosterManager>();
    // Null when absent: a level's stars then read 0 (see Refresh).
    levelManager_ = TryResolve<ILevelManager>();
    skinManager_ = Ovra::ServiceOrNull<ISkinManager>();
}

void PlayDialog::OnCreated() {
    // Booster and skin values are added as doubles and cut to whole seconds once, at the end: 5.6
    // from the booster and 2.6 from the skin make 8.2 and show "8s", where cutting each first
    // would give 7. A missing booster or skin entry adds nothing.
    double shieldTime = 0;
    if (auto info = boosterManager_->GetInfo(Booster::ShieldTime)) shieldTime += info->Value();
    if (auto skin = skinManager_->GetInfo(skinManager_->CurrentSkin()))
        shieldTime += skin->GetBoosterValue(Booster::ShieldTime);
    if (Engine::UiText* t = shieldText_.Get())
        t->SetText("Protect you for " + std::to_string(static_cast<int>(std::trunc(shieldTime))) + "s");
    Refresh();
}

void PlayDialog::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    // Services have to be in place before Refresh, since it reads levelManager_ and would show 0
    // stars if that were still null.
    EnsureInitialized();
    Refresh();
}

void PlayDialog::Refresh() {
    if (DialogBackground* frame = background_.Get()) frame->SetTitleText("LEVEL " + std::to_string(level_ + 1));
    // The level manager is asked with the zero-based level_, while the title adds one: level 2 is
    // titled "LEVEL 3" and takes its stars from GetLevelInfo(2).
    if (StarLayer* stars = starLayer_.Get())
        stars->SetStars(levelManager_ ? levelManager_->GetLevelInfo(level_)->Stars() : 0);
}

bool PlayDialog::IsRewardLayerEnabled() const {
    Engine::Object* layer = rewardLayer_.Get();
    return layer != nullptr && layer->ActiveSelf();
}

// Affects only the optional area; the shield time box is a separate node and stays as it is.
void PlayDialog::SetRewardLayerEnabled(bool enabled) {
    if (Engine::Object* layer = rewardLayer_.Get()) layer->SetActive(enabled);
}

void PlayDialog::OnPlayButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("play");
    StartLevel(false);
}

void PlayDialog::OnShieldButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("shield");
    Engine::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return;
    // The ad step finishes later, when the dialog may be gone, so the reward callback goes through
    // this reference and starts nothing if it no longer resolves.
    Engine::Ref<PlayDialog> self(this);
    Ovra::Utils::NoAwait([canvas, self, ads = adsManager_] {
        PlayDialog* dialog = self.Get();
        // No refusal callback is passed: without a reward StartLevel isn't reached, and the dialog
        // needs no state restored.
        return RewardedAdStep::Run(*canvas, *dialog, ads, [self] {
            if (PlayDialog* d = self.Get()) d->StartLevel(true);
        });
    });
}

void PlayDialog::StartLevel(bool useShield) {
    // The level is copied to a local so the lambda holds plain values and not this; the dialog can
    // disappear during the scene change without affecting which level opens.
    const int level = level_;
    Ovra::Utils::NoAwait([level, useShield] { return SceneChange::OpenLevel(level, useShield, false); });
}

void PlayDialog::OnCloseRequested() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("close");
    // An empty completion, because this dialog has no DidHideCallback to notify.
    Close({});
}

// Reached for backdrop taps because ReactsToOutside returns true for this dialog. It plays no tap
// sound and logs its own click name.
void PlayDialog::OnOutsideRequested() {
    if (!IsActive()) return;
    LogClick("outside");
    Close({});
}

}  // namespace Ruskel
