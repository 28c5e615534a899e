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
#include <array>
#include <cstddef>
#include <forward_list>
#include <functional>
#include <memory_resource>

#include "engine/core/ref.h"
#include "game/world/entity/entity_component.h"

namespace Ruskel {

class Updater;

// Puts one update callback of an Updater to sleep or wakes it (Updater::SetUpdateAwake), for the
// component that registered it; does nothing once the Updater is gone. Made by Updater::NextUpdateSwitch.
class UpdateSwitch {
public:
    UpdateSwitch() = default;
    void SetAwake(bool awake) const;

private:
    friend class Updater;
    Engine::Ref<Updater> updater_;
    std::size_t index_ = 0;
};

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
    // Runs the update callbacks that are awake with delta times TimeMultiplier().
    void ProcessUpdate(float delta);

    // The number of update callbacks registered; a callback's index is the count before its OnUpdate.
    std::size_t UpdateCount() const { return updateCount_; }
    // Puts update callback `index` to sleep or wakes it (callbacks are registered awake). A sleeping
    // callback is not run: for one that has nothing to do until its own component changes (an open door),
    // so that a level full of such things costs its steps nothing.
    void SetUpdateAwake(std::size_t index, bool awake);
    // The switch of the update callback that the next OnUpdate registers.
    UpdateSwitch NextUpdateSwitch();
    // False while every update callback sleeps (or none is registered): ProcessUpdate would run nothing,
    // and the update activity passes this Updater over.
    bool IsAwake() const { return awakeUpdates_ > 0; }

    // 1 when made; nothing changes it.
    float TimeMultiplier() const { return timeMultiplier_; }

private:
    struct UpdateEntry {
        UpdateCallback callback;
        bool awake = true;
    };
    // The lists' nodes are laid in the Updater itself while they fit (a monster's six do), further ones in
    // blocks the resource takes from the heap: callbacks are never removed, so nothing is handed back
    // before the Updater goes, and a level of many entities neither makes nor frees a block per callback.
    alignas(std::max_align_t) std::array<std::byte, 256> nodeBuffer_;
    std::pmr::monotonic_buffer_resource nodes_{nodeBuffer_.data(), nodeBuffer_.size()};
    // Each list holds the last registered callback first. A run walks it from the front, so a callback
    // that a running one registers lands before the walk and waits for the next run; the nodes stay in
    // place meanwhile.
    std::pmr::forward_list<Callback> beginCallbacks_{&nodes_};
    std::pmr::forward_list<Callback> endCallbacks_{&nodes_};
    std::pmr::forward_list<Callback> pauseCallbacks_{&nodes_};
    std::pmr::forward_list<Callback> resumeCallbacks_{&nodes_};
    std::pmr::forward_list<UpdateEntry> updateCallbacks_{&nodes_};
    std::size_t updateCount_ = 0;
    std::size_t awakeUpdates_ = 0;
    float timeMultiplier_ = 1.0f;
};

}  // namespace Ruskel
