/*
 * Renders the level scene and its dialogs and judges the result from pixels and node rectangles.
 * Each test starts level 0 through the rig, brings up the screen it wants, captures an image and
 * then reads colours from it, while the layout checks ask the live nodes for their rectangles. The
 * fixed numbers assume a screen of 540 by 960 pixels. Colour checks are ranges or comparisons
 * rather than exact values, so small changes in the art pass. The taps that leave a dialog come
 * last, because the checks before them need it still open.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "tests/game/ui/level/level_flow_rig.h"

namespace Ruskel {
namespace {

using Testing::LevelFlowRig;

class LevelScreenshots : public ::testing::Test {
protected:
    // Reads one pixel, at the node's centre with the fraction cut off, so a centre of (269.5,
    // 40.9) reads (269, 40). What is drawn on top there counts, such as an icon over a button's
    // face.
    Engine::Color32 At(const std::shared_ptr<Engine::Image>& shot, std::string_view path) {
        const Engine::Vec2 c = rig.h.CenterOf(path);
        return shot->PixelAt(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    // The node lies on the screen, and its text (when it has one) inside the node's rectangle.
    void ExpectOnScreen(std::string_view path) {
        // The assertion returns from this helper only, so the calling test goes on after a missing
        // node.
        Engine::Object* node = rig.h.Find(path);
        ASSERT_NE(node, nullptr) << path;
        const Engine::Rect r = node->GetComponent<Engine::RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, 0) << path;
        EXPECT_GE(r.y, 0) << path;
        // Half a unit of slack absorbs rounding in the layout: a right edge at 540.4 passes, one
        // at 541 fails.
        EXPECT_LE(r.XMax(), 540.5f) << path;
        EXPECT_LE(r.YMax(), 960.5f) << path;
        if (auto* text = node->GetComponentInChildren<Engine::UiText>()) {
            // The drawn text is measured from the left edge of the text's own rectangle, so its
            // limits are 0 and that rectangle's width, not screen positions. Only the horizontal
            // extent is checked.
            const Engine::Rect drawn = text->DrawnRect();
            EXPECT_GE(drawn.x, -0.5f) << path;
            EXPECT_LE(drawn.XMax(), text->GetRect()->Size().x + 0.5f) << path;
        }
    }
    // Samples every eighth pixel, 68 columns by 120 rows, and keeps the top four bits of each
    // channel so that near shades count as one. For example (200, 100, 50) becomes 12, 6 and 3,
    // packed as 0xC63.
    static int DistinctColours(const std::shared_ptr<Engine::Image>& shot) {
        std::set<int> colours;
        for (int y = 0; y < 960; y += 8)
            for (int x = 0; x < 540; x += 8) {
                const Engine::Color32 p = shot->PixelAt(x, y);
                colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
            }
        return static_cast<int>(colours.size());
    }

    LevelFlowRig rig;
};

TEST_F(LevelScreenshots, TheLevelScreenShowsTheLevelUnderItsButtons) {
    ASSERT_NE(rig.StartLevel(0), nullptr);
    auto shot = rig.h.Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(DistinctColours(shot), 20);  // walls, pickups, the character, the bar: not blank
    for (const char* path : {"Canvas/Top/Pause", "Canvas/Top/Shield", "Canvas/Top/GoldBar"}) ExpectOnScreen(path);
    const Engine::Color32 pause = At(shot, "Canvas/Top/Pause");
    EXPECT_GT(pause.r, 200);  // the orange face, or its white icon
    const Engine::Color32 shield = At(shot, "Canvas/Top/Shield");
    EXPECT_GT(shield.b, 150);
    // The world is drawn in the middle of the screen (walls or floor, not the empty background).
    const Engine::Color32 middle = shot->PixelAt(270, 480);
    const Engine::Color32 corner = shot->PixelAt(2, 958);
    EXPECT_NE(middle, corner);
    EXPECT_TRUE(rig.h.Tap("Canvas/Top/Shield"));  // nothing covers the buttons
    rig.services.ads->Answer({true, ""});
}

TEST_F(LevelScreenshots, ThePauseDialogDimsTheLevelAndShowsItsButtons) {
    ASSERT_NE(rig.StartLevel(0), nullptr);
    // Taken before the dialog opens, since the same pixel is compared again under it. The sums may
    // be equal, so a spot that is already black passes too.
    const Engine::Color32 before = rig.h.Capture()->PixelAt(40, 900);
    ASSERT_TRUE(rig.h.Tap("Canvas/Top/Pause"));
    rig.Settle();
    auto shot = rig.h.Capture();
    const Engine::Color32 dimmed = shot->PixelAt(40, 900);
    EXPECT_LE(dimmed.r + dimmed.g + dimmed.b, before.r + before.g + before.b);
    EXPECT_GT(shot->PixelAt(270, 620).r, 200);  // the light face of the frame
    for (const char* path : {"Canvas/PauseDialog/Layer/Sound", "Canvas/PauseDialog/Layer/Music",
                             "Canvas/PauseDialog/Layer/Home", "Canvas/PauseDialog/Layer/Resume",
                             "Canvas/PauseDialog/Layer/Header"})
        ExpectOnScreen(path);
    // Home and Resume side by side, apart.
    const Engine::Rect home = rig.h.Find("Canvas/PauseDialog/Layer/Home")->GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect resume =
        rig.h.Find("Canvas/PauseDialog/Layer/Resume")->GetComponent<Engine::RectTransform>()->ScreenRect();
    // Strictly less, so buttons that merely touch fail as well.
    EXPECT_LT(home.XMax(), resume.x);
    // The face beside the label is green.
    const Engine::Color32 green = shot->PixelAt(static_cast<int>(resume.x + 14), static_cast<int>(resume.y + resume.height / 2));
    EXPECT_GT(green.g, green.r);
    EXPECT_TRUE(rig.h.Tap("Canvas/PauseDialog/Layer/Resume"));
}

TEST_F(LevelScreenshots, TheCompletedDialogLightsTheStarsOfTheAttempt) {
    LevelScene* scene = rig.StartLevel(0);
    ASSERT_NE(scene, nullptr);
    // The loop below wants all three stars lit, so this solution has to earn the full rating.
    rig.PlaySolution(0);
    ASSERT_TRUE(rig.WaitForShown("Canvas/LevelCompletedDialog"));
    rig.Settle();
    auto shot = rig.h.Capture();
    for (int i = 0; i < 3; ++i) {
        const std::string star = "Canvas/LevelCompletedDialog/Layer/StarLayer/Star" + std::to_string(i);
        const Engine::Color32 p = At(shot, star);
        EXPECT_GT(p.r, 200) << star;  // lit: gold
        EXPECT_GT(p.g, 140) << star;
        EXPECT_LT(p.b, 140) << star;
    }
    for (const char* path : {"Canvas/LevelCompletedDialog/Layer/Next", "Canvas/LevelCompletedDialog/Layer/ChestLayer",
                             "Canvas/LevelCompletedDialog/Layer/Header", "Canvas/LevelCompletedDialog/Layer/Close"})
        ExpectOnScreen(path);
    EXPECT_TRUE(rig.h.Tap("Canvas/LevelCompletedDialog/Layer/Next"));
}

}  // namespace
}  // namespace Ruskel
