#pragma once
// A check shared by the menu's self-animating dialogs that close on their frame's close button and on
// their backdrop: during the 0.25 s opening both presses do nothing at all (no sound, no click, no
// closing); once open, each closes the dialog with its click ("close" with a tap sound, "outside"
// without).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/recording_audio_backend.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel::Testing {

// `opener`: the menu's button that opens the dialog; `dialog`: the dialog's path ("Canvas/ShopDialog").
inline void ExpectClosePressesOnlyOnceOpen(const std::string& opener, const std::string& dialog) {
    struct Case {
        bool backdrop;
        const char* click;
        int tapSounds;
    } cases[] = {{false, "close", 1}, {true, "outside", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        GameRig rig;
        ASSERT_TRUE(rig.StartGame(0));
        auto& h = rig.Harness();
        auto taps = [&] {
            int n = 0;
            for (const auto& call : rig.audio->Calls())
                if (call.kind == Engine::RecordingAudioBackend::CallKind::PlaySound && call.path == "Audio/sfx_tap") ++n;
            return n;
        };
        auto press = [&] {
            if (c.backdrop) h.TapAt({5, 5});  // the dimmed backdrop in the screen's corner, beside the frame
            else EXPECT_TRUE(h.Tap(dialog + "/Layer/Close"));
        };
        ASSERT_TRUE(h.Tap(opener));
        const int tapsBefore = taps();
        const std::size_t clicks = rig.analytics->Clicks().size();
        press();
        EXPECT_EQ(taps(), tapsBefore);
        EXPECT_EQ(rig.analytics->Clicks().size(), clicks);
        h.Advance(0.5);
        EXPECT_TRUE(h.IsShown(dialog));
        press();
        EXPECT_EQ(rig.analytics->Clicks().back(), c.click);
        EXPECT_EQ(taps(), tapsBefore + c.tapSounds);
        h.Advance(0.3);
        EXPECT_EQ(h.Find(dialog), nullptr);
    }
}

}  // namespace Ruskel::Testing
