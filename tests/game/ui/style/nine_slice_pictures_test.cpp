// Every nine-sliced picture of the game (those the picture manifest lists with "slice" borders) is larger
// than its two borders in both directions and its centre is opaque everywhere, so a picture stretched to
// any size (a tall bar, an input field, a check box) never shows a transparent band in its middle.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/render/image.h"

namespace Ruskel {
namespace {

TEST(NineSlicePictures, EveryOneIsLargerThanItsBordersAndFillsItsCentre) {
    const std::optional<std::string> text = Engine::Resources::LoadText("Images/manifest");
    ASSERT_TRUE(text) << "Images/manifest";
    const std::optional<Engine::Json> manifest = Engine::ParseJson(*text);
    ASSERT_TRUE(manifest && manifest->contains("pictures"));
    int sliced = 0;
    for (const Engine::Json& picture : manifest->at("pictures")) {
        if (!picture.contains("slice")) continue;
        ++sliced;
        const std::string path = picture.at("path").get<std::string>();
        SCOPED_TRACE(path);
        const auto border = picture.at("slice").get<std::array<int, 4>>();  // left, top, right, bottom
        std::shared_ptr<Engine::Image> image = Engine::Image::Load(path);
        ASSERT_NE(image, nullptr);
        const int x0 = border[0], x1 = image->Width() - border[2];
        const int y0 = border[1], y1 = image->Height() - border[3];
        ASSERT_LT(x0, x1) << "no centre column";
        ASSERT_LT(y0, y1) << "no centre row";
        int holes = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image->PixelAt(x, y).a != 255) ++holes;
        EXPECT_EQ(holes, 0) << "pixels of the centre that are not opaque";
    }
    EXPECT_GE(sliced, 8);
}

}  // namespace
}  // namespace Ruskel
