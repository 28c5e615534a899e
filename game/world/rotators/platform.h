#pragma once
// Platform (Ruskel::Platform, the moving platform; not the framework's platform queries): a block of
// Width() x Height() tiles that its Patroller moves back and forth at PlatformSpeed, waiting
// PlatformTurningDuration at each end, with the Platform sound at each reversal.
//
// Its origin is one of its tiles (the one the level parser met first, in its lowest row); LowerBound and
// UpperBound say how many tiles it reaches from the origin towards negative and positive x and y. The box
// collider and the picture (child "Render", a SpriteRenderer) cover exactly those tiles: both are
// centred at ((U.x - L.x) / 2, (U.y - L.y) / 2) from the origin and sized (L.x + U.x + 1, L.y + U.y + 1).
//
// Its object carries a kinematic Rigidbody2D, a BoxCollider2D, a Patroller, an Updater and a Scheduler.
// Main thread only.
#include <memory>

#include "framework/observer_handle.h"
#include "game/world/entity/entity.h"
#include "game/world/world_services.h"
#include "game/common/vec2_int.h"

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Ruskel {

class Patroller;

class Platform : public EntityClass<Platform> {
public:
    Platform() = default;
    // A template's clone starts with both bounds (0, 0) and its own subscriptions.
    Platform(const Platform& other) : EntityClass(other) {}
    ~Platform() override;

    Vec2Int LowerBound() const { return lowerBound_; }
    Vec2Int UpperBound() const { return upperBound_; }
    // A changed value resizes the collider and the picture.
    void SetLowerBound(Vec2Int bound);
    void SetUpperBound(Vec2Int bound);
    int Width() const { return lowerBound_.x + upperBound_.x + 1; }
    int Height() const { return lowerBound_.y + upperBound_.y + 1; }

    Patroller* GetPatroller() const { return patroller_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateSize();
    void OnBegin();
    void PlaySound();

    Vec2Int lowerBound_{};
    Vec2Int upperBound_{};
    Patroller* patroller_ = nullptr;
    Engine::BoxCollider2D* collider_ = nullptr;
    Engine::SpriteRenderer* renderer_ = nullptr;
    WorldServices services_;
    Ovra::ObserverHandle handle_;
};

}  // namespace Ruskel
