#pragma once
// PauseDialog: opened by the level screen's pause button ("Prefabs/UI/PauseDialog"). Shows "LEVEL {n}",
// switches sound and music (the audio service's persistent switches) and closes with a Result:
// "resume" and the frame's close button give Resume, "home" gives GoToMenu. A tap on the backdrop does
// nothing. Analytics screen "pause_dialog"; clicks "sound_off"/"sound_on", "music_off"/"music_on",
// "home", "resume", "close". The tap of the sound button is played after the switch, so it is silent
// when sound was just turned off.
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "game/ui/dialogs/self_animating_dialog.h"

namespace Ruskel {

class PauseDialog : public SelfAnimatingDialog {
public:
    enum class Result { Resume = 0, GoToMenu = 1 };
    static constexpr const char* kTemplatePath = "Prefabs/UI/PauseDialog";

    // Called once, after the closing animation.
    std::function<void(Result)> DidHideCallback;

    static PauseDialog* Show(Engine::Canvas& canvas);

    int Level() const { return level_; }
    void SetLevel(int level);

    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void OnHomeButtonPressed();
    void OnResumeButtonPressed();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "pause_dialog"; }
    void OnCreated() override;
    void OnCloseRequested() override;

private:
    void Refresh();
    void RefreshIcons();
    void Hide(Result result);

    Engine::Ref<Engine::Object> soundOnIcon_, soundOffIcon_, musicOnIcon_, musicOffIcon_;
    int level_ = 0;
};

}  // namespace Ruskel
