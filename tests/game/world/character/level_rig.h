#pragma once
// A small level for the character, state and controller tests: a headless runtime with its own physics
// world and the world's layer matrix, fake audio, booster and skin services in the registry, an entity
// manager with pools over a character template and three effect templates, the tuning values, the state
// manager and the character stack, and builders for walls and sticky blocks.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/completed_task.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_manager.h"
#include "framework/service_locator.h"
#include "game/services/audio_ids.h"
#include "game/services/booster_manager.h"
#include "game/services/skin_manager.h"
#include "game/world/character/character.h"
#include "game/world/character/character_carrier.h"
#include "game/world/character/character_template.h"
#include "game/world/character/character_activity.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/entity/update_activity.h"
#include "game/world/input/default_controller.h"
#include "game/world/input/input_detector.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/pool/default_pool_manager.h"
#include "game/world/state/default_state_manager.h"
#include "game/world/tuning/default_config_manager.h"

namespace Ruskel::Testing {

inline constexpr float kStep = 0.016666668f;

// ---- fake services ----

class FakeAudioManager : public Ovra::IAudioManager {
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
        for (Audio a : sounds) n += a == id ? 1 : 0;
        return n;
    }
    std::vector<Audio> sounds;
};

class FakeBoosterInfo : public IBoosterInfo {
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

class FakeBoosterManager : public Ovra::ObserverManager<BoosterObserver>, public virtual IBoosterManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    std::span<const Booster> AllBoosters() const override { return kAllBoosters; }
    std::shared_ptr<IBoosterInfo> GetInfo(Booster booster) const override {
        return std::make_shared<FakeBoosterInfo>(booster == Booster::ShieldTime ? shieldTime : 0.0);
    }
    double shieldTime = 0.5;
};

class FakeSkinInfo : public ISkinInfo {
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

class FakeSkinManager : public ISkinManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
    Skin CurrentSkin() const override { return current; }
    void SetCurrentSkin(Skin skin) override { current = skin; }
    std::span<const Skin> AllSkins() const override { return kAllSkins; }
    std::shared_ptr<ISkinInfo> GetInfo(Skin skin) const override {
        return std::make_shared<FakeSkinInfo>(skin == current ? shieldBonus : 0.0);
    }
    Skin current = Skin::Frog;
    double shieldBonus = 0.25;
};

// ---- level pieces ----

class LandingEffect : public EntityClass<LandingEffect> {};
class ShieldBrokenEffect : public EntityClass<ShieldBrokenEffect> {};
class DeathEffect : public EntityClass<DeathEffect> {};
// A plain level piece (a wall run or a block).
class Block : public EntityClass<Block> {};

// The Sticker's part as the character sees it.
class TestSticker : public Engine::Component, public IStickySurface {
public:
    explicit TestSticker(bool sticky = true) : sticky_(sticky) {}
    bool IsSticky() const override { return sticky_; }
    void SetSticky(bool sticky) { sticky_ = sticky; }

private:
    bool sticky_;
};

// A rotator's part as the character sees it: counts attach and detach calls.
class TestCarrier : public Engine::Component, public ICharacterCarrier, public ICharacterCarrierLink {
public:
    void AttachCharacter() override { ++attached; }
    void DetachCharacter() override { ++detached; }
    ICharacterCarrier* Carrier() const override { return const_cast<TestCarrier*>(this); }
    int attached = 0;
    int detached = 0;
};

// An input source the test steers: answers `held` at every step (like a held key) and counts the asks.
class ScriptedDetector : public IInputDetector {
public:
    std::optional<MoveDirection> GetDirection() override {
        ++asks;
        return held;
    }
    std::optional<MoveDirection> held;
    int asks = 0;
};

inline DefaultConfigManager::Values TestTuning() {
    DefaultConfigManager::Values v;
    v.characterSpeed = 12;
    v.characterMovementCooldown = 0.1f;
    v.gunCooldown = 1;
    v.projectileSpeed = 5;
    v.monsterTurningDuration = 0.5f;
    v.monsterSpeed = 2;
    v.platformTurningDuration = 0.5f;
    v.platformSpeed = 2;
    v.spikeTrapActivationDuration = 0.5f;
    v.spikeTrapEffectiveDuration = 1;
    v.spikeTrapAppearDuration = 0.1f;
    v.spikeTrapAppearEase = EaseCurve::OutBack;
    v.spikeTrapDisappearDuration = 0.2f;
    v.spikeTrapDisappearEase = EaseCurve::InQuad;
    v.bounceSpeed = 12;
    v.balloonCooldown = 3;
    v.balloonEffectiveDuration = 1;
    v.rollerSpeed = 8;
    v.rollerRotatingSpeed = 360;
    v.blinkClosingDuration = 1.5f;
    v.rotatorRestDuration = 2;
    v.rotatorRotatingDuration = 0.3f;
    v.gameEndDelay = 1.5f;
    v.overrideCoinSpawnRate = false;
    v.coinSpawnRate = 0;
    return v;
}

class LevelRig : public ::testing::Test {
protected:
    LevelRig()
        : runtime(std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock, 0.1f, 60})),
          physics(std::make_unique<Engine::PhysicsWorld2D>()),
          config(TestTuning()) {
        Engine::Physics2D::ResetSettings();
        PhysicsLayers::Configure();
        Ovra::ServiceLocator::Reset();
        audio = std::make_shared<FakeAudioManager>();
        boosters = std::make_shared<FakeBoosterManager>();
        skins = std::make_shared<FakeSkinManager>();
        Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(audio);
        Ovra::ServiceLocator::Provide<IBoosterManager>(boosters);
        Ovra::ServiceLocator::Provide<ISkinManager>(skins);

        templates = Engine::Object::Create("Templates");
        templates->SetActive(false);
        CharacterTemplateOptions options;
        options.landingEffect = &EntityClassInfo::Of<LandingEffect>();
        options.shieldBrokenEffect = &EntityClassInfo::Of<ShieldBrokenEffect>();
        characterTemplate = &CharacterTemplate::Create(templates, options);
        creator.AddTemplate(*characterTemplate);
        creator.AddTemplate(EffectTemplate<LandingEffect>("LandingEffect"));
        creator.AddTemplate(EffectTemplate<ShieldBrokenEffect>("ShieldBrokenEffect"));
        creator.AddTemplate(EffectTemplate<DeathEffect>("DeathEffect"));

        view = Engine::Object::Create("Level");
        characterLayer = Engine::Object::Create("Characters", view);
        entities = std::make_unique<DefaultEntityManager>(view->GetTransform());
        pools = std::make_unique<DefaultPoolManager>(creator);
        state = std::make_unique<DefaultStateManager>(*entities);
        state->SetDeathEffect(&EntityClassInfo::Of<DeathEffect>());
        characters = std::make_unique<DefaultCharacterManager>(*entities, characterLayer->GetTransform());
        entities->SetConfigManager(&config);
        entities->SetEntityCreator(&creator);
        entities->SetPoolManager(pools.get());
        entities->SetStateManager(state.get());
        entities->SetCharacterManager(characters.get());
        entities->SetPhysicsWorld(physics.get());

        detector = std::make_shared<ScriptedDetector>();
        controller = std::make_shared<DefaultController>(detector);
        entities->AddActivity(std::make_shared<CharacterActivity>(*entities, controller, nullptr));
        entities->AddActivity(std::make_shared<UpdateActivity>(*entities));
    }

    ~LevelRig() override {
        entities.reset();
        runtime.reset();
        physics.reset();
        Ovra::ServiceLocator::Reset();
        Engine::Physics2D::ResetSettings();
    }

    template <class T>
    T& EffectTemplate(const std::string& name) {
        Engine::Object* object = Engine::Object::Create(name, templates);
        return object->AddComponent<T>();
    }

    // Pushes a character and places it at a cell facing `direction`.
    Character& Spawn(Engine::Vec2 cell, MoveDirection direction = MoveDirection::Down) {
        characters->Push();
        characters->SetPosition({cell.x, cell.y, 0});
        characters->SetDirection(direction);
        Character* character = characters->GetCharacter();
        EXPECT_NE(character, nullptr);
        return *character;
    }

    // A static level piece: a box of `size` centred at `center`, on the Solid layer, with a Block entity
    // registered with the level.
    Block& Wall(Engine::Vec2 center, Engine::Vec2 size = {1, 1}) {
        Engine::Object* object = Engine::Object::Create("Wall", view);
        object->GetTransform().SetPosition({center.x, center.y, 0});
        object->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Static);
        object->AddComponent<Engine::BoxCollider2D>(size).SetLayer(PhysicsLayers::Solid);
        Block& block = object->AddComponent<Block>();
        entities->AddEntity(block);
        return block;
    }

    // A sticky block (a kinematic body, as platforms and rotator pieces are).
    Block& StickyBlock(Engine::Vec2 center, float rotation = 0, Engine::Vec2 size = {1, 1}) {
        Engine::Object* object = Engine::Object::Create("Sticky", view);
        object->GetTransform().SetPosition({center.x, center.y, 0});
        object->GetTransform().SetLocalRotationZ(rotation);
        auto& body = object->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Kinematic);
        body.SetFixedRotation(true);
        object->AddComponent<Engine::BoxCollider2D>(size).SetLayer(PhysicsLayers::Solid);
        object->AddComponent<TestSticker>();
        Block& block = object->AddComponent<Block>();
        entities->AddEntity(block);
        return block;
    }

    // A closed room of walls around the cells (0, 0) .. (width - 1, height - 1).
    void Room(int width, int height) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        Wall({(w - 1) / 2, -1}, {w + 2, 1});
        Wall({(w - 1) / 2, h}, {w + 2, 1});
        Wall({-1, (h - 1) / 2}, {1, h});
        Wall({w, (h - 1) / 2}, {1, h});
    }

    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) entities->ProcessUpdate(kStep);
    }
    // Steps until the character in play stands still (at most maxSteps); answers the steps taken.
    int StepUntilStopped(int maxSteps = 600) {
        for (int i = 1; i <= maxSteps; ++i) {
            Steps();
            Character* c = characters->GetCharacter();
            if (c && c->IsStopped()) return i;
        }
        return -1;
    }

    Engine::VirtualClock clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::PhysicsWorld2D> physics;
    std::shared_ptr<FakeAudioManager> audio;
    std::shared_ptr<FakeBoosterManager> boosters;
    std::shared_ptr<FakeSkinManager> skins;
    DefaultConfigManager config;
    DefaultEntityCreator creator;
    Engine::Object* templates = nullptr;
    Character* characterTemplate = nullptr;
    Engine::Object* view = nullptr;
    Engine::Object* characterLayer = nullptr;
    std::unique_ptr<DefaultEntityManager> entities;
    std::unique_ptr<DefaultPoolManager> pools;
    std::unique_ptr<DefaultStateManager> state;
    std::unique_ptr<DefaultCharacterManager> characters;
    std::shared_ptr<ScriptedDetector> detector;
    std::shared_ptr<DefaultController> controller;
};

}  // namespace Ruskel::Testing
