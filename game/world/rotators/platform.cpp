/*
 * Joins a Patroller, a box collider and a sprite into one moving block whose tile bounds drive
 * both shapes. Awake finds the parts and hooks the Updater; each begin loads the speed and turning
 * time from the config and starts listening for direction changes, and each end stops listening.
 * Awake and the bound setters all go through UpdateSize, which keeps the collider and the picture
 * matched.
 */
#include "game/world/rotators/platform.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/audio_ids.h"
#include "game/world/enemies/patroller.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

Platform::~Platform() = default;

void Platform::Awake() {
    Engine::Object& object = GetObject();
    patroller_ = &object.GetOrAddComponent<Patroller>();
    collider_ = object.GetComponent<Engine::BoxCollider2D>();
    if (Engine::Object* render = object.FindChild("Render")) renderer_ = render->GetComponent<Engine::SpriteRenderer>();
    // Zero bounds make the first UpdateSize give a block of one tile centred on the origin.
    lowerBound_ = {};
    upperBound_ = {};
    UpdateSize();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updater->OnBegin([this] { OnBegin(); }).OnEnd([this] { handle_.Clear(); });
}

void Platform::OnDestroy() { handle_.Clear(); }

void Platform::OnBegin() {
    if (!patroller_) return;
    IEntityManager* manager = EntityManager();
    if (const IConfigManager* config = manager ? manager->ConfigManager() : nullptr) {
        patroller_->SetSpeed(config->PlatformSpeed());
        patroller_->SetTurningDuration(config->PlatformTurningDuration());
    }
    // The old subscription is dropped before binding, so a repeated begin does not stack a second
    // sound on each reversal.
    handle_.Clear();
    handle_.Bind(patroller_->Observer()).AddObserver({.OnDirectionChanged = [this] { PlaySound(); }});
}

void Platform::PlaySound() {
    services_.PlaySound(Audio::Platform);
}

void Platform::SetLowerBound(Vec2Int bound) {
    if (bound == lowerBound_) return;
    lowerBound_ = bound;
    UpdateSize();
}

void Platform::SetUpperBound(Vec2Int bound) {
    if (bound == upperBound_) return;
    upperBound_ = bound;
    UpdateSize();
}

void Platform::UpdateSize() {
    // Dividing as float keeps half tiles: with lower x 1 and upper x 2 the width is 4 and the
    // centre lies at 0.5.
    const Engine::Vec2 offset{static_cast<float>(upperBound_.x - lowerBound_.x) / 2,
                              static_cast<float>(upperBound_.y - lowerBound_.y) / 2};
    const Engine::Vec2 size{static_cast<float>(Width()), static_cast<float>(Height())};
    if (collider_) {
        collider_->SetOffset(offset);
        collider_->SetSize(size);
    }
    if (renderer_) {
        renderer_->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
        renderer_->SetSize(size);
    }
}

}  // namespace Ruskel
