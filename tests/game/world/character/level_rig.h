#pragma once
// A small level for the character, state and controller tests: the world rig
// (tests/game/world/world_rig.h) with its own tuning, shield values of 0.5 s from the booster and 0.25 s
// from the current skin, a character template and three effect templates of its own, the character and
// update activities with a controller that reads a scripted detector, and builders for walls and sticky
// blocks.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "tests/game/world/test_tuning.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/services/skin_manager.h"
#include "game/world/character/character.h"
#include "game/world/character/character_activity.h"
#include "game/world/character/character_carrier.h"
#include "game/world/character/character_template.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/update_activity.h"
#include "game/world/input/default_controller.h"
#include "game/world/input/input_detector.h"
#include "game/world/physics_layers.h"
#include "game/world/tuning/default_config_manager.h"
#include "tests/game/world/world_rig.h"

namespace Ruskel::Testing {

using WorldTesting::kStep;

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

inline DefaultConfigManager::Values TestTuning() { return WorldTesting::FixedTuning(12); }

class LevelRig : public WorldTesting::WorldRig {
protected:
    LevelRig() : WorldRig(TestTuning()) {
        boosters->shieldTime = 0.5;
        skins->current = Skin::Frog;
        skins->shieldBonus = 0.25;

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
        state.SetDeathEffect(&EntityClassInfo::Of<DeathEffect>());

        detector = std::make_shared<ScriptedDetector>();
        controller = std::make_shared<DefaultController>(detector);
        manager.AddActivity(std::make_shared<CharacterActivity>(manager, controller, nullptr));
        manager.AddActivity(std::make_shared<UpdateActivity>(manager));
    }

    template <class T>
    T& EffectTemplate(const std::string& name) {
        Engine::Object* object = Engine::Object::Create(name, templates);
        return object->AddComponent<T>();
    }

    // Pushes a character and places it at a cell facing `direction`.
    Character& Spawn(Engine::Vec2 cell, MoveDirection direction = MoveDirection::Down) {
        return PushCharacter(cell.x, cell.y, direction);
    }

    // A static level piece: a box of `size` centred at `center`, on the Solid layer, with a Block entity
    // registered with the level.
    Block& Wall(Engine::Vec2 center, Engine::Vec2 size = {1, 1}) {
        Engine::Object* object = Engine::Object::Create("Wall", view);
        object->GetTransform().SetPosition({center.x, center.y, 0});
        object->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Static);
        object->AddComponent<Engine::BoxCollider2D>(size).SetLayer(PhysicsLayers::Solid);
        Block& block = object->AddComponent<Block>();
        manager.AddEntity(block);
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
        manager.AddEntity(block);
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

    // Fixed steps of the world alone (no engine frame).
    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) manager.ProcessUpdate(kStep);
    }
    // Steps until the character in play stands still (at most maxSteps); answers the steps taken.
    int StepUntilStopped(int maxSteps = 600) {
        for (int i = 1; i <= maxSteps; ++i) {
            Steps();
            Character* c = characters.GetCharacter();
            if (c && c->IsStopped()) return i;
        }
        return -1;
    }

    Engine::Object* templates = nullptr;
    Character* characterTemplate = nullptr;
    std::shared_ptr<ScriptedDetector> detector;
    std::shared_ptr<DefaultController> controller;
};

}  // namespace Ruskel::Testing
