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

    int Stars() const { return stars_; }
    void SetStars(int stars);

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

    Engine::Sprite enabledStarSprite_;
    Engine::Sprite disabledStarSprite_;
    std::vector<Engine::Ref<Engine::UiImage>> starImages_;

protected:
    void Awake() override { Refresh(); }

private:
    void Refresh();
    int stars_ = 0;
};

}  // namespace Ruskel
