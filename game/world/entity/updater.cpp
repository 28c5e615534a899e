/*
 * Registers callbacks at the front of their lists and runs each list front to back, so the newest
 * goes first. Update callbacks also carry an awake flag, and a running count of the awake ones
 * lets IsAwake answer without walking the list. A switch reaches one flag through a weak route:
 * its index and a reference to the Updater.
 */
#include "game/world/entity/updater.h"

#include <iterator>
#include <utility>

namespace Ruskel {
namespace {

void RunLastFirst(std::pmr::forward_list<Updater::Callback>& callbacks) {
    for (Updater::Callback& callback : callbacks)
        if (callback) callback();
}

}  // namespace

Updater::Updater(const Updater& other) : Cloneable(other), timeMultiplier_(other.timeMultiplier_) {}

Updater& Updater::OnBegin(Callback callback) {
    beginCallbacks_.push_front(std::move(callback));
    return *this;
}

Updater& Updater::OnEnd(Callback callback) {
    endCallbacks_.push_front(std::move(callback));
    return *this;
}

Updater& Updater::OnPause(Callback callback) {
    pauseCallbacks_.push_front(std::move(callback));
    return *this;
}

Updater& Updater::OnResume(Callback callback) {
    resumeCallbacks_.push_front(std::move(callback));
    return *this;
}

Updater& Updater::OnUpdate(UpdateCallback callback) {
    updateCallbacks_.push_front({std::move(callback), true});
    ++updateCount_;
    ++awakeUpdates_;
    return *this;
}

void Updater::SetUpdateAwake(std::size_t index, bool awake) {
    if (index >= updateCount_) return;
    // The list holds the last registered first.
    auto entry = updateCallbacks_.begin();
    // With three callbacks registered, index 0 is the oldest and sits two nodes past the front: 3
    // - 1 - 0 = 2.
    std::advance(entry, updateCount_ - 1 - index);
    // An unchanged flag must not touch the count, or IsAwake would drift from the flags.
    if (entry->awake == awake) return;
    entry->awake = awake;
    if (awake)
        ++awakeUpdates_;
    else
        --awakeUpdates_;
}

UpdateSwitch Updater::NextUpdateSwitch() {
    UpdateSwitch result;
    result.updater_ = Engine::Ref<Updater>(this);
    // The index belongs to the next OnUpdate, so take the switch directly before that call.
    result.index_ = updateCount_;
    return result;
}

void UpdateSwitch::SetAwake(bool awake) const {
    if (Updater* updater = updater_.Get()) updater->SetUpdateAwake(index_, awake);
}

void Updater::Begin() { RunLastFirst(beginCallbacks_); }
void Updater::End() { RunLastFirst(endCallbacks_); }
void Updater::Pause() { RunLastFirst(pauseCallbacks_); }
void Updater::Resume() { RunLastFirst(resumeCallbacks_); }

void Updater::ProcessUpdate(float delta) {
    const float scaled = delta * timeMultiplier_;
    for (UpdateEntry& entry : updateCallbacks_)
        if (entry.awake && entry.callback) entry.callback(scaled);
}

}  // namespace Ruskel
