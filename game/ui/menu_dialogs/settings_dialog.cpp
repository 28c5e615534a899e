/*
 * Shows the sound and music switches and keeps their icons in step with the audio service.
 * ShowTemplate creates the dialog, InitializeServices notes whether audio is really registered,
 * and OnCreated fills in the texts and the first icon state. Each switch press then reads the
 * setting, logs, flips it and redraws the icons from the service, so no second copy of the setting
 * is held here.
 */
#include "game/ui/menu_dialogs/settings_dialog.h"

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

#include <tuple>
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "framework/native/platform.h"
#include "game/common/audio_ids.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/service_lookup.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {

// The canvas is remembered only when ShowTemplate gave a dialog; a null result is passed on to the
// caller.
SettingsDialog* SettingsDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    auto* dialog = ShowTemplate<SettingsDialog>(canvas, kTemplatePath);
    if (dialog != nullptr) dialog->canvas_ = Engine::Ref<Engine::Canvas>(&canvas);
    return dialog;
}

// Only the presence of the service is kept. The switch handlers need this flag because
// audioManager_ is used without a null test and so cannot tell them whether real audio stands
// behind it.
void SettingsDialog::InitializeServices() { audioRegistered_ = TryResolve<Ovra::IAudioManager>() != nullptr; }

// The version line joins name and code with a dot: name "1.4" and code "27" give "v1.4.27". Before
// the platform layer is initialized the line is just "v". The icons are set last, from the current
// settings, since Build leaves both pictures of each switch in place.
void SettingsDialog::OnCreated() {
    if (background_) background_->SetTitleText("SETTINGS");
    if (versionText != nullptr) {
        std::string version = "v";
        if (Ovra::Platform::IsInitialized()) {
            version += Ovra::Platform::GetVersionName() + "." + Ovra::Platform::GetVersionCode();
        }
        versionText->SetText(version);
    }
    UpdateIcons();
}

void SettingsDialog::OnCloseRequested() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("close");
    Close({});
}

// Unlike the close button, a tap outside plays no sound, and it is logged under its own name.
void SettingsDialog::OnOutsideRequested() {
    if (!IsActive()) return;
    LogClick("outside");
    Close({});
}

void SettingsDialog::OnSoundButtonPressed() {
    // Without an audio service a switch has nothing to turn: the press is not even logged.
    if (!IsActive() || !audioRegistered_) return;
    // Read before the change, so the log names the action: with sound on, the press is logged as
    // "sound_off" and the setting becomes false.
    const bool on = audioManager_->IsSoundEnabled();
    LogClick(on ? "sound_off" : "sound_on");
    audioManager_->SetSoundEnabled(!on);
    // The tap is played after the switch, under the new setting, so turning the sound on can be
    // heard at once.
    PlayTap();
    UpdateIcons();
}

// Same order as the sound switch: read, log, flip, tap, redraw. The tap sound does not depend on
// which way the music was turned here.
void SettingsDialog::OnMusicButtonPressed() {
    if (!IsActive() || !audioRegistered_) return;
    const bool on = audioManager_->IsMusicEnabled();
    LogClick(on ? "music_off" : "music_on");
    audioManager_->SetMusicEnabled(!on);
    PlayTap();
    UpdateIcons();
}

// Shows one icon of each pair and hides the other. Each pointer is tested by itself, so a layout
// that lacks a picture still updates the rest.
void SettingsDialog::UpdateIcons() {
    const bool sound = audioManager_->IsSoundEnabled();
    const bool music = audioManager_->IsMusicEnabled();
    if (soundOnIcon != nullptr) soundOnIcon->SetActive(sound);
    if (soundOffIcon != nullptr) soundOffIcon->SetActive(!sound);
    if (musicOnIcon != nullptr) musicOnIcon->SetActive(music);
    if (musicOffIcon != nullptr) musicOffIcon->SetActive(!music);
}

}  // namespace Ruskel

namespace Ruskel {
namespace {
constexpr Engine::Vec2 kBoxSize{860, 900};
// With the switches placed at x -170 and 170, a width of 220 leaves 120 between them.
constexpr Engine::Vec2 kSwitchSize{220, 220};
}  // namespace

void SettingsDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &SettingsDialog::Build); }

// The frame with two switch buttons (sound, music), each showing its on or its off icon, and the
// version line under them.
void SettingsDialog::Build(Engine::Object& root) {
    using namespace Engine;
    auto& dialog = root.AddComponent<SettingsDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Object& layer = Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kBoxSize);
    DialogBackground& frame = DialogBackground::Build(layer, "SETTINGS");
    Ref<SettingsDialog> self(&dialog);

    // Builds one switch and stores its two pictures through the references on and off, which are
    // the dialog's own fields. The lambda captures Build's locals by reference and must not
    // outlive Build.
    const auto addSwitch = [&](const char* name, float x, const char* onIcon, const char* offIcon, Object*& on,
                               Object*& off, void (SettingsDialog::*handler)()) {
        Object& node = Ui::AddNode(layer, name, {0.5f, 0.42f}, kSwitchSize, {x, 0});
        Ui::AddImage(node, UiStyle::ButtonSprite(UiStyle::ButtonColour::Blue)).SetBorder({32, 32, 32, 32}, 1.9f);
        // Both pictures fill the same place on the button, so UpdateIcons has to hide one of them.
        for (auto [icon, slot, iconName] : {std::tuple{onIcon, &on, "On"}, std::tuple{offIcon, &off, "Off"}}) {
            Object& picture = Ui::AddStretched(node, iconName, 36, 30, 36, 42);
            auto& image = Ui::AddImage(picture, UiStyle::IconSprite(icon));
            image.SetPreserveAspect(true);
            // The picture covers the button and must let taps through to it.
            image.SetRaycastTarget(false);
            *slot = &picture;
        }
        // This listener outlives Build, so it copies self and the member pointer instead of using
        // the enclosing references.
        Ui::AddButton(node, [self, handler] {
            if (SettingsDialog* d = self.Get()) (d->*handler)();
        });
    };
    addSwitch("Sound", -170, "icon_sound_on", "icon_sound_off", dialog.soundOnIcon, dialog.soundOffIcon,
              &SettingsDialog::OnSoundButtonPressed);
    addSwitch("Music", 170, "icon_music_on", "icon_music_off", dialog.musicOnIcon, dialog.musicOffIcon,
              &SettingsDialog::OnMusicButtonPressed);
    auto& version = Ui::AddText(Ui::AddNode(layer, "Version", {0.5f, 0.80f}, {600, 80}), "v", UiStyle::kSmallSize,
                                UiStyle::kInk);
    dialog.versionText = &version;
    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<RectTransform>();
}

}  // namespace Ruskel
