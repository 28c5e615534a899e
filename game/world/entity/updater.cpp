#include "game/world/entity/updater.h"

#include <utility>

namespace Ruskel {
namespace {

void RunLastFirst(std::forward_list<Updater::Callback>& callbacks) {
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
    updateCallbacks_.push_front(std::move(callback));
    return *this;
}

void Updater::Begin() { RunLastFirst(beginCallbacks_); }
void Updater::End() { RunLastFirst(endCallbacks_); }
void Updater::Pause() { RunLastFirst(pauseCallbacks_); }
void Updater::Resume() { RunLastFirst(resumeCallbacks_); }

void Updater::ProcessUpdate(float delta) {
    const float scaled = delta * timeMultiplier_;
    for (UpdateCallback& callback : updateCallbacks_)
        if (callback) callback(scaled);
}

}  // namespace Ruskel
