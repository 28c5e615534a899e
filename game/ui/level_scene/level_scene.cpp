#include "game/ui/level_scene/level_scene.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/camera/camera_rig.h"
#include "engine/core/bind_weak.h"
#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/remote_config_manager.h"
#include "framework/sdk/log_manager.h"
#include "framework/utils.h"
#include "game/services/ads_manager.h"
#include "game/common/audio_ids.h"
#include "game/services/click_event.h"
#include "game/services/level_manager.h"
#include "game/services/store_item_id.h"
#include "game/services/store_manager.h"
#include "game/services/tutorial_manager.h"
#include "game/ui/dialogs/rewarded_ad_step.h"
#include "game/ui/service_lookup.h"
#include "game/ui/level_scene/level_event.h"
#include "game/ui/level_scene/level_physics_release.h"
#include "game/ui/level_scene/level_scene_world.h"
#include "game/ui/level_scene/scene_change.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/tutorial/tutorial_dialog.h"
#include "game/ui/widgets/gold_bar.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/grid/tile_map.h"
#include "game/world/input/desktop_input_detector.h"
#include "game/world/level/level_view.h"
#include "game/world/tuning/camera_adaptor.h"

namespace Ruskel {
namespace {

constexpr Engine::Vec2 kTopButtonSize{170, 170};
constexpr float kTopMargin = 40;
constexpr float kBlinkAlpha = 1;

[[noreturn]] void InvalidResult(int value) {
    throw std::out_of_range("Invalid dialog result: " + std::to_string(value));
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The camera shows the whole width of the level (and its height when that fits), following the
// character within the level's bounds. It is placed on the new character at once, as its first step
// would place it: a level that starts paused (under a tutorial) is framed as it will be played.
// Answers the aspect it framed the level for (0 when there is no level to frame).
//
// The level is framed for the game area, the screens' reference rectangle as the window shows it: a
// window wider than that rectangle shows the screens letterboxed at its full height, so the level keeps
// the same place between the top bar and the bottom strip as on a phone, with the level's background
// at its sides, instead of growing over the bar and the banner.
float FrameCamera(Engine::Camera* camera, LevelView& view) {
    Engine::Object* level = view.LevelTemplate();
    const TileMap* map = level != nullptr ? level->GetComponent<TileMap>() : nullptr;
    if (map == nullptr) return 0;
    const float aspect = camera != nullptr ? camera->Aspect() : 0;
    if (camera != nullptr) {
        constexpr float kGameAreaAspect =
            Engine::CanvasScaler::kReferenceResolution.x / Engine::CanvasScaler::kReferenceResolution.y;
        const float framedAspect = std::min(aspect, kGameAreaAspect);
        const float width = static_cast<float>(map->Width()), height = static_cast<float>(map->Height());
        camera->SetOrthographicSize(std::max(height / 2, width / (2 * framedAspect)) + 0.5f);
    }
    CameraAdaptor* adaptor = view.Camera();
    if (adaptor == nullptr) return aspect;
    adaptor->SetBoundary(map->Width(), map->Height());
    if (Character* character = view.CharacterManager().GetCharacter()) adaptor->Process(*character, 0);
    return aspect;
}

}  // namespace

void LevelScene::RegisterScene() { Engine::Runtime::Current().Scenes().RegisterScene(kSceneName, &BuildScene); }

void LevelScene::BuildScene() {
    // Roots go in creation order when the scene is left: the physics world the entities' bodies live in
    // first (they let go of it at once), then the level view with every entity, then the scene's root,
    // which holds what the level view reads to its end (the tuning values and the templates).
    Engine::Object* physicsObject = Engine::Object::Create("Level Physics");
    Engine::Object* levelObject = Engine::Object::Create("Level");
    Engine::Object* sceneObject = Engine::Object::Create(kSceneName);
    // Woken once everything below is wired (also when built outside a scene load).
    sceneObject->SetActive(false);
    Engine::Object* templates = Engine::Object::Create("World Templates");
    templates->SetParent(sceneObject, false);
    auto world = std::make_shared<LevelSceneWorld>(*templates);
    physicsObject->AddComponent<LevelPhysicsRelease>(world);

    Engine::Object* cameraObject = Engine::Object::Create("Main Camera");
    Engine::Camera& camera = cameraObject->AddComponent<Engine::Camera>();
    Engine::CameraRig& rig = cameraObject->AddComponent<Engine::CameraRig>();

    LevelView::Setup setup;
    setup.configManager = &world->Config();
    setup.entityCreator = &world->Creator();
    setup.cameraRig = &rig;
    setup.inputDetector = std::make_shared<DesktopInputDetector>();
    setup.physicsWorld = &world->Physics();
    LevelView& view = levelObject->AddComponent<LevelView>(std::move(setup));

    LevelScene& scene = sceneObject->AddComponent<LevelScene>(world);
    scene.levelView_ = &view;
    scene.camera_ = &camera;

    Engine::Object& canvasObject = Engine::Ui::CreateCanvas("Canvas");
    scene.canvas_ = canvasObject.GetComponent<Engine::Canvas>();

    Engine::Object& top = Engine::Ui::AddNode(canvasObject, "Top", {0.5f, 0}, {1080, 260});
    Engine::Ui::RectOf(top).SetPivot({0.5f, 0});
    Engine::Object& pause = Engine::Ui::AddNode(top, "Pause", {0, 0.5f}, kTopButtonSize, {kTopMargin + 85, 0});
    UiStyle::AddIconButton(pause, UiStyle::ButtonColour::Orange, "icon_pause")
        .AddListener(Engine::BindWeak(&scene, &LevelScene::OnPauseButtonPressed));
    Engine::Object& shield = Engine::Ui::AddNode(top, "Shield", {1, 0.5f}, kTopButtonSize, {-kTopMargin - 85, 0});
    UiStyle::AddIconButton(shield, UiStyle::ButtonColour::Blue, "icon_shield")
        .AddListener(Engine::BindWeak(&scene, &LevelScene::OnShieldButtonPressed));
    if (!Engine::Prefabs::Has(GoldBar::kTemplatePath)) GoldBar::RegisterTemplate();
    if (GoldBar* gold = Engine::Ui::Instantiate<GoldBar>(GoldBar::kTemplatePath, &top)) {
        Engine::RectTransform& r = Engine::Ui::RectOf(gold->GetObject());
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r.SetPivot({0.5f, 0.5f});
        r.SetAnchoredPosition({});
    }

    Engine::Object& bottom = Engine::Ui::AddNode(canvasObject, "Bottom");
    Engine::RectTransform& bottomRect = Engine::Ui::RectOf(bottom);
    bottomRect.SetAnchors({0, 1}, {1, 1});
    bottomRect.SetPivot({0.5f, 1});
    bottomRect.SetAnchoredPosition({});
    bottomRect.SetSizeDelta({0, 0});
    scene.bottomLayer_ = &bottomRect;

    Engine::Object& blink = Engine::Ui::AddNode(canvasObject, "BlinkEffect");
    Engine::UiImage& blinkImage = Engine::Ui::AddImage(blink, Engine::Color{1, 1, 1, 0});
    blinkImage.SetRaycastTarget(false);
    blink.SetActive(false);
    scene.blinkEffect_ = &blinkImage;
    sceneObject->SetActive(true);
}

LevelScene::LevelScene(std::shared_ptr<LevelSceneWorld> world) : world_(std::move(world)) {}

LevelScene::~LevelScene() = default;

void LevelScene::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceOrNull<Ovra::IAnalyticsManager>();
    audioManager_ = Ovra::ServiceOrNull<Ovra::IAudioManager>();
    logManager_ = Ovra::ServiceOrNull<Ovra::ILogManager>();
    adsManager_ = Ovra::ServiceOrNull<IAdsManager>();
    storeManager_ = Ovra::ServiceOrNull<IStoreManager>();
    tutorialManager_ = Ovra::ServiceOrNull<ITutorialManager>();
    // Null when absent: without a configuration the default interstitial level stands unlogged (Awake),
    // and without a level service nothing says where the levels end (OnLevelCompletedResult).
    remoteConfigManager_ = TryResolve<Ovra::IRemoteConfigManager>();
    levelManager_ = TryResolve<ILevelManager>();
    handle_ = Ovra::ObserverHandle{};
}

void LevelScene::Awake() {
    Initialize();
    analyticsManager_->PushScreen("level_scene");
    audioManager_->PlayMusic(Audio::GameMusic);

    interstitialLevel_ = kDefaultInterstitialLevel;
    // Without a configuration service the default stands silently; a service without the key is warned of.
    if (remoteConfigManager_) {
        try {
            interstitialLevel_ = ClampToInt(remoteConfigManager_->GetLong("interstitial_level"));
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("interstitial_level cannot be read: ") + e.what());
        }
    }

    Engine::Ref<LevelScene> self(this);
    if (LevelView* view = levelView_.Get()) {
        handle_.Bind(view->ObserverManager())
            .AddObserver({.CoinCollected =
                              [self] {
                                  if (LevelScene* s = self.Get()) s->storeManager_->AddBalance(StoreItemId::Coin, 1);
                              },
                          .LevelCompleting = Engine::BindWeak(this, &LevelScene::Blink),
                          .LevelCompleted = Engine::BindWeak(this, &LevelScene::CompleteLevel),
                          .LevelFailing = Engine::BindWeak(this, &LevelScene::Blink),
                          .LevelFailed =
                              [self] {
                                  LevelScene* s = self.Get();
                                  if (s == nullptr) return;
                                  if (s->revived_)
                                      s->FailLevel();
                                  else
                                      s->TryToRevive();
                              }});
    }
    handle_.Bind<AdObserver>(*adsManager_)
        .AddObserver({.BannerAdLoaded = Engine::BindWeak(this, &LevelScene::RefreshBottomLayer),
                      .BannerVisibilityChanged =
                          [self](bool) {
                              if (LevelScene* s = self.Get()) s->RefreshBottomLayer();
                          }});
    if (world_) world_->Physics().SetGravity({0, 0});
    RefreshBottomLayer();
}

void LevelScene::Update(float dt) {
    elapsed_ += dt;
    // A resized window changes the camera's aspect: the level is framed again for it (also while paused),
    // so its whole width stays in view and the camera's box of positions matches the new view.
    Engine::Camera* camera = camera_.Get();
    LevelView* view = levelView_.Get();
    if (camera != nullptr && view != nullptr && framedAspect_ > 0 && camera->Aspect() != framedAspect_)
        framedAspect_ = FrameCamera(camera, *view);
}

void LevelScene::OnDestroy() {
    analyticsManager_->PopAllScreens();
    blinkTween_.Kill(false);
    handle_.Clear();
}

void LevelScene::Log(const std::string& member) {
    logManager_->Log("level = " + std::to_string(level_), member, __FILE__, __LINE__);
}

float LevelScene::BottomHeight() const {
    Engine::RectTransform* bottom = bottomLayer_.Get();
    return bottom != nullptr ? bottom->SizeDelta().y : 0;
}

void LevelScene::RefreshBottomLayer() {
    Engine::RectTransform* bottom = bottomLayer_.Get();
    if (bottom == nullptr) return;
    float height = 0;
    if (adsManager_->IsBannerAdLoaded() && adsManager_->IsBannerAdVisible())
        height = adsManager_->BannerAdSize().second;
    bottom->SetSizeDelta({bottom->SizeDelta().x, height});
}

void LevelScene::LoadLevel(int level) {
    level_ = level;
    Log(__func__);
    analyticsManager_->LogEvent(LevelEvent("start", level_));
    analyticsManager_->LogEvent("conversion_level_start_" + std::to_string(level_));
    audioManager_->PlaySound(Audio::Appear);
    if (LevelView* view = levelView_.Get()) {
        view->LoadLevel(level);
        framedAspect_ = FrameCamera(camera_.Get(), *view);
    }
    revived_ = false;
    ShowTutorial();
}

void LevelScene::ShowTutorial() {
    std::vector<std::string> steps = tutorialManager_->GetInGameTutorial(level_);
    Engine::Canvas* canvas = canvas_.Get();
    if (steps.empty() || canvas == nullptr) return;
    TutorialDialog* dialog = TutorialDialog::Create();
    if (dialog == nullptr) return;
    if (LevelView* view = levelView_.Get()) view->SetPaused(true);
    dialog->SetTutorial(std::move(steps));
    Engine::Ref<LevelScene> self(this);
    const int level = level_;
    std::shared_ptr<ITutorialManager> tutorials = tutorialManager_;
    dialog->OnDidHide([self, level, tutorials] {
        tutorials->CompleteInGameTutorial(level);
        if (LevelScene* s = self.Get())
            if (LevelView* view = s->levelView_.Get()) view->SetPaused(false);
    });
    dialog->Show(*canvas);
}

void LevelScene::UseShield() {
    if (LevelView* view = levelView_.Get()) view->UseShield();
}

void LevelScene::Blink() {
    if (blinkEffect_.Get() == nullptr) {
        // The template has none: one stretched over the canvas (or standing alone without one).
        Engine::Object* parent = canvas_.Get() != nullptr ? &canvas_.Get()->GetObject() : nullptr;
        Engine::Object* node = parent != nullptr ? &Engine::Ui::AddNode(*parent, "BlinkEffect")
                                                 : Engine::Object::Create("BlinkEffect");
        Engine::UiImage& image = Engine::Ui::AddImage(*node, Engine::Color{1, 1, 1, 0});
        image.SetRaycastTarget(false);
        node->SetActive(false);
        blinkEffect_ = &image;
    }
    blinkTween_.Kill(false);
    Engine::UiImage* image = blinkEffect_.Get();
    Engine::Ref<Engine::UiImage> imageRef(image);
    auto getter = [imageRef] {
        Engine::UiImage* i = imageRef.Get();
        return i != nullptr ? i->GetColor() : Engine::Color{};
    };
    auto setter = [imageRef](Engine::Color c) {
        if (Engine::UiImage* i = imageRef.Get()) i->SetColor(c);
    };
    blinkTween_ = Engine::Sequence::Create()
                      .AppendCallback([imageRef] {
                          if (Engine::UiImage* i = imageRef.Get()) i->GetObject().SetActive(true);
                      })
                      .Append(Engine::Tween::Fade(getter, setter, kBlinkAlpha, kBlinkSeconds))
                      .Append(Engine::Tween::Fade(getter, setter, 0, kBlinkSeconds))
                      .AppendCallback([imageRef] {
                          if (Engine::UiImage* i = imageRef.Get()) i->GetObject().SetActive(false);
                      })
                      .SetTarget(*this);
}

void LevelScene::CompleteLevel() {
    Log(__func__);
    const int stars = levelView_.Get() != nullptr ? levelView_.Get()->CollectedStars() : 0;
    analyticsManager_->LogEvent(LevelEndedEvent("completed", level_, static_cast<int>(elapsed_ * 1000)));
    analyticsManager_->LogEvent("conversion_level_completed_" + std::to_string(level_));
    if (levelManager_) levelManager_->CompleteLevel(level_, stars);
    Engine::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return;
    LevelCompletedDialog* dialog = LevelCompletedDialog::Show(*canvas);
    if (dialog == nullptr) return;
    dialog->SetLevel(level_);
    dialog->SetStars(stars);
    dialog->DidHideCallback = Engine::BindWeak(this, &LevelScene::OnLevelCompletedResult);
}

void LevelScene::OnLevelCompletedResult(LevelCompletedDialog::Result result) {
    switch (result) {
        case LevelCompletedDialog::Result::NextLevel:
            // After the last level there is no next one: back to the menu. Without a level service
            // nothing says where the levels end, and the next one is opened.
            if (levelManager_ && level_ + 1 >= levelManager_->MaxLevel())
                OpenMenu();
            else
                OpenLevel(level_ + 1);
            return;
        case LevelCompletedDialog::Result::GoToMenu:
            OpenMenu();
            return;
    }
    InvalidResult(static_cast<int>(result));
}

void LevelScene::TryToRevive() {
    Log(__func__);
    analyticsManager_->LogEvent(LevelEvent("try_to_revive", level_));
    revived_ = true;
    Engine::Canvas* canvas = canvas_.Get();
    ReviveDialog* dialog = canvas != nullptr ? ReviveDialog::Show(*canvas) : nullptr;
    if (dialog == nullptr) {
        FailLevel();
        return;
    }
    dialog->SetCost(kReviveCost);
    dialog->SetTimeLimit(kReviveTimeLimit);
    dialog->DidHideCallback = Engine::BindWeak(this, &LevelScene::OnReviveResult);
}

void LevelScene::OnReviveResult(ReviveDialog::Result result) {
    switch (result) {
        case ReviveDialog::Result::Continue:
            Revive();
            return;
        case ReviveDialog::Result::Lose:
            FailLevel();
            return;
    }
    InvalidResult(static_cast<int>(result));
}

void LevelScene::Revive() {
    Log(__func__);
    analyticsManager_->LogEvent(LevelEvent("revive", level_));
    analyticsManager_->LogEvent("conversion_level_revive_" + std::to_string(level_));
    if (LevelView* view = levelView_.Get()) view->Revive();
}

void LevelScene::FailLevel() {
    Log(__func__);
    analyticsManager_->LogEvent(LevelEndedEvent("failed", level_, static_cast<int>(elapsed_ * 1000)));
    analyticsManager_->LogEvent("conversion_level_failed_" + std::to_string(level_));
    audioManager_->PlaySound(Audio::Lose);
    Engine::Canvas* canvas = canvas_.Get();
    LevelFailedDialog* dialog = canvas != nullptr ? LevelFailedDialog::Show(*canvas) : nullptr;
    if (dialog == nullptr) return;
    dialog->SetLevel(level_);
    dialog->DidHideCallback = Engine::BindWeak(this, &LevelScene::OnLevelFailedResult);
}

void LevelScene::OnLevelFailedResult(LevelFailedDialog::Result result) {
    switch (result) {
        case LevelFailedDialog::Result::Replay:
            OpenLevel(level_);
            return;
        case LevelFailedDialog::Result::GoToMenu:
            OpenMenu();
            return;
    }
    InvalidResult(static_cast<int>(result));
}

bool LevelScene::AttemptEnding() const {
    const LevelView* view = levelView_.Get();
    if (view == nullptr) return false;
    const LevelView::State state = view->GetState();
    return state == LevelView::State::Completing || state == LevelView::State::Completed ||
           state == LevelView::State::Failing || state == LevelView::State::Failed;
}

void LevelScene::OnPauseButtonPressed() {
    // The exit reached or the character dead: the end plays out (a pause there could leave for the menu
    // before the win is recorded).
    if (AttemptEnding()) return;
    Log(__func__);
    audioManager_->PlaySound(Audio::Tap);
    analyticsManager_->LogEvent(ClickEvent("pause"));
    if (LevelView* view = levelView_.Get()) view->SetPaused(true);
    Engine::Canvas* canvas = canvas_.Get();
    PauseDialog* dialog = canvas != nullptr ? PauseDialog::Show(*canvas) : nullptr;
    if (dialog == nullptr) {
        if (LevelView* view = levelView_.Get()) view->SetPaused(false);
        return;
    }
    dialog->SetLevel(level_);
    dialog->DidHideCallback = Engine::BindWeak(this, &LevelScene::OnPauseResult);
}

void LevelScene::OnPauseResult(PauseDialog::Result result) {
    if (LevelView* view = levelView_.Get()) view->SetPaused(false);
    switch (result) {
        case PauseDialog::Result::Resume:
            return;
        case PauseDialog::Result::GoToMenu:
            OpenMenu();
            return;
    }
    InvalidResult(static_cast<int>(result));
}

void LevelScene::OnShieldButtonPressed() {
    // A shield asked for once the attempt is ending, or while a revived character is on its way, would
    // be used by nobody: the ad would be watched for nothing.
    const LevelView* shown = levelView_.Get();
    if (shown != nullptr && shown->GetState() != LevelView::State::Playing) return;
    Log(__func__);
    audioManager_->PlaySound(Audio::Tap);
    analyticsManager_->LogEvent(ClickEvent("shield"));
    analyticsManager_->LogEvent(LevelEvent("use_shield", level_));
    Engine::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return;
    if (LevelView* view = levelView_.Get()) view->SetPaused(true);
    Engine::Ref<LevelScene> self(this);
    auto unpause = [self] {
        if (LevelScene* s = self.Get())
            if (LevelView* view = s->levelView_.Get()) view->SetPaused(false);
    };
    Ovra::Utils::NoAwait([canvas, self, ads = adsManager_, unpause] {
        return RewardedAdStep::Run(
            *canvas, *self.Get(), ads,
            [self, unpause] {
                if (LevelScene* s = self.Get()) s->UseShield();
                unpause();
            },
            unpause);
    });
}

void LevelScene::OpenLevel(int level) {
    const bool interstitial = InterstitialDue();
    Ovra::Utils::NoAwait([level, interstitial] { return SceneChange::OpenLevel(level, false, interstitial); });
}

void LevelScene::OpenMenu() {
    const bool interstitial = InterstitialDue();
    const int level = level_;
    Ovra::Utils::NoAwait([level, interstitial] { return SceneChange::OpenMenu(level, interstitial); });
}

}  // namespace Ruskel
