#include "game/world/entity/updater.h"

#include <utility>

namespace Ruskel {
namespace {

void RunLastFirst(std::deque<Updater::Callback>& callbacks) {
    for (std::size_t i = callbacks.size(); i-- > 0;)
        if (callbacks[i]) callbacks[i]();
}

}  // namespace

Updater::Updater(const Updater& other) : Cloneable(other), timeMultiplier_(other.timeMultiplier_) {}

Updater& Updater::OnBegin(Callback callback) {
    beginCallbacks_.push_back(std::move(callback));
    return *this;
}

Updater& Updater::OnEnd(Callback callback) {
    endCallbacks_.push_back(std::move(callback));
    return *this;
}

Updater& Updater::OnPause(Callback callback) {
    pauseCallbacks_.push_back(std::move(callback));
    return *this;
}

Updater& Updater::OnResume(Callback callback) {
    resumeCallbacks_.push_back(std::move(callback));
    return *this;
}

Updater& Updater::OnUpdate(UpdateCallback callback) {
    updateCallbacks_.push_back(std::move(callback));
    updateAwake_.push_back(1);
    ++awakeUpdates_;
    return *this;
}

void Updater::SetUpdateAwake(std::size_t index, bool awake) {
    if (index >= updateAwake_.size() || (updateAwake_[index] != 0) == awake) return;
    updateAwake_[index] = awake ? 1 : 0;
    if (awake)
        ++awakeUpdates_;
    else
        --awakeUpdates_;
}

void Updater::Begin() { RunLastFirst(beginCallbacks_); }
void Updater::End() { RunLastFirst(endCallbacks_); }
void Updater::Pause() { RunLastFirst(pauseCallbacks_); }
void Updater::Resume() { RunLastFirst(resumeCallbacks_); }

void Updater::ProcessUpdate(float delta) {
    const float scaled = delta * timeMultiplier_;
    for (std::size_t i = updateCallbacks_.size(); i-- > 0;)
        if (updateAwake_[i] && updateCallbacks_[i]) updateCallbacks_[i](scaled);
}

}  // namespace Ruskel
