#pragma once
// The settings dialog: sound and music switches (kept by the audio service) and the version line
// "v<version name>.<version code>". Self-animating; the backdrop and the close button close it.
//
//   SettingsDialog::Show(canvas);
#include "engine/core/ref.h"
#include "game/ui/dialogs/self_animating_dialog.h"

namespace Engine {
class Canvas;
class Object;
class UiText;
}  // namespace Engine

namespace Ruskel {

class SettingsDialog : public SelfAnimatingDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SettingsDialog";

    static SettingsDialog* Show(Engine::Canvas& canvas);

    void OnSoundButtonPressed();
    void OnMusicButtonPressed();

    // Layout.
    Engine::Object* soundOnIcon = nullptr;
    Engine::Object* soundOffIcon = nullptr;
    Engine::Object* musicOnIcon = nullptr;
    Engine::Object* musicOffIcon = nullptr;
    Engine::UiText* versionText = nullptr;

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "settings_dialog"; }
    void InitializeServices() override;
    void OnCreated() override;
    void OnCloseRequested() override;
    void OnOutsideRequested() override;
    bool ReactsToOutside() const override { return true; }

private:
    void UpdateIcons();
    Engine::Ref<Engine::Canvas> canvas_;
    bool audioRegistered_ = false;
};

}  // namespace Ruskel
