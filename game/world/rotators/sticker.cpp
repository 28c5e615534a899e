/*
 * Restores the template stickiness at each begin, so a value set during earlier play does not
 * carry over.
 */
#include "game/world/rotators/sticker.h"

#include "engine/core/object.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

void Sticker::Awake() {
    Updater* updater = GetObject().GetComponent<Updater>();
    if (!updater) updater = &GetObject().AddComponent<Updater>();
    updater->OnBegin([this] { isSticky_ = templateValue_; });
}

}  // namespace Ruskel
