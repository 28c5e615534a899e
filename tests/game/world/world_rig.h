#pragma once
// The headless world the level tests build on: a runtime on a virtual clock, its own physics world with
// the world's layer matrix, fake audio, booster and skin services in the registry, the tuning values, and
// the real entity creator, entity, pool, state and character managers wired together over a "View"
// object (the level's entities) and a "Characters" object (the character stack). Rigs derived from it add
// their templates, activities and builders.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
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
#include "game/common/audio_ids.h"
#include "game/services/booster_manager.h"
#include "game/services/skin_manager.h"
#include "game/world/character/character.h"
#include "game/world/character/character_template.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/grid/parse_utils.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/pool/default_pool_manager.h"
#include "game/world/state/dash_action.h"
#include "game/world/state/default_state_manager.h"
#include "game/world/tuning/default_config_manager.h"

namespace Ruskel::WorldTesting {

inline constexpr float kStep = DefaultEntityManager::kFixedStep;

// ---- fake services ----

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
    void PlaySound(Ovra::AudioId id) override { sounds.push_back(static_cast<Audio>(id.Value())); }

    int Count(Audio id) const {
        int n = 0;
        for (Audio s : sounds) n += s == id ? 1 : 0;
        return n;
    }

    std::vector<Audio> sounds;
};

class FakeBoosterInfo final : public IBoosterInfo {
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

// The shield booster is worth `shieldTime` seconds, every other booster nothing.
class FakeBoosters final : public Ovra::ObserverManager<BoosterObserver>, public virtual IBoosterManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    std::span<const Booster> AllBoosters() const override { return kAllBoosters; }
    std::shared_ptr<IBoosterInfo> GetInfo(Booster booster) const override {
        return std::make_shared<FakeBoosterInfo>(booster == Booster::ShieldTime ? shieldTime : 0.0);
    }
    double shieldTime = 30.0;
};

class FakeSkinInfo final : public ISkinInfo {
public:
    explicit FakeSkinInfo(double shieldBonus) : shieldBonus_(shieldBonus) {}
    std::string Name() const override { return "skin"; }
    std::string Description() const override { return ""; }
    int Cost() const override { return 0; }
    bool IsOwned() const override { return true; }
    void SetOwned(bool) override {}
    bool IsSelected() const override { return true; }
    double GetBoosterValue(Booster booster) const override { return booster == Booster::ShieldTime ? shieldBonus_ : 0; }

private:
    double shieldBonus_;
};

// The `current` skin adds `shieldBonus` seconds to the shield; no other skin adds anything.
class FakeSkins final : public ISkinManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    Skin CurrentSkin() const override { return current; }
    void SetCurrentSkin(Skin skin) override { current = skin; }
    std::span<const Skin> AllSkins() const override { return kAllSkins; }
    std::shared_ptr<ISkinInfo> GetInfo(Skin skin) const override {
        return std::make_shared<FakeSkinInfo>(skin == current ? shieldBonus : 0.0);
    }
    Skin current = Skin::Rabbit;
    double shieldBonus = 0;
};

// Tuning values with short, round durations; a rig or a test changes what it needs before building.
inline DefaultConfigManager::Values TestValues() {
    DefaultConfigManager::Values v;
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

// ---- the rig ----

class WorldRig : public ::testing::Test {
protected:
    explicit WorldRig(DefaultConfigManager::Values values)
        : runtime(std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock, 0.1f, 60})),
          physics(std::make_unique<Engine::PhysicsWorld2D>()),
          config(values),
          view(Engine::Object::Create("View")),
          characterLayer(Engine::Object::Create("Characters")),
          manager(view->GetTransform()),
          pools(creator),
          state(manager),
          characters(manager, characterLayer->GetTransform()) {
        Engine::Physics2D::ResetSettings();
        PhysicsLayers::Configure();
        Ovra::ServiceLocator::Reset();
        Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(audio);
        Ovra::ServiceLocator::Provide<IBoosterManager>(boosters);
        Ovra::ServiceLocator::Provide<ISkinManager>(skins);

        manager.SetConfigManager(&config);
        manager.SetEntityCreator(&creator);
        manager.SetPoolManager(&pools);
        manager.SetStateManager(&state);
        manager.SetCharacterManager(&characters);
        manager.SetPhysicsWorld(physics.get());
    }

    ~WorldRig() override {
        runtime.reset();
        physics.reset();
        Engine::Physics2D::ResetSettings();
        Engine::TileSets::Clear();
        Engine::Prefabs::Clear();
        Ovra::ServiceLocator::Reset();
    }

    // Adds the character template on the Character layer, with the world's own landing and shield-broken
    // effects (their templates come from EffectTemplates).
    void AddCharacterTemplate() {
        CharacterTemplateOptions options;
        options.layer = PhysicsLayers::Character;
        options.landingEffect = &EntityClassInfo::Of<CharacterLandingEffect>();
        options.shieldBrokenEffect = &EntityClassInfo::Of<CharacterShieldBrokenEffect>();
        creator.AddTemplate(CharacterTemplate::Create(nullptr, options));
    }

    // An entity of class T from the pool at cell (x, y), turned by `angle` degrees, added to the level.
    template <class T>
    T& Spawn(float x, float y, float angle = 0) {
        T* entity = ParseUtils::CreateEntity<T>(manager);
        ParseUtils::SetEntityPosition(entity->GetTransform(), x, y);
        ParseUtils::SetEntityRotation(entity->GetTransform(), angle);
        return *entity;
    }

    // A plain static solid block of `size` centred at (x, y) (an entity, so the character snaps against it).
    Engine::Object& SolidBlock(float x, float y, Engine::Vec2 size = {1, 1}) {
        Engine::Object* block = Engine::Object::Create("Block", view);
        block->GetTransform().SetLocalPosition({x, y, 0});
        block->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Static);
        block->AddComponent<Engine::BoxCollider2D>(size).SetLayer(PhysicsLayers::Solid);
        block->AddComponent<Entity>();
        return *block;
    }

    // A new character in play at (x, y) facing `direction`.
    Character& PushCharacter(float x, float y, MoveDirection direction = MoveDirection::Down) {
        characters.Push();
        characters.SetPosition({x, y, 0});
        characters.SetDirection(direction);
        Character* character = characters.GetCharacter();
        EXPECT_NE(character, nullptr);
        return *character;
    }

    // The player's move, through the undo stack.
    bool Dash(MoveDirection direction) { return state.Push(std::make_shared<DashAction>(direction)); }

    // Fixed steps of the world, each followed by an engine frame (particles, deferred destroys).
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            manager.ProcessUpdate(kStep);
            runtime->RunFrame(kStep);
        }
    }
    void StepFor(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }

    Engine::VirtualClock clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PhysicsWorld2D> physics;
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<FakeBoosters> boosters = std::make_shared<FakeBoosters>();
    std::shared_ptr<FakeSkins> skins = std::make_shared<FakeSkins>();
    DefaultConfigManager config;
    Engine::Object* view;
    Engine::Object* characterLayer;
    DefaultEntityCreator creator;
    DefaultEntityManager manager;
    DefaultPoolManager pools;
    DefaultStateManager state;
    DefaultCharacterManager characters;
};

}  // namespace Ruskel::WorldTesting
