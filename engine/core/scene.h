#pragma once
// A registered scene: a name and the builder that creates its objects (with Object::Create).
#include <functional>
#include <string>

namespace Engine {

struct Scene {
    std::string name;
    std::function<void()> builder;
};

}  // namespace Engine
