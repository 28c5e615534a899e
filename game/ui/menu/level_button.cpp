/*
 * Keeps a level number and an unlocked flag and pushes each change into the widgets that Build has
 * wired up. Setters ignore an unchanged value, and Awake draws the starting state once. A press
 * goes through the audio and analytics services and then to the observers. Widget pointers may be
 * null, in which case that part of the display is skipped.
 */
#include "game/ui/menu/level_button.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/service_locator.h"
#include "game/common/audio_ids.h"
#include "game/ui/menu/select_level_event.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/widgets/star_layer.h"

namespace Ruskel {

// Resolves the services once. The setters and OnPressed call it too, so they work even when they
// run before Awake.
void LevelButton::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    audioManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
}

// Draws both values unconditionally: a button that stays at level 0 and locked matches the
// defaults, so its setters return early and would never draw it.
void LevelButton::Awake() {
    Initialize();
    UpdateLevel();
    UpdateUnlocked();
}

void LevelButton::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    Initialize();
    UpdateLevel();
}

// The star count is held by the star layer, not here. Without a layer it reads as 0 and SetStars
// has no effect.
int LevelButton::Stars() const { return starLayer != nullptr ? starLayer->Stars() : 0; }

void LevelButton::SetStars(int stars) {
    if (starLayer != nullptr) starLayer->SetStars(stars);
}

void LevelButton::SetUnlocked(bool unlocked) {
    if (unlocked == unlocked_) return;
    unlocked_ = unlocked;
    Initialize();
    UpdateUnlocked();
}

void LevelButton::UpdateLevel() {
    if (levelText != nullptr) levelText->SetText(std::to_string(level_ + 1));
}

void LevelButton::UpdateUnlocked() {
    if (unlockedLayer != nullptr) unlockedLayer->SetActive(unlocked_);
    if (lockedLayer != nullptr) lockedLayer->SetActive(!unlocked_);
    if (buttonImage != nullptr) buttonImage->SetSprite(unlocked_ ? enabledButtonSprite : disabledButtonSprite);
    // This is what keeps a locked button quiet: OnPressed does not look at unlocked_ itself.
    if (button != nullptr) button->SetInteractable(unlocked_);
}

void LevelButton::OnPressed() {
    Initialize();
    audioManager_->PlaySound(Audio::Tap);
    analyticsManager_->LogEvent(SelectLevelEvent("level_button", level_));
    // Copied so that every observer gets the same level, even if one of them changes this button
    // during the dispatch.
    const int level = level_;
    observers_.DispatchEvent([level](const LevelButtonObserver& o) {
        if (o.LevelSelected) o.LevelSelected(level);
    });
}

}  // namespace Ruskel

namespace Ruskel {

// A square face with the level's number and its star row when unlocked, a lock when locked.
void LevelButton::Build(Engine::Object& root) {
    using namespace Engine;
    constexpr float kStarRowWidth = 200;  // the star row's template is 400 wide: drawn at half size
    Engine::Ui::RectOf(root).SetSizeDelta({240, 240});
    auto& self = root.AddComponent<LevelButton>();
    self.enabledButtonSprite = UiStyle::ButtonSprite(UiStyle::ButtonColour::Blue);
    self.disabledButtonSprite = UiStyle::ButtonSprite(UiStyle::ButtonColour::Grey);
    self.buttonImage = &Ui::AddImage(root, self.enabledButtonSprite);
    self.buttonImage->SetBorder({32, 32, 32, 32}, 1.9f);
    // The listener keeps a reference to the component, which sits on the same object as the
    // button.
    self.button = &Ui::AddButton(root, [&self] { self.OnPressed(); });

    Object& unlocked = Ui::AddNode(root, "Unlocked");
    self.unlockedLayer = &unlocked;
    auto& number = Ui::AddText(Ui::AddNode(unlocked, "Number", {0.5f, 0.38f}, {200, 120}), "1", 96, UiStyle::kLight);
    number.SetBold(true);
    // The number lies over the face, so it is left out of raycasts and presses reach the button
    // beneath; the lock icon below is treated likewise.
    number.SetRaycastTarget(false);
    self.levelText = &number;
    Object& stars = Ui::AddNode(unlocked, "Stars", {0.5f, 0.80f}, {400, 120});
    // 200 / 400 gives a scale of 0.5, so the 400 x 120 node covers 200 x 60. Scaling the parent
    // shrinks the stars without changing their own layout.
    stars.GetTransform().SetLocalScale({kStarRowWidth / 400, kStarRowWidth / 400, 1});
    self.starLayer = Ui::Instantiate<StarLayer>(StarLayer::kTemplatePath, &stars);

    Object& locked = Ui::AddNode(root, "Locked", {0.5f, 0.45f}, {120, 120});
    self.lockedLayer = &locked;
    auto& lock = Ui::AddImage(locked, UiStyle::IconSprite("icon_lock"));
    lock.SetPreserveAspect(true);
    lock.SetRaycastTarget(false);
}

}  // namespace Ruskel
