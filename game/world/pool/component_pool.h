#pragma once
// ComponentPool<T>: a pool of engine components (one per scene object) that reuses instances instead of
// destroying them.
//
// Create() hands out the most recently returned instance (last in, first out) and makes a new one with
// its creator only when none rests; every object it makes gets a ComponentPoolIndexer holding the
// instance's position among the active ones, so Destroy() is constant time (the last active instance
// moves into the freed place). Create() activates the object; the default destroyer deactivates it.
// Nothing is freed: resting instances live as long as the scene objects do.
//
// Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "game/world/pool/component_pool_indexer.h"
#include "game/world/pool/object_pool.h"

namespace Ruskel {

template <class T>
class ComponentPool : public IObjectPool<T> {
public:
    // Instantiates a template object and deactivates the clone.
    class DefaultCreator final : public IObjectCreator<T> {
    public:
        explicit DefaultCreator(const T& templateInstance) : template_(&templateInstance) {}
        T* Create() override {
            T* clone = Engine::Object::Instantiate(*template_);
            if (clone) clone->GetObject().SetActive(false);
            return clone;
        }

    private:
        const T* template_;
    };

    // Instantiates the template registered under a resource path (Engine::Prefabs) and deactivates it.
    class PrefabCreator final : public IObjectCreator<T> {
    public:
        explicit PrefabCreator(std::string path) : path_(std::move(path)) {}
        T* Create() override {
            Engine::Object* object = Engine::Prefabs::Instantiate(path_);
            if (!object) return nullptr;
            T* instance = object->GetComponent<T>();
            object->SetActive(false);
            if (!instance) Engine::Object::Destroy(object);
            return instance;
        }

    private:
        std::string path_;
    };

    // Deactivates the instance's object.
    class DefaultDestroyer final : public IObjectDestroyer<T> {
    public:
        bool Destroy(T* instance) override {
            instance->GetObject().SetActive(false);
            return true;
        }
    };

    // `destroyer` nullptr: the default destroyer.
    explicit ComponentPool(std::unique_ptr<IObjectCreator<T>> creator,
                           std::unique_ptr<IObjectDestroyer<T>> destroyer = nullptr)
        : creator_(std::move(creator)),
          destroyer_(destroyer ? std::move(destroyer) : std::make_unique<DefaultDestroyer>()) {}
    // Clones of a template object (which stays where it is; keep it inactive).
    explicit ComponentPool(const T& templateInstance) : ComponentPool(std::make_unique<DefaultCreator>(templateInstance)) {}
    // Instances of the template registered under `path`.
    explicit ComponentPool(std::string path) : ComponentPool(std::make_unique<PrefabCreator>(std::move(path))) {}

    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // An instance with its object active, or nullptr when none rests and the creator makes none.
    T* Create() override {
        if (inactiveInstances_.empty()) {
            T* instance = creator_->Create();
            if (!instance) return nullptr;
            auto& indexer = instance->GetObject().template AddComponent<ComponentPoolIndexer>();
            indexer.Instance = instance;
            inactiveInstances_.push_back(&indexer);
        }
        ComponentPoolIndexer* indexer = inactiveInstances_.back();
        inactiveInstances_.pop_back();
        indexer->Index = static_cast<int>(activeInstances_.size());
        activeInstances_.push_back(indexer);
        T* instance = static_cast<T*>(indexer->Instance);
        instance->GetObject().SetActive(true);
        return instance;
    }

    // False for an object this pool did not make and for one already resting; otherwise puts it to rest
    // and answers the destroyer's answer.
    bool Destroy(T* instance) override {
        if (!instance) return false;
        auto* indexer = instance->GetObject().template GetComponent<ComponentPoolIndexer>();
        if (!indexer) return false;
        const int index = indexer->Index;
        if (index < 0 || static_cast<std::size_t>(index) >= activeInstances_.size() ||
            activeInstances_[static_cast<std::size_t>(index)] != indexer) {
            return false;
        }
        inactiveInstances_.push_back(indexer);
        indexer->Index = -1;
        const std::size_t last = activeInstances_.size() - 1;
        if (static_cast<std::size_t>(index) != last) {
            activeInstances_[static_cast<std::size_t>(index)] = activeInstances_[last];
            activeInstances_[static_cast<std::size_t>(index)]->Index = index;
        }
        activeInstances_.pop_back();
        return destroyer_->Destroy(instance);
    }

    // Handed out, and resting (the last one is handed out next).
    const std::vector<ComponentPoolIndexer*>& ActiveInstances() const { return activeInstances_; }
    const std::vector<ComponentPoolIndexer*>& InactiveInstances() const { return inactiveInstances_; }

private:
    std::unique_ptr<IObjectCreator<T>> creator_;
    std::unique_ptr<IObjectDestroyer<T>> destroyer_;
    std::vector<ComponentPoolIndexer*> activeInstances_;
    std::vector<ComponentPoolIndexer*> inactiveInstances_;
};

}  // namespace Ruskel
