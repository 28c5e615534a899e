/*
 * Answers the owning rotator as a carrier, or null while unconnected.
 */
#include "game/world/rotators/can_rotate.h"

#include "game/world/rotators/rotator.h"

namespace Ruskel {

ICharacterCarrier* CanRotate::Carrier() const { return rotator_; }

}  // namespace Ruskel
