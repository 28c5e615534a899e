#pragma once
// DialogFadeBackground: the dimmed backdrop behind a self-animating dialog: a full-screen button whose
// press calls OutsideCallback (when set). Without a callback a tap beside the dialog does nothing, but
// the backdrop still keeps touches from the screen under it. Build() makes it as the node's child
// "FadeBackground" (first child: drawn under the dialog).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Ruskel {

class DialogFadeBackground : public Engine::Component {
public:
    std::function<void()> OutsideCallback;

    void OnOutsidePressed();
    Engine::RectTransform* Background() const { return background_.Get(); }

    static DialogFadeBackground& Build(Engine::Object& parent);

private:
    Engine::Ref<Engine::RectTransform> background_;
};

}  // namespace Ruskel
