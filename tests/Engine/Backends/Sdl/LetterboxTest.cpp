/*
 * Fits a fixed-size screen into windows of other shapes and checks the scale, the screen area and
 * the point mapping against numbers worked out by hand. A table of sizes drives one parameterised
 * test, which maps window points to the screen, takes one of them back, and then probes the bars
 * and the far edges. A separate test maps a whole rectangle. Window y runs down from the top while
 * screen y runs up from the bottom, so the expected y values are flipped.
 */
#include <gtest/gtest.h>

#include "Engine/Backends/Sdl/Letterbox.h"

namespace {

using Engine::Letterbox;
using Engine::Vector2;

struct Case {
    const char* name;
    int screenWidth, screenHeight, windowWidth, windowHeight;
    // The smaller of the width ratio and the height ratio. A 1080 x 1920 screen in a 1000 x 960
    // window gets min(0.926, 0.5) = 0.5, so it is 540 wide and leaves (1000 - 540) / 2 = 230 on
    // either side.
    float scale;
    // The screen's area in the window.
    float left, top, width, height;
};

class LetterboxCases : public ::testing::TestWithParam<Case> {};

TEST_P(LetterboxCases, FitsTheScreenCentredAndMapsBothWays)
{
    const Case& c = GetParam();
    const Letterbox box(c.screenWidth, c.screenHeight, c.windowWidth, c.windowHeight);
    EXPECT_FLOAT_EQ(box.Scale(), c.scale);
    EXPECT_FLOAT_EQ(box.Viewport().x, c.left);
    EXPECT_FLOAT_EQ(box.Viewport().y, c.top);
    EXPECT_FLOAT_EQ(box.Viewport().width, c.width);
    EXPECT_FLOAT_EQ(box.Viewport().height, c.height);

    const float sw = static_cast<float>(c.screenWidth);
    const float sh = static_cast<float>(c.screenHeight);
    // The window's top-left corner of the screen area is the screen's top-left corner: y runs up on the screen.
    const auto topLeft = box.ToScreen({c.left, c.top});
    // ToScreen may return no point, so the test stops here rather than dereference an empty result
    // below.
    ASSERT_TRUE(topLeft);
    EXPECT_FLOAT_EQ(topLeft->x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft->y, sh);
    const auto centre = box.ToScreen({c.left + c.width / 2, c.top + c.height / 2});
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, sw / 2);
    EXPECT_FLOAT_EQ(centre->y, sh / 2);
    // A quarter across and a quarter down.
    const auto quarter = box.ToScreen({c.left + c.width / 4, c.top + c.height / 4});
    ASSERT_TRUE(quarter);
    // In the 1000 x 960 window this point is (365, 240): x is (365 - 230) / 0.5 = 270 and y is
    // 1920 - 240 / 0.5 = 1440.
    EXPECT_FLOAT_EQ(quarter->x, sw / 4);
    EXPECT_FLOAT_EQ(quarter->y, sh * 3 / 4);
    const Vector2 back = box.ToWindow(*quarter);
    EXPECT_FLOAT_EQ(back.x, c.left + c.width / 4);
    EXPECT_FLOAT_EQ(back.y, c.top + c.height / 4);

    // The bars reach nothing; clamped, a point in them lands on the nearest edge.
    if (c.left > 0) {
        // The 10 keeps y well inside the screen area, so x alone puts the point in a bar.
        EXPECT_FALSE(box.ToScreen({c.left - 1, c.top + 10}));
        EXPECT_FALSE(box.ToScreen({c.left + c.width + 1, c.top + 10}));
        EXPECT_FLOAT_EQ(box.ToScreenClamped({0, c.top + c.height / 2}).x, 0.0f);
    }
    if (c.top > 0) {
        EXPECT_FALSE(box.ToScreen({c.left + 10, c.top - 1}));
        EXPECT_FALSE(box.ToScreen({c.left + 10, c.top + c.height + 1}));
        // Window y 0 lies above the screen area, and the screen's upper edge is its largest y,
        // hence sh and not 0.
        EXPECT_FLOAT_EQ(box.ToScreenClamped({c.left + 10, 0}).y, sh);
    }
    // Points exactly on the far edges (a touch at the window's last coordinate) land on the screen's edges.
    const auto right = box.ToScreen({c.left + c.width, c.top + c.height / 2});
    ASSERT_TRUE(right);
    EXPECT_FLOAT_EQ(right->x, sw);
    const auto bottomRight = box.ToScreen({c.left + c.width, c.top + c.height});
    ASSERT_TRUE(bottomRight);
    EXPECT_FLOAT_EQ(bottomRight->x, sw);
    EXPECT_FLOAT_EQ(bottomRight->y, 0.0f);
}

// One axis always fills the window, so a case has bars on one axis at most. The landscape screen
// in the portrait window scales by 540 / 1920 = 0.28125, is 303.75 high and starts at 328.125.
INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxCases,
                         ::testing::Values(Case{"PortraitExactHalf", 1080, 1920, 540, 960, 0.5f, 0, 0, 540, 960},
                                           Case{"PortraitInWideWindow", 1080, 1920, 1000, 960, 0.5f, 230, 0, 540, 960},
                                           Case{"PortraitInTallWindow", 1080, 1920, 540, 1200, 0.5f, 0, 120, 540, 960},
                                           Case{"LandscapeInPortraitWindow", 1920, 1080, 540, 960, 540.0f / 1920.0f, 0,
                                                (960 - 1080 * 540.0f / 1920.0f) / 2, 540, 1080 * 540.0f / 1920.0f},
                                           Case{"LandscapeInLandscapeWindow", 1920, 1080, 1280, 800, 1280.0f / 1920.0f,
                                                0, 40, 1280, 720},
                                           Case{"EnlargedTwice", 100, 200, 400, 400, 2.0f, 100, 0, 200, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxTest, ScreenRectanglesBecomeWindowRectanglesFromTheTopLeft)
{
    const Letterbox box(1080, 1920, 1000, 960);
    // The bottom-left 100 x 200 of the screen.
    const Engine::Rect r = box.ToWindow(Engine::Rect{0, 0, 100, 200});
    EXPECT_FLOAT_EQ(r.x, 230);
    // A window rectangle is anchored at its upper edge: the 200 units of height become 100 pixels
    // that end at the window's bottom, 960, so they start at 860.
    EXPECT_FLOAT_EQ(r.y, 960 - 100);
    EXPECT_FLOAT_EQ(r.width, 50);
    EXPECT_FLOAT_EQ(r.height, 100);
}

} // namespace
