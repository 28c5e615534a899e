/*
 * Keeps one replaceable callback and runs it on request; without one, Rollback does nothing.
 */
#include "game/world/entity/rollbacker.h"

#include <utility>

namespace Ruskel {

Rollbacker& Rollbacker::OnRollback(Callback callback) {
    rollback_ = std::move(callback);
    return *this;
}

void Rollbacker::Rollback() {
    if (rollback_) rollback_();
}

}  // namespace Ruskel
