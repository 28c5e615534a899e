#pragma once
// Teleporter: one end of a pair of teleporters that share a portal id (0 to 19; -1 = none).
//
// Linking: setting PortalId unlinks from the old partner and links with the first other registered
// teleporter of the same id (FindEntities<Teleporter>() order); both become each other's partner. A third
// teleporter of the same id takes the first one found, whose earlier partner keeps pointing at it.
//
// Teleporting: when the character's body enters a teleporter that is not teleporting and has a partner,
// both are marked teleporting (this one as the source), the character's body is moved to the partner's
// body (its velocity kept, so it goes on the same way), a TeleportInEffect is left here and the
// character's BeginTeleporting() runs. Arriving inside the partner does nothing (it is teleporting), nor
// does leaving the source. When the moving character leaves the destination, both stop teleporting, a
// TeleportOutEffect is left there and the character's EndTeleporting() runs; leaving it while stopped
// changes nothing, so a character that stops on the destination ends the teleport when it dashes out.
//
// A hit rollback while a pair is teleporting (the character died or was thrown back between entering
// and leaving the destination) ends the teleport: both stop teleporting and the character in play shows
// its motion effects again, so the pair is never left stuck in the teleporting state.
//
// Added to a level: unlinked with id -1, not teleporting, not source; the tile handler then sets the id.
#include "engine/core/ref.h"
#include "engine/physics/contact_receiver_2d.h"
#include "game/world/entity/entity.h"

namespace Engine {
class Rigidbody2D;
}

namespace Ruskel {

class Teleporter : public EntityClass<Teleporter>, public Engine::ContactReceiver2D {
public:
    static constexpr int kNoPortal = -1;

    Teleporter() = default;
    Teleporter(const Teleporter& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    int PortalId() const { return portalId_; }
    // The same id does nothing; otherwise unlink (when the old id was not -1), store, link (when the new
    // id is not -1).
    void SetPortalId(int portalId);

    Teleporter* LinkedTeleporter() const { return linked_.Get(); }
    bool IsTeleporting() const { return isTeleporting_; }
    bool IsSourceTeleporter() const { return isSource_; }

    // Pairs with the first other registered teleporter of the same id; nothing when there is none.
    void Link();
    // Forgets the partner, and the partner forgets its own.
    void Unlink();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void OnBegin();
    void OnRollback();
    Engine::Vec2 BodyPosition() const;

    Engine::Rigidbody2D* body_ = nullptr;
    int portalId_ = kNoPortal;
    Engine::Ref<Teleporter> linked_;
    bool isTeleporting_ = false;
    bool isSource_ = false;
};

}  // namespace Ruskel
