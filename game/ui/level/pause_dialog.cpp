/*
 * Builds and runs the pause dialog, whose two switches act at once on the audio service while its
 * other buttons close it with a Result. Each switch holds two overlapping icons, and RefreshIcons
 * picks the visible one from the service's current state, so the dialog keeps no copy of the
 * settings. Home, resume and close all pass through Hide, which delivers the Result from Close's
 * completion.
 */
#include "game/ui/level/pause_dialog.h"

#include <string>

#include "engine/core/bind_weak.h"
#include "engine/core/prefabs.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/style/ui_style.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kFrameSize{900, 900};
constexpr Engine::Vec2 kSwitchSize{220, 220};
constexpr Engine::Vec2 kButtonSize{340, 150};

// A switch button with two icons ("On" and "Off"), one of them shown.
Engine::Object& AddSwitch(Engine::Object& layer, std::string name, Engine::Vec2 anchor, std::string_view onIcon,
                          std::string_view offIcon, std::function<void()> pressed, Engine::Object*& on,
                          Engine::Object*& off) {
    Engine::Object& node = Engine::Ui::AddNode(layer, std::move(name), anchor, kSwitchSize);
    Engine::Ui::RectOf(node).SetPivot({0.5f, 0.5f});
    Engine::Ui::AddImage(node, UiStyle::ButtonSprite(UiStyle::ButtonColour::Blue)).SetBorder({40, 40, 40, 40});
    Engine::Ui::AddButton(node, std::move(pressed));
    on = &Engine::Ui::AddNode(node, "On", {0.5f, 0.5f}, {150, 150});
    Engine::Ui::AddImage(*on, UiStyle::IconSprite(onIcon));
    off = &Engine::Ui::AddNode(node, "Off", {0.5f, 0.5f}, {150, 150});
    Engine::Ui::AddImage(*off, UiStyle::IconSprite(offIcon));
    return node;
}

}  // namespace

void PauseDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &PauseDialog::Build); }

void PauseDialog::Build(Engine::Object& root) {
    auto& dialog = root.AddComponent<PauseDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Engine::Object& layer = Engine::Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kFrameSize);
    DialogBackground& frame = DialogBackground::Build(layer, "LEVEL 1");
    // These start as null and are filled by the AddSwitch calls below, then copied into the
    // dialog's references at the end of Build.
    Engine::Object *soundOn = nullptr, *soundOff = nullptr, *musicOn = nullptr, *musicOff = nullptr;
    AddSwitch(
        layer, "Sound", {0.3f, 0.35f}, "icon_sound_on", "icon_sound_off",
        Engine::BindWeak(&dialog, &PauseDialog::OnSoundButtonPressed),
        soundOn, soundOff);
    AddSwitch(
        layer, "Music", {0.7f, 0.35f}, "icon_music_on", "icon_music_off",
        Engine::BindWeak(&dialog, &PauseDialog::OnMusicButtonPressed),
        musicOn, musicOff);
    Engine::Object& home = Engine::Ui::AddNode(layer, "Home", {0.28f, 0.75f}, kButtonSize);
    Engine::Ui::RectOf(home).SetPivot({0.5f, 0.5f});
    UiStyle::AddLabelButton(home, UiStyle::ButtonColour::Orange, "Home")
        .AddListener(Engine::BindWeak(&dialog, &PauseDialog::OnHomeButtonPressed));
    Engine::Object& resume = Engine::Ui::AddNode(layer, "Resume", {0.72f, 0.75f}, kButtonSize);
    Engine::Ui::RectOf(resume).SetPivot({0.5f, 0.5f});
    UiStyle::AddLabelButton(resume, UiStyle::ButtonColour::Green, "Resume")
        .AddListener(Engine::BindWeak(&dialog, &PauseDialog::OnResumeButtonPressed));

    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<Engine::RectTransform>();
    dialog.soundOnIcon_ = soundOn;
    dialog.soundOffIcon_ = soundOff;
    dialog.musicOnIcon_ = musicOn;
    dialog.musicOffIcon_ = musicOff;
}

PauseDialog* PauseDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    return ShowTemplate<PauseDialog>(canvas, kTemplatePath);
}

// The template carries a fixed title and both icons of each switch, so a new instance needs both
// refreshes to match its level and the audio settings.
void PauseDialog::OnCreated() {
    Refresh();
    RefreshIcons();
}

// The new level is stored before EnsureInitialized, so if that call leads to OnCreated, its
// Refresh already sees the right number. The title counts from one: level 11 reads "LEVEL 12".
void PauseDialog::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    EnsureInitialized();
    Refresh();
}

void PauseDialog::Refresh() {
    if (DialogBackground* frame = background_.Get()) frame->SetTitleText("LEVEL " + std::to_string(level_ + 1));
}

// Exactly one icon per pair is activated, since the second gets the negated flag. With sound on
// and music off, the sound "On" and music "Off" icons show. Call this after every change to the
// switches, as nothing here listens for them.
void PauseDialog::RefreshIcons() {
    const bool sound = audioManager_->IsSoundEnabled();
    const bool music = audioManager_->IsMusicEnabled();
    if (Engine::Object* o = soundOnIcon_.Get()) o->SetActive(sound);
    if (Engine::Object* o = soundOffIcon_.Get()) o->SetActive(!sound);
    if (Engine::Object* o = musicOnIcon_.Get()) o->SetActive(music);
    if (Engine::Object* o = musicOffIcon_.Get()) o->SetActive(!music);
}

void PauseDialog::OnSoundButtonPressed() {
    if (!IsActive()) return;
    // The state is read once before the change, so the log and the new setting agree: with sound
    // on, the press logs "sound_off" and then passes false to the service.
    const bool on = audioManager_->IsSoundEnabled();
    LogClick(on ? "sound_off" : "sound_on");
    audioManager_->SetSoundEnabled(!on);
    PlayTap();
    RefreshIcons();
}

void PauseDialog::OnMusicButtonPressed() {
    if (!IsActive()) return;
    // Same pattern as the sound switch: the logged name is the state being switched to, so
    // pressing while music is off logs "music_on" and enables it. The icons are refreshed last,
    // from the updated service.
    const bool on = audioManager_->IsMusicEnabled();
    LogClick(on ? "music_off" : "music_on");
    audioManager_->SetMusicEnabled(!on);
    PlayTap();
    RefreshIcons();
}

void PauseDialog::OnHomeButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("home");
    Hide(Result::GoToMenu);
}

void PauseDialog::OnResumeButtonPressed() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("resume");
    Hide(Result::Resume);
}

// Gives the same Result as the resume button but logs a different click, so the two ways back into
// the level stay distinct in analytics.
void PauseDialog::OnCloseRequested() {
    if (!IsActive()) return;
    LogClick("close");
    Hide(Result::Resume);
}

void PauseDialog::Hide(Result result) {
    PauseDialog* dialog = this;
    Close([dialog, result] {
        // Copying the callback keeps the running function alive if the handler assigns a new
        // DidHideCallback.
        std::function<void(Result)> callback = dialog->DidHideCallback;
        if (callback) callback(result);
    });
}

}  // namespace Ruskel
