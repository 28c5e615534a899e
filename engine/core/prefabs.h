#pragma once
// Prefabs: object templates registered by resource path ("Prefabs/UI/BlockDialog").
//
// Instantiate makes a new object named after the last path segment and runs the template's builder on
// it; its components receive Awake/OnEnable once the builder has returned. The registry is global and
// main-thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Engine {

class Prefabs {
public:
    static void Register(std::string path, std::function<void(Object&)> build);
    static bool Has(std::string_view path);
    // Unknown path: nullptr, and an error naming the path logged (once per path).
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
    // Instantiates and answers the new object's first T (nullptr when the path is unknown or has no T).
    template <class T> static T* Instantiate(std::string_view path, Object* parent = nullptr) {
        Object* o = Instantiate(path, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static void Unregister(std::string_view path);
    // Forgets every template and the "already logged" set (tests).
    static void Clear();
};

}  // namespace Engine
