#include "game/world/level/level_stage.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/physics/physics_world_2d.h"
#include "game/world/level/level_templates.h"
#include "game/world/level/level_view.h"
#include "game/world/physics_layers.h"
#include "game/world/pool/default_entity_creator.h"

namespace Ruskel {

namespace {

DefaultConfigManager LoadTuning(const std::optional<DefaultConfigManager::Values>& tuning) {
    return tuning ? DefaultConfigManager(*tuning) : DefaultConfigManager::Load();
}

}  // namespace

LevelStage::LevelStage(Options options)
    : physics_(std::make_unique<Engine::PhysicsWorld2D>()),
      config_(LoadTuning(options.tuning)),
      creator_(std::make_unique<DefaultEntityCreator>()) {
    PhysicsLayers::Configure();
    Engine::Object* templates = Engine::Object::Create("World Templates");
    templates->SetActive(false);
    templates_ = templates;
    LevelTemplates::AddTo(*creator_, *templates);

    LevelView::Setup setup;
    setup.configManager = &config_;
    setup.entityCreator = creator_.get();
    setup.cameraRig = options.cameraRig;
    setup.inputDetector = std::move(options.inputDetector);
    setup.physicsWorld = physics_.get();
    setup.random = std::move(options.random);
    Engine::Object* viewObject = Engine::Object::Create("Level");
    viewObject_ = viewObject;
    view_ = &viewObject->AddComponent<LevelView>(std::move(setup));
}

LevelStage::~LevelStage() {
    // The world goes first: every body and collider lets go of its Box2D handles at once and Box2D frees
    // its memory whole, instead of taking each shape out of its broad phase one by one (a level of 64k
    // pickups spent most of its teardown there). No contact is delivered during a teardown either way.
    // The world stops being the current one when it goes.
    physics_.reset();
    if (Engine::Object* viewObject = viewObject_.Get()) Engine::Object::DestroyImmediate(viewObject);
    if (Engine::Object* templates = templates_.Get()) Engine::Object::DestroyImmediate(templates);
}

Engine::Object& LevelStage::ViewObject() const { return view_->GetObject(); }

}  // namespace Ruskel
