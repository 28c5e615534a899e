#pragma once
// A small headless level for the tests of the world's pickups, effects, traps and guns: a runtime on a
// virtual clock, its own physics world with the world's layer matrix, the real entity, pool, state and
// character managers, the registered templates of this content, the character template, a tile set whose
// wall, spike and spike-trap tiles are solid, and fake audio, booster and skin services.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/completed_task.h"
#include "engine/tilemap/tile_sets.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_manager.h"
#include "framework/service_locator.h"
#include "game/services/booster_manager.h"
#include "game/services/skin_manager.h"
#include "game/world/character/character.h"
#include "game/world/character/character_template.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/update_activity.h"
#include "game/world/grid/parse_utils.h"
#include "game/world/guns/gun_activity.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/pool/default_pool_manager.h"
#include "game/world/state/dash_action.h"
#include "game/world/state/default_state_manager.h"
#include "game/world/state/hit_rollback.h"
#include "game/world/templates/effect_templates.h"
#include "game/world/templates/gun_templates.h"
#include "game/world/templates/pickup_templates.h"
#include "game/world/templates/trap_templates.h"
#include "game/world/traps/balloon_activity.h"
#include "game/world/tuning/default_config_manager.h"

namespace ContentTest {

// Records every sound played.
class FakeAudio final : public Ovra::IAudioManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    bool IsMusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    bool IsSoundEnabled() const override { return true; }
    void SetSoundEnabled(bool) override {}
    void PlayMusic(Ovra::AudioId) override {}
    void PlaySound(Ovra::AudioId id) override { sounds.push_back(static_cast<Ruskel::Audio>(id.Value())); }

    int Count(Ruskel::Audio id) const {
        int n = 0;
        for (Ruskel::Audio s : sounds) n += s == id ? 1 : 0;
        return n;
    }

    std::vector<Ruskel::Audio> sounds;
};

class FakeBoosterInfo final : public Ruskel::IBoosterInfo {
public:
    explicit FakeBoosterInfo(double value) : value_(value) {}
    std::string Name() const override { return "booster"; }
    std::string Description() const override { return ""; }
    int Level() const override { return 0; }
    void SetLevel(int) override {}
    int MaxLevel() const override { return 0; }
    int Cost() const override { return 0; }
    double Value() const override { return value_; }
    std::string FormatDescription(double) const override { return ""; }

private:
    double value_;
};

// Every booster is worth `value` (the shield lasts that many seconds).
class FakeBoosters final : public Ovra::ObserverManager<Ruskel::BoosterObserver>, public virtual Ruskel::IBoosterManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    std::span<const Ruskel::Booster> AllBoosters() const override { return Ruskel::kAllBoosters; }
    std::shared_ptr<Ruskel::IBoosterInfo> GetInfo(Ruskel::Booster) const override {
        return std::make_shared<FakeBoosterInfo>(value);
    }
    double value = 30.0;
};

class FakeSkinInfo final : public Ruskel::ISkinInfo {
public:
    std::string Name() const override { return "skin"; }
    std::string Description() const override { return ""; }
    int Cost() const override { return 0; }
    bool IsOwned() const override { return true; }
    void SetOwned(bool) override {}
    bool IsSelected() const override { return true; }
    double GetBoosterValue(Ruskel::Booster) const override { return 0; }
};

class FakeSkins final : public Ruskel::ISkinManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    Ruskel::Skin CurrentSkin() const override { return Ruskel::Skin::Rabbit; }
    void SetCurrentSkin(Ruskel::Skin) override {}
    std::span<const Ruskel::Skin> AllSkins() const override { return {}; }
    std::shared_ptr<Ruskel::ISkinInfo> GetInfo(Ruskel::Skin) const override { return std::make_shared<FakeSkinInfo>(); }
};

inline constexpr float kStep = Ruskel::DefaultEntityManager::kFixedStep;

// Tuning values with short, round durations; tests change what they need before building the rig.
inline Ruskel::DefaultConfigManager::Values TestValues() {
    Ruskel::DefaultConfigManager::Values v;
    v.characterSpeed = 10.0f;
    v.characterMovementCooldown = 0.1f;
    v.gunCooldown = 1.0f;
    v.projectileSpeed = 5.0f;
    v.monsterTurningDuration = 0.5f;
    v.monsterSpeed = 2.0f;
    v.platformTurningDuration = 0.5f;
    v.platformSpeed = 2.0f;
    v.spikeTrapActivationDuration = 0.5f;
    v.spikeTrapEffectiveDuration = 1.0f;
    v.spikeTrapAppearDuration = 0.2f;
    v.spikeTrapAppearEase = Engine::Ease::Linear;
    v.spikeTrapDisappearDuration = 0.2f;
    v.spikeTrapDisappearEase = Engine::Ease::Linear;
    v.bounceSpeed = 12.0f;
    v.balloonCooldown = 1.0f;
    v.balloonEffectiveDuration = 0.5f;
    v.rollerSpeed = 5.0f;
    v.rollerRotatingSpeed = 360.0f;
    v.blinkClosingDuration = 1.0f;
    v.rotatorRestDuration = 2.0f;
    v.rotatorRotatingDuration = 0.3f;
    v.gameEndDelay = 1.0f;
    return v;
}

class ContentRig : public ::testing::Test {
protected:
    explicit ContentRig(Ruskel::DefaultConfigManager::Values values = TestValues())
        : runtime(std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock, 0.1f, 60})),
          physics(std::make_unique<Engine::PhysicsWorld2D>()),
          config(values),
          view(Engine::Object::Create("View")),
          characterLayer(Engine::Object::Create("Characters")),
          manager(view->GetTransform()),
          pools(creator),
          state(manager),
          characters(manager, characterLayer->GetTransform()) {
        Ruskel::PhysicsLayers::Configure();
        Ovra::ServiceLocator::Reset();
        Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(audio);
        Ovra::ServiceLocator::Provide<Ruskel::IBoosterManager>(boosters);
        Ovra::ServiceLocator::Provide<Ruskel::ISkinManager>(std::make_shared<FakeSkins>());

        Engine::TileSetDef tiles;
        for (int id : {2, 3, 4, 5, 6, 7, 37, 38, 39, 40, 41, 44, 45, 46, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                       20, 21})
            tiles.SetCollider(static_cast<std::uint32_t>(id), Engine::TileColliderKind::Box);
        Engine::TileSets::Register(std::string(Ruskel::TrapTemplates::kTileSet), tiles);

        Ruskel::EffectTemplates::Register();
        Ruskel::PickupTemplates::Register();
        Ruskel::TrapTemplates::Register();
        Ruskel::GunTemplates::Register();
        Ruskel::CharacterTemplateOptions options;
        options.layer = Ruskel::PhysicsLayers::Character;
        options.landingEffect = &Ruskel::EntityClassInfo::Of<Ruskel::CharacterLandingEffect>();
        options.shieldBrokenEffect = &Ruskel::EntityClassInfo::Of<Ruskel::CharacterShieldBrokenEffect>();
        creator.AddTemplate(Ruskel::CharacterTemplate::Create(nullptr, options));
        Ruskel::EffectTemplates::AddTo(creator);
        Ruskel::PickupTemplates::AddTo(creator);
        Ruskel::TrapTemplates::AddTo(creator);
        Ruskel::GunTemplates::AddTo(creator);

        manager.SetConfigManager(&config);
        manager.SetEntityCreator(&creator);
        manager.SetPoolManager(&pools);
        manager.SetStateManager(&state);
        manager.SetCharacterManager(&characters);
        manager.SetPhysicsWorld(physics.get());
        // The level's activities in their order (no controller: tests push the moves themselves).
        balloonActivity = std::make_shared<Ruskel::BalloonActivity>(manager, audio);
        gunActivity = std::make_shared<Ruskel::GunActivity>(manager, audio);
        manager.AddActivity(balloonActivity);
        manager.AddActivity(gunActivity);
        manager.AddActivity(std::make_shared<Ruskel::UpdateActivity>(manager));
    }

    ~ContentRig() override {
        runtime.reset();
        physics.reset();
        Engine::Physics2D::ResetSettings();
        Engine::TileSets::Clear();
        Engine::Prefabs::Clear();
        Ovra::ServiceLocator::Reset();
    }

    // An entity of class T from the pool at cell (x, y), turned by `angle` degrees, added to the level.
    template <class T>
    T& Spawn(float x, float y, float angle = 0) {
        T* entity = Ruskel::ParseUtils::CreateEntity<T>(manager);
        Ruskel::ParseUtils::SetEntityPosition(entity->GetTransform(), x, y);
        Ruskel::ParseUtils::SetEntityRotation(entity->GetTransform(), angle);
        return *entity;
    }

    // A plain solid block (an entity, so the character snaps against it) at cell (x, y).
    Engine::Object& Wall(float x, float y) {
        Engine::Object* wall = Engine::Object::Create("Wall", view);
        wall->GetTransform().SetLocalPosition({x, y, 0});
        wall->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Static);
        wall->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{1, 1}).SetLayer(Ruskel::PhysicsLayers::Solid);
        wall->AddComponent<Ruskel::Entity>();
        return *wall;
    }

    // A new character in play at (x, y) facing `direction`.
    Ruskel::Character& PushCharacter(float x, float y, Ruskel::MoveDirection direction = Ruskel::MoveDirection::Down) {
        characters.Push();
        characters.SetPosition({x, y, 0});
        characters.SetDirection(direction);
        Ruskel::Character* character = characters.GetCharacter();
        EXPECT_NE(character, nullptr);
        return *character;
    }

    // The player's move, through the undo stack.
    bool Dash(Ruskel::MoveDirection direction) {
        return state.Push(std::make_shared<Ruskel::DashAction>(direction));
    }

    // Fixed steps of the world, each followed by an engine frame (particles, deferred destroys).
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            manager.ProcessUpdate(kStep);
            runtime->RunFrame(kStep);
        }
    }
    void StepFor(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }

    // Steps until `done` holds (at most `maxSteps`); answers whether it did.
    template <class F>
    bool StepUntil(F done, int maxSteps = 600) {
        for (int i = 0; i < maxSteps; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    template <class T>
    std::size_t Count() {
        return manager.FindEntities<T>().size();
    }

    Engine::Vec2 Position(const Ruskel::Character& character) const { return character.Body()->Position(); }

    Engine::VirtualClock clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PhysicsWorld2D> physics;
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<FakeBoosters> boosters = std::make_shared<FakeBoosters>();
    Ruskel::DefaultConfigManager config;
    Engine::Object* view;
    Engine::Object* characterLayer;
    Ruskel::DefaultEntityCreator creator;
    Ruskel::DefaultEntityManager manager;
    Ruskel::DefaultPoolManager pools;
    Ruskel::DefaultStateManager state;
    Ruskel::DefaultCharacterManager characters;
    std::shared_ptr<Ruskel::BalloonActivity> balloonActivity;
    std::shared_ptr<Ruskel::GunActivity> gunActivity;
};

}  // namespace ContentTest
