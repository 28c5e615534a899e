#pragma once
// StarLayer: a row of star images of which the first Stars are lit ("Prefabs/UI/StarLayer", three
// stars). A count above the number of images lights them all; 0 or less lights none. Setting the same
// count again changes nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"

namespace Ruskel {

class StarLayer : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StarLayer";

    int Stars() const { return _stars; }
    void SetStars(int stars);

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    Engine::Sprite _enabledStarSprite;
    Engine::Sprite _disabledStarSprite;
    std::vector<Engine::Ref<Engine::UiImage>> _starImages;

protected:
    void Awake() override { Refresh(); }

private:
    void Refresh();
    int _stars = 0;
};

}  // namespace Ruskel
