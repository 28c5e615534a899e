#pragma once
// BlockDialog: a full-screen overlay that takes every touch while it exists ("Prefabs/UI/BlockDialog"):
// shown while a rewarded ad is awaited, so nothing under it can be pressed meanwhile.
//
//   BlockDialog& blocker = BlockDialog::Show(canvas);
//   ...
//   blocker.Hide();
#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace Ruskel {

class BlockDialog : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/BlockDialog";

    // Under the canvas's object, with the template's local values.
    static BlockDialog& Show(Engine::Canvas& canvas);
    void Hide();

    static void RegisterTemplate();
    static void Build(Engine::Object& root);
};

}  // namespace Ruskel
