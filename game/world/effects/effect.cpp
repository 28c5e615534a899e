/*
 * Ties an effect's lifetime to its particle systems: Awake() collects them once and hooks the
 * Updater, whose begin callback starts them and whose update callback polls IsPlaying().
 */
#include "game/world/effects/effect.h"

#include "engine/core/object.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

void Effect::Awake() {
    Engine::Object& object = GetObject();
    for (Engine::ParticleSystem* system : object.GetComponentsInChildren<Engine::ParticleSystem>(true))
        particleSystems_.emplace_back(system);
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updater->OnBegin([this] { OnBegin(); }).OnUpdate([this](float) { OnUpdate(); });
}

bool Effect::IsPlaying() const {
    // A reference that yields null counts as finished, so it cannot keep the effect alive.
    for (const auto& ref : particleSystems_)
        if (const Engine::ParticleSystem* system = ref.Get(); system && system->IsAlive()) return true;
    return false;
}

void Effect::OnBegin() {
    for (const auto& ref : particleSystems_)
        if (Engine::ParticleSystem* system = ref.Get()) system->Play();
}

void Effect::OnUpdate() {
    // An effect without particle systems ends on its first update.
    if (!IsPlaying()) Kill();
}

}  // namespace Ruskel
