#pragma once
// Coin: a pickup. When the character's body enters its trigger: the Coin sound, CoinCollected raised on
// the entity manager's observers, a GetCoinEffect at the coin, and the coin leaves the level. A coin
// that has been collected ignores every further contact (no double credit), and stays collected for the
// whole attempt (it has no Rollbacker).
#include "engine/physics/contact_receiver_2d.h"
#include "game/world/effects/sound_source.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class Coin : public EntityClass<Coin>, public Engine::ContactReceiver2D {
public:
    Coin() = default;
    Coin(const Coin& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    SoundSource sound_;
};

}  // namespace Ruskel
