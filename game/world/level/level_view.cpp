/*
 * Builds a level from a kept template and runs it frame by frame through success, failure and
 * revival. Initialize wires the managers, activities and observers once; the loading and reset
 * calls run it first, so they also work before Awake. Loading replaces the kept template and ends
 * in ResetLevel, which clears the entities, parses the template's map and zeroes counters and
 * timers. Update leads to Advance, which steps the entity manager; outcome callbacks set state_,
 * and the timers in Advance then carry that state on to its end or back to Playing.
 */
#include "game/world/level/level_view.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/camera/camera_rig.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "framework/audio/audio_manager.h"
#include "game/common/audio_ids.h"
#include "game/world/character/character.h"
#include "game/world/character/character_activity.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/update_activity.h"
#include "game/world/entity/updater.h"
#include "game/world/grid/tile_map.h"
#include "game/world/guns/gun_activity.h"
#include "game/world/input/default_controller.h"
#include "game/world/input/touch_input_detector.h"
#include "game/world/level/level_file.h"
#include "game/common/move_direction.h"
#include "game/world/parsers/map_parser.h"
#include "game/world/pickups/dot.h"
#include "game/world/pool/default_pool_manager.h"
#include "game/world/rotators/rotate_activity.h"
#include "game/world/state/default_state_manager.h"
#include "game/world/traps/balloon_activity.h"
#include "game/world/tuning/camera_adaptor.h"
#include "game/world/tuning/default_config_manager.h"

namespace Ruskel {

LevelView::LevelView(Setup setup) : setup_(std::move(setup)) {
    // Both pointers are borrowed and later dereferenced without another check, so a null one is
    // refused before anything is built.
    if (!setup_.configManager) throw std::invalid_argument("LevelView: the level tuning asset is missing");
    if (!setup_.entityCreator) throw std::invalid_argument("LevelView: the entity templates are missing");
    // Every map parser of this view draws from one stream: a new parser per reset must not start the
    // stream over.
    auto source = std::make_shared<RandomFloat>(setup_.random ? std::move(setup_.random) : DefaultRandomFloat());
    // Each reset passes a copy of this function to a new parser, and the copies share one source
    // through the shared_ptr. If one build drew three numbers, the next build starts with the
    // fourth.
    setup_.random = [source](float lo, float hi) { return (*source)(lo, hi); };
}

LevelView::~LevelView() = default;

void LevelView::Awake() { Initialize(); }

void LevelView::Initialize() {
    // The flag is set only at the end, so when a service lookup throws, a later call starts the
    // wiring again.
    if (initialized_) return;
    // Resolved here so that a missing service fails the level's creation, not its first coin.
    services_.Audio();
    services_.Boosters();
    services_.Skins();

    Engine::CameraRig* rig = setup_.cameraRig ? setup_.cameraRig : Engine::SceneManager::FindObjectOfType<Engine::CameraRig>();
    if (rig) camera_ = std::make_shared<CameraAdaptor>(*rig);

    detector_ = setup_.inputDetector;
    if (!detector_) detector_ = std::make_shared<TouchInputDetector>();
    controller_ = std::make_shared<DefaultController>(detector_);

    characterLayer_ = setup_.characterLayer ? setup_.characterLayer : &GetTransform();
    // The entity manager comes first because the state and character managers are built on a
    // reference to it. They are then handed back to it as raw pointers, while this view keeps the
    // ownership.
    entityManager_ = std::make_unique<DefaultEntityManager>(GetTransform());
    poolManager_ = std::make_unique<DefaultPoolManager>(*setup_.entityCreator);
    entityManager_->SetConfigManager(setup_.configManager);
    entityManager_->SetEntityCreator(setup_.entityCreator);
    entityManager_->SetPoolManager(poolManager_.get());
    entityManager_->SetPhysicsWorld(setup_.physicsWorld);
    stateManager_ = std::make_unique<DefaultStateManager>(*entityManager_);
    entityManager_->SetStateManager(stateManager_.get());
    characterManager_ = std::make_unique<DefaultCharacterManager>(*entityManager_, *characterLayer_);
    entityManager_->SetCharacterManager(characterManager_.get());

    entityManager_->AddActivity(std::make_shared<CharacterActivity>(*entityManager_, controller_, camera_));
    entityManager_->AddActivity(std::make_shared<BalloonActivity>(*entityManager_, services_.SharedAudio()));
    entityManager_->AddActivity(std::make_shared<GunActivity>(*entityManager_, services_.SharedAudio()));
    entityManager_->AddActivity(std::make_shared<RotateActivity>(*entityManager_, services_.SharedAudio()));
    entityManager_->AddActivity(std::make_shared<UpdateActivity>(*entityManager_));

    // The callbacks capture this, which is why OnDestroy clears the handle. Dots and stars are
    // counted here, while a coin is only passed on to the level's observers.
    handle_.Bind<EntityObserver>(*entityManager_)
        .AddObserver({.CoinCollected = [this] { Raise(&LevelObserver::CoinCollected); },
                      .DotCollected = [this] { ++collectedDots_; },
                      .StarCollected = [this] { ++collectedStars_; }});
    handle_.Bind<StateObserver>(*stateManager_)
        .AddObserver({.Completed = [this] { OnCompleted(); }, .Failed = [this] { OnFailed(); }, .Revived = {}});

    // Placed under the layer the character manager was given, so that its local position can be
    // used for the character as it is.
    startLocation_ = Engine::Object::Create(std::string(kStartLocationName), &characterLayer_->GetObject());
    initialized_ = true;
}

void LevelView::OnDestroy() {
    handle_.Clear();
    DropTemplate();
}

IEntityManager& LevelView::EntityManager() {
    Initialize();
    return *entityManager_;
}

DefaultStateManager& LevelView::StateManager() {
    Initialize();
    return *stateManager_;
}

DefaultCharacterManager& LevelView::CharacterManager() {
    Initialize();
    return *characterManager_;
}

bool LevelView::LoadLevel(int level) { return LoadLevel(LevelFile::ResourcePath(level)); }

bool LevelView::LoadLevel(std::string_view path) {
    Initialize();
    std::string error;
    Engine::Object* levelTemplate = LevelFile::LoadLevelTemplate(path, &error);
    if (!levelTemplate) {
        // The loader has logged the fault with the file's name.
        DropTemplate();
        levelName_ = std::string(path);
        loadError_ = std::move(error);
        ResetLevel();
        return false;
    }
    return LoadLevelTemplate(levelTemplate, std::string(path));
}

bool LevelView::LoadLevelTemplate(Engine::Object* levelTemplate, std::string name) {
    Initialize();
    // The kept template is given up first, so the argument must be a new object and not the one
    // LevelTemplate() answers.
    DropTemplate();
    levelName_ = std::move(name);
    loadError_.clear();
    if (levelTemplate && !levelTemplate->GetComponent<TileMap>()) {
        loadError_ = levelName_ + ": the level template has no tile map";
        // The view owns what it was handed, so a template it cannot use is destroyed here. Setting
        // the pointer to null sends both faults through the same exit below.
        Engine::Object::Destroy(levelTemplate);
        levelTemplate = nullptr;
    } else if (!levelTemplate) {
        loadError_ = levelName_ + ": no level template";
    }
    if (!levelTemplate) {
        Engine::Log::Error("Level template: " + loadError_);
        ResetLevel();
        return false;
    }
    levelTemplate->SetActive(false);
    levelTemplate_ = levelTemplate;
    ResetLevel();
    return true;
}

void LevelView::DropTemplate() {
    if (Engine::Object* old = levelTemplate_.Get()) Engine::Object::Destroy(old);
    // IsLevelLoaded() reads this reference, so from here on no level counts as loaded.
    levelTemplate_.Reset();
}

void LevelView::KillAllEntities() {
    const std::vector<Entity*>& entities = entityManager_->Entities();
    // A kill may take further entities along (a gun its bullets), so the next position is the smaller of
    // the previous one minus one and the new last one.
    int i = static_cast<int>(entities.size()) - 1;
    while (i >= 0) {
        Entity* entity = entities[static_cast<std::size_t>(i)];
        // An entity registered while already dead would otherwise stay in the level for good.
        if (!entity->Kill()) entityManager_->RemoveEntity(*entity);
        // With five entities the loop starts at 4; if that kill removes three of them, two remain
        // and the next index is min(3, 1) = 1. An emptied list gives -1 and ends the loop.
        i = std::min(i - 1, static_cast<int>(entities.size()) - 1);
    }
}

// The tuning override wins over the booster value. The rate is read at each build, so a change
// shows in the next reset and not in the running level.
float LevelView::CoinSpawnRate() const {
    if (setup_.configManager->OverrideCoinSpawnRate()) return setup_.configManager->CoinSpawnRate();
    return static_cast<float>(services_.BoostedValue(Booster::CoinAddicted));
}

void LevelView::ResetLevel() {
    Initialize();
    if (camera_) camera_->ClearBoundary();
    // Must come before the parse, which adds the new entities to the same manager.
    KillAllEntities();

    if (Engine::Object* levelTemplate = levelTemplate_.Get()) {
        // The template is never changed by parsing (handlers draw into the entities' own layers), so the
        // parsers read it in place: an instance would only be a copy to throw away again.
        TileMap& map = *levelTemplate->GetComponent<TileMap>();
        // A parser is made for each reset because the coin rate is fixed in its constructor.
        MapParser parser(startLocation_->GetTransform(), CoinSpawnRate(), setup_.random);
        parser.Parse(*entityManager_, map);

        stateManager_->ResetState();
        characterManager_->Push();
        // Read only after the parse, since it is the start tile that places this node.
        const Engine::Transform& start = startLocation_->GetTransform();
        characterManager_->SetPosition(start.LocalPosition());
        // A start angle of 90 gives 0 here, and an angle of 0 gives -90.
        characterManager_->SetDirection(MoveDirectionUtils::FromAngle(start.LocalRotationZ() - 90.0f));
        if (Character* character = characterManager_->GetCharacter())
            character->SetIconIndex(static_cast<int>(services_.CurrentSkin()));
    } else {
        stateManager_->ResetState();
    }

    // Counted after the parse, when the level's dots exist.
    totalDots_ = static_cast<int>(entityManager_->FindEntities<Dot>().size());
    collectedDots_ = 0;
    collectedStars_ = 0;
    endElapsed_ = 0;
    reviveElapsed_ = 0;
    // An end or a revive still pending is dropped along with its timer. isPaused_ is left alone,
    // so a level reset during a pause stands still until SetPaused(false).
    state_ = State::Playing;
}

bool LevelView::Revive() {
    if (state_ != State::Failing && state_ != State::Failed) return false;
    reviveElapsed_ = 0;
    // Leaving Failing also stops the end timer, so a LevelFailed that has not been raised yet does
    // not come.
    state_ = State::Reviving;
    return true;
}

void LevelView::UseShield() {
    Initialize();
    if (Character* character = characterManager_->GetCharacter()) character->EnableShield();
}

// Unlike SetPaused, this leaves Advance and its two timers running.
void LevelView::PauseSimulation() {
    Initialize();
    const std::vector<Updater*>& updaters = entityManager_->FindComponents<Updater>();
    // The test compares i before lowering it, so three updaters are visited as 2, 1, 0, and an
    // empty list ends the loop before the unsigned index is used.
    for (std::size_t i = updaters.size(); i-- > 0;) updaters[i]->Pause();
}

void LevelView::ResumeSimulation() {
    Initialize();
    const std::vector<Updater*>& updaters = entityManager_->FindComponents<Updater>();
    for (std::size_t i = updaters.size(); i-- > 0;) updaters[i]->Resume();
}

void LevelView::Update(float dt) {
    // The managers are null until Initialize has run, so this test has to stay ahead of Advance.
    if (!initialized_ || isPaused_) return;
    Advance(dt);
}

void LevelView::Advance(float frameTime) {
    // An outcome reported during this step sets the state before the timer below, so the same
    // frame already counts. With frames of 0.5 and a delay of 1, the final event comes one frame
    // later.
    entityManager_->ProcessUpdate(frameTime);

    if (state_ == State::Completing || state_ == State::Failing) {
        endElapsed_ += frameTime;
        if (endElapsed_ >= setup_.configManager->GameEndDelay()) {
            const bool completing = state_ == State::Completing;
            // The state changes before the event, so a listener sees the final state and may call
            // Revive() or ResetLevel() from inside it.
            state_ = completing ? State::Completed : State::Failed;
            Raise(completing ? &LevelObserver::LevelCompleted : &LevelObserver::LevelFailed);
        }
    }

    // Also right after a listener of LevelFailed has revived.
    if (state_ == State::Reviving) {
        reviveElapsed_ += frameTime;
        if (reviveElapsed_ >= kReviveDelay) {
            // Set before the rollback, so that a failure reported while it runs is not
            // overwritten.
            state_ = State::Playing;
            characterManager_->Push();
            stateManager_->Revive();
            PlaySound(Audio::Revive);
        }
    }
}

void LevelView::OnCompleted() {
    PlaySound(Audio::Goal);
    state_ = State::Completing;
    // Revive() does not touch this timer, so after an earlier failure it still holds old time, and
    // the final state could follow at once.
    endElapsed_ = 0;
    Raise(&LevelObserver::LevelCompleting);
}

void LevelView::OnFailed() {
    PlaySound(Audio::Die);
    state_ = State::Failing;
    endElapsed_ = 0;
    Raise(&LevelObserver::LevelFailing);
}

void LevelView::Raise(std::function<void()> LevelObserver::*event) {
    observers_.DispatchEvent([event](const LevelObserver& observer) {
        // An observer may leave events unset, and calling an empty std::function would throw.
        if (observer.*event) (observer.*event)();
    });
}

void LevelView::PlaySound(Audio id) {
    if (initialized_) services_.PlaySound(id);
}

void LevelView::SetPaused(bool paused) {
    // Only a change from paused to running ends the step, so a repeated SetPaused(false) during
    // play discards no input. The detector is null before Initialize.
    if (isPaused_ && !paused && detector_) detector_->EndStep();
    isPaused_ = paused;
}

}  // namespace Ruskel
