#pragma once
// DotProgressBar: a row of dots of which the first `value` are highlighted out of `max`
// ("Prefabs/UI/DotProgressBar"). Dots are made from the `dot` template object on demand, once, and
// reused; the row never shrinks: dots beyond `max` are hidden.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace Ruskel {

class DotProgressBar : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/DotProgressBar";

    void SetProgress(int value, int max);
    std::size_t DotCount() const { return list_.size(); }
    Engine::Object* Dot(std::size_t index) const { return index < list_.size() ? list_[index].Get() : nullptr; }

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    // The template of one dot (an inactive object with a UiImage, outside the row).
    Engine::Ref<Engine::Object> dot;
    Engine::Sprite highlighed;
    Engine::Sprite normal;

private:
    std::vector<Engine::Ref<Engine::Object>> list_;
};

}  // namespace Ruskel
