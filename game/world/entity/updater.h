#pragma once
// Updater: the callbacks of an entity for the moments of its life and for every fixed step.
//
// The entity manager runs Begin() when it registers the entity and End() when it removes it; the update
// activity runs ProcessUpdate(step) on every registered Updater in each fixed step; the level view's pause
// and resume run Pause() and Resume(). Every run goes from the last registered callback to the first; the
// count is taken when the run starts, so callbacks appended during a run wait for the next one.
//
// Components register their callbacks once, when their object is created (Awake), and never remove them,
// so a pooled object keeps its callbacks across reuse. A copy (a template's clone) starts without
// callbacks: the clone's own components register theirs.
#include <forward_list>
#include <functional>

#include "game/world/entity/entity_component.h"

namespace Ruskel {

class Updater : public Engine::Cloneable<Updater, EntityComponent> {
public:
    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(float)>;

    Updater() = default;
    Updater(const Updater& other);

    // Each appends the callback to its list and answers this Updater, so registrations chain.
    Updater& OnBegin(Callback callback);
    Updater& OnEnd(Callback callback);
    Updater& OnPause(Callback callback);
    Updater& OnResume(Callback callback);
    Updater& OnUpdate(UpdateCallback callback);

    void Begin();
    void End();
    void Pause();
    void Resume();
    // Runs the update callbacks with delta times TimeMultiplier().
    void ProcessUpdate(float delta);

    // 1 when made; nothing changes it.
    float TimeMultiplier() const { return timeMultiplier_; }

private:
    // Each list holds the last registered callback first. A run walks it from the front, so a callback
    // that a running one registers lands before the walk and waits for the next run; the nodes stay in
    // place meanwhile. An empty list allocates nothing (most entities use two or three of the five).
    std::forward_list<Callback> beginCallbacks_;
    std::forward_list<Callback> endCallbacks_;
    std::forward_list<Callback> pauseCallbacks_;
    std::forward_list<Callback> resumeCallbacks_;
    std::forward_list<UpdateCallback> updateCallbacks_;
    float timeMultiplier_ = 1.0f;
};

}  // namespace Ruskel
